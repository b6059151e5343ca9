// The DX layer: the country split and comparisons, the bound key and
// repeat lookups, the summary and score texts, the re-score of the numbers
// without rules of their own, the country fill, a one-band re-score and the
// hourly statistics.
#include "contests/contest_table.h"
#include "contests/dxlayer.h"

#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "dx_fixture.h"
#include "scoring/scans.h"
#include "contests/stat_bins.h"

#include <climits>
#include <cstdio>

using namespace testing_support;

TEST(DxLayer, SplitsTheCountryText)
{
    struct Case {
        const char* text;
        const char* country;
        const char* continent;
    } const cases[] = {
        {"Japan (As) 25", "Japan", "As"},
        {"Japan (As)", "Japan", "As"},
        {"Marine Mobile (Mb)", "Marine Mobile", "Mb"},
        {"Aeronautical Mobile (Mb)", "Aeronautical Mobile", "Mb"},
        {"Sicily [/IT9] (Eu)", "Sicily", "Eu"},
        {"Cocos [Keeling] Islands (Oc)", "Cocos [Keeling] Islands", "Oc"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const DxCountry split = DxSplitCountry(wxString::FromUTF8(c.text));
        EXPECT_EQ(split.country, wxString::FromUTF8(c.country)) << c.text;
        EXPECT_EQ(split.continent, wxString::FromUTF8(c.continent)) << c.text;
    }
}

TEST(DxLayer, SameCountryAndContinentAreEqualities)
{
    EXPECT_TRUE(DxSameCountry(wxT("Guinea "), wxT("Guinea")));
    EXPECT_FALSE(DxSameCountry(wxT("Papua New Guinea"), wxT("Guinea")));
    EXPECT_FALSE(DxSameCountry(wxT("Guinea"), wxT("")));
    EXPECT_FALSE(DxSameCountry(wxT(""), wxT("")));
    EXPECT_TRUE(DxSameContinent(wxT("OC"), wxT("Oc")));
    EXPECT_FALSE(DxSameContinent(wxT("NA"), wxT("")));
    EXPECT_FALSE(DxSameContinent(wxT("SA"), wxT("NA")));
}

TEST(DxLayer, NumberTextWritesAsPrintfDoes)
{
    const long long values[] = {0, 1, 7, 9, 10, 40, 99, 100, 1234, -1, -7, -40, -1234, LLONG_MAX, LLONG_MIN};
    for (const int digits : {1, 2, 3, 4}) {
        for (const long long value : values) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.*lld", digits, value);
            EXPECT_EQ(DxNumberText(value, digits), wxString::FromUTF8(expected)) << value << " with " << digits;
        }
    }
    EXPECT_EQ(DxNumberText(3), wxT("3"));
}

TEST(DxLayer, SummaryLinesAndScoreLabel)
{
    const std::vector<std::vector<int>> values = {{1, 3, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                                  {12, 30, 5, 7}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    DxSummaryStyle style;
    style.columnPixels = {5, 5, 5, 5};
    style.labelPixels = 8;
    const auto lines = DxSummaryLines(WwParams(), values, wxT(" 20 m "), style, CharacterWidth);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, wxT("  160 m     1    3    1    1"));
    EXPECT_EQ(lines[3].text, wxT(" > 20 m    12   30    5    7"));
    style.currentMark = "=>";
    style.blanksAfterMark = true;
    style.labelPixels = 10;
    EXPECT_EQ(DxSummaryLines(WwParams(), values, wxT(" 20 m "), style, CharacterWidth)[3].text,
              wxT("=>   20 m    12   30    5    7"));
    EXPECT_TRUE(lines[3].current);
    EXPECT_FALSE(lines[0].current);

    EXPECT_EQ(DxScoreLabel(wxT("Single Op All Bands"), wxT(" 20 m "), 42), wxT("          Score:\n            42"));
    EXPECT_EQ(DxScoreLabel(wxT("Multi-One"), wxT(" 20 m "), 42), wxT("          Score:\n            42"));
    EXPECT_EQ(DxScoreLabel(wxT("Single Op 20m"), wxT(" 20 m "), 42), wxT(" 20 m  Score:\n            42"));
}

namespace {

class DxLayerLog : public DxLogTest<WwContestNumber> {
protected:
    std::int64_t Insert(const char* time, const char* call, const char* band, const char* mode, const char* status,
                        const char* country, const char* continent, const char* zone = "14",
                        const char* nPref = "", const char* nCtry = "")
    {
        ContactRow row;
        row.zDTime = wxString::FromUTF8(time);
        row.callSign = wxString::FromUTF8(call);
        row.homeSign = arCall(row.callSign).GetBaseCall();
        row.Band = wxString::FromUTF8(band);
        row.Mode = wxString::FromUTF8(mode);
        row.Status = wxString::FromUTF8(status);
        row.Country = wxString::FromUTF8(country);
        row.Contnt = wxString::FromUTF8(continent);
        row.nmbRcvd = wxString::FromUTF8(zone);
        row.nPref = wxString::FromUTF8(nPref);
        row.nCtry = wxString::FromUTF8(nCtry);
        ContestDbUse use;
        return InsertContact(use.db(), row, 1000);
    }
    std::vector<std::string> Trimmed(const char* column)
    {
        std::vector<std::string> out;
        for (const wxString& v : Column(column))
            out.push_back(Trim(v));
        return out;
    }
};

}  // namespace

TEST_F(DxLayerLog, KeyLookupsAreBoundAndScoped)
{
    Insert("2026-11-28 10:00:00", "TU2AB", " 20 m ", "CW ", "", "Cote d'Ivoire", "Af", "35", "35", "Cote d'Ivoire ");
    Insert("2026-11-28 10:01:00", "JA1AB", " 15 m ", "SSB", "", "Japan", "As", "25", "25 ", "Japan");
    Insert("2026-11-28 10:02:00", "JA1XY", " 20 m ", "CW ", "D", "Japan", "As", "25");
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    const wxString b20 = wxT(" 20 m "), b15 = wxT(" 15 m "), cw = wxT("CW "), ssb = wxT("SSB");
    EXPECT_TRUE(KeyExists(db, DxKeyColumn::NCtry, wxT("Cote d'Ivoire"), DxScope::Band, b20, cw));
    EXPECT_FALSE(KeyExists(db, DxKeyColumn::NCtry, wxT("Cote d'Ivoire"), DxScope::Band, b15, cw));
    EXPECT_TRUE(KeyExists(db, DxKeyColumn::NCtry, wxT("Cote d'Ivoire"), DxScope::Log, b15, ssb));
    EXPECT_TRUE(KeyExists(db, DxKeyColumn::NPref, wxT("25"), DxScope::Band, b15, cw));
    EXPECT_FALSE(KeyExists(db, DxKeyColumn::NPref, wxT("25"), DxScope::Band, b20, cw));
    EXPECT_TRUE(KeyExists(db, DxKeyColumn::NPref, wxT("25"), DxScope::Mode, b20, ssb));
    EXPECT_FALSE(KeyExists(db, DxKeyColumn::NPref, wxT("25"), DxScope::BandMode, b15, cw));
    EXPECT_FALSE(KeyExists(db, DxKeyColumn::NPref, wxT("x' OR '1'='1"), DxScope::Log, b20, cw));
    EXPECT_FALSE(KeyExists(db, DxKeyColumn::NPref, wxT(""), DxScope::Log, b20, cw));

    // A repeat needs an earlier counted contact in the scope.
    EXPECT_TRUE(DxEarlierCounted(db, wxT("JA1AB"), DxScope::Band, b15, cw));
    EXPECT_FALSE(DxEarlierCounted(db, wxT("JA1AB"), DxScope::BandMode, b15, cw));
    EXPECT_FALSE(DxEarlierCounted(db, wxT("JA1XY"), DxScope::Band, b20, cw));
}

TEST_F(DxLayerLog, NumbersWithoutRulesMarkRepeatsAndOwnCallOnly)
{
    struct Case {
        int contest;
        std::vector<std::string> status;
    } const cases[] = {
        // 20 m CW, 20 m SSB, 15 m CW, own call, 20 m CW again
        {0, {"", "D", "", "I", "D"}},
        {26, {"", "D", "", "I", "D"}},
        {19, {"", "", "", "I", "D"}},
    };
    for (const Case& c : cases) {
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        Insert("2026-11-28 10:00:00", "JA1AB", " 20 m ", "CW ", "", "Japan", "As", "25", "25", "Japan");
        Insert("2026-11-28 10:01:00", "JA1AB", " 20 m ", "SSB", "", "Japan", "As");
        Insert("2026-11-28 10:02:00", "JA1AB/P", " 15 m ", "CW ", "", "", "");
        Insert("2026-11-28 10:03:00", "DL1OWN", " 15 m ", "CW ", "", "", "");
        Insert("2026-11-28 10:04:00", "JA1AB", " 20 m ", "CW ", "", "Japan", "As");
        ASSERT_EQ(RunScanDups(DescriptorOf(c.contest), wxT("All")), ScanOutcome::Rescored) << c.contest;
        EXPECT_EQ(Trimmed("sql_Status"), c.status) << c.contest;
        EXPECT_EQ(Trimmed("sql_Points"), std::vector<std::string>(5, "")) << c.contest;
        EXPECT_EQ(Trimmed("sql_nPref"), std::vector<std::string>(5, "")) << c.contest;
        // 19 fills no country; 0 and 26 do, the own call's too (as Log QSO
        // stores it).
        EXPECT_EQ(Trimmed("sql_Country")[2], c.contest == 19 ? "" : "Japan") << c.contest;
        EXPECT_EQ(Trimmed("sql_Country")[3], c.contest == 19 ? "" : "Fed. Rep. of Germany") << c.contest;
    }
}

TEST_F(DxLayerLog, RescoreFillsMissingCountriesAndScores)
{
    Insert("2026-11-28 10:00:00", "JA1AB", " 20 m ", "CW ", "", "", "", "25");
    Insert("2026-11-28 10:01:00", "TU2AB", " 20 m ", "CW ", "", "", "", "35");
    Insert("2026-11-28 10:02:00", "QQ1AB", " 20 m ", "CW ", "", "", "", "5");
    Insert("2026-11-28 10:03:00", "W1AW/MM", " 20 m ", "CW ", "", "", "", "8");
    Insert("2026-11-28 10:04:00", "DL2AB", " 20 m ", "CW ", "", "Somewhere", "Eu", "14");  // kept as stored
    ASSERT_EQ(RunScanDups(DescriptorOf(WwContestNumber), wxT("All")), ScanOutcome::Rescored);
    // The name as Log QSO stores it: without the blank before the continent.
    EXPECT_EQ(Column("sql_Country"), (std::vector<wxString>{wxT("Japan"), wxT("Cote d'Ivoire"), wxT(""),
                                                            wxT("Marine Mobile"), wxT("Somewhere")}));
    EXPECT_EQ(Column("sql_Contnt"), (std::vector<wxString>{wxT("As"), wxT("Af"), wxT(""), wxT("Mb"), wxT("Eu")}));
    EXPECT_EQ(Trimmed("sql_Points"), (std::vector<std::string>{"3", "3", "0", "0", "1"}));
    EXPECT_EQ(Trimmed("sql_nPref"), (std::vector<std::string>{"25", "35", "05", "08", "14"}));
    EXPECT_EQ(Trimmed("sql_nCtry"), (std::vector<std::string>{"Japan", "Cote d'Ivoire", "", "", "Somewhere"}));
    EXPECT_EQ(Trimmed("sql_Status"), std::vector<std::string>(5, ""));
}

TEST_F(DxLayerLog, OneBandRescoreLeavesOtherBandsAndSeesTheirKeys)
{
    // WPX prefixes count once per contest: the 15 m key stands before.
    Config().cf_ContestNo = WpContestNumber;
    Shell().ContestNumber = WpContestNumber;
    Insert("2026-11-28 09:00:00", "DL1XY", " 15 m ", "CW ", "X", "Fed. Rep. of Germany", "Eu", "0001", "DL1");
    Insert("2026-11-28 10:00:00", "DL1AB", " 20 m ", "CW ", "", "Fed. Rep. of Germany", "Eu", "0002", "");
    Insert("2026-11-28 10:01:00", "JA1AB", " 20 m ", "CW ", "", "Japan", "As", "0003", "");
    Insert("2026-11-28 10:02:00", "JA1AB", " 20 m ", "CW ", "", "Japan", "As", "0004", "JA1");
    ASSERT_EQ(RunScanDups(DescriptorOf(WpContestNumber), wxT(" 20 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Trimmed("sql_Status"), (std::vector<std::string>{"X", "", "", "D"}));
    EXPECT_EQ(Trimmed("sql_Points"), (std::vector<std::string>{"", "1", "3", ""}));
    EXPECT_EQ(Trimmed("sql_nPref"), (std::vector<std::string>{"DL1", "", "JA1", ""}));

    // The multiplier pass alone writes only points and keys.
    SetColumn(3, "sql_Points", wxT("77"));
    ASSERT_EQ(ScanMults(DescriptorOf(WpContestNumber), wxT("All"), wxT("Mix")), ScanOutcome::Rescored);
    EXPECT_EQ(Trimmed("sql_Status"), (std::vector<std::string>{"X", "", "", "D"}));
    EXPECT_EQ(Trimmed("sql_Points"), (std::vector<std::string>{"", "1", "3", ""}));
    EXPECT_EQ(Trimmed("sql_nPref"), (std::vector<std::string>{"", "DL1", "JA1", ""}));
}

TEST_F(DxLayerLog, HourlyBinsKeysAndRunningScores)
{
    // 2026-11-29 is a Sunday.
    Insert("2026-11-28 10:00:00", "JA1AB", " 20 m ", "CW ", "", "Japan", "As", "25", "25", "Japan");
    Insert("2026-11-29 13:05:00", "JA1AB", " 15 m ", "CW ", "", "Japan", "As", "25", "25", "Japan");
    Insert("2026-11-29 13:10:00", "JA1XY", " 15 m ", "CW ", "D", "Japan", "As", "25");
    ContestDbUse use;
    use.db().ExecuteUpdate("UPDATE contLog SET sql_Points = '3';");
    StatBins bins;
    CollectContestStats(DescriptorOf(WwContestNumber), wxT("All"), bins);
    EXPECT_EQ(bins.hours[10].qsos, 1);
    EXPECT_EQ(bins.hours[10].points, 2);
    EXPECT_EQ(bins.hours[10].runTotal, 2 * 3);
    EXPECT_EQ(bins.hours[37].qsos, 1);
    EXPECT_EQ(bins.hours[37].runTotal, 4 * 6);
    EXPECT_EQ(bins.period.activeLast, 48);

    CollectContestStats(DescriptorOf(WpContestNumber), wxT(" 20 m "), bins);
    EXPECT_EQ(bins.hours[37].qsos, 0);
    EXPECT_EQ(bins.hours[37].runTotal, 4 * 6);
    EXPECT_EQ(bins.hours[10].runPoints, 2 * 3);

    for (const int contest : {12, 13, 20, 21}) {
        CollectContestStats(DescriptorOf(contest), wxT("All"), bins);
        EXPECT_EQ(bins.period.activeFirst, 0);
        EXPECT_EQ(bins.period.activeLast, contest == 21 ? 24 : 48) << contest;
    }
}

TEST_F(DxLayerLog, ArrlAndIaruHoursCountTheirOwnKeyColumns)
{
    Insert("2026-11-28 13:00:00", "JA1AB", " 20 m ", "CW ", "", "Japan", "As", "25", "25", "Japan");
    Insert("2026-11-28 13:10:00", "K1AB", " 20 m ", "CW ", "", "United States", "NA", "MA", "MA", "");
    Insert("2026-11-28 13:20:00", "K1XY", " 20 m ", "CW ", "D", "United States", "NA", "MA", "MA", "");
    ContestDbUse use;
    use.db().ExecuteUpdate("UPDATE contLog SET sql_Points = '3';");
    struct Case {
        int contest;
        int side;
        int bandKeys;  // new keys on the chosen band in hour 13
        int first, last;
    } const cases[] = {
        {16, 0, 2, 12, 36},  // sql_nPref
        {15, 0, 3, 0, 48},   // both columns
        {14, 1, 1, 0, 48},   // W/VE side: sql_nCtry
        {14, 0, 2, 0, 48},   // DX side: sql_nPref
    };
    for (const Case& c : cases) {
        Config().cf_ArrlSide = c.side;
        StatBins bins;
        CollectContestStats(DescriptorOf(c.contest), wxT("All"), bins);
        EXPECT_EQ(bins.hours[13].qsos, 2) << c.contest;
        EXPECT_EQ(bins.hours[13].points, c.bandKeys) << c.contest << " side " << c.side;
        EXPECT_EQ(bins.hours[13].runPoints, c.bandKeys * 6) << c.contest;
        EXPECT_EQ(bins.hours[13].runTotal, 3 * 6) << c.contest;  // both columns, every band
        EXPECT_EQ(bins.period.activeFirst, c.first) << c.contest;
        EXPECT_EQ(bins.period.activeLast, c.last) << c.contest;
    }
}

TEST_F(DxLayerLog, GridReadLeavesTheConnectionsTransactionAsItFoundIt)
{
    Insert("2026-11-28 10:00:00", "JA1AB", " 20 m ", "CW ", "", "Japan", "As", "25");
    DxGridInput input;
    input.band = wxT(" 20 m ");
    input.mode = wxT("CW ");
    input.callText = wxT("JA1");
    input.rowCount = 20;
    {
        ContestDbUse use;
        EXPECT_EQ(DxGrid(use.db(), WwGridRules(), input).cells.size(), 1u);
        EXPECT_TRUE(use.db().GetAutoCommit());
    }
    // Inside a caller's transaction: its own rows are seen and it stays open.
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    ContactRow row;
    row.zDTime = wxT("2026-11-28 10:05:00");
    row.callSign = row.homeSign = wxT("JA1CD");
    row.Band = input.band;
    row.Mode = input.mode;
    wxSQLite3Statement insert = db.PrepareStatement(InsertContactSql());
    BindContactRow(insert, row);
    insert.ExecuteUpdate();
    insert.Finalize();
    EXPECT_EQ(DxGrid(db, WwGridRules(), input).cells.size(), 2u);
    EXPECT_FALSE(db.GetAutoCommit());
    db.Rollback();
    EXPECT_EQ(DxGrid(WwGridRules(), input).cells.size(), 1u);
}
