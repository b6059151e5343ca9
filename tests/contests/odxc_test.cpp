// Oceania DX: the Oceania rule, points by band, the prefix once per band,
// the grid's warnings and summary, and the hourly bins.
#include "contests/odxc.h"

#include "dx_fixture.h"
#include "contests/contest_table.h"
#include "contests/stat_bins.h"

using namespace testing_support;

namespace {

// Checks the contest at two levels: rule functions called directly with a station and a contact,
// and contacts logged to the contest table and read back by column. Log stores a CW contact with a
// fixed exchange, so call and band are what tells contacts apart; Grid builds the model shown for
// a call being entered. The fixture's station stands outside Oceania until Own replaces it. Status
// and prefix depend on earlier contacts, so the order of the Log calls decides the expected
// values.
class OdxTest : public DxLogTest<OdContestNumber> {
protected:
    LogResult Log(const wxString& call, const wxString& band)
    {
        return LogOD(Entry(call, band, wxT("CW "), wxT("599123")), Looked(call));
    }
    DxGridModel Grid(const wxString& call, const wxString& band, const wxString& category = wxT("Single Op All Bands"))
    {
        DxGridInput input;
        input.callText = call;
        input.band = band;
        input.mode = wxT("CW ");
        input.category = category;
        input.country = DxLookupCountry(call);
        return DxGrid(OdGridRules(), input);
    }
};

}  // namespace

TEST(OdxRules, OceaniaRule)
{
    // The own continent is accepted as "OC" too: with it the Australian station counts contacts
    // outside Oceania. A worked station with an empty continent counts from either side.
    const DxStation europe{wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"), wxString(), wxString()};
    const DxStation oceania{wxT("VK2OWN"), wxT("Australia"), wxT("OC"), wxString(), wxString()};
    struct Case {
        const DxStation* station;
        const char* continent;
        bool counts;
    } const cases[] = {
        {&europe, "Oc", true},  {&europe, "EU", false}, {&europe, "NA", false}, {&europe, "", true},
        {&europe, "OC", false},  // the worked continent is compared exactly
        {&oceania, "EU", true}, {&oceania, "Oc", true}, {&oceania, "", true},
    };
    for (const Case& c : cases) {
        DxContact contact;
        contact.continent = wxString::FromUTF8(c.continent);
        EXPECT_EQ(OdCounts(contact, *c.station), c.counts) << c.continent << " from " << c.station->continent;
    }
}

TEST(OdxRules, PointsByBandAndPrefixKeys)
{
    const DxStation station{wxT("VK2OWN"), wxT("Australia"), wxT("Oc"), wxString(), wxString()};
    const std::pair<const char*, const char*> points[] = {{"160 m ", "20"}, {" 80 m ", "10"}, {" 40 m ", "5"},
                                                          {" 20 m ", "1"},  {" 15 m ", "2"},  {" 10 m ", "3"}};
    for (const auto& [band, expected] : points) {
        DxContact c;
        c.band = wxString::FromUTF8(band);
        EXPECT_EQ(OdPoints(c, station), wxString::FromUTF8(expected)) << band;
    }
    // The prefix comes from the call, so P29AB gives P29 even with no country known. Mobiles at
    // sea or in the air give none, though their calls begin with one.
    struct Case {
        const char* call;
        const char* country;
        const char* continent;
        const char* pref;
    } const keys[] = {
        {"VK2ABC", "Australia", "Oc", "VK2"},
        {"DL1AA/MM", "Marine Mobile", "Mb", ""},
        {"K2AA/AM", "Aeronautical Mobile", "Mb", ""},
        {"P29AB", "", "", "P29"},
    };
    for (const Case& k : keys) {
        DxContact c;
        c.callSign = wxString::FromUTF8(k.call);
        c.country = wxString::FromUTF8(k.country);
        c.continent = wxString::FromUTF8(k.continent);
        EXPECT_EQ(OdKeys(c, station).pref, wxString::FromUTF8(k.pref)) << k.call;
    }
}

TEST(OdxRules, ReceivedExchangeIsTheSerialOfCqWpx)
{
    // The results are held against WpReceived and not against fixed values, so a change in that
    // function is followed here.
    for (const char* text : {"123", "5991234", "59912", "69123"})
        for (const char* mode : {"CW ", "SSB"}) {
            const DxReceived od = OdRules().received(wxString::FromUTF8(text), wxString::FromUTF8(mode));
            const DxReceived wp = WpReceived(wxString::FromUTF8(text), wxString::FromUTF8(mode));
            EXPECT_EQ(od.ok, wp.ok) << text << mode;
            EXPECT_EQ(od.number, wp.number) << text << mode;
        }
}

TEST_F(OdxTest, StationOutsideOceaniaWorksOceaniaOnly)
{
    Log(wxT("VK2ABC"), wxT(" 20 m "));
    Log(wxT("VK2XYZ"), wxT(" 15 m "));   // the same prefix on another band
    Log(wxT("VK2XYZ"), wxT(" 20 m "));   // already held on 20 m
    Log(wxT("JA1ABC"), wxT(" 20 m "));   // neither station in Oceania
    Log(wxT("DL1OWN/P"), wxT(" 40 m ")); // the own call
    Log(wxT("VK2ABC"), wxT(" 20 m "));   // a repeat
    Log(wxT("DL1AA/MM"), wxT(" 10 m "));
    // The lists run in logging order. VK2XYZ on 15 m earns 2 points and the prefix VK2 again; on
    // 20 m, where VK2ABC already brought it, the contact earns its point but no prefix.
    const std::vector<std::string> status = {"", "", "", "I", "I", "D", "I"};
    const std::vector<std::string> points = {"1", "2", "1", "", "", "", ""};
    const std::vector<std::string> prefix = {"VK2", "VK2", "", "", "", "", ""};
    const auto s = Column("sql_Status"), p = Column("sql_Points"), k = Column("sql_nPref");
    ASSERT_EQ(s.size(), status.size());
    for (std::size_t i = 0; i < status.size(); ++i) {
        EXPECT_EQ(Trim(s[i]), status[i]) << i;
        EXPECT_EQ(Trim(p[i]), points[i]) << i;
        EXPECT_EQ(Trim(k[i]), prefix[i]) << i;
    }
}

TEST_F(OdxTest, OceaniaStationCountsEveryoneAndMobilesBringNoPrefix)
{
    // The station must be replaced before logging, as the stored status and points are judged
    // against it.
    Own(wxT("VK2OWN"), wxT("Australia"), wxT("Oc"));
    Log(wxT("JA1ABC"), wxT("160 m "));
    Log(wxT("DL1AA/MM"), wxT("160 m "));
    const auto s = Column("sql_Status"), p = Column("sql_Points"), k = Column("sql_nPref");
    EXPECT_EQ(Trim(s[0]), "");
    EXPECT_EQ(Trim(p[0]), "20");
    EXPECT_EQ(Trim(k[0]), "JA1");
    EXPECT_EQ(Trim(s[1]), "");
    EXPECT_EQ(Trim(p[1]), "20");
    EXPECT_EQ(Trim(k[1]), "");
}

TEST_F(OdxTest, GridWarningsAndNewMultiplier)
{
    // The cases are judged against this contact: VK2 is held on 20 m, so VK2XYZ is a new
    // multiplier on 40 m but not on 20 m.
    Log(wxT("VK2ABC"), wxT(" 20 m "));
    struct Case {
        const char* call;
        const char* band;
        // 0 is a contact that counts, 1 a repeat, which comes without a message, and -1 one that
        // brings no points.
        int status;
        const char* message;
    } const cases[] = {
        {"VK2XYZ", " 40 m ", 0, "New MULTIPLIER"},
        {"VK2XYZ", " 20 m ", 0, ""},
        {"VK2ABC", " 20 m ", 1, ""},
        {"JA1ABC", " 20 m ", -1, "WARNIBG: Non Oceania contact - no points!"},
        {"DL1OWN/P", " 20 m ", -1, "WARNIBG: Own call - no points!"},
    };
    for (const Case& c : cases) {
        const DxGridModel m = Grid(wxString::FromUTF8(c.call), wxString::FromUTF8(c.band));
        EXPECT_EQ(m.entryStatus, c.status) << c.call;
        EXPECT_EQ(m.message, wxString::FromUTF8(c.message)) << c.call;
    }
    Own(wxT("VK2OWN"), wxT("Australia"), wxT("Oc"));
    EXPECT_EQ(Grid(wxT("JA1ABC"), wxT(" 20 m ")).entryStatus, 0);
}

TEST_F(OdxTest, SummaryCountsUncountedAndQsosPerMultiplier)
{
    Log(wxT("VK2ABC"), wxT(" 20 m "));
    Log(wxT("VK2ABC"), wxT(" 20 m "));
    Log(wxT("JA1ABC"), wxT(" 20 m "));
    Log(wxT("P29AB"), wxT(" 15 m "));
    const DxGridModel all = Grid(wxT(""), wxT(" 20 m "), wxT("Multi-Op/One Tx"));
    ASSERT_EQ(all.summary.size(), 7u);
    // Index 3 is 20 m, counting from 160 m. The two uncounted contacts are the repeat and the
    // Japanese one.
    EXPECT_EQ(all.totals.bands[3].qsos, 3);
    EXPECT_EQ(all.totals.bands[3].uncounted, 2);
    EXPECT_EQ(all.totals.bands[3].prefMarks, 1);
    // The line follows an empty one, as the text starts with a line end.
    EXPECT_EQ(all.summary[6].text, wxT("\n   QSOs/Mult:       2.0"));
    // Points 1 on 20 m and 2 on 15 m, times the prefixes VK2 and P29: 3 x 2 = 6. The ratio above
    // divides all four contacts, counted or not, by the same two.
    EXPECT_EQ(all.score.labels[2].text, wxT("          Score:\n             6"));
    const DxGridModel one = Grid(wxT(""), wxT(" 20 m "), wxT("Single-Op/Slctd Band"));
    // With one band selected, the contact on 15 m drops out, leaving 1 x 1.
    EXPECT_EQ(one.score.labels[2].text, wxT(" 20 m  Score:\n             1"));
}

TEST(OdxRules, QsosPerMultiplierLineFollowsAnEmptyLine)
{
    struct Case {
        int qsos, mults;
        const char* last;  // the summary's last line; null: the six band lines only
    } const cases[] = {
        {40, 16, "\n   QSOs/Mult:       2.5"},
        {3, 1, "\n   QSOs/Mult:       3.0"},
        {1000, 3, "\n   QSOs/Mult:      333.3"},
        {5, 0, nullptr},
    };
    for (const Case& c : cases) {
        DxTotals totals;
        // Six empty bands are enough for the six band lines; the ratio is taken from inScore.
        totals.bands.resize(6);
        totals.inScore.qsos = c.qsos;
        totals.inScore.prefMarks = c.mults;
        const std::vector<SummaryLine> lines = OdSummary(totals, wxT(" 20 m "), CharacterWidth);
        // Without multipliers there is no ratio line, and so no division by zero.
        ASSERT_EQ(lines.size(), c.last ? 7u : 6u) << c.qsos << "/" << c.mults;
        if (c.last) {
            EXPECT_EQ(lines.back().text, wxString::FromUTF8(c.last));
            EXPECT_FALSE(lines.back().current);
        }
    }
}

TEST_F(OdxTest, EmptyLogHasNoQsosPerMultiplierLine)
{
    EXPECT_EQ(Grid(wxT(""), wxT(" 20 m ")).summary.size(), 6u);
}

TEST_F(OdxTest, HourlyBinsCountTrimmedStatusesAndKeys)
{
    At(wxT("2026-10-03 10:00:00"));
    Log(wxT("VK2ABC"), wxT(" 20 m "));
    Log(wxT("JA1ABC"), wxT(" 20 m "));   // not counted
    Log(wxT("P29AB"), wxT(" 15 m "));
    {
        // Counted rows as a re-score leaves them: a blank status and key.
        ContestDbUse use;
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Status = ' ' WHERE sql_Status = '';");
        // Blanking the key takes the multiplier from P29AB, while its points stay.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_nPref = ' ' WHERE sql_callSign = 'P29AB';");
    }
    StatBins bins;
    CollectContestStats(DescriptorOf(OdContestNumber), wxT(" 20 m "), bins);
    // Contacts and points are those of the band asked for: VK2ABC on 20 m, without P29AB on 15 m
    // and the invalid JA1ABC.
    EXPECT_EQ(bins.hours[10].qsos, 1);
    EXPECT_EQ(bins.hours[10].points, 1);
    EXPECT_EQ(bins.hours[10].runPoints, 1 * 1);
    // The total runs across the bands: one multiplier times 1 + 2 points. Were the blank key of
    // P29AB counted, it would be 2 x 3 = 6.
    EXPECT_EQ(bins.hours[10].runTotal, 1 * 3);
    EXPECT_EQ(bins.period.activeFirst, 6);
    EXPECT_EQ(bins.period.activeLast, 30);
}
