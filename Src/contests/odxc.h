// Oceania DX (contest 10, tag OD): its rules as plain functions on the DX
// layer (dxlayer.h).
//
// Six HF bands in one mode.  Every station sends a report and a serial
// number (the shell's NextSerial, advanced after every stored contact).  A
// contact counts when at least one of the two stations is in Oceania (a
// contact whose continent is unknown counts); the own call never counts.
// Points depend on the band only: 160 m 20, 80 m 10, 40 m 5, 20 m 1, 15 m 2,
// 10 m 3.  The multipliers are the WPX prefixes of the worked calls, each
// once per band; maritime and aeronautical mobiles bring none.  A station
// counts once per band.  The score is prefixes x points.
#pragma once

#include <memory>

#include "contests/cqwpxc.h"

struct ContestDescriptor;

class StatCollector;

inline constexpr int OdContestNumber = 10;
inline constexpr const char* OdSourceName = "odxc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout OdReviewLayout();

const DxParams& OdParams();
const DxRules& OdRules();
const DxGridRules& OdGridRules();
// The multipliers the score counts: the prefixes.
int OdMultipliers(const DxBandTotals& totals);
// The score of the log: the prefixes times the points of the entry's bands.
std::int64_t OdScore(wxSQLite3Database& db);

// Whether a contact counts by the Oceania rule (the own call aside).
bool OdCounts(const DxContact& contact, const DxStation& station);
wxString OdPoints(const DxContact& contact, const DxStation& station);
// The WPX prefix of the call; none for a mobile or a call that cannot be
// split.
DxKeys OdKeys(const DxContact& contact, const DxStation& station);
// The warning on a typed call that does not count.
wxString OdWarning(const DxContact& contact, const DxStation& station);

// The band and mode boxes and the next serial.
WpSetup OdSetupControls(ContestConfig& record);

// Log QSO; on storing NextSerial advances and `serialText` holds the
// information line.
LogResult LogOD(const EntryFields& entry, const DxCountryPick& country, wxString* serialText = nullptr);

GridCell OdGridCell(const LoggedContact& contact, const TextWidth& width, bool countryDb = false);
// A line per band (QSOs, prefixes, points, uncounted) and, with at least one
// prefix, the QSOs per prefix.
std::vector<SummaryLine> OdSummary(const DxTotals& totals, const wxString& band, const TextWidth& width);

// The hourly bins: counted contacts, new prefixes, the running scores;
// Saturday 06:00 to Sunday 06:00.
std::unique_ptr<StatCollector> StatODCollector(const wxString& choice);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& OceaniaDxDescriptor();
