// ARRL International DX (contest 14, tag AR): its rules as plain functions
// on the DX layer (dxlayer.h).
//
// Six HF bands in one mode, fixed by the configuration (a phone or a CW
// weekend).  The stations are on two sides: W/VE (the entities of
// cf_UsaName and cf_CanadaName; cf_ArrlSide not 0) and DX (every other
// entity, Alaska and Hawaii too).  A W/VE station sends a report and its
// state or province, a DX station a report and its power.  Only contacts
// across the sides count, 3 points each; a W/VE station counts countries
// (sql_nCtry), a DX station US states and Canadian provinces (sql_nPref),
// each once per band.  A station counts once per band.  The score is the
// points times the multipliers.
//
// A contact whose country is unknown cannot cross the sides: only its report
// is checked and it is stored as one that does not count.
#pragma once

#include "contests/dxlayer.h"

#include <array>
#include <set>

struct ContestDescriptor;

inline constexpr int ArContestNumber = 14;
inline constexpr const char* ArSourceName = "arrlc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout ArReviewLayout();
ReviewLayout ArWveReviewLayout();  // a station on the W/VE side

const DxParams& ArParams();
// The rules of stored contacts (Log QSO, the re-score and the multiplier
// pass).
const DxRules& ArRules();
const DxGridRules& ArGridRules();

// The own station is on the W/VE side (cf_ArrlSide not 0).
bool ArWveStation(const ContestConfig& record);

// Where a worked entity stands.
enum class ArSide { Unknown, Wve, Dx };
// The side of a country and continent: the entity text "country (continent)"
// equal to cf_UsaName or cf_CanadaName is W/VE; no country is unknown.
ArSide ArWorkedSide(const wxString& country, const wxString& continent, const ContestConfig& record);
// The entity text of a country and continent, the form of cf_UsaName
// ("United States (Na)"); empty without a country.
wxString ArEntityText(const wxString& country, const wxString& continent);

// The received field of a contact with a worked country text: the exchange
// the country asks for (ArrlExch), or, for an unknown country, the report
// alone.  `error` is the message when it is refused.
struct ArReceivedCheck {
    DxReceived received;
    const char* error = "";
};
ArReceivedCheck ArCheckReceived(const wxString& countryText, const wxString& text, const wxString& mode);

// Whether a stored contact counts: across the sides, and on the DX side a
// W/VE station (no mobile) whose code is one of its country's list.
bool ArCounts(const DxContact& contact, const DxStation& station);
// "3".
wxString ArPoints(const DxContact& contact, const DxStation& station);
// W/VE side: the country (none for a mobile); DX side: the state or
// province received.
DxKeys ArKeys(const DxContact& contact, const DxStation& station);

// The own exchange after the report: cf_State on the W/VE side, the power
// (cf_TxOutput) on the DX side.
wxString ArSentNumber(const ContestConfig& record);

// Log QSO with the worked country as the window had it.
LogResult LogAR(const EntryFields& entry, const DxCountryPick& country);

// The name of a received state or province ("599MA": "Massachusetts"); the
// empty text for an empty code, for "NW" and "PE" (beginnings of "NWT" and
// "PEI") and for codes that are not two or three characters long;
// "(Unknown)" for other codes that are not in the list.
wxString ARStateProvName(const wxString& code);

// "Stat/Prov: " and the name of the typed code, as message line 2 shows it
// while a call is typed on the DX side: `clear` for an empty code, nothing
// to show (empty text, no clear) when the name is empty.
struct ArStateLine {
    bool clear = false;
    wxString text;
};
ArStateLine ArStateProvLine(const wxString& receivedText);

// The states and provinces held by counted contacts, per band of the band
// list.
struct ArWorkedCodes {
    std::vector<std::set<wxString>> bands;
};
ArWorkedCodes ArWorkedCodesOf(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);
// A code is a Canadian province (whole code of CanadaProvCodes); any other
// is a US state.
bool ArIsProvince(const wxString& code);

// What is left to work on a band: the counts of states and provinces not yet
// worked there, and the list of their codes (UsVeCodes without the worked
// ones).
struct ArToWork {
    int states = 0, provinces = 0;
    wxString list;
};
ArToWork ArToWorkOn(const ArWorkedCodes& codes, const wxString& band);

// The states and provinces of the in-score bands.
struct ArCodeTotals {
    int states = 0, provinces = 0;
};
ArCodeTotals ArCodeTotalsOf(const ArWorkedCodes& codes, const wxString& category, const wxString& band);

// The rules of the grid for a typed call: the verdict sees the code as
// typed (an empty code passes, an unknown country passes), the hint "New
// MULTIPLIER" comes only for a state or province of the DX side, and the
// summary and the score labels take the states and provinces worked.
struct ArTypedGrid {
    ArTypedGrid(const wxString& countryText, const ArWorkedCodes& codes);
    ArTypedGrid(const ArTypedGrid&) = delete;
    ArTypedGrid& operator=(const ArTypedGrid&) = delete;
    DxRules rules;
    DxGridRules grid;  // points at `rules`
};

GridCell ArGridCell(const LoggedContact& contact, const TextWidth& width, bool countryDb);
std::vector<SummaryLine> ArSummary(const DxTotals& totals, const ArWorkedCodes& codes, const wxString& band,
                                   const TextWidth& width);
ScoreBox ArScoreLabels(const DxTotals& totals, const ArWorkedCodes& codes, const wxString& category,
                       const wxString& band);
// The summary box's header of the station's side.
const char* ArSummaryHeader(const ContestConfig& record);

// The multipliers the score counts: the countries on the W/VE side, the
// states and provinces on the DX side.
int ArMultipliers(const DxBandTotals& totals);
// The score of the log: the points times the countries (W/VE side) or the
// states and provinces (DX side) of the in-score bands.
std::int64_t ArScore(wxSQLite3Database& db);

// The kept groupings the first logging grid reads (counted ahead at the start).
std::vector<KeptGrouping> ArFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& ArrlDxDescriptor();
