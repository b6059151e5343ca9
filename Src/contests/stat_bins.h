// The hourly statistics bins and the collectors that fill them from contLog.
//
// Every contest's collector starts from 48 empty bins, walks the log's rows in
// time order, skips the contacts that do not count, puts each into its bin
// (as a rule the UTC hour, plus 24 on a Sunday), keeps the running score over
// all bands (runTotal) and, for the contacts on the chosen bands, the
// contacts, the second bar and the running score of those bands (runPoints);
// the bins come with the contest period.  A collector keeps what its walk
// needs to go on, so that rows after those walked cost only themselves.  The
// chart (windows/stat_chart.h) only reads the bins.
#pragma once

#include <wx/string.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // A row that counts all the same where `counts` says it does not.
    std::function<bool(const StatRow&)> alsoCounts;
    StatScoring scoring = StatScoring::Points;
    // The points of a row (by default sql_Points).
    std::function<int(const StatRow&)> points;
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

// A contest's collector: the rows of the log are handed to Step one at a
// time in time order; Finish gives the bins of the rows stepped so far.
class StatCollector {
public:
    virtual ~StatCollector() = default;
    virtual void Step(const StatRow& row) = 0;
    // The bins of the rows stepped so far, with the contest period.
    virtual void Finish(StatBins& bins) const = 0;
    // Whether what the collector took of the configuration when it was
    // made still holds (a collector that took nothing: always).
    virtual bool StillHolds() const { return true; }
};

// The common collector (steps 1 and 3 to 7 of every collector) by `rules`,
// with a fixed period.
class BinsCollector : public StatCollector {
public:
    BinsCollector(CollectorRules rules, const wxString& choice, const ChartPeriod& period);
    void Step(const StatRow& row) override;
    void Finish(StatBins& bins) const override;

protected:
    // Whether the row counts by the rules.
    bool Counts(const StatRow& row) const;

private:
    CollectorRules rules_;
    wxString choice_;
    StatBins bins_;
    std::int64_t allPoints_ = 0, allMults_ = 0, selPoints_ = 0, selMults_ = 0;
    // Whether a band passes the choice, asked once per distinct band.
    std::unordered_map<std::string, bool> bandPasses_;
};

// The common collector of the counted contacts (status empty once trailing
// blanks are removed): `scoring` over the bands that `passes` lets through
// for the choice.
std::unique_ptr<StatCollector> CountedHoursCollector(
    const wxString& choice, StatScoring scoring, std::function<bool(const wxString& band, const wxString& choice)> passes,
    const ChartPeriod& period);

// The common collector walk over rows in time order: zeroes the bins and
// fills them.  The period is left as it is.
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

// The bins of the contest described from `rows` (ReadStatRows of the log),
// on any thread: reads nothing and stores nothing.  A contest without a
// collector gets zero bins and keeps its period.
void CollectContestStatsFrom(const std::vector<StatRow>& rows, const ContestDescriptor& described, const wxString& choice,
                             StatBins& bins);

// The same from the rows read on the shared connection (none when the
// operator stops waiting for another station's lock; a database error ends
// the program through ReportException), on the main thread; the choice is
// then kept for the next time.
void CollectContestStats(const ContestDescriptor& described, const wxString& choice, StatBins& bins);

// The bins of a collector kept with the rows it walked, from one read of the
// log to the next: where the rows walked are still the first ones, in their
// places, and the contest, choice and configuration are those of the
// collector, only the rows after them are walked.
class FollowedStatBins {
public:
    // The bins of `rows` (time order), of which the first `unchanged` are
    // those handed to the last call, unchanged and in the same order.
    void Follow(const std::vector<StatRow>& rows, std::size_t unchanged, const ContestDescriptor& described,
                const wxString& choice, StatBins& bins);
    // Only the first `unchanged` of the rows handed to the last call are
    // still the rows of the log: a walk past them starts anew next time.
    void KeepFirst(std::size_t unchanged);
    // The row the last call began its walk at: 0 when it walked every row.
    std::size_t LastResumedAt() const { return resumedAt_; }

private:
    std::unique_ptr<StatCollector> collector_;
    int contest_ = -1;
    wxString choice_;
    std::size_t walked_ = 0, resumedAt_ = 0;
};
