// IARU HF championship (contest 16, tag IA): its rules as plain functions on
// the DX layer (dxlayer.h).
//
// Six HF bands in CW, phone or both ("MIX").  Every station sends a report
// and its ITU zone, or, for a headquarters station, its abbreviation.  A
// contact scores 1 in the own zone or with a headquarters station, 3 within
// the own continent, 5 with another continent and 0 with an unknown
// country.  The multipliers are the zones and abbreviations (sql_nPref),
// once per band.  A station counts once per band and mode.  The score is
// multipliers x points.
#pragma once

#include "contests/dxlayer.h"

struct ContestDescriptor;

inline constexpr int IaContestNumber = 16;
inline constexpr const char* IaSourceName = "iaruc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout IaReviewLayout();

const DxParams& IaParams();
const DxRules& IaRules();
const DxGridRules& IaGridRules();
// The score of the log: the multipliers times the points of the whole log, whatever the category.
std::int64_t IaScore(wxSQLite3Database& db);

// The received field, trimmed and upper-cased: a zone (1..75, "%.02d") or an
// abbreviation, with or without a report.
DxReceived IaReceived(const wxString& text, const wxString& mode);
// Points of a counted contact ("0", "1", "3" or "5").
wxString IaPoints(const DxContact& contact, const DxStation& station);
// The zone or abbreviation, trimmed and upper-cased.
DxKeys IaKeys(const DxContact& contact, const DxStation& station);

// The own zone or abbreviation as configured (cf_ItuZone).
wxString IaZoneLine(const ContestConfig& record);

// Log QSO with the worked country as the window had it.
LogResult LogIA(const EntryFields& entry, const DxCountryPick& country);

GridCell IaGridCell(const LoggedContact& contact, const TextWidth& width, bool countryDb);
std::vector<SummaryLine> IaSummary(const DxTotals& totals, const wxString& band, const TextWidth& width);
ScoreBox IaScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& IaruHfDescriptor();
