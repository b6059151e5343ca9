// SP DX (contest 18, tag SP): its rules as plain functions on the DX layer
// (dxlayer.h).
//
// Six HF bands in CW and SSB.  The contest has two sides (cf_SpStn):
//  - a station in Poland sends its province letter and receives serial
//    numbers; only contacts with stations outside Poland count: 3 points
//    with another continent, 1 with the own continent (0 with the own
//    country); its multipliers are the countries, each once per band;
//  - a station outside Poland sends serial numbers (NextSerial) and
//    receives a province letter; only contacts with Polish stations count,
//    3 points each; its multipliers are the 16 provinces, each once per
//    band.
// A contact whose country is unknown counts on neither side ("I"), nor does
// the own call.  A contact stored with an exchange the parser refuses (the
// operator answered "Save it anyway?" with Yes) carries the status "i": it
// counts for nothing.  A station counts once per band and mode.  The score
// is points x (countries + provinces).
//
// Province letters are single capitals, compared as they are.
#pragma once

#include "contests/contest_edit.h"
#include "contests/dxlayer.h"

#include <memory>
#include <wx/string.h>
#include <cstdint>
#include <vector>

struct ContestDescriptor;

class StatCollector;
class wxSQLite3Database;

inline constexpr int SpContestNumber = 18;
inline constexpr const char* SpSourceName = "spdxc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout SpReviewLayout();

// The side of the own station.
struct SpSide {
    bool inPoland = false;  // cf_SpStn not 0
    wxString poland;        // the country name of Poland, from cf_PolandName
};
SpSide SpSideOf(const ContestConfig& record);

const DxParams& SpParams();
const DxRules& SpRules();

// Whether a country name is Poland's (an empty one is not).
bool SpIsPolish(const wxString& country, const SpSide& side);
// Whether a contact is on the side that earns points: its country is known,
// and Polish for a station outside Poland, not Polish for one in Poland.
bool SpCounts(const DxContact& contact, const SpSide& side);
// Points of a counted contact.
wxString SpPoints(const DxContact& contact, const DxStation& station, const SpSide& side);
// The key a counted contact brings: its province (outside Poland) or its
// country (in Poland).
DxKeys SpKeys(const DxContact& contact, const SpSide& side);

// The received field by the side's parser: report and serial ("%.04d") in
// Poland, report and province letter outside.
DxReceived SpReceived(const wxString& text, const wxString& mode, const SpSide& side);
// Whether the parser refuses a stored exchange (report and number as
// stored): the exchange of a contact saved after "Save it anyway?".
bool SpExchangeRefused(const wxString& rptRcvd, const wxString& nmbRcvd, const wxString& mode, const SpSide& side);

// The status of a contact against the log: "I" (own call, the side that
// earns nothing, unknown country), "i" (a refused exchange), "D" (a repeat
// of a counted contact on the band in the mode) or empty (counts).  The
// same function serves Log QSO; the re-score walks the same rules.
wxString SpStatus(wxSQLite3Database& db, const DxContact& contact, const DxStation& station);

// ---------------------------------------------------------------------------
// Set-up.

struct SpSetup {
    DxSetup setup;
    wxString infoLine;  // the own province (in Poland) or the next serial
    wxString rcvdTip;   // the received field's tooltip
    bool inPoland = false;
};
// The band box (cf_Band, else 20 m), the modes "CW " and "SSB" ("CW " when
// cf_CurMode is "CW "), cf_CurMode and the band's cf_BandMode entry written
// back, ContestModeSel set.
SpSetup SpSetupControls(ContestConfig& record);

// The serial label: "%.04d" above 999, else three digits spaced ("0 1 2").
wxString SpSerialText(std::int32_t serial);

// ---------------------------------------------------------------------------
// Log QSO.

// The received text of an exchange the parser refuses, split as stored: the
// leading digits are the report (the mode's default when there are none),
// the rest, without trailing blanks, the number; `ok` when the report passes
// (three digits up to 599 on "CW ", two up to 59 otherwise, or none).
struct SpTypedExchange {
    bool ok = false;
    wxString report, rest;
};
SpTypedExchange SpSplitTyped(const wxString& text, const wxString& mode);

// The checks of Log QSO, one message at a time: the call ("ERR: No
// callsign!", then CheckCallSign, 344), the sent report ("ERR: Invalid/NO
// Sent Report!", 345), the report of a received text the parser refuses
// ("ERR: Invalid Rcvd Report!", 346).
EntryCheck SpCheckEntry(const EntryFields& entry, const SpSide& side);

struct SpLogResult {
    LogResult log;
    bool asked = false;  // "Save it anyway?" was asked
    wxString serialText;  // the serial label after a stored contact (outside Poland)
};
// Checks the entry; asks "Save it anyway?" through the Asker (before the
// database is taken) when the parser refuses the received text; judges and
// stores the contact.  A station outside Poland advances NextSerial.
SpLogResult LogSP(const EntryFields& entry, const DxCountryPick& country);

// ---------------------------------------------------------------------------
// Live grid.

struct SpGridInput : DxGridInput {
    bool messageLine2Blank = true;  // the second message line shows nothing
};

struct SpGridModel {
    DxGridModel dx;  // cells, the verdict (1 repeat, -1 counts for nothing), totals, score
    bool earnsPoints = true;    // SPEarnsPoints
    bool provinceKnown = true;  // SPProvinceKnown
    wxString sideWarning;       // the first message line while a call is typed
    wxString provinceLine;      // the second message line; empty: not tested
    bool pickList = false;         // the province pick list is shown
    bool pickListEnabled = false;  // and can be used: the typed call is Polish
    wxString toWork;               // the province letters still to work on the band shown
    int toWorkCount = 0;
};

SpGridModel SpGrid(wxSQLite3Database& db, const SpGridInput& input);
SpGridModel SpGrid(const SpGridInput& input);

GridCell SpGridCell(const LoggedContact& contact, const TextWidth& width);
// The province letters of PolandProvCodes not yet keyed on the band, and
// their count.
wxString SpProvincesToWork(const std::vector<wxString>& keysOnBand, int* count);
// One line per band: the counted contacts, points and countries (in
// Poland) or provinces; outside Poland then the provinces still to work.
std::vector<SummaryLine> SpSummary(const SpGridModel& model, const wxString& band, bool inPoland,
                                   const TextWidth& width);
const char* SpSummaryHeader(bool inPoland);
ScoreBox SpScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band, bool inPoland);
// The score of the log as the window shows it.
std::int64_t SpScore(wxSQLite3Database& db);

// ---------------------------------------------------------------------------
// Statistics.

// The hourly bins: counted contacts, new countries and provinces, the
// running scores; hours 15 to 39 of the weekend.
std::unique_ptr<StatCollector> StatSPCollector(const wxString& choice);

// The kept groupings the first logging grid reads (counted ahead at the start).
std::vector<KeptGrouping> SpFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& PolishDxDescriptor();

// The saver of the contest's editor form.
bool SpSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
