// Rules of the entry fields: what each field does with the operator's edits,
// where Enter goes next, the sent report for a mode and how the next serial
// number is shown.  Pure functions: the window reads its controls, calls one
// of these and shows what it returns.
#pragma once

#include "core/config_record.h"
#include "core/number_text.h"

#include <wx/string.h>
#include <cstdint>

// The entry fields, as the walks and the key dispatch name them.
enum class EntryField { None, CallSign, ExchSent, NmbRcvd, NameCmnt, FifthField };

// ---------------------------------------------------------------------------
// The variants of the entry rules.  The contest table gives each contest its
// EntryRules; the functions below take them and know no contest.

// What an edit of the received exchange keeps.
enum class ReceivedRule {
    Three,                 // at most 3 characters
    ReportAndTwo,          // the report and 2 characters
    ReportAndThree,        // the report and a serial of up to 3 digits, with room for one key more
    ReportAndFour,         // the report and 4 characters (a serial of up to four digits)
    ReportAndEight,        // the report and 8 characters (a society abbreviation)
    ReportAndThreeOrFour,  // report and 4 on the W/VE side (cf_ArrlSide not 0), else report and 3
    Free,                  // any length, upper-cased
    Untouched,             // left exactly as typed: nothing written, no refresh
    Points,                // points of up to 4 digits with at most one "Q", "P" or "M"
    ShireOrZone,           // report and shire from a VK station, report and zone from others (warnings only)
    NumberOrPortable,      // a number, or any text holding "P" or "M"; the field keeps the focus
};

// The logging-grid refresh an edit of the received exchange asks for.
enum class ReceivedRefresh {
    Always,           // the common refresh after every edit
    FirstCharacter,   // a refresh when the field holds one character
    ArrlHomeSide,     // the ARRL refresh on the W/VE side only (cf_ArrlSide 0)
    Arrl10,           // the ARRL 10 m refresh after every edit
    PolishSide,       // the SP DX refresh on the Polish side only (cf_SpStn 0)
    RussianSide,      // the Russian DX refresh on the Russian side only (cf_RussianStn 0)
};

// What the name/comment field holds besides the name.
enum class NameRule {
    Plain,           // a name or comment
    Locator,         // a locator: an edit drops the distance and bearing
    CategoryLetter,  // a category letter first ("M" and a blank become "M: ")
};

// How the next serial number is shown on the first information line.
enum class SerialShown {
    Spaced,              // " %.04d" from 1000 on, below it the digits with blanks between
    PortableOrHome,      // "%.03d" and "P" (portable) or "Q"; after Set Serial with a leading blank
    PortableSuffix,      // as Spaced, but "%.03dP" for a portable station
};

// What the band step does with the mode box.
enum class BandStepMode {
    Remembered,  // the mode remembered for the band (else SSB); the sent report follows it
    EchoLink,    // as Remembered, but the EchoLink band takes VoIP alone, the other bands no VoIP
    Stays,       // the mode and the sent report stay as they are
};

// What the mode step does besides the report, the remembered mode and the
// frequency.
enum class ModeStepRule {
    Refresh,            // a full refresh
    NoRefresh,          // nothing more
    ResetEntryColours,  // the entry colours are reset; its own refresh
    BandsFollowMode,    // CW offers other bands than phone: the band box is rebuilt
};

struct EntryRules {
    ReceivedRule received = ReceivedRule::Three;
    ReceivedRefresh receivedRefresh = ReceivedRefresh::Always;
    NameRule name = NameRule::Plain;
    int nameLength = 25;  // the longest name/comment kept
    SerialShown serialShown = SerialShown::Spaced;
    // The sent field holds any text: never cut, never set from the mode.
    bool sentReportFree = false;
    // Log QSO sets the sent report, cf_CurMode and ContestModeSel from the mode box.
    bool logQsoResetsReport = true;
    // A change of the call empties the name/comment field (it belonged to
    // the previous call).
    bool callChangeEmptiesName = false;
    // Enter in the call field goes to the sent report (when there is one)
    // rather than to the received exchange.
    bool enterVisitsSent = false;
    // Enter in an empty received exchange goes back to the sent report.
    bool emptyReceivedBacksToSent = true;
    // Enter in the received exchange always goes on to the name/comment field.
    bool receivedEnterGoesToName = false;
    // The state pick list writes "<text before the '/'>/<code>" into the
    // received exchange, rather than its leading digits and the code.
    bool stateAfterSlash = false;
    // Band and mode.
    BandStepMode bandStepMode = BandStepMode::Remembered;
    ModeStepRule modeStep = ModeStepRule::Refresh;
    // The transmitter power is kept per band and mode: the band and mode
    // steps show it in the power field.
    bool txPowerPerBandMode = false;
    // The band-range box only chooses the score shown: nothing is rebuilt
    // and one bank of remembered modes serves both ranges.
    bool rangeChoosesScore = false;
    // Each band range keeps its own category and mode; the HF range offers
    // the WARC bands.
    bool rangeKeepsCategory = false;
    // The VHF range ticks the entry-sequence box and locks it.
    bool vhfRangeLocksEntrySeq = false;
    // Serial numbers.  With cf_MultiOp above 0 a band change reads the band's
    // next number from the log.
    bool bandChangeReadsSerial = true;
    // With two transmitters (cf_NmbrTx above 0) each band keeps a sequence of
    // its own, starting at band-box index x 2000 + 1000.
    bool transmitterBandSerials = false;
};

// The received exchange holds a VK station's shire (and the shire pick list
// shows the shire on the first information line).
inline bool TakesShires(const EntryRules& rules) { return rules.received == ReceivedRule::ShireOrZone; }

// ---------------------------------------------------------------------------
// Small shared helpers (LeadingInteger is in core/number_text.h).

// Signal reports: three digits ("599") in CW and digital modes (mode
// selection 1), two ("59") in every other mode (0).
int ReportLength(int modeSel);
wxString DefaultReport(int modeSel);
// The mode labels that take a three-digit report: "CW " and "DIG".
bool IsThreeDigitMode(const wxString& modeLabel);

// The record and shell values that follow from the selected mode label.
struct ModeReport {
    wxString curMode;          // the first 3 characters of the label, for cf_CurMode
    std::int32_t modeSel = 0;  // for ContestModeSel
    wxString report;           // the sent report to show
};
// An empty label (no mode box) counts as "SSB".
ModeReport ReportForMode(const wxString& modeLabel);
// Writes curMode into the record's cf_CurMode and modeSel into the shell's
// ContestModeSel.
void StoreModeReport(const ModeReport& report);

// ---------------------------------------------------------------------------
// Field edits.  `insertion` is the caret position after the operator's key.

struct FieldEdit {
    bool write = false;  // write `text` back (without a change event)
    wxString text;
    long insertion = 0;  // caret after the write
    bool bell = false;   // a character was refused
};

// Call field: the last character must be a letter, a digit or "/"; trailing
// blanks go; the text is upper-cased.  Always writes.
FieldEdit FilterCallSign(const wxString& typed, long insertion);
// The call Log QSO logs with the "VK"/"ZL" check box ticked (`prefixLabel`
// is its label, empty when there is no ticked box): a call area digit
// followed by a suffix of letters gets the prefix before it ("3ABC" becomes
// "VK3ABC", "3ABC/P" "VK3ABC/P").  Any other text stays as typed, above all
// a call sign of its own ("9M2XX", "3D2AB", "3A/DL1ABC"); so does a text
// that is no call ("123", refused as such).
wxString CallWithPrefix(const wxString& call, const wxString& prefixLabel);
// Whether a change of the call empties the name/comment field: when the
// rules say so, unless a band-range box exists with its first item selected.
bool CallChangeEmptiesName(const EntryRules& rules, bool hasBandRangeBox, int bandRangeSelection);

// Sent report: cut to the report length, unless the rules leave it free
// (then no write).
FieldEdit CutSentReport(const EntryRules& rules, const wxString& typed, long insertion, int modeSel);

// What the received-exchange rule needs to know besides the text.
struct ReceivedContext {
    int contest = 0;               // whose rules apply (the contest table gives them)
    int modeSel = 0;
    std::int32_t arrlSide = 0;     // cf_ArrlSide
    std::int32_t spStn = 0;        // cf_SpStn
    std::int32_t russianStn = 0;   // cf_RussianStn
    bool callIsVk = false;         // the call field holds an Australian call (shire exchange)
};
// The context from the record, the mode selection and the call field's text;
// `takesShires`: look whether the call is Australian.
ReceivedContext MakeReceivedContext(int contest, bool takesShires, int modeSel, const ContestConfig& record,
                                    const wxString& callText);

// Longest received text kept by a rule that limits it by length (the shire
// rule: the report and a shire code); 0 for the rules of their own (Free,
// Untouched, Points, NumberOrPortable).  A character typed beyond the limit
// is refused with the bell; what was typed before it stays.
int ReceivedLimit(ReceivedRule rule, int modeSel, std::int32_t arrlSide);

struct ReceivedEdit {
    FieldEdit field;
    bool setMsgLine1 = false;  // show msgLine1 (empty text: empty the line)
    wxString msgLine1;
    bool clearMsgLine2 = false;
    bool focusReceived = false;  // give the received field the focus (not as focusField)
    wxString refresh;            // request a logging-grid refresh with this name; empty: none
};
// Received exchange, after an edit by the operator.
ReceivedEdit EditReceived(const EntryRules& rules, const ReceivedContext& context, const wxString& typed,
                          long insertion);

struct NameEdit {
    FieldEdit field;                // always written: the first nameLength characters
    bool clearMsgLine2 = true;
    bool dropBearing = false;       // locator contests: delete the distance-and-bearing text
    bool selectWorkedType = false;  // select the worked-type item labelled `workedType`
    wxString workedType;
    bool focusBack = false;         // give the focus to focusField
    wxString refresh;               // refresh request name; empty: none
    bool refreshAll = false;        // the request redraws all windows, not only the grid
};
// Name/comment field, after an edit by the operator.  Where it starts with
// the category letter, "M" and a blank becomes "M: " and selects "M" in the
// worked-type box.
NameEdit EditNameComment(const EntryRules& rules, const wxString& typed, long insertion);

struct PowerEdit {
    FieldEdit field;
    int power = 0;  // above 0: store it for the selected band and mode
};
// Transmitter power (the fifth field of the Portable Operations Challenge):
// a whole number of at most 4 characters.
PowerEdit EditTxPower(const wxString& typed, long insertion);
// Index into cf_BandTxPwr for a band-box and a mode-box selection (band x 3 +
// mode), or -1 when that lies outside the table.
int BandTxPowerIndex(int bandSelection, int modeSelection);

// ---------------------------------------------------------------------------
// Enter walk.

enum class EnterAction {
    Focus,                // `target` gets the focus and becomes focusField
    FocusSentAfterFirst,  // the sent report gets the focus, caret after its first character
    LogQso,               // press Log QSO
};

struct EnterStep {
    EnterAction action = EnterAction::LogQso;
    EntryField target = EntryField::None;
    bool vkShiresNotice = false;  // shires: empty msgLine1 and request a grid refresh "QuonFrame::OnTextEnter"
};

// Where Enter goes from the focused field.  `entrySeqTicked` is true only when
// the entry-sequence check box exists and is ticked.
EnterStep EnterWalk(const EntryRules& rules, EntryField focused, bool hasExchSent, bool entrySeqTicked,
                    const wxString& receivedText);

// ---------------------------------------------------------------------------
// Serial number display (the first information line).

// After a band change, a recall, a clear or a logged contact, as `shown`
// says ("0 0 7", " 1234", "007P", "007Q").
wxString SerialDisplayText(SerialShown shown, std::int32_t serial, std::int32_t portStn);
// After the Set Serial dialog: as above, but PortableOrHome has a leading blank.
wxString SetSerialDisplayText(SerialShown shown, std::int32_t serial, std::int32_t portStn);
