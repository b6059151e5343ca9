// Scandinavian Activity (contest 22, tag SA): its rules as plain functions
// on the DX layer (dxlayer.h).
//
// Five HF bands in one mode.  Every station sends a report and a serial
// number (the shell's NextSerial, advanced after every stored contact).  A
// contact counts when the worked station's home call is Scandinavian; the
// own call never counts.  Points depend on the band only: 3 on 80 and 40 m,
// 1 on 20, 15 and 10 m.  The multipliers are the call areas of the
// Scandinavian countries, each once per band: the call-area digit of the
// WPX prefix, ": " and the country ("5: Sweden (Eu)").  A call whose WPX
// prefix is not Scandinavian brings none.  A station counts once per band.
// The score is call areas x points.
#pragma once

#include <memory>

#include "contests/cqwpxc.h"

struct ContestDescriptor;

class StatCollector;

inline constexpr int SaContestNumber = 22;
inline constexpr const char* SaSourceName = "sacc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout SaReviewLayout();

const DxParams& SaParams();
const DxRules& SaRules();
const DxGridRules& SaGridRules();

// Whether the worked station's home call is Scandinavian.
bool SaCounts(const DxContact& contact, const DxStation& station);
wxString SaPoints(const DxContact& contact, const DxStation& station);
// The call-area key of a call; empty when its WPX prefix is shorter than
// two characters or not Scandinavian.
wxString SaCallAreaKey(const wxString& callSign);
DxKeys SaKeys(const DxContact& contact, const DxStation& station);
// The warning on a typed call whose home call is not Scandinavian.
wxString SaWarning(const DxContact& contact, const DxStation& station);

// The band and mode boxes and the next serial.
WpSetup SaSetupControls(ContestConfig& record);

// Log QSO; on storing NextSerial advances and `serialText` holds the
// information line.
LogResult LogSA(const EntryFields& entry, const DxCountryPick& country, wxString* serialText = nullptr);

GridCell SaGridCell(const LoggedContact& contact, const TextWidth& width, bool countryDb = false);
// The multipliers the score counts: the prefixes and call areas.
int SaMultipliers(const DxBandTotals& totals);
// Call areas x points of the log, as the category and the band box of the
// record choose.
std::int64_t SaScore(wxSQLite3Database& db);

// A line per band: QSOs, points, call areas.
std::vector<SummaryLine> SaSummary(const DxTotals& totals, const wxString& band, const TextWidth& width);

// The hourly bins: counted contacts, new call areas, the running scores;
// hours 12 to 36 of the weekend.
std::unique_ptr<StatCollector> StatSACollector(const wxString& choice);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& ScandinavianDescriptor();
