/*
 * Takes a remote station's contest set-up from the host's database and keeps the dialog's record
 * and controls in step with it. LoadHostConfig reads the row into a local buffer, checks it and
 * only then fills the record, so a refusal leaves the record as it was. OpenRemoteSetUp builds on
 * that and turns a refused set-up into a local one. ApplyHostLock works on the controls a page
 * already has, so it belongs after the page is built. CheckHostFolder judges a folder by its
 * length and the mount table.
 */
#include "config/host_config.h"

#include "config/config_lists.h"
#include "config/config_texts.h"
#include "config/save_checks.h"
#include "core/asker.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/master_host.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

namespace {

using namespace config_texts;

// The operator is told here, at once; a caller that also shows the returned message would tell it
// twice.
HostSetup Refuse(const wxString& message)
{
    HostSetup out;
    out.ok = false;
    out.message = message;
    out.caption = T(StartErrorCaption);
    CurrentAsker().Ask(out.message, out.caption, AskOk | AskIconError);
    return out;
}

// The values of the host's Contest row.
struct HostRow {
    wxString contest, callSign, category, mode, locator;
    int portStn = 0, multiOp = 0, exchange = 0, vk6Qth = 0, qrp = 0;
};

}  // namespace

HostSetup LoadHostConfig(const wxString& hostFolder, ContestConfig& record)
{
    const wxString path = wxFileName(hostFolder, wxT("QuonLog.db3")).GetFullPath();
    if (hostFolder.empty() || !wxFileName::FileExists(path))
        return Refuse(T(NoHostDatabase) + hostFolder);

    HostRow row;
    bool found = false;
    // Repeats only when the host is busy and the operator agrees to retry; each retry opens the
    // database afresh. Success leaves by the break, any other database error by the return.
    for (;;) {
        try {
            wxSQLite3Database db;
            // Read-only also means that no empty database is created if the file vanishes after
            // the check above.
            db.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY);
            // Set before the first query, so that short locks are waited out before the operator
            // is asked about a retry.
            db.SetBusyTimeout(ContestDbBusyTimeoutMs);
            // A missing table raises no error here: found stays false and the refusal says that
            // there is no set-up.
            if (db.TableExists(wxT("Contest"))) {
                // Only the first row is used, the one with the lowest cont_RowId.
                wxSQLite3ResultSet set = db.ExecuteQuery("SELECT * FROM Contest ORDER BY cont_RowId;");
                if (set.NextRow()) {
                    found = true;
                    row.contest = set.GetAsString(wxT("cont_Contest"));
                    row.callSign = set.GetAsString(wxT("cont_CallSign"));
                    row.category = set.GetAsString(wxT("cont_Category"));
                    row.mode = set.GetAsString(wxT("cont_Mode"));
                    row.portStn = FieldNumber(set.GetAsString(wxT("cont_PortStn")));
                    row.multiOp = FieldNumber(set.GetAsString(wxT("cont_MultiOp")));
                    row.exchange = FieldNumber(set.GetAsString(wxT("cont_Exchange")));
                    row.locator = set.GetAsString(wxT("cont_ActvLctr"));
                    row.vk6Qth = FieldNumber(set.GetAsString(wxT("cont_vk6QTH")));
                    row.qrp = FieldNumber(set.GetAsString(wxT("cont_QRP")));
                }
                // The result set still holds a statement on the database, so it is released before
                // the close.
                set.Finalize();
            }
            db.Close();
            break;
        } catch (wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            // A file that is no contest database, or a share that went away:
            // the remote set-up is refused, the program goes on.
            return Refuse(T(HostUnreadable) + hostFolder + wxT("\n\n") + e.GetMessage());
        }
    }
    if (!found)
        return Refuse(T(HostNoSetUp) + hostFolder);

    // The contest must be one the "Contest:" choice offers: its number
    // indexes every contest table from here on.
    const int number = ContestNumberOf(row.contest);
    int choiceRow = -1;
    // Starts at 1, so row 0 is never accepted. An empty contest name is ruled out separately,
    // whatever number ContestNumberOf gives for it.
    for (int i = 1; i < ContestChoiceList().count; ++i)
        if (ContestChoiceNumber(i) == number && !row.contest.empty())
            choiceRow = i;
    if (choiceRow < 0) {
        HostSetup out = Refuse(T(HostUnknownContest) + row.contest);
        out.caption = T(QuonErrorCaption);
        return out;
    }

    HostSetup out;
    out.ok = true;
    // The name comes from the choice list, not from the host's row, so it matches the row the
    // dialog has to select.
    out.contestName = ContestChoiceList().Row(choiceRow);
    out.contestNo = number;
    out.callSign = row.callSign;
    out.locator = row.locator;

    // Nothing below can refuse any more, so the record is never left half filled.
    SetField(record.cf_Contest, out.contestName);
    record.cf_ContestNo = number;
    SetField(record.cf_CallSign, row.callSign);
    SetField(record.cf_Category, row.category);
    SetField(record.cf_Mode, row.mode);
    record.cf_PortStn = row.portStn;
    record.cf_MultiOp = row.multiOp;
    record.cf_Exchange = row.exchange;
    SetField(record.cf_ActvLctr, row.locator);
    record.cf_Vk6Qth = row.vk6Qth;
    record.cf_Qrp = row.qrp;
    SetField(record.cf_DbType, wxT("Rmte"));
    SetField(record.cf_HostFolder, hostFolder);
    return out;
}

HostSetup OpenRemoteSetUp(const wxString& hostFolder, ContestConfig& record)
{
    HostSetup out = LoadHostConfig(hostFolder, record);
    if (!out.ok)
        SetField(record.cf_DbType, wxT("Locl"));
    return out;
}

void ApplyHostLock(PageModel& page)
{
    // Looks the control up without inserting it, so the lock does not add controls that the page
    // lacks.
    auto disable = [&page](CfgCtrl c) {
        const auto it = page.controls.find(c);
        if (it != page.controls.end())
            it->second.enabled = false;
    };
    page.Add(CfgCtrl::CallSign).enabled = false;
    for (CfgCtrl c : {CfgCtrl::ContestChoice, CfgCtrl::CategoryChoice, CfgCtrl::ModeRadio, CfgCtrl::MultiOp,
                      CfgCtrl::Locator, CfgCtrl::StationChoice, CfgCtrl::Shire, CfgCtrl::ShireButton,
                      CfgCtrl::AddLctrs})
        disable(c);
}

void LeaveRemoteSetUp(ContestConfig& record, const wxString& newType)
{
    SetField(record.cf_DbType, newType);
    SetField(record.cf_HostFolder, wxString());
    record.cf_ReadOnly = 0;
}

bool IsOnNetworkShare(const wxString& path, const std::string& mountTable)
{
    // A leading double slash or backslash counts as a share by its spelling alone; the mount table
    // is not consulted.
    if (path.StartsWith(wxT("//")) || path.StartsWith(wxT("\\\\")))
        return true;
    wxFileName name = wxFileName::DirName(path);
    // Mount points are absolute, so dots, relative paths and "~" are resolved before the
    // comparison: "/home/a/../b" is looked up as "/home/b".
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    wxString full = name.GetPath();
    if (full.empty())
        full = wxT("/");
    const std::vector<MountEntry> mounts = ParseMountTable(mountTable);
    const MountEntry* mount = MountHolding(mounts, std::string(full.utf8_str()));
    // A path that no mount holds, or whose mount names no network host, counts as local.
    return mount && !NetworkMountHost(*mount, nullptr).empty();
}

bool CheckHostFolder(const wxString& path, const std::string& mountTable)
{
    if (path.length() > 124) {
        CurrentAsker().Ask(T(HostPathTooLong) + path, T(QuonErrorCaption), AskOk | AskIconError);
        return false;
    }
    if (!IsOnNetworkShare(path, mountTable))
        CurrentAsker().Ask(T(HostNotNetwork) + path, T(QuonErrorCaption), AskOk | AskIconExclamation);
    return true;
}
