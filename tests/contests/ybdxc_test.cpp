// YB DX: the phone exchange, host-country prefixes and other countries per
// band, the grid's marks and hint, the whole-log score, and a random log
// scored live then re-scored.
#include "contests/ybdxc.h"

#include "contests/cqwpxc.h"
#include "dx_fixture.h"
#include "random_calls.h"


using namespace testing_support;

namespace {

// Sets Indonesia as the host country, which decides whether a contact counts by its prefix or by
// its country. The own call in these tests is DL1OWN, so German stations are the own country.
class YbdxTest : public DxLogTest<YbContestNumber> {
protected:
    void SetUp() override
    {
        DxLogTest<YbContestNumber>::SetUp();
        SetField(Config().cf_HostName, wxT("Indonesia"));
        SetField(Config().cf_Mode, wxT("PH"));
    }
    // The exchange is the same for every contact, as these tests are about calls and bands. The
    // country data is looked up from the call and handed over with the entry; serialText, if
    // given, receives the next serial as text.
    LogResult Log(const wxString& call, const wxString& band, wxString* serialText = nullptr)
    {
        return LogYB(Entry(call, band, wxT("SSB"), wxT("59123")), Looked(call), serialText);
    }
    DxGridModel Grid(const wxString& call, const wxString& band = wxT(" 20 m "))
    {
        DxGridInput in;
        in.callText = call;
        in.band = band;
        in.mode = wxT("SSB");
        in.category = GetField(Config().cf_Category);
        in.country = DxLookupCountry(call);
        return DxGrid(YbGridRules(), in);
    }
};

// Fills in country and continent by hand, so the rules can be tested without the country lookup.
DxContact Worked(const char* call, const char* country, const char* continent)
{
    DxContact c;
    c.callSign = wxString::FromUTF8(call);
    c.country = wxString::FromUTF8(country);
    c.continent = wxString::FromUTF8(continent);
    return c;
}

}  // namespace

// The report may be left out and is then taken as 59, and the serial is filled up to four digits:
// "123" gives 59 and "0123". With the report, three or four digits may follow, so "591234" passes
// and "5912345" does not. "69123" fails because five digits must begin with 59.
TEST(YbdxRules, PhoneExchangeForms)
{
    struct Case {
        const char* text;
        bool ok;
        const char* report;
        const char* serial;
    } const cases[] = {
        {"123", true, "59", "0123"},  {"59123", true, "59", "0123"}, {"591234", true, "59", "1234"},
        {"5912345", false, "", ""},   {"69123", false, "", ""},      {"12a", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        const DxReceived r = YbRules().received(wxString::FromUTF8(c.text), wxT("SSB"));
        EXPECT_EQ(r.ok, c.ok) << c.text;
        // A refused text is checked for the refusal alone; its report and serial carry no
        // expectation.
        if (c.ok) {
            EXPECT_EQ(r.report, wxString::FromUTF8(c.report)) << c.text;
            EXPECT_EQ(r.number, wxString::FromUTF8(c.serial)) << c.text;
        }
    }
}

// A host country contact gives 10 points even on the own continent, as YB0AA does for the
// Australian station. Otherwise another continent gives 3, another country on the own continent 2,
// and the own or an unknown country 1. Host calls bring a prefix key, others a country key, and an
// unknown country brings neither.
TEST(YbdxRules, PointsAndKeysByHostCountryAndContinent)
{
    const DxStation australia{wxT("VK2OWN"), wxT("Australia"), wxT("Oc"), wxString(), wxT("Indonesia")};
    // A station whose own country is unknown. Empty texts must not match each other, or a contact
    // could pass for one with the own country.
    const DxStation noHome{wxT("X1OWN"), wxT(""), wxT(""), wxString(), wxT("Indonesia")};
    struct Case {
        const DxStation* station;
        const char* call;
        const char* country;
        const char* continent;
        const char* points;
        const char* pref;
        const char* ctry;
    } const cases[] = {
        {&australia, "YB0AA", "Indonesia", "Oc", "10", "YB0", ""},
        {&australia, "YC9XYZ/P", "Indonesia", "Oc", "10", "YC9", ""},
        {&australia, "ZL1AA", "New Zealand", "Oc", "2", "", "New Zealand"},
        {&australia, "JA1AA", "Japan", "As", "3", "", "Japan"},
        {&australia, "VK3AA", "Australia", "Oc", "1", "", "Australia"},
        {&australia, "QQ1AA", "", "", "1", "", ""},
        {&australia, "W1AW/MM", "Marine Mobile", "Mb", "3", "", "Marine Mobile"},
        // Without an own country nothing is the own country or continent.
        {&noHome, "JA1AA", "Japan", "As", "3", "", "Japan"},
    };
    for (const Case& c : cases) {
        const DxContact contact = Worked(c.call, c.country, c.continent);
        EXPECT_EQ(YbPoints(contact, *c.station), wxString::FromUTF8(c.points)) << c.call;
        const DxKeys k = YbKeys(contact, *c.station);
        EXPECT_EQ(k.pref, wxString::FromUTF8(c.pref)) << c.call;
        EXPECT_EQ(k.ctry, wxString::FromUTF8(c.ctry)) << c.call;
    }
}

TEST_F(YbdxTest, SetUpIsPhoneOnFiveBandsWithTheSerial)
{
    SetField(Config().cf_Mode, wxT("CW"));
    // This band is not among the contest's five, so the set-up falls back to 20 m and writes that
    // back to the configuration. The stored CW gives way to phone in the same manner.
    SetField(Config().cf_Band, wxT("160 m "));
    Shell().NextSerial = 999;
    const YbSetup s = YbSetupControls(Config());
    EXPECT_EQ(s.setup.modes, std::vector<wxString>{wxT("SSB")});
    EXPECT_EQ(s.setup.sentReport, wxT("59"));
    ASSERT_EQ(s.setup.bands.size(), 5u);
    EXPECT_EQ(s.setup.bands[s.setup.bandSelection], wxT(" 20 m "));
    EXPECT_EQ(GetField(Config().cf_Band), wxT(" 20 m "));
    EXPECT_EQ(s.infoLine, wxT("9 9 9"));
}

TEST_F(YbdxTest, PrefixesAndCountriesOncePerBand)
{
    Shell().NextSerial = 999;
    wxString serial;
    ASSERT_TRUE(Log(wxT("YB0AA"), wxT(" 20 m "), &serial).stored);
    // The text returned is the serial for the next contact, not the one just sent. It also shows
    // that the number grows past 999 to four digits.
    EXPECT_EQ(serial, wxT("1000"));
    Log(wxT("YB0ZZ"), wxT(" 20 m "));   // the same prefix on the band
    Log(wxT("YB0ZZ"), wxT(" 15 m "));   // and on another band
    Log(wxT("JA1ABC"), wxT(" 20 m "));
    Log(wxT("JA2XYZ"), wxT(" 20 m "));  // the same country on the band
    Log(wxT("JA1ABC"), wxT(" 20 m "));  // a repeat
    Log(wxT("DL1OWN"), wxT(" 20 m "));  // the own call
    Log(wxT("DL2AB"), wxT(" 10 m "));
    Log(wxT("QQ1AB"), wxT(" 10 m "));   // unknown country
    // Nine contacts take the serial from 999 to 1008: the repeat and the own call use up a number
    // like the rest.
    EXPECT_EQ(Shell().NextSerial, 1008);
    EXPECT_EQ(Trimmed("sql_Status"), (std::vector<std::string>{"", "", "", "", "", "D", "I", "", ""}));
    // Contacts that add no key still earn points, as YB0ZZ and JA2XYZ do; the repeat and the own
    // call have none. DL2AB gives 1 point as a station of the own country, yet its country still
    // counts as a multiplier.
    EXPECT_EQ(Trimmed("sql_Points"), (std::vector<std::string>{"10", "10", "10", "3", "3", "", "", "1", "1"}));
    EXPECT_EQ(Trimmed("sql_nPref"), (std::vector<std::string>{"YB0", "", "YB0", "", "", "", "", "", ""}));
    EXPECT_EQ(Trimmed("sql_nCtry"),
              (std::vector<std::string>{"", "", "", "Japan", "", "", "", "Fed. Rep. of Germany", ""}));
    EXPECT_EQ(Column("sql_nmbSent")[1], wxT("1000"));
    EXPECT_EQ(Column("sql_Mode")[0], wxT("SSB"));
}

TEST_F(YbdxTest, GridMarksHintAndWholeLogScore)
{
    SetField(Config().cf_Category, wxT("Single Op 20m"));
    Log(wxT("YB0AA"), wxT(" 20 m "));
    Log(wxT("JA1ABC"), wxT(" 80 m "));
    Log(wxT("YB0AA"), wxT(" 20 m "));  // a repeat

    const DxGridModel empty = Grid(wxT(""));
    // The repeat is among the 3 contacts but adds no points, so 10 + 3 = 13. One prefix and one
    // country are added to make 2 multipliers, and 13 times 2 is 26.
    ASSERT_EQ(empty.score.labels.size(), 3u);
    // Every band counts whatever the category.
    EXPECT_EQ(empty.score.labels[0].text, wxT("QSOs: Pnts:\n    3        13"));
    EXPECT_EQ(empty.score.labels[1].text, wxT("YBs: + Cntys:\n    1         1"));
    EXPECT_EQ(empty.score.labels[2].text, wxT("        Score:\n          26"));
    ASSERT_EQ(empty.summary.size(), 5u);
    // The third line is 20 m, the band the grid was asked for.
    EXPECT_TRUE(empty.summary[2].current);

    // The hint follows the scoring rule: a host call by its prefix on the
    // band, any other call by its country on the band.
    struct Case {
        const char* call;
        const char* band;
        bool hint;
        int status;
    } const cases[] = {
        {"YB0ZZ", " 20 m ", false, 0}, {"YB0ZZ", " 15 m ", true, 0}, {"YB1AA", " 20 m ", true, 0},
        {"JA2XYZ", " 80 m ", false, 0}, {"JA2XYZ", " 20 m ", true, 0}, {"YB0AA", " 20 m ", false, 1},
        {"DL1OWN", " 20 m ", true, -1},
    };
    // A new station need not bring a hint: YB0ZZ on 20 m is no repeat, but YB0 was already worked
    // there. On 15 m the same call brings one, as prefixes count for each band. An entry status of
    // 1 is a repeat and -1 the own call.
    for (const Case& c : cases) {
        const DxGridModel m = Grid(wxString::FromUTF8(c.call), wxString::FromUTF8(c.band));
        EXPECT_EQ(m.message.empty(), !c.hint) << c.call << c.band;
        EXPECT_EQ(m.entryStatus, c.status) << c.call << c.band;
    }
}

// The mark in front shows which key the contact took: "#" for a country, "*" for a prefix, blanks
// for none. Of the stored time only hours and minutes are shown.
TEST(YbdxGrid, CellMarks)
{
    LoggedContact c;
    c.callSign = wxT("JA1ABC");
    c.zDTime = wxT("2027-01-09 10:05:00");
    c.nmbSent = wxT("0007");
    c.nmbRcvd = wxT("0123");
    c.status = wxT("");
    c.mode = wxT("SSB");
    c.nCtry = wxT("Japan");
    EXPECT_TRUE(YbGridCell(c, TextWidth()).text.StartsWith(wxT("# JA1ABC")));
    EXPECT_TRUE(YbGridCell(c, TextWidth()).text.EndsWith(wxT("10:05    0007    0123")));
    // A blank country text counts as no country, so the prefix set next decides the mark.
    c.nCtry = wxT(" ");
    c.nPref = wxT("YB0");
    c.callSign = wxT("YB0AA");
    EXPECT_TRUE(YbGridCell(c, TextWidth()).text.StartsWith(wxT("* YB0AA")));
    c.nPref = wxT("");
    c.status = wxT("D");
    const GridCell dup = YbGridCell(c, TextWidth());
    EXPECT_TRUE(dup.text.StartsWith(wxT("   YB0AA")));
    ASSERT_TRUE(dup.background.has_value());
    EXPECT_EQ(dup.background->red, RedColour.red);
    EXPECT_EQ(dup.background->green, RedColour.green);
}

// Random logs scored contact by contact and then re-scored keep every
// status, point and key of the counted contacts, and the score.
class YbdxProperty : public YbdxTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(YbdxProperty, LiveScoringAndRescoreAgree)
{
    const char* const stations[] = {"YB0AA", "YB0ZZ", "YC1XYZ", "YB9AB/P", "JA1ABC", "JA2XYZ", "DL1AA",
                                    "SM5CC", "W1AW",  "VK2ABC", "QQ1AB",  "OWN",     "DL1AA/MM", "K2AA/AM",
                                    "TU2AB", "PY2AA", "P29AB"};
    const char* const bands[] = {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
    RandomPick pick(GetParam());
    // Starts from a fixed time, and the picks come from the seed, so a failing run can be repeated
    // exactly.
    std::int64_t t = *ContactSeconds(wxT("2027-01-09 06:00:00"));
    for (int i = 0; i < 300; ++i) {
        const wxString call = PickStation(pick, stations, wxT("DL1OWN"));
        // In about a third of the steps the clock stands still, so several contacts share one
        // second. Their time alone then cannot tell which came first, and the re-score still has
        // to give the key to the same one.
        t += pick(3) == 0 ? 0 : pick(300);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        // The serial is filled up to three digits, so 7 becomes "59007"; without the zeros "597"
        // would be read as a serial alone.
        const EntryFields e = Entry(call, wxString::FromUTF8(pick.From(bands)), wxT("SSB"),
                                    wxString::Format(wxT("59%.03d"), 1 + pick(999)));
        ASSERT_TRUE(LogYB(e, Looked(call)).stored) << call;
    }
    ExpectRescoreKeeps(YbParams());
    // Runs on the log that has just been re-scored, so it checks that an export and import in ADIF
    // form keeps the same results.
    ExpectAdifRoundTripKeeps(YbParams());
}

INSTANTIATE_TEST_SUITE_P(YbSeeds, YbdxProperty, ::testing::Values(1u, 21u, 2027u));
