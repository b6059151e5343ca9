// Duties of the main window's periodic routine that decide something once a
// second or once a minute: the auto-log question, the ready-to-log colour of
// Log QSO, the backup schedule and the start of post-contest entry.  (The
// focus return is NextFocusCountdown in periodic.h.)  Driven by the time the
// caller passes; the frame shows what comes back.
#pragma once

#include "core/clock.h"
#include "core/config_record.h"
#include "core/shell_state.h"

#include <wx/string.h>
#include <cstdint>
#include <vector>

struct ContestDescriptor;

// ---------------------------------------------------------------------------
// Auto-log question (once a second).

enum class AutoLogAction {
    None,
    LogQso,  // run Log QSO as for a click of 6374
    Clear,   // run Clear as for a click of 6375
};
// Counts AutoLogCountdown down by one; when that makes it 0 and the call
// and the received exchange both hold text, asks "Do you want to LOG
// contact?!"; Cancel (or closing the box) arms the count again with 2 x
// `askSave`.
AutoLogAction TickAutoLog(ShellState& shell, std::int32_t askSave, const wxString& callText,
                          const wxString& receivedText);

// ---------------------------------------------------------------------------
// Ready-to-log colour of Log QSO (once a second).

enum class LogButtonLook {
    Untouched,  // the duty does not apply
    Default,    // ConfigButtonColour
    Ready,      // ReadyToLogColour
    NotReady,   // NotReadyToLogColour
};
inline constexpr RgbColour ReadyToLogColour{0, 128, 0};
inline constexpr RgbColour NotReadyToLogColour{102, 255, 102};

// Where the contest's descriptor asks for it (always, or outside the first
// band range), when cf_AskSave is 0 and cf_BlnkSave is set.  `showingDefault`: the button now has
// ConfigButtonColour.  The button blinks: default, then the ready colour,
// then default again.
struct ReadyToLogContext {
    const ContestDescriptor* contest = nullptr;  // the running contest (null: none)
    bool hasRangeBox = false;
    int rangeSelection = 0;
    wxString callText, receivedText, nameText;
    bool showingDefault = true;
};
LogButtonLook NextLogButtonLook(const ReadyToLogContext& context, const ContestConfig& record);

// ---------------------------------------------------------------------------
// Backup schedule.

enum class BackupAlert {
    None,
    Automatic,  // button text white on red; a backup starts (BackupPending 1)
    Reminder,   // button text black on white; no backup (BackupPending 0)
};
struct BackupScheduleStep {
    BackupAlert alert = BackupAlert::None;
    bool bell = false;  // ring the bell
};
// Once a second: without a backup button or schedule BackupPending becomes 0;
// at second 0 of every minute divisible by BackupPeriod (periods other than
// 5, 15 and 30 count as 10) the schedule falls due.
BackupScheduleStep TickBackupSchedule(ShellState& shell, bool hasBackupButton, const UtcTime& now);

// The idle moment starts a pending backup in the last quarter of a second
// of the real clock (`clockMillis`, milliseconds since 1970), so that it
// also starts while the manual clock of post-contest entry stands still.
bool BackupStartsNow(const ShellState& shell, std::int64_t clockMillis);

// The start of a pending backup: BackupPending becomes 0; the button gets
// black text on BackupButtonColour; returns the folder to back up into.
wxString BeginPendingBackup(ShellState& shell);
// The backup's result.  A failure ends the schedule (BackupPeriod,
// BackupAuto and BackupPending 0); the button then gets black text on
// ConfigButtonColour, which also becomes BackupButtonColour (true returned).
bool EndPendingBackup(ShellState& shell, bool ok);

// ---------------------------------------------------------------------------
// Start of post-contest entry (PostContestMode 1, first tick).

struct PostContestStart {
    // The manual clock starts at the newest contact (of the selected band
    // first when cf_MultiOp is above 0), else at the contest's start, else
    // where the clock stood; the second is 0.
    bool fromContact = false;
    wxString manualDate;  // QuonFrame::manualDate
    wxString dateLabel;   // the date label's text (centred on x = 190, y = 45)
    int shownDay = 0;     // QuonFrame::shownDay
    wxString manualTime;  // QuonFrame::manualTime, "HH:MM"; also the time label (y = 70)
    // From a contact: select `bandSelection` and `modeSelection` (when >= 0),
    // write `sentText` into the sent report when it exists.
    int bandSelection = -1;
    int modeSelection = -1;
    bool writeSent = false;
    wxString sentText;
};
// Sets PostContestMode to -1, UtcNow, NowDateTime and (from a contact)
// cf_Band, cf_CurMode and ContestModeSel.  `bands` and `modes` are the items
// of the band and mode boxes (empty when a box is missing).  A database
// error ends the program through ReportException ("quon").  The frame then
// creates the spinners, removes the clock labels and redraws.
PostContestStart StartPostContestEntry(const ContestDescriptor& contest, const wxString& bandLabel,
                                       const std::vector<wxString>& bands, const std::vector<wxString>& modes);
