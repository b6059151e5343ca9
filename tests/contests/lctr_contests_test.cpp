/*
 * Checks the locator contests' rules on plain records, lists and texts, with no window and no log.
 * A configuration record is filled, handed to a function and then read again, because several of
 * these functions write their decision back into it as well as returning it. The set-up boxes also
 * touch the shared shell state, so that test resets it first. The summary is built from a tally of
 * bands whose order gives the line numbers used in the checks.
 */
#include "contests/lctr_contests.h"

#include "core/config_record.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "core/band_mode_rules.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// The order matters: the first entry is the one taken when the stored locator is not offered, and
// the second is the one the tests store, so the expected selections are 0 and 1.
wxArrayString Locators()
{
    wxArrayString l;
    for (const char* s : {"QF56OD", "QF57AA", "QF46XX"})
        l.Add(wxString::FromUTF8(s));
    return l;
}

}  // namespace

TEST(LctrContests, ActivatedLocatorChoiceByContestAndStation)
{
    struct Case {
        int contest;
        bool portable;
        std::size_t items;
        bool enabled;
    } cases[] = {
        {6, false, 3, true}, {6, true, 3, true},   // every locator, always free
        {7, false, 1, false}, {7, true, 3, true},  // home: the first only, fixed
        {9, false, 1, false}, {9, true, 3, false}, // never changed from the window
    };
    for (const Case& c : cases) {
        // The record is made anew for every case, since the choice may overwrite the stored
        // locator and would spoil the next case.
        ContestConfig r{};
        r.cf_PortStn = c.portable ? 1 : 0;
        SetField(r.cf_ActvLctr, wxT("qf57aa"));
        const ActvLocatorChoice choice = ChooseActivatedLocator(c.contest, r, Locators());
        EXPECT_EQ(choice.items.size(), c.items) << c.contest << " " << c.portable;
        EXPECT_EQ(choice.enabled, c.enabled) << c.contest << " " << c.portable;
        // The stored locator is kept when offered (any case), else the first
        // is taken upper-cased.
        EXPECT_EQ(choice.selection, c.items == 3 ? 1 : 0) << c.contest;
        // This reads the record, not the returned choice: with one item offered, "qf57aa" is not
        // among them and the call has already stored QF56OD.
        EXPECT_EQ(ActivatedLocator(r), c.items == 3 ? wxString(wxT("qf57aa")) : wxString(wxT("QF56OD")));
    }
    ContestConfig r{};
    // With no locators there is nothing to select, and the record stays empty instead of gaining a
    // made-up value.
    const ActvLocatorChoice none = ChooseActivatedLocator(7, r, wxArrayString());
    EXPECT_EQ(none.selection, -1);
    EXPECT_EQ(ActivatedLocator(r), wxString());
}

TEST(LctrContests, OnlyALocatorBecomesTheActivatedOne)
{
    ContestConfig r{};
    SetField(r.cf_ActvLctr, wxT("QF56OD"));
    // The trailing blank is dropped but the case is kept as typed.
    LocatorPick pick = PickActivatedLocator(wxT("QF57aa "), r);
    EXPECT_TRUE(pick.stored);
    EXPECT_EQ(GetField(r.cf_ActvLctr), wxT("QF57aa"));
    // The record is shared by the whole loop, so a bad text that got stored would also upset the
    // reselect value of the next one.
    for (const char* bad : {"", "  ", "not a locator", "QF5"}) {
        pick = PickActivatedLocator(wxString::FromUTF8(bad), r);
        EXPECT_FALSE(pick.stored) << bad;
        EXPECT_TRUE(pick.bell) << bad;
        EXPECT_EQ(pick.reselect, wxT("QF57aa")) << bad;
    }
    EXPECT_EQ(GetField(r.cf_ActvLctr), wxT("QF57aa"));
}

TEST(LctrContests, SquaresOfCommentsAndLocators)
{
    struct Case {
        const char* text;
        const char* square;
    } cases[] = {{"QF22le", "qf22"}, {"qf22 nice", "qf22"}, {"QF22le12 x", "qf22"}, {"  QG62", "qg62"},
                 {"QF22abc", ""},    {"hello", ""},         {"", ""},                {"Q22", ""}};
    // The first word has to be a locator as a whole: "QF22le12 x" gives qf22, while "QF22abc"
    // gives nothing although it begins with a square.
    for (const Case& c : cases)
        EXPECT_EQ(WorkedSquare(wxString::FromUTF8(c.text)), wxString::FromUTF8(c.square)) << c.text;
    EXPECT_EQ(LocatorSquare(wxT("QF56OD")), wxT("qf56"));
}

TEST(LctrContests, SetUpBoxesAndTheDigitalReport)
{
    ResetShellState();
    ContestConfig r{};
    SetField(r.cf_Band, wxT(" 70 CM"));
    SetField(r.cf_CurMode, wxT("dig"));
    LocatorSetup s = LocatorSetupBoxes(r, LocatorVhfBands(), LocatorVhfModes(), 1);
    EXPECT_EQ(s.bandSelection, 2);
    EXPECT_EQ(GetField(r.cf_Band), wxT(" 70 cm"));
    EXPECT_EQ(s.modeSelection, 4);
    EXPECT_EQ(s.modeSel, 1);  // "DIG" sends "599"
    EXPECT_EQ(s.sentReport, wxT("599"));
    // The mode is remembered by band, in the slot of the selected band: entry 2 holds mode 4.
    EXPECT_EQ(r.cf_BandMode[2], 4);
    SetField(r.cf_Band, wxT("  2 m "));
    // A mode missing from the list ends as entry 1, and the report goes back from 599 to 59.
    SetField(r.cf_CurMode, wxT("XYZ"));
    s = LocatorSetupBoxes(r, LocatorVhfBands(), LocatorVhfModes(), 1);
    EXPECT_EQ(s.modeSelection, 1);
    EXPECT_EQ(s.sentReport, wxT("59"));
    EXPECT_EQ(Shell().ContestModeSel, 0);
}

TEST(LctrContests, SummaryMarksTheCurrentBand)
{
    BandTally tally(LocatorVhfBands());
    tally.Add(wxT("  2 m "), 3, 1500);
    tally.Add(wxT(" 20 m "), 9, 9);  // not a band of the box: nothing
    const auto lines = BandPointsSummary(tally.bands, tally.qsos, tally.points, wxT("  2 m "), CharacterWidth);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_TRUE(lines[1].current);
    EXPECT_TRUE(lines[1].text.StartsWith(wxT(">"))) << lines[1].text;
    EXPECT_TRUE(lines[1].text.Contains(wxT("1500")));
    EXPECT_FALSE(lines[0].current);
    int marked = 0;
    for (const auto& l : lines)
        marked += l.current ? 1 : 0;
    EXPECT_EQ(marked, 1);

    // In a face where a band label needs fewer than three blanks to reach
    // its column, the mark keeps the label whole.
    const TextWidth wide = [](const wxString& t) { return 9 * static_cast<int>(t.length()); };
    // Nothing was tallied on 70 cm, so the mark follows the band handed in and not the contacts.
    const auto wideLines = BandPointsSummary(tally.bands, tally.qsos, tally.points, wxT(" 70 cm"), wide);
    EXPECT_TRUE(wideLines[2].current);
    EXPECT_TRUE(wideLines[2].text.StartsWith(wxT("> "))) << wideLines[2].text;
    EXPECT_NE(wideLines[2].text.Find(wxT("70 cm")), wxNOT_FOUND) << wideLines[2].text;
}
