/*
 * Checks the list of worked stations, from the choice of list to the exported files.
 * WorkedDispatchFor gives a contest its list builder and marking style; the marking tests ask
 * MakeMarkClock and IsContactMarked whether a contact still counts as recent; the list tests run
 * records through BuildWorkedList and compare labels and cells. The database tests load the same
 * kind of list from a log table and export it as worked.txt and worked.csv. Dates and times are
 * passed in with the request, so the results do not depend on the clock of the machine.
 */
#include "windows/worked_model.h"

#include "contests/contest_table.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "support/db_fixture.h"
#include "support/hostile_values.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>

using namespace testing_support;

namespace {

// Builds a contact as the list builders see it. By default it is a counted SSB contact without
// bearing or activated square.
WorkedRecord Rec(const char* zDTime, const char* call, const char* band, const char* mode = "SSB",
                 const char* status = " ", const char* heading = "", const char* aLctr4 = "")
{
    WorkedRecord r;
    r.zDTime = zDTime;
    r.callSign = call;
    r.band = band;
    // Derived from the label so that the two cannot disagree. A test that needs an odd frequency
    // overwrites it afterwards.
    r.iBand = BandToMHz(wxString::FromUTF8(band)).ToStdString();
    r.mode = mode;
    r.status = status;
    r.heading = heading;
    r.aLctr4 = aLctr4;
    return r;
}

// Sets up a request as for a main window on 20 m SSB. Builder and style are taken from the
// dispatch, so a list test also covers the contest's real pairing unless it changes the style
// itself.
WorkedRequest Request(int contest, const char* date = "2024-11-02", const char* time = "10:30")
{
    WorkedRequest q;
    // Only a pointer is kept, so the descriptor must outlive the request.
    q.contest = &DescriptorOf(contest);
    const WorkedDispatch d = WorkedDispatchFor(*q.contest);
    q.builder = d.builder;
    q.style = d.style;
    q.frameBand = wxT(" 20 m ");
    q.frameMode = wxT("SSB");
    q.manualDate = date;
    q.manualTime = time;
    return q;
}

using Rows = std::vector<std::vector<wxString>>;
using Texts = std::vector<wxString>;

}  // namespace

TEST(WorkedModelDispatch, ListAndStyleByContest)
{
    struct Case {
        int contest;
        WorkedBuilder builder;
        int style;
    };
    // The style is not tied to one builder: style 2 is used by the one-band list in contests 2 and
    // 23 and by the HF list in contest 24. Contest 0 gets the HF list without marking.
    const Case cases[] = {
        {1, WorkedBuilder::AllBand, 8}, {2, WorkedBuilder::OneBand, 2}, {3, WorkedBuilder::Hf, 3},
        {5, WorkedBuilder::AllBand, 4}, {6, WorkedBuilder::Vhf, 9},     {7, WorkedBuilder::Vhf, 7},
        {11, WorkedBuilder::Hf, 6},     {23, WorkedBuilder::OneBand, 2}, {24, WorkedBuilder::Hf, 2},
        {25, WorkedBuilder::OneBand, 1}, {27, WorkedBuilder::StationLog, 0}, {12, WorkedBuilder::Hf, 0},
        {0, WorkedBuilder::Hf, 0},
    };
    for (const Case& c : cases) {
        const WorkedDispatch d = WorkedDispatchFor(DescriptorOf(c.contest));
        EXPECT_EQ(d.builder, c.builder) << c.contest;
        EXPECT_EQ(d.style, c.style) << c.contest;
        // A contest sent to a builder that lacks its style would get a list with no marks and a
        // "not implemented" legend, so each pairing is checked here.
        EXPECT_TRUE(BuilderImplementsStyle(d.builder, d.style)) << c.contest;
    }
    EXPECT_EQ(MarkingLegend(4), wxT("(..)  Wrkd in current 3 hour block"));
    EXPECT_EQ(MarkingLegend(0), wxT(""));

    // The export button depends on the contest and not only on the list: contests 5 and 7 have it,
    // while contests 1 and 6 do not, though they use the same lists.
    EXPECT_TRUE(WorkedPanelFor(WorkedBuilder::AllBand, DescriptorOf(5)).exportButton);
    EXPECT_FALSE(WorkedPanelFor(WorkedBuilder::AllBand, DescriptorOf(1)).exportButton);
    EXPECT_TRUE(WorkedPanelFor(WorkedBuilder::Vhf, DescriptorOf(7)).exportButton);
    EXPECT_FALSE(WorkedPanelFor(WorkedBuilder::Vhf, DescriptorOf(6)).exportButton);
    EXPECT_FALSE(WorkedPanelFor(WorkedBuilder::Hf, DescriptorOf(3)).canWorkEnabled);
    EXPECT_STREQ(WorkedPanelFor(WorkedBuilder::OneBand, DescriptorOf(2)).modeKey->defaultValue, "SSB");
    EXPECT_STREQ(WorkedPanelFor(WorkedBuilder::AllBand, DescriptorOf(1)).modeKey->defaultValue, "Phone");
    // A null key means that this panel has no mode choice, so the pointer has to be tested before
    // use.
    EXPECT_EQ(WorkedPanelFor(WorkedBuilder::Hf, DescriptorOf(11)).modeKey, nullptr);

    struct SetCase {
        int id, contest;
        std::size_t boxes;
        int firstX;
        const char* mask;
    };
    // Id 6452 stands twice, because one set serves contests with different bands: six boxes with
    // mask "6" (binary 110, boxes 1 and 2) and three boxes with mask "3" (boxes 0 and 1).
    const SetCase sets[] = {
        {6449, 27, 25, 170, "9"}, {6452, 11, 6, 170, "6"}, {6452, 3, 3, 170, "3"},
        {6453, 7, 14, 150, "9"},  {6454, 1, 20, 170, "9"},
    };
    for (const SetCase& s : sets) {
        const WorkedCheckSet set = WorkedCheckSetFor(s.id, DescriptorOf(s.contest));
        EXPECT_EQ(set.labels.size(), s.boxes) << s.id;
        EXPECT_EQ(set.firstX, s.firstX) << s.id;
        EXPECT_STREQ(set.maskKey->defaultValue, s.mask) << s.id;
    }
    int x = 0, y = 0;
    // Box 4 fits three boxes to a column: 4 = 3 + 1, so it is in column 1, at 150 + 60 = 210, and
    // in row 1, 20 below the top row.
    WorkedCheckPosition(WorkedCheckSetFor(6453, DescriptorOf(7)), 4, 479, x, y);
    EXPECT_EQ(x, 210);
    EXPECT_EQ(y, 479 - 60 + 20);
}

TEST(WorkedModelMarking, StylesAtTheirBoundaries)
{
    // One contact is set against one moment. The names state the distance or the block, so a
    // failure tells which edge moved.
    struct Case {
        const char* what;
        WorkedBuilder builder;
        int contest, style;
        const char* nowDate;
        const char* nowTime;
        const char* contact;
        bool marked;
        const char* mode;
    };
    // Styles 6, 7 and 8 measure elapsed time, with limits of one, two and three hours. Contacts
    // below the limit are marked and those exactly on it are not. A contact later than now is
    // marked too, since its distance is below any limit.
    const WorkedBuilder A = WorkedBuilder::AllBand, H = WorkedBuilder::Hf, V = WorkedBuilder::Vhf,
                        O = WorkedBuilder::OneBand;
    // Styles 1 to 4 use fixed blocks of the clock. Half hours, hours and pairs of hours end at
    // midnight, so 23:00 is not marked at 00:30. The three-hour blocks of style 4 include 10:00 to
    // 12:59 and 22:00 to 00:59; the latter spans two dates, so at 00:30 the block reaches back to
    // 22:00 of the day before but not to 22:00 of the same date. Style 9 wants the same date and
    // the same mode.
    const Case cases[] = {
        {"3 h: 179 minutes", A, 1, 8, "2024-11-02", "12:00", "2024-11-02 09:01:59", true, "SSB"},
        {"3 h: 180 minutes", A, 1, 8, "2024-11-02", "12:00", "2024-11-02 09:00:00", false, "SSB"},
        {"3 h: over midnight", A, 1, 8, "2024-11-03", "00:10", "2024-11-02 23:30:00", true, "SSB"},
        {"3 h: later than now", A, 1, 8, "2024-11-02", "12:00", "2024-11-02 12:30:00", true, "SSB"},
        {"1 h: 59 minutes", H, 11, 6, "2024-11-02", "12:00", "2024-11-02 11:01:00", true, "SSB"},
        {"1 h: 60 minutes", H, 11, 6, "2024-11-02", "12:00", "2024-11-02 11:00:00", false, "SSB"},
        {"1 h: a day ago", H, 11, 6, "2024-11-02", "12:00", "2024-11-01 11:30:00", false, "SSB"},
        {"2 h: 119 minutes", A, 1, 7, "2024-11-02", "12:00", "2024-11-02 10:01:00", true, "SSB"},
        {"2 h: 120 minutes", V, 6, 7, "2024-11-02", "12:00", "2024-11-02 10:00:00", false, "SSB"},
        {"block: 00:30 marks 22:00", A, 5, 4, "2024-11-03", "00:30", "2024-11-02 22:00:00", true, "SSB"},
        {"block: 00:30 marks 00:59", A, 5, 4, "2024-11-03", "00:30", "2024-11-03 00:59:00", true, "SSB"},
        {"block: 00:30 not 21:59", A, 5, 4, "2024-11-03", "00:30", "2024-11-02 21:59:00", false, "SSB"},
        {"block: 00:30 not 22:00 a day later", A, 5, 4, "2024-11-03", "00:30", "2024-11-03 22:00:00", false, "SSB"},
        {"block: not the same block of another day", A, 5, 4, "2024-11-02", "11:00", "2024-11-01 10:00:00", false, "SSB"},
        {"block: 10:00 to 12:59", A, 5, 4, "2024-11-02", "11:00", "2024-11-02 12:59:00", true, "SSB"},
        {"block: 13:00 is the next", A, 5, 4, "2024-11-02", "11:00", "2024-11-02 13:00:00", false, "SSB"},
        {"block: 09:59 is the one before", A, 5, 4, "2024-11-02", "11:00", "2024-11-02 09:59:00", false, "SSB"},
        {"half hour: 10:30 at 10:35", O, 25, 1, "2024-11-02", "10:35", "2024-11-02 10:30:00", true, "SSB"},
        {"half hour: 10:29 at 10:35", O, 25, 1, "2024-11-02", "10:35", "2024-11-02 10:29:59", false, "SSB"},
        {"half hour: 10:29 at 10:05", O, 25, 1, "2024-11-02", "10:05", "2024-11-02 10:29:59", true, "SSB"},
        {"half hour: another day", O, 25, 1, "2024-11-02", "10:35", "2024-11-01 10:40:00", false, "SSB"},
        {"hour: 10:00 at 10:59", O, 2, 2, "2024-11-02", "10:59", "2024-11-02 10:00:00", true, "SSB"},
        {"hour: 09:59 at 10:00", H, 24, 2, "2024-11-02", "10:00", "2024-11-02 09:59:00", false, "SSB"},
        {"two hours: 08:00 at 09:59", H, 3, 3, "2024-11-02", "09:59", "2024-11-02 08:00:00", true, "SSB"},
        {"two hours: 07:59 at 08:00", H, 3, 3, "2024-11-02", "08:00", "2024-11-02 07:59:00", false, "SSB"},
        {"two hours: 23:00 at 00:30", H, 3, 3, "2024-11-03", "00:30", "2024-11-02 23:00:00", false, "SSB"},
        {"two hours: another day", H, 3, 3, "2024-11-02", "09:00", "2024-11-01 09:00:00", false, "SSB"},
        {"today: digital on DIG", V, 6, 9, "2024-11-02", "23:59", "2024-11-02 00:00:00", true, "DIG"},
        {"today: phone on DIG", V, 6, 9, "2024-11-02", "23:59", "2024-11-02 00:00:00", false, "SSB"},
        {"today: yesterday", V, 6, 9, "2024-11-02", "00:01", "2024-11-01 23:59:00", false, "DIG"},
    };
    for (const Case& c : cases) {
        // The style comes from the case and not from the dispatch, so a builder can be tried with
        // a style that its contest does not use, such as style 7 for contest 1.
        const MarkClock clock = MakeMarkClock(c.builder, DescriptorOf(c.contest), c.style, c.nowDate, c.nowTime,
                                              c.style == 9 ? wxT("DIG") : wxT("SSB"), wxT(""));
        EXPECT_EQ(IsContactMarked(clock, c.contact, c.mode, ""), c.marked) << c.what;
    }

    // Contest 7 marks only contacts made from the activated square.
    const MarkClock vu = MakeMarkClock(WorkedBuilder::Vhf, DescriptorOf(7), 7, wxT("2024-11-02"), wxT("12:00"),
                                       wxT("SSB"), wxT("qf22ab"));
    // The six-character locator of the station is compared by its first four characters and
    // without regard to case, so "qf22ab" matches both "QF22" and "qf22".
    EXPECT_TRUE(IsContactMarked(vu, "2024-11-02 11:30:00", "SSB", "QF22"));
    EXPECT_TRUE(IsContactMarked(vu, "2024-11-02 11:30:00", "SSB", "qf22"));
    EXPECT_FALSE(IsContactMarked(vu, "2024-11-02 11:30:00", "SSB", "QF23"));
    const MarkClock any = MakeMarkClock(WorkedBuilder::AllBand, DescriptorOf(1), 7, wxT("2024-11-02"), wxT("12:00"),
                                        wxT("SSB"), wxT("qf22ab"));
    // Same style, time and locator, but contest 1 ignores the square, so a contact from QF23 is
    // marked.
    EXPECT_TRUE(IsContactMarked(any, "2024-11-02 11:30:00", "SSB", "QF23"));
}

TEST(WorkedModelList, AllBandListCountsMarksAndCanWork)
{
    // Of the four VK2AAA contacts on 40 m only the first counts: the statuses "D", "I" and "i" are
    // left out. Calls with and without "/P" share a row, which shows the call of the first contact
    // counted for it.
    std::vector<WorkedRecord> log = {
        Rec("2024-11-02 06:00:00", "VK2AAA", " 40 m "),
        Rec("2024-11-02 06:10:00", "VK2AAA", " 40 m ", "SSB", "D"),
        Rec("2024-11-02 06:20:00", "VK2AAA", " 40 m ", "SSB", "I"),
        Rec("2024-11-02 06:25:00", "VK2AAA", " 40 m ", "SSB", "i"),  // saved with a refused exchange
        Rec("2024-11-02 10:00:00", "VK2AAA/P", " 20 m "),
        Rec("2024-11-02 09:00:00", "VK3BBB/P", " 40 m "),
        Rec("2024-11-02 10:00:00", "VK3BBB", " 40 m "),
        Rec("2024-11-02 10:10:00", "VK3BBB", "  2 m ", "FM ", " ", "45/270"),
        Rec("2024-11-02 08:00:00", "VK4CCC", " 30 m "),
    };
    // The station keeps its row, with empty cells, although its only contact fits no column.
    log.back().iBand = "    10";  // a band the list has no column for
    WorkedRequest q = Request(1);  // three hours, now 10:30
    WorkedList list = BuildWorkedList(q, log);
    EXPECT_EQ(list.legend, wxT("(..)  Wrkd less than 3 hours ago"));
    EXPECT_TRUE(list.canWorkShown);
    // Only bands with a contact get a column. They run from the longest wave to the shortest, and
    // the labels have lost their padding.
    EXPECT_EQ(list.labels, (Texts{wxT("Call Sign"), wxT("40 m"), wxT("20 m"), wxT("2 m")}));
    // Mode choice "All" here; the FM contact counts as phone in this list.
    q.modeChoice = wxT("Phone");
    list = BuildWorkedList(q, log);
    // At 10:30 the contact of 06:00 is too old and stands as a plain count, while those of 09:00
    // and 10:00 are less than three hours old and stand in brackets. The 2 m cell adds the
    // bearing, the part of "45/270" after the slash.
    EXPECT_EQ(list.Rows(), (Rows{
                             {wxT("    VK2AAA"), wxT(" 1  "), wxT(" (1) "), wxT("")},
                             {wxT("    VK3BBB/P"), wxT(" (2) "), wxT(""), wxT(" (1) 270")},
                             {wxT("    VK4CCC"), wxT(""), wxT(""), wxT("")},
                         }));

    // Can-work: a station marked on every band it was worked goes, one with an
    // unmarked band stays with its marked cells empty.
    q.canWorkTicked = true;
    // Only VK2AAA has an unmarked band, so it alone stays. VK3BBB is marked on both its bands and
    // goes, and so does VK4CCC, which has no filled cell.
    list = BuildWorkedList(q, log);
    EXPECT_TRUE(list.canWorkMode);
    // No marked cell is shown in this mode, so there is nothing for the legend to explain.
    EXPECT_EQ(list.legend, wxT(""));
    EXPECT_EQ(list.Rows(), (Rows{{wxT("    VK2AAA"), wxT(" 1  "), wxT(""), wxT("")}}));

    // Except the main window's band: its contacts are not counted, its column stays.
    q.canWorkTicked = false;
    q.bandChoice = wxT("Except");
    list = BuildWorkedList(q, log);
    EXPECT_EQ(list.labels, (Texts{wxT("Call Sign"), wxT("40 m"), wxT("20 m"), wxT("2 m")}));
    EXPECT_EQ(list.RowCells(0), (Texts{wxT("    VK2AAA"), wxT(" 1  "), wxT(""), wxT("")}));

    q.bandChoice = wxT("HF");
    EXPECT_EQ(BuildWorkedList(q, log).labels, (Texts{wxT("Call Sign"), wxT("40 m"), wxT("20 m")}));
    q.bandChoice = wxT("VHF+");
    // The row is now headed "VK3BBB" without "/P", because the 2 m contact is the first one
    // counted under this choice.
    list = BuildWorkedList(q, log);
    EXPECT_EQ(list.labels, (Texts{wxT("Call Sign"), wxT("2 m")}));
    EXPECT_EQ(list.Rows(), (Rows{{wxT("    VK3BBB"), wxT(" (1) 270")}}));

    q.bandChoice = wxT("Selected");
    // The ticks are given in the reverse of the band order, with an empty label among them. The
    // columns still come in band order and the empty label adds none.
    q.tickedBands = {wxT("  2 m "), wxT(" 40 m "), wxT("")};
    EXPECT_EQ(BuildWorkedList(q, log).labels, (Texts{wxT("Call Sign"), wxT("40 m"), wxT("2 m")}));
    // No tick means no band, so neither band columns nor rows are left, just as with an empty log.
    q.tickedBands.clear();
    list = BuildWorkedList(q, log);
    EXPECT_EQ(list.labels, Texts{wxT("Call Sign")});
    EXPECT_TRUE((list.RowCount() == 0));

    list = BuildWorkedList(Request(1), {});
    EXPECT_EQ(list.labels, Texts{wxT("Call Sign")});
    EXPECT_TRUE((list.RowCount() == 0));
}

TEST(WorkedModelList, OtherListsAndStyles)
{
    // Contest 3: three HF bands, a greyed CanWrk box, "(n)" marks.
    const std::vector<WorkedRecord> tt = {
        Rec("2024-11-02 08:10:00", "ZL2AA", " 80 m ", "CW "),
        Rec("2024-11-02 08:20:00", "ZL2AA", " 20 m ", "CW "),
        Rec("2024-11-02 07:10:00", "ZL2AA", "160 m ", "AM "),
    };
    // At 09:15 the current pair of hours is 08:00 to 09:59. The 80 m contact of 08:10 is marked
    // and the 160 m one of 07:10 is not. The 20 m contact is in the log but has no column in this
    // contest.
    WorkedRequest q = Request(3, "2024-11-02", "09:15");
    WorkedList list = BuildWorkedList(q, tt);
    EXPECT_EQ(list.labels, (Texts{wxT("Call Sign"), wxT("160 m"), wxT("80 m")}));
    EXPECT_EQ(list.Rows(), (Rows{{wxT("    ZL2AA"), wxT(" 1"), wxT("(1)")}}));
    EXPECT_TRUE(list.canWorkShown);
    EXPECT_FALSE(list.canWorkEnabled);
    // A tick alone is not enough: the box is disabled in this contest, so the request must not
    // switch the list to can-work.
    q.canWorkTicked = true;
    EXPECT_FALSE(BuildWorkedList(q, tt).canWorkMode);
    q.canWorkTicked = false;
    q.modeChoice = wxT("SSB");  // "AM " counts as SSB; the columns ignore the mode
    EXPECT_EQ(BuildWorkedList(q, tt).Rows(), (Rows{{wxT("    ZL2AA"), wxT(" 1"), wxT("")}}));

    // The one-band list counts every band in the main window's band.
    q = Request(2, "2024-11-02", "10:35");
    q.frameBand = wxT(" 40 m ");
    // With 10:35 as now only the contact of 10:05 is in the current hour, yet the cell reads
    // "(2)". One marked contact brackets the whole count, and the older contact on another band is
    // included in it.
    list = BuildWorkedList(q, {Rec("2024-11-02 10:05:00", "VK5ZZ", " 80 m "),
                               Rec("2024-11-02 09:55:00", "VK5ZZ", " 20 m "),
                               Rec("2024-11-02 09:00:00", "VK6YY", " 40 m ")});
    EXPECT_EQ(list.labels, (Texts{wxT("Call Sign"), wxT("40 m")}));
    EXPECT_EQ(list.Rows(), (Rows{{wxT("    VK5ZZ"), wxT(" (2)")}, {wxT("    VK6YY"), wxT(" 1 ")}}));

    // A style the list does not implement marks nothing and has no CanWrk box.
    q = Request(1);
    // Style 2 belongs to other lists. The contact is 25 minutes old and would be marked under a
    // style that the all-band list knows.
    q.style = 2;
    list = BuildWorkedList(q, {Rec("2024-11-02 10:05:00", "VK5ZZ", " 80 m ")});
    EXPECT_EQ(list.legend, wxT("Marking style not implemented!"));
    EXPECT_FALSE(list.canWorkShown);
    EXPECT_EQ(list.Rows(), (Rows{{wxT("    VK5ZZ"), wxT(" 1  ")}}));

    // No marking: no legend, no box.
    q = Request(12);
    // Contest 12 has style 0. Unlike the unknown style above, this is a normal case, so the legend
    // stays empty.
    list = BuildWorkedList(q, {Rec("2024-11-02 10:05:00", "DL1AB", " 15 m ")});
    EXPECT_EQ(list.legend, wxT(""));
    EXPECT_FALSE(list.canWorkShown);
    EXPECT_EQ(list.Rows(), (Rows{{wxT("    DL1AB"), wxT(" 1")}}));

    // VHF list: bearings, mode classes, the activated square of contest 7.
    q = Request(7, "2024-11-02", "12:00");
    q.activeLocator = wxT("QF22");
    // The 2 m contact is recent enough but was made from QF23, so it stays unmarked. Its bearing
    // "12" is filled up to "012", and the contact without a heading shows "---" instead.
    list = BuildWorkedList(q, {Rec("2024-11-02 11:30:00", "VK1AA", "  2 m ", "SSB", " ", "250/12", "QF23"),
                               Rec("2024-11-02 11:40:00", "VK1AA", " 70 cm", "FM ", " ", "", "QF22")});
    EXPECT_EQ(list.Rows(), (Rows{{wxT("    VK1AA"), wxT(" 1  012"), wxT(" (1) ---")}}));
    // Choosing SSB takes in AM but not FM. Here the band of the refused contact loses its column
    // too, whereas the list of contest 3 keeps it.
    q.modeChoice = wxT("SSB");
    EXPECT_EQ(BuildWorkedList(q, {Rec("2024-11-02 11:40:00", "VK1AA", " 70 cm", "FM "),
                                  Rec("2024-11-02 11:50:00", "VK1AA", "  2 m ", "AM ")})
                  .labels,
              (Texts{wxT("Call Sign"), wxT("2 m")}));
    q = Request(6, "2024-11-02", "12:00");
    // Style 9 follows the mode of the main window: the digital contact is marked eleven hours
    // later because it is from the same day, and the SSB contact is not.
    q.frameMode = wxT("DIG");
    list = BuildWorkedList(q, {Rec("2024-11-02 01:00:00", "VK1AA", "  2 m ", "DIG"),
                               Rec("2024-11-02 02:00:00", "VK1AA", " 70 cm", "SSB")});
    EXPECT_EQ(list.Rows(), (Rows{{wxT("    VK1AA"), wxT(" (1) ---"), wxT(" 1  ---")}}));
}

// The export turns displayed cells back into numbers. These are the cell forms the lists produce,
// together with texts that hold no count.
TEST(WorkedModelExport, CellCounts)
{
    struct Case {
        const char* cell;
        int count;
    };
    // A number in brackets wins over a plain one, and with two pairs of brackets the last one is
    // taken, so "(1) (3)" gives 3. A bearing behind the count is never read as part of it. Empty
    // cells, blanks and words give 0.
    const Case cases[] = {
        {" 2  045", 2}, {" (2) 045", 2}, {"(12)", 12}, {" 3 ", 3}, {"", 0}, {"   ", 0}, {"abc", 0}, {" (x)", 0},
        {" 7", 7},      {"(1) (3)", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkedCellCount(wxString::FromUTF8(c.cell)), c.count) << c.cell;
}

namespace {
// Puts contacts into a real log table, so that the reading of the log is tested together with the
// list.
class WorkedModelDb : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
    }
    // The home sign is given apart from the call, so that "VK3ABC/P" and "VK3ABC" can be stored as
    // one station.
    void Add(const char* time, const char* call, const char* home, const char* band, const char* mode,
             const char* status = " ", const char* heading = "")
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = time;
        row.callSign = call;
        row.homeSign = home;
        row.Band = band;
        row.iBand = BandToMHz(row.Band);
        row.Mode = mode;
        row.Status = status;
        row.Heading = heading;
        // Counted up first, so each contact gets its own value even when several are added within
        // one second.
        InsertContact(use.db(), row, ++now);
    }
    // Each contact has a task: 08:15 lies before the current block, 11:00 is later than now but
    // inside it, the "D" must not be counted, ZL1AA has the right hours on the wrong day, and
    // VK100ANZAC/P is wider than the call column of the text file. They are not added in the order
    // of the calls.
    void FillFieldDayLog()
    {
        Add("2024-11-02 08:15:00", "VK3ABC", "VK3ABC", " 40 m ", "SSB");
        Add("2024-11-02 10:05:00", "VK3ABC/P", "VK3ABC", " 20 m ", "SSB");
        Add("2024-11-02 10:20:00", "VK3ABC", "VK3ABC", "  2 m ", "SSB", " ", "123/45");
        Add("2024-11-02 09:00:00", "VK2XYZ", "VK2XYZ", " 40 m ", "CW ", "D");
        Add("2024-11-02 09:30:00", "VK2XYZ", "VK2XYZ", " 40 m ", "CW ");
        Add("2024-11-02 11:00:00", "VK2XYZ", "VK2XYZ", " 70 cm", "FM ");
        Add("2024-11-01 10:10:00", "ZL1AA", "ZL1AA", "  2 m ", "SSB", " ", "1500/7");
        Add("2024-11-02 07:00:00", "VK100ANZAC/P", "VK100ANZAC", " 20 m ", "SSB");
    }
    std::int64_t now = 1700000000;
};

// The call column is 12 wide and each band column 10, with counts set to the right. A longer call
// is not cut but pushes its own line: "    VK100ANZAC/P" has 16 characters, so its counts stand 4
// further right.
const char* const FieldDayText =
    "Call Sign         40 m      20 m       2 m     70 cm\n"
    "    VK100ANZAC/P         0         1         0         0\n"
    "    VK2XYZ           1         0         0         1\n"
    "    VK3ABC           1         1         1         0\n"
    "    ZL1AA            0         0         1         0\n";

// The same counts without padding. The four blanks in front of the call are part of the cell and
// are kept.
const char* const FieldDayCsv =
    "Call Sign,40 m,20 m,2 m,70 cm\n"
    "    VK100ANZAC/P,0,1,0,0\n"
    "    VK2XYZ,1,0,0,1\n"
    "    VK3ABC,1,1,1,0\n"
    "    ZL1AA,0,0,1,0\n";
}  // namespace

TEST_F(WorkedModelDb, FieldDayListAndItsExportsByteForByte)
{
    FillFieldDayLog();
    WorkedRequest q = Request(5);  // current 3-hour block 10-12, 2024-11-02
    WorkedList list;
    ASSERT_TRUE(LoadWorkedList(q, list));
    // VK3ABC shows the block at work: 08:15 is outside 10:00 to 12:59 and 10:05 is inside. The 70
    // cm contact of VK2XYZ is at 11:00, half an hour after now, and is marked because only the
    // block counts. "1500/7" gives the bearing "007".
    EXPECT_EQ(list.Rows(), (Rows{
                             {wxT("    VK100ANZAC/P"), wxT(""), wxT(" 1  "), wxT(""), wxT("")},
                             {wxT("    VK2XYZ"), wxT(" 1  "), wxT(""), wxT(""), wxT(" (1) ---")},
                             {wxT("    VK3ABC"), wxT(" 1  "), wxT(" (1) "), wxT(" (1) 045"), wxT("")},
                             // the same hours a day earlier are another block
                             {wxT("    ZL1AA"), wxT(""), wxT(""), wxT(" 1  007"), wxT("")},
                         }));

    // The same list from a snapshot shared with the other windows.
    std::vector<const char*> columns = {"sql_Points", "sql_zDTime"};
    // Two columns are put in front of the list's own, so the builder cannot rely on its columns
    // being first in the snapshot.
    AddColumns(columns, WorkedColumnsRead());
    LogSnapshot log;
    ASSERT_TRUE(LoadLogSnapshot(columns, wxT("worked"), log));
    EXPECT_EQ(BuildWorkedListFromLog(q, log).Rows(), list.Rows());

    ScriptedAsker asker;
    // The asker records the messages that would be shown. A successful export is silent, so its
    // list must stay empty.
    ASSERT_TRUE(ExportWorkedList(dir.wxPath(), list.labels, list.Rows()));
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(ReadFile(dir.file("worked.txt")), FieldDayText);
    EXPECT_EQ(ReadFile(dir.file("worked.csv")), FieldDayCsv);

    // A later export replaces the files whole.
    WriteFile(dir.file("worked.csv"), std::string(5000, 'x'));
    ASSERT_TRUE(ExportWorkedList(dir.wxPath(), list.labels, list.Rows()));
    EXPECT_EQ(ReadFile(dir.file("worked.csv")), FieldDayCsv);
    // The exported files must not be writable by other users.
    const auto mode = std::filesystem::status(dir.file("worked.txt")).permissions();
    EXPECT_EQ(mode & std::filesystem::perms::others_write, std::filesystem::perms::none);
}

TEST_F(WorkedModelDb, ExportFailuresAreReportedAndLeaveNoHalfFile)
{
    FillFieldDayLog();
    WorkedList list;
    ASSERT_TRUE(LoadWorkedList(Request(5), list));
    // Counts files whose names begin with ".worked", the form of an unfinished export; rfind with
    // position 0 matches only at the start of the name. A failed export must leave none.
    auto leftovers = [this]() {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind(".worked", 0) == 0)
                ++n;
        return n;
    };

    // worked.txt cannot be replaced: its message, and neither file.
    std::filesystem::create_directory(dir.file("worked.txt"));
    {
        // A directory now stands under the name of the output file, so a file cannot take its
        // place. A new asker in each block starts with no messages.
        ScriptedAsker asker;
        EXPECT_FALSE(ExportWorkedList(dir.wxPath(), list.labels, list.Rows()));
        // Asserted, because the lines below read the first message.
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, wxT("Cannot Open/Create output file!: worked.txt"));
        EXPECT_EQ(asker.asked[0].caption, wxT("Worked List Output"));
        EXPECT_EQ(asker.asked[0].style & AskOk, AskOk);
    }
    // The text file is written first, and its failure ends the export before the CSV file is
    // begun.
    EXPECT_FALSE(FileExists(dir.file("worked.csv")));
    EXPECT_EQ(leftovers(), 0);

    // worked.csv cannot be replaced: worked.txt stays written.
    std::filesystem::remove(dir.file("worked.txt"));
    // The name of the text file is free again, so this time the failure comes at the second file.
    // The first one is complete by then and is not taken back.
    std::filesystem::create_directory(dir.file("worked.csv"));
    {
        ScriptedAsker asker;
        EXPECT_FALSE(ExportWorkedList(dir.wxPath(), list.labels, list.Rows()));
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, wxT("Cannot Open/Create output file!: worked.csv"));
    }
    EXPECT_EQ(ReadFile(dir.file("worked.txt")), FieldDayText);
    EXPECT_EQ(leftovers(), 0);

    // No contest folder: nothing is written anywhere.
    ScriptedAsker asker;
    EXPECT_FALSE(ExportWorkedList(wxString(), list.labels, list.Rows()));
    // One message in all, not one for each file.
    EXPECT_EQ(asker.asked.size(), 1u);
}

TEST(WorkedModelExport, WideListsAndLongCallsAreWrittenWhole)
{
    Texts labels{wxT("Call Sign")};
    // Four blanks and 13 letters make 17 characters, more than the 12 of the call column. The
    // blanks at the end are there to be dropped.
    std::vector<wxString> row{wxT("    VK3ABCDEFGHIJ   ")};
    // Columns with an even index are empty and export as 0, those with an odd index hold a count
    // with a bearing and export as 2.
    for (int i = 0; i < 14; ++i) {
        labels.push_back(wxT("1.25cm"));
        row.push_back(i % 2 ? wxT(" (2) 045") : wxT(""));
    }
    const std::string text = WorkedTextExport(labels, {row});
    const std::string header = text.substr(0, text.find('\n'));
    // 12 for the call and 14 columns of 10 make 152 characters, so a long line is not cut at some
    // fixed length.
    EXPECT_EQ(header.size(), 12u + 10u * 14);
    const std::string line = text.substr(header.size() + 1);
    EXPECT_EQ(line.substr(0, 17), "    VK3ABCDEFGHIJ");
    // The first count starts straight after the 17 characters of the call, which shows that the
    // trailing blanks are gone and that the columns keep their width of 10.
    EXPECT_EQ(line.substr(17, 20), "         0         2");
    EXPECT_EQ(WorkedCsvExport(labels, {row}).substr(WorkedCsvExport(labels, {row}).find('\n') + 1, 20),
              "    VK3ABCDEFGHIJ,0,");
}

// A call with odd characters must export exactly as its calm form does, in both file formats.
TEST(WorkedModelExport, HostileCallsBreakNoLineOrColumn)
{
    using testing_support::Calm;
    using testing_support::Hostile;
    const Texts labels{wxT("Call Sign"), wxT(" 80 m "), wxT(" 40 m ")};
    const std::vector<std::vector<wxString>> hostile{{Hostile("VK3ABC"), wxT(" (2) 045"), wxT("")},
                                                     {Hostile("VK2,\"XY\""), wxT(""), wxT(" (1) 012")}};
    std::vector<std::vector<wxString>> calm = hostile;
    // Only the call is replaced, since the other cells hold plain counts.
    for (auto& row : calm)
        row[0] = Calm(row[0]);
    // Both exports have the same signature, so one loop covers them. The underscore is needed
    // because "export" is a C++ keyword.
    for (const auto export_ : {&WorkedTextExport, &WorkedCsvExport}) {
        const std::string bytes = export_(labels, hostile);
        EXPECT_EQ(bytes, export_(labels, calm));
        EXPECT_FALSE(testing_support::HasForeignControls(bytes, "\n"));
        // A heading line and two stations make three line ends; a fourth would mean that a call
        // had split its line.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);
    }
    // A comma or a quote in a call keeps its CSV column: the field is quoted.
    const std::string csv = WorkedCsvExport(labels, {{wxT("VK2,\"XY\""), wxT(" (2) 045"), wxT("")}});
    // The quotes inside the call are doubled and the whole field is put in quotes, as CSV readers
    // expect, so the counts 2 and 0 stay in their own columns.
    EXPECT_EQ(csv.substr(csv.find('\n') + 1), "\"VK2,\"\"XY\"\"\",2,0\n");
}
