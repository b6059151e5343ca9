// Scandinavian Activity: the exchange, points by band, the call-area key
// per country, the rule on non-Scandinavian stations in both paths, the
// grid's warnings and summary, the hourly bins, and random logs scored live
// then re-scored.
#include "contests/sacc.h"

#include "core/arcall.h"
#include "dx_fixture.h"
#include "random_calls.h"
#include "contests/contest_table.h"
#include "contests/stat_bins.h"

using namespace testing_support;

namespace {

// The DX folder with a country file that also knows Norway, Finland, the
// Aland Islands and Denmark.
class SaccTest : public DxLogTest<SaContestNumber> {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it prepares the folder the country file is written
        // into. The caches are reset last, so that no country name from the earlier file answers a
        // lookup.
        DxLogTest<SaContestNumber>::SetUp();
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_sac.dat"), dir.file("DXCC.db3"), &error)) << error;
        ResetCountryNameCaches();
    }
    // Mode and exchange are fixed, so two contacts differ only by call, band and clock. The result
    // is returned unchecked, and the tests read the stored columns instead.
    LogResult Log(const wxString& call, const wxString& band)
    {
        return LogSA(Entry(call, band, wxT("CW "), wxT("599123")), Looked(call));
    }
    // Builds the grid for a call that is being typed, with its country looked up afresh. An empty
    // call is allowed and is used to read just the summary and the score.
    DxGridModel Grid(const wxString& call, const wxString& band, const wxString& category = wxT("Single Op All Bands"))
    {
        DxGridInput input;
        input.callText = call;
        input.band = band;
        input.mode = wxT("CW ");
        input.category = category;
        input.country = DxLookupCountry(call);
        return DxGrid(SaGridRules(), input);
    }
};

}  // namespace

TEST(SaccRules, ReceivedExchange)
{
    // The serial comes out padded to four digits, and a bare "12" takes the mode's own report.
    // "59912" is refused in CW, where 599 leaves only two digits, and "5991234" in SSB, where 59
    // leaves five.
    struct Case {
        const char* text;
        const char* mode;
        bool ok;
        const char* report;
        const char* serial;
    } const cases[] = {
        {"12", "CW ", true, "599", "0012"},       {"5991234", "CW ", true, "599", "1234"},
        {"599123", "CW ", true, "599", "0123"},   {"59912", "CW ", false, "", ""},
        {"6001234", "CW ", false, "", ""},        {"591234", "SSB", true, "59", "1234"},
        {"12", "SSB", true, "59", "0012"},        {"5991234", "SSB", false, "", ""},
        {"", "CW ", false, "", ""},               {"12a", "CW ", false, "", ""},
    };
    for (const Case& c : cases) {
        const DxReceived r = SaRules().received(wxString::FromUTF8(c.text), wxString::FromUTF8(c.mode));
        EXPECT_EQ(r.ok, c.ok) << c.text << "/" << c.mode;
        // For a refused text only ok is compared; the empty texts in those rows are fillers.
        if (c.ok) {
            EXPECT_EQ(r.report, wxString::FromUTF8(c.report)) << c.text;
            EXPECT_EQ(r.number, wxString::FromUTF8(c.serial)) << c.text;
        }
    }
}

TEST(SaccRules, PointsByBandOnly)
{
    // The contact below is given nothing but a band, so the points can't come from its call or
    // country: 3 on 80 and 40 m, 1 on the three higher bands.
    const DxStation station{wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"), wxString(), wxString()};
    const std::pair<const char*, const char*> points[] = {
        {" 80 m ", "3"}, {" 40 m ", "3"}, {" 20 m ", "1"}, {" 15 m ", "1"}, {" 10 m ", "1"}};
    for (const auto& [band, expected] : points) {
        DxContact c;
        c.band = wxString::FromUTF8(band);
        EXPECT_EQ(SaPoints(c, station), wxString::FromUTF8(expected)) << band;
    }
}

TEST_F(SaccTest, KeyPerCallAreaAndCountry)
{
    // The key is the call-area digit followed by the country text. SM5CC and 7S5AB share "5:
    // Sweden (Eu)" because the country counts and not the prefix letters, and /P changes nothing.
    struct Case {
        const char* call;
        bool counts;
        const char* key;
    } const cases[] = {
        {"SM5CC", true, "5: Sweden (Eu)"},
        {"SM6DD", true, "6: Sweden (Eu)"},
        {"7S5AB", true, "5: Sweden (Eu)"},
        {"LA1AB", true, "1: Norway (Eu)"},
        {"OH2AB", true, "2: Finland (Eu)"},
        {"OH0AB", true, "0: Aland Islands (Eu)"},
        {"OZ1AB", true, "1: Denmark (Eu)"},
        {"SM5CC/P", true, "5: Sweden (Eu)"},
        {"DL1AA", false, ""},
        {"JA1ABC", false, ""},
        {"QQ1AB", false, ""},  // no country at all
    };
    for (const Case& c : cases) {
        const arCall call(wxString::FromUTF8(c.call));
        DxContact contact;
        // Both forms of the call are filled in, as the logging path has them. They differ for a
        // call with a prefix or suffix, such as SM5CC/P.
        contact.callSign = call.GetCallSign();
        contact.homeSign = call.GetBaseCall();
        EXPECT_EQ(SaCounts(contact, DxStation()), c.counts) << c.call;
        EXPECT_EQ(SaKeys(contact, DxStation()).pref, wxString::FromUTF8(c.key)) << c.call;
    }
}

TEST_F(SaccTest, ScandinavianHomeCallOperatingAbroadCountsWithoutKey)
{
    const arCall call(wxT("3X/SM5CC"));
    // The rest of the test rests on the base call being the part after the slash, so a change in
    // arCall stops it here.
    ASSERT_EQ(call.GetBaseCall(), wxT("SM5CC"));
    DxContact contact;
    contact.callSign = call.GetCallSign();
    contact.homeSign = call.GetBaseCall();
    // The Scandinavian home call makes the contact count, but the station is on the air from 3X,
    // which gives no Scandinavian call area and so an empty key.
    EXPECT_TRUE(SaCounts(contact, DxStation()));
    EXPECT_EQ(SaKeys(contact, DxStation()).pref, wxT(""));
}

TEST_F(SaccTest, SetUpFollowsTheConfiguredMode)
{
    // 160 m is not among the five bands of this contest, so the selection has to fall back to 20
    // m.
    SetField(Config().cf_Band, wxT("160 m "));
    // Four digits show that the info line does not cut the serial to three.
    Shell().NextSerial = 1000;
    WpSetup s = SaSetupControls(Config());
    EXPECT_EQ(s.setup.modes, std::vector<wxString>{wxT("CW ")});
    EXPECT_EQ(s.setup.sentReport, wxT("599"));
    ASSERT_EQ(s.setup.bands.size(), 5u);
    EXPECT_EQ(s.setup.bands[s.setup.bandSelection], wxT(" 20 m "));
    EXPECT_EQ(s.infoLine, wxT("1000"));
    SetField(Config().cf_Mode, wxT("PH"));
    s = SaSetupControls(Config());
    EXPECT_EQ(s.setup.modes, std::vector<wxString>{wxT("SSB")});
    EXPECT_EQ(s.setup.sentReport, wxT("59"));
}

TEST_F(SaccTest, LoggedStatusesPointsAndKeys)
{
    // The order matters: a key goes to the first contact of a call area on a band, and a repeat is
    // known only by the contact before it.
    Log(wxT("SM5CC"), wxT(" 20 m "));
    Log(wxT("SM5DD"), wxT(" 20 m "));     // the same call area on the band
    Log(wxT("SM5DD"), wxT(" 80 m "));     // new again on another band
    Log(wxT("LA1AB"), wxT(" 40 m "));
    Log(wxT("DL1AA"), wxT(" 80 m "));     // not Scandinavian
    Log(wxT("SM5CC"), wxT(" 20 m "));     // a repeat
    Log(wxT("DL1OWN/P"), wxT(" 20 m "));  // the own call
    Log(wxT("3X/SM6DD"), wxT(" 15 m "));  // counts, no key
    // An empty status marks a contact that counts, "D" a repeat and "I" one that does not count.
    // Rows with a letter carry neither points nor key. The last row has a point and no key, so a
    // contact can score without being a multiplier.
    const std::vector<std::string> status = {"", "", "", "", "I", "D", "I", ""};
    const std::vector<std::string> points = {"1", "1", "3", "3", "", "", "", "1"};
    const std::vector<std::string> keys = {"5: Sweden (Eu)", "", "5: Sweden (Eu)", "1: Norway (Eu)", "", "", "", ""};
    const auto s = Trimmed("sql_Status"), p = Trimmed("sql_Points"), k = Trimmed("sql_nPref");
    // Has to stop the test on a mismatch, since the loop indexes the columns by the expected
    // length.
    ASSERT_EQ(s.size(), status.size());
    for (std::size_t i = 0; i < status.size(); ++i) {
        EXPECT_EQ(s[i], status[i]) << i;
        EXPECT_EQ(p[i], points[i]) << i;
        EXPECT_EQ(k[i], keys[i]) << i;
    }
}

TEST_F(SaccTest, GridWarningsAndNewMultiplier)
{
    // The grid is measured against this single contact. Area 5 of Sweden is thus taken on 20 m
    // only: SM6XX is new there, SM5XX is not, and SM5XX is new again on 15 m.
    Log(wxT("SM5CC"), wxT(" 20 m "));
    struct Case {
        const char* call;
        const char* band;
        int status;
        const char* message;
    } const cases[] = {
        {"SM6XX", " 20 m ", 0, "New MULTIPLIER"},
        {"SM5XX", " 20 m ", 0, ""},
        {"SM5XX", " 15 m ", 0, "New MULTIPLIER"},
        {"SM5CC", " 20 m ", 1, ""},
        {"DL1AA", " 20 m ", -1, "Warning: NOT a Scandinavian country"},
        {"DL1OWN", " 20 m ", -1, "Warning: NOT a Scandinavian country"},
    };
    for (const Case& c : cases) {
        const DxGridModel m = Grid(wxString::FromUTF8(c.call), wxString::FromUTF8(c.band));
        // 0 is a call that may be logged, 1 a repeat and -1 one that would not count. The own call
        // gets the same warning as DL1AA, for it isn't Scandinavian either.
        EXPECT_EQ(m.entryStatus, c.status) << c.call;
        EXPECT_EQ(m.message, wxString::FromUTF8(c.message)) << c.call;
    }
}

TEST_F(SaccTest, SummaryAndScoreOfTheCategory)
{
    Log(wxT("SM5CC"), wxT(" 20 m "));
    Log(wxT("SM5CC"), wxT(" 20 m "));
    Log(wxT("DL1AA"), wxT(" 20 m "));
    Log(wxT("LA1AB"), wxT(" 80 m "));
    const DxGridModel all = Grid(wxT(""), wxT(" 20 m "), wxT("Multi-Op"));
    ASSERT_EQ(all.summary.size(), 5u);
    // Index 2 is 20 m, after 80 and 40 m. The repeat and DL1AA are included in the contacts,
    // giving 3, but add no points or marks.
    EXPECT_EQ(all.totals.bands[2].qsos, 3);
    EXPECT_EQ(all.totals.bands[2].points, 1);
    EXPECT_EQ(all.totals.bands[2].prefMarks, 1);
    EXPECT_TRUE(all.summary[2].current);
    EXPECT_TRUE(all.summary[2].text.StartsWith(wxT(" =>")));
    // Over all bands the points are 1 + 3 = 4 and the keys 2, which makes 4 * 2 = 8.
    EXPECT_EQ(all.score.labels[2].text, wxT("          Score:\n             8"));
    const DxGridModel one = Grid(wxT(""), wxT(" 20 m "), wxT("Single Op"));
    // A single-band category scores the current band alone: 1 point times 1 key on 20 m. The 80 m
    // contact is left out.
    EXPECT_EQ(one.score.labels[2].text, wxT(" 20 m  Score:\n             1"));
}

TEST_F(SaccTest, HourlyBinsCountTrimmedStatusesAndKeys)
{
    At(wxT("2026-10-03 13:00:00"));
    Log(wxT("SM5CC"), wxT(" 20 m "));
    Log(wxT("DL1AA"), wxT(" 20 m "));  // not counted
    Log(wxT("LA1AB"), wxT(" 40 m "));
    {
        // Counted rows as a re-score leaves them: a blank status and key.
        ContestDbUse use;
        // The inner block ends this use of the database before the statistics are collected. Only
        // empty values are turned into blanks, so DL1AA keeps its "I" and must still be left out.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Status = ' ' WHERE sql_Status = '';");
        use.db().ExecuteUpdate("UPDATE contLog SET sql_nPref = ' ' WHERE sql_nPref = '';");
    }
    StatBins bins;
    CollectContestStats(DescriptorOf(SaContestNumber), wxT(" 20 m "), bins);
    // The bin holds 20 m alone, where SM5CC is the one contact that counts.
    EXPECT_EQ(bins.hours[13].qsos, 1);
    EXPECT_EQ(bins.hours[13].points, 1);
    EXPECT_EQ(bins.hours[13].runPoints, 1 * 1);
    // The running total spans the bands: two keys times 1 + 3 points, with LA1AB on 40 m included.
    EXPECT_EQ(bins.hours[13].runTotal, 2 * 4);
    // The hours are numbered on past 24 instead of starting again, so 36 is noon of the second
    // day.
    EXPECT_EQ(bins.period.activeFirst, 12);
    EXPECT_EQ(bins.period.activeLast, 36);
}

// Random logs scored contact by contact and then re-scored keep every
// status, point and key of the counted contacts, and the score.
class SaccProperty : public SaccTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(SaccProperty, LiveScoringAndRescoreAgree)
{
    // Mixes calls that count, 3X/SM6AB that counts without a key, and calls that don't count.
    // Seventeen calls on five bands make 85 pairs, so 300 contacts are bound to contain many
    // repeats.
    const char* const stations[] = {"SM5CC",  "SM5DD",   "SM6AB",   "7S5AB", "LA1AB", "LA9XY",  "OH2AB",
                                    "OH0AB",  "OZ1AB",   "SM5CC/P", "LA1AB/M", "3X/SM6AB", "DL1AA", "JA1ABC",
                                    "QQ1AB",  "OWN",     "DL1AA/MM"};
    const char* const bands[] = {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
    RandomPick pick(GetParam());
    std::int64_t t = *ContactSeconds(wxT("2026-10-03 12:00:00"));
    for (int i = 0; i < 300; ++i) {
        const wxString call = PickStation(pick, stations, wxT("DL1OWN"));
        // Time stands still in some steps and never runs backwards, so contacts with equal times
        // are scored as well.
        t += pick(3) == 0 ? 0 : pick(300);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        // Adding 1 keeps the serial from being 000, and the format pads it to three digits, so the
        // received text is valid each time and the assertion below can demand that the contact is
        // stored.
        const EntryFields e = Entry(call, wxString::FromUTF8(pick.From(bands)), wxT("CW "),
                                    wxString::Format(wxT("599%.03d"), 1 + pick(999)));
        ASSERT_TRUE(LogSA(e, Looked(call)).stored) << call;
    }
    // Runs on the log as the live path scored it, ahead of the ADIF round trip.
    ExpectRescoreKeeps(SaParams());
    ExpectAdifRoundTripKeeps(SaParams());
}

// Fixed seeds make a failing log come up again on the next run.
INSTANTIATE_TEST_SUITE_P(SaSeeds, SaccProperty, ::testing::Values(3u, 22u, 2026u));
