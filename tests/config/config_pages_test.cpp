/*
 * Checks the page models that BuildPageModel makes from a PageContext and a ContestConfig, with no
 * dialog on screen. A typical test takes a record filled by SetDialogDefaults, changes the few
 * fields it is about, builds a page and then reads both the PageModel and the record, because a
 * build writes into the record too. Order therefore matters: a record used for a second build
 * carries what the first one left in it. Further tests cover the work around a build: descriptor
 * facts, the contact count, the lock for logged contacts, the contest choice list and the choices
 * kept before a rebuild.
 */
#include "config/config_lists.h"
#include "config/config_pages.h"
#include "config/config_texts.h"
#include "contests/contest_table.h"
#include "contests/pocc.h"
#include "core/ctables.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

using namespace testing_support;

namespace {

// The conversion is named explicitly, so the expected texts do not depend on the locale the tests
// run under.
wxString W(const char* s) { return wxString::FromUTF8(s); }

// Gives the name with its padding, which is the form the rows of the contest choice have;
// ContestChoiceRowsAndNumbers compares the two row by row.
wxString NameOf(int contest) { return wxString::FromUTF8(PaddedContestName(contest)); }

// Describes a dialog with a contest and a folder chosen. The folder must not be empty here:
// FolderAndPostContestModeDisableTheChoices shows that the category and contest choices are
// disabled without one. Log count and post-contest mode stay as PageContext sets them, and a test
// that needs them changes them afterwards.
PageContext Context(int contest, const char* call = "VK3ABC")
{
    PageContext ctx;
    ctx.contestName = NameOf(contest);
    ctx.contestFolder = wxT("/tmp/contest");
    ctx.callText = W(call);
    // A fixed day keeps the calendar's answers the same whenever the tests run. Seen from 10
    // January 2024, contest 12 gets 2024-11-23 for CW and contest 13 gets 2024-05-25, the dates
    // StartDateFromTheRecordOrTheCalendar expects.
    ctx.today = CalendarDate{2024, 1, 10};
    return ctx;
}

// The tables below lean on these defaults when they set only one or two fields: mode "SSB",
// category "(Select Category)" and an empty database type, as DialogDefaultsAndCountryText checks.
ContestConfig DialogRecord()
{
    ContestConfig r;
    SetDialogDefaults(r);
    return r;
}

// The controls Save reads, named, in a fixed order.
const std::pair<CfgCtrl, const char*> Listed[] = {
    {CfgCtrl::CategoryChoice, "Category"}, {CfgCtrl::StartDate, "Date"},      {CfgCtrl::DbTypeRadio, "DbType"},
    {CfgCtrl::Exchange, "Exchange"},       {CfgCtrl::StateText, "State"},     {CfgCtrl::ItuZone, "Itu"},
    {CfgCtrl::ModeRadio, "Mode"},          {CfgCtrl::Qrp, "Qrp"},             {CfgCtrl::MultiOp, "MultiOp"},
    {CfgCtrl::NetStat, "NetStat"},         {CfgCtrl::Locator, "Locator"},     {CfgCtrl::AddLctrs, "AddLctrs"},
    {CfgCtrl::Shire, "Shire"},             {CfgCtrl::StationChoice, "Station"}, {CfgCtrl::NmbrTx, "NmbrTx"},
    {CfgCtrl::DefaultTxPower, "TxPwr"},    {CfgCtrl::LocationRadio, "Location"}, {CfgCtrl::ProvinceChoice, "Province"},
    {CfgCtrl::BranchChoice, "Branch"},     {CfgCtrl::BlnkSave, "BlnkSave"},   {CfgCtrl::ManualFreq, "ManFrq"},
    {CfgCtrl::ContestRadar, "Radar"},      {CfgCtrl::PostContest, "Post"},    {CfgCtrl::TrnvtButton, "Trnvt"},
};

// Joins the names in the order of Listed, not in the order the page holds its controls, so an
// expected text has to follow Listed too: "Category Date Post", never "Date Category Post". A
// control that is not in Listed, such as CategoryLabel, goes unseen here even when the page has
// it.
std::string Present(const PageModel& page)
{
    std::string out;
    for (const auto& [c, name] : Listed)
        if (page.Has(c))
            out += (out.empty() ? "" : " ") + std::string(name);
    return out;
}

}  // namespace

// Compares the whole text of Present, so an extra control fails a case just as a lost one does.
// Contest 8 comes twice because its page depends on the call: a VK call gets Shire, a ZL call gets
// Exchange instead. The record holds defaults only, which is why controls that need a
// multi-operator category, such as NetStat, are in no row. Contest 26 is left to the next test.
TEST(ConfigPages, WhichRowsEachContestShows)
{
    struct Case {
        int contest;
        const char* call;
        const char* controls;
    } cases[] = {
        {0, "VK3ABC", "Category Date Post"},
        {1, "VK3ABC", "Category Date DbType Exchange Post Trnvt"},
        {2, "VK3ABC", "Category Date Qrp Post"},
        {3, "VK3ABC", "Category Date DbType Post"},
        {4, "VK3ABC", "Category Date Post"},
        {5, "VK3ABC", "Category Date DbType Locator Station BlnkSave Post Trnvt"},
        {6, "VK3ABC", "Category Date Locator AddLctrs Post Trnvt"},
        {7, "VK3ABC", "Category DbType Locator Station BlnkSave ManFrq Radar Post Trnvt"},
        {8, "VK3ABC", "Category Date Shire Post"},
        {8, "ZL2ABC", "Category Date Exchange Post"},
        {9, "VK3ABC", "Category Date DbType Locator Station NmbrTx TxPwr Post"},
        {10, "VK3ABC", "Category Date DbType Mode Post"},
        {11, "VK3ABC", "Category Date Post"},
        {12, "VK3ABC", "Category Date DbType Exchange Mode Post"},
        {13, "VK3ABC", "Category Date DbType Mode Post"},
        {14, "VK3ABC", "Category Date DbType State Mode Location Post"},
        {15, "VK3ABC", "Category Date Mode Location Post"},
        {16, "VK3ABC", "Category Date Itu Mode Post"},
        {17, "VK3ABC", "Category Date Exchange Mode Location Post"},
        {18, "VK3ABC", "Category Date Mode Location Post"},
        {19, "VK3ABC", "Date Post"},
        {20, "VK3ABC", "Category Date DbType Exchange Mode Location Post"},
        {21, "VK3ABC", "Category Date Mode Location Post"},
        {22, "VK3ABC", "Category Date Mode Post"},
        {23, "ZL2ABC", "Category Date Post"},
        {24, "ZL2ABC", "Category Date Station Post"},
        {25, "ZL2ABC", "Category Date Post"},
        {27, "VK3ABC", "Post"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "contest " << c.contest << " call " << c.call);
        // Each case needs its own record, since the build writes into it and would hand one
        // contest's fields on to the next.
        ContestConfig r = DialogRecord();
        const PageModel page = BuildPageModel(Context(c.contest, c.call), r);
        EXPECT_EQ(Present(page), c.controls);
        // The build stores the contest's number in the record. For contest 19 that is still 19,
        // although its page number is -1.
        EXPECT_EQ(r.cf_ContestNo, c.contest);
    }
}

// Separates two kinds of contest that lack a page of their own. Number 26 falls back to page 0, as
// if no contest were chosen; number 19 gets -1, keeps its own number and still shows the date and
// post-contest rows.
TEST(ConfigPages, ContestNumbersWithoutAPageShowPageZero)
{
    ContestConfig r = DialogRecord();
    PageContext ctx = Context(26);
    PageModel page = BuildPageModel(ctx, r);
    EXPECT_EQ(page.page, 0);
    // The number falls back together with the page, so the record does not name a contest that the
    // dialog is not showing.
    EXPECT_EQ(r.cf_ContestNo, 0);
    // The choice is there, but its single row is a prompt, so no category can be picked yet.
    EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).rows, std::vector<wxString>{W("(Select Contest First)")});

    // Russian DX has no page: no category choice at all.
    page = BuildPageModel(Context(19), r);
    EXPECT_EQ(page.page, -1);
    EXPECT_FALSE(page.Has(CfgCtrl::CategoryChoice));
}

// "AskSave" is offered for every contest but the Portable Operations
// Challenge, and not before a contest is chosen.
TEST(ConfigPages, AskSaveOfferedByEveryContestButOne)
{
    // Runs over all descriptors, so a contest added later is expected to offer "AskSave" unless
    // this condition is changed with it.
    for (int contest = 0; contest < ContestCount; ++contest)
        EXPECT_EQ(DescriptorOf(contest).offersAskSave, contest != 0 && contest != PoContestNumber) << contest;
}

// The configuration dialog's facts of each contest, as the descriptors give
// them: a contest left out of one list changes what its page does.
TEST(ConfigPages, ContestFactsOfThePages)
{
    // Collects the names of the contests for which a predicate holds. A set makes the order of the
    // expected lists irrelevant; it would also merge two descriptors that had the same name.
    const auto having = [](auto fact) {
        std::set<std::string> names;
        for (int contest = 0; contest < ContestCount; ++contest)
            if (fact(DescriptorOf(contest)))
                names.insert(DescriptorOf(contest).name);
        return names;
    };
    using Names = std::set<std::string>;
    EXPECT_EQ(having([](const ContestDescriptor& d) { return d.calendar.dialogKeepsStoredStart; }),
              (Names{"Station Log", "Spr/Sum/Win VHF-UHF"}));
    // For these contests a saved start date belongs to one mode.
    // StartDateFromTheRecordOrTheCalendar shows the effect with "CQ WorldWide DX": the saved date
    // is used when the stored mode fits and passed over when it does not.
    EXPECT_EQ(having([](const ContestDescriptor& d) { return d.calendar.storedStartPerMode; }),
              (Names{"ARRL Intnl DX", "Japan Intnl DX", "Oceania DX", "CQ WorldWide DX", "CQ W/Wide WPX",
                     "All Asian DX"}));
    EXPECT_EQ(having([](const ContestDescriptor& d) { return d.pageChoosesCategory; }),
              (Names{"Oceania DX", "VK Shires", "Polish DX", "Oceanic Activity Nights", "NZART Memorial",
                     "Remembrance Day", "Station Log", "Felsk Mem FD"}));
    // The lock test meets both sides of this fact: with contacts logged the category stays enabled
    // for contest 12, which is listed here, and is disabled for contest 18, which is not.
    EXPECT_EQ(having([](const ContestDescriptor& d) { return d.categoryOpenWithContacts; }),
              (Names{"ARRL Intnl DX", "CQ WorldWide DX", "CQ W/Wide WPX", "Oceania DX", "Japan Intnl DX",
                     "All Asian DX", "Russian DX", "Scandinavian Activity"}));
    EXPECT_EQ(having([](const ContestDescriptor& d) { return d.callSignLockedWithContacts; }),
              (Names{"Russian DX", "Polish DX"}));
    // This is not the same as having a LocationRadio. WhichRowsEachContestShows finds that control
    // on the pages of contests 14, 15, 17, 18, 20 and 21, while this fact holds for three
    // contests.
    EXPECT_EQ(having([](const ContestDescriptor& d) { return d.locationRow != LocationRow::Nothing; }),
              (Names{"ARRL Intnl DX", "Japan Intnl DX", "Polish DX"}));
}

// One record goes through three builds. The first shows which fields the page resets, the second
// what a multi-operator category adds, and the third that the category left in the record works
// the same way for contest 3.
TEST(ConfigPages, RemembranceDayAndTransTasmanPage)
{
    ContestConfig r = DialogRecord();
    r.cf_Exchange = 0;
    // Starts at 1 so that the 0 expected below can only come from the build.
    r.cf_Qrp = 1;
    PageModel page = BuildPageModel(Context(1), r);
    // The default mode is "SSB", so "MIX" shows that the page sets the mode itself.
    EXPECT_EQ(GetField(r.cf_Mode), W("MIX"));
    EXPECT_EQ(r.cf_Qrp, 0);
    EXPECT_EQ(r.cf_MultiOp, 0);
    const CtrlModel& years = page.Get(CfgCtrl::Exchange);
    EXPECT_EQ(years.label, W("Years Licenced:"));
    EXPECT_EQ(years.id, 6079);
    EXPECT_TRUE(years.digitsOnly);
    // A stored 0 is shown as an empty field, not as "0"; the 42 further down appears as "42".
    EXPECT_TRUE(years.text.empty());
    EXPECT_FALSE(page.Has(CfgCtrl::NetStat));

    // A multi-operator record shows the network controls.
    SetField(r.cf_Category, wxT("multi op"));
    r.cf_Exchange = 42;
    r.cf_NetStn = 0;
    page = BuildPageModel(Context(1), r);
    EXPECT_EQ(page.Get(CfgCtrl::Exchange).text, W("42"));
    // The record says "multi op" in small letters and the row "Multi Op" is still found, so the
    // category is looked up without regard to case. The build then derives cf_MultiOp from that
    // category.
    EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).SelectedRow(), W("Multi Op"));
    EXPECT_EQ(r.cf_MultiOp, 1);
    ASSERT_TRUE(page.Has(CfgCtrl::NetStat));
    EXPECT_FALSE(page.Get(CfgCtrl::NetStat).ticked);
    // NetId follows the NetStat tick: cf_NetStn is 0, so the box is unticked and the field beside
    // it is disabled.
    EXPECT_FALSE(page.Get(CfgCtrl::NetId).enabled);

    // Trans-Tasman: the same page without "Years Licenced:".
    page = BuildPageModel(Context(3), r);
    EXPECT_FALSE(page.Has(CfgCtrl::Exchange));
    // The record still holds the multi-operator category set above, and that is what brings the
    // network controls onto this page too.
    EXPECT_TRUE(page.Has(CfgCtrl::NetStat));
}

// Tells apart what the page selects and what the record keeps. An empty category is filled with
// the page's default and written back: contest 2 stores "Portable". Contest 4 replaces "CW " by
// "Mixed" and locks the choice. On contest 11 "yl member" selects "YL Member" but keeps its own
// spelling. On contest 25 the unknown "nothing" shows the prompt and stays in the record.
TEST(ConfigPages, PagesThatFixTheirCategory)
{
    struct Case {
        int contest;
        const char* stored;
        const char* selected;
        const char* kept;  // cf_Category after the build
        bool enabled;
    } cases[] = {
        {2, "", "Portable", "Portable", true},
        {2, "Home", "Home", "Home", true},
        {4, "CW ", "Mixed", "Mixed", false},
        {5, "", "All Band/All Mode", "All Band/All Mode", false},
        {6, "", "All Bands, All Modes", "All Bands, All Modes", true},
        {7, "", "All Bands", "All Bands", true},
        {9, "", "All Bands", "All Bands", true},
        {11, "yl member", "YL Member", "yl member", true},
        {25, "WARO Member", "WARO Member", "WARO Member", true},
        {25, "nothing", "(Select Category)", "nothing", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "contest " << c.contest << " '" << c.stored << "'");
        ContestConfig r = DialogRecord();
        // Overwrites the default "(Select Category)" in each case, so an empty text here means a
        // record with no category at all.
        SetField(r.cf_Category, W(c.stored));
        const PageModel page = BuildPageModel(Context(c.contest), r);
        EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).SelectedRow(), W(c.selected));
        EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).enabled, c.enabled);
        EXPECT_EQ(GetField(r.cf_Category), W(c.kept));
    }
    // QRP Hours takes no start date; the seasonal field days and the
    // station log have none.
    ContestConfig r = DialogRecord();
    // The control is present, as the "Date" for contest 2 in WhichRowsEachContestShows says, but
    // it cannot be changed. The station log below has no date control whatever.
    EXPECT_FALSE(BuildPageModel(Context(2), r).Get(CfgCtrl::StartDate).enabled);
    const PageModel station = BuildPageModel(Context(27), r);
    EXPECT_FALSE(station.Has(CfgCtrl::CategoryLabel));
    EXPECT_FALSE(station.Has(CfgCtrl::CategoryChoice));
    EXPECT_FALSE(station.Has(CfgCtrl::StartDate));
}

// The call decides two things here. A ZL call sets cf_ZlStn to 1 and others set it to 0. On
// contests 23 and 24 a call that is neither ZL nor VK, such as DL1ABC, also brings a warning; an
// empty call on contest 23 does not, and contest 25 does not warn about DL1ABC.
TEST(ConfigPages, NewZealandPagesFollowTheCall)
{
    struct Case {
        int contest;
        const char* call;
        int zl;
        const char* firstRow;
        bool warning;
    } cases[] = {
        {23, "ZL2ABC", 1, "(Select Section)", false},
        {23, "VK3ABC", 0, "(Select Section)", false},
        {23, "DL1ABC", 0, "(Select Section)", true},
        {23, "", 0, "(Select Section)", false},
        {24, "DL1ABC", 0, "All Band/All Mode", true},
        {24, "VK3ABC", 0, "All Band/All Mode", false},
        {25, "ZL2ABC", 1, "(Select Category)", false},
        {25, "DL1ABC", 0, "(Select Category)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contest << " " << c.call);
        ContestConfig r = DialogRecord();
        // Neither 0 nor 1, so a build that left the field alone could not pass.
        r.cf_ZlStn = 7;
        const PageModel page = BuildPageModel(Context(c.contest, c.call), r);
        EXPECT_EQ(r.cf_ZlStn, c.zl);
        // Uses at() because it throws on an empty list, which fails the test cleanly, where
        // operator[] would be undefined.
        EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).rows.at(0), W(c.firstRow));
        EXPECT_EQ(page.Has(CfgCtrl::WarnLabel), c.warning);
    }
    // NZART Memorial: ZL stations get the memorial sections, others "Non-ZL".
    ContestConfig r = DialogRecord();
    SetField(r.cf_Category, wxT("CW Only"));
    EXPECT_EQ(BuildPageModel(Context(23, "ZL2ABC"), r).Get(CfgCtrl::CategoryChoice).SelectedRow(), W("CW Only"));
    // The same stored "CW Only" that a ZL call selects gives way to "Non-ZL" for a VK call.
    EXPECT_EQ(BuildPageModel(Context(23, "VK3ABC"), r).Get(CfgCtrl::CategoryChoice).SelectedRow(), W("Non-ZL"));
    SetField(r.cf_Category, wxT("Multi Op"));
    // "Multi Op" is not selected for a ZL station on this page, so the choice falls back to its
    // prompt row.
    EXPECT_EQ(BuildPageModel(Context(23, "ZL2ABC"), r).Get(CfgCtrl::CategoryChoice).SelectedRow(),
              W("(Select Section)"));

    // Felsk Mem FD: a ZL field station chooses its section and branch.
    r = DialogRecord();
    // Station type 1 is "Field Station" on this page, and the branch choice depends on it as well
    // as on a ZL call.
    r.cf_PortStn = 1;
    SetField(r.cf_Branch, wxT("00"));
    PageModel felsk = BuildPageModel(Context(24, "ZL2ABC"), r);
    EXPECT_EQ(felsk.Get(CfgCtrl::StationChoice).SelectedRow(), W("Field Station"));
    ASSERT_TRUE(felsk.Has(CfgCtrl::BranchChoice));
    // The record keeps a branch as two digits. "05" selects the row that begins with 05, while
    // "00" selects the heading of the list.
    EXPECT_EQ(felsk.Get(CfgCtrl::BranchChoice).SelectedRow(), W("      (NZART Branch List)"));
    SetField(r.cf_Branch, wxT("05"));
    felsk = BuildPageModel(Context(24, "ZL2ABC"), r);
    EXPECT_EQ(felsk.Get(CfgCtrl::BranchChoice).SelectedRow(), W("05    Christchurch ARC"));
    // The record still describes a field station; the VK call alone removes the branch choice.
    EXPECT_FALSE(BuildPageModel(Context(24, "VK3ABC"), r).Has(CfgCtrl::BranchChoice));
}

// Only a VK call, with or without "/P", or an empty one counts as a VK station here; VK9 and VK0
// calls are treated as DX like ZL2ABC and W1AW. A VK station gets the shire field and its button,
// a DX station gets the exchange field in their place.
TEST(ConfigPages, VkShiresPageFollowsTheCall)
{
    struct Case {
        const char* call;
        bool dx;
    } cases[] = {{"", false}, {"VK3ABC", false}, {"VK3ABC/P", false}, {"ZL2ABC", true}, {"VK9XX", true},
                 {"VK0AB", true}, {"W1AW", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        ContestConfig r = DialogRecord();
        SetField(r.cf_DbType, wxT("Mstr"));
        SetField(r.cf_Category, wxT("Two Tx"));  // would show the database-type row
        // This flag and the next are set so that the zeros expected for a VK station must come
        // from the build.
        r.cf_MultiOp = 1;
        r.cf_PortStn = 1;
        r.cf_CqZone = 30;
        PageContext ctx = Context(8, c.call);
        ctx.activatedShires = wxT("MEL,SYD,");
        const PageModel page = BuildPageModel(ctx, r);
        EXPECT_EQ(r.cf_VkStn, c.dx ? 0 : 1);
        EXPECT_EQ(page.Has(CfgCtrl::Shire), !c.dx);
        EXPECT_EQ(page.Has(CfgCtrl::ShireButton), !c.dx);
        EXPECT_EQ(page.Has(CfgCtrl::Exchange), c.dx);
        if (c.dx) {
            EXPECT_FALSE(page.Has(CfgCtrl::DbTypeRadio));
            // The row disappears together with the stored type: "Mstr" is emptied, so the record
            // does not stay a master for a page that offers no such choice.
            EXPECT_TRUE(GetField(r.cf_DbType).empty());
            // The exchange field of a DX station is filled from cf_CqZone.
            EXPECT_EQ(page.Get(CfgCtrl::Exchange).text, W("30"));
            // The stored "Two Tx" gives way to this row. The trailing spaces belong to the row's
            // text and have to match.
            EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).SelectedRow(), W("Single-Op      "));
        } else {
            // Of the activated shires "MEL,SYD," the field shows the first one, without its comma.
            EXPECT_EQ(page.Get(CfgCtrl::Shire).text, W("MEL"));
            EXPECT_EQ(r.cf_MultiOp, 0);
            EXPECT_EQ(r.cf_PortStn, 0);
        }
    }
}

// The loop pins down the contests with a database-type row, then the rest follows a remote set-up
// from no host folder to a chosen one.
TEST(ConfigPages, DatabaseTypeRowAndRemoteSetUp)
{
    for (int contest = 0; contest < ContestCount; ++contest) {
        ContestConfig r = DialogRecord();
        // Leaves contests 1, 3, 5, 7, 9, 10, 12, 13, 14 and 20, the same ones that have "DbType"
        // in WhichRowsEachContestShows. The two lists have to change together.
        const bool expected = contest >= 1 && contest <= 20 &&
                              !(contest == 2 || contest == 4 || contest == 6 || contest == 8 || contest == 11 ||
                                (contest >= 15 && contest <= 19));
        EXPECT_EQ(BuildPageModel(Context(contest), r).Has(CfgCtrl::DbTypeRadio), expected) << contest;
    }
    // A remote set-up without its host folder: the row to choose it, no
    // folder text, no "Read Only" and never "Post-Contest Entry Mode".
    ContestConfig r = DialogRecord();
    SetField(r.cf_DbType, wxT("Rmte"));
    PageModel page = BuildPageModel(Context(1), r);
    EXPECT_EQ(page.Get(CfgCtrl::DbTypeRadio).SelectedRow(), W("Rmte"));
    EXPECT_TRUE(page.Has(CfgCtrl::HostFolderRow));
    EXPECT_FALSE(page.Has(CfgCtrl::HostFolderText));
    EXPECT_FALSE(page.Has(CfgCtrl::ReadOnly));
    EXPECT_FALSE(page.Has(CfgCtrl::PostContest));

    SetField(r.cf_HostFolder, wxT("/mnt/master/contest"));
    r.cf_ReadOnly = 1;
    page = BuildPageModel(Context(1), r);
    EXPECT_EQ(page.Get(CfgCtrl::HostFolderText).text, W("/mnt/master/contest"));
    // "Read Only" appears only now that a host folder is stored, and takes its tick from
    // cf_ReadOnly.
    EXPECT_TRUE(page.Get(CfgCtrl::ReadOnly).ticked);

    // No type stored: the radio box shows its first row.
    r = DialogRecord();
    EXPECT_EQ(BuildPageModel(Context(1), r).Get(CfgCtrl::DbTypeRadio).SelectedRow(), W("Locl"));
}

// A saved date is used only when the stored contest is the one shown and, for contests with a
// weekend per mode, the stored mode fits as well. The first two cases differ by one space: "CW "
// keeps 2001-11-24, while "CW" does not match and the calendar gives 2024-11-23.
TEST(ConfigPages, StartDateFromTheRecordOrTheCalendar)
{
    struct Case {
        int contest;
        const char* storedContest;
        const char* storedMode;
        const char* expected;
    } cases[] = {
        // The same contest and mode: the saved date.
        {12, "CQ WorldWide DX          ", "CW ", "2001-11-24"},
        // A two-mode DX contest whose stored mode is not the shown one.
        {12, "CQ WorldWide DX          ", "CW", "2024-11-23"},
        // Another contest: always the calendar.
        {13, "CQ WorldWide DX          ", "CW ", "2024-05-25"},
        // Single-mode contests keep the saved date whatever the mode.
        {23, "NZART Memorial           ", "CW ", "2001-11-24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ContestConfig r = DialogRecord();
        SetField(r.cf_Contest, W(c.storedContest));
        SetField(r.cf_Mode, W(c.storedMode));
        // Lies decades before the fixed day, so the text on the page tells at once whether it came
        // from the record or from the calendar.
        SetField(r.cf_StartDate, wxT("2001-11-24"));
        EXPECT_EQ(BuildPageModel(Context(c.contest), r).Get(CfgCtrl::StartDate).text, W(c.expected));
    }
}

// The two states lock different things. Without a folder neither a contest nor a category can be
// chosen; in post-contest mode the contest is fixed but the category stays open.
TEST(ConfigPages, FolderAndPostContestModeDisableTheChoices)
{
    ContestConfig r = DialogRecord();
    PageContext ctx = Context(1);
    ctx.contestFolder.clear();
    PageModel page = BuildPageModel(ctx, r);
    EXPECT_FALSE(page.Get(CfgCtrl::CategoryChoice).enabled);
    EXPECT_FALSE(page.Get(CfgCtrl::ContestChoice).enabled);

    // The context is made afresh to get its folder back; otherwise the missing folder would go on
    // disabling the category.
    ctx = Context(1);
    ctx.postContestMode = true;
    page = BuildPageModel(ctx, r);
    EXPECT_TRUE(page.Get(CfgCtrl::PostContest).ticked);
    // Ticked and disabled together, because the mode cannot be left from the dialog, as the text
    // beside the box tells the user.
    EXPECT_FALSE(page.Get(CfgCtrl::PostContest).enabled);
    EXPECT_EQ(page.Get(CfgCtrl::PostContest).text, W("(to cancel, exit Quon)"));
    EXPECT_FALSE(page.Get(CfgCtrl::ContestChoice).enabled);
    EXPECT_TRUE(page.Get(CfgCtrl::CategoryChoice).enabled);
}

// With contacts logged, the stored category decides what may still be changed. "Multi Op - Two Tx"
// keeps all six rows but disables the choice; a single-operator category cuts the list to the two
// single-operator rows, so a switch to multi-operator is no longer on offer.
TEST(ConfigPages, DxCategoriesOnceContactsAreLogged)
{
    ContestConfig r = DialogRecord();
    SetField(r.cf_Category, wxT("Multi Op - Two Tx"));
    PageContext ctx = Context(12);
    ctx.logCount = 5;
    PageModel page = BuildPageModel(ctx, r);
    EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).rows.size(), 6u);
    EXPECT_FALSE(page.Get(CfgCtrl::CategoryChoice).enabled);
    // The mode is locked by the build itself here; ApplyLoggedContactsLock has not been called.
    EXPECT_FALSE(page.Get(CfgCtrl::ModeRadio).enabled);

    SetField(r.cf_Category, wxT("Single Op - One Band"));
    page = BuildPageModel(ctx, r);
    EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).rows,
              (std::vector<wxString>{W("Single Op - All Bands"), W("Single Op - One Band")}));
    EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).SelectedRow(), W("Single Op - One Band"));

    // Scandinavian Activity with an empty log: three rows, the first selected.
    r = DialogRecord();
    page = BuildPageModel(Context(22), r);
    EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).rows.size(), 3u);
    // The new record holds "(Select Category)", and the page selects its first row instead.
    EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).SelectedRow(), W("Single Op - All Bands"));
}

// The lock is a second step after the build and acts on the page just built. It is given no
// contact count of its own: the count goes in through the context of the build, and after a build
// with an empty log the contest choice stays enabled.
TEST(ConfigPages, TheContestIsLockedOnceTheLogHasContacts)
{
    struct Case {
        int contest;
        const char* call;
        bool categoryLocked;
        bool callLocked;
    } cases[] = {
        {1, "VK3ABC", true, false},
        {12, "VK3ABC", false, false},
        {14, "VK3ABC", false, false},
        {18, "SP5ABC", true, true},
        {5, "VK3ABC", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contest);
        ContestConfig r = DialogRecord();
        SetField(r.cf_Category, wxT("Single Op"));
        r.cf_SpStn = 1;
        // With station type 1 the page of contest 5 has its multi-operator control, so there is
        // something for the lock to disable.
        r.cf_PortStn = 1;
        PageContext ctx = Context(c.contest, c.call);
        ctx.logCount = 12;
        PageModel page = BuildPageModel(ctx, r);
        ApplyLoggedContactsLock(page, ctx.contestName, r);
        EXPECT_FALSE(page.Get(CfgCtrl::ContestChoice).enabled);
        // Pages differ in their controls, so this check and the ones below apply only where the
        // control exists.
        if (page.Has(CfgCtrl::DbTypeRadio)) {
            EXPECT_FALSE(page.Get(CfgCtrl::DbTypeRadio).enabled);
        }
        if (page.Has(CfgCtrl::Exchange)) {
            EXPECT_FALSE(page.Get(CfgCtrl::Exchange).enabled);
        }
        for (CfgCtrl locked : {CfgCtrl::ModeRadio, CfgCtrl::Locator, CfgCtrl::MultiOp, CfgCtrl::StationChoice,
                               CfgCtrl::ProvinceChoice, CfgCtrl::LocationRadio}) {
            if (page.Has(locked)) {
                // The cast is needed for the message, since a scoped enumeration has no stream
                // output of its own.
                EXPECT_FALSE(page.Get(locked).enabled) << static_cast<int>(locked);
            }
        }
        EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).enabled, !c.categoryLocked);
        // A page without a call sign control counts as not locked; a locked call needs the control
        // to be there and disabled.
        EXPECT_EQ(page.Has(CfgCtrl::CallSign) && !page.Get(CfgCtrl::CallSign).enabled, c.callLocked);
    }

    // An empty log locks nothing but "AddLctrs"; a remote station nothing.
    ContestConfig r = DialogRecord();
    PageModel page = BuildPageModel(Context(6), r);
    ApplyLoggedContactsLock(page, NameOf(6), r);
    EXPECT_TRUE(page.Get(CfgCtrl::ContestChoice).enabled);
    EXPECT_TRUE(page.Get(CfgCtrl::Locator).enabled);
    EXPECT_FALSE(page.Get(CfgCtrl::AddLctrs).enabled);

    SetField(r.cf_DbType, wxT("Rmte"));
    PageContext ctx = Context(1);
    ctx.logCount = 3;
    page = BuildPageModel(ctx, r);
    ApplyLoggedContactsLock(page, NameOf(1), r);
    EXPECT_TRUE(page.Get(CfgCtrl::ContestChoice).enabled);
}

// Walks through the states a contest folder can be in: no path, no database, a database without
// the contact table, and a table with rows. The first three count as 0 and raise no error.
TEST(ConfigPages, ContactsAreCountedReadOnly)
{
    TempWorkDir dir;
    EXPECT_EQ(CountLoggedContacts(wxString()), 0);
    EXPECT_EQ(CountLoggedContacts(dir.wxPath()), 0);
    // Opening an SQLite database in the ordinary way creates a missing file, so counting must not
    // open it like that. A stray empty database would make the folder look like one in use.
    EXPECT_FALSE(FileExists(dir.file("QuonLog.db3")));  // never created

    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(dir.file("QuonLog.db3").c_str()));
        db.ExecuteUpdate("CREATE TABLE Contest (cont_RowId INTEGER PRIMARY KEY);");
        // Closed before counting, so the function under test opens the file with no other
        // connection on it.
        db.Close();
    }
    EXPECT_EQ(CountLoggedContacts(dir.wxPath()), 0);
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(dir.file("QuonLog.db3").c_str()));
        db.ExecuteUpdate("CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY, sql_callSign TEXT);");
        // The doubled quote is SQL for a single apostrophe. Three rows go in, and the count below
        // is 3.
        db.ExecuteUpdate("INSERT INTO contLog (sql_callSign) VALUES ('VK3ABC'), ('ZL2ABC'), ('O''BRIEN');");
        db.Close();
    }
    EXPECT_EQ(CountLoggedContacts(dir.wxPath()), 3);
}

// Goes from row to number to name and back to the number. Row and number are not interchangeable:
// row 19 is contest 20 and row 25 is contest 27, because some contests have no row in the choice.
TEST(ConfigPages, ContestChoiceRowsAndNumbers)
{
    // Fatal on purpose, since the loop and the fixed rows below rest on this count.
    ASSERT_EQ(ContestChoiceList().count, 26);
    for (int row = 0; row < ContestChoiceList().count; ++row) {
        const int number = ContestChoiceNumber(row);
        EXPECT_EQ(ContestChoiceList().Row(row), NameOf(number)) << row;
        EXPECT_EQ(ContestNumberOf(ContestChoiceList().Row(row)), number) << row;
    }
    EXPECT_EQ(ContestChoiceNumber(19), 20);
    EXPECT_EQ(ContestChoiceNumber(25), 27);
    // An unknown name gives 28, one past the number of the last row, so a caller can tell it from
    // a contest in the list.
    EXPECT_EQ(ContestNumberOf(W("Nothing like it")), 28);

    struct Case {
        const char* stored;
        int row;
    } cases[] = {{"PORTABLE OPERATIONS CHALLENGE", 9}, {"Russian DX               ", 0},
                 {"Oceanic Activity Nights  ", 0},     {"All Asian DX             ", 19},
                 {"Station Log", 25},                  {"Unheard Of", 0}};
    for (const Case& c : cases) {
        ContestConfig r = DialogRecord();
        SetField(r.cf_Contest, W(c.stored));
        // Row 0 serves both for a name nobody knows and for contests that exist but have no row,
        // such as "Russian DX". A name without its padding is still found: "Station Log" gives row
        // 25.
        EXPECT_EQ(InitialContestRow(r), c.row) << c.stored;
    }
}

TEST(ConfigPages, DialogDefaultsAndCountryText)
{
    ContestConfig r;
    // Fills the record with a pattern first, so a field that SetDialogDefaults forgets shows up as
    // garbage and not as a lucky zero.
    std::memset(static_cast<void*>(&r), 0x5A, sizeof r);
    SetDialogDefaults(r);
    EXPECT_EQ(GetField(r.cf_Contest), W("(Select Contest)         "));
    EXPECT_EQ(GetField(r.cf_Category), W("(Select Category)"));
    EXPECT_EQ(GetField(r.cf_Mode), W("SSB"));
    EXPECT_EQ(GetField(r.cf_Band), W(" 20 m "));
    // An element far into the array, so setting only the first ones would not pass.
    EXPECT_EQ(r.cf_BandMode[19], -1);
    EXPECT_EQ(r.cf_PrefixChk, -1);
    EXPECT_EQ(r.cf_BlnkSave, 1);
    EXPECT_EQ(r.cf_AskSave, 0);
    EXPECT_TRUE(GetField(r.cf_DbType).empty());

    // Without a country the text is empty, not a bare pair of brackets.
    EXPECT_TRUE(CountryTextOf(r).empty());
    SetField(r.cf_Country, wxT("Australia"));
    SetField(r.cf_Contnt, wxT("Oc  "));
    // The padding of the stored continent is dropped: "Oc  " becomes "(Oc)".
    EXPECT_EQ(CountryTextOf(r), W("Australia (Oc)"));
}

// The DX contests with a CW and a phone weekend: CW ticked and then a
// category picked.  The page built again for the category shows CW, the
// CW weekend and the category, whether or not the page is that of the
// record's contest.
TEST(ConfigPages, ChoicesKeptThroughARebuildOfTheDxPages)
{
    for (const int contest : {10, 12, 13, 14, 20}) {
        for (const bool recordsContest : {true, false}) {
            SCOPED_TRACE(std::string(PaddedContestName(contest)) + (recordsContest ? " (saved)" : " (new)"));
            ContestConfig r = DialogRecord();
            // In the second round the record belongs to contest 1 while the page shows another
            // one, so the saved date must neither be used nor overwritten.
            SetField(r.cf_Contest, recordsContest ? NameOf(contest) : NameOf(1));
            SetField(r.cf_Mode, wxT("PH"));
            SetField(r.cf_StartDate, wxT("2001-01-01"));
            PageModel page = BuildPageModel(Context(contest), r);
            ASSERT_TRUE(page.Has(CfgCtrl::ModeRadio));
            EXPECT_EQ(page.Get(CfgCtrl::ModeRadio).SelectedRow(), wxT("PH"));

            // CW ticked: the dialog shows the CW weekend of the calendar.
            const wxString cwDate =
                DefaultStartDate(DescriptorOf(contest), wxT("CW "), wxString(), CalendarDate{2024, 1, 10});
            // If both modes had the same date, the comparison after the rebuild would prove
            // nothing.
            ASSERT_NE(cwDate, page.Get(CfgCtrl::StartDate).text);
            // Then a category: the handler keeps the page's choices first.
            const CtrlModel& categories = page.Get(CfgCtrl::CategoryChoice);
            ASSERT_GT(categories.rows.size(), 2u);
            // Taken as a copy, because the page that the reference points into is replaced by the
            // rebuild below.
            const wxString category = categories.rows[2];
            PageChoices choices;
            choices.contestName = NameOf(contest);
            choices.category = category;
            choices.mode = wxT("CW ");
            choices.startDate = cwDate;
            // The choices have to reach the record before the build, which reads the mode,
            // category and date from there. Built first, the page would come back with "PH" and
            // its weekend.
            KeepPageChoices(choices, r);
            page = BuildPageModel(Context(contest), r);

            EXPECT_EQ(page.Get(CfgCtrl::ModeRadio).SelectedRow(), wxT("CW "));
            // The date gets here in two ways: from the record when it is that of the same contest,
            // otherwise from the calendar, which is asked for the mode just kept.
            EXPECT_EQ(page.Get(CfgCtrl::StartDate).text, cwDate);
            EXPECT_EQ(page.Get(CfgCtrl::CategoryChoice).SelectedRow(), category);
            EXPECT_EQ(GetField(r.cf_Mode), wxT("CW "));
            // Another contest's saved date stays that contest's.
            EXPECT_EQ(GetField(r.cf_StartDate), recordsContest ? cwDate : wxString(wxT("2001-01-01")));
        }
    }
}

// A choice left unassigned stands for a control the page does not have and must leave its field
// alone. An assigned false is a real answer and has to be written.
TEST(ConfigPages, KeptChoicesAreTheOnesThePageHas)
{
    ContestConfig r = DialogRecord();
    SetField(r.cf_Category, wxT("Single Op"));
    r.cf_Qrp = 1;
    r.cf_MultiOp = 0;
    r.cf_NetStn = 1;
    r.cf_NmbrTx = 0;

    // Controls the page does not have, and a choice without a row, change nothing.
    PageChoices none;
    // Assigned but empty, which is how a choice with no row selected arrives; it must not wipe the
    // stored category or mode.
    none.category = wxString();
    none.mode = wxString();
    KeepPageChoices(none, r);
    EXPECT_EQ(GetField(r.cf_Category), wxT("Single Op"));
    EXPECT_EQ(GetField(r.cf_Mode), wxT("SSB"));
    EXPECT_EQ(r.cf_Qrp, 1);
    EXPECT_EQ(r.cf_NetStn, 1);

    PageChoices ticks;
    // False here must turn the stored 1 into 0. Code that asked only whether the tick is true
    // would miss it.
    ticks.qrp = false;
    ticks.multiOp = true;
    ticks.netStat = false;
    ticks.nmbrTx = 1;
    KeepPageChoices(ticks, r);
    EXPECT_EQ(r.cf_Qrp, 0);
    EXPECT_EQ(r.cf_MultiOp, 1);
    EXPECT_EQ(r.cf_NetStn, 0);
    EXPECT_EQ(r.cf_NmbrTx, 1);
}
