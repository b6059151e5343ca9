// The contests' totals kept with the log (their score boxes and summaries
// on every empty-call redraw) against a count of the log: whatever happens
// to it (Log QSO, the editor's save and delete, Recall Last and its
// return, another station's contact, a re-score), the kept totals must
// show what a count shows.
#include "contests/alarac.h"
#include "contests/contest_table.h"
#include "contests/cqwwc.h"
#include "contests/dxlayer.h"
#include "contests/lctr_contests.h"
#include "contests/memlc.h"
#include "contests/qxsc.h"
#include "contests/ttlbc.h"
#include "contests/vkshir.h"
#include "contests/waroc.h"

#include "core/log_totals.h"
#include "rd_fixture.h"
#include "scoring/scans.h"
#include "shell/recall.h"

#include <wx/wxsqlite3.h>

#include <functional>
#include <sstream>
#include <string>

using namespace testing_support;

namespace {

// The array is taken by reference so that its length N comes from its type; a plain pointer would
// not compile. A blank follows every value, which keeps 1 and 23 ("1 23 ") apart from 12 and 3
// ("12 3 ") when two texts are compared.
template <typename T, std::size_t N>
std::string Line(const T (&values)[N])
{
    std::ostringstream out;
    for (const T& v : values)
        out << v << ' ';
    return out.str();
}

// Each contest's totals as one text.
const std::pair<const char*, std::function<std::string(wxSQLite3Database&, LastKnownKeptGroups*)>> Totals[] = {
    {"Trans-Tasman hours",
     [](wxSQLite3Database& db, LastKnownKeptGroups* lastKnown) {
         // The second argument is handed straight on: ExpectKeptAsCounted gives null and the drop
         // test gives its guard, so one table serves both, and an entry added to it is checked by
         // both.
         const TtCounts t = TtCountContacts(db, lastKnown);
         std::string s = Line(t.cw) + Line(t.ph) + Line(t.dig) + Line(t.mlt);
         // The block's key is written beside its numbers, so a contact put in the wrong block
         // shows even when the sums still agree.
         for (const auto& [block, b] : t.blocks)
             s += std::to_string(block) + ":" + std::to_string(b.qsos) + "/" + std::to_string(b.mults) + " ";
         return s;
     }},
    {"VK Shires bands",
     [](wxSQLite3Database& db, LastKnownKeptGroups* lastKnown) {
         const VsCounts v = VsCountContacts(db, lastKnown);
         return std::to_string(v.qsos) + " " + std::to_string(v.points) + " " + std::to_string(v.shires) + " " +
                std::to_string(v.zones) + " " + Line(v.cw) + Line(v.ssb) + Line(v.bandShires) + Line(v.bandZones);
     }},
    {"ALARA bands",
     [](wxSQLite3Database& db, LastKnownKeptGroups* lastKnown) {
         const AlCounts a = AlCount(db, lastKnown);
         return std::to_string(a.qsos) + " " + std::to_string(a.score) + " " + Line(a.cw) + Line(a.phone) +
                Line(a.voip) + Line(a.points);
     }},
    {"NZART Memorial score",
     [](wxSQLite3Database& db, LastKnownKeptGroups* lastKnown) {
         const MeTotals t = MeScore(db, lastKnown);
         return std::to_string(t.qsos) + " " + std::to_string(t.points) + " " + std::to_string(t.multipliers);
     }},
    {"WARO score",
     [](wxSQLite3Database& db, LastKnownKeptGroups* lastKnown) {
         const WaTotals t = WaScore(db, lastKnown);
         return std::to_string(t.qsos) + " " + std::to_string(t.points) + " " + std::to_string(t.multipliers);
     }},
    {"80 m sprint score",
     [](wxSQLite3Database& db, LastKnownKeptGroups* lastKnown) {
         const QxTotals t = QxScore(db, lastKnown);
         return std::to_string(t.qsos) + " " + std::to_string(t.points);
     }},
    {"locator groups",
     [](wxSQLite3Database& db, LastKnownKeptGroups* lastKnown) {
         std::string s;
         // The groups are written in the order they come, so two passes must agree on the order as
         // well as on the numbers.
         for (const LocatorGroup& g : LocatorTotals(db, lastKnown))
             s += std::string((g.band + g.activated + g.date).utf8_str()) + (g.digital ? " D " : " A ") +
                  std::to_string(g.qsos) + "/" + std::to_string(g.points) + " ";
         return s;
     }},
    {"DX bands",
     [](wxSQLite3Database& db, LastKnownKeptGroups* lastKnown) {
         std::string s;
         for (const DxBandTotals& b : DxTotalsOf(db, WwParams(), wxString(), wxString(), lastKnown).bands)
             s += std::to_string(b.qsos) + "/" + std::to_string(b.points) + "/" + std::to_string(b.prefMarks) +
                  "/" + std::to_string(b.ctryMarks) + "/" + std::to_string(b.notRepeats) + "/" +
                  std::to_string(b.cwNotRepeats) + "/" + std::to_string(b.uncounted) + " ";
         return s;
     }},
    {"the grid's counts",
     [](wxSQLite3Database& db, LastKnownKeptGroups* lastKnown) {
         std::string s;
         for (const LogTotalsGroup& g : ReadLogTotals(db, lastKnown))
             s += std::string((g.band + g.mode + g.status).utf8_str()) + std::to_string(g.contacts) + " ";
         // The band is asked for with its blanks, " 20 m ", which is how the tests below store it.
         return s + std::to_string(KeptBandCount(db, wxT(" 20 m "), lastKnown)) + " " +
                std::to_string(KeptPrefixCount(db, wxT(" 20 m "), wxT("VK"), false, lastKnown)) + " " +
                std::to_string(KeptPrefixCount(db, wxT(" 20 m "), wxT("V"), true, lastKnown)) + " " +
                std::to_string(KeptDayPrefixCount(db, wxT(" 20 m "), wxT("2026-08-15"), wxT("VK"), std::nullopt,
                                                  lastKnown)) +
                " " + std::to_string(ActivatedLocatorsOn(db, wxT(" 20 m "), WholeLogRange, lastKnown).size());
     }},
    {"the index a typed call's window takes",
     [](wxSQLite3Database& db, LastKnownKeptGroups* lastKnown) {
         // This hour takes in the contacts of 03:01 and 03:02 and leaves out the one of 02:00. The
         // text compared is the condition chosen for the query, not a number of stations.
         const TimeRange hour{wxT("2026-08-15 03:00:00"), wxT("2026-08-15 03:59:59")};
         return std::string(StationsBeginningWith(db, wxT("VK"), wxString(), hour, lastKnown).where.utf8_str());
     }},
};

class KeptTotals : public RdLogTest {
protected:
    // Each contest's kept totals, then the same counted afresh.
    void ExpectKeptAsCounted(const char* after)
    {
        // The check runs after many steps of one test, so a failure has to name the step it
        // belongs to.
        SCOPED_TRACE(after);
        std::vector<std::string> kept;
        {
            // The kept totals must be read before the stale mark below, and this use of the
            // database ends with its block, ahead of that mark.
            ContestDbUse use;
            for (const auto& [name, totals] : Totals)
                kept.push_back(totals(use.db(), nullptr));
        }
        // Without this the second pass would read the same kept groups as the first and the
        // comparison would prove nothing.
        MarkLogTotalsStale();
        ContestDbUse use;
        // The first loop filled the texts in table order, so index i is the same contest in both.
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(kept[i], Totals[i].second(use.db(), nullptr)) << Totals[i].first;
    }

    // A contact with the marks and locators the contests count.
    void Mark(const char* call, const char* nPref, const char* nCtry, const char* aLctr)
    {
        // The update goes by call sign, so it reaches every contact with that station. It is made
        // straight on the table and not through Log QSO, which makes it one more kind of change
        // the kept totals have to follow.
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            "UPDATE contLog SET sql_nPref = ?, sql_nCtry = ?, sql_ALctr = ? WHERE sql_callSign = ?;");
        st.Bind(1, wxString::FromUTF8(nPref));
        st.Bind(2, wxString::FromUTF8(nCtry));
        st.Bind(3, wxString::FromUTF8(aLctr));
        st.Bind(4, wxString::FromUTF8(call));
        st.ExecuteUpdate();
    }
};

}  // namespace

// Each step works on the log the steps before it left, so their order matters: the edit needs
// W1AW, the delete VK4XY, and the recall on 160 m ZL2ZZ.
TEST_F(KeptTotals, FollowEveryChangeOfTheLog)
{
    At(wxT("2026-08-15 02:00:00"));
    ExpectKeptAsCounted("an empty log");
    // The same station, band and mode come again 61 minutes later, at 03:01, so that the log holds
    // a repeat lying in another clock hour.
    Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("SSB"));
    At(wxT("2026-08-15 03:01:00"));
    Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("SSB"));
    Log(wxT("VK4XY"), wxT(" 80 m "), wxT("CW "));
    Log(wxT("W1AW"), wxT(" 40 m "), wxT("DIG"));
    Log(wxT("ZL2ZZ"), wxT("160 m "), wxT("FM "));
    Mark("VK4XY", "QLD", "S", "QF22");
    Mark("ZL2ZZ", "ZL2", "Z", "RE78");
    ExpectKeptAsCounted("Log QSO and marks");

    {
        ContestDbUse use;
        // The band written is the one the contact already has. The mode goes from DIG to CW, so
        // the contact must leave one 40 m group and join another, with 7 points.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Band = ' 40 m ', sql_Mode = 'CW ', sql_Points = '7', "
                               "sql_Status = ' ' WHERE sql_callSign = 'W1AW';");
    }
    ExpectKeptAsCounted("an edit");
    {
        ContestDbUse use;
        // This is the sole 80 m contact, so its groups become empty. A kept group left showing at
        // zero would differ from a count that finds no such contact.
        use.db().ExecuteUpdate("DELETE FROM contLog WHERE sql_callSign = 'VK4XY';");
    }
    ExpectKeptAsCounted("a delete");

    RecallLastContact(wxT("160 m "));
    // Putting back needs a contact waiting, so the test stops here if the recall took none.
    ASSERT_TRUE(HasPendingRecall());
    ExpectKeptAsCounted("a recall");
    EXPECT_EQ(RestorePendingRecall(), RecallRestore::Restored);
    ExpectKeptAsCounted("a recall put back");

    // This connection is opened on the file by itself, beside the one ContestDbUse gives, so the
    // contact arrives without passing through the program's own logging. It is closed before the
    // check.
    wxSQLite3Database other;
    other.Open(ContestDbPath());
    other.ExecuteUpdate("INSERT INTO contLog (sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, "
                        "sql_Status, sql_Points, sql_nPref, sql_ALctr) VALUES ('2026-08-15 03:02:00', ' 20 m ', "
                        "'CW ', 'VK6QQ', 'VK6QQ', ' ', '2', 'WA', 'OF78');");
    other.Close();
    ExpectKeptAsCounted("another station's contact");

    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), ScanOutcome::Rescored);
    ExpectKeptAsCounted("a re-score");
    // One more ordinary contact shows that the totals still follow the log once a re-score has
    // rewritten its verdicts.
    Log(wxT("VK5AA"), wxT(" 20 m "), wxT("CW "));
    ExpectKeptAsCounted("Log QSO after a re-score");
}

// A pass that rewrites the log without its triggers (an import) drops the
// kept groupings without counting them again.  A read handed the guard (the
// logging window's paint) then never counts the whole log on its thread: it
// reads the groups as they were before the drop, and the count made aside
// once taken is what a count of the log gives.
TEST_F(KeptTotals, AfterADropAReadHandedTheGuardLeavesTheCountAside)
{
    ForgetLogTotalsAhead();
    At(wxT("2026-08-15 03:01:00"));
    Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("SSB"));
    Log(wxT("VK4XY"), wxT(" 20 m "), wxT("CW "));
    Log(wxT("W1AW"), wxT(" 40 m "), wxT("DIG"));
    Mark("VK3ABC", "VIC", "VK", "QF22");
    // Each pass makes a new guard, so groups from before the drop cannot reach a later pass inside
    // the guard itself.
    const auto shown = [] {
        std::vector<std::string> texts;
        LastKnownKeptGroups lastKnown;
        ContestDbUse use;
        for (const auto& [name, totals] : Totals)
            texts.push_back(totals(use.db(), &lastKnown));
        return texts;
    };
    const std::vector<std::string> beforeDrop = shown();
    {
        ContestDbUse use;
        // The drop and the insert are one transaction: another reader sees either the old log with
        // its groups or the new log without them.
        use.db().Begin();
        DropLogTotals(use.db());
        use.db().ExecuteUpdate(
            "INSERT INTO contLog (sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_Status, "
            "sql_Points, sql_nPref, sql_ALctr) VALUES ('2026-08-15 03:02:00', ' 20 m ', 'CW ', 'VK6QQ', 'VK6QQ', "
            "' ', '2', 'WA', 'OF78');");
        use.db().Commit();
    }
    // The number is read after the drop, so earlier counts do not matter. Both later checks
    // compare with it, the second one also showing that the count made aside is not charged to the
    // reading thread.
    const std::int64_t wholeCounts = KeptGroupingsCountedWhole();
    const std::vector<std::string> meanwhile = shown();
    EXPECT_EQ(KeptGroupingsCountedWhole(), wholeCounts) << "a count of the whole log on the reading thread";
    for (std::size_t i = 0; i < meanwhile.size(); ++i)
        EXPECT_EQ(meanwhile[i], beforeDrop[i]) << Totals[i].first << ": the groups as before the drop";
    // Without the wait the next pass could still be shown the old groups, depending on how far the
    // other count had come.
    WaitForKeptGroupsCountedAside();
    const std::vector<std::string> counted = shown();
    EXPECT_EQ(KeptGroupingsCountedWhole(), wholeCounts) << "a count of the whole log on the reading thread";
    // One differing text is enough here: 20 m now holds three contacts where it held two. This
    // keeps the test from passing on groups that were not renewed.
    EXPECT_NE(counted, beforeDrop) << "the contact imported";
    MarkLogTotalsStale();
    ContestDbUse use;
    for (std::size_t i = 0; i < counted.size(); ++i)
        EXPECT_EQ(counted[i], Totals[i].second(use.db(), nullptr)) << Totals[i].first << ": as a count of the log";
}
