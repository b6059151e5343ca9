// Japan International DX (contest 17, tag JA): its rules as plain functions
// on the DX layer (dxlayer.h).
//
// One mode: a phone event on the five bands 80 m to 10 m, a CW event on the
// six bands 160 m to 10 m.  Both sides send a report and their own number
// (cf_CqZone: the CQ zone, or the prefecture in Japan).  A station in Japan
// (cf_HostStn) works stations outside Japan, receives their CQ zone (1 to
// 40) and counts the zones and the countries; a station outside Japan works
// Japanese stations (no mobiles), receives their prefecture (1 to 50) and
// counts the prefectures.  Each multiplier counts once per band, a station
// once per band.  Points go by the band: 4 on 160 m, 2 on 80 and 10 m, 1
// elsewhere.  The score is multipliers x points.
#pragma once

#include "contests/dxlayer.h"

struct ContestDescriptor;

inline constexpr int JaContestNumber = 17;
inline constexpr const char* JaSourceName = "jidxc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout JaReviewLayout();
ReviewLayout JaHostReviewLayout();  // a station in Japan

// The parameters and rules of the event the configuration names (phone
// when cf_Mode is exactly "PH", else CW).
const DxParams& JaParams();
const DxRules& JaRules();
const DxGridRules& JaGridRules();
// The multipliers the score counts: the prefectures and the countries (the
// latter only a station in Japan keys).
int JaMultipliers(const DxBandTotals& totals);
// The score of the log: both multiplier columns times the points of the entry's bands.
std::int64_t JaScore(wxSQLite3Database& db);

// Whether the first two characters of a WPX prefix are a Japanese prefix
// (an empty prefix counts as one).
bool JaPrefix(const wxString& prefix);
// The side rule: whether a station on this side may work the call (of at
// least two characters) with this worked country.
bool JaSideAllows(const wxString& callSign, const wxString& country, bool hostStn);
wxString JaPoints(const DxContact& contact, const DxStation& station);
// The received number, and for a station in Japan (cf_HostStn) the country
// (none when unknown or a mobile).
DxKeys JaKeys(const DxContact& contact, const DxStation& station);

struct JaSetup {
    DxSetup setup;
    wxString infoLine;  // the own number, its digits spaced
    wxString rcvdTip;   // the hint of the received field
};
JaSetup JaSetupControls(ContestConfig& record);

LogResult LogJA(const EntryFields& entry, const DxCountryPick& country);

// The summary header of the station's side.
const char* JaSummaryHeader(bool hostStn);
ScoreBox JaScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band);
std::vector<SummaryLine> JaSummary(const DxTotals& totals, const wxString& band, const TextWidth& width);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& JapanDxDescriptor();
