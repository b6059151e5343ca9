// Japan International DX: the exchange on both sides, the side rule, band
// points, keys by side, the hourly bins, and random logs scored live then
// re-scored from each side.
#include "contests/jidxc.h"

#include "dx_fixture.h"
#include "random_calls.h"
#include "contests/contest_table.h"
#include "contests/stat_bins.h"


using namespace testing_support;

namespace {

class JidxTest : public DxLogTest<JaContestNumber> {
protected:
    // Switches the flag that the contest rules read. Japan also brings its own call, country and
    // number, while the other side leaves the station as it is. Side(false) after Side(true)
    // therefore changes the rules but keeps the Japanese call.
    void Side(bool inJapan)
    {
        Config().cf_HostStn = inJapan ? 1 : 0;
        if (inJapan) {
            Own(wxT("JA1OWN"), wxT("Japan"), wxT("As"));
            Config().cf_CqZone = 13;  // the prefecture
        }
    }
    // The mode is fixed to CW, so a report written in front of the number needs three digits.
    LogResult Log(const wxString& call, const wxString& band, const wxString& rcvd)
    {
        return LogJA(Entry(call, band, wxT("CW "), rcvd), Looked(call));
    }
};

}  // namespace

// Outside Japan the number goes up to 50, in Japan up to 40. Without a report the mode's usual one
// is filled in, and a single digit is padded, so "5995" in CW becomes 599 and 05. In phone the
// first two of three digits are taken as the report, so "125" splits into 12 and 05. "599" in CW
// has no number left and is refused.
TEST_F(JidxTest, ExchangeOnBothSides)
{
    struct Case {
        bool inJapan;
        const char* text;
        const char* mode;
        bool ok;
        const char* report;
        const char* number;
    } const cases[] = {
        {false, "25", "CW ", true, "599", "25"},  {false, "59925", "CW ", true, "599", "25"},
        {false, "5995", "CW ", true, "599", "05"}, {false, "5925", "SSB", true, "59", "25"},
        {false, "125", "SSB", true, "12", "05"},   {false, "0", "CW ", false, "", ""},
        {false, "599", "CW ", false, "", ""},     {false, "50", "CW ", true, "599", "50"},
        {false, "51", "CW ", false, "", ""},      {false, "05925", "CW ", false, "", ""},
        {false, "6995", "CW ", false, "", ""},    {false, "5a", "CW ", false, "", ""},
        {true, "40", "CW ", true, "599", "40"},   {true, "41", "CW ", false, "", ""},
    };
    for (const Case& c : cases) {
        // The received rule reads the side from the configuration, so the flag must be set before
        // the call.
        Config().cf_HostStn = c.inJapan ? 1 : 0;
        const DxReceived r = JaRules().received(wxString::FromUTF8(c.text), wxString::FromUTF8(c.mode));
        EXPECT_EQ(r.ok, c.ok) << c.text << " in Japan " << c.inJapan;
        if (c.ok) {
            EXPECT_EQ(r.report, wxString::FromUTF8(c.report)) << c.text;
            EXPECT_EQ(r.number, wxString::FromUTF8(c.number)) << c.text;
        }
    }
}

// The two answers are not opposites. A Japanese call that is marine mobile is refused from Japan
// for its prefix and from outside for its country. The near misses matter as well: JS1 is Japanese
// but JT1 is not, and 7K1 is but 7A1 is not.
TEST(JidxRules, SideRuleAndPrefixes)
{
    struct Case {
        const char* call;
        const char* country;
        bool fromJapan, fromOutside;
    } const cases[] = {
        {"JA1ABC", "Japan", false, true},        {"7K1XYZ", "Japan", false, true},
        {"8N3AA", "Japan", false, true},         {"JS1AA", "Japan", false, true},
        {"JT1AA", "Mongolia", true, false},      {"7A1AA", "Indonesia", true, false},
        {"DL1AA", "Fed. Rep. of Germany", true, false},
        {"JA1ABC/MM", "Marine Mobile", false, false},
        {"DL1AA/AM", "Aeronautical Mobile", true, false},
        {"D", "", true, true},  // too short to judge
    };
    for (const Case& c : cases) {
        const wxString call = wxString::FromUTF8(c.call), country = wxString::FromUTF8(c.country);
        EXPECT_EQ(JaSideAllows(call, country, true), c.fromJapan) << c.call;
        EXPECT_EQ(JaSideAllows(call, country, false), c.fromOutside) << c.call;
    }
    // An empty prefix passes as Japanese, so a call still being typed is not turned down too
    // early.
    EXPECT_TRUE(JaPrefix(wxT("")));
    EXPECT_FALSE(JaPrefix(wxT("JT1")));
    EXPECT_TRUE(JaPrefix(wxT("7N4")));
}

TEST_F(JidxTest, BandPointsAndKeysBySide)
{
    // The same station is passed for both sides below; the keys change with the flag set by Side,
    // not with this argument.
    const DxStation station{wxT("JA1OWN"), wxT("Japan"), wxT("As"), wxString(), wxT("")};
    const std::pair<const char*, const char*> points[] = {{"160 m ", "4"}, {" 80 m ", "2"}, {" 40 m ", "1"},
                                                          {" 20 m ", "1"}, {" 15 m ", "1"}, {" 10 m ", "2"}};
    for (const auto& [band, expected] : points) {
        // With nothing but the band filled in, the points are shown to depend on neither the
        // country nor the received number.
        DxContact c;
        c.band = wxString::FromUTF8(band);
        EXPECT_EQ(JaPoints(c, station), wxString::FromUTF8(expected)) << band;
    }
    DxContact c;
    c.nmbRcvd = wxT("14");
    c.country = wxT("Fed. Rep. of Germany");
    c.continent = wxT("Eu");
    Side(true);
    EXPECT_EQ(JaKeys(c, station).pref, wxT("14"));
    EXPECT_EQ(JaKeys(c, station).ctry, wxT("Fed. Rep. of Germany"));
    // A mobile station at sea keeps its country text but earns no country key.
    c.continent = wxT("Mb");
    EXPECT_EQ(JaKeys(c, station).ctry, wxT(""));
    c.country = wxT("Japan");
    c.continent = wxT("As");
    // From outside Japan the prefecture is the one multiplier, so the country key stays empty.
    Side(false);
    EXPECT_EQ(JaKeys(c, station).pref, wxT("14"));
    EXPECT_EQ(JaKeys(c, station).ctry, wxT(""));
}

TEST_F(JidxTest, PhoneAndCwEventsOfferTheirBands)
{
    SetField(Config().cf_Mode, wxT("PH"));
    // The phone event has five bands and 160 m is not among them, so the set-up replaces the
    // stored band with 20 m.
    SetField(Config().cf_Band, wxT("160 m "));
    JaSetup s = JaSetupControls(Config());
    EXPECT_EQ(s.setup.modes, std::vector<wxString>{wxT("SSB")});
    EXPECT_EQ(s.setup.bands.size(), 5u);
    EXPECT_EQ(s.setup.sentReport, wxT("59"));
    EXPECT_EQ(GetField(Config().cf_Band), wxT(" 20 m "));
    EXPECT_EQ(s.rcvdTip, wxT("Enter the signal report and/or prefecture number received."));
    SetField(Config().cf_Mode, wxT("MIX"));
    // Stored again, because the first set-up changed it. The CW bands include 160 m, so this time
    // it stays.
    SetField(Config().cf_Band, wxT("160 m "));
    Side(true);
    s = JaSetupControls(Config());
    EXPECT_EQ(s.setup.modes, std::vector<wxString>{wxT("CW ")});
    EXPECT_EQ(s.setup.bands.size(), 6u);
    EXPECT_EQ(s.setup.sentReport, wxT("599"));
    EXPECT_EQ(GetField(Config().cf_Band), wxT("160 m "));
    // The number 13 set by Side, shown with a blank between its digits.
    EXPECT_EQ(s.infoLine, wxT("1 3"));
    EXPECT_EQ(s.rcvdTip, wxT("Enter the signal report and/or CQ zone received."));
}

// A contact against the side rule and a repeat are both stored, but with blank points and keys.
// Prefecture 13 gives a key once on 20 m and again on 160 m, where the contact is worth 4 points.
TEST_F(JidxTest, LoggingFromEachSide)
{
    Side(false);
    Log(wxT("JA1ABC"), wxT(" 20 m "), wxT("59913"));
    Log(wxT("JA2XYZ"), wxT(" 20 m "), wxT("13"));   // the same prefecture on the band
    Log(wxT("JA2XYZ"), wxT("160 m "), wxT("13"));
    Log(wxT("SM5CC"), wxT(" 20 m "), wxT("14"));    // outside works outside
    Log(wxT("JA1ABC"), wxT(" 20 m "), wxT("13"));   // a repeat
    EXPECT_EQ(Trimmed("sql_Status"), (std::vector<std::string>{"", "", "", "I", "D"}));
    EXPECT_EQ(Trimmed("sql_Points"), (std::vector<std::string>{"1", "1", "4", "", ""}));
    EXPECT_EQ(Trimmed("sql_nPref"), (std::vector<std::string>{"13", "", "13", "", ""}));
    // Side(false) sets no number, so the 14 sent comes from the fixture's own station.
    EXPECT_EQ(Trimmed("sql_nmbSent")[0], "14");
}

// Hours are numbered through the weekend from Saturday 00:00, so Sunday 05:30 falls in bin 24 + 5
// = 29. The running total there is 2 multipliers times 3 points, 1 from 20 m and 2 from 80 m.
TEST_F(JidxTest, HourlyBinsAndPeriod)
{
    Side(false);
    At("2027-04-10 07:30:00");
    Log(wxT("JA1ABC"), wxT(" 20 m "), wxT("13"));
    At("2027-04-11 05:30:00");  // a Sunday
    Log(wxT("JA2XYZ"), wxT(" 80 m "), wxT("25"));
    StatBins bins;
    CollectContestStats(DescriptorOf(JaContestNumber), wxT("All"), bins);
    EXPECT_EQ(bins.hours[7].qsos, 1);
    EXPECT_EQ(bins.hours[29].qsos, 1);
    EXPECT_EQ(bins.hours[29].runTotal, 2 * 3);
    // The same bins are filled again, so the earlier count in hour 29 must be cleared. The contact
    // on 80 m drops out of the band's count, but the running total still covers both bands.
    CollectContestStats(DescriptorOf(JaContestNumber), wxT(" 20 m "), bins);
    EXPECT_EQ(bins.hours[29].qsos, 0);
    EXPECT_EQ(bins.hours[29].runTotal, 2 * 3);
    EXPECT_EQ(bins.period.activeFirst, 7);
    EXPECT_EQ(bins.period.activeLast, 37);
}

class JidxProperty : public JidxTest, public ::testing::WithParamInterface<std::pair<bool, unsigned>> {};

// Plays a random log from one side with stations of both sides in it, so the side rule, repeats
// and counted contacts mix. The checks at the end work on the log the loop leaves behind.
TEST_P(JidxProperty, LiveScoringAndRescoreAgree)
{
    const auto [inJapan, seed] = GetParam();
    Side(inJapan);
    const char* const stations[] = {"JA1ABC", "JA2XYZ", "7K1AA", "8N3BB", "JS1CC/P", "JA1ABC/MM", "DL1AA",
                                    "SM5CC",  "W1AW",   "VK2ABC", "QQ1AB", "OWN",    "DL1AA/MM", "TU2AB", "YB0AA"};
    const char* const bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
    RandomPick pick(seed);
    std::int64_t t = *ContactSeconds(wxT("2027-04-10 07:00:00"));
    // Read after Side, which changes the own call for a station in Japan.
    const wxString own = GetField(Config().cf_OwnCall);
    for (int i = 0; i < 300; ++i) {
        const wxString call = PickStation(pick, stations, own);
        t += pick(3) == 0 ? 0 : pick(300);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        // Numbers stay within 40, the lower of the two limits, so each one is valid from either
        // side and no contact is refused for its exchange.
        const wxString rcvd = wxString::Format(wxT("599%d"), 1 + pick(40));
        const LogResult r = Log(call, wxString::FromUTF8(pick.From(bands)), rcvd);
        ASSERT_TRUE(r.stored) << call;
    }
    ExpectRescoreKeeps(JaParams());
    ExpectAdifRoundTripKeeps(JaParams());
}

// Each pair is the side, true for Japan, and the seed of the log.
INSTANTIATE_TEST_SUITE_P(JaSeeds, JidxProperty,
                         ::testing::Values(std::make_pair(true, 1u), std::make_pair(true, 17u),
                                           std::make_pair(false, 3u), std::make_pair(false, 2027u)));
