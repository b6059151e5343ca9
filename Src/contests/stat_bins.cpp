#include "contests/stat_bins.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_frame.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shell_state.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <unordered_map>

void StatBins::ZeroHours()
{
    for (StatHour& h : hours)
        h = StatHour{};
}

void StatBins::SetPeriod(int activeFirst, int pauseFirst, int pauseLast, int activeLast)
{
    period.activeFirst = activeFirst;
    period.pauseFirst = pauseFirst;
    period.pauseLast = pauseLast;
    period.activeLast = activeLast;
}

namespace {

std::string Bytes(wxSQLite3ResultSet& rows, int column)
{
    int length = 0;
    const unsigned char* p = rows.GetBlob(column, length);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length)) : std::string();
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Trailing white space removed the text is empty.
bool AllBlank(const std::string& text)
{
    for (char c : text)
        if (!IsBlank(c))
            return false;
    return true;
}

bool RowCounts(const std::string& status, StatCountRule rule)
{
    if (rule == StatCountRule::LeadingBlank)
        return !status.empty() && status[0] == ' ';
    return AllBlank(status);
}

int DefaultNewMultipliers(const StatRow& row) { return (AllBlank(row.nPref) ? 0 : 1) + (AllBlank(row.nCtry) ? 0 : 1); }

}  // namespace

std::vector<StatRow> ReadStatRows(wxSQLite3Database& db)
{
    std::vector<StatRow> rows;
    if (!db.TableExists(wxT("contLog")))
        return rows;
    rows.reserve(static_cast<std::size_t>(std::max(0, db.ExecuteScalar("SELECT count(*) FROM contLog;"))));
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT sql_zDTime,sql_Status,sql_Band,sql_Points,sql_nPref,sql_nCtry FROM contLog ORDER BY sql_zDTime;");
    while (rs.NextRow())
        rows.push_back(MakeStatRow(Bytes(rs, 0), Bytes(rs, 1), Bytes(rs, 2), Bytes(rs, 3), Bytes(rs, 4), Bytes(rs, 5)));
    return rows;
}

StatRow MakeStatRow(std::string_view zDTime, std::string_view status, std::string_view band, std::string_view points,
                    std::string_view nPref, std::string_view nCtry)
{
    StatRow r;
    r.zDTime = zDTime;
    r.status = status;
    r.band = band;
    r.points = ClampedToInt(LeadingNumberAfterSpace(points));
    r.nPref = nPref;
    r.nCtry = nCtry;
    return r;
}

namespace {

// The rows a collector on this thread reads instead of the shared
// connection (CollectContestStatsFrom), null when it reads the connection.
thread_local const std::vector<StatRow>* RowsReadAhead = nullptr;

}  // namespace

std::vector<StatRow> ReadContestStatRows(const char* sourceName)
{
    if (RowsReadAhead)
        return *RowsReadAhead;
    try {
        ContestDbUse use;
        return ReadStatRows(use.db());
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxString::FromUTF8(sourceName), __LINE__);
    }
    return {};
}

int HourBinOf(const std::string& zDTime)
{
    const auto minute = ContactMinute(zDTime.data(), zDTime.size());
    if (!minute)
        return -1;
    const int hour = static_cast<int>(((*minute % 1440) + 1440) % 1440 / 60);
    return IsSundayMinute(*minute) ? hour + 24 : hour;
}

int HourBinOf(const wxString& zDTime) { return HourBinOf(std::string(zDTime.utf8_str())); }

void CollectBins(const std::vector<StatRow>& rows, const wxString& choice, const CollectorRules& rules,
                 StatBins& bins)
{
    bins.ZeroHours();
    std::int64_t allPoints = 0, allMults = 0, selPoints = 0, selMults = 0;
    const bool mults = rules.scoring == StatScoring::Multipliers;
    std::unordered_map<std::string, bool> bandPasses;
    for (const StatRow& row : rows) {
        if (!RowCounts(row.status, rules.counts))
            continue;
        const int bin = rules.bin ? rules.bin(row) : HourBinOf(row.zDTime);
        if (bin < 0 || bin >= StatBinCount)
            continue;
        StatHour& h = bins.hours[bin];
        const int newMults = mults ? (rules.newMultipliers ? rules.newMultipliers(row) : DefaultNewMultipliers(row)) : 0;
        allPoints += row.points;
        allMults += newMults;
        h.runTotal = static_cast<std::int32_t>(mults ? allMults * allPoints : allPoints);

        auto known = bandPasses.find(row.band);
        if (known == bandPasses.end()) {
            const wxString band = wxString::FromUTF8(row.band);
            const bool passes = rules.passes ? rules.passes(band, choice) : BandChoicePasses(band, choice, 0);
            known = bandPasses.emplace(row.band, passes).first;
        }
        if (!known->second)
            continue;
        h.qsos += 1;
        const int bandMults = mults && rules.bandMultipliers ? rules.bandMultipliers(row) : newMults;
        h.points += mults ? bandMults : row.points;
        selPoints += row.points;
        selMults += bandMults;
        h.runPoints = static_cast<std::int32_t>(mults ? selMults * selPoints : selPoints);
    }
}

bool HfBandChoicePasses(const wxString& band, const wxString& choice)
{
    if (choice != wxT("All") && band != choice)
        return false;
    for (const char* hf : BandsHF)
        if (band == wxString::FromUTF8(hf))
            return true;
    return false;
}

bool BandChoicePasses(const wxString& band, const wxString& choice, int countedBands)
{
    if (countedBands <= 0)
        return choice == wxT("All") || band == choice;
    int index = countedBands;
    for (int i = 0; i < countedBands && i < 21; ++i)
        if (band == wxString::FromUTF8(BandsAll[i])) {
            index = i;
            break;
        }
    if (index >= countedBands)
        return false;
    if (choice == wxT("All"))
        return true;
    if (choice == wxT("HF"))
        return index < 6;
    if (choice == wxT("VHF+"))
        return index >= 6;
    return band == choice;
}

void StoreStatBand(const wxString& choice)
{
    if (RowsReadAhead)
        return;  // off the main thread: the window stores the choice it shows
    if (Settings* settings = Shell().AppConfig)
        settings->Write(Key::StatBand, choice);
}

void CollectContestStats(const ContestDescriptor& described, const wxString& choice, StatBins& bins)
{
    if (const auto collect = described.logWindows.statHours)
        collect(bins, choice, described.number);
    else
        // Contests whose collector is not there (or that have none) show
        // empty bins rather than whatever an earlier contest left.
        bins.ZeroHours();
}

void CollectContestStatsFrom(const std::vector<StatRow>& rows, const ContestDescriptor& described, const wxString& choice,
                             StatBins& bins)
{
    const std::vector<StatRow>* const before = RowsReadAhead;
    RowsReadAhead = &rows;
    try {
        CollectContestStats(described, choice, bins);
    } catch (...) {
        RowsReadAhead = before;
        throw;
    }
    RowsReadAhead = before;
}

std::vector<StatRow> CollectContestHours(StatBins& bins, const wxString& choice, const char* sourceName,
                                         StatScoring scoring,
                                         std::function<bool(const wxString& band, const wxString& choice)> passes)
{
    bins.ZeroHours();
    std::vector<StatRow> rows = ReadContestStatRows(sourceName);
    CollectorRules rules;
    rules.counts = StatCountRule::TrimmedEmpty;
    rules.scoring = scoring;
    rules.passes = std::move(passes);
    CollectBins(rows, choice, rules, bins);
    StoreStatBand(choice);
    return rows;
}
