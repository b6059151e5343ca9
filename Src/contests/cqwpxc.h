// CQ WPX (contest 13, tag WP): its rules as plain functions on the DX layer
// (dxlayer.h).
//
// Six HF bands in one mode.  Every station sends a report and a serial
// number (the shell's NextSerial, advanced after every stored contact).  A
// contact scores 1 within the own country or with an unknown country; 1
// within the own continent on 20, 15 and 10 m and 2 on 160, 80 and 40 m
// (doubled for a North American station); 3 with another continent on the
// high bands and 6 on the low ones.  The multipliers are the WPX prefixes
// of the worked calls, each once for the whole contest.  A station counts
// once per band.  The score is prefixes x points.
#pragma once

#include "contests/dxlayer.h"

#include <vector>

struct ContestDescriptor;

inline constexpr int WpContestNumber = 13;
inline constexpr const char* WpSourceName = "cqwpxc";

struct ReviewCell;
struct ReviewLayout;
struct VLogRow;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout WpReviewLayout();
// The review grid's own cells of a contact (the YB DX grid's too).
void WpReviewCells(const VLogRow& row, std::vector<ReviewCell>& cells);

const DxParams& WpParams();
const DxRules& WpRules();
const DxGridRules& WpGridRules();

// Whether a band is one of the low bands (160, 80, 40 m).
bool WpLowBand(const wxString& band);
wxString WpPoints(const DxContact& contact, const DxStation& station);
// The WPX prefix of the call (none when the call cannot be split).
DxKeys WpKeys(const DxContact& contact, const DxStation& station);
// Report and serial typed together, the serial stored with four digits.
DxReceived WpReceived(const wxString& text, const wxString& mode);

// The serial as the information line shows it: "%.04d" above 999, else its
// three digits spaced.
wxString WpSerialText(std::int32_t serial);

// A DX contest that sends serials in the one mode the configuration names:
// the six bands from 160 m, or the five from 80 m; a station once per band;
// prefixes in `prefScope`; no country key.
DxParams SerialDxParams(int contest, const char* sourceName, bool fromEighty, DxScope prefScope);
// Its rules: the report and serial read as CQ WPX reads them, refused with
// `receivedError`.  The contest adds its counting, points and keys.
DxRules SerialDxRules(const DxParams& params, const char* receivedError);
// Its grid: the entry cyan in CW and the CQ WPX score labels.  The contest
// adds its cell, summary and warnings.
DxGridRules SerialDxGridRules(const DxRules& rules);

struct WpSetup {
    DxSetup setup;
    wxString infoLine;  // the next serial
};
WpSetup WpSetupControls(ContestConfig& record);
// The same for any DX contest that sends serials.
WpSetup SerialDxSetupControls(ContestConfig& record, const DxParams& params);

// Log QSO; on storing NextSerial advances and `serialText` holds the
// information line.
LogResult LogWP(const EntryFields& entry, const DxCountryPick& country, wxString* serialText = nullptr);
// The same for any DX contest that sends serials, stored with four digits.
LogResult LogSerialDx(const ContestDescriptor& described, const DxRules& rules, const EntryFields& entry,
                      const DxCountryPick& country, wxString* serialText);

// The multipliers the score counts: the prefixes.
int WpMultipliers(const DxBandTotals& totals);
// The score of the log: prefixes x points of the in-score bands.
std::int64_t WpScore(wxSQLite3Database& db);

GridCell WpGridCell(const LoggedContact& contact, const TextWidth& width, bool countryDb = false);
// The cell of a contest that sends serials: the mark and the call, the day
// and time, the sent and received serials; cyan for CW, red for a repeat.
GridCell SerialGridCell(const LoggedContact& contact, const wxString& mark, const TextWidth& width);
ScoreBox WpScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band);
std::vector<SummaryLine> WpSummary(const DxTotals& totals, const wxString& band, const TextWidth& width);
// A line per band of a contest that sends serials: QSOs, points, prefixes;
// `currentMark` in front of the current band.
std::vector<SummaryLine> SerialDxSummary(const DxParams& params, const char* currentMark, const DxTotals& totals,
                                         const wxString& band, const TextWidth& width);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& CqWpxDescriptor();
