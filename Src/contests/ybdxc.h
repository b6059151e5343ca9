// YB DX (contest 21, tag YB): its rules as plain functions on the DX layer
// (dxlayer.h).
//
// Five HF bands (80 m to 10 m), phone only.  Every station sends a report
// and a serial number (the shell's NextSerial, advanced after every stored
// contact).  The rules go by the worked station alone: a station of the
// host country scores 10 and its WPX prefix is the multiplier; any other
// station scores 1 within the own country or with an unknown country, 2
// within the own continent and 3 with another continent, and its country
// is the multiplier.  Each multiplier counts once per band, a station once
// per band.  The score is (prefixes + countries) x points over the whole
// log, whatever the category.
#pragma once

#include "contests/dxlayer.h"

struct ContestDescriptor;

inline constexpr int YbContestNumber = 21;
inline constexpr const char* YbSourceName = "ybdxc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout YbReviewLayout();

const DxParams& YbParams();
const DxRules& YbRules();
const DxGridRules& YbGridRules();
// The score of the log: both multiplier columns times the points of the whole log, whatever the category.
std::int64_t YbScore(wxSQLite3Database& db);

// Whether the worked station is in the host country (its country is the
// one of cf_HostName).
bool YbHostContact(const DxContact& contact, const DxStation& station);
wxString YbPoints(const DxContact& contact, const DxStation& station);
// The WPX prefix of a host-country call, else the country (none when
// unknown).
DxKeys YbKeys(const DxContact& contact, const DxStation& station);

struct YbSetup {
    DxSetup setup;
    wxString infoLine;  // the next serial
};
YbSetup YbSetupControls(ContestConfig& record);

// Log QSO; on storing NextSerial advances and `serialText` holds the
// information line.
LogResult LogYB(const EntryFields& entry, const DxCountryPick& country, wxString* serialText = nullptr);

GridCell YbGridCell(const LoggedContact& contact, const TextWidth& width, bool countryDb = false);
ScoreBox YbScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band);
std::vector<SummaryLine> YbSummary(const DxTotals& totals, const wxString& band, const TextWidth& width);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& IndonesianDxDescriptor();
