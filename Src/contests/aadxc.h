// All Asian DX (contest 20, tag AA): its rules as plain functions on the DX
// layer (dxlayer.h).
//
// One mode: a phone event on the five bands 80 m to 10 m, a CW event on the
// six bands 160 m to 10 m.  Every station sends a report and the operator's
// age (cf_OpAge).  The side is cf_AsiaSide alone (not 0: in Asia).  Points go
// by the band: 3 on 160 m, 2 on 80 and 10 m, 1 elsewhere; a station in Asia
// triples them for a station outside Asia (neither "As" nor a mobile "Mb")
// and counts countries, its own country not counting; a station outside
// Asia counts WPX prefixes and only Asian stations (and Turkey).  Each
// multiplier counts once per band, a station once per band.  The score is
// multipliers x points.
#pragma once

#include "contests/dxlayer.h"

struct ContestDescriptor;

inline constexpr int AaContestNumber = 20;
inline constexpr const char* AaSourceName = "aadxc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout AaReviewLayout();
ReviewLayout AaAsiaReviewLayout();  // a station in Asia

// The parameters and rules of the event the configuration names (phone
// when cf_Mode is exactly "PH", else CW).
const DxParams& AaParams();
const DxRules& AaRules();
const DxGridRules& AaGridRules();

// The received report and age: digits only; fewer than three are the age
// after the default report.
DxReceived AaReceived(const wxString& text, const wxString& mode);
// Whether the contact counts for a station on this side (own call aside).
bool AaCounts(const DxContact& contact, const DxStation& station, bool asiaSide);
wxString AaPoints(const DxContact& contact, bool asiaSide);
// Countries (no mobiles) in Asia, WPX prefixes outside.
DxKeys AaKeys(const DxContact& contact, bool asiaSide);
// The side warnings of a typed call; empty when there is none.
wxString AaWarning(const DxContact& contact, const DxStation& station, bool asiaSide);

// The own age "%.02d" with its digits spaced.
wxString AaAgeLine(const ContestConfig& record);

struct AaSetup {
    DxSetup setup;
    wxString infoLine;  // the own age, its digits spaced
};
AaSetup AaSetupControls(ContestConfig& record);

LogResult LogAA(const EntryFields& entry, const DxCountryPick& country);

GridCell AaGridCell(const LoggedContact& contact, const TextWidth& width, bool countryDb = false);
ScoreBox AaScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band);
// The multipliers the score counts: the countries for a station in Asia,
// the prefixes for the others.
int AaMultipliers(const DxBandTotals& totals);
// The multipliers of the side (countries in Asia, prefixes outside) times
// the points: of the in-score bands of `totals`, or of the log as the
// category and the band box of the record choose.
std::int64_t AaScoreOf(const DxTotals& totals);
std::int64_t AaScore(wxSQLite3Database& db);
std::vector<SummaryLine> AaSummary(const DxTotals& totals, const wxString& band, const TextWidth& width);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& AllAsianDxDescriptor();
