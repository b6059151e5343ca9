// All Asian DX: the age exchange, band points with the Asian factor, keys
// and warnings by side, the grid's marks and score labels, and random logs
// scored live then re-scored from each side.
#include "contests/aadxc.h"

#include "dx_fixture.h"
#include "random_calls.h"

using namespace testing_support;

namespace {

class AadxTest : public DxLogTest<AaContestNumber> {
protected:
    void SetUp() override
    {
        DxLogTest<AaContestNumber>::SetUp();
        Config().cf_OpAge = 7;
    }
    void Side(bool inAsia)
    {
        Config().cf_AsiaSide = inAsia ? 1 : 0;
        if (inAsia)
            Own(wxT("JA1OWN"), wxT("Japan"), wxT("As"));
    }
    LogResult Log(const wxString& call, const wxString& band, const wxString& rcvd = wxT("59935"))
    {
        return LogAA(Entry(call, band, wxT("CW "), rcvd), Looked(call));
    }
    DxGridModel Grid(const wxString& call, const wxString& band = wxT(" 20 m "))
    {
        DxGridInput in;
        in.callText = call;
        in.band = band;
        in.mode = wxT("CW ");
        in.category = GetField(Config().cf_Category);
        in.country = DxLookupCountry(call);
        return DxGrid(AaGridRules(), in);
    }
};

DxContact Worked(const char* call, const char* band, const char* country, const char* continent)
{
    DxContact c;
    c.callSign = wxString::FromUTF8(call);
    c.homeSign = c.callSign.BeforeFirst(wxT('/'));
    c.band = wxString::FromUTF8(band);
    c.country = wxString::FromUTF8(country);
    c.continent = wxString::FromUTF8(continent);
    return c;
}

}  // namespace

TEST(AadxRules, ReportAndAge)
{
    struct Case {
        const char* text;
        const char* mode;
        bool ok;
        const char* report;
        const char* age;
    } const cases[] = {
        {"35", "SSB", true, "59", "35"},   {"5935", "SSB", true, "59", "35"}, {"5997", "CW ", true, "599", "07"},
        {"0", "CW ", true, "599", "00"},   {"35", "CW ", true, "599", "35"},  {"59935", "CW ", true, "599", "35"},
        {"6935", "SSB", false, "", ""},    {"35a", "SSB", false, "", ""},     {"", "SSB", false, "", ""},
        {"6995", "CW ", false, "", ""},    {"05935", "CW ", false, "", ""},
    };
    for (const Case& c : cases) {
        const DxReceived r = AaReceived(wxString::FromUTF8(c.text), wxString::FromUTF8(c.mode));
        EXPECT_EQ(r.ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(r.report, wxString::FromUTF8(c.report)) << c.text;
            EXPECT_EQ(r.number, wxString::FromUTF8(c.age)) << c.text;
        }
    }
}

TEST(AadxRules, PointsKeysAndWarningsBySide)
{
    const DxStation japan{wxT("JA1OWN"), wxT("Japan"), wxT("As"), wxString(), wxString()};
    const DxStation germany{wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"), wxString(), wxString()};
    const char* const ownCountry = "WARNING: Own country - no points!";
    const char* const nonAsian = "WARNING: Non-Asian contact - no points!";
    const char* const asianOnly = "WARNING: Only Asian area for points!";
    struct Case {
        bool asia;
        const char* call;
        const char* band;
        const char* country;
        const char* continent;
        bool counts;
        const char* points;
        const char* pref;
        const char* ctry;
        const char* warning;
    } const cases[] = {
        // A station in Asia: tripled outside Asia, countries per band.
        {true, "DL1AA", "160 m ", "Fed. Rep. of Germany", "Eu", true, "9", "", "Fed. Rep. of Germany", ""},
        {true, "DL1AA", " 80 m ", "Fed. Rep. of Germany", "Eu", true, "6", "", "Fed. Rep. of Germany", ""},
        {true, "DL1AA", " 20 m ", "Fed. Rep. of Germany", "Eu", true, "3", "", "Fed. Rep. of Germany", ""},
        {true, "DL1AA", " 10 m ", "Fed. Rep. of Germany", "Eu", true, "6", "", "Fed. Rep. of Germany", ""},
        {true, "YB0AA", "160 m ", "Indonesia", "Oc", true, "9", "", "Indonesia", ""},
        {true, "HL1AA", "160 m ", "Republic of Korea", "As", true, "3", "", "Republic of Korea", ""},
        {true, "HL1AA", " 15 m ", "Republic of Korea", "As", true, "1", "", "Republic of Korea", ""},
        {true, "W1AW/MM", " 80 m ", "Marine Mobile", "Mb", true, "2", "", "", ""},
        {true, "K1AA/AM", " 40 m ", "Aeronautical Mobile", "Mb", true, "1", "", "", ""},
        {true, "JA2AA", " 20 m ", "Japan", "As", false, "1", "", "Japan", ownCountry},
        // A "[/" remark is cut from the country; the points are as usual.
        {true, "UA9AA", " 80 m ", "Asiatic Russia", "As", true, "2", "", "Asiatic Russia", ""},
        // Without a country: tripled, no key, no warning.
        {true, "QQ1AA", " 20 m ", "", "", true, "3", "", "", ""},
        {true, "JA1OWN/P", " 20 m ", "Japan", "As", false, "1", "", "Japan", ""},
        // A station outside Asia: band points, WPX prefixes, Asia only.
        {false, "JA1AA", "160 m ", "Japan", "As", true, "3", "JA1", "", ""},
        {false, "JA1AA/P", " 10 m ", "Japan", "As", true, "2", "JA1", "", ""},
        {false, "DL2AA", " 20 m ", "Fed. Rep. of Germany", "Eu", false, "1", "DL2", "", nonAsian},
        {false, "W1AW/MM", " 20 m ", "Marine Mobile", "Mb", false, "1", "W1", "", nonAsian},
        {false, "TA1AA", " 20 m ", "Turkey", "Eu", true, "1", "TA1", "", asianOnly},
        {false, "QQ1AA", " 40 m ", "", "", true, "1", "QQ1", "", ""},
        {false, "DL1OWN", " 20 m ", "Fed. Rep. of Germany", "Eu", false, "1", "DL1", "", ""},
    };
    for (const Case& c : cases) {
        const DxContact contact = Worked(c.call, c.band, c.country, c.continent);
        const DxStation& station = c.asia ? japan : germany;
        const bool own = contact.homeSign == station.ownBase;
        EXPECT_EQ(!own && AaCounts(contact, station, c.asia), c.counts) << c.call << c.band;
        EXPECT_EQ(AaPoints(contact, c.asia), wxString::FromUTF8(c.points)) << c.call << c.band;
        const DxKeys k = AaKeys(contact, c.asia);
        EXPECT_EQ(k.pref, wxString::FromUTF8(c.pref)) << c.call;
        EXPECT_EQ(k.ctry, wxString::FromUTF8(c.ctry)) << c.call;
        EXPECT_EQ(AaWarning(contact, station, c.asia), wxString::FromUTF8(c.warning)) << c.call;
    }
}

TEST_F(AadxTest, SetUpKeepsTheBandAndShowsTheAge)
{
    SetField(Config().cf_Category, wxT("Single-Op/All Bands"));
    SetField(Config().cf_Band, wxT("160 m "));
    AaSetup s = AaSetupControls(Config());
    EXPECT_EQ(s.setup.modes, std::vector<wxString>{wxT("CW ")});
    EXPECT_EQ(s.setup.sentReport, wxT("599"));
    ASSERT_EQ(s.setup.bands.size(), 6u);
    EXPECT_EQ(s.setup.bands[s.setup.bandSelection], wxT("160 m "));
    EXPECT_EQ(s.infoLine, wxT("0 7"));

    // Phone offers 80 m to 10 m; a band it does not offer falls back to 20 m.
    SetField(Config().cf_Mode, wxT("PH"));
    s = AaSetupControls(Config());
    EXPECT_EQ(s.setup.modes, std::vector<wxString>{wxT("SSB")});
    EXPECT_EQ(s.setup.sentReport, wxT("59"));
    ASSERT_EQ(s.setup.bands.size(), 5u);
    EXPECT_EQ(s.setup.bands[s.setup.bandSelection], wxT(" 20 m "));
    EXPECT_EQ(GetField(Config().cf_Band), wxT(" 20 m "));
}

TEST_F(AadxTest, OutsideAsiaPrefixesOncePerBand)
{
    Side(false);
    Log(wxT("JA1ABC"), wxT(" 20 m "));
    Log(wxT("JA1XYZ"), wxT(" 20 m "));  // the same prefix on the band
    Log(wxT("JA1XYZ"), wxT(" 15 m "));  // again on another band
    Log(wxT("JA1ABC"), wxT(" 20 m "));  // a repeat
    Log(wxT("DL2AB"), wxT(" 20 m "));   // not in Asia
    Log(wxT("DL1OWN"), wxT(" 20 m "));  // the own call
    Log(wxT("JA2AA"), wxT("160 m "), wxT("5997"));
    EXPECT_EQ(Trimmed("sql_Status"), (std::vector<std::string>{"", "", "", "D", "I", "I", ""}));
    EXPECT_EQ(Trimmed("sql_Points"), (std::vector<std::string>{"1", "1", "1", "0", "0", "0", "3"}));
    EXPECT_EQ(Trimmed("sql_nPref"), (std::vector<std::string>{"JA1", "", "JA1", "", "", "", "JA2"}));
    EXPECT_EQ(Trimmed("sql_nCtry"), (std::vector<std::string>(7, "")));
    EXPECT_EQ(Column("sql_nmbSent")[0], wxT("07"));
    EXPECT_EQ(Column("sql_nmbRcvd")[6], wxT("07"));

    const DxGridModel empty = Grid(wxT(""));
    ASSERT_EQ(empty.score.labels.size(), 3u);
    EXPECT_EQ(empty.score.labels[0].text, wxT("QSOs:\n     7"));
    EXPECT_EQ(empty.score.labels[1].text, wxT("Pnts:    Mlts:\n   6         3"));
    EXPECT_EQ(empty.summary.size(), 6u);

    const DxGridModel dl = Grid(wxT("DL3AA"));
    EXPECT_EQ(dl.entryStatus, -1);
    EXPECT_EQ(dl.message, wxT("WARNING: Non-Asian contact - no points!"));
    EXPECT_EQ(Grid(wxT("JA1ABC")).entryStatus, 1);
    EXPECT_EQ(Grid(wxT("DL1OWN")).message, wxT(""));
}

TEST_F(AadxTest, InAsiaCountriesAndTheSingleBandScore)
{
    Side(true);
    SetField(Config().cf_Category, wxT("Single-Op/Slctd Band"));
    Log(wxT("DL2AB"), wxT(" 20 m "));
    Log(wxT("DL3CD"), wxT(" 20 m "));  // the same country on the band
    Log(wxT("JA2AA"), wxT(" 20 m "));  // own country
    Log(wxT("YB0AA"), wxT(" 40 m "));
    EXPECT_EQ(Trimmed("sql_Status"), (std::vector<std::string>{"", "", "I", ""}));
    EXPECT_EQ(Trimmed("sql_Points"), (std::vector<std::string>{"3", "3", "0", "3"}));
    EXPECT_EQ(Trimmed("sql_nCtry"), (std::vector<std::string>{"Fed. Rep. of Germany", "", "", "Indonesia"}));

    const DxGridModel empty = Grid(wxT(""));
    ASSERT_EQ(empty.score.labels.size(), 3u);
    EXPECT_EQ(empty.score.labels[1].text, wxT("Pnts:    Mlts:\n   6         1"));
    EXPECT_EQ(empty.score.labels[2].text, wxT(" 20 m  Score:\n             6"));

    const DxGridModel ja = Grid(wxT("JA3XX"));
    EXPECT_EQ(ja.entryStatus, -1);
    EXPECT_EQ(ja.message, wxT("WARNING: Own country - no points!"));
    EXPECT_EQ(Grid(wxT("DL4AA"), wxT(" 40 m ")).message, wxT("New MULTIPLIER"));
}

TEST(AadxGrid, CellMarksAndAges)
{
    Config().cf_AsiaSide = 0;
    LoggedContact c;
    c.callSign = wxT("JA1ABC");
    c.zDTime = wxT("2027-06-19 10:05:00");
    c.nmbSent = wxT("07");
    c.nmbRcvd = wxT("35");
    c.mode = wxT("SSB");
    c.nPref = wxT("JA1");
    EXPECT_TRUE(AaGridCell(c, TextWidth()).text.StartsWith(wxT("*  JA1ABC")));
    EXPECT_TRUE(AaGridCell(c, TextWidth()).text.EndsWith(wxT("10:05           07       35")));
    // The marks follow the side's column.
    Config().cf_AsiaSide = 1;
    EXPECT_TRUE(AaGridCell(c, TextWidth()).text.StartsWith(wxT("   JA1ABC")));
    c.nCtry = wxT("Japan");
    c.multpl = wxT("Y");
    EXPECT_TRUE(AaGridCell(c, TextWidth(), true).text.StartsWith(wxT("*+ JA1ABC")));
    c.status = wxT("D");
    EXPECT_TRUE(AaGridCell(c, TextWidth(), true).text.StartsWith(wxT("   JA1ABC")));
    Config().cf_AsiaSide = 0;
}

// Random logs scored contact by contact and then re-scored keep every
// status, point and key of the counted contacts, and the score.
class AadxProperty : public AadxTest, public ::testing::WithParamInterface<std::pair<bool, unsigned>> {};

TEST_P(AadxProperty, LiveScoringAndRescoreAgree)
{
    const auto [inAsia, seed] = GetParam();
    Side(inAsia);
    const char* const stations[] = {"JA1ABC", "JA2XYZ", "JA1ABC/MM", "YB0AA", "TU2AB",  "DL1AA", "SM5CC",
                                    "W1AW",   "VK2ABC", "QQ1AB",     "OWN",   "DL1AA/MM", "K2AA/AM", "PY2AA",
                                    "TA1AA",  "UA9AA"};
    const char* const bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
    RandomPick pick(seed);
    std::int64_t t = *ContactSeconds(wxT("2027-06-19 00:00:00"));
    const wxString own = GetField(Config().cf_OwnCall);
    for (int i = 0; i < 300; ++i) {
        const wxString call = PickStation(pick, stations, own);
        t += pick(3) == 0 ? 0 : pick(300);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        // Countries the small country file lacks, as the operator picks
        // them ("[/" remarks included); never on the row the re-score
        // looks up again.
        DxCountryPick country = Looked(call);
        if (i != 4 && call == wxT("TA1AA"))
            country = {wxT("Turkey (Eu)"), true};
        else if (i != 4 && call == wxT("UA9AA"))
            country = {wxT("Asiatic Russia [/UA9] (As)"), true};
        const EntryFields e = Entry(call, wxString::FromUTF8(pick.From(bands)), wxT("CW "),
                                    wxString::Format(wxT("599%d"), pick(99)));
        ASSERT_TRUE(LogAA(e, country).stored) << call;
    }
    ExpectRescoreKeeps(AaParams());
    ExpectAdifRoundTripKeeps(AaParams());
}

INSTANTIATE_TEST_SUITE_P(AaSeeds, AadxProperty,
                         ::testing::Values(std::make_pair(true, 1u), std::make_pair(true, 20u),
                                           std::make_pair(false, 3u), std::make_pair(false, 2027u)));
