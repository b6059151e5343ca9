// IARU HF: the received exchange, points, keys, the set-up and Log QSO.
#include "contests/iaruc.h"

#include "dx_fixture.h"

using namespace testing_support;

namespace {

class IaruTest : public DxLogTest<IaContestNumber> {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that nothing it sets up can replace the zone written
        // next.
        DxLogTest<IaContestNumber>::SetUp();
        SetField(Config().cf_ItuZone, wxT("28"));
    }
    // Logs through LogIA with the looked-up station data, giving phone contacts a two-digit sent
    // report. The caller checks stored, because a refused entry adds no row and would shift the
    // indexes used by Row.
    LogResult Log(const wxString& call, const wxString& band, const wxString& mode, const wxString& rcvd)
    {
        EntryFields e = Entry(call, band, mode, rcvd);
        if (mode == wxT("SSB"))
            e.exchSent = wxT("59");
        return LogIA(e, Looked(call));
    }
    // Gives status, points, key and received zone, in that order and trimmed. A missing row makes
    // at() throw, so a contact that was not stored cannot pass unnoticed.
    std::vector<std::string> Row(std::size_t i)
    {
        const auto s = Column("sql_Status"), p = Column("sql_Points"), k = Column("sql_nPref"),
                   r = Column("sql_nmbRcvd");
        return {Trim(s.at(i)), Trim(p.at(i)), Trim(k.at(i)), Trim(r.at(i))};
    }
};

}  // namespace

// A zone or headquarters text may come without a report, which is then filled in by mode: "8" in
// CW gives 599 and 08. A report alone is refused, as are zone 0 and zone 76, while 75 is the
// highest accepted. Before letters the report must be complete and have the mode's length, so
// "5DARC" fails in both modes and "599DARC" fails in phone.
TEST(IaruRules, ReceivedZoneOrHeadquarters)
{
    struct Case {
        const char* text;
        const char* mode;
        bool ok;
        const char* report;
        const char* zone;
    } const cases[] = {
        {"59908", "CW ", true, "599", "08"},   {"8", "CW ", true, "599", "08"},
        {"599", "CW ", false, "", ""},         {"59976", "CW ", false, "", ""},
        {"5908", "SSB", true, "59", "08"},     {"75", "SSB", true, "59", "75"},
        {"599DARC", "CW ", true, "599", "DARC"}, {"599DARC", "SSB", false, "", ""},
        {"DARC", "CW ", true, "599", "DARC"},  {"DARC", "SSB", true, "59", "DARC"},
        {"5DARC", "CW ", false, "", ""},       {"5DARC", "SSB", false, "", ""},
        {" darc ", "SSB", true, "59", "DARC"}, {"579r1", "DIG", true, "579", "R1"},
        {"", "CW ", false, "", ""},            {"0", "CW ", false, "", ""},
    };
    for (const Case& c : cases) {
        const DxReceived r = IaReceived(wxString::FromUTF8(c.text), wxString::FromUTF8(c.mode));
        EXPECT_EQ(r.ok, c.ok) << c.text << " " << c.mode;
        // A refused text has no report or zone to compare; the empty strings in those cases just
        // fill the columns.
        if (c.ok && r.ok) {
            EXPECT_EQ(r.report, wxString::FromUTF8(c.report)) << c.text;
            EXPECT_EQ(r.number, wxString::FromUTF8(c.zone)) << c.text;
        }
    }
}

// The order of the rules shows in the mixed cases. Zone 28 gives 1 point even when the country is
// unknown, so the zone is judged before the country. JARL gives 1 point although Japan is on
// another continent, so headquarters come before the continent rule.
TEST(IaruRules, PointsByZoneContinentAndHeadquarters)
{
    const DxStation own{wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"), wxT("28"), wxString()};
    struct Case {
        const char* country;
        const char* continent;
        const char* zone;
        const char* points;
    } const cases[] = {
        {"Fed. Rep. of Germany", "Eu", "28", "1"},  // own zone
        {"Sweden", "Eu", "28", "1"},
        {"Sweden", "Eu", "18", "3"},  // own continent
        {"Japan", "As", "45", "5"},   // another continent
        {"", "", "45", "0"},          // unknown country
        {"", "", "28", "1"},
        {"", "", "DARC", "1"},  // headquarters
        {"Japan", "As", "JARL", "1"},
    };
    for (const Case& c : cases) {
        DxContact contact;
        contact.country = wxString::FromUTF8(c.country);
        contact.continent = wxString::FromUTF8(c.continent);
        contact.nmbRcvd = wxString::FromUTF8(c.zone);
        EXPECT_EQ(IaPoints(contact, own), wxString::FromUTF8(c.points)) << c.country << " " << c.zone;
        // The country key stays empty for each contact here; zones and headquarters share the pref
        // key.
        EXPECT_TRUE(IaKeys(contact, own).ctry.empty());
    }
    // The key is trimmed and put in upper case, so different spellings of one headquarters cannot
    // count as two multipliers.
    DxContact lower;
    lower.nmbRcvd = wxT(" darc ");
    EXPECT_EQ(IaKeys(lower, own).pref, wxT("DARC"));
}

// The configured mode decides which modes are offered, and the current mode merely picks among
// them. With "CW" configured and SSB current, the selection falls to index 0 and the sent report
// follows the offered CW, giving 599.
TEST_F(IaruTest, SetUpOffersTheConfiguredModes)
{
    struct Case {
        const char* mode;
        const char* curMode;
        std::vector<wxString> modes;
        int selection;
        const char* sent;
    } const cases[] = {
        {"MIX", "CW ", {wxT("CW "), wxT("SSB")}, 0, "599"},
        {"MIX", "SSB", {wxT("CW "), wxT("SSB")}, 1, "59"},
        {"SSB", "CW ", {wxT("SSB")}, 0, "59"},
        {"CW", "SSB", {wxT("CW ")}, 0, "599"},
    };
    for (const Case& c : cases) {
        SetField(Config().cf_Mode, wxString::FromUTF8(c.mode));
        SetField(Config().cf_CurMode, wxString::FromUTF8(c.curMode));
        // A band the contest does not offer. DxSetupControls writes the first band back into the
        // configuration, so the field is spoiled again for each case.
        SetField(Config().cf_Band, wxT("2 m"));
        const DxSetup s = DxSetupControls(Config(), IaParams());
        EXPECT_EQ(s.modes, c.modes) << c.mode;
        EXPECT_EQ(s.modeSelection, c.selection) << c.mode << c.curMode;
        EXPECT_EQ(s.sentReport, wxString::FromUTF8(c.sent)) << c.mode << c.curMode;
        EXPECT_EQ(GetField(Config().cf_Band), wxT("160 m "));
    }
}

// The first entry has three faults but there are two message lines: the call and the received
// report are named first, and the sent report comes up once those two are put right. "599" counts
// as a fault because in CW it is a report with no zone after it.
TEST_F(IaruTest, EntryErrorsStoreNothing)
{
    EntryFields e = Entry(wxT(""), wxT(" 20 m "), wxT("CW "), wxT("599"));
    e.exchSent = wxT("5");
    LogResult r = LogIA(e, {});
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(r.msgLine1, wxT("ERR: No callsign!"));
    EXPECT_EQ(r.msgLine2, wxT("ERR: Invalid/NO Rcvd Report!"));
    e.callSign = wxT("JA1AAA");
    e.nmbRcvd = wxT("45");
    r = LogIA(e, {});
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(r.msgLine1, wxT("ERR: Invalid/NO Sent Report!"));
    // Neither attempt may leave a row behind, not even one marked invalid.
    EXPECT_TRUE(Column("sql_Status").empty());
}

TEST_F(IaruTest, RepeatsKeysAndOwnCall)
{
    // Zone 18 lies in the own continent but is not the own zone 28, hence 3 points, and it is the
    // first 18 on the band, hence a key.
    const LogResult first = Log(wxT("SM5AA"), wxT(" 20 m "), wxT("CW "), wxT("18"));
    ASSERT_TRUE(first.stored);
    EXPECT_TRUE(first.countQso);
    // Same station: another mode and another band count; the same band and
    // mode is a repeat with no key.
    ASSERT_TRUE(Log(wxT("SM5AA"), wxT(" 20 m "), wxT("SSB"), wxT("18")).stored);
    ASSERT_TRUE(Log(wxT("SM5AA"), wxT(" 15 m "), wxT("CW "), wxT("18")).stored);
    // The portable suffix does not make a new station, so this repeats the first contact.
    ASSERT_TRUE(Log(wxT("SM5AA/P"), wxT(" 20 m "), wxT("CW "), wxT("18")).stored);
    // Headquarters in lower case and upper case: one multiplier.
    ASSERT_TRUE(Log(wxT("DA0HQ"), wxT(" 20 m "), wxT("CW "), wxT("599 darc")).stored);
    ASSERT_TRUE(Log(wxT("DL0HQ"), wxT(" 20 m "), wxT("CW "), wxT("DARC")).stored);
    ASSERT_TRUE(Log(wxT("JA1AB"), wxT(" 20 m "), wxT("CW "), wxT("45")).stored);
    ASSERT_TRUE(Log(wxT("DL1OWN"), wxT(" 20 m "), wxT("CW "), wxT("28")).stored);
    ASSERT_TRUE(Log(wxT("QQ1AB"), wxT(" 20 m "), wxT("CW "), wxT("33")).stored);
    // Status, points, key and received text for each contact in logging order. A key is given once
    // per band whatever the mode: the second row has none on 20 m in phone, while the third has 18
    // again on 15 m. The last row shows that a contact worth 0 points can still bring a new zone.
    const std::vector<std::vector<std::string>> expected = {
        {"", "3", "18", "18"},     {"", "3", "", "18"},    {"", "3", "18", "18"}, {"D", "0", "", "18"},
        {"", "1", "DARC", "DARC"}, {"", "1", "", "DARC"},  {"", "5", "45", "45"}, {"I", "0", "", "28"},
        {"", "0", "33", "33"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Row(i), expected[i]) << i;
}
