// CQ WW DX: the received exchange, points, keys, the set-up and Log QSO.
#include "contests/cqwwc.h"

#include "dx_fixture.h"

using namespace testing_support;

namespace {

// Runs contacts through LogWW against the log and country database that DxLogTest sets up for
// DL1OWN in zone 14, then compares what was stored. Log supplies the country by a fresh lookup of
// the call, and Rows reads the result back in a form a whole log can be compared in.
class CqwwTest : public DxLogTest<WwContestNumber> {
protected:
    // The mode is fixed to CW, so a received text is a bare zone or one with 599 in front. Looked
    // passes false for a picked country; a test that needs true has to call LogWW itself.
    LogResult Log(const wxString& call, const wxString& band, const wxString& rcvd)
    {
        return LogWW(Entry(call, band, wxT("CW "), rcvd), Looked(call));
    }
    // Holds trimmed text, so padding in the columns does not count as a difference.
    struct Stored {
        std::string status, points, zone, country;
        bool operator==(const Stored& o) const
        {
            return std::tie(status, points, zone, country) == std::tie(o.status, o.points, o.zone, o.country);
        }
        // GoogleTest finds this by argument-dependent lookup and prints a mismatched log as
        // readable rows instead of raw bytes.
        friend std::ostream& operator<<(std::ostream& os, const Stored& s)
        {
            return os << "[" << s.status << "|" << s.points << "|" << s.zone << "|" << s.country << "]";
        }
    };
    // The four columns are read separately and joined by index, so they must come back in the same
    // row order and with equal length. Zone and country are the multiplier keys: empty when the
    // contact brought nothing new on its band.
    std::vector<Stored> Rows()
    {
        std::vector<Stored> rows;
        const auto status = Column("sql_Status"), points = Column("sql_Points"), zone = Column("sql_nPref"),
                   country = Column("sql_nCtry");
        for (std::size_t i = 0; i < status.size(); ++i)
            rows.push_back({Trim(status[i]), Trim(points[i]), Trim(zone[i]), Trim(country[i])});
        return rows;
    }
};

}  // namespace

TEST(CqwwRules, ReceivedZoneAndReport)
{
    // The report may be left out or keyed in front of the zone: 59914 in CW splits into 599 and
    // 14, 5994 gives zone 4 padded to 04, and 5925 in SSB gives 59 and 25. Zone 40 is the last
    // accepted, 41 is refused.
    struct Case {
        const char* text;
        const char* mode;
        bool ok;
        const char* report;
        const char* zone;
    } const cases[] = {
        {"14", "CW ", true, "599", "14"},    {"59914", "CW ", true, "599", "14"}, {"5994", "CW ", true, "599", "04"},
        {"41", "SSB", false, "", ""},        {"6914", "SSB", false, "", ""},      {"514", "CW ", false, "", ""},
        {"5925", "SSB", true, "59", "25"},   {"", "CW ", false, "", ""},          {"1a", "CW ", false, "", ""},
        {"40", "SSB", true, "59", "40"},
    };
    for (const Case& c : cases) {
        const DxReceived r = WwReceived(wxString::FromUTF8(c.text), wxString::FromUTF8(c.mode));
        EXPECT_EQ(r.ok, c.ok) << c.text;
        // A refused text is checked for the flag alone, so the empty report and zone in those rows
        // are not expectations.
        if (c.ok) {
            EXPECT_EQ(r.report, wxString::FromUTF8(c.report)) << c.text;
            EXPECT_EQ(r.number, wxString::FromUTF8(c.zone)) << c.text;
        }
    }
}

TEST(CqwwRules, PointsByCountryAndContinent)
{
    const DxStation europe{wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"), wxString(), wxString()};
    const DxStation america{wxT("W1OWN"), wxT("United States"), wxT("NA"), wxString(), wxString()};
    // Guinea tests that countries are compared as whole names: a substring match would find it in
    // Papua New Guinea and give 0 points instead of 3.
    const DxStation guinea{wxT("3X1OWN"), wxT("Guinea"), wxT("Af"), wxString(), wxString()};
    // With both fields empty, a careless match of empty text against any name would make Japan the
    // own country. The expected 3 points rule that out.
    const DxStation unknownHome{wxT("X1OWN"), wxT(""), wxT(""), wxString(), wxString()};
    struct Case {
        const DxStation* station;
        const char* country;
        const char* continent;
        const char* points;
    } const cases[] = {
        {&europe, "Fed. Rep. of Germany", "Eu", "0"},   // own country
        {&europe, "Sweden", "Eu", "1"},                 // own continent
        {&europe, "Sweden", "EU", "1"},                 // continents without regard to case
        {&europe, "Japan", "As", "3"},                  // another continent
        {&europe, "Marine Mobile", "Mb", "0"},          // a mobile
        {&europe, "", "", "0"},                         // an unknown country
        {&america, "Canada", "NA", "2"},                // North America within itself
        {&america, "United States", "NA", "0"},
        {&america, "Japan", "As", "3"},
        {&guinea, "Papua New Guinea", "Oc", "3"},       // a name containing the own one is another country
        {&guinea, "Cote d'Ivoire", "Af", "1"},
        {&unknownHome, "Japan", "As", "3"},             // an empty own country or continent matches nothing
    };
    // Points must follow from country and continent alone, as nothing else is set. The Marine
    // Mobile row has a continent unlike the own one and still expects 0, so the check for mobiles
    // has to win over the 3 points for another continent.
    for (const Case& c : cases) {
        DxContact contact;
        contact.country = wxString::FromUTF8(c.country);
        contact.continent = wxString::FromUTF8(c.continent);
        EXPECT_EQ(WwPoints(contact, *c.station), wxString::FromUTF8(c.points)) << c.country << " from "
                                                                               << c.station->country;
    }
}

// The two keys are independent: a mobile or an unknown country loses the country key but keeps its
// zone. Zone 5 becomes 05 so both spellings give one key, while an empty zone stays empty instead
// of turning into 00.
TEST(CqwwRules, KeysOfZoneAndCountry)
{
    const DxStation own{wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"), wxString(), wxString()};
    struct Case {
        const char* country;
        const char* nmbRcvd;
        const char* zone;
        const char* key;
    } const cases[] = {
        {"Japan", "25", "25", "Japan"},
        {"Japan", "5", "05", "Japan"},
        {"Marine Mobile", "14", "14", ""},
        {"Aeronautical Mobile", "14", "14", ""},
        {"", "03", "03", ""},
        {"Cote d'Ivoire", "", "", "Cote d'Ivoire"},
    };
    for (const Case& c : cases) {
        DxContact contact;
        contact.country = wxString::FromUTF8(c.country);
        contact.nmbRcvd = wxString::FromUTF8(c.nmbRcvd);
        const DxKeys k = WwKeys(contact, own);
        EXPECT_EQ(k.pref, wxString::FromUTF8(c.zone)) << c.country;
        EXPECT_EQ(k.ctry, wxString::FromUTF8(c.key)) << c.country;
    }
}

TEST_F(CqwwTest, SetUpTakesModeAndBandFromTheRecord)
{
    SetField(Config().cf_Mode, wxT("PH"));
    // The capital M differs from the band list's spelling; the set-up must still find the band and
    // write the list's form back into the record.
    SetField(Config().cf_Band, wxT(" 15 M "));
    Config().cf_CqZone = 30;
    WwSetup s = WwSetupControls(Config());
    ASSERT_EQ(s.setup.bands.size(), 6u);
    EXPECT_EQ(s.setup.bands[static_cast<std::size_t>(s.setup.bandSelection)], wxT(" 15 m "));
    EXPECT_EQ(GetField(Config().cf_Band), wxT(" 15 m "));
    EXPECT_EQ(s.setup.modes, std::vector<wxString>{wxT("SSB")});
    EXPECT_EQ(s.setup.sentReport, wxT("59"));
    EXPECT_EQ(Shell().ContestModeSel, 0);
    // The zone is shown with its digits apart, so 30 becomes "3 0".
    EXPECT_EQ(s.infoLine, wxT("3 0"));

    // Each mode but PH ends up as CW here, even an empty one. The band is set again on every pass
    // because the set-up writes its fallback into the record; otherwise later passes would start
    // from 20 m and no longer test the fallback from 2 m.
    for (const char* mode : {"CW", "MIX", ""}) {
        SetField(Config().cf_Mode, wxString::FromUTF8(mode));
        SetField(Config().cf_Band, wxT("2 m"));
        s = WwSetupControls(Config());
        EXPECT_EQ(s.setup.modes, std::vector<wxString>{wxT("CW ")}) << mode;
        EXPECT_EQ(s.setup.sentReport, wxT("599"));
        EXPECT_EQ(GetField(Config().cf_Band), wxT(" 20 m ")) << "fallback";
    }
}

TEST_F(CqwwTest, EntryErrorsStoreNothing)
{
    // Call, received zone and sent report are all wrong at first. The first line reports the
    // missing call and the second the received text; the sent report gets its message only once
    // the other two are right.
    EntryFields e = Entry(wxT(""), wxT(" 20 m "), wxT("CW "), wxT("514"));
    e.exchSent = wxT("5");
    LogResult r = LogWW(e, {});
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(r.msgLine1, wxT("ERR: No callsign!"));
    EXPECT_EQ(r.msgLine2, wxT("ERR: Invalid/NO Rcvd Report/Zone nmbr!"));
    EXPECT_EQ(r.pendingKey, 344);

    e.callSign = wxT("JA1AAA");
    e.nmbRcvd = wxT("25");
    // The entry still carries the sent report 5, now the only error left, and the pending key
    // changes from 344 to 345 with it.
    r = LogWW(e, {});
    EXPECT_EQ(r.msgLine1, wxT("ERR: Invalid/NO Sent Report!"));
    EXPECT_EQ(r.pendingKey, 345);
    EXPECT_TRUE(Column("sql_Status").empty());
}

TEST_F(CqwwTest, ZoneAndCountryOncePerBandRepeatsAndOwnCall)
{
    // The order of these calls is part of the test, since each status and key depends on the
    // contacts logged before it.
    ASSERT_TRUE(Log(wxT("JA1AAA"), wxT(" 20 m "), wxT("25")).stored);
    Log(wxT("JA1BBB"), wxT(" 20 m "), wxT("25"));   // zone and country held on 20 m
    Log(wxT("JA1AAA"), wxT(" 15 m "), wxT("25"));   // another band: new again
    Log(wxT("JA1AAA/P"), wxT(" 20 m "), wxT("25")); // a repeat on 20 m
    Log(wxT("DL1OWN"), wxT(" 20 m "), wxT("14"));   // the own call
    Log(wxT("DL1OWN"), wxT(" 20 m "), wxT("14"));   // still "I", not "D"
    Log(wxT("DL2XYZ"), wxT(" 20 m "), wxT("14"));   // own country: 0 points, still the marks
    Log(wxT("QQ1XYZ"), wxT(" 20 m "), wxT("5"));    // unknown country: 0 points, zone 05
    Log(wxT("W1AW/MM"), wxT(" 20 m "), wxT("8"));   // a mobile: no country mark
    Log(wxT("TU2AB"), wxT(" 20 m "), wxT("35"));    // a name with an apostrophe
    Log(wxT("TU2CD"), wxT(" 20 m "), wxT("35"));
    // One row for each call above, in the same order. The second Japanese station on 20 m keeps
    // its 3 points but has both keys empty, and the repeat JA1AAA/P gets D, 0 points and no keys.
    const std::vector<Stored> expected = {
        {"", "3", "25", "Japan"},     {"", "3", "", ""},      {"", "3", "25", "Japan"},
        {"D", "0", "", ""},           {"I", "0", "", ""},     {"I", "0", "", ""},
        {"", "0", "14", "Fed. Rep. of Germany"},              {"", "0", "05", ""},
        {"", "0", "08", ""},          {"", "3", "35", "Cote d'Ivoire"},
        {"", "3", "", ""},
    };
    EXPECT_EQ(Rows(), expected);
    // The worked country is stored apart from the country key: row 8, W1AW/MM, has Marine Mobile
    // here although its key is empty.
    const auto country = Column("sql_Country"), continent = Column("sql_Contnt"), sent = Column("sql_nmbSent");
    EXPECT_EQ(country[0], wxT("Japan"));
    EXPECT_EQ(continent[0], wxT("As"));
    EXPECT_EQ(country[8], wxT("Marine Mobile"));
    EXPECT_EQ(continent[8], wxT("Mb"));
    EXPECT_EQ(sent[0], wxT("14"));
}

TEST_F(CqwwTest, CountryPickedAmongCandidatesIsMarked)
{
    // Calls LogWW directly to pass a candidate text with the picked flag set. Only the name is to
    // be stored from "Japan (As) 25", and the flag becomes Y.
    ASSERT_TRUE(LogWW(Entry(wxT("JA1AAA"), wxT(" 20 m "), wxT("CW "), wxT("25")),
                      {wxT("Japan (As) 25"), true})
                    .stored);
    EXPECT_EQ(Column("sql_Multpl")[0], wxT("Y"));
    EXPECT_EQ(Column("sql_Country")[0], wxT("Japan"));
}

TEST(CqwwRules, GridCellMarks)
{
    LoggedContact c;
    c.callSign = wxT("JA1ABC");
    c.zDTime = wxT("2026-11-29 13:05:00");  // a Sunday
    c.nmbSent = wxT("14");
    c.nmbRcvd = wxT("5");
    c.mode = wxT("SSB");
    c.nPref = wxT("05");
    c.nCtry = wxT("Japan");
    c.multpl = wxT("Y");
    // The stars need a counted contact, where a blank status is as good as an empty one. The plus
    // after the first star also needs the country database, so it disappears in the second row; a
    // repeat loses both marks although zone, country and Y are still set.
    struct Case {
        const char* status;
        bool countryDb;
        const char* text;
    } const cases[] = {
        {"", true, "*+ JA1ABC+13:05       14       05 *"},
        {" ", false, "*  JA1ABC+13:05       14       05 *"},
        {"D", true, "   JA1ABC+13:05       14       05   "},
    };
    for (const Case& k : cases) {
        c.status = wxString::FromUTF8(k.status);
        // One pixel a character: the call column is 70 wide.
        const GridCell cell = WwGridCell(c, CharacterWidth, k.countryDb);
        wxString expected = wxString::FromUTF8(k.text);
        // The mark and call fill 9 characters, so 61 blanks go in before the time to reach the 70
        // wide column.
        expected.replace(9, 0, wxString(wxT(' '), 70 - 9));
        EXPECT_EQ(cell.text, expected) << k.status;
    }
    // The contact keeps its other fields, so the yellow background comes from the status alone.
    c.status = wxT("I");
    const GridCell invalid = WwGridCell(c, CharacterWidth, true);
    ASSERT_TRUE(invalid.background.has_value());
    EXPECT_EQ(invalid.background->red, YellowColour.red);
    EXPECT_EQ(invalid.background->blue, YellowColour.blue);
}
