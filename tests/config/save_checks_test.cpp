#include "config/config_texts.h"
#include "config/save_checks.h"
#include "core/shiredb.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <functional>

using namespace testing_support;
namespace ct = config_texts;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

constexpr int Notice = AskOk | AskIconInformation;
constexpr int Error = AskOk | AskIconError;
constexpr int Question = AskYesNo | AskIconInformation;

// A Remembrance Day set-up that passes every check.
SaveEntries ValidEntries()
{
    SaveEntries e;
    e.contestFolder = wxT("/tmp/contest");
    e.contestName = wxT("Remembrance Day          ");
    e.contestNo = 1;
    e.callSign = wxT("VK3ABC");
    e.category = wxString(wxT("Single Op"));
    e.exchange = wxString(wxT("25"));
    e.startDate = wxString();
    e.dbType = wxString(wxT("Locl"));
    return e;
}

class SaveChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        copy.Clear();
    }
    void TearDown() override { ResetShellState(); }

    SaveCheckResult Run(const SaveEntries& e)
    {
        return CheckSaveEntries(e, copy, asker, [this] { ++beeps; });
    }

    ContestConfig copy;
    ScriptedAsker asker;
    int beeps = 0;
};

}  // namespace

TEST_F(SaveChecks, AValidSetUpPasses)
{
    const SaveCheckResult r = Run(ValidEntries());
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(copy.cf_ContestNo, 1);
}

TEST_F(SaveChecks, EachRefusalHasItsMessageCaptionAndFocus)
{
    struct Case {
        const char* name;
        std::function<void(SaveEntries&, ContestConfig&)> change;
        const char* message;
        const char* caption;
        int style;
        CfgCtrl focus;
    } cases[] = {
        {"no folder", [](SaveEntries& e, ContestConfig&) { e.contestFolder = wxT("  "); },
         ct::NoContestFolder, ct::SaveErrorCaption, Notice, CfgCtrl::None},
        // The folder is checked before anything else.
        {"no folder, no contest, no call",
         [](SaveEntries& e, ContestConfig&) {
             e.contestFolder.clear();
             e.contestName = wxT("(Select Contest)         ");
             e.callSign.clear();
         },
         ct::NoContestFolder, ct::SaveErrorCaption, Notice, CfgCtrl::None},
        {"no contest", [](SaveEntries& e, ContestConfig&) { e.contestName = wxT("(Select Contest)         "); },
         ct::NoContest, ct::SaveErrorCaption, Notice, CfgCtrl::ContestChoice},
        {"no country", [](SaveEntries& e, ContestConfig&) { e.countryChoice = ChoiceValue{-1, wxString()}; },
         ct::NoCountry, ct::SaveErrorCaption, Notice, CfgCtrl::CountryChoice},
        {"branch heading",
         [](SaveEntries& e, ContestConfig&) { e.branch = ChoiceValue{0, wxT("      (NZART Branch List)")}; },
         ct::NoBranch, ct::SaveErrorCaption, Notice, CfgCtrl::BranchChoice},
        {"no category", [](SaveEntries& e, ContestConfig&) { e.category = wxString(wxT("(Select Category)")); },
         ct::NoCategory, ct::SaveErrorCaption, Notice, CfgCtrl::CategoryChoice},
        {"no section", [](SaveEntries& e, ContestConfig&) { e.category = wxString(wxT("(Select Section)")); },
         ct::NoCategory, ct::SaveErrorCaption, Notice, CfgCtrl::CategoryChoice},
        {"no night",
         [](SaveEntries& e, ContestConfig&) { e.category = wxString(wxT("(Select Activity Night)")); },
         ct::NoCategory, ct::SaveErrorCaption, Notice, CfgCtrl::CategoryChoice},
        {"zero power", [](SaveEntries& e, ContestConfig&) { e.defaultTxPower = wxString(wxT("0")); },
         ct::NoDefaultTxPower, ct::SaveErrorCaption, Notice, CfgCtrl::DefaultTxPower},
        {"no power", [](SaveEntries& e, ContestConfig&) { e.defaultTxPower = wxString(); },
         ct::NoDefaultTxPower, ct::SaveErrorCaption, Notice, CfgCtrl::DefaultTxPower},
        {"no call", [](SaveEntries& e, ContestConfig&) { e.callSign = wxT("   "); },
         ct::NoCallSign, ct::SaveErrorCaption, Notice, CfgCtrl::CallSign},
        {"designator only", [](SaveEntries& e, ContestConfig&) { e.callSign = wxT("/P"); },
         ct::NoCallSign, ct::SaveErrorCaption, Notice, CfgCtrl::CallSign},
        {"no call sign (a slip of the tongue)",
         [](SaveEntries& e, ContestConfig&) { e.callSign = wxT("VK3ABC/TMP/NEWC2"); }, ct::InvalidCallSign,
         ct::SaveErrorCaption, Error, CfgCtrl::CallSign},
        {"no call sign (digits)", [](SaveEntries& e, ContestConfig&) { e.callSign = wxT("123"); },
         ct::InvalidCallSign, ct::SaveErrorCaption, Error, CfgCtrl::CallSign},
        {"no home shire",
         [](SaveEntries& e, ContestConfig&) {
             e.contestNo = 8;
             e.contestName = wxT("VK Shires                ");
             e.exchange.reset();
             e.shire = wxString(wxT("  "));
         },
         ct::NoHomeShire, ct::SaveErrorCaption, Notice, CfgCtrl::Shire},
        {"no exchange", [](SaveEntries& e, ContestConfig&) { e.exchange = wxString(); },
         ct::NoExchange, ct::SaveErrorCaption, Notice, CfgCtrl::Exchange},
        {"bad date", [](SaveEntries& e, ContestConfig&) { e.startDate = wxString(wxT("2021-02-29")); },
         ct::BadDate, ct::SaveErrorCaption, Error, CfgCtrl::StartDate},
        {"date text", [](SaveEntries& e, ContestConfig&) { e.startDate = wxString(wxT("next week")); },
         ct::BadDate, ct::SaveErrorCaption, Error, CfgCtrl::StartDate},
        {"empty locator", [](SaveEntries& e, ContestConfig&) { e.locator = wxString(wxT("  ")); },
         ct::NoLocator, ct::SaveErrorCaption, Notice, CfgCtrl::Locator},
        {"bad locator", [](SaveEntries& e, ContestConfig&) { e.locator = wxString(wxT("QF22,QX9")); },
         ct::InvalidLocator, ct::SaveErrorCaption, Notice, CfgCtrl::Locator},
        {"POC square",
         [](SaveEntries& e, ContestConfig&) {
             e.contestNo = 9;
             e.locator = wxString(wxT("Q22AB"));
         },
         ct::InvalidLocator, ct::SaveErrorCaption, Notice, CfgCtrl::Locator},
        {"remote without host", [](SaveEntries& e, ContestConfig&) { e.dbType = wxString(wxT("Rmte")); },
         ct::NoHostFolder, ct::SaveErrorCaption, Error, CfgCtrl::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copy.Clear();
        asker.asked.clear();
        beeps = 0;
        SaveEntries e = ValidEntries();
        c.change(e, copy);
        const SaveCheckResult r = Run(e);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_EQ(r.message, W(c.message));
        EXPECT_EQ(r.caption, W(c.caption));
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, W(c.message));
        EXPECT_EQ(asker.asked[0].caption, W(c.caption));
        EXPECT_EQ(asker.asked[0].style, c.style);
        EXPECT_EQ(beeps, 1);
    }
}

TEST_F(SaveChecks, StateProvinceAndRegionCodesAreComparedWhole)
{
    struct Case {
        int contest;
        int side;
        const char* entry;
        const char* message;  // nullptr: accepted
        const char* caption;
    } cases[] = {
        // ARRL International DX.
        {14, 1, "NY", nullptr, nullptr},
        {14, 1, "N", ct::InvalidUsaCanada, ct::SaveErrorCaption},
        {14, 1, "Y, D", ct::InvalidUsaCanada, ct::SaveErrorCaption},
        {14, 1, "AK", ct::InvalidUsaCanada, ct::SaveErrorCaption},  // a DX country in this contest
        {14, 1, "", ct::InvalidUsaCanada, ct::SaveErrorCaption},
        {14, 2, "PEI", nullptr, nullptr},
        {14, 2, "NWT", nullptr, nullptr},
        {14, 2, "ON", nullptr, nullptr},
        {14, 2, "QC", nullptr, nullptr},
        {14, 2, "PE", ct::InvalidUsaCanada, ct::SaveErrorCaption},
        {14, 2, "NW", ct::InvalidUsaCanada, ct::SaveErrorCaption},
        {14, 2, "P", ct::InvalidUsaCanada, ct::SaveErrorCaption},
        {14, 0, "100", nullptr, nullptr},
        {14, 0, "  ", ct::NoTxPower, ct::ConfigErrorCaption},
        // ARRL 10-Meter.
        {15, 1, "AK", nullptr, nullptr},
        {15, 1, "HI", nullptr, nullptr},
        {15, 1, "N", ct::InvalidUsaMexicoCanada, ct::SaveErrorCaption},
        {15, 2, "PEI", nullptr, nullptr},
        {15, 2, "PE", ct::InvalidUsaMexicoCanada, ct::SaveErrorCaption},
        {15, 3, "JAL", nullptr, nullptr},
        {15, 3, "JA", ct::InvalidUsaMexicoCanada, ct::SaveErrorCaption},
        {15, -1, "R2", nullptr, nullptr},
        {15, -1, "R4", ct::InvalidRegion, ct::SaveErrorCaption},
        {15, -1, "R1 R2", ct::InvalidRegion, ct::SaveErrorCaption},
        {15, -1, "R", ct::InvalidRegion, ct::SaveErrorCaption},
        {15, 0, "anything", nullptr, nullptr},
        {15, 1, "", ct::NoCode, ct::SaveErrorCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "contest " << c.contest << " side " << c.side << " '" << c.entry << "'");
        copy.Clear();
        copy.cf_ArrlSide = c.side;
        asker.asked.clear();
        SaveEntries e = ValidEntries();
        e.contestNo = c.contest;
        e.contestName = c.contest == 14 ? wxT("ARRL Intnl DX            ") : wxT("ARRL 10-Meter            ");
        e.exchange.reset();
        e.state = W(c.entry);
        const SaveCheckResult r = Run(e);
        if (!c.message) {
            EXPECT_TRUE(r.ok);
            EXPECT_TRUE(asker.asked.empty());
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.focus, CfgCtrl::StateText);
        EXPECT_EQ(r.message, W(c.message));
        EXPECT_EQ(r.caption, W(c.caption));
        EXPECT_EQ(r.style, Error);
    }
}

TEST_F(SaveChecks, PolishProvinceMustBeAProvinceLetter)
{
    SaveEntries e = ValidEntries();
    e.contestNo = 18;
    e.contestName = wxT("Polish DX                ");
    e.exchange.reset();
    e.province = wxString(wxT("  Select Province"));
    SaveCheckResult r = Run(e);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, W(ct::InvalidSpProvince));
    EXPECT_EQ(r.focus, CfgCtrl::ProvinceChoice);

    e.province = wxString(wxT("B  Lubuskie"));
    EXPECT_TRUE(Run(e).ok);
}

TEST_F(SaveChecks, QuestionsLetTheOperatorGoOnOrStop)
{
    struct Case {
        int contest;
        const char* call;
        const char* question;  // nullptr: no question
    } cases[] = {
        // Remembrance Day: VK, ZL and P2 stations and VK calls anywhere.
        {1, "W1AW", ct::RdParticipationQuestion},
        {1, "ZL2ABC", nullptr},
        {1, "P29AB", nullptr},
        {1, "VK9XX", nullptr},
        {1, "VK3ABC/W6", nullptr},
        // Trans-Tasman: VK (every call area) and ZL stations.
        {3, "W1AW", ct::TtParticipationQuestion},
        {3, "VK9XX", nullptr},
        {3, "VK0AB", nullptr},
        {3, "ZL1ABC", nullptr},
        {3, "P29AB", ct::TtParticipationQuestion},
    };
    for (const Case& c : cases) {
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(testing::Message() << c.call << (answer == Answer::Yes ? " yes" : " no"));
            copy.Clear();
            asker.asked.clear();
            asker.answers.clear();
            asker.Queue(answer);
            SaveEntries e = ValidEntries();
            e.contestNo = c.contest;
            e.contestName = c.contest == 1 ? wxT("Remembrance Day          ") : wxT("ALARA                    ");
            if (c.contest != 1)
                e.exchange.reset();
            e.callSign = W(c.call);
            const SaveCheckResult r = Run(e);
            if (!c.question) {
                EXPECT_TRUE(r.ok);
                EXPECT_TRUE(asker.asked.empty());
                break;
            }
            ASSERT_EQ(asker.asked.size(), 1u);
            EXPECT_EQ(asker.asked[0].text, W(c.question));
            EXPECT_EQ(asker.asked[0].caption, W(ct::SaveErrorCaption));
            EXPECT_EQ(asker.asked[0].style, Question);
            EXPECT_EQ(r.ok, answer == Answer::Yes);
            if (answer == Answer::No) {
                EXPECT_EQ(r.focus, CfgCtrl::CallSign);
            }
        }
    }
}

TEST_F(SaveChecks, TheDateGivesThePeriodAndNoDateClearsIt)
{
    SaveEntries e = ValidEntries();
    e.startDate = wxString(wxT("2024-11-09 "));
    ASSERT_TRUE(Run(e).ok);
    EXPECT_EQ(GetField(copy.cf_StartDate), W("2024-11-09"));
    EXPECT_EQ(GetField(copy.cf_StartTime), W("03:00"));
    EXPECT_EQ(GetField(copy.cf_EndDate), W("2024-11-10"));
    EXPECT_EQ(GetField(copy.cf_EndTime), W("03:00"));

    SetField(copy.cf_StartDate2, wxT("2024-07-06"));
    e.startDate.reset();
    ASSERT_TRUE(Run(e).ok);
    EXPECT_TRUE(GetField(copy.cf_StartDate).empty());
    EXPECT_TRUE(GetField(copy.cf_EndTime).empty());
    EXPECT_EQ(GetField(copy.cf_StartDate2), W("2024-07-06"));
}

TEST_F(SaveChecks, TheFirstAcceptedLocatorIsTheStationsOwn)
{
    struct Case {
        int contest;
        const char* entry;
        const char* own;
    } cases[] = {
        {6, "QF22,QF23", "QF22"},
        {6, "QF22AB,QF23 ", "QF22AB"},
        {7, "QF22AB;QF23", "QF22AB"},
        {5, "QF22ab QF23", "QF22ab"},
        {9, "QF22AB", "QF22"},
        {9, "QF22", "QF22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        copy.Clear();
        SaveEntries e = ValidEntries();
        e.contestNo = c.contest;
        e.contestName = wxT("Brenwick Mem VHF-UHF     ");
        e.exchange.reset();
        e.locator = W(c.entry);
        ASSERT_TRUE(Run(e).ok);
        EXPECT_EQ(GetField(copy.cf_ActvLctr), W(c.own));
    }
}

TEST_F(SaveChecks, UnknownShiresAreQuestionedOneByOne)
{
    TempWorkDir dir;  // Shire.db3 is read from the working folder
    {
        wxSQLite3Database db;
        db.Open(wxT("Shire.db3"));
        db.ExecuteUpdate("CREATE TABLE shireTbl (shire_shireCode TEXT, shire_shireName TEXT, "
                         "shire_stateName TEXT, shire_stateId TEXT);");
        db.ExecuteUpdate("INSERT INTO shireTbl VALUES ('MEL', 'Melbourne', 'Victoria', '3');");
        db.ExecuteUpdate("INSERT INTO shireTbl VALUES ('SYD', 'Sydney', 'New South Wales', '2');");
        db.Close();
    }
    ResetShireDbNotice();
    SaveEntries e = ValidEntries();
    e.contestNo = 8;
    e.contestName = wxT("VK Shires                ");
    e.exchange.reset();

    e.shire = wxString(wxT(" MEL;SYD:SYD "));
    EXPECT_TRUE(Run(e).ok);
    EXPECT_TRUE(asker.asked.empty());

    // Yes goes on to the next code; No stops with the focus on the field.
    e.shire = wxString(wxT("XYZ, MEL:QQQ"));
    asker.Queue(Answer::Yes);
    asker.Queue(Answer::No);
    SaveCheckResult r = Run(e);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.focus, CfgCtrl::Shire);
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_EQ(asker.asked[0].text, W("Unknown shire code:   XYZ !!\n\nContinue anyway?"));
    EXPECT_EQ(asker.asked[1].text, W("Unknown shire code:   QQQ !!\n\nContinue anyway?"));
    EXPECT_EQ(asker.asked[0].style, AskSaveAnyway | AskIconError);

    asker.asked.clear();
    asker.Queue(Answer::Yes);
    e.shire = wxString(wxT("MEL,XYZ"));
    EXPECT_TRUE(Run(e).ok);
    EXPECT_EQ(asker.asked.size(), 1u);

    // With a locator field the shire field is not checked.
    e.locator = wxString(wxT("QF22"));
    EXPECT_TRUE(Run(e).ok);
}
