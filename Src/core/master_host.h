// The label on the main window's top strip that names where the master
// database lies: for a remote station, the host that serves the contest
// folder (read from the mount table), for the master "Master Database".
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

namespace masterdbtexts {
inline constexpr const char* MasterDbHostUnc = "Master Db Host:   \\\\%s";
inline constexpr const char* MasterDbHost = "Master Db Host:   %s";
inline constexpr const char* MasterDbReadOnly = "  (Read Only)";
inline constexpr const char* MasterDatabase = "Master Database";
}  // namespace masterdbtexts

// One line of a mount table ("/proc/self/mounts" form).
struct MountEntry {
    std::string source;      // what is mounted ("server:/export", "//server/share", "/dev/sda1")
    std::string mountPoint;  // where, with the table's octal escapes undone
    std::string type;        // file system type ("nfs4", "cifs", "ext4")
};

// The entries of a mount table's text; malformed lines are left out.
std::vector<MountEntry> ParseMountTable(const std::string& text);

// The mount that holds the absolute `path`: the longest mount point that is
// the path or one of its parent folders; of equal ones the later (the one
// mounted on top).  Null when none does.
const MountEntry* MountHolding(const std::vector<MountEntry>& mounts, const std::string& path);

// The host that serves a network mount: NFS "server:/export" and
// "[address]:/export", SMB "//server/share".  `smb` (may be null) tells
// whether it is an SMB share.  Empty for any other file system.
std::string NetworkMountHost(const MountEntry& mount, bool* smb);

// The system's mount table: "/proc/self/mounts", else "/etc/mtab"; empty
// when neither can be read.
std::string ReadMountTable();

struct MasterDbLabel {
    bool shown = false;  // a label is shown (database type "Rmte" or "Mstr")
    wxString text;
};

// The label for a database type, the record's read-only flag and the
// contest folder, with `mountTable` the text of the mount table.  For "Rmte":
// an SMB host as "\\host", an NFS host plainly, a folder written
// "\\server\share\..." by its server, a local folder by nothing, then the
// read-only note when the station only reads; for "Mstr" "Master Database";
// for other types no label.  `folder` should be absolute and resolved.
MasterDbLabel MasterDbLabelText(const wxString& dbType, bool readOnly, const wxString& folder,
                                const std::string& mountTable);

// The label for the record in force and `folder` (the contest folder),
// resolving the folder and reading the system's mount table.
MasterDbLabel ShowMasterDbLabel(const wxString& folder);
