// Band range, band, mode and option selection on the main window: what the
// record, the sent report, the mode selection, the remembered mode of each
// band, the per-band serial number and the manual frequency become when the
// operator (or the rig, or a key) changes a selection.  The frame reads its
// controls into a context, calls one of these and shows what comes back;
// every record and shell value is written here.
#pragma once

#include "core/config_record.h"
#include "core/entry_rules.h"

#include <wx/string.h>
#include <vector>

struct ShellState;
class Settings;

// ---------------------------------------------------------------------------
// Small shared helpers.

// Index into cf_BandMode for a band-box selection: the second bank (6 +
// band) when a band-range box exists with another item than its first
// selected (V+), unless the range only chooses the score.  -1 when that lies
// outside the table.
int BandModeIndex(const EntryRules& rules, int bandSelection, bool hasRangeBox, int rangeSelection);

// The manual frequency remembered for a band-box and a mode-box selection
// (cf_ManFreq cell band x 5 + mode); empty outside the 14 x 5 table.
wxString ManualFreqCell(const ContestConfig& record, int bandSelection, int modeSelection);

// The transmitter power shown in the power field of the Portable Operations
// Challenge: cf_BandTxPwr[band x 3 + mode], or cf_DfltTxPwr when that entry
// is 0 (or lies outside the table).
wxString TxPowerText(const ContestConfig& record, int bandSelection, int modeSelection);

// Sent report after a band change: a three-digit mode gets a "9" appended to
// a report shorter than 3 characters, any other mode has it cut to 2.
// `modeSel` receives the mode selection (1 or 0).
wxString AdjustSentReport(const wxString& report, bool threeDigits, int& modeSel);

// ---------------------------------------------------------------------------
// Band range (6386).

struct BandRangeContext {
    int rangeSelection = 0;        // the range box's selection (0 HF, 1 V+)
    int leavingBandSelection = 0;  // the band box's selection before the switch
    wxString leavingModeLabel;     // the mode box's selected label
    bool rigSetsBand = false;      // a rig box exists and its selection is not "Manual"
};

struct BandRangeStep {
    // A range box that only chooses the score shown: nothing is rebuilt;
    // request a full refresh named `refresh` and focus focusField.
    bool scoreOnly = false;
    wxString refresh;
    // Otherwise: delete the band box and build a new one [6387] on
    // the left panel at (110, 20), 70 x 300, one column, named "radioBox",
    // with `bands`, select `bandSelection`, disable it when `disableBandBox`.
    std::vector<wxString> bands;
    int bandSelection = 0;
    bool disableBandBox = false;
    // vhfRangeLocksEntrySeq: tick and enable the entry-sequence box as told.
    bool setEntrySeq = false;
    bool entrySeqTicked = false;
    bool entrySeqEnabled = true;
    // Then run the band step (6387) as for a selection in the band box.
    bool runBandStep = false;
};
// Stores cf_BandRange, the state of the range being left and cf_Band (with
// rangeKeepsCategory also the category and mode of the range).
BandRangeStep ApplyBandRange(const EntryRules& rules, const BandRangeContext& context, ContestConfig& record);

// ---------------------------------------------------------------------------
// Band (6387).

struct BandStepContext {
    wxString bandLabel;          // the band box's selected label
    int bandSelection = 0;       // the band box's selection
    std::vector<wxString> modes;  // the mode box's items (empty: no mode box)
    int modeSelection = -1;      // the mode box's selection
    bool hasRangeBox = false;
    int rangeSelection = 0;
    bool hasExchSent = false;
    wxString sentReport;         // the sent report's text
    bool rigDrivesAlara = false;  // EchoLink mode step: Omni-Rig runs and the rig selection is not "Manual"
    bool hasFreqBox = false;
    bool hasPowerField = false;  // the transmitter power field (fifth field)
};

struct BandStep {
    bool untickDig = true;          // cf_DigMode is 0: untick the "Dig" box
    bool selectMode = false;        // select mode-box item `modeSelection`
    int modeSelection = -1;
    bool setModeBoxEnabled = false;  // EchoLink mode step: enable or disable the mode box
    bool modeBoxEnabled = true;
    bool enableVoipItem = true;     // EchoLink mode step: whether its fifth item ("VoIP") is enabled
    bool writePower = false;        // write `powerText` into the power field
    wxString powerText;
    bool writeSent = false;         // write `sentText` into the sent report (no change event)
    wxString sentText;
    bool resetEntryColours = true;  // when the call field is not white: SetEntryStatusColour(0)
    bool showSerial = false;        // the first information line shows `serialText`
    wxString serialText;
    bool setFreq = false;           // the frequency box shows `freqText`
    wxString freqText;
    wxString refresh;               // full refresh with this name, then focus to focusField
};
// Stores cf_DigMode, cf_CurMode, cf_Band, ContestModeSel, NextSerial (one
// sequence per band: read from the log) and ManualFreqText.
BandStep ApplyBandSelection(const EntryRules& rules, const BandStepContext& context, ContestConfig& record,
                            ShellState& shell);

// ---------------------------------------------------------------------------
// Mode (6388).

struct ModeStepContext {
    wxString modeLabel;        // the mode box's selected label
    int modeSelection = 0;
    int bandSelection = 0;     // the band box's selection
    bool hasRangeBox = false;
    int rangeSelection = 0;
    bool hasExchSent = false;
    bool hasFreqBox = false;
    bool hasPowerField = false;
    bool rigSelected = false;  // bands follow the mode: a rig is selected in Omni-Rig
};

struct ModeStep {
    bool writeSent = false;  // write `sentText` (no change event); focusField gets the focus
    wxString sentText;
    bool setFreq = false;
    wxString freqText;
    bool updateAerial = true;  // let the aerial follow the mode
    bool resetEntryColours = false;  // ResetEntryColours: when the call field is not white
    bool writePower = false;
    wxString powerText;
    // BandsFollowMode: the band box is rebuilt like the range step's, with
    // the tool tip "Select band for operation.", `bands`, `bandSelection`.
    bool rebuildBandBox = false;
    std::vector<wxString> bands;
    int bandSelection = 0;
    bool disableBandBox = false;
    wxString refresh;  // empty: no refresh
    bool refreshAll = true;
};
// Stores ContestModeSel, cf_BandMode, cf_CurMode, ManualFreqText (and when
// the bands follow the mode cf_Band).
ModeStep ApplyModeSelection(const EntryRules& rules, const ModeStepContext& context, ContestConfig& record,
                            ShellState& shell);

// ---------------------------------------------------------------------------
// Worked type (6390), candidate country (6391), table order (6389).

// The name field after a worked-type choice: when its text (trailing blanks
// removed) is not empty and has ":" as second character, its first character
// becomes `typeLabel`.  Nothing to write otherwise.
struct NameRewrite {
    bool write = false;  // write `text` with a change event
    wxString text;
};
NameRewrite WorkedTypeName(const wxString& nameText, const wxString& typeLabel);

// Writes "/Frame/order" (0 "Call", 1 "Time").
void StoreTableOrder(Settings& settings, int selection);

// ---------------------------------------------------------------------------
// Check boxes (6399 .. 6406).

struct CheckBoxStep {
    wxString refresh;           // logging-grid refresh with this name; empty: none
    bool focusBack = false;     // give the focus to focusField
    bool selectDig = false;     // select "DIG" in the mode box
    bool runModeStep = false;   // then the mode step (6388)
    // EchoLink (6406) ticked: band " E/Lnk" and mode "VoIP" selected, the rig
    // box disabled, the sent report becomes `sentText`.
    bool echoLinkOn = false;
    bool enableRigBox = false;  // EchoLink unticked
    bool writeSent = false;
    wxString sentText;
    bool updateRigPanel = false;
};
CheckBoxStep ApplyCheckBox(int id, bool ticked, const wxString& sentReport, ContestConfig& record,
                           ShellState& shell);

// ---------------------------------------------------------------------------
// Pick lists (6407 locator, 6409 shire, 6408 state).

struct LocatorPick {
    bool stored = false;  // cf_ActvLctr holds the item: full refresh "QuonFrame::OnMdnhdChoice"
    bool bell = false;    // a blank item: select `reselect` again and ring the bell
    wxString reselect;
};
// focusField gets the focus in both cases.
LocatorPick PickActivatedLocator(const wxString& item, ContestConfig& record);

struct EntryPick {
    bool bell = false;
    bool showInfo = false;  // shires: the first information line shows `infoText`
    wxString infoText;
    bool writeReceived = false;  // write `receivedText` (no change event), caret to its end
    wxString receivedText;
    bool focusReceived = false;  // else the call field; it becomes focusField
    wxString refresh;            // full refresh
};
// `callText` is the call field's text.
EntryPick PickActivatedShire(const EntryRules& rules, const wxString& item, const wxString& callText,
                             ContestConfig& record);
// A state, province or branch from the pick list; nothing at all for an empty
// code.
EntryPick PickStateCode(const EntryRules& rules, const wxString& item, const wxString& receivedText,
                        const wxString& callText);
