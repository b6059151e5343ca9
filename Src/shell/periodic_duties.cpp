#include "shell/periodic_duties.h"

#include "contests/contest_descriptor.h"
#include "core/asker.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "shell/command_texts.h"
#include "core/entry_rules.h"
#include "shell/manual_time.h"
#include "shell/periodic.h"

#include <wx/wxsqlite3.h>

namespace {

int IndexOf(const std::vector<wxString>& items, const wxString& label)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == label)
            return static_cast<int>(i);
    return -1;
}

// Date and time of a "yyyy-mm-dd" and an "HH:MM" text into `t` (second 0);
// false, and `t` untouched, when they are no valid date and time.
bool ReadDateTime(const wxString& date, const wxString& time, UtcTime& t)
{
    const wxString hhmm = time.Left(5);
    if (!IsValidDate(date) || !IsValidTime(hhmm) || hhmm.StartsWith(wxT("24")))
        return false;
    long year = 0, month = 0, day = 0, hour = 0, minute = 0;
    date.Mid(0, 4).ToLong(&year);
    date.Mid(5, 2).ToLong(&month);
    date.Mid(8, 2).ToLong(&day);
    hhmm.Mid(0, 2).ToLong(&hour);
    hhmm.Mid(3, 2).ToLong(&minute);
    t.year = static_cast<std::uint16_t>(year);
    t.month = static_cast<std::uint16_t>(month);
    t.day = static_cast<std::uint16_t>(day);
    t.hour = static_cast<std::uint16_t>(hour);
    t.minute = static_cast<std::uint16_t>(minute);
    t.second = 0;
    t.millisecond = 0;
    t.dayOfWeek = static_cast<std::uint16_t>(DayOfWeek(date));
    return true;
}

struct NewestContact {
    bool found = false;
    wxString zDTime, band, mode;
};

NewestContact ReadNewestContact(bool perBand, const wxString& band)
{
    NewestContact n;
    for (;;) {
        try {
            ContestDbUse use;
            wxSQLite3Database& db = use.db();
            if (!db.TableExists(wxT("contLog")))
                return n;
            auto read = [&](wxSQLite3Statement& st) {
                wxSQLite3ResultSet rs = st.ExecuteQuery();
                if (!rs.NextRow())
                    return false;
                n.zDTime = rs.GetAsString(0);
                n.band = rs.GetAsString(1);
                n.mode = rs.GetAsString(2);
                return true;
            };
            if (perBand) {
                wxSQLite3Statement st = db.PrepareStatement(
                    "SELECT sql_zDTime,sql_Band,sql_Mode FROM contLog WHERE sql_Band = ? "
                    "ORDER BY sql_zDTime DESC, sql_rowId DESC LIMIT 1;");
                st.Bind(1, band);
                n.found = read(st);
            }
            if (!n.found) {
                wxSQLite3Statement st = db.PrepareStatement(
                    "SELECT sql_zDTime,sql_Band,sql_Mode FROM contLog ORDER BY sql_zDTime DESC, sql_rowId DESC LIMIT 1;");
                n.found = read(st);
            }
            return n;
        } catch (const ContestDbCancelled&) {
            return n;
        } catch (const wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, wxT("quon"), __LINE__);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------

AutoLogAction TickAutoLog(ShellState& shell, std::int32_t askSave, const wxString& callText,
                          const wxString& receivedText)
{
    if (shell.AutoLogCountdown <= 0)
        return AutoLogAction::None;
    if (--shell.AutoLogCountdown > 0)
        return AutoLogAction::None;
    if (Trimmed(callText).empty() || Trimmed(receivedText).empty())
        return AutoLogAction::None;
    const Answer a = CurrentAsker().Ask(T(command_texts::AutoLogQuestion), T(command_texts::AutoLogCaption),
                                        AskYesNoCancel | AskIconQuestion);
    switch (a) {
    case Answer::Yes:
        return AutoLogAction::LogQso;
    case Answer::No:
        return AutoLogAction::Clear;
    default:
        shell.AutoLogCountdown = 2 * askSave;
        return AutoLogAction::None;
    }
}

// ---------------------------------------------------------------------------

LogButtonLook NextLogButtonLook(const ReadyToLogContext& c, const ContestConfig& record)
{
    bool applies = false;
    switch (c.contest ? c.contest->readyLogLook : ReadyLogLook::None) {
    case ReadyLogLook::None:
        break;
    case ReadyLogLook::Always:
        applies = true;
        break;
    case ReadyLogLook::VhfRange:
        applies = c.hasRangeBox && c.rangeSelection != 0;
        break;
    }
    if (!applies || record.cf_AskSave != 0 || record.cf_BlnkSave == 0)
        return LogButtonLook::Untouched;
    if (Trimmed(c.callText).empty())
        return LogButtonLook::Default;
    if (!c.showingDefault)
        return LogButtonLook::Default;
    const bool ready = LeadingInteger(c.receivedText) >= 1 && IsLocator(c.nameText.BeforeFirst(' '));
    return ready ? LogButtonLook::Ready : LogButtonLook::NotReady;
}

// ---------------------------------------------------------------------------

BackupScheduleStep TickBackupSchedule(ShellState& shell, bool hasBackupButton, const UtcTime& now)
{
    BackupScheduleStep step;
    if (!hasBackupButton || shell.BackupPeriod == 0) {
        shell.BackupPending = 0;
        return step;
    }
    const int period = shell.BackupPeriod == 5 || shell.BackupPeriod == 15 || shell.BackupPeriod == 30
                           ? shell.BackupPeriod
                           : 10;
    if (now.second != 0 || now.minute % period != 0)
        return step;
    step.bell = shell.BackupBell != 0;
    if (shell.BackupAuto) {
        step.alert = BackupAlert::Automatic;
        shell.BackupPending = 1;
    } else {
        step.alert = BackupAlert::Reminder;
        shell.BackupPending = 0;
    }
    return step;
}

bool BackupStartsNow(const ShellState& shell, std::int64_t clockMillis)
{
    return shell.BackupPending != 0 && clockMillis % 1000 >= 750;
}

wxString BeginPendingBackup(ShellState& shell)
{
    shell.BackupPending = 0;
    return shell.BackupFolder;
}

bool EndPendingBackup(ShellState& shell, bool ok)
{
    if (ok)
        return false;
    shell.BackupPeriod = 0;
    shell.BackupAuto = 0;
    shell.BackupPending = 0;
    return true;
}

// ---------------------------------------------------------------------------

PostContestStart StartPostContestEntry(const ContestDescriptor& contest, const wxString& bandLabel,
                                       const std::vector<wxString>& bands, const std::vector<wxString>& modes)
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();
    PostContestStart s;
    shell.PostContestMode = -1;

    UtcTime& t = shell.UtcNow;
    if (t.year == 0)
        t = UtcFromMillis(CurrentClock().NowMillis());

    const NewestContact newest = ReadNewestContact(record.cf_MultiOp > 0, bandLabel);
    if (newest.found && ReadDateTime(newest.zDTime.Left(10), newest.zDTime.Mid(11, 5), t)) {
        s.fromContact = true;
        s.manualDate = ManualDateText(t);
        s.dateLabel = s.manualDate;
        if (!bands.empty()) {
            const int band = IndexOf(bands, newest.band);
            s.bandSelection = band >= 0 ? band : 0;
            SetField(record.cf_Band, bands[s.bandSelection]);
        }
        wxString modeLabel;
        if (!modes.empty()) {
            const int mode = IndexOf(modes, newest.mode);
            s.modeSelection = mode >= 0 ? mode : 0;
            modeLabel = modes[s.modeSelection];
            SetField(record.cf_CurMode, modeLabel.Left(3));
        }
        s.writeSent = true;
        if (contest.entry.sentReportFree) {
            s.sentText = wxString();
        } else {
            shell.ContestModeSel = modeLabel.Contains(wxT("CW")) || modeLabel == wxT("DIG") ? 1 : 0;
            s.sentText = DefaultReport(shell.ContestModeSel);
        }
    } else {
        const wxString date = Trimmed(GetField(record.cf_StartDate));
        const wxString time = Trimmed(GetField(record.cf_StartTime));
        if (date.empty() || time.empty() || !ReadDateTime(date, time, t)) {
            t.second = 0;
            t.millisecond = 0;
        }
        s.manualDate = ManualDateText(t);
        s.dateLabel = ClockDateText(t);
    }
    t.second = 0;
    t.millisecond = 0;
    s.shownDay = t.day;
    s.manualTime = ManualTimeText(t, true);
    shell.NowDateTime = DateTimeOfUtc(t);
    return s;
}
