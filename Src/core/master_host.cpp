/*
 * Works out the label that tells where the master database is, naming the computer when the folder
 * is on a network share. ShowMasterDbLabel takes the settings and, for a remote folder not written
 * as a UNC path, resolves the path and reads the system's mount table. MasterDbLabelText then
 * parses the table, picks the mount that holds the folder and takes the host from that mount's
 * source. The table is passed along as text, so everything but the first and last step works
 * without touching the system.
 */
#include "core/master_host.h"

#include "core/text_field.h"
#include "core/shell_state.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// Undoes the table's escapes ("\040" for a blank and the like).
std::string Unescape(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // An escape needs a backslash and three octal digits, all within the field; anything else
        // is copied as it is. "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
        if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) && IsOctal(field[i + 2]) &&
            IsOctal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool IsSmbType(const std::string& type) { return type == "cifs" || type == "smb3" || type == "smbfs"; }

bool IsNfsType(const std::string& type) { return type == "nfs" || type == "nfs4"; }

std::string ResolvedPath(const wxString& folder)
{
    std::filesystem::path p(std::string(folder.fn_str()));
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(p, ec);
    if (ec)
        return p.string();
    // Follows symbolic links, so that a linked folder is matched to the mount it really lies on;
    // parts that do not exist yet are allowed. On an error the path is only tidied as text.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, ec);
    std::string text = (ec ? absolute.lexically_normal() : resolved).string();
    // The root keeps its slash.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

}  // namespace

std::vector<MountEntry> ParseMountTable(const std::string& text)
{
    std::vector<MountEntry> mounts;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        MountEntry m;
        // Skips lines with fewer than three fields and entries not mounted at an absolute path.
        if (!(fields >> m.source >> m.mountPoint >> m.type) || m.mountPoint.empty() || m.mountPoint[0] != '/')
            continue;
        // Undone only after the split, since a blank restored earlier would break the field in
        // two.
        m.source = Unescape(m.source);
        m.mountPoint = Unescape(m.mountPoint);
        mounts.push_back(m);
    }
    return mounts;
}

// The result points into `mounts` and lasts only as long as that vector is unchanged; null when
// nothing holds the path.
const MountEntry* MountHolding(const std::vector<MountEntry>& mounts, const std::string& path)
{
    const MountEntry* best = nullptr;
    std::size_t bestLength = 0;
    for (const MountEntry& m : mounts) {
        std::string point = m.mountPoint;
        while (point.size() > 1 && point.back() == '/')
            point.pop_back();
        // The match must end at a path separator: "/mnt/log" holds "/mnt/log/a" but not
        // "/mnt/logs". The root is tested apart, as its own slash is already the separator.
        const bool holds = point == "/" ? !path.empty() && path[0] == '/'
                                        : path.compare(0, point.size(), point) == 0 &&
                                              (path.size() == point.size() || path[point.size()] == '/');
        // The longest mount point wins; on equal length the later entry does, as it was mounted
        // over the earlier one.
        if (holds && (!best || point.size() >= bestLength)) {
            best = &m;
            bestLength = point.size();
        }
    }
    return best;
}

std::string NetworkMountHost(const MountEntry& mount, bool* smb)
{
    if (smb)
        *smb = false;
    const std::string& s = mount.source;
    if (IsSmbType(mount.type)) {
        if (s.size() < 3 || (s.compare(0, 2, "//") != 0 && s.compare(0, 2, "\\\\") != 0))
            return std::string();
        if (smb)
            *smb = true;
        // "//server/share" gives "server"; without a second separator the rest of the text is
        // taken.
        return s.substr(2, s.find_first_of("/\\", 2) - 2);
    }
    if (IsNfsType(mount.type)) {
        // A bracketed IPv6 address holds colons itself, so it is cut at the bracket and not at the
        // first colon.
        if (!s.empty() && s[0] == '[') {
            const std::size_t close = s.find(']');
            return close == std::string::npos ? std::string() : s.substr(1, close - 1);
        }
        const std::size_t colon = s.find(':');
        return colon == std::string::npos ? std::string() : s.substr(0, colon);
    }
    return std::string();
}

std::string ReadMountTable()
{
    for (const char* path : {"/proc/self/mounts", "/etc/mtab"}) {
        std::ifstream in(path);
        if (!in)
            continue;
        std::ostringstream all;
        all << in.rdbuf();
        // An empty read counts as a failure, and the next path is tried.
        if (!all.str().empty())
            return all.str();
    }
    return std::string();
}

MasterDbLabel MasterDbLabelText(const wxString& dbType, bool readOnly, const wxString& folder,
                                const std::string& mountTable)
{
    MasterDbLabel label;
    // The read-only note is added to remote databases only, as this case returns before it.
    if (dbType == wxT("Mstr")) {
        label.shown = true;
        label.text = wxString::FromUTF8(masterdbtexts::MasterDatabase);
        return label;
    }
    if (dbType != wxT("Rmte"))
        return label;
    label.shown = true;
    // A UNC path names its host itself, so no mount table is needed.
    if (folder.StartsWith(wxT("\\\\"))) {
        const wxString host = folder.Mid(2).BeforeFirst(wxT('\\'));
        label.text = wxString::Format(wxString::FromUTF8(masterdbtexts::MasterDbHostUnc), host);
    } else {
        const std::vector<MountEntry> mounts = ParseMountTable(mountTable);
        const MountEntry* mount = MountHolding(mounts, std::string(folder.fn_str()));
        bool smb = false;
        const std::string host = mount ? NetworkMountHost(*mount, &smb) : std::string();
        if (!host.empty())
            label.text = wxString::Format(
                wxString::FromUTF8(smb ? masterdbtexts::MasterDbHostUnc : masterdbtexts::MasterDbHost),
                wxString::FromUTF8(host.c_str()));
    }
    if (readOnly)
        label.text += wxString::FromUTF8(masterdbtexts::MasterDbReadOnly);
    return label;
}

MasterDbLabel ShowMasterDbLabel(const wxString& folder)
{
    const wxString dbType = GetField(Config().cf_DbType);
    const bool readOnly = Config().cf_ReadOnly != 0;
    // A UNC path goes on unresolved: where the backslash is no separator, it would be taken as
    // relative and put behind the current directory.
    if (dbType != wxT("Rmte") || folder.StartsWith(wxT("\\\\")))
        return MasterDbLabelText(dbType, readOnly, folder, std::string());
    return MasterDbLabelText(dbType, readOnly, wxString(ResolvedPath(folder).c_str(), *wxConvFileName), ReadMountTable());
}
