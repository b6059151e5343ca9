// CQ WW DX (contest 12, tag WW): its rules as plain functions on the DX
// layer (dxlayer.h).
//
// Six HF bands in one mode (phone or CW, fixed by the configuration).  Every
// station sends a report and its CQ zone.  A contact scores by the
// continents of the two stations: 0 within the own country, with a
// maritime or aeronautical mobile, or with an unknown country; 1 within the
// own continent (2 between two North American stations); 3 with another
// continent.  The multipliers are the CQ zones (sql_nPref) and the
// countries (sql_nCtry), each once per band.  A station counts once per
// band.  The score is (zones + countries) x points.
#pragma once

#include "contests/dxlayer.h"

struct ContestDescriptor;

inline constexpr int WwContestNumber = 12;
inline constexpr const char* WwSourceName = "cqwwc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout WwReviewLayout();

const DxParams& WwParams();
const DxRules& WwRules();
const DxGridRules& WwGridRules();

// Points of a counted contact ("0", "1", "2" or "3").
wxString WwPoints(const DxContact& contact, const DxStation& station);
// The zone ("%.02d" of the received number; none for an empty one) and the
// country (none when empty or a mobile).
DxKeys WwKeys(const DxContact& contact, const DxStation& station);
// The received field: a zone alone, or a report and a zone (zone 1..40).
DxReceived WwReceived(const wxString& text, const wxString& mode);
// A report and a number after it; the number 1 to 40 with `cqZoneLimit`.
DxReceived RptZoneReceived(const wxString& text, const wxString& mode, bool cqZoneLimit);

// The own zone as the information line shows it: its two digits spaced.
wxString WwZoneLine(const ContestConfig& record);

struct WwSetup {
    DxSetup setup;
    wxString infoLine;  // the own zone, its digits spaced
};
WwSetup WwSetupControls(ContestConfig& record);

// Log QSO with the worked country as the window had it.
LogResult LogWW(const EntryFields& entry, const DxCountryPick& country);

// The multipliers the score counts: zones and countries.
int WwMultipliers(const DxBandTotals& totals);
// The score of the log: (zones + countries) x points of the in-score bands.
std::int64_t WwScore(wxSQLite3Database& db);

GridCell WwGridCell(const LoggedContact& contact, const TextWidth& width, bool countryDb);
ScoreBox WwScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band);
std::vector<SummaryLine> WwSummary(const DxTotals& totals, const wxString& band, const TextWidth& width);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& CqWwDescriptor();
