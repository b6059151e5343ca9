// What the contest page of the configuration dialog shows for a contest:
// which controls exist, their rows, selection, texts and enabled state, and
// the fields of the dialog's private record that building the page writes.
// The dialog lays the controls out and reads them back at Save; the rules
// live here so that they can be tested without windows.
#pragma once

#include "config/calendar.h"
#include "config/config_controls.h"

#include <wx/string.h>
#include <map>
#include <optional>
#include <vector>

struct ContestConfig;

struct CtrlModel {
    int id = 0;               // control id, 0 when it has none (no handler sees it)
    bool enabled = true;
    bool visible = true;      // false: exists but lies outside the visible area
    bool ticked = false;      // check boxes
    bool digitsOnly = false;  // entry fields that accept digits only
    wxString label;           // a check box's caption, or the label above a field
    wxString text;            // a field's initial text
    wxString tooltip;
    std::vector<wxString> rows;
    int selected = -1;        // row of a choice or radio box; -1 none

    wxString SelectedRow() const;  // "" when none
};

// What the page depends on besides the private record.
struct PageContext {
    wxString contestName;          // selected row of "Contest:" (25 characters)
    wxString contestFolder;        // "" while no folder is chosen
    wxString callText;             // text of "Op. Call Sign:"
    int logCount = 0;              // contacts in the log (CountLoggedContacts)
    bool postContestMode = false;  // the shell's Post-Contest Entry Mode
    wxString runningDbType;        // cf_DbType of the running record
    bool runningVkTerritories = false;  // the running contest counts VK9 and VK0 calls as VK
    bool dxccAvailable = false;    // the country database is present
    bool askSaveFieldShown = false;  // the "AskSave" interval field exists
    wxString activatedLocators;    // cont_Locators of the contest folder's database
    wxString activatedShires;      // cont_Shires of the contest folder's database
    wxString manualFreqSetting;    // settings "/Freq/ManFrq"
    wxString contestRadarSetting;  // settings "/Config/ContestRadar"
    CalendarDate today;            // for the proposed start date
};

struct PageModel {
    int contestNo = 0;  // number of the contest name (28 when none)
    int page = 0;       // contest number whose page was built; -1: none (Russian DX)
    bool manualFreqModeOn = false;  // the page set the shell's manual frequency mode
    std::map<CfgCtrl, CtrlModel> controls;

    bool Has(CfgCtrl c) const { return controls.count(c) != 0; }
    const CtrlModel& Get(CfgCtrl c) const;  // an empty model when absent
    CtrlModel& Add(CfgCtrl c);              // a fresh model, replacing any
    void Remove(CfgCtrl c) { controls.erase(c); }
};

// Builds the page for ctx.contestName.  Writes into `record` what the page
// build writes (cf_LogCount, cf_ContestNo and the fields each page keeps in
// step with its controls).  The contest choice is part of the model (it is
// re-made with 200 pixels once a contest is chosen, and disabled in
// Post-Contest Entry Mode).
PageModel BuildPageModel(const PageContext& ctx, ContestConfig& record);

// The operator's choices on the page as they stand (an absent control, or a
// choice with no row selected, is empty).
struct PageChoices {
    wxString contestName;                // the contest whose page is shown
    std::optional<wxString> category;    // "Category:" selected row
    std::optional<wxString> mode;        // " Mode " selected label, when the box offers more than one
    std::optional<wxString> startDate;   // "Contest Start Date:"
    std::optional<bool> qrp, multiOp, netStat;
    std::optional<int> nmbrTx;           // "Nmbr Tx:" selection
};

// Keeps the page's choices in the private record before the page is built
// again, so that the new page shows every choice made, in whatever order it
// was made, and Save stores them: the category, the mode, the QRP, MultiOp
// and N/w Stat ticks and the number of transmitters.  The start date goes
// with the mode it was shown for while the page is that of the record's
// contest; on another contest's page the date follows the calendar for the
// mode kept.
void KeepPageChoices(const PageChoices& page, ContestConfig& record);

// Once the dialog is built: with contacts in the log (and a database type
// other than "Rmte"), the controls that define the contest are disabled;
// without contacts only "AddLctrs" is.  The call-sign field is part of the
// model after this call.
void ApplyLoggedContactsLock(PageModel& page, const wxString& contestName, const ContestConfig& record);

// The number of contacts in "QuonLog.db3" of `dbFolder`; 0 without a folder,
// a database or its log table.  Opens the file read-only on its own
// connection.  A database error goes to ReportException.
int CountLoggedContacts(const wxString& dbFolder);

// The home-country text kept by the dialog: cf_Country, " (", cf_Contnt, ")".
wxString CountryTextOf(const ContestConfig& record);

// The "Contest:" row to start with for a record's cf_Contest: the row of the
// contest its stored name names (by its first ten characters, or a
// contest's other stored name); row 0 when no row offers that contest.
int InitialContestRow(const ContestConfig& record);

// The dialog's defaults for a folder without a record file.
void SetDialogDefaults(ContestConfig& record);

class arCall;

// An Australian call: the first two characters of the portable prefix (else
// of the base call) are an Australian prefix and, unless `anyCallArea`, the
// third is neither "0" nor "9".  (The Trans-Tasman contest counts every
// Australian call area.)
bool IsVkCall(const arCall& call, bool anyCallArea);


// --- Handlers of the field-day and DX pages --------------------------------

// "Station type" (id 6062) changed to `row` (its text `rowText`).  Pages 5,
// 7 and 9: a new type is stored (the category is emptied) and true asks the
// dialog to build the page again; the same type changes nothing.  Felsk
// Mem FD: the field-station flag is stored and the section and branch
// controls are made again in `page` (no rebuild).
bool StationChoiceChanged(PageModel& page, const ContestDescriptor& contest, int row, const wxString& rowText,
                          ContestConfig& record);

// "Location" (id 6065) changed to `row` on a DX page: the ARRL side, the
// Japanese or the Polish station flag is stored (Polish DX also remakes the
// province choice in `page`).  The page is always built again afterwards.
void LocationChanged(PageModel& page, const wxString& contestName, int row, ContestConfig& record);

// The locator field after "AddLctrs" returned `added` (the dialog's Save):
// the field's text without trailing blanks, a comma, the added locators,
// without a trailing comma.
wxString MergeAddedLocators(const wxString& fieldText, const wxString& added);

// The shire field after "Select Shire" returned `chosen` (codes each
// followed by a comma): without the last comma.
wxString ChosenShireText(const wxString& chosen);
