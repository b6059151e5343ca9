/*
 * Checks how a call sign, a contest number and the country database settle a station's side in a
 * contest, and what the dialog page then shows. A fixture makes a temporary folder with a small
 * database; its helper builds a page, then runs the call-sign handler on that same page and
 * record. The page must come first, because the handler changes its controls in place. Tests then
 * apply another call or a chosen country without a new build, so the record, page and country text
 * carry over from step to step. The last test needs no fixture and checks which texts pass as a
 * call sign.
 */
#include "config/call_class.h"
#include "config/config_lists.h"
#include "config/config_pages.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/cty_import.h"
#include "core/dxccdb.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// A working folder with DXCC.db3 from the small country file, and the
// entities the side rules need that the file leaves out.
class Classification : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once; GoogleTest then skips the test body but still runs
    // TearDown.
    void SetUp() override
    {
        // The country name caches outlive a single test, so they are reset here before the new
        // database is made and again in TearDown.
        ResetCountryNameCaches();
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file("DXCC.db3").c_str(), &db), SQLITE_OK);
        // Columns are prefix, name and continent. The continent becomes the part in parentheses of
        // texts such as "Poland (Eu)". The zones are the same for each row because no test here
        // looks at them.
        const char* rows[][3] = {{"KL7", "Alaska", "NA"},       {"KH6", "Hawaii", "Oc"},
                                 {"SP", "Poland", "Eu"},        {"YB", "Indonesia", "Oc"},
                                 {"BY", "China", "As"},         {"JD1", "Ogasawara", "As"},
                                 {"P2", "Papua New Guinea", "Oc"}, {"3X", "Guinea", "Af"}};
        for (const auto& row : rows) {
            sqlite3_stmt* st = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db,
                                         "INSERT INTO dxccTbl (dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, "
                                         "dxcc_cqZone, dxcc_Type) VALUES (?, ?, ?, '28', '15', '1');",
                                         -1, &st, nullptr),
                      SQLITE_OK);
            // SQLite numbers parameters from 1, hence i + 1. SQLITE_STATIC makes no copy of the
            // text, which is fine because string literals outlive the statement.
            for (int i = 0; i < 3; ++i)
                sqlite3_bind_text(st, i + 1, row[i], -1, SQLITE_STATIC);
            // An EXPECT, not an ASSERT, so that a refused insert is reported and the statement is
            // still finalized.
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        }
        // By now each statement has been finalized; sqlite3_close refuses with SQLITE_BUSY while
        // one is still open.
        sqlite3_close(db);
    }
    void TearDown() override { ResetCountryNameCaches(); }

    // With dxcc false only the flag says there is no database: DXCC.db3 still lies in the folder,
    // so those tests prove that the flag is obeyed.
    PageContext Context(int contest, const char* call, bool dxcc = true) const
    {
        PageContext ctx;
        ctx.contestName = W(PaddedContestName(contest));
        ctx.contestFolder = dir.wxPath();
        ctx.callText = W(call);
        ctx.dxccAvailable = dxcc;
        // A fixed day keeps the page from depending on the date of the test run.
        ctx.today = CalendarDate{2024, 1, 10};
        return ctx;
    }

    // The dialog's order: the page is built, then the call-sign handler runs.
    CallSignOutcome BuildAndClassify(int contest, const char* call, ContestConfig& r, PageModel& page,
                                     bool dxcc = true, int locationRow = -1)
    {
        page = BuildPageModel(Context(contest, call, dxcc), r);
        // The handler gets the same contest, call and database flag as the page build above; if
        // they differed, the page would hold controls of another case.
        CallSignInput in;
        in.contestNo = contest;
        in.contestName = W(PaddedContestName(contest));
        in.callText = W(call);
        in.dxccAvailable = dxcc;
        in.locationRow = locationRow;
        // Taken from the record after the page build and before the handler. It lives in the
        // fixture so that a test can hand it to a later ApplyCallSign, or read it afterwards.
        countryText = CountryTextOf(r);
        return ApplyCallSign(page, in, countryText, r);
    }

    // The three values differ so that a field's text tells where it came from: "ME" is the state,
    // "100" the power, "25" the zone. With contest 14, DL1ABC must show "100" and W1AW "ME".
    static ContestConfig Fresh()
    {
        ContestConfig r;
        SetDialogDefaults(r);
        SetField(r.cf_State, wxT("ME"));
        r.cf_TxOutput = 100;
        r.cf_CqZone = 25;
        return r;
    }

    TempWorkDir dir;
    wxString countryText;
};

TEST_F(Classification, WholeNamesAndContinents)
{
    // "Papua New Guinea (Oc)" contains "Guinea", so a search for a part of the name would wrongly
    // match; it is tried both ways round. Two empty texts are not the same entity, so an unknown
    // country never equals another unknown one.
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Guinea (Af)", "Guinea (Af)", true},
        {"Papua New Guinea (Oc)", "Guinea (Af)", false},
        {"Guinea (Af)", "Papua New Guinea (Oc)", false},
        {"Canada (NA) 05", "Canada (NA)", true},  // a zone after the parentheses is no part of the entity
        {"Canada (NA)", "Canada (SA)", false},
        {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameEntity(W(c.a), W(c.b)), c.same) << c.a << " / " << c.b;

    EXPECT_TRUE(IsEntityNamed(W("Alaska (NA)"), W("Alaska")));
    EXPECT_FALSE(IsEntityNamed(W("Alaska Highway (NA)"), W("Alaska")));
    const EntityText split = SplitCountryText(W("Cocos [Keeling] Islands (Oc)"));
    EXPECT_EQ(split.name, W("Cocos [Keeling] Islands"));
    EXPECT_EQ(split.continent, W("Oc"));

    // Asia is the continent, not a part of a name.
    ContestConfig r = Fresh();
    // The host entity is read from the record: 2 is the host's own side, 1 the rest of Asia, 0
    // everyone else.
    SetField(r.cf_HostName, wxT("Japan (As)"));
    EXPECT_EQ(AsiaSide(W("China (As)"), W("BY1AA"), r), 1);
    EXPECT_EQ(AsiaSide(W("Asia Minor (Eu)"), W("TA1AA"), r), 0);
    EXPECT_EQ(AsiaSide(W("Japan (As)"), W("JA1AA"), r), 2);
    // Ogasawara is not the host's name, yet it counts as the host side, so comparing the entity
    // with cf_HostName alone is not enough.
    EXPECT_EQ(AsiaSide(W("Ogasawara (As)"), W("JD1AA"), r), 2);
}

TEST_F(Classification, SidesAndFieldsOfTheDxContests)
{
    struct Case {
        int contest;
        const char* call;
        int side;            // the flag the contest keeps (cf_ArrlSide, cf_HostStn, cf_SpStn, cf_AsiaSide, cf_ZlStn)
        const char* label;   // label of the state or exchange field; "" none
        bool digitsOnly;
        const char* text;    // its text
    } cases[] = {
        {14, "W1AW", 1, "US State:", false, "ME"},
        {14, "VE3ABC", 2, "Province:", false, "ME"},
        {14, "DL1ABC", 0, "TX Output:", true, "100"},
        {15, "XE1ABC", 3, "US State:", false, "ME"},
        {15, "KL7ABC", 1, "US State:", false, "ME"},
        {15, "KH6ABC", 1, "US State:", false, "ME"},
        {15, "VE3ABC", 2, "Province:", false, "ME"},
        {15, "W1AW/MM", -1, "Region:", false, "ME"},
        {15, "DL1ABC", 0, "", false, ""},
        {17, "JA1ABC", 1, "Prefctr No:", true, "25"},
        {17, "JD1ABC", 1, "Prefctr No:", true, "25"},
        {17, "DL1ABC", 0, "CQ Zone:", true, "25"},
        {18, "SP5ABC", 1, "", false, ""},
        {18, "DL1ABC", 0, "", false, ""},
        {20, "JA1ABC", 2, "Op Age:", true, ""},
        {20, "BY1ABC", 1, "Op Age:", true, ""},
        {20, "P29ABC", 0, "Op Age:", true, ""},
        {21, "YB0ABC", 1, "", false, ""},
        {21, "VK3ABC", 0, "", false, ""},
        {22, "SM5ABC", 1, "", false, ""},
        {22, "DL1ABC", 0, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contest << " " << c.call);
        ContestConfig r = Fresh();
        // A flag the handler fails to write stays 7 and the comparison fails, even where the
        // expected side is 0. cf_ZlStn is left alone because no row here reads it.
        r.cf_ArrlSide = r.cf_HostStn = r.cf_SpStn = r.cf_AsiaSide = 7;  // nothing valid stored
        PageModel page;
        const CallSignOutcome out = BuildAndClassify(c.contest, c.call, r, page);
        const int flag = c.contest == 14 || c.contest == 15 ? r.cf_ArrlSide
                         : c.contest == 18                  ? r.cf_SpStn
                         : c.contest == 20                  ? r.cf_AsiaSide
                                                            : r.cf_HostStn;
        EXPECT_EQ(flag, c.side);
        const CfgCtrl field = c.contest == 14 || c.contest == 15 ? CfgCtrl::StateText : CfgCtrl::Exchange;
        // For contest 15 and DL1ABC the page has no state field, so these lines also rely on Get
        // giving an empty label and text for an absent control.
        EXPECT_EQ(page.Get(field).label, W(c.label));
        EXPECT_EQ(page.Get(field).text, W(c.text));
        EXPECT_EQ(page.Get(field).digitsOnly, c.digitsOnly);
        EXPECT_FALSE(page.Has(CfgCtrl::LocationRadio));  // the country database decides
        if (c.contest == 18) {
            EXPECT_EQ(page.Has(CfgCtrl::ProvinceChoice), c.side == 1);
        }
        if (c.contest == 21 || c.contest == 22) {
            // Must stop the test when the value is absent, since reading an empty optional is
            // undefined behaviour.
            ASSERT_TRUE(out.saveEnabled.has_value());
            EXPECT_EQ(*out.saveEnabled, c.side == 0);
            EXPECT_EQ(page.Has(CfgCtrl::PageNote), c.side == 1);
            if (c.side == 1) {
                EXPECT_TRUE(page.Get(CfgCtrl::PageNote).label.StartsWith(W("SORRY!   Quon does not support")));
            }
        }
    }
}

TEST_F(Classification, ACallChangedWhileTypingMovesTheSide)
{
    // ARRL International DX: from a DX call to a US call the power field
    // becomes the state field with the stored state, and back.
    ContestConfig r = Fresh();
    PageModel page;
    BuildAndClassify(14, "DL1ABC", r, page);
    ASSERT_EQ(r.cf_ArrlSide, 0);
    // From here the handler runs alone on the page built for DL1ABC. The same input is reused
    // below, so its contest number and name must change together.
    CallSignInput in;
    in.contestNo = 14;
    in.contestName = W(PaddedContestName(14));
    in.callText = W("K1ABC");
    in.dxccAvailable = true;
    ApplyCallSign(page, in, countryText, r);
    EXPECT_EQ(r.cf_ArrlSide, 1);
    EXPECT_EQ(page.Get(CfgCtrl::StateText).label, W("US State:"));
    EXPECT_FALSE(page.Get(CfgCtrl::StateText).digitsOnly);
    EXPECT_EQ(page.Get(CfgCtrl::StateText).text, W("ME"));

    // ARRL 10-Meter: a DX station has no field; a US call makes it appear.
    r = Fresh();
    BuildAndClassify(15, "DL1ABC", r, page);
    EXPECT_FALSE(page.Has(CfgCtrl::StateText));
    in.contestNo = 15;
    in.contestName = W(PaddedContestName(15));
    in.callText = W("KH6ABC");
    ApplyCallSign(page, in, countryText, r);
    // The label depends on the path. A page built for KH6ABC says "US State:", as the table above
    // expects; a field added to a page built for DL1ABC says "State:".
    EXPECT_EQ(page.Get(CfgCtrl::StateText).label, W("State:"));
    EXPECT_EQ(page.Get(CfgCtrl::StateText).id, 6084);

    // A call the database does not know leaves the side as it was.
    in.callText = W("QQ1ABC");
    ApplyCallSign(page, in, countryText, r);
    // The 1 was set by KH6ABC just before.
    EXPECT_EQ(r.cf_ArrlSide, 1);

    // Scandinavian Activity: a foreign call enables "Save Config" again.
    r = Fresh();
    // Reads the optional directly, which holds because the handler sets it for this contest on
    // both sides.
    EXPECT_FALSE(*BuildAndClassify(22, "SM5ABC", r, page).saveEnabled);
    in.contestNo = 22;
    in.contestName = W(PaddedContestName(22));
    in.callText = W("DL1ABC");
    EXPECT_TRUE(*ApplyCallSign(page, in, countryText, r).saveEnabled);
    EXPECT_FALSE(page.Has(CfgCtrl::PageNote));
}

TEST_F(Classification, CandidateChoiceDecidesTheSide)
{
    // VK0 is both Heard Island and Macquarie Island: the operator chooses.
    ContestConfig r = Fresh();
    PageModel page;
    BuildAndClassify(14, "VK0ABC", r, page);
    const CtrlModel& choice = page.Get(CfgCtrl::CountryChoice);
    // Must stop here on a wrong count, as the choices below make sense only with both candidates
    // offered.
    ASSERT_EQ(choice.rows.size(), 2u);
    EXPECT_EQ(choice.id, 6063);
    EXPECT_EQ(r.cf_ArrlSide, 0);

    // A chosen US entity: "Sate Code:" as the handler labels it.
    EXPECT_TRUE(ApplyCountryChoice(page, DescriptorOf(14), GetField(r.cf_UsaName), W("VK0ABC"), r));
    // The return value tells whether the side moved: 0 to 1 gives true, the same choice again
    // gives false. A blank choice, or a contest without this rule, gives false too.
    EXPECT_EQ(r.cf_ArrlSide, 1);
    EXPECT_EQ(page.Get(CfgCtrl::StateText).label, W("Sate Code:"));
    EXPECT_FALSE(ApplyCountryChoice(page, DescriptorOf(14), GetField(r.cf_UsaName), W("VK0ABC"), r));  // no change
    EXPECT_FALSE(ApplyCountryChoice(page, DescriptorOf(14), W("  "), W("VK0ABC"), r));
    // Other contests: nothing.
    EXPECT_FALSE(ApplyCountryChoice(page, DescriptorOf(12), W("Canada (NA)"), W("VK0ABC"), r));

    // Back to 0 so that the next choice is a change. The page is still the one built for contest
    // 14; only the descriptor is now that of contest 15.
    r.cf_ArrlSide = 0;
    EXPECT_TRUE(ApplyCountryChoice(page, DescriptorOf(15), W("Marine Mobile (Mb)"), W("VK0ABC"), r));
    EXPECT_EQ(page.Get(CfgCtrl::StateText).label, W("Region Code:"));
}

TEST_F(Classification, WithoutTheCountryDatabase)
{
    // Polish DX: "Location" picks the side, the province follows.
    ContestConfig r = Fresh();
    SetField(r.cf_SpPrvnc, wxT("K"));
    PageModel page;
    // The last argument is the chosen "Location" row: 1 is the Polish side, 0 the foreign one. The
    // call stays SP5ABC in both builds, so only the row can move the side.
    BuildAndClassify(18, "SP5ABC", r, page, false, 1);
    EXPECT_EQ(r.cf_SpStn, 1);
    EXPECT_EQ(countryText, W("Poland (Eu)"));
    ASSERT_TRUE(page.Has(CfgCtrl::ProvinceChoice));
    // Only the first character is compared, since the row begins with the stored code and may go
    // on with more text.
    EXPECT_EQ(page.Get(CfgCtrl::ProvinceChoice).SelectedRow().Left(1), W("K"));
    EXPECT_EQ(GetField(r.cf_PolandName), W("Poland (Eu)"));

    BuildAndClassify(18, "SP5ABC", r, page, false, 0);
    EXPECT_EQ(r.cf_SpStn, 0);
    EXPECT_FALSE(page.Has(CfgCtrl::ProvinceChoice));

    // The other rules show "Location" with the stored side, or do nothing.
    r = Fresh();
    // Stored before the build, because without the database the radio box takes its selection from
    // the record.
    r.cf_AsiaSide = 2;
    BuildAndClassify(20, "JA1ABC", r, page, false);
    EXPECT_EQ(page.Get(CfgCtrl::LocationRadio).SelectedRow(), W("Japan"));
    r.cf_ArrlSide = 2;
    // With the database W1AW would give side 1. Here the stored 2 must survive and "Cdn" stay
    // selected, which shows that the call is not consulted.
    BuildAndClassify(14, "W1AW", r, page, false);
    EXPECT_EQ(r.cf_ArrlSide, 2);
    EXPECT_EQ(page.Get(CfgCtrl::LocationRadio).SelectedRow(), W("Cdn"));
}

TEST_F(Classification, NewZealandRulesFollowTheCall)
{
    // No database is used, so the call alone decides. The warning is separate from the flag: in
    // contest 23 both VK3ABC and DL1ABC give 0, but only DL1ABC is warned.
    struct Case {
        int contest;
        const char* call;
        int zl;
        bool warning;
        const char* rows;  // rows of the category (23) or the station type (24)
    } cases[] = {
        {23, "ZL2ABC", 1, false, "(Select Section)|Mixed SSB & CW|CW Only|SSB Only"},
        {23, "VK3ABC", 0, false, "(Select Section)|Non-ZL"},
        {23, "DL1ABC", 0, true, "(Select Section)|Non-ZL"},
        {23, "", 0, true, "(Select Section)|Non-ZL"},  // the handler warns also for an empty call
        {24, "ZL2ABC", 1, false, "Home Station|Field Station"},
        {24, "DL1ABC", 0, true, "Home Station"},
        {24, "", 0, false, "Home Station"},
        {25, "ZL2ABC", 1, false, ""},
        {25, "DL1ABC", 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contest << " '" << c.call << "'");
        ContestConfig r = Fresh();
        PageModel page;
        BuildAndClassify(c.contest, c.call, r, page, false);
        EXPECT_EQ(r.cf_ZlStn, c.zl);
        EXPECT_EQ(page.Has(CfgCtrl::WarnLabel), c.warning);
        // Contest 25 has no row list to compare.
        if (c.contest == 25)
            continue;
        const CtrlModel& m = page.Get(c.contest == 23 ? CfgCtrl::CategoryChoice : CfgCtrl::StationChoice);
        wxString rows;
        // Joins the rows with "|" so that one comparison covers their number, order and wording:
        // two rows become "(Select Section)|Non-ZL".
        for (const wxString& row : m.rows)
            rows += (rows.empty() ? wxT("") : wxT("|")) + row;
        EXPECT_EQ(rows, W(c.rows));
    }
}

}  // namespace

TEST(OwnCall, IsACallSignOrRefused)
{
    // Blanks around the call and small letters are accepted, blanks inside are not. Up to three
    // parts may be joined by slashes, as in "VK2/G3ABC/P"; a fourth part or an empty one is
    // refused. Three parts are not enough by themselves: "VK3ABC/TMP/NEWC2" has the shape of a
    // path and fails. Letters alone or digits alone are no call.
    struct Case {
        const char* text;
        bool callSign;
    } cases[] = {
        {"VK3ABC", true},         {"vk3abc", true},          {"VK3ABC/P", true},     {"VK3ABC/QRP", true},
        {"VK2/G3ABC", true},      {"VK2/G3ABC/P", true},     {"VK3ABC/W6", true},    {"W1AW/VK2", true},     {"VI100ANZAC", true},   {"4U1ITU", true},
        {" ZL2AB ", true},        {"VK3ABC/TMP/NEWC2", false}, {"VK3ABC/NEWCASTLE", false},
        {"/home/op/contest", false}, {"VK3ABC//P", false},   {"VK3 ABC", false},     {"VK3ABC-1", false},
        {"123", false},           {"VKABC", false},          {"AB", false},          {"", false},
        {"VK2/G3ABC/P/QRP", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOwnCallSign(W(c.text)), c.callSign) << c.text;
}
