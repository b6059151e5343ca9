// CQ WPX: the received serial, points by band class and continent, the
// prefix once per contest, and the serial sent.
#include "contests/cqwpxc.h"

#include "core/command_rule_texts.h"
#include "core/serial_rules.h"
#include "dx_fixture.h"

using namespace testing_support;

namespace {

// Every contact logged through this fixture carries the same exchange, so the rows of a test
// differ by call and band alone.
class CqwpxTest : public DxLogTest<WpContestNumber> {
protected:
    // The received text 599123 splits into report 599 and serial 123, stored as 0123. When given,
    // `serialText` receives the serial that comes next, not the one just sent.
    LogResult Log(const wxString& call, const wxString& band, wxString* serialText = nullptr)
    {
        return LogWP(Entry(call, band, wxT("CW "), wxT("599123")), Looked(call), serialText);
    }
};

}  // namespace

// The length decides how the digits are split. Up to four digits are a bare serial, even if they
// begin like a report: 5912 on SSB is serial 5912 with the report 59 filled in. Longer text must
// hold the report first, three digits on CW and two on SSB, so 12345 fails on CW but gives 12 and
// 0345 on SSB.
TEST(CqwpxRules, ReceivedSerialForms)
{
    struct Case {
        const char* text;
        const char* mode;
        bool ok;
        const char* report;
        const char* serial;
    } const cases[] = {
        {"123", "CW ", true, "599", "0123"},    {"5991234", "CW ", true, "599", "1234"},
        {"12345", "CW ", false, "", ""},        {"59123", "SSB", true, "59", "0123"},
        {"12345", "SSB", true, "12", "0345"},   {"1234567", "SSB", false, "", ""},
        {"", "CW ", false, "", ""},             {"59912", "CW ", false, "", ""},
        {"5912", "SSB", true, "59", "5912"},    {"69123", "SSB", false, "", ""},
        {"5991", "CW ", true, "599", "5991"},
    };
    // For refused text only the flag is compared; the empty report and serial in those cases are
    // placeholders.
    for (const Case& c : cases) {
        const DxReceived r = WpReceived(wxString::FromUTF8(c.text), wxString::FromUTF8(c.mode));
        EXPECT_EQ(r.ok, c.ok) << c.text << " " << c.mode;
        if (c.ok) {
            EXPECT_EQ(r.report, wxString::FromUTF8(c.report)) << c.text;
            EXPECT_EQ(r.number, wxString::FromUTF8(c.serial)) << c.text;
        }
    }
}

// Another continent gives 3 points on 20, 15 and 10 m and 6 on 160, 80 and 40 m. Another country
// on the same continent gives 1 or 2, but 2 or 4 within North America. The own country gives 1
// whatever the band, and so does a contact whose country is unknown.
TEST(CqwpxRules, PointsByBandClassAndContinent)
{
    const DxStation europe{wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"), wxString(), wxString()};
    const DxStation america{wxT("W1OWN"), wxT("United States"), wxT("NA"), wxString(), wxString()};
    // With no country or continent of its own, this station still gets 6 points for Japan on 40 m,
    // as any continent differs from an empty one.
    const DxStation noHome{wxT("X1OWN"), wxT(""), wxT(""), wxString(), wxString()};
    struct Case {
        const DxStation* station;
        const char* band;
        const char* country;
        const char* continent;
        const char* points;
    } const cases[] = {
        {&europe, " 40 m ", "Japan", "As", "6"},          {&europe, " 20 m ", "Japan", "As", "3"},
        {&europe, "160 m ", "Sweden", "Eu", "2"},         {&europe, " 15 m ", "Sweden", "Eu", "1"},
        {&europe, " 80 m ", "Fed. Rep. of Germany", "Eu", "1"},
        {&europe, " 10 m ", "Fed. Rep. of Germany", "Eu", "1"},
        {&america, " 80 m ", "Canada", "NA", "4"},         {&america, " 15 m ", "Canada", "NA", "2"},
        {&america, " 40 m ", "Japan", "As", "6"},          {&europe, " 40 m ", "", "", "1"},
        {&noHome, " 40 m ", "Japan", "As", "6"},
    };
    for (const Case& c : cases) {
        DxContact contact;
        contact.band = wxString::FromUTF8(c.band);
        contact.country = wxString::FromUTF8(c.country);
        contact.continent = wxString::FromUTF8(c.continent);
        EXPECT_EQ(WpPoints(contact, *c.station), wxString::FromUTF8(c.points))
            << c.country << " on " << c.band << " from " << c.station->country;
    }
}

TEST_F(CqwpxTest, PrefixOncePerContestAndSerialsAdvance)
{
    // Starting at 999 takes the sequence across the change from a padded to a full four-digit
    // serial: 0999 is stored first, then 1000.
    Shell().NextSerial = 999;
    wxString serial;
    ASSERT_TRUE(Log(wxT("DL1ABC"), wxT(" 20 m "), &serial).stored);
    EXPECT_EQ(serial, wxT("1000"));
    Log(wxT("DL1XYZ"), wxT(" 40 m "));   // the same prefix on another band
    Log(wxT("DL1ABC"), wxT(" 20 m "));   // a repeat: still uses a serial
    Log(wxT("DL1OWN"), wxT(" 15 m "));   // the own call
    Log(wxT("JA1ABC"), wxT(" 40 m "));
    EXPECT_EQ(Shell().NextSerial, 1004);
    // The repeat (D) and the own call (I) are stored without points or prefix, yet each uses a
    // serial, so five contacts move the counter from 999 to 1004. DL1XYZ still earns its point, as
    // only the multiplier is limited to once per contest.
    const std::vector<std::string> status = {"", "", "D", "I", ""};
    const std::vector<std::string> points = {"1", "1", "", "", "6"};
    const std::vector<std::string> prefix = {"DL1", "", "", "", "JA1"};
    const auto s = Column("sql_Status"), p = Column("sql_Points"), k = Column("sql_nPref"),
               sent = Column("sql_nmbSent"), rcvd = Column("sql_nmbRcvd");
    // A short result ends the test here, before the loop indexes past it.
    ASSERT_EQ(s.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Trim(s[i]), status[i]) << i;
        EXPECT_EQ(Trim(p[i]), points[i]) << i;
        EXPECT_EQ(Trim(k[i]), prefix[i]) << i;
    }
    EXPECT_EQ(sent[0], wxT("0999"));
    EXPECT_EQ(sent[1], wxT("1000"));
    EXPECT_EQ(rcvd[0], wxT("0123"));
}

// The last number is sent once: the sequence holds there, never turns
// negative, and a contact that would send it again is refused, told, and
// stores nothing.
TEST_F(CqwpxTest, SerialsHoldAtTheirLimitAndAreNeverSentTwice)
{
    ScriptedAsker asker;
    // Two numbers are left, 2147483646 and 2147483647, so two contacts fit before the limit.
    Shell().NextSerial = LastSerial - 1;
    wxString serial;
    ASSERT_TRUE(Log(wxT("DL1ABC"), wxT(" 20 m "), &serial).stored);
    EXPECT_EQ(serial, wxT("2147483647"));
    ASSERT_TRUE(Log(wxT("DL1XYZ"), wxT(" 20 m "), &serial).stored);
    // The counter reads 2147483647 both before and after that number is sent, so its value alone
    // does not show whether the last serial is used up.
    EXPECT_EQ(Shell().NextSerial, LastSerial);
    EXPECT_TRUE(asker.asked.empty());

    // A new call on another band would otherwise count, so the spent serials are the only reason
    // for this refusal.
    EXPECT_FALSE(Log(wxT("JA1ABC"), wxT(" 40 m ")).stored);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxString::FromUTF8(command_texts::SerialsUsedUp));
    EXPECT_EQ(asker.asked[0].caption, wxString::FromUTF8(command_texts::SerialsUsedUpCaption));
    EXPECT_EQ(Shell().NextSerial, LastSerial);
    const auto sent = Column("sql_nmbSent");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], wxT("2147483646"));
    EXPECT_EQ(sent[1], wxT("2147483647"));
}

// The label pads to three digits and sets them apart with spaces, so 7 reads 0 0 7, while 1000 is
// shown plain. The stored serials differ in being padded to four.
TEST_F(CqwpxTest, SerialLabelOfTheSetUp)
{
    Shell().NextSerial = 7;
    EXPECT_EQ(WpSetupControls(Config()).infoLine, wxT("0 0 7"));
    Shell().NextSerial = 1000;
    EXPECT_EQ(WpSetupControls(Config()).infoLine, wxT("1000"));
}
