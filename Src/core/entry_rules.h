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
// After every press of Log QSO the sent report, cf_CurMode and ContestModeSel
// are set from the mode box, except in the Portable Operations Challenge (9)
// and the Station Log (27).
bool LogQsoResetsReport(int contest);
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
// Whether a change of the call empties the name/comment field (the name or
// locator belonged to the previous call): contests 5, 6, 7 and 11, unless a
// band-range box exists with its first item selected.
bool CallChangeEmptiesName(int contest, bool hasBandRangeBox, int bandRangeSelection);

// Sent report: cut to the report length, except in the Station Log (27),
// where the text is left alone (no write).
FieldEdit CutSentReport(int contest, const wxString& typed, long insertion, int modeSel);

// What the received-exchange rule needs to know besides the text.
struct ReceivedContext {
    int contest = 0;
    int modeSel = 0;
    std::int32_t arrlSide = 0;     // cf_ArrlSide
    std::int32_t spStn = 0;        // cf_SpStn
    std::int32_t russianStn = 0;   // cf_RussianStn
    bool callIsVk = false;         // the call field holds an Australian call (VK Shires)
};
// The context from the record, the mode selection and the call field's text.
ReceivedContext MakeReceivedContext(int contest, int modeSel, const ContestConfig& record,
                                    const wxString& callText);

// Longest received text kept in the contests that limit it by length; 0 for
// the contests with a rule of their own (5, 8, 9, 24, 27).
int ReceivedLimit(int contest, int modeSel, std::int32_t arrlSide);

struct ReceivedEdit {
    FieldEdit field;
    bool setMsgLine1 = false;  // show msgLine1 (empty text: empty the line)
    wxString msgLine1;
    bool clearMsgLine2 = false;
    bool focusReceived = false;  // give the received field the focus (not as focusField)
    wxString refresh;            // request a logging-grid refresh with this name; empty: none
};
// Received exchange, after an edit by the operator.
ReceivedEdit EditReceived(const ReceivedContext& context, const wxString& typed, long insertion);

struct NameEdit {
    FieldEdit field;                // always written: the first 25 (Station Log 255) characters
    bool clearMsgLine2 = true;
    bool dropBearing = false;       // locator contests: delete the distance-and-bearing text
    bool selectWorkedType = false;  // select the worked-type item labelled `workedType`
    wxString workedType;
    bool focusBack = false;         // give the focus to focusField
    wxString refresh;               // refresh request name; empty: none
    bool refreshAll = false;        // the request redraws all windows, not only the grid
};
// Name/comment field, after an edit by the operator.  In ALARA (11) and WARO
// (25) the field starts with the category letter: "M" and a blank becomes
// "M: " and selects "M" in the worked-type box.
NameEdit EditNameComment(int contest, const wxString& typed, long insertion);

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
    bool vkShiresNotice = false;  // empty msgLine1 and request a grid refresh "QuonFrame::OnTextEnter"
};

// Where Enter goes from the focused field.  `entrySeqTicked` is true only when
// the entry-sequence check box exists and is ticked.
EnterStep EnterWalk(int contest, EntryField focused, bool hasExchSent, bool entrySeqTicked,
                    const wxString& receivedText);

// ---------------------------------------------------------------------------
// Serial number display (the first information line).

// After a band change, a recall, a clear or a logged contact: contest 9
// "%.03d" and "P" (portable) or "Q"; contest 5 portable "%.03dP"; otherwise
// from 1000 on " %.04d", below it the three digits with blanks between
// ("0 0 7").
wxString SerialDisplayText(int contest, std::int32_t serial, std::int32_t portStn);
// After the Set Serial dialog: as above, but contest 9 has a leading blank.
wxString SetSerialDisplayText(int contest, std::int32_t serial, std::int32_t portStn);
