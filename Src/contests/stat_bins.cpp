/*
 * Turns the rows of contLog into 48 hourly bins, 24 for the days other than Sunday and 24 for
 * Sunday. Rows are read in time order as StatRow and handed one by one to a collector, whose Step
 * adds each to its bin and to running totals, and whose Finish copies out the result. The order
 * matters, because each bin keeps the running score as it stood after its last contact.
 * CollectContestStats makes a full pass over a fresh read of the log, while FollowedStatBins keeps
 * a collector between calls and steps only the rows that are new.
 */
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

// Clears the hours only; the contest period stays as it was.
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

// Takes the length from the column rather than from a terminator, so the stored bytes come through
// unchanged. A NULL gives a null pointer and so the empty text.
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

// The two rules differ at both ends: an empty status counts under TrimmedEmpty but not under
// LeadingBlank, and " X" the other way round.
bool RowCounts(const std::string& status, StatCountRule rule)
{
    if (rule == StatCountRule::LeadingBlank)
        return !status.empty() && status[0] == ' ';
    return AllBlank(status);
}

// Gives 0, 1 or 2: one for each of the two columns that holds more than white space.
int DefaultNewMultipliers(const StatRow& row) { return (AllBlank(row.nPref) ? 0 : 1) + (AllBlank(row.nCtry) ? 0 : 1); }

}  // namespace

std::vector<StatRow> ReadStatRows(wxSQLite3Database& db)
{
    std::vector<StatRow> rows;
    if (!db.TableExists(wxT("contLog")))
        return rows;
    // The count only reserves room. The lower bound of 0 keeps a negative result from turning into
    // a huge size.
    rows.reserve(static_cast<std::size_t>(std::max(0, db.ExecuteScalar("SELECT count(*) FROM contLog;"))));
    // The columns stand in the order of MakeStatRow's parameters; all are texts there, so a swap
    // would compile and fill the wrong fields. The sort by time is what the running scores rest
    // on.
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

// The rows of the shared connection: none when the operator stops waiting
// for another station's lock.
std::vector<StatRow> ReadContestStatRows()
{
    try {
        ContestDbUse use;
        return ReadStatRows(use.db());
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("stat_bins"), __LINE__);
    }
    return {};
}

}  // namespace

int HourBinOf(const std::string& zDTime)
{
    const auto minute = ContactMinute(zDTime.data(), zDTime.size());
    if (!minute)
        return -1;
    // The remainder keeps the sign of a negative minute in C++, so 1440 is added and the remainder
    // taken again: -30 becomes 1410, which is hour 23.
    const int hour = static_cast<int>(((*minute % 1440) + 1440) % 1440 / 60);
    return IsSundayMinute(*minute) ? hour + 24 : hour;
}

int HourBinOf(const wxString& zDTime) { return HourBinOf(std::string(zDTime.utf8_str())); }

BinsCollector::BinsCollector(CollectorRules rules, const wxString& choice, const ChartPeriod& period)
    : rules_(std::move(rules)), choice_(choice)
{
    bins_.ZeroHours();
    bins_.period = period;
}

// alsoCounts can only add rows; it cannot take out one that the status rule lets in.
bool BinsCollector::Counts(const StatRow& row) const
{
    return RowCounts(row.status, rules_.counts) || (rules_.alsoCounts && rules_.alsoCounts(row));
}

void BinsCollector::Step(const StatRow& row)
{
    if (!Counts(row))
        return;
    // A row whose bin is outside 0 to 47, such as -1 for an unreadable time, is dropped before any
    // total is touched, so it is missing from the running scores too.
    const int bin = rules_.bin ? rules_.bin(row) : HourBinOf(row.zDTime);
    if (bin < 0 || bin >= StatBinCount)
        return;
    StatHour& h = bins_.hours[bin];
    const bool mults = rules_.scoring == StatScoring::Multipliers;
    const int points = rules_.points ? rules_.points(row) : row.points;
    const int newMults = mults ? (rules_.newMultipliers ? rules_.newMultipliers(row) : DefaultNewMultipliers(row)) : 0;
    allPoints_ += points;
    allMults_ += newMults;
    // Set before the band test, so contacts on the bands not chosen move it as well. With
    // multipliers it is a product of the totals so far: 3 multipliers and 20 points give 60.
    h.runTotal = static_cast<std::int32_t>(mults ? allMults_ * allPoints_ : allPoints_);

    // The answer is kept under the band's stored bytes for the life of the collector, which is
    // sound because choice_ never changes after construction.
    auto known = bandPasses_.find(row.band);
    if (known == bandPasses_.end()) {
        const wxString band = wxString::FromUTF8(row.band);
        const bool passes = rules_.passes ? rules_.passes(band, choice_) : BandChoicePasses(band, choice_, 0);
        known = bandPasses_.emplace(row.band, passes).first;
    }
    if (!known->second)
        return;
    h.qsos += 1;
    // The multipliers of the chosen bands may differ from those of all bands, so they have a total
    // of their own, selMults_.
    const int bandMults = mults && rules_.bandMultipliers ? rules_.bandMultipliers(row) : newMults;
    h.points += mults ? bandMults : points;
    selPoints_ += points;
    selMults_ += bandMults;
    // Written only by a contact that passes; a bin without one keeps 0 and does not carry on the
    // score of the bin before.
    h.runPoints = static_cast<std::int32_t>(mults ? selMults_ * selPoints_ : selPoints_);
}

// Hands out a copy and changes nothing in the collector, so stepping can go on afterwards.
void BinsCollector::Finish(StatBins& bins) const { bins = bins_; }

std::unique_ptr<StatCollector> CountedHoursCollector(
    const wxString& choice, StatScoring scoring, std::function<bool(const wxString& band, const wxString& choice)> passes,
    const ChartPeriod& period)
{
    CollectorRules rules;
    rules.counts = StatCountRule::TrimmedEmpty;
    rules.scoring = scoring;
    rules.passes = std::move(passes);
    return std::make_unique<BinsCollector>(std::move(rules), choice, period);
}

void CollectBins(const std::vector<StatRow>& rows, const wxString& choice, const CollectorRules& rules,
                 StatBins& bins)
{
    // The caller's period goes into the collector and comes back with Finish; that is how it
    // survives although the whole of bins is overwritten.
    BinsCollector collector(rules, choice, bins.period);
    for (const StatRow& row : rows)
        collector.Step(row);
    collector.Finish(bins);
}

// "All" still refuses bands outside BandsHF. Group names have no meaning here: the choice "HF"
// matches no band label and lets nothing through.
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
    // Starts at a value the test below refuses, so a band not found among the first countedBands
    // labels fails even for "All". With 6 counted, a band at index 8 is never reached.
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
    // Indexes 0 to 5 are HF and those from 6 on VHF+, so this depends on the order of BandsAll.
    if (choice == wxT("HF"))
        return index < 6;
    if (choice == wxT("VHF+"))
        return index >= 6;
    return band == choice;
}

void StoreStatBand(const wxString& choice)
{
    if (Settings* settings = Shell().AppConfig)
        settings->Write(Key::StatBand, choice);
}

void CollectContestStatsFrom(const std::vector<StatRow>& rows, const ContestDescriptor& described, const wxString& choice,
                             StatBins& bins)
{
    const auto make = described.logWindows.statCollector;
    if (!make) {
        // Contests whose collector is not there (or that have none) show
        // empty bins rather than whatever an earlier contest left.
        bins.ZeroHours();
        return;
    }
    const std::unique_ptr<StatCollector> collector = make(choice, described.number);
    for (const StatRow& row : rows)
        collector->Step(row);
    collector->Finish(bins);
}

void CollectContestStats(const ContestDescriptor& described, const wxString& choice, StatBins& bins)
{
    // Tested here as well as in CollectContestStatsFrom, so that a contest without a collector
    // neither reads the log nor stores the band choice.
    if (!described.logWindows.statCollector) {
        bins.ZeroHours();
        return;
    }
    CollectContestStatsFrom(ReadContestStatRows(), described, choice, bins);
    StoreStatBand(choice);
}

void FollowedStatBins::Follow(const std::vector<StatRow>& rows, std::size_t unchanged,
                              const ContestDescriptor& described, const wxString& choice, StatBins& bins)
{
    const auto make = described.logWindows.statCollector;
    if (!make) {
        collector_.reset();
        bins.ZeroHours();
        return;
    }
    // Every row already stepped must still be in place, since a collector cannot take a row back.
    // After 100 rows walked, unchanged = 100 and 103 rows step only the last 3; unchanged = 99
    // starts anew from row 0.
    const bool resumes = collector_ && contest_ == described.number && choice_ == choice && walked_ <= unchanged &&
                         walked_ <= rows.size() && collector_->StillHolds();
    if (!resumes) {
        collector_ = make(choice, described.number);
        contest_ = described.number;
        choice_ = choice;
        walked_ = 0;
    }
    resumedAt_ = walked_;
    for (; walked_ < rows.size(); ++walked_)
        collector_->Step(rows[walked_]);
    collector_->Finish(bins);
}

// Dropping the collector is enough, because Follow sets the other members again when it makes a
// new one. A change at or after walked_ touches nothing stepped so far.
void FollowedStatBins::KeepFirst(std::size_t unchanged)
{
    if (unchanged < walked_)
        collector_.reset();
}
