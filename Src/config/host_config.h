// A remote station ("Rmte") takes its contest set-up from the master
// station's database: the Contest row of "QuonLog.db3" in the host folder.
// The host database is only read.  A host that cannot be reached, holds no
// set-up or names a contest that cannot be chosen is refused with a message,
// and the dialog keeps a way back to a local set-up.
#pragma once

#include "config/config_pages.h"

#include <wx/string.h>
#include <string>

struct ContestConfig;

// What the host's set-up gives the dialog's controls.
struct HostSetup {
    bool ok = false;
    wxString message, caption;  // why it was refused (already told through the asker)
    wxString contestName;       // the "Contest:" row to select (25 characters)
    int contestNo = 0;
    wxString callSign;          // for "Op. Call Sign:" (then run the call-sign handler)
    wxString locator;           // for the locator field, when the page has one
};

// Reads the Contest row of "QuonLog.db3" in `hostFolder` (read-only) into
// the private record: cf_Contest, cf_ContestNo, cf_CallSign, cf_Category,
// cf_Mode, cf_PortStn, cf_MultiOp, cf_Exchange, cf_ActvLctr, cf_Vk6Qth,
// cf_Qrp; cf_DbType becomes "Rmte" and cf_HostFolder the folder.  The blob
// cont_Config is not read.  Refused, with a message and the record
// untouched: a missing or unreadable database, no Contest row, a contest
// name that is none of the choosable contests.  A busy host may be retried.
// Then the dialog selects the contest, puts in the call (and runs the
// call-sign handler), rebuilds the page, puts the locator into its field and
// applies ApplyHostLock.
HostSetup LoadHostConfig(const wxString& hostFolder, ContestConfig& record);

// The dialog opens on a record of a remote station: the host's set-up is
// loaded; when it is refused (the host folder cannot be reached) the private
// record becomes a local set-up ("Locl"), so the dialog still opens on the
// contest folder and the operator can choose the database type again.
HostSetup OpenRemoteSetUp(const wxString& hostFolder, ContestConfig& record);

// The controls a remote station must not change: "Contest:", "Op. Call
// Sign:", the category, and where present " Mode ", "MultiOp", the locator,
// the station type, the shire field and button and "AddLctrs".  The
// database type row and the host folder's "Browse" stay enabled: they are
// the way back to a local set-up or to another host.
void ApplyHostLock(PageModel& page);

// The database type changes away from "Rmte" (`newType` "Locl" or "Mstr"):
// the private record takes the type and forgets the host folder and the
// read-only flag, and the dialog builds the page again on the contest folder
// instead of starting over from the record file (which would load the host
// again).
void LeaveRemoteSetUp(ContestConfig& record, const wxString& newType);

// The folder picked as host database folder: a path of 125 characters or
// more is refused ("Path is too long!"); a folder that is not on a network
// share (by `mountTable`, "/proc/self/mounts" form, or a "//server" path)
// is only warned about ("Host database MUST be on a network path!"): on
// this system a master's folder may also be reached through a local mount
// or bind.  Messages go through the asker.  True when the folder is taken.
bool CheckHostFolder(const wxString& path, const std::string& mountTable);

// Whether `path` lies on a network share by the mount table.
bool IsOnNetworkShare(const wxString& path, const std::string& mountTable);
