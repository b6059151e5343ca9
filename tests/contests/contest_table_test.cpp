#include "contests/contest_table.h"
#include "contests/review_layout.h"
#include "core/config_record.h"
#include "core/text_field.h"

#include <gtest/gtest.h>
#include <cstring>
#include <map>
#include <set>
#include <string>

// Each row of the table sits at its own contest number, and the numbers
// outside the table get the descriptor that offers nothing.
TEST(ContestTable, EveryNumberHasItsOwnDescriptor)
{
    std::set<std::string> tags;
    for (int contest = 0; contest < ContestCount; ++contest) {
        const ContestDescriptor& described = DescriptorOf(contest);
        EXPECT_EQ(described.number, contest);
        EXPECT_TRUE(InContestTable(contest)) << contest;
        // A contest with its own module has its own two letters.
        const std::string tag = described.tag;
        EXPECT_EQ(described.hasGrid, !tag.empty()) << contest;
        if (!tag.empty()) {
            EXPECT_TRUE(tags.insert(tag).second) << contest << " repeats " << tag;
        }
        // A re-score case is the DX one or the contest's own, never both.
        EXPECT_FALSE(described.scan.dxRules && described.scan.ownCase) << contest;
    }
    for (int outside : {-1, ContestCount, 1000}) {
        const ContestDescriptor& described = DescriptorOf(outside);
        EXPECT_EQ(described.number, -1);
        EXPECT_FALSE(InContestTable(outside)) << outside;
        EXPECT_FALSE(described.hasGrid);
        EXPECT_EQ(described.scan.dxRules, nullptr);
        EXPECT_EQ(described.scan.ownCase, nullptr);
    }
}

// A fresh record names no contest: the configuration dialog and its save
// checks know it by the no-contest number's name.
TEST(ContestTable, AFreshRecordNamesTheNoContestNumber)
{
    ContestConfig record;
    SetConfigDefaults(record);
    EXPECT_EQ(GetField(record.cf_Contest), wxString::FromUTF8(PaddedContestName(NoContestNumber)));
    EXPECT_EQ(ContestNumberOfStoredName(GetField(record.cf_Contest)), NoContestNumber);
    EXPECT_EQ(DescriptorOf(NoContestNumber).configPage, ConfigPage::ChooseContest);
}

// A number outside the table (a damaged record) gets the common entry rules
// rather than another contest's.
TEST(ContestTable, NumbersOutsideGetTheCommonEntryRules)
{
    for (int outside : {-1, ContestCount, 1000}) {
        const ContestDescriptor& described = DescriptorOf(outside);
        const EntryRules& rules = described.entry;
        EXPECT_EQ(rules.received, ReceivedRule::Three) << outside;
        EXPECT_EQ(rules.receivedRefresh, ReceivedRefresh::Always) << outside;
        EXPECT_EQ(rules.name, NameRule::Plain) << outside;
        EXPECT_EQ(rules.nameLength, 25) << outside;
        EXPECT_EQ(rules.serialShown, SerialShown::Spaced) << outside;
        EXPECT_EQ(rules.bandStepMode, BandStepMode::Remembered) << outside;
        EXPECT_EQ(rules.modeStep, ModeStepRule::Refresh) << outside;
        EXPECT_TRUE(rules.logQsoResetsReport) << outside;
        EXPECT_FALSE(rules.sentReportFree || rules.callChangeEmptiesName || rules.enterVisitsSent ||
                     rules.receivedEnterGoesToName || rules.stateAfterSlash || rules.txPowerPerBandMode ||
                     rules.rangeChoosesScore || rules.rangeKeepsCategory || rules.vhfRangeLocksEntrySeq)
            << outside;
        EXPECT_TRUE(rules.emptyReceivedBacksToSent) << outside;
        EXPECT_TRUE(rules.bandChangeReadsSerial && !rules.transmitterBandSerials) << outside;
        EXPECT_EQ(described.otherContactSent, OtherSentShown::Serial) << outside;
        EXPECT_EQ(described.otherContactComment, OtherCommentShown::Comment) << outside;
        EXPECT_EQ(described.titleCategory, TitleCategory::Plain) << outside;
    }
}

namespace {

// The entries of a column list, one blank between them, "sql_" left off.
std::string Joined(const char* const (&list)[4])
{
    std::string joined;
    for (const char* column : list) {
        if (column == nullptr)
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += std::string(column).substr(4);
    }
    return joined;
}

}  // namespace

// A column missing here leaves a cell of the log window or the review grid
// blank without any error, so every row is checked.
TEST(ContestTable, LogWindowAndReviewColumns)
{
    struct Expected {
        const char* logWindow;
        const char* review;
    };
    const Expected expected[] = {
        {"", ""},  // 0
        {"", ""},  // 1
        {"", ""},  // 2
        {"nPref", "nPref"},  // 3
        {"", ""},  // 4
        {"Heading", "Heading"},  // 5
        {"nWLctr Heading ALctr nALctr", "ALctr Heading"},  // 6
        {"nWLctr Heading ALctr nALctr", "ALctr nALctr nWLctr Heading"},  // 7
        {"nCtry Multpl", "nCtry Multpl"},  // 8
        {"nWLctr Heading txPower", "txPower nWLctr Heading"},  // 9
        {"nPref", "nPref nCtry"},  // 10
        {"", ""},  // 11
        {"nPref nCtry Country", "nPref nCtry Country"},  // 12
        {"nPref", "nPref nCtry"},  // 13
        {"nPref nCtry", "nPref nCtry"},  // 14
        {"nPref nCtry Country", "nPref nCtry"},  // 15
        {"Contnt nPref", "nPref nCtry Country Contnt"},  // 16
        {"nPref nCtry Country", "nPref nCtry Country"},  // 17
        {"nPref nCtry Country", "nPref nCtry"},  // 18
        {"nPref nCtry Country", ""},  // 19
        {"nPref nCtry", "nPref nCtry Contnt"},  // 20
        {"nPref nCtry", "nPref nCtry"},  // 21
        {"nPref", "nPref nCtry"},  // 22
        {"nPref", "nPref"},  // 23
        {"nPref", "nPref Multpl"},  // 24
        {"nPref", "nPref"},  // 25
        {"", ""},  // 26
        {"bDTime", "bDTime"},  // 27
    };
    static_assert(sizeof expected / sizeof expected[0] == ContestCount, "one row per contest number");
    for (int contest = 0; contest < ContestCount; ++contest) {
        EXPECT_EQ(Joined(DescriptorOf(contest).logWindows.columns), expected[contest].logWindow) << contest;
        EXPECT_EQ(Joined(DescriptorOf(contest).review.columns), expected[contest].review) << contest;
    }
    EXPECT_EQ(Joined(DescriptorOf(-1).logWindows.columns), "");
    EXPECT_EQ(Joined(DescriptorOf(ContestCount).review.columns), "");

    // The band boxes of the contests the log window test does not open.
    for (int contest : {5, 7}) {
        EXPECT_EQ(DescriptorOf(contest).logWindows.bandCheckCount, contest == 5 ? 20 : 14) << contest;
        EXPECT_EQ(DescriptorOf(contest).logWindows.bandChecks, contest == 5 ? BandsAll : BandsVHF) << contest;
    }
    EXPECT_EQ(DescriptorOf(-1).logWindows.bandCheckCount, 6);
}

// The worked-stations test opens the contests with a list of their own; the
// others all get the HF list without marking.
TEST(ContestTable, WorkedListOfTheOtherContests)
{
    const std::set<int> ownList = {1, 2, 3, 5, 6, 7, 11, 23, 24, 25, 27};
    for (int contest = -1; contest <= ContestCount; ++contest) {
        if (ownList.count(contest) != 0)
            continue;
        EXPECT_EQ(DescriptorOf(contest).logWindows.worked.builder, WorkedBuilder::Hf) << contest;
        EXPECT_EQ(DescriptorOf(contest).logWindows.worked.style, 0) << contest;
    }
}

// The statistics window's band choice: the window test opens a few contests
// only.
TEST(ContestTable, StatisticsPanelOfEveryContest)
{
    for (int contest = -1; contest <= ContestCount; ++contest) {
        StatPanelKind expected = StatPanelKind::Hf;
        if (contest == 1 || contest == 5)
            expected = StatPanelKind::AllBands;
        else if (contest == 4)
            expected = StatPanelKind::OneBand;
        else if (contest == 6 || contest == 7)
            expected = StatPanelKind::Vhf;
        else if (contest == 27)
            expected = StatPanelKind::NoDisplay;
        EXPECT_EQ(DescriptorOf(contest).logWindows.statPanel, expected) << contest;
    }
}

// The clock test opens one contest of each countdown and refresh; the table
// gives them to these numbers only.
TEST(ContestTable, ClockCountdownsAndRefreshesOfEveryContest)
{
    const std::map<int, PeriodClock> countdowns = {
        {2, PeriodClock::Hour},         {23, PeriodClock::Hour},          {24, PeriodClock::Hour},
        {25, PeriodClock::HalfHour},    {3, PeriodClock::TwoHourBlock},   {5, PeriodClock::ThreeHourBlock},
        {8, PeriodClock::FourHourBlock}, {4, PeriodClock::Sprint},
    };
    const std::set<int> refreshing = {2, 3, 5, 6, 8, 23, 24, 25, 26};
    for (int contest = -1; contest <= ContestCount; ++contest) {
        const auto found = countdowns.find(contest);
        EXPECT_EQ(DescriptorOf(contest).periodClock, found == countdowns.end() ? PeriodClock::None : found->second)
            << contest;
        EXPECT_EQ(DescriptorOf(contest).minuteRefresh.due != nullptr, refreshing.count(contest) != 0) << contest;
    }
    // 24 refreshes the grid in the first minutes of every hour, as 26 does.
    EXPECT_TRUE(DescriptorOf(24).minuteRefresh.due(13, 5));
    EXPECT_FALSE(DescriptorOf(24).minuteRefresh.due(13, 6));
    EXPECT_STREQ(DescriptorOf(24).minuteRefresh.name, DescriptorOf(26).minuteRefresh.name);
}

// The log window test opens a few contests; a wrong tail elsewhere would
// show another contest's columns.
TEST(ContestTable, LogWindowTailOfEveryContest)
{
    const LogWindowTail expected[] = {
        LogWindowTail::None  /* 0 */,
        LogWindowTail::Name100  /* 1 */,
        LogWindowTail::Name100  /* 2 */,
        LogWindowTail::PrefixToUnderscore  /* 3 */,
        LogWindowTail::Name100  /* 4 */,
        LogWindowTail::Distance  /* 5 */,
        LogWindowTail::Locators  /* 6 */,
        LogWindowTail::Locators  /* 7 */,
        LogWindowTail::ShireZone  /* 8 */,
        LogWindowTail::LocatorPower  /* 9 */,
        LogWindowTail::PrefixToUnderscore  /* 10 */,
        LogWindowTail::Name150  /* 11 */,
        LogWindowTail::ZoneCountry  /* 12 */,
        LogWindowTail::PrefixToUnderscore  /* 13 */,
        LogWindowTail::StateProvince  /* 14 */,
        LogWindowTail::StateCountry  /* 15 */,
        LogWindowTail::ContinentZone  /* 16 */,
        LogWindowTail::ZoneCountry  /* 17 */,
        LogWindowTail::ProvinceCountry  /* 18 */,
        LogWindowTail::OblastCountry  /* 19 */,
        LogWindowTail::AsiaCountryOrPrefix  /* 20 */,
        LogWindowTail::PrefixCountry  /* 21 */,
        LogWindowTail::Mult7  /* 22 */,
        LogWindowTail::PrefixToBlank  /* 23 */,
        LogWindowTail::Mult2  /* 24 */,
        LogWindowTail::MultFlag  /* 25 */,
        LogWindowTail::NameAndTwoBlank  /* 26 */,
        LogWindowTail::None  /* 27 */,
    };
    static_assert(sizeof expected / sizeof expected[0] == ContestCount, "one row per contest number");
    for (int contest = 0; contest < ContestCount; ++contest)
        EXPECT_EQ(DescriptorOf(contest).logWindows.tail, expected[contest]) << contest;
    EXPECT_EQ(DescriptorOf(-1).logWindows.tail, LogWindowTail::None);
}

// The Cabrillo and editor facts that depend on one another: a dialog box or
// a header value the contest's other facts do not back would show a box
// that does nothing, or write a line for a choice the dialog never offers.
TEST(ContestTable, CabrilloAndEditorFactsBackEachOther)
{
    for (int contest = -1; contest <= ContestCount; ++contest) {
        const ContestDescriptor& d = DescriptorOf(contest);
        if (d.cabrillo.overlayExcludesAssisted) {
            EXPECT_TRUE(d.cabrillo.assistedBox) << contest;
            EXPECT_NE(d.cabrillo.overlay, nullptr) << contest;
        }
        if (d.cabrillo.overlayBoxes != CabrilloOverlayBoxes::None) {
            EXPECT_NE(d.cabrillo.rookieOverlay, nullptr) << contest;
            EXPECT_NE(d.cabrillo.overlay, nullptr) << contest;
        }
        if (d.cabrillo.firstLicensed) {
            EXPECT_NE(d.cabrillo.rookieOverlay, nullptr) << contest;
        }
        if (d.cabrillo.powerFollowsBand || d.cabrillo.singleScore == CabrilloSingleScore::BandItem) {
            EXPECT_NE(d.cabrillo.bandChoiceParams, nullptr) << contest;
        }
        // A fixed band and the band choice never meet.
        EXPECT_FALSE(d.cabrillo.fixedBand && d.cabrillo.bandChoiceParams) << contest;
        // The editor's rules serve a contest it has a form for.
        if (d.edit.saver == nullptr) {
            EXPECT_EQ(d.edit.lookup, EditLookup::None) << contest;
            EXPECT_EQ(d.edit.nameTip, EditNameTip::NameComment) << contest;
        }
        EXPECT_GE(d.edit.pickCodeLength, 1) << contest;
        EXPECT_LE(d.edit.pickCodeLength, 4) << contest;
    }
    // The numbers outside offer no form and no Cabrillo choices.
    for (int outside : {-1, ContestCount}) {
        const ContestDescriptor& d = DescriptorOf(outside);
        EXPECT_EQ(d.edit.saver, nullptr);
        EXPECT_EQ(d.cabrillo.powerList, CabrilloPowerList::None);
        EXPECT_EQ(d.cabrillo.transmitterRule, CabrilloTransmitterRule::One);
        EXPECT_FALSE(d.cabrillo.noSubmit);
    }
}

// What a contest with rules of its own fills beside its table line, each
// checked here so that a contest added without it fails: the saver of its
// editor form (its layout is checked with the window side of the table) and
// its line in the About box, at a place of its own.  A number without rules has neither.
TEST(ContestTable, EveryContestWithRulesNamesItsEditorSaverAndAboutLine)
{
    std::set<std::pair<AboutList, int>> places;
    std::set<std::string> texts;
    for (int contest = -1; contest <= ContestCount; ++contest) {
        SCOPED_TRACE(testing::Message() << "contest " << contest);
        const ContestDescriptor& d = DescriptorOf(contest);
        EXPECT_EQ(d.edit.saver != nullptr, d.hasGrid);
        EXPECT_EQ(d.about.list != AboutList::None, d.hasGrid);
        if (d.about.list == AboutList::None)
            continue;
        EXPECT_GT(std::strlen(d.about.text), 0u);
        EXPECT_TRUE(texts.insert(d.about.text).second) << d.about.text;
        // The lists stand between the box's top texts and its bottom.
        EXPECT_GE(d.about.y, 190);
        EXPECT_LE(d.about.y, 540);
        EXPECT_TRUE(places.insert({d.about.list, d.about.y}).second) << d.about.text;
    }
}

// A contest with a review window names the layout of its grid, made in its
// module, and, where the record's flag picks the layout of a side, the
// layout of that side; a number without rules names none.
TEST(ContestTable, EveryContestWithAReviewWindowNamesItsReviewLayout)
{
    for (int contest = -1; contest <= ContestCount; ++contest) {
        SCOPED_TRACE(testing::Message() << "contest " << contest);
        const ContestDescriptor& d = DescriptorOf(contest);
        EXPECT_EQ(d.review.layout != nullptr, d.hasGrid);
        EXPECT_EQ(d.review.sideLayout != nullptr, d.review.layoutSide != ReviewSide::None);
        for (ReviewLayout (*make)() : {d.review.layout, d.review.sideLayout})
            if (make) {
                const ReviewLayout layout = make();
                EXPECT_FALSE(layout.columns.empty());
                EXPECT_NE(layout.cells, nullptr);
            }
    }
}

// The configuration page offers the CW/phone row exactly to the contests whose
// proposed start date depends on the mode; a yearly date rule that read the
// mode for any other contest would propose a date the page cannot choose.
// Only "(Select Contest)" and the numbers without a page of their own are
// configured as no contest.
TEST(ContestTable, ConfigurationPageAndDateRules)
{
    for (int contest = -1; contest <= ContestCount; ++contest) {
        const ContestDescriptor& described = DescriptorOf(contest);
        EXPECT_FALSE(described.calendar.startFromToday && described.calendar.startInYear) << contest;
        EXPECT_TRUE(described.calendar.startKeptDays == 30 || described.calendar.startKeptDays == 60) << contest;
        if (described.calendar.startInYear) {
            for (int year : {2009, 2024, 2100}) {
                const wxString cw = described.calendar.startInYear(year, true);
                const wxString phone = described.calendar.startInYear(year, false);
                EXPECT_EQ(cw != phone, described.calendar.startByMode) << contest << " " << year;
                EXPECT_EQ(WeekdayNumber(cw), 7) << contest << " " << cw;
                EXPECT_EQ(WeekdayNumber(phone), 7) << contest << " " << phone;
            }
        } else {
            EXPECT_FALSE(described.calendar.startByMode) << contest;
        }
        const bool noContest = contest == 0 || contest == 26 || contest < 0 || contest >= ContestCount;
        EXPECT_EQ(described.configPage == ConfigPage::ChooseContest, noContest) << contest;
        // The territories' calls (VK9, VK0) count as VK calls in the contest
        // between the VK and ZL stations only.
        EXPECT_EQ(described.vkTerritoriesAreVk, described.participation == ParticipationCheck::VkOrZl) << contest;
    }
}

// A transverter code switches the band range only where the range box is the
// transverters' (a contest with VHF bands whose range chooses more than the
// score); the numbers outside offer the worked list and nothing else.
TEST(ContestTable, ShellAndHardwareFacts)
{
    for (int contest = -1; contest <= ContestCount; ++contest) {
        const ContestDescriptor& d = DescriptorOf(contest);
        if (d.xvtrSwitchesRange) {
            EXPECT_TRUE(d.vhfStationSetup) << contest;
            EXPECT_FALSE(d.entry.rangeChoosesScore) << contest;
        }
        if (d.readyLogLook == ReadyLogLook::VhfRange) {
            EXPECT_TRUE(d.entry.vhfRangeLocksEntrySeq) << contest;
        }
    }
    for (int outside : {-1, ContestCount}) {
        const ContestDescriptor& d = DescriptorOf(outside);
        EXPECT_TRUE(d.logWindows.workedListOffered);
        EXPECT_EQ(d.activation, ActivationDisplay::None);
        EXPECT_EQ(d.canWorkAgain, CanWorkAgain::None);
        EXPECT_EQ(d.readyLogLook, ReadyLogLook::None);
        EXPECT_FALSE(d.twoParts || d.periodFromFirstContact || d.marksContactStart || d.entryPowerField);
    }
}

// The facts of the configuration record and the ADIF log that lean on other
// facts: an ADIF import that also took another contest's log would look up a
// name that is not there, and a station log or a radar switch without the
// rest of its contest's set-up would save a record its windows do not read.
TEST(ContestTable, ConfigurationAndAdifFactsBackEachOther)
{
    for (int contest = -1; contest <= ContestCount; ++contest) {
        const ContestDescriptor& d = DescriptorOf(contest);
        EXPECT_EQ(d.stationLog, d.logWindows.worked.builder == WorkedBuilder::StationLog) << contest;
        if (d.contestRadarSwitch) {
            EXPECT_TRUE(d.vhfStationSetup) << contest;
        }
        if (d.fourCharacterLocator || d.adifImportAddsActivatedLocators) {
            EXPECT_TRUE(d.adifLocators) << contest;
        }
        if (d.adifAlsoImports != 0) {
            EXPECT_GT(d.adifAlsoImports, 0) << contest;
            EXPECT_LT(d.adifAlsoImports, ContestCount) << contest;
            EXPECT_NE(d.adifAlsoImports, contest);
            EXPECT_TRUE(DescriptorOf(d.adifAlsoImports).adifLocators) << contest;
        }
        EXPECT_GE(d.cabrillo.importExchangeDigits, 0) << contest;
        EXPECT_LE(d.cabrillo.importExchangeDigits, 9) << contest;
    }
}

// Each contest's name, padded to 25 characters, is what the program shows
// and the record stores; its first ten characters find the contest again.
TEST(ContestTable, NamesArePaddedTo25)
{
    for (int i = 0; i < ContestCount; ++i) {
        const std::string name = DescriptorOf(i).name;
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_NE(name.back(), ' ') << i;
        EXPECT_EQ(std::strlen(PaddedContestName(i)), 25u) << i;
        EXPECT_EQ(ContestNumberOfStoredName(wxString::FromUTF8(name.substr(0, 10))), i) << name;
    }
    EXPECT_STREQ(PaddedContestName(4), "Dorrimond Sprint         ");
    EXPECT_STREQ(PaddedContestName(0), "(Select Contest)         ");
    EXPECT_STREQ(PaddedContestName(27), "Station Log              ");
}

TEST(ContestTable, StartHourAndLengthReaders)
{
    struct Case {
        int contest, hour, length;
    };
    const Case cases[] = {
        {0, 0, 0},   {1, 3, 24},  {2, 28, 2},  {3, 8, 6},   {4, 10, 106}, {6, 0, -1},
        {17, 7, 30}, {23, 8, 27}, {26, 19, 4}, {27, 0, 0},  {-1, 0, 0},   {28, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContestStartHour(DescriptorOf(c.contest)), c.hour) << c.contest;
        EXPECT_EQ(ContestLength(DescriptorOf(c.contest)), c.length) << c.contest;
    }
    EXPECT_STREQ(DescriptorOf(2).times, "28:00, 2h");
    EXPECT_STREQ(DescriptorOf(4).times, "10:00,106m");
    EXPECT_STREQ(DescriptorOf(6).times, "00:00,  -1");
}
