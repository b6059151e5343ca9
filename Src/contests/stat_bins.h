// The hourly statistics bins and the collectors that fill them from contLog.
//
// Every contest's collector zeroes the 48 bins, walks the log in time order,
// skips the contacts that do not count, puts each into its bin (as a rule the
// UTC hour, plus 24 on a Sunday), keeps the running score over all bands
// (runTotal) and, for the contacts on the chosen bands, the contacts, the
// second bar and the running score of those bands (runPoints); then it stores
// the band choice under "/Stat/band" and sets the contest period.  The chart
// (windows/stat_chart.h) only reads the bins.
#pragma once

#include <wx/string.h>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class wxSQLite3Database;
struct ContestDescriptor;

// The bins as the chart reads them: contacts, second bar, running score of
// the shown bands, running score of all bands.
inline constexpr int StatBinCount = 48;

struct ChartBin {
    std::int32_t qsos = 0;
    std::int32_t points = 0;
    std::int32_t runPoints = 0;
    std::int32_t runTotal = 0;
};

// Bins activeFirst .. activeLast - 1 are the contest period; a break runs
// from pauseFirst to pauseLast (both 0 when there is none).
struct ChartPeriod {
    std::int32_t activeFirst = 0;
    std::int32_t pauseFirst = 0;
    std::int32_t pauseLast = 0;
    std::int32_t activeLast = StatBinCount;
};

using StatHour = ChartBin;

struct StatBins {
    StatHour hours[StatBinCount];
    ChartPeriod period;

    void ZeroHours();
    void SetPeriod(int activeFirst, int pauseFirst, int pauseLast, int activeLast);
};

// One contact as the collectors read it: the stored bytes (UTF-8; a NULL
// reads as the empty text).
struct StatRow {
    std::string zDTime, status, band;
    int points = 0;  // sql_Points read as a leading integer
    std::string nPref, nCtry;
};

// The row of a contact's stored texts (sql_Points read as a leading integer).
StatRow MakeStatRow(std::string_view zDTime, std::string_view status, std::string_view band, std::string_view points,
                    std::string_view nPref, std::string_view nCtry);

// The columns a StatRow is made of, in MakeStatRow's order.
inline constexpr const char* StatRowColumns[] = {"sql_zDTime", "sql_Status", "sql_Band",
                                                 "sql_Points", "sql_nPref",  "sql_nCtry"};

// The rows of contLog in time order (none when the table does not exist).
std::vector<StatRow> ReadStatRows(wxSQLite3Database& db);

// The same on the shared connection, for a contest's collector: none when
// the operator stops waiting for another station's lock; a database error
// goes to ReportException with the module's source name (the program ends).
std::vector<StatRow> ReadContestStatRows(const char* sourceName);

// Bin of a contact: its UTC hour, plus 24 when its date is a Sunday; -1 for
// a time that cannot be read.
int HourBinOf(const wxString& zDTime);
int HourBinOf(const std::string& zDTime);

// Which stored statuses count in a collector.
enum class StatCountRule {
    TrimmedEmpty,  // trailing blanks removed the status is empty
    LeadingBlank,  // the status begins with a blank
};

// What the second bar and the running scores are made of.
enum class StatScoring {
    Points,       // sum of sql_Points; running score = running points
    Multipliers,  // new multipliers per bin; running score = multipliers x points
};

struct CollectorRules {
    StatCountRule counts = StatCountRule::TrimmedEmpty;
    StatScoring scoring = StatScoring::Points;
    std::function<int(const StatRow&)> bin = [](const StatRow& row) { return HourBinOf(row.zDTime); };
    // Whether a row's band passes the band choice (asked once per distinct
    // band of a pass).
    std::function<bool(const wxString& band, const wxString& choice)> passes;
    // New multipliers of a row (Multipliers scoring); by default one for a
    // non-blank sql_nPref and one for a non-blank sql_nCtry.
    std::function<int(const StatRow&)> newMultipliers;
    // New multipliers of a row on the chosen band, when they differ from
    // the all-band ones (Multipliers scoring).
    std::function<int(const StatRow&)> bandMultipliers;
};

// The common collector walk over rows in time order (steps 1 and 3 to 7 of
// every collector): zeroes the bins and fills them.  The period is left to
// the caller.
void CollectBins(const std::vector<StatRow>& rows, const wxString& choice, const CollectorRules& rules,
                 StatBins& bins);

// The band choice "All", "HF" (the six HF labels of BandsAll), "VHF+" (the
// next fourteen) or one label compared whole, with only the first
// `countedBands` entries of BandsAll counted at all (0: no limit, and "HF" /
// "VHF+" are then plain labels).
bool BandChoicePasses(const wxString& band, const wxString& choice, int countedBands);

// A band of the six HF bands (BandsHF) that the choice ("All" or one band
// label) takes.
bool HfBandChoicePasses(const wxString& band, const wxString& choice);

// Writes the band choice to "/Stat/band" (when settings are open).
void StoreStatBand(const wxString& choice);

// The collector of the contest described.  A contest without a
// collector gets zero bins and keeps its period.
void CollectContestStats(const ContestDescriptor& described, const wxString& choice, StatBins& bins);

// The same from `rows` (ReadStatRows of the log) read already, on any
// thread: the collector reads nothing and stores no band choice.
void CollectContestStatsFrom(const std::vector<StatRow>& rows, const ContestDescriptor& described, const wxString& choice,
                             StatBins& bins);

// The hourly bins of the counted contacts (status empty once trailing
// blanks are removed) read under `sourceName`: `scoring` over the bands that
// `passes` lets through for the choice, and the choice kept for the next
// time.  The period is left to the caller; returns the rows read.
std::vector<StatRow> CollectContestHours(StatBins& bins, const wxString& choice, const char* sourceName,
                                         StatScoring scoring,
                                         std::function<bool(const wxString& band, const wxString& choice)> passes);
