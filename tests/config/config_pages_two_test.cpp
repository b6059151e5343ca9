// The field-day, VHF-UHF, VK Shires and DX pages: their controls, the
// record fields a build writes, the handlers of their controls, and Save of
// what they show.
#include "config/call_class.h"
#include "config/config_lists.h"
#include "config/config_pages.h"
#include "config/config_save.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/cty_import.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <memory>
#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Leaves dxccAvailable as PageContext sets it. DxPagesShowTheirFieldsWithoutTheCountryDatabase
// relies on that to see no country controls, and the tests of Save switch it on themselves.
PageContext Context(int contest, const char* call = "VK3ABC")
{
    PageContext ctx;
    ctx.contestName = W(PaddedContestName(contest));
    ctx.contestFolder = wxT("/tmp/contest");
    ctx.callText = W(call);
    ctx.today = CalendarDate{2024, 1, 10};
    return ctx;
}

ContestConfig DialogRecord()
{
    ContestConfig r;
    SetDialogDefaults(r);
    return r;
}

}  // namespace

// Shows how the station type changes a field-day page. On contests 5 and 7 the multi-operator
// group appears for type 1 only, and contest 9 does not have it even then. On contest 7 "AddLctrs"
// is absent for type 0, enabled for types 1 and 2, and disabled once the database is a remote one.
TEST(ConfigPagesTwo, FieldDayPagesFollowTheStationType)
{
    struct Case {
        int contest;
        int portStn;
        const char* dbType;    // of the private record and the running one
        bool multiOp;          // the "MultiOp" group
        bool groupNote;        // "(Check MultiOp box if Group!)"
        int addLctrs;          // -1 absent, 0 disabled, 1 enabled
        const char* locatorLabelStart;
        const char* noteStart; // the page note
    } cases[] = {
        {5, 0, "Locl", false, false, -1, "6 or 8 char", "(The 6/24 hour operation"},
        {5, 1, "Locl", true, false, -1, "6 or 8 char", "(The actual 'Section'"},
        {6, 0, "Locl", false, false, 1, "M'head 6 or 8 char lctrs activated", "(All contacts may be logged."},
        {7, 0, "Locl", false, false, -1, "One M'head", "Sub-Section:"},
        {7, 1, "Locl", true, true, 1, "M'head 6 or 8 char lctrs actvtd", "Sub-Section:"},
        {7, 2, "Locl", false, false, 1, "M'head 6 or 8 char lctrs actvtd", "Sub-Section:"},
        {7, 2, "Rmte", false, false, 0, "M'head 6 or 8 char lctrs actvtd", "Sub-Section:"},
        {9, 1, "Locl", false, false, -1, "Activted", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contest << " type " << c.portStn << " " << c.dbType);
        ContestConfig r = DialogRecord();
        r.cf_PortStn = c.portStn;
        // Set in all cases, so a missing "MultiOp" is due to the page and the station type, not to
        // an unticked record.
        r.cf_MultiOp = 1;
        SetField(r.cf_DbType, W(c.dbType));
        SetField(r.cf_ActvLctr, wxT("QF22"));
        PageContext ctx = Context(c.contest);
        ctx.runningDbType = W(c.dbType);
        ctx.activatedLocators = wxT("QF22,QF23");
        const PageModel page = BuildPageModel(ctx, r);
        EXPECT_EQ(page.Has(CfgCtrl::MultiOp), c.multiOp);
        EXPECT_EQ(page.Has(CfgCtrl::GroupNote), c.groupNote);
        // Folds presence and state into one number: absent gives -1, present but disabled 0,
        // enabled 1.
        EXPECT_EQ(page.Has(CfgCtrl::AddLctrs) ? (page.Get(CfgCtrl::AddLctrs).enabled ? 1 : 0) : -1, c.addLctrs);
        EXPECT_TRUE(page.Get(CfgCtrl::Locator).label.StartsWith(W(c.locatorLabelStart)))
            << page.Get(CfgCtrl::Locator).label;
        EXPECT_TRUE(page.Get(CfgCtrl::PageNote).label.StartsWith(W(c.noteStart)));
        // The page of contest 6 has no station choice. Get still answers for the absent control,
        // with a selection of -1.
        EXPECT_EQ(page.Get(CfgCtrl::StationChoice).selected, c.contest == 6 ? -1 : c.portStn);
    }

    // The locator field: a remote station's record, else the database's list.
    ContestConfig r = DialogRecord();
    SetField(r.cf_ActvLctr, wxT("QF44"));
    PageContext ctx = Context(5);
    ctx.activatedLocators = wxT("QF22,QF23");
    EXPECT_EQ(BuildPageModel(ctx, r).Get(CfgCtrl::Locator).text, W("QF22,QF23"));
    // Only the running type in the context changes; the record's own type is not touched between
    // the two builds. The source of the field moves from the activated list to cf_ActvLctr.
    ctx.runningDbType = wxT("Rmte");
    EXPECT_EQ(BuildPageModel(ctx, r).Get(CfgCtrl::Locator).text, W("QF44"));

    // The Portable Operations Challenge: power 100 by default, "Two"
    // transmitters forced for a networked database.
    r = DialogRecord();
    r.cf_NmbrTx = 7;
    PageModel poc = BuildPageModel(Context(9), r);
    EXPECT_EQ(poc.Get(CfgCtrl::DefaultTxPower).text, W("100"));
    // The stored 7 fits no row, and the page shows "One".
    EXPECT_EQ(poc.Get(CfgCtrl::NmbrTx).SelectedRow(), W("One"));
    EXPECT_EQ(poc.Get(CfgCtrl::PocHelp).tooltip, W("Press to show POC specific help regarding configuration."));
    SetField(r.cf_DbType, wxT("Mstr"));
    poc = BuildPageModel(Context(9), r);
    EXPECT_EQ(poc.Get(CfgCtrl::NmbrTx).SelectedRow(), W("Two"));
    // The choice is disabled along with being set, so the forced "Two" cannot be undone while the
    // type is "Mstr".
    EXPECT_FALSE(poc.Get(CfgCtrl::NmbrTx).enabled);
}

// The handler's result says whether the caller has to build the page again. Contests 5, 7 and 9
// ask for that when the type really changes, and empty the category, which belonged to the old
// type; picking the stored row again does nothing. Contest 24 stores the type without a rebuild,
// and contest 12 ignores the choice.
TEST(ConfigPagesTwo, StationTypeAndLocationHandlers)
{
    struct Case {
        int contest;
        int stored;
        int row;
        const char* rowText;
        bool rebuild;
        int portStn;
        bool categoryEmptied;
    } cases[] = {
        {5, 0, 0, "Home", false, 0, false},
        {5, 0, 1, "Portable", true, 1, true},
        {7, 1, 2, "Rover", true, 2, true},
        {9, 1, 0, "Home (QTH)", true, 0, true},
        {24, 0, 1, "Field Station", false, 1, false},
        {24, 1, 0, "Home Station", false, 0, false},
        {12, 0, 1, "Portable", false, 0, false},  // no other page carries the station type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contest << " " << c.rowText);
        ContestConfig r = DialogRecord();
        r.cf_PortStn = c.stored;
        r.cf_ZlStn = 1;
        SetField(r.cf_Category, wxT("Single Op"));
        // An empty page is enough, because the handler works from the descriptor, the row and the
        // record.
        PageModel page;
        EXPECT_EQ(StationChoiceChanged(page, DescriptorOf(c.contest), c.row, W(c.rowText), r), c.rebuild);
        EXPECT_EQ(r.cf_PortStn, c.portStn);
        EXPECT_EQ(GetField(r.cf_Category).empty(), c.categoryEmptied);
        if (c.contest == 24) {
            // Contest 24 needs no rebuild because the handler itself adds the branch choice to the
            // page for a field station.
            EXPECT_EQ(page.Has(CfgCtrl::BranchChoice), c.portStn == 1);
        }
    }

    ContestConfig r = DialogRecord();
    PageModel page;
    LocationChanged(page, W(PaddedContestName(14)), 2, r);
    // The chosen row goes into a field that depends on the contest: cf_ArrlSide for 14, cf_HostStn
    // for 17 and cf_SpStn for 18.
    EXPECT_EQ(r.cf_ArrlSide, 2);
    LocationChanged(page, W(PaddedContestName(17)), 1, r);
    EXPECT_EQ(r.cf_HostStn, 1);
    LocationChanged(page, W(PaddedContestName(18)), 1, r);
    EXPECT_EQ(r.cf_SpStn, 1);
    EXPECT_TRUE(page.Has(CfgCtrl::ProvinceChoice));
    LocationChanged(page, W(PaddedContestName(18)), 0, r);
    // The same page is passed in again, so the handler has to take the province choice away as
    // well as add it.
    EXPECT_FALSE(page.Has(CfgCtrl::ProvinceChoice));
    LocationChanged(page, W(PaddedContestName(20)), 2, r);  // only rebuilds
    // Row 2 was picked, yet the field keeps its 0: for this contest the handler does not store the
    // side.
    EXPECT_EQ(r.cf_AsiaSide, 0);
}

// Merging trims the field, puts a comma only between two non-empty parts and drops one left at the
// end: "QF22 " and "QF23,QF24" give "QF22,QF23,QF24", while "" and "QF23" give "QF23" with no
// comma in front.
TEST(ConfigPagesTwo, AddedLocatorsAndChosenShires)
{
    struct Case {
        const char* field;
        const char* added;
        const char* result;
    } cases[] = {
        {"QF22 ", "QF23,QF24", "QF22,QF23,QF24"},
        {"", "QF23", "QF23"},
        {"QF22  ", "", "QF22"},
        {"", "", ""},
        {"QF22", "QF23,", "QF22,QF23"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeAddedLocators(W(c.field), W(c.added)), W(c.result)) << c.field << "+" << c.added;
    // The text of chosen shires carries a comma after each name; only the last one is removed.
    EXPECT_EQ(ChosenShireText(W("MEL,")), W("MEL"));
    EXPECT_EQ(ChosenShireText(W("MEL,SYD,")), W("MEL,SYD"));
}

// The note depends on the category as well as the contest: contest 12 shows different notes for a
// single-operator and a multi-operator category. Contest 18 puts its note into another control,
// and contest 21 has none.
TEST(ConfigPagesTwo, DxPagesShowTheirFieldsWithoutTheCountryDatabase)
{
    struct Case {
        int contest;
        const char* category;
        CfgCtrl note;          // CfgCtrl::None: no note
        const char* noteStart;
    } cases[] = {
        {12, "Single Op - All Bands", CfgCtrl::PageNote, "(Contacts on all bands"},
        {12, "Multi Op - Two Tx", CfgCtrl::PageNote, "(For logging portable stations"},
        {14, "", CfgCtrl::PageNote, "(Contacts on all bands"},
        {17, "", CfgCtrl::PageNote, "(Contacts on all bands"},
        {18, "", CfgCtrl::SwlNote, "PLEASE NOTE: "},
        {20, "", CfgCtrl::PageNote, "(Contacts on all bands"},
        {21, "", CfgCtrl::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contest << " " << c.category);
        ContestConfig r = DialogRecord();
        SetField(r.cf_Category, W(c.category));
        const PageModel page = BuildPageModel(Context(c.contest), r);
        if (c.note == CfgCtrl::None) {
            EXPECT_FALSE(page.Has(CfgCtrl::PageNote));
        }
        else
            EXPECT_TRUE(page.Get(c.note).label.StartsWith(W(c.noteStart)));
        EXPECT_FALSE(page.Has(CfgCtrl::CountryControls));
    }
    // The IARU page's zone field and the mode radio's tooltip.
    ContestConfig r = DialogRecord();
    const PageModel iaru = BuildPageModel(Context(16), r);
    EXPECT_EQ(iaru.Get(CfgCtrl::ItuZone).tooltip, W("Enter ITU Zone for your station or HQ abbrieviation."));
    EXPECT_TRUE(iaru.Get(CfgCtrl::ModeRadio).tooltip.empty());
    EXPECT_EQ(BuildPageModel(Context(12), r).Get(CfgCtrl::ModeRadio).tooltip, W("Select mode for contest."));
}

// Save of DX pages built with the country database: the entity names the
// page wrote decide the side, and the country goes into the record.
class ConfigPagesTwoSave : public ::testing::Test {
protected:
    // The shared state is reset before anything is built, so nothing from an earlier test is left
    // in the shell, the live record or the country name caches. The country database comes from a
    // small fixture file. If that fails, the assertion ends the set-up and the test body is not
    // run, though TearDown still is.
    void SetUp() override
    {
        ResetShellState();
        SetConfigDefaults(Config());
        ResetCountryNameCaches();
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
        folder = dir.wxPath() + wxT("/contests/dx");
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        // The shell gets a plain pointer; the fixture stays the owner of the settings.
        Shell().AppConfig = settings.get();
    }
    // Clears the shell's pointer while the settings still exist. The members are destroyed only
    // after this, and the shell would otherwise keep an address that is no longer valid.
    void TearDown() override
    {
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
        ResetCountryNameCaches();
    }

    // The entries as the dialog reads them from the page.
    SaveEntries EntriesOf(const PageModel& page, int contest, const char* call, const char* state) const
    {
        SaveEntries e;
        e.contestFolder = folder;
        e.contestName = W(PaddedContestName(contest));
        e.contestNo = contest;
        e.callSign = W(call);
        e.category = page.Get(CfgCtrl::CategoryChoice).SelectedRow();
        // The country comes from the choice, with its index and text, when the page offers one,
        // and otherwise from the plain text of CountryControls.
        if (page.Has(CfgCtrl::CountryChoice))
            e.countryChoice = ChoiceValue{page.Get(CfgCtrl::CountryChoice).selected,
                                          page.Get(CfgCtrl::CountryChoice).SelectedRow()};
        else if (page.Has(CfgCtrl::CountryControls))
            e.countryLabel = page.Get(CfgCtrl::CountryControls).text;
        if (page.Has(CfgCtrl::StateText))
            e.state = W(state);
        if (page.Has(CfgCtrl::Exchange))
            e.exchange = wxString(wxT("25"));
        if (page.Has(CfgCtrl::ModeRadio))
            e.mode = page.Get(CfgCtrl::ModeRadio).SelectedRow();
        if (page.Has(CfgCtrl::DbTypeRadio))
            e.dbType = page.Get(CfgCtrl::DbTypeRadio).SelectedRow();
        return e;
    }

    // Declared first and therefore destroyed last, after the settings whose file lies in this
    // directory.
    TempWorkDir dir;
    wxString folder;
    std::unique_ptr<Settings> settings;
    ScriptedAsker asker;
    SaveHooks hooks;
};

// Follows a record all the way: the build derives side and country from the call, the page is
// turned into entries, Save takes them with the private copy, and the checks read the live record.
// The expected arrlSide matters for contest 14 only and hostStn for contest 17 only.
TEST_F(ConfigPagesTwoSave, ArrlAndJapanSidesReachTheSavedRecord)
{
    struct Case {
        int contest;
        const char* call;
        const char* state;
        int arrlSide;
        int hostStn;
        const char* country;
        const char* continent;
    } cases[] = {
        {14, "VE3ABC", "ON", 2, 0, "Canada", "NA"},
        {14, "DL1ABC", "1500", 0, 0, "Fed. Rep. of Germany", "Eu"},
        {17, "JA1ABC", "", 0, 1, "Japan", "As"},
        {17, "VK3ABC", "", 0, 0, "Australia", "Oc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        ContestConfig copy;
        SetDialogDefaults(copy);
        SetField(copy.cf_Category, wxT("Single Op - All Bands"));
        SetField(copy.cf_Category, c.contest == 17 ? wxT("Single-Op/All Bands") : wxT("Single Op - All Bands"));
        PageContext ctx = Context(c.contest, c.call);
        ctx.contestFolder = folder;
        // Without it the page has no country controls, and neither entity nor side could be
        // derived from the call.
        ctx.dxccAvailable = true;
        const PageModel page = BuildPageModel(ctx, copy);
        // Fatal, as the live record means nothing after a failed Save. The message is the last
        // question Save asked; the check for an empty list is needed because back() on one is
        // undefined.
        ASSERT_TRUE(SaveConfiguration(EntriesOf(page, c.contest, c.call, c.state), copy, *settings, asker, hooks).ok)
            << (asker.asked.empty() ? std::string() : std::string(asker.asked.back().text.utf8_str()));
        const ContestConfig& live = Config();
        EXPECT_EQ(live.cf_ArrlSide, c.contest == 14 ? c.arrlSide : live.cf_ArrlSide);
        if (c.contest == 17) {
            EXPECT_EQ(live.cf_HostStn, c.hostStn);
        }
        EXPECT_EQ(GetField(live.cf_Country), W(c.country));
        EXPECT_EQ(GetField(live.cf_Contnt), W(c.continent));
        if (c.contest == 14 && c.arrlSide == 0) {
            // A station outside the W/VE side sends its power, so the "1500" typed into the state
            // field ends up as a number in cf_TxOutput. For the Canadian station "ON" stays a text
            // in cf_State.
            EXPECT_EQ(live.cf_TxOutput, 1500);
        }
        if (c.contest == 14 && c.arrlSide == 2) {
            EXPECT_EQ(GetField(live.cf_State), W("ON"));
        }
        // Done after each case and not just in TearDown, so the next Save does not start with the
        // contest database of the one before.
        ResetContestDb();
    }
}
