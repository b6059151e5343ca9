/*
 * Checks the rules behind the log view: which band, mode and order choices a contest offers, which
 * rows pass the filter, and how a row turns into columns, cells and colours. A contest number
 * picks a descriptor through DescriptorOf, and that descriptor steers the functions under test.
 * The plain tests feed hand-made VLogRow values straight to those functions. The tests on the
 * database fixture insert contacts first and then read them back, either with LoadVLogGrid or
 * through a LogSnapshot that several grids can share.
 */
#include "windows/vlog_model.h"

#include "contests/contest_table.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/settings.h"
#include "support/db_fixture.h"
#include "windows/log_choices.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Texts are given with the padding the log uses, such as " 20 m ", "CW " or "   3.5", because the
// filter compares bands as whole padded labels. The default status of one blank stands for an
// ordinary counted contact.
VLogRow Row(const char* zDTime, const char* band, const char* iBand, const char* mode, const char* call,
            const char* status = " ")
{
    VLogRow r;
    r.zDTime = zDTime;
    r.Band = band;
    r.iBand = iBand;
    r.Mode = mode;
    r.callSign = call;
    r.Status = status;
    return r;
}

// A context with a contest chosen. GridFromTheLogInEachOrder passes "(Select Contest)" instead and
// gets a grid without rows. No continent or shortCountry is set here; tests that need them add
// them to their own copy.
VLogContext Configured()
{
    VLogContext c;
    c.contestName = wxT("ALARA                    ");
    return c;
}

}  // namespace

// The choices differ by contest, so each group of contests is sampled here, including contest 25,
// which has no band box at all and answers -1 for its id.
TEST(VlogModelPanel, BoxesAndCheckSetsByContest)
{
    EXPECT_EQ(VLogBandItems(DescriptorOf(1)),
              (std::vector<wxString>{wxT("All"), wxT("HF"), wxT("VHF+"), wxT("Selected")}));
    EXPECT_EQ(VLogBandItems(DescriptorOf(27)), VLogBandItems(DescriptorOf(5)));
    EXPECT_EQ(VLogBandItems(DescriptorOf(23)), std::vector<wxString>{wxT("Log")});
    EXPECT_EQ(VLogBandBoxIdFor(DescriptorOf(25)), -1);
    EXPECT_EQ(VLogBandItems(DescriptorOf(11)), (std::vector<wxString>{wxT("All"), wxT("Selected")}));
    EXPECT_EQ(VLogBandBoxIdFor(DescriptorOf(11)), 6362);
    EXPECT_EQ(VLogModeItems(), (std::vector<wxString>{wxT("CW"), wxT("Digital"), wxT("Phone"), wxT("All")}));
    EXPECT_EQ(VLogOrderItems(), (std::vector<wxString>{wxT("Call"), wxT("Band"), wxT("Time")}));

    // The mask is a decimal number whose bits are the ticked boxes, bit 0 being the first box. "9"
    // is binary 1001 and ticks boxes 0 and 3; "3" is binary 11 and ticks boxes 0 and 1.
    struct Case {
        int contest;
        std::size_t boxes;
        const char* first;
        const char* last;
        const char* defaultMask;
    };
    // The first and last labels fix both ends of the set, and the count fixes what lies between.
    // The labels keep their padding, since the same texts are later compared with the band of a
    // row.
    const Case cases[] = {
        {1, 20, "160 m ", "1.25mm", "9"}, {3, 3, "160 m ", " 40 m ", "3"},   {6, 14, "  6 m ", "1.25mm", "9"},
        {26, 14, "  6 m ", "1.25mm", "9"}, {27, 25, "2000 m", "1.25mm", "9"}, {11, 6, "160 m ", " 10 m ", "9"},
    };
    for (const Case& c : cases) {
        const auto labels = VLogBandCheckLabels(DescriptorOf(c.contest));
        // Must stop the test on a mismatch: front() and back() on an empty vector are undefined.
        ASSERT_EQ(labels.size(), c.boxes) << c.contest;
        EXPECT_EQ(labels.front(), wxString(c.first)) << c.contest;
        EXPECT_EQ(labels.back(), wxString(c.last)) << c.contest;
        EXPECT_STREQ(VLogBandMaskKey(DescriptorOf(c.contest)).defaultValue, c.defaultMask) << c.contest;
    }
    int x = 0, y = 0;
    // Box 7 agrees with a layout of three boxes to a column: 7 = 2 * 3 + 1, so column 2 adds 2 *
    // 60 = 120 to x and row 1 adds 20 to y, with the top row 60 above the panel height of 500.
    VLogBandCheckPosition(7, 500, x, y);
    EXPECT_EQ(x, 130 + 120);
    EXPECT_EQ(y, 440 + 20);
}

TEST(VlogModelPanel, MasksReadFromTheSettings)
{
    // A fresh folder means that the settings file holds no mask yet, so the first reads fall back
    // to the default of the contest's set.
    TempWorkDir dir;
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    // First use: the default of the set (contest 11: boxes 0 and 3).
    const auto labels = VLogBandCheckLabels(DescriptorOf(11));
    EXPECT_EQ(TickedLabels(labels, ReadBandMask(settings, VLogBandMaskKey(DescriptorOf(11)))),
              (std::vector<wxString>{wxT("160 m "), wxT(" 20 m ")}));
    EXPECT_EQ(ReadBandMask(settings, VLogBandMaskKey(DescriptorOf(3))), 3ul);
    // The third box alone is bit 2, which is stored as the text "4". Contests 3 and 11 have
    // different defaults but read this one stored key, so a mask written for one set also applies
    // to the other.
    WriteBandMask(settings, Key::VLogBandMask, MaskOfTicked({false, false, true}));
    EXPECT_EQ(settings.Read(Key::VLogBandMask), wxT("4"));
    EXPECT_EQ(ReadBandMask(settings, VLogBandMaskKey(DescriptorOf(3))), 4ul);
    // Only a missing value gives the default. Text that is present but is no number reads as 0, so
    // no box is ticked.
    settings.Write(Key::VLogBandMask, wxString(wxT("abc")));
    EXPECT_EQ(ReadBandMask(settings, VLogBandMaskKey(DescriptorOf(11))), 0ul);
    // A plain strtoul would accept "-1" and wrap it round to a number with all bits set, which
    // would tick every box. The expected result is 0.
    settings.Write(Key::VLogBandMask, wxString(wxT("-1")));
    EXPECT_EQ(ReadBandMask(settings, VLogBandMaskKey(DescriptorOf(11))), 0ul);

    // A text that is not in the list gives index 0, here "CW", so the result can be used as a
    // selection without a check for "not found".
    EXPECT_EQ(ChoiceIndex(VLogModeItems(), wxT("Phone")), 2);
    EXPECT_EQ(ChoiceIndex(VLogModeItems(), wxT("Voice")), 0);
}

// A row is shown only if it passes the mode, band and day choices together. The cases vary one
// choice at a time and leave the others on "All".
TEST(VlogModelFilter, ModeBandAndDayChoices)
{
    struct Case {
        const char* what;
        int contest;
        const char* mode;
        const char* band;
        std::vector<wxString> ticked;
        VLogRow row;
        bool shown;
    };
    const std::vector<wxString> none;
    // The ticked bands are passed as padded labels, not as box numbers. A row with the band "40"
    // therefore does not match " 40 m ", and an empty band matches no label.
    const std::vector<wxString> fortyTwenty{wxT(" 40 m "), wxT(" 20 m ")};
    // "Phone" covers SSB, FM and AM, while "CW" and "Digital" each stand for one stored mode. HF
    // and VHF+ part between 28 and 50 MHz. "Selected" with no box ticked hides the row; it does
    // not mean "no filter".
    const Case cases[] = {
        {"phone shows SSB", 11, "Phone", "All", none, Row("", " 20 m ", "    14", "SSB", "VK1A"), true},
        {"phone shows FM", 11, "Phone", "All", none, Row("", " 20 m ", "    14", "FM ", "VK1A"), true},
        {"phone shows AM", 11, "Phone", "All", none, Row("", " 20 m ", "    14", "AM ", "VK1A"), true},
        {"phone hides CW", 11, "Phone", "All", none, Row("", " 20 m ", "    14", "CW ", "VK1A"), false},
        {"phone hides DIG", 11, "Phone", "All", none, Row("", " 20 m ", "    14", "DIG", "VK1A"), false},
        {"CW shows CW", 11, "CW", "All", none, Row("", " 20 m ", "    14", "CW ", "VK1A"), true},
        {"Digital shows DIG", 11, "Digital", "All", none, Row("", " 20 m ", "    14", "DIG", "VK1A"), true},
        {"All shows anything", 11, "All", "All", none, Row("", "", "", "", "VK1A"), true},
        {"HF shows 28", 1, "All", "HF", none, Row("", " 10 m ", "    28", "SSB", "VK1A"), true},
        {"HF hides 50", 1, "All", "HF", none, Row("", "  6 m ", "    50", "SSB", "VK1A"), false},
        {"VHF+ shows 50", 1, "All", "VHF+", none, Row("", "  6 m ", "    50", "SSB", "VK1A"), true},
        {"VHF+ hides 28", 1, "All", "VHF+", none, Row("", " 10 m ", "    28", "SSB", "VK1A"), false},
        {"ticked band shown", 11, "All", "Selected", fortyTwenty, Row("", " 20 m ", "    14", "SSB", "VK1A"), true},
        {"unticked band hidden", 11, "All", "Selected", fortyTwenty, Row("", " 80 m ", "   3.5", "SSB", "VK1A"), false},
        {"no box ticked", 11, "All", "Selected", none, Row("", " 20 m ", "    14", "SSB", "VK1A"), false},
        {"empty band matches nothing", 11, "All", "Selected", fortyTwenty, Row("", "", "", "SSB", "VK1A"), false},
        {"part of a label matches nothing", 11, "All", "Selected", fortyTwenty, Row("", "40", "", "SSB", "VK1A"), false},
        {"log box follows the main band", 2, "All", "Log", none, Row("", " 40 m ", "     7", "CW ", "VK1A"), true},
        {"log box hides other bands", 2, "All", "Log", none, Row("", " 20 m ", "    14", "CW ", "VK1A"), false},
    };
    for (const Case& c : cases) {
        VLogChoices choices;
        choices.mode = c.mode;
        choices.band = c.band;
        choices.tickedBands = c.ticked;
        // The main window's band is the same for all cases, but only the "Log" choice looks at it:
        // the 40 m row passes there and the 20 m row does not.
        choices.frameBand = wxT(" 40 m ");
        EXPECT_EQ(VLogRowPasses(DescriptorOf(c.contest), choices, c.row), c.shown) << c.what;
    }

    // The band choice is left as constructed here, so that only the mode "All" and the day decide.
    VLogChoices day;
    day.mode = wxT("All");
    day.dayOnly = true;
    // Compared with the date part of zDTime; the time of day plays no part.
    day.entryDate = wxT("2024-11-02");
    EXPECT_TRUE(VLogRowPasses(DescriptorOf(6), day, Row("2024-11-02 10:00:00", "  2 m ", "   144", "SSB", "VK1A")));
    EXPECT_FALSE(VLogRowPasses(DescriptorOf(6), day, Row("2024-11-01 10:00:00", "  2 m ", "   144", "SSB", "VK1A")));
    // Contest 7 does not apply the day choice: the row from the day before, which contest 6 has
    // just refused, passes here.
    EXPECT_TRUE(VLogRowPasses(DescriptorOf(7), day, Row("2024-11-01 10:00:00", "  2 m ", "   144", "SSB", "VK1A")));
}

TEST(VlogModelGrid, ColumnsByContest)
{
    // Columns are numbered from 0. A case checks the number of columns and then one column that is
    // typical of the contest, by heading and width.
    struct Case {
        int contest;
        std::size_t count;
        int column;
        const char* label;
        int width;
    };
    // Headings are compared letter for letter, line breaks included. Contests with the same number
    // of columns can still differ in what column 8 holds, so the count alone would not tell them
    // apart.
    const Case cases[] = {
        {1, 9, 8, "Name/Comment", 100},   {11, 9, 8, "Name/Comment", 150}, {26, 11, 5, "RS(T)\nSent", 80},
        {3, 10, 8, "New\nPrfx", 50},      {5, 10, 8, "Dist/\nBrng", 60},   {6, 11, 10, "A Lctr", 50},
        {9, 11, 10, "Tx Pwr", 50},        {8, 11, 8, "New\nShire", 50},     {12, 11, 9, "New\nCtry", 90},
        {19, 11, 8, "New\nOblast", 50},   {15, 11, 8, "New\nSate", 80},     {18, 11, 8, "New\nProvince", 80},
        {14, 10, 8, "New\nStat/Prov", 70}, {16, 11, 8, "Cont", 50},          {21, 11, 8, "New\nPrfx", 40},
        {22, 10, 8, "Mult", 50},          {27, 9, 1, "Time\nOn", 60},       {11, 9, 6, "Ecvh\nRcvd", 70},
    };
    for (const Case& c : cases) {
        const auto columns = VLogColumns(DescriptorOf(c.contest), Configured());
        // Stops before the indexing below could run past the end of a shorter list.
        ASSERT_EQ(columns.size(), c.count) << c.contest;
        EXPECT_EQ(columns[static_cast<std::size_t>(c.column)].label, wxString::FromUTF8(c.label)) << c.contest;
        EXPECT_EQ(columns[static_cast<std::size_t>(c.column)].width, c.width) << c.contest;
    }
    // Contest 20 is the case where the context changes a heading: with the continent "as" column 8
    // counts countries, without it prefixes.
    VLogContext asia = Configured();
    asia.continent = wxT("as");
    EXPECT_EQ(VLogColumns(DescriptorOf(20), asia)[8].label, wxT("New\nCountry"));
    EXPECT_EQ(VLogColumns(DescriptorOf(20), Configured())[8].label, wxT("New\nPrfx"));
    EXPECT_TRUE(VLogColumns(DescriptorOf(11), Configured())[4].leftAligned);
}

TEST(VlogModelGrid, CellsByContest)
{
    VLogContext context = Configured();
    // The short names come in as a function, so the cells can be checked without a country table.
    // Names it does not know come back unchanged.
    context.shortCountry = [](const wxString& name) {
        return name == wxT("United States of America") ? wxString(wxT("U.S.A")) : name;
    };

    // The trailing blanks and the apostrophe are deliberate: they show which contests trim a value
    // and that the quote passes through as it is.
    VLogRow base = Row("2024-11-02 09:05:33", " 20 m ", "    14", "SSB", "VK3ABC/P  ");
    base.rptSent = "59 ";
    base.nmbSent = "001  ";
    base.rptRcvd = "57";
    base.nmbRcvd = "123 ABC";
    base.Points = "2";
    base.Name = "O'Brien  ";
    {
        // The date is the first ten characters of zDTime and the time the hours and minutes after
        // them. The call gets four blanks in front and loses those behind. Report and number are
        // trimmed and joined: "59 " and "001  " give "59001".
        const auto cells = VLogCells(DescriptorOf(11), context, base);
        EXPECT_EQ(cells, (std::vector<wxString>{wxT("2024-11-02"), wxT("09:05"), wxT(" 20 m "), wxT("SSB"),
                                                wxT("    VK3ABC/P"), wxT("59001"), wxT("57123 ABC"), wxT("2"),
                                                wxT("O'Brien")}));
    }
    {
        VLogRow r = base;
        // A frequency takes the place of the band in column 2, but "0" counts as no frequency and
        // the band comes back.
        r.Freq = "14205.5";
        EXPECT_EQ(VLogCells(DescriptorOf(11), context, r)[2], wxT("14205.5"));
        r.Freq = "0";
        EXPECT_EQ(VLogCells(DescriptorOf(11), context, r)[2], wxT(" 20 m "));
    }
    // Each case changes a fresh copy of the base row through "set" and looks at a single cell, so
    // no case can affect the next.
    struct Case {
        const char* what;
        int contest;
        std::function<void(VLogRow&)> set;
        int column;
        const char* cell;
    };
    // Contest 9 keeps points in hundredths and shows them rounded: 1250 is 12.50 and gives 13,
    // 1249 is 12.49 and gives 12. A prefix ends at the first underscore or blank, so "VK3_8" is
    // shown as "VK3". A heading of "0/000" leaves the cell empty.
    const Case cases[] = {
        {"points in hundredths round up", 9, [](VLogRow& r) { r.Points = "1250"; }, 7, "13"},
        {"points in hundredths round down", 9, [](VLogRow& r) { r.Points = "1249"; }, 7, "12"},
        {"prefix up to the block", 3, [](VLogRow& r) { r.nPref = "VK3_8"; }, 8, "VK3"},
        {"prefix up to a blank", 23, [](VLogRow& r) { r.nPref = "ZL2 x"; }, 8, "ZL2"},
        {"heading shown", 5, [](VLogRow& r) { r.Heading = "245/123"; }, 8, "245/123"},
        {"zero heading hidden", 5, [](VLogRow& r) { r.Heading = "0/000"; }, 8, ""},
        {"new locator in capitals", 7,
         [](VLogRow& r) {
             // The stored locator has the opposite case to the expected cell, which proves that
             // the flag nWLctr decides the case and not the stored text: "Y" gives capitals, "N"
             // small letters.
             r.Name = "qf22ab";
             r.nWLctr = "Y";
         },
         8, "   QF22AB"},
        {"old locator in small letters", 7,
         [](VLogRow& r) {
             r.Name = "QF22AB";
             r.nWLctr = "N";
         },
         8, "   qf22ab"},
        {"no locator no cell", 6, [](VLogRow& r) { r.Name = "   "; }, 8, ""},
        {"activated locator", 6,
         [](VLogRow& r) {
             // The activated locator has its own flag, nALctr, and its own column; the flag of the
             // worked locator does not touch it.
             r.ALctr = "qf22";
             r.nALctr = "Y";
         },
         10, "   QF22"},
        {"power", 9, [](VLogRow& r) { r.txPower = "10W"; }, 10, "   10W"},
        {"new shire", 8,
         [](VLogRow& r) {
             // With "S" in nCtry only the shire column is filled, with the first word of the
             // received number. The zone column beside it stays empty, as the next case checks.
             r.nCtry = "S";
             r.nmbRcvd = "ABC 12";
         },
         8, "ABC"},
        {"no new zone for a shire", 8, [](VLogRow& r) { r.nCtry = "S"; }, 9, ""},
        {"short country", 12,
         [](VLogRow& r) {
             // The country is shown only when nCtry is filled. Its padding has to go before
             // shortCountry is asked, since the function above compares the whole name and would
             // miss one with blanks behind it.
             r.nCtry = "K";
             r.Country = "United States of America   ";
         },
         9, "U.S.A"},
        {"old country hidden", 12, [](VLogRow& r) { r.Country = "Japan"; }, 9, ""},
        {"Antarctica", 18,
         [](VLogRow& r) {
             r.nCtry = "Y";
             r.Country = "Russia [Antarctic]";
         },
         9, "Antarctica"},
        {"Antarctica only in SP DX", 15,
         [](VLogRow& r) {
             // The same row as in the case before: contest 18 replaces the bracketed name by
             // "Antarctica", contest 15 shows it as stored.
             r.nCtry = "Y";
             r.Country = "Russia [Antarctic]";
         },
         9, "Russia [Antarctic]"},
        {"mult of seven", 22, [](VLogRow& r) { r.nPref = "ABCDEFGHI"; }, 8, "ABCDEFG"},
        {"mult of two", 24, [](VLogRow& r) { r.nPref = "V "; }, 8, "V"},
        {"mult one", 25, [](VLogRow& r) { r.nPref = "x"; }, 8, "1"},
        {"no mult", 25, [](VLogRow& r) { r.nPref = "  "; }, 8, ""},
    };
    for (const Case& c : cases) {
        VLogRow r = base;
        c.set(r);
        const auto cells = VLogCells(DescriptorOf(c.contest), context, r);
        // Headings and cells come from two functions that must agree for each contest. A column
        // added to only one of them is caught here, before a wrong cell is read.
        ASSERT_EQ(cells.size(), VLogColumns(DescriptorOf(c.contest), context).size()) << c.what;
        EXPECT_EQ(cells[static_cast<std::size_t>(c.column)], wxString::FromUTF8(c.cell)) << c.what;
    }

    // Contest 27 has two time columns: "Time On" comes from bDTime and the one after it from
    // zDTime. Sent and received hold the report without a number, and call and name keep their
    // trailing blanks, unlike in contest 11.
    VLogRow sl = base;
    sl.bDTime = "2024-11-02 08:55:00";
    sl.rptSent = "59";
    EXPECT_EQ(VLogCells(DescriptorOf(27), context, sl),
              (std::vector<wxString>{wxT("2024-11-02"), wxT("08:55"), wxT("09:05"), wxT(" 20 m "), wxT("SSB"),
                                     wxT("    VK3ABC/P  "), wxT("59"), wxT("57"), wxT("O'Brien  ")}));
}

// Status, mode and multiplier all want to colour a row, so most cases are about which of them
// wins.
TEST(VlogModelGrid, RowColoursByStatusAndMode)
{
    using G = GridColour;
    struct Case {
        const char* what;
        int contest;
        const char* status;
        const char* mode;
        const char* multpl;
        // back colours of cells 0..7
        G back[8];
        // The text colour is checked only for cell 4, the call, which turns white on a duplicate
        // and on status C.
        G text4;
    };
    // Short names keep a row of the table on one line.
    const G N = G::None, Y = G::Yellow;
    // A duplicate beats both the mode colour and a new zone. Cell 7, the points, stays out of the
    // row colour and turns yellow only for the exported status "E". Status "I" colours cells 0 to
    // 6, but in contest 15 only cell 6.
    const Case cases[] = {
        {"duplicate CW is red, not cyan", 11, "D", "CW ", "", {G::Red, G::Red, G::Red, G::Red, G::Red, G::Red, G::Red, N}, G::White},
        {"counted CW is cyan", 11, " ", "CW ", "", {G::Cyan, G::Cyan, G::Cyan, G::Cyan, G::Cyan, G::Cyan, G::Cyan, N}, N},
        {"FM", 11, " ", "FM ", "", {G::LightGreen, G::LightGreen, G::LightGreen, G::LightGreen, G::LightGreen, G::LightGreen, G::LightGreen, N}, N},
        {"VoIP", 11, "", "VoI", "", {G::WarnPink, G::WarnPink, G::WarnPink, G::WarnPink, G::WarnPink, G::WarnPink, G::WarnPink, N}, N},
        {"SSB plain", 11, " ", "SSB", "", {N, N, N, N, N, N, N, N}, N},
        {"exported SSB: yellow points only", 11, "E", "SSB", "", {N, N, N, N, N, N, N, Y}, N},
        {"not counted", 11, "I", "SSB", "", {Y, Y, Y, Y, Y, Y, Y, N}, N},
        {"not counted in ARRL 10 m", 15, "I", "SSB", "", {N, N, N, N, N, N, Y, N}, N},
        {"status S", 23, "S", "SSB", "", {Y, Y, Y, Y, G::Pink, Y, Y, N}, N},
        {"status C", 23, "C", "SSB", "", {Y, Y, Y, G::Red, G::Tan, Y, Y, N}, G::White},
        {"new shire received", 8, "E", "SSB", "S", {N, N, N, N, N, N, Y, Y}, N},
        {"new zone covered by a duplicate", 8, "D", "SSB", "Z", {G::Red, G::Red, G::Red, G::Red, G::Red, G::Red, G::Red, N}, G::White},
    };
    for (const Case& c : cases) {
        VLogRow r = Row("", " 20 m ", "    14", c.mode, "VK1A", c.status);
        r.Multpl = c.multpl;
        const auto looks = VLogLooks(DescriptorOf(c.contest), r);
        // The loop below reads eight looks, so the size must be certain first.
        ASSERT_EQ(looks.size(), 8u) << c.what;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(looks[static_cast<std::size_t>(i)].back, c.back[i]) << c.what << " cell " << i;
        EXPECT_EQ(looks[4].text, c.text4) << c.what;
    }
    // Contest 27 colours nothing, not even a duplicate in CW. Its list of looks is empty, so code
    // that indexes it has to check the size first.
    EXPECT_TRUE(VLogLooks(DescriptorOf(27), Row("", "", "", "CW ", "VK1A", "D")).empty());
    EXPECT_STREQ(GridColourName(G::Tan), "TAN");
    EXPECT_EQ(GridColourRgb(G::Cyan).blue, 255);
}

TEST(VlogModelGrid, DateShownOnChangeAndOncePerScreen)
{
    EXPECT_EQ(VLogRowsPerScreen(500), 17);
    // Show has a memory: a call counts as one more row, so it must be made once per row, from the
    // top down. With ten rows to a screen the date appears in rows 1, 11 and 21, and a scrolled
    // page still shows its day.
    VLogDateRule rule(10);
    std::vector<int> shown;
    for (int i = 1; i <= 25; ++i)
        if (rule.Show("2024-11-02"))
            shown.push_back(i);
    EXPECT_EQ(shown, (std::vector<int>{1, 11, 21}));
    EXPECT_TRUE(rule.Show("2024-11-03"));  // a new day at once
    EXPECT_FALSE(rule.Show("2024-11-03"));
}

// A grid laid out for a panel of another size lists the same rows with the
// dates and sizes a grid built for that size has, and keeps what it was
// built for.
TEST(VlogModelGrid, LaidOutAnewForAnotherPanelSize)
{
    // Every third row, from row 0 on, is CW and is dropped by the "Phone" choice. Of rows 0 to 24
    // this removes nine and leaves 16; of rows 25 to 29 it removes row 27 and leaves four.
    std::vector<VLogRow> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back(Row(i < 25 ? "2024-11-02 10:00:00" : "2024-11-03 01:00:00", " 20 m ", "    14",
                           i % 3 ? "SSB" : "CW ", "VK3ABC"));
    // Turns the rows into the form a read of the log would have, so no database is needed.
    const LogSnapshot log = VLogRowsSnapshot(rows);
    VLogChoices choices;
    choices.mode = wxT("Phone");
    VLogGrid grid = BuildVLogGridFromLog(DescriptorOf(11), Configured(), choices, 900, 300, log);
    EXPECT_EQ(grid.Choices(), choices);
    EXPECT_EQ(grid.Contest(), &DescriptorOf(11));
    // The last size is the one the grid started with. That checks the way back, and it leaves the
    // grid 300 pixels high for the date check after the loop.
    for (const auto& [width, height] : {std::pair{600, 500}, std::pair{1000, 260}, std::pair{900, 300}}) {
        grid.LayOut(width, height);
        const VLogGrid built = BuildVLogGridFromLog(DescriptorOf(11), Configured(), choices, width, height, log);
        EXPECT_EQ(grid.width, built.width) << height;
        EXPECT_EQ(grid.height, built.height) << height;
        // Cells(r) below is read from both grids up to the count of the first, so the counts must
        // match.
        ASSERT_EQ(grid.RowCount(), built.RowCount());
        for (std::size_t r = 0; r < grid.RowCount(); ++r)
            EXPECT_EQ(grid.Cells(r), built.Cells(r)) << height << " row " << r;
    }
    // Sixteen phone rows of the first day, then four of the next: at 300
    // pixels a screen is 7 rows and the date shows again after them, at 500
    // it is 17 rows.
    EXPECT_EQ(grid.Cell(7, 0), wxT("2024-11-02"));
    grid.LayOut(600, 500);
    EXPECT_EQ(grid.Cell(0, 0), wxT("2024-11-02"));
    // Row 7 started a new screen at 300 pixels. With 17 rows to a screen it lies within the first
    // one, so its date has to disappear again; a layout that only added dates would fail here.
    EXPECT_EQ(grid.Cell(7, 0), wxT(""));
    EXPECT_EQ(grid.Cell(16, 0), wxT("2024-11-03"));
    // The grid holds its own copy of the choices, so a change to the caller's order makes the two
    // differ.
    choices.order = wxT("Call");
    EXPECT_NE(grid.Choices(), choices);
}

namespace {
class VlogModelDb : public ContestFolderTest {
protected:
    // The base class goes first, then the log table is opened, and FreeContestDb ends the set-up.
    // Add and the code under test make their own use of the database afterwards.
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
    }
    // "now" becomes the row's sequence, which Seqs() returns as text, so callers pass a different
    // value for each contact to be able to name the rows in the expected order.
    void Add(const char* time, const char* call, const char* home, const char* band, const char* iBand,
             const char* mode, const char* status, std::int64_t now, const char* nCtry = "",
             const char* country = "")
    {
        ContestDbUse use;
        ContactRow row;
        row.nCtry = nCtry;
        row.Country = country;
        row.zDTime = time;
        row.callSign = call;
        row.homeSign = home;
        row.Band = band;
        row.iBand = iBand;
        row.Mode = mode;
        row.Status = status;
        // The apostrophe must survive the way into the table and back; the grid test looks for it
        // in column 8.
        row.Name = wxT("O'Brien");
        InsertContact(use.db(), row, now);
    }
};
}  // namespace

TEST_F(VlogModelDb, GridFromTheLogInEachOrder)
{
    // The contacts go in neither by time nor by call, so neither of those orders can come out
    // right just because the rows were left as inserted.
    Add("2024-11-02 10:00:00", "VK3ABC", "VK3ABC", " 20 m ", "    14", "SSB", " ", 1000);
    Add("2024-11-02 09:00:00", "ZL2'X", "ZL2'X", " 80 m ", "   3.5", "CW ", "D", 1001);
    Add("2024-11-02 11:00:00", "VK2AA", "VK2AA", " 40 m ", "     7", "SSB", " ", 1002);

    VLogChoices choices;
    choices.mode = wxT("All");
    VLogGrid grid;
    // No order is set in the choices, and the rows are expected by time: 09:00, 10:00, 11:00.
    ASSERT_TRUE(LoadVLogGrid(DescriptorOf(11), Configured(), choices, 900, 500, grid));
    ASSERT_TRUE(grid.configured);
    // The grid does not simply leave a fixed margin: a panel of 900 gives a width of 800, one of
    // 600 gives 595.
    EXPECT_EQ(grid.width, 800);
    EXPECT_EQ(grid.height, 380);
    EXPECT_EQ(grid.Seqs(), (std::vector<wxString>{wxT("1001"), wxT("1000"), wxT("1002")}));
    ASSERT_EQ(grid.RowCount(), 3u);
    EXPECT_EQ(grid.Cell(0, 4), wxT("    ZL2'X"));
    EXPECT_EQ(grid.Cell(0, 8), wxT("O'Brien"));
    // Row 0 is the duplicate. The row colours cover cells 0 to 7, and asking for the look of cell
    // 8 gives no colour instead of failing.
    EXPECT_EQ(grid.Look(0, 0).back, GridColour::Red);
    EXPECT_EQ(grid.Look(0, 8).back, GridColour::None);
    EXPECT_EQ(grid.Cell(0, 0), wxT("2024-11-02"));
    EXPECT_EQ(grid.Cell(1, 0), wxT(""));
    EXPECT_EQ(grid.Cell(1, 1), wxT("10:00"));
    EXPECT_EQ(grid.Cell(0, 0), wxT("2024-11-02"));
    // There are only rows 0 to 2; a row past the end reads as an empty cell.
    EXPECT_EQ(grid.Cell(3, 0), wxT(""));

    choices.order = wxT("Call");
    // The grid of the previous load is passed in again, so a load has to replace rows, order and
    // size completely.
    ASSERT_TRUE(LoadVLogGrid(DescriptorOf(11), Configured(), choices, 600, 500, grid));
    EXPECT_EQ(grid.Seqs(), (std::vector<wxString>{wxT("1002"), wxT("1000"), wxT("1001")}));
    EXPECT_EQ(grid.width, 595);

    choices.order = wxT("Band");
    choices.mode = wxT("Phone");
    ASSERT_TRUE(LoadVLogGrid(DescriptorOf(11), Configured(), choices, 600, 500, grid));
    // Bands are ordered by frequency, 7 MHz before 14, although the label " 20 m " would sort
    // before " 40 m " as text. The 80 m contact is CW and falls to the "Phone" choice.
    EXPECT_EQ(grid.Seqs(), (std::vector<wxString>{wxT("1002"), wxT("1000")}));

    VLogContext none;
    none.contestName = wxT("(Select Contest)         ");
    // Having no contest chosen is not an error: the load succeeds, but the rows of the previous
    // load must be gone.
    ASSERT_TRUE(LoadVLogGrid(DescriptorOf(11), none, choices, 600, 500, grid));
    EXPECT_FALSE(grid.configured);
    EXPECT_EQ(grid.RowCount(), 0u);
}

TEST_F(VlogModelDb, EachContestReadsTheColumnsItShows)
{
    // Both contacts carry a country, but only the first has nCtry filled, so only that one may
    // show it.
    Add("2024-11-02 10:00:00", "JA1AA", "JA1AA", " 20 m ", "    14", "CW ", " ", 1000, "JA", "Japan");
    Add("2024-11-02 10:01:00", "K1AA", "K1AA", " 20 m ", "    14", "CW ", " ", 1001, "", "United States");
    VLogChoices choices;
    choices.mode = wxT("All");
    VLogGrid grid;
    ASSERT_TRUE(LoadVLogGrid(DescriptorOf(12), Configured(), choices, 900, 500, grid));
    ASSERT_EQ(grid.RowCount(), 2u);
    EXPECT_EQ(grid.Cell(0, 9), wxT("Japan"));
    EXPECT_EQ(grid.Cell(1, 9), wxT(""));
    EXPECT_EQ(grid.Look(0, 3).back, GridColour::Cyan);

    // One snapshot serves every window of a refresh.
    std::vector<const char*> columns = VLogColumnsRead(DescriptorOf(12), wxT("Call"));
    // A snapshot must hold the columns of each grid that is built from it, so the needs of both
    // contests are joined before the log is read.
    AddColumns(columns, VLogColumnsRead(DescriptorOf(27), wxT("Time")));
    LogSnapshot log;
    ASSERT_TRUE(LoadLogSnapshot(columns, wxT("viewlog"), log));
    choices.order = wxT("Call");
    const VLogGrid byCall = BuildVLogGridFromLog(DescriptorOf(12), Configured(), choices, 900, 500, log);
    EXPECT_EQ(byCall.Seqs(), (std::vector<wxString>{wxT("1000"), wxT("1001")}));
    EXPECT_EQ(byCall.Cell(0, 9), wxT("Japan"));
    const VLogGrid stationLog = BuildVLogGridFromLog(DescriptorOf(27), Configured(), choices, 900, 500, log);
    EXPECT_EQ(stationLog.columns.size(), 9u);
    // The call is in column 5 here, not 4, because contest 27 has a second time column in front of
    // it.
    EXPECT_EQ(stationLog.Cell(1, 5), wxT("    K1AA"));
}
