// The review grids: each contest's columns, the common cells, the status
// colours, the date repetition, the contacts filters, the claimed scores
// on small logs, and the dialog's keep-row and output rules.
#include "review/review_commands.h"
#include "review/review_grid.h"

#include "contests/aadxc.h"
#include "contests/alarac.h"
#include "contests/arrlc.h"
#include "contests/ar10c.h"
#include "contests/contest_table.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/memlc.h"
#include "contests/odxc.h"
#include "contests/pocc.h"
#include "contests/qrphc.h"
#include "contests/rdc.h"
#include "contests/spdxc.h"
#include "contests/sacc.h"
#include "contests/vkshir.h"
#include "contests/ybdxc.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// The sent report "59 " has a trailing blank and the received "57" has none, so both forms are
// tried when report and number are joined. bDTime starts equal to zDTime. Seq is "17" followed by
// the seconds: "2026-08-15 06:07:08" gives "1708", and rows that differ only in the minute share a
// Seq. The time must be written in full, since substr throws on text shorter than 17 characters.
VLogRow Contact(const char* zDTime, const char* mode, const char* status = " ", const char* points = "1")
{
    VLogRow row;
    row.zDTime = zDTime;
    row.bDTime = zDTime;
    row.Band = " 40 m ";
    row.iBand = "     7";
    row.Mode = mode;
    row.callSign = "VK3ABC";
    row.rptSent = "59 ";
    row.nmbSent = "001";
    row.rptRcvd = "57";
    row.nmbRcvd = "012";
    row.Status = status;
    row.Points = points;
    row.Name = "Ann";
    row.Seq = std::string("17") + std::string(zDTime).substr(17, 2);
    return row;
}

// The filter is one of the short texts the filter box offers, such as "CW", "Ph" or "All". Order 0
// sorts by time, 1 by band and 2 by call.
ReviewChoices Filter(const char* filter, int order = 0)
{
    ReviewChoices choices;
    choices.filter = wxString::FromUTF8(filter);
    choices.order = order;
    return choices;
}

// The layout is looked up anew on each call, because for some contests it depends on the side set
// in Config(); a test that changes the side has to call this again. EXPECT is used because ASSERT
// cannot leave a function that returns a value. The static empty layout keeps the returned
// reference valid when none is found.
const ReviewLayout& Layout(int contest)
{
    const ReviewLayout* layout = ReviewLayoutFor(DescriptorOf(contest));
    EXPECT_NE(layout, nullptr) << contest;
    static const ReviewLayout none;
    return layout ? *layout : none;
}

}  // namespace

TEST(ReviewGrid, ColumnsOfEachContest)
{
    struct Case {
        int contest;
        int x, y, width, height, rowLabels;
        std::string labels;  // joined with '|'
        std::vector<int> widths;
    };
    // A bar parts two columns, while a line break inside a label only splits its heading, so
    // "Time\nOn|Time\nOff" is two columns. The widths stand in the order of the labels. As the
    // labels are compared as one joined text, an added, missing or swapped column fails the same
    // check as a changed word.
    const Case cases[] = {
        {1, 15, 15, 710, 450, 30, "Date|Time|Freq/\nBand|Mode|Call Sign|Nmbr Sent|Nmbr Rcvd|Pts|Name",
         {60, 60, 60, 60, 90, 70, 70, 50, 130}},
        {2, 15, 15, 710, 450, 30, "Date|Time|Band|Mode|Call Sign|Nmbr\nSent|Nmbr\nRcvd|Pts|Name/\nComment",
         {60, 60, 60, 60, 90, 70, 70, 50, 130}},
        {3, 25, 15, 685, 450, 30, "Date|Time|Freq/\nBand|Mode|Call Sign|Nbr Sent|Nbr Rcvd|Pts|Prfx/\nMltr|Name",
         {60, 50, 50, 50, 90, 60, 60, 50, 60, 100}},
        {4, 25, 15, 685, 450, 30, "Date|Time|Freq/\nBand|Mode|Call Sign|Nmbr\nSent|Nmbr\nRcvd|Pts|Name",
         {60, 60, 60, 60, 120, 70, 70, 50, 100}},
        {8, 15, 15, 765, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Exhg\nSent|Exhg\nRcvd|New\nShire|New\nZone|Pnts|Name",
         {70, 60, 60, 60, 90, 70, 70, 50, 40, 40, 110}},
        {11, 25, 15, 685, 450, 30, "Date|Time|Freq/\nBand|Mode|Call Sign|Nmbr Sent|Nmbr Rcvd|Pnts|Name",
         {70, 60, 60, 60, 90, 70, 70, 40, 150}},
        {23, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Exhg\nSent|Exhg\nRcvd|Pnts|Multpr\nPrefix|Name",
         {70, 60, 60, 60, 90, 70, 70, 40, 50, 110}},
        {25, 25, 15, 685, 450, 30, "Date|Time|Freq/\nBand|Mode|Call Sign|Nmbr Sent|Nmbr Rcvd|Name|Pnts|Mult",
         {60, 60, 60, 60, 90, 70, 70, 100, 40, 40}},
        {5, 15, 15, 710, 450, 30,
         "Date|Time|Freq/\nBand|Mode|Call Sign|Nmbr Sent|Nmbr Rcvd|Pts|Dist\n/Brng|Pos/Cmnt",
         {60, 60, 60, 60, 90, 70, 70, 50, 60, 110}},
        {6, 15, 15, 710, 450, 30,
         "Date|Time|Freq/\nBand|Mode|Call Sign|Nmbr\nSent|Nmbr\nRcvd|Pts|A Lctr|Dist\n/Brng|W Lctr/Cmnt",
         {60, 60, 60, 40, 90, 55, 55, 50, 70, 60, 100}},
        {7, 15, 15, 750, 450, 30,
         "Date|Time|Freq/\nBand|Mode|Call Sign|Nmbr\nSent|Nmbr\nRcvd|Pts|A Lctr|Dist\n/Brng|W Lctr/Cmnt",
         {60, 60, 55, 50, 90, 55, 55, 50, 70, 60, 100}},
        {9, 15, 15, 750, 450, 30,
         "Date|Time|Freq/\nBand|Mode|Call Sign|Nmbr\nSent|Nmbr\nRcvd|Points|Tx Power|Dist\n/Brng|W Lctr/Cmnt",
         {60, 60, 55, 50, 90, 65, 65, 60, 70, 60, 80}},
        {24, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Exhg\nSent|Exhg\nRcvd|Multpr\nBrnch|Pnts|Name",
         {70, 60, 60, 60, 90, 70, 70, 50, 40, 110}},
        {12, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Exch\nSent|Exch\nRcvd|Pts|New\nZone|New\nCtry|Comments",
         {70, 60, 60, 60, 80, 60, 60, 50, 50, 80, 100}},
        {13, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Nmbr\nSent|Nmbr\nRcvd|Pts|New\nPref|Comments",
         {70, 60, 60, 60, 90, 70, 70, 50, 80, 100}},
        {21, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Nmbr\nSent|Nmbr\nRcvd|Pts|New\nPref/Ctry|Comments",
         {70, 60, 60, 60, 90, 70, 70, 50, 80, 100}},
        {10, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Nmbr\nSent|Nmbr\nRcvd|Pts|New\nPref|Comments",
         {70, 60, 60, 60, 90, 70, 70, 50, 60, 100}},
        {14, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Exch\nSent|Exch\nRcvd|Pts|New\nState/Prov|Comments",
         {70, 60, 60, 60, 80, 80, 80, 50, 80, 100}},
        {22, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Nmbr\nSent|Nmbr\nRcvd|Pts|New\nPref|Comments",
         {70, 60, 60, 60, 90, 70, 70, 50, 60, 100}},
        {20, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Exch\nSent|Exch\nRcvd|Pts|New\nPrfx|Name\nCmnt|Comments",
         {70, 60, 60, 60, 80, 60, 60, 50, 50, 80, 100}},
        {16, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Exch\nSent|Exch\nRcvd|Cont|Pts|New\nZone|Comments",
         {70, 60, 60, 60, 80, 70, 70, 50, 50, 60, 100}},
        {15, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Exch\nSent|Exch\nRcvd|Pts|New\nState|New\nCountry|Comments",
         {70, 60, 60, 50, 90, 60, 60, 50, 50, 90, 100}},
        {17, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Exch\nSent|Exch\nRcvd|Pts|New\nPrefctr|  |Comments",
         {70, 60, 60, 60, 80, 60, 60, 40, 50, 10, 100}},
        {18, 25, 15, 685, 450, 35,
         "Date|Time|Freq/\nBand|Mode|Call\nSign|Exch\nSent|Exch\nRcvd|Pts|New\nProvince|New\nCountry|Comments",
         {70, 60, 60, 50, 80, 70, 70, 40, 60, 90, 100}},
        {27, 25, 15, 685, 450, 35,
         "Date|Time\nOn|Time\nOff|Freq/\nBand|Mode|Call\nSign|RS(T)\nSent|RS(T)\nRcvd|Comments",
         {70, 60, 60, 60, 60, 80, 60, 60, 150}},
    };
    for (const Case& c : cases) {
        // All cases share the checks below, so the trace is what tells which contest failed.
        SCOPED_TRACE(c.contest);
        const ReviewLayout& layout = Layout(c.contest);
        EXPECT_EQ(layout.x, c.x);
        EXPECT_EQ(layout.y, c.y);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        EXPECT_EQ(layout.rowLabelWidth, c.rowLabels);
        std::string labels;
        std::vector<int> widths;
        for (const GridColumn& column : layout.columns) {
            labels += (labels.empty() ? "" : "|") + Utf8(column.label);
            widths.push_back(column.width);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(widths, c.widths);
    }
    // ALARA's grid moves when the categories are split.
    const ReviewPlace split = ReviewGridPlace(Layout(11), true), plain = ReviewGridPlace(Layout(11), false);
    // Splitting the categories moves the grid of contest 11 left by 10 and takes 50 off its width,
    // 685 to 635. Without the split it keeps the place its layout gives.
    EXPECT_TRUE(split.x == 15 && split.y == 15 && split.width == 635 && split.height == 450);
    EXPECT_TRUE(plain.x == 25 && plain.width == 685);
    // The split flag is ignored for contest 1, which keeps its own width of 710.
    EXPECT_EQ(ReviewGridPlace(Layout(1), true).width, 710);

    // Contests whose rules are not in the program have no grid.
    for (int contest : {0, 19, 26})
        EXPECT_EQ(ReviewLayoutFor(DescriptorOf(contest)), nullptr) << contest;
    // The layout of the other side: labels and widths.
    const auto sideColumns = [](std::int32_t& side, int contest) {
        // The parameter refers to a field of the shared Config(). It has to be set before Layout
        // picks the columns, and goes back to 0 before returning so that later checks see the
        // usual side.
        side = 1;
        std::string columns;
        for (const GridColumn& column : Layout(contest).columns)
            columns += Utf8(column.label) + "=" + std::to_string(column.width) + "|";
        side = 0;
        return columns;
    };
    // Japan International DX: a station in Japan has zone and country columns.
    EXPECT_EQ(sideColumns(Config().cf_HostStn, 17),
              "Date=70|Time=60|Freq/\nBand=60|Mode=60|Call\nSign=80|Exch\nSent=60|Exch\nRcvd=60|Pts=40|"
              "New\nZone=50|New\nCountry=80|Comments=100|");
    // ARRL International DX: the W/VE side has a country column.
    Config().cf_ArrlSide = 1;
    // Only the heading of column 8 tells the two sides apart here. Reading it with at() throws if
    // a layout is too short, where plain indexing would read past its end.
    EXPECT_EQ(Utf8(Layout(14).columns.at(8).label), "New\nCountry");
    Config().cf_ArrlSide = 0;
    EXPECT_EQ(Utf8(Layout(14).columns.at(8).label), "New\nState/Prov");
    // All Asian DX: a station in Asia has continent and country columns.
    EXPECT_EQ(sideColumns(Config().cf_AsiaSide, 20),
              "Date=70|Time=60|Freq/\nBand=60|Mode=60|Call\nSign=80|Exch\nSent=60|Exch\nRcvd=60|Pts=50|"
              "Cont=50|New\nCtry=80|Comments=100|");
}

TEST(ReviewGrid, CommonCells)
{
    VLogRow row = Contact("2026-08-15 06:07:08", "SSB");
    row.Freq = "7090";
    // A frequency above 0 takes the third cell and stands at its right; without one the band label
    // is shown there, centred. The time loses its seconds, and the call is set off by four leading
    // blanks.
    std::vector<ReviewCell> cells = ReviewRowCells(Layout(1), row);
    EXPECT_EQ(Utf8(cells[0].text), "2026-08-15");
    EXPECT_EQ(Utf8(cells[1].text), "06:07");
    EXPECT_EQ(Utf8(cells[2].text), "7090");
    EXPECT_EQ(cells[2].align, CellAlign::Right);
    EXPECT_EQ(Utf8(cells[4].text), "    VK3ABC");
    EXPECT_EQ(cells[4].align, CellAlign::Left);
    // "59 " and "001" give "59001": the report's trailing blank is cut before the number is joined
    // on.
    EXPECT_EQ(Utf8(cells[5].text), "59001");
    EXPECT_EQ(Utf8(cells[6].text), "57012");
    EXPECT_EQ(Utf8(cells[7].text), "1");
    EXPECT_EQ(Utf8(cells[8].text), "Ann");

    // The frequency test: a number above 0 where the contest asks for one.
    struct FreqCase {
        int contest;
        const char* freq;
        const char* shown;
        CellAlign align;
    };
    // "0" is the telling value: contest 2 asks for a number above 0 and falls back on the band
    // label, while contest 25 shows the "0" as it stands. For contest 1 blanks and an empty text
    // both mean no frequency, and in contest 4 "3550  " loses its trailing blanks.
    const FreqCase freqs[] = {
        {2, "0", " 40 m ", CellAlign::Centre},   {25, "0", "0", CellAlign::Right},
        {1, "   ", " 40 m ", CellAlign::Centre}, {1, "", " 40 m ", CellAlign::Centre},
        {4, "3550  ", "3550", CellAlign::Right}, {3, "1830", "1830", CellAlign::Right},
    };
    for (const FreqCase& f : freqs) {
        SCOPED_TRACE(f.contest);
        row.Freq = f.freq;
        cells = ReviewRowCells(Layout(f.contest), row);
        EXPECT_EQ(Utf8(cells[2].text), f.shown);
        EXPECT_EQ(cells[2].align, f.align);
    }

    // The 80 m sprint's date, the exchanges joined by a blank, the members'
    // own columns.
    row.Freq = "";
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(4), row)[0].text), "20260815");
    cells = ReviewRowCells(Layout(23), row);
    // The report "57" has no trailing blank of its own, so the blank in "57 012" must be put in
    // when the two are joined. The sent "59 " still gets only one.
    EXPECT_EQ(Utf8(cells[5].text), "59 001");
    EXPECT_EQ(Utf8(cells[6].text), "57 012");
    // The mark can be longer than what the cell shows. Contest 23 cuts "VK3 SSB" at the blank, and
    // contest 3 cuts "VK3_1234" at the underscore, both leaving "VK3".
    row.nPref = "VK3 SSB";
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(23), row)[8].text), "VK3");
    row.nPref = "VK3_1234";
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(3), row)[8].text), "VK3");
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(3), row)[9].text), "    Ann");
    // Contest 25 shows a mark as "1" whatever its text, and a blank mark as an empty cell.
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(25), row)[9].text), "1");
    row.nPref = " ";
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(25), row)[9].text), "");
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(23), row)[8].text), "");

    // The cell shows the first word of the received exchange, "MORA" from "MORA 12", and nCtry
    // chooses where: S puts it under New Shire and Z under New Zone. The other column stays empty.
    row.nmbRcvd = "MORA 12";
    row.nCtry = "S";
    cells = ReviewRowCells(Layout(8), row);
    EXPECT_EQ(Utf8(cells[7].text), "MORA");
    EXPECT_EQ(Utf8(cells[8].text), "");
    row.nCtry = "Z";
    cells = ReviewRowCells(Layout(8), row);
    EXPECT_EQ(Utf8(cells[7].text), "");
    EXPECT_EQ(Utf8(cells[8].text), "MORA");

    // The station log: start and end times, comment trimmed.
    VLogRow sl = Contact("2026-08-15 06:30:00", "SSB");
    // This contact runs over midnight. Date and Time On come from bDTime and Time Off from zDTime,
    // so the row is dated the 14th although the contact ended on the 15th.
    sl.bDTime = "2026-08-14 23:55:00";
    sl.Name = "long chat  ";
    cells = ReviewRowCells(Layout(27), sl);
    EXPECT_EQ(Utf8(cells[0].text), "2026-08-14");
    EXPECT_EQ(Utf8(cells[1].text), "23:55");
    EXPECT_EQ(Utf8(cells[2].text), "06:30");
    EXPECT_EQ(Utf8(cells[3].text), " 40 m ");
    EXPECT_EQ(Utf8(cells[5].text), "    VK3ABC");
    // The station log shows the report alone, with no number joined to it, and leaves its trailing
    // blank in place.
    EXPECT_EQ(Utf8(cells[6].text), "59 ");
    EXPECT_EQ(Utf8(cells[8].text), "long chat");
    for (const ReviewCell& cell : cells)
        EXPECT_EQ(cell.look.back, GridColour::None);
}

// The field days' and locator contests' own cells: distance and bearing,
// the activated and worked locators in capitals when new, the power, the
// points in hundredths shown whole, the branch multiplier.
TEST(ReviewGrid, LocatorAndFieldDayCells)
{
    // One row serves all the cases, with the activated locator marked as new and the worked one
    // not. "QF22ne" mixes capitals and small letters, so a change to either can be seen in the
    // cell.
    VLogRow row = Contact("2026-08-15 06:07:08", "SSB");
    row.Freq = "144.1";
    row.Heading = "123/45  ";
    row.ALctr = "QF22ne";
    row.nALctr = "Y";
    row.nWLctr = "N";
    row.Name = "qf33ab portable  ";
    row.txPower = "10";
    row.Points = "1250";
    row.nPref = "WGTN";
    struct Case {
        int contest;
        int column;
        const char* shown;
        CellAlign align;
    };
    // The same row looks different from contest to contest. Contest 7 puts the new activated
    // locator in capitals, whereas contest 6 shows "qf22ne" in spite of the mark. Contest 9 takes
    // 1250 as 12.50 points and shows 13; contests 6 and 24 show 1250 itself. Contest 24 cuts the
    // branch "WGTN" to "WG". Contests 5 and 24 keep the trailing blanks of the comment, while 6, 7
    // and 9 drop them.
    const Case cases[] = {
        {5, 2, "144.1", CellAlign::Right},
        {5, 8, "123/45", CellAlign::Centre},
        {5, 9, "    qf33ab portable  ", CellAlign::Left},
        {6, 2, "144.1", CellAlign::Right},
        {6, 5, "59001", CellAlign::Centre},
        {6, 7, "1250", CellAlign::Centre},
        {6, 8, "   qf22ne", CellAlign::Left},
        {6, 9, "123/45", CellAlign::Centre},
        {6, 10, "   qf33ab portable", CellAlign::Left},
        {7, 2, "144.1", CellAlign::Centre},
        {7, 8, "   QF22NE", CellAlign::Left},
        {7, 10, "   qf33ab portable", CellAlign::Left},
        {9, 2, "144.1", CellAlign::Centre},
        {9, 5, "001", CellAlign::Centre},
        {9, 6, "012", CellAlign::Centre},
        {9, 7, "13", CellAlign::Centre},
        {9, 8, "   10", CellAlign::Left},
        {9, 9, "123/45", CellAlign::Centre},
        {9, 10, "   qf33ab portable", CellAlign::Left},
        {24, 2, "144.1", CellAlign::Right},
        {24, 5, "59 001", CellAlign::Centre},
        {24, 6, "57 012", CellAlign::Centre},
        {24, 7, "WG", CellAlign::Centre},
        {24, 8, "1250", CellAlign::Centre},
        {24, 9, " qf33ab portable  ", CellAlign::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.contest) + " col " + std::to_string(c.column));
        const std::vector<ReviewCell> cells = ReviewRowCells(Layout(c.contest), row);
        EXPECT_EQ(Utf8(cells[static_cast<std::size_t>(c.column)].text), c.shown);
        EXPECT_EQ(cells[static_cast<std::size_t>(c.column)].align, c.align);
    }
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(5), row)[5].text), "59001");

    // The marks turned round: an old activated locator in small letters, a
    // new worked one in capitals.
    row.nALctr = " ";
    // The mark for a new worked locator turns the whole comment into capitals, not just the
    // locator in front: "qf33ab portable" becomes "QF33AB PORTABLE".
    row.nWLctr = "Y";
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(7), row)[8].text), "   qf22ne");
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(7), row)[10].text), "   QF33AB PORTABLE");
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(9), row)[10].text), "   QF33AB PORTABLE");
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(6), row)[8].text), "   qf22ne");

    // Half a point shows as the next whole point.
    row.Points = "1249";
    // 1249 is 12.49 points and goes down to 12, one hundredth short of the 1250 that gave 13
    // above. Empty points count as 0.
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(9), row)[7].text), "12");
    row.Points = "";
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(9), row)[7].text), "0");

    // Without a heading, a comment, a frequency or a branch.
    row.Heading = "0/?";
    row.Name = "   ";
    row.Freq = "0";
    row.nPref = "  ";
    // The heading "0/?" leaves the cell of contest 5 empty, but contests 7 and 9 print it as it
    // is.
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(5), row)[8].text), "");
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(7), row)[9].text), "0/?");
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(9), row)[9].text), "0/?");
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(24), row)[7].text), "");
    for (int contest : {6, 7, 9})
        EXPECT_EQ(Utf8(ReviewRowCells(Layout(contest), row)[10].text), "") << contest;
    // Contests 5 and 6 set a frequency at the right and 7 and 9 centre it, yet the band label that
    // replaces a "0" is centred in all four.
    for (int contest : {5, 6, 7, 9}) {
        const ReviewCell freq = ReviewRowCells(Layout(contest), row)[2];
        EXPECT_EQ(Utf8(freq.text), " 40 m ") << contest;
        EXPECT_EQ(freq.align, CellAlign::Centre) << contest;
    }
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(24), row)[2].text), "0");  // any text is a frequency there
}

TEST(ReviewGrid, StatusAndModeColours)
{
    using G = GridColour;
    // The column matters because one row can carry several colours: in contest 23 the status C
    // gives red in column 3, tan in column 4 and yellow in column 5.
    struct Case {
        int contest;
        const char* mode;
        const char* status;
        const char* multpl;
        int column;
        G back, text;
        const char* points;  // the points cell; null: not checked
    };
    // In contest 11 the status goes before the mode: a plain FM contact is light green, a
    // duplicate one red. Some texts must match exactly: contest 25 colours "CW " but not "CW".
    // Others are looser: "d" is a duplicate in contest 8 and "D  " in contest 23. In contest 8 an
    // empty multiplier text colours the exchange just as "S" does, while a single blank does not.
    // In contest 24 a multiplier on a duplicate turns only the background yellow and leaves the
    // text white.
    const Case cases[] = {
        {1, "SSB", "D", " ", 0, G::Red, G::White, "  0"},
        {1, "SSB", "I", " ", 6, G::Yellow, G::None, "  0"},
        {1, "SSB", "I", " ", 7, G::None, G::None, nullptr},
        {1, "SSB", "Exp", " ", 0, G::None, G::None, "4"},
        {4, "CW ", "D", " ", 3, G::Red, G::White, ""},
        {11, "VoI", " ", " ", 0, G::WarnPink, G::None, "4"},
        {11, "FM ", "D", " ", 2, G::Red, G::White, ""},
        {11, "FM ", " ", " ", 6, G::LightGreen, G::None, nullptr},
        {11, "CW ", "I", " ", 4, G::Yellow, G::None, ""},
        {23, "SSB", "S", " ", 4, G::Pink, G::None, "4"},
        {23, "SSB", "S", " ", 0, G::Yellow, G::None, nullptr},
        {23, "CW ", "C", " ", 3, G::Red, G::White, "4"},
        {23, "CW ", "C", " ", 4, G::Tan, G::White, nullptr},
        {23, "CW ", "C", " ", 5, G::Yellow, G::None, nullptr},
        {23, "SSB", "D  ", " ", 0, G::Red, G::White, "4"},
        {25, "CW ", " ", " ", 0, G::Cyan, G::None, nullptr},
        {25, "CW", " ", " ", 0, G::None, G::None, nullptr},
        {25, "CW ", "D", " ", 0, G::Red, G::White, nullptr},
        {8, "CW ", " ", " ", 0, G::Cyan, G::None, "4"},
        {8, "CW ", "d", " ", 0, G::Red, G::White, "4"},
        {8, "SSB", "I", " ", 4, G::Yellow, G::None, "4"},
        {8, "SSB", "I", " ", 3, G::None, G::None, nullptr},
        {8, "SSB", " ", "S", 6, G::Yellow, G::None, nullptr},
        {8, "SSB", " ", "", 6, G::Yellow, G::None, nullptr},
        {8, "SSB", " ", " ", 6, G::None, G::None, nullptr},
        {5, "SSB", "D", " ", 6, G::Red, G::White, "  0"},
        {5, "SSB", "D", " ", 8, G::None, G::None, nullptr},
        {6, "DIG", "I", " ", 0, G::Yellow, G::None, "  0"},
        {7, "CW ", "D", " ", 4, G::Red, G::White, "  0"},
        {7, "CW ", " ", " ", 0, G::None, G::None, "4"},
        {9, "SSB", "D", " ", 5, G::Red, G::White, "  0"},
        {9, "SSB", "I", " ", 2, G::Yellow, G::None, "  0"},
        {9, "SSB", " ", " ", 0, G::None, G::None, "0"},
        {24, "SSB", "D", " ", 1, G::Red, G::White, "4"},
        {24, "SSB", "I", " ", 4, G::Yellow, G::None, "4"},
        {24, "SSB", "I", " ", 0, G::None, G::None, nullptr},
        {24, "SSB", " ", "WN", 6, G::Yellow, G::None, "4"},
        {24, "SSB", " ", "  ", 6, G::None, G::None, nullptr},
        {24, "SSB", "D", "WN", 6, G::Yellow, G::White, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.contest) + " " + c.mode + " [" + c.status + "] col " +
                     std::to_string(c.column));
        // Each row is worth 4 points, so the points cell tells what the status did to them: "  0"
        // or an empty cell where they are struck out, "4" where they stay. In contest 9 the 4 are
        // hundredths, so even a counted contact shows "0".
        VLogRow row = Contact("2026-08-15 06:07:08", c.mode, c.status, "4");
        row.Multpl = c.multpl;
        const ReviewLayout& layout = Layout(c.contest);
        const std::vector<ReviewCell> cells = ReviewRowCells(layout, row);
        EXPECT_EQ(cells[static_cast<std::size_t>(c.column)].look.back, c.back);
        EXPECT_EQ(cells[static_cast<std::size_t>(c.column)].look.text, c.text);
        if (c.points) {
            // Contest 8 has two mark columns ahead of its points, and contests 25 and 24 have one
            // more column there, Name and the branch. The other contests in the table have the
            // points in column 7.
            const int pointsColumn = c.contest == 8 ? 9 : c.contest == 25 || c.contest == 24 ? 8 : 7;
            EXPECT_EQ(Utf8(cells[static_cast<std::size_t>(pointsColumn)].text), c.points);
        }
    }
}

// CQ WW: a duplicate is red yet shows its points and marks, an invalid
// contact colours only its call, a contact without a country shows its
// points and country yellow.  CQ WPX: only a duplicate is marked.
TEST(ReviewGrid, DxContestCells)
{
    using G = GridColour;
    struct Case {
        int contest;
        const char* status;
        const char* country;
        int column;
        G back, text;
        const char* cell;
    };
    // The contests treat one status in different ways. A duplicate keeps its 3 points in 12, 14
    // and 18, shows "0" in 16, and shows nothing in 10, 13, 15, 17 and 20. Case matters in contest
    // 18: "I" turns the call yellow, "i" the received exchange and the province cell instead. In
    // contest 16 a country that begins with a blank, " Japan", colours the continent yellow, just
    // as an empty one colours the points.
    const Case cases[] = {
        {12, "D", "Japan", 0, G::Red, G::White, "2026-08-15"},
        {12, "D", "Japan", 7, G::None, G::None, "3"},
        {12, "D", "Japan", 8, G::None, G::None, "25"},
        {12, "I", "Japan", 4, G::Yellow, G::None, "    JA1ABC"},
        {12, "I", "Japan", 3, G::None, G::None, "CW "},
        {12, "I", "Japan", 7, G::None, G::None, ""},
        {12, "I", "Japan", 8, G::None, G::None, ""},
        {12, " ", "", 7, G::Yellow, G::None, "3"},
        {12, " ", "", 9, G::Yellow, G::None, "Japan"},
        {12, " ", "", 8, G::None, G::None, "25"},
        {12, " ", "Japan", 9, G::None, G::None, "Japan"},
        {12, " ", "Japan", 10, G::None, G::None, "Ann"},
        {13, "D", "Japan", 6, G::Red, G::White, "599012"},
        {13, "D", "Japan", 7, G::None, G::None, ""},
        {13, "D", "Japan", 8, G::None, G::None, ""},
        {13, "I", "Japan", 4, G::None, G::None, "    JA1ABC"},
        {13, "I", "Japan", 7, G::None, G::None, "3"},
        {13, "I", "Japan", 8, G::None, G::None, "25"},
        {13, " ", "Japan", 9, G::None, G::None, "Ann"},
        {21, "D", "Japan", 8, G::None, G::None, ""},
        {21, "I", "Japan", 8, G::None, G::None, "25"},
        {10, "D", "Japan", 0, G::Red, G::White, "2026-08-15"},
        {10, "D", "Japan", 7, G::None, G::None, ""},
        {10, "I", "Japan", 3, G::Yellow, G::None, "CW "},
        {10, "I", "Japan", 8, G::None, G::None, ""},
        {10, " ", "Japan", 7, G::None, G::None, "3"},
        {10, " ", "Japan", 8, G::None, G::None, "25"},
        {10, " ", "Japan", 9, G::None, G::None, "Ann"},
        {14, "D", "Japan", 0, G::Red, G::White, "2026-08-15"},
        {14, "D", "Japan", 7, G::None, G::None, "3"},
        {14, "D", "Japan", 8, G::None, G::None, ""},
        {14, "I", "Japan", 0, G::Yellow, G::None, "2026-08-15"},
        {14, "I", "Japan", 6, G::Yellow, G::None, "599012"},
        {14, "I", "Japan", 7, G::None, G::None, "3"},
        {14, "I", "Japan", 8, G::None, G::None, ""},
        {14, " ", "Japan", 7, G::None, G::None, "3"},
        {14, " ", "Japan", 8, G::None, G::None, "25"},
        {14, " ", "Japan", 9, G::None, G::None, "Ann"},
        {16, "D", "Japan", 0, G::Red, G::White, "2026-08-15"},
        {16, "D", "Japan", 7, G::None, G::None, "As"},
        {16, "D", "Japan", 8, G::None, G::None, "0"},
        {16, "D", "Japan", 9, G::None, G::None, ""},
        {16, "I", "Japan", 4, G::None, G::None, "    JA1ABC"},
        {16, "I", "Japan", 8, G::None, G::None, "3"},
        {16, "I", "Japan", 9, G::None, G::None, "25"},
        {16, " ", " Japan", 7, G::Yellow, G::None, "As"},
        {16, " ", "", 8, G::Yellow, G::None, "3"},
        {16, " ", "Japan", 8, G::None, G::None, "3"},
        {16, " ", "Japan", 10, G::None, G::None, "Ann"},
        {15, "D", "Japan", 0, G::Red, G::White, "2026-08-15"},
        {15, "D", "Japan", 7, G::None, G::None, ""},
        {15, "D", "Japan", 9, G::None, G::None, ""},
        {15, "I", "Japan", 4, G::Yellow, G::None, "    JA1ABC"},
        {15, "I", "Japan", 7, G::None, G::None, ""},
        {15, " ", "Japan", 7, G::None, G::None, "3"},
        {15, " ", "Japan", 8, G::None, G::None, "25"},
        {15, " ", "Japan", 9, G::None, G::None, "Japan"},
        {15, "D", "Japan", 10, G::None, G::None, "Ann"},
        {22, "D", "Japan", 0, G::Red, G::White, "2026-08-15"},
        {22, "D", "Japan", 8, G::None, G::None, ""},
        {22, "I", "Japan", 6, G::Yellow, G::None, "599012"},
        {22, "I", "Japan", 7, G::None, G::None, ""},
        {22, " ", "Japan", 7, G::None, G::None, "3"},
        {22, " ", "Japan", 8, G::None, G::None, "25"},
        {22, "I", "Japan", 9, G::None, G::None, "Ann"},
        {20, "D", "Japan", 4, G::Red, G::White, "    JA1ABC"},
        {20, "D", "Japan", 7, G::None, G::None, ""},
        {20, "D", "Japan", 8, G::None, G::None, ""},
        {20, "I", "Japan", 0, G::Yellow, G::None, "2026-08-15"},
        {20, "I", "Japan", 8, G::None, G::None, ""},
        {20, "I", "Japan", 9, G::None, G::None, "Ann  "},
        {20, " ", "Japan", 7, G::None, G::None, "3"},
        {20, " ", "Japan", 8, G::None, G::None, "25"},
        {20, " ", "Japan", 9, G::None, G::None, "Ann  "},
        {20, " ", "Japan", 10, G::None, G::None, ""},
        {17, "D", "Japan", 6, G::Red, G::White, "599012"},
        {17, "D", "Japan", 7, G::None, G::None, ""},
        {17, "I", "Japan", 0, G::Yellow, G::None, "2026-08-15"},
        {17, "I", "Japan", 8, G::None, G::None, ""},
        {17, " ", "", 7, G::None, G::None, "3"},
        {17, " ", "", 8, G::None, G::None, "25"},
        {17, " ", "", 9, G::None, G::None, ""},
        {17, " ", "", 10, G::None, G::None, "Ann"},
        {18, "D", "Japan", 0, G::Red, G::White, "2026-08-15"},
        {18, "D", "Japan", 7, G::None, G::None, "3"},
        {18, "D", "Japan", 8, G::None, G::None, ""},
        {18, "I", "Japan", 4, G::Yellow, G::None, "    JA1ABC"},
        {18, "I", "Japan", 0, G::None, G::None, "2026-08-15"},
        {18, "I", "Japan", 9, G::None, G::None, ""},
        {18, "i", "Japan", 6, G::Yellow, G::None, "599012"},
        {18, "i", "Japan", 8, G::Yellow, G::None, ""},
        {18, "i", "Japan", 4, G::None, G::None, "    JA1ABC"},
        {18, " ", "Japan", 7, G::None, G::None, "3"},
        {18, " ", "Japan", 8, G::None, G::None, "25"},
        {18, " ", "Japan", 9, G::None, G::None, "Japan"},
        {18, " ", "Japan", 10, G::None, G::None, "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.contest) + " [" + c.status + "] col " + std::to_string(c.column));
        VLogRow row = Contact("2026-08-15 06:07:08", "CW ", c.status, "3");
        row.callSign = "JA1ABC";
        row.rptRcvd = "599";
        row.nPref = "25";
        // nCtry is the mark that gets printed, and Country is what the test for a missing country
        // reads. They are set apart so that contest 12 can show "Japan" on yellow when Country is
        // empty.
        row.nCtry = "Japan";
        row.Country = c.country;
        row.Contnt = "As";
        // The trailing blanks show who trims: contest 20 prints "Ann  " in its name column, the
        // others checked here print "Ann".
        row.Name = "Ann  ";
        const std::vector<ReviewCell> cells = ReviewRowCells(Layout(c.contest), row);
        const ReviewCell& cell = cells[static_cast<std::size_t>(c.column)];
        EXPECT_EQ(cell.look.back, c.back);
        EXPECT_EQ(cell.look.text, c.text);
        EXPECT_EQ(Utf8(cell.text), c.cell);
    }
    // Blank marks show nothing; the country cell stays left-aligned.
    VLogRow row = Contact("2026-08-15 06:07:08", "SSB");
    // Two blanks and one blank both have to count as no mark.
    row.nPref = "  ";
    row.nCtry = " ";
    row.Country = "Japan";
    const std::vector<ReviewCell> ww = ReviewRowCells(Layout(12), row);
    EXPECT_EQ(Utf8(ww[8].text), "");
    EXPECT_EQ(Utf8(ww[9].text), "");
    EXPECT_EQ(ww[9].align, CellAlign::Left);
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(13), row)[8].text), "");
    // A country mark without a prefix mark: YB DX shows the country, CQ WPX
    // nothing.
    row.nCtry = "Japan";
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(21), row)[8].text), "Japan");
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(13), row)[8].text), "");
    // SP DX shows Russia's Antarctic bases as Antarctica.
    row.nCtry = "Russia [Antarctic] ";
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(18), row)[9].text), "Antarctica");
    row.nCtry = "Japan";
    // ARRL International DX on the W/VE side shows the country mark.
    Config().cf_ArrlSide = 1;
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(14), row)[8].text), "Japan");
    Config().cf_ArrlSide = 0;
    // The row still has a blank nPref, and on this side the cell reads that instead of nCtry, so
    // "Japan" disappears again.
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(14), row)[8].text), "");
    // Scandinavian Activity cuts a call-area mark to 7 characters.
    row.nPref = "5: Sweden (Eu)";
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(22), row)[8].text), "5: Swed");
    // Contest 10 prints the same mark at full length, so the cut belongs to contest 22 and not to
    // the column type.
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(10), row)[8].text), "5: Sweden (Eu)");
    // All Asian DX in Asia: the continent and the short country name of a
    // counted contact, no name; outside Asia the name, centred.
    EXPECT_EQ(ReviewRowCells(Layout(20), row)[9].align, CellAlign::Centre);
    Config().cf_AsiaSide = 1;
    // The layout is fetched after the side is set, so it is the one with the continent and country
    // columns. The setting stays at 1 until the last check on this side is done.
    const ReviewLayout& asia = Layout(20);
    row.Contnt = "As";
    const std::vector<ReviewCell> inAsia = ReviewRowCells(asia, row);
    EXPECT_EQ(Utf8(inAsia[8].text), "As");
    EXPECT_EQ(Utf8(inAsia[9].text), "Japan");
    EXPECT_EQ(Utf8(inAsia[10].text), "");
    // An invalid contact loses its continent and country and turns the row yellow. The blank
    // status has to come back afterwards, since the checks further down use the same row.
    row.Status = "I";
    EXPECT_EQ(Utf8(ReviewRowCells(asia, row)[8].text), "");
    EXPECT_EQ(Utf8(ReviewRowCells(asia, row)[9].text), "");
    EXPECT_EQ(ReviewRowCells(asia, row)[0].look.back, GridColour::Yellow);
    row.Status = " ";
    Config().cf_AsiaSide = 0;
    // IARU HF shows a zone mark up to its first blank.
    row.nPref = "R1 HQ";
    EXPECT_EQ(Utf8(ReviewRowCells(Layout(16), row)[9].text), "R1");
    // Japan International DX in Japan: the country mark, and a yellow
    // country cell on a contact without a country, marked or not.
    Config().cf_HostStn = 1;
    const ReviewLayout& host = Layout(17);
    row.nPref = "25 ";
    // The mark "25 " loses its trailing blank, and Country is still "Japan" from above, so the
    // country cell has no colour yet.
    EXPECT_EQ(Utf8(ReviewRowCells(host, row)[8].text), "25");
    EXPECT_EQ(Utf8(ReviewRowCells(host, row)[9].text), "Japan");
    EXPECT_EQ(ReviewRowCells(host, row)[9].look.back, GridColour::None);
    row.nCtry = " ";
    // A Country of blanks only counts as missing. The mark is blank as well, so the yellow stands
    // on an empty cell.
    row.Country = "  ";
    EXPECT_EQ(Utf8(ReviewRowCells(host, row)[9].text), "");
    EXPECT_EQ(ReviewRowCells(host, row)[9].look.back, GridColour::Yellow);
    // The yellow warning is for a contact with a blank status: once the row is a duplicate, the
    // country cell has no background even though the country is still missing.
    row.Status = "D";
    EXPECT_EQ(ReviewRowCells(host, row)[9].look.back, GridColour::None);
    // Config() is shared by the whole test program, so a side left at 1 would change the layouts
    // that later tests get.
    Config().cf_HostStn = 0;
}

TEST(ReviewGrid, DateStandsOnFirstRowOfDayAndEvery18Rows)
{
    // Forty contacts from 00:00 to 00:39 on one day are followed by one on the next. Rows 0, 18
    // and 36 get the date by the spacing of 18; row 40 gets it by the change of day, only four
    // rows after the last one shown.
    std::vector<VLogRow> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(Contact(wxString::Format("2026-08-15 %02d:%02d:00", i / 60, i % 60).utf8_str(), "SSB"));
    rows.push_back(Contact("2026-08-16 00:00:00", "SSB"));
    for (int contest : {1, 4}) {
        // Contest 4 writes its dates without hyphens, so it is run as well to show that the
        // blanking does not depend on the form of the date.
        const ReviewGrid grid = BuildReviewGridFromRows(Layout(contest), Filter("All"), rows, 0);
        ASSERT_EQ(grid.RowCount(), 41u);
        std::vector<std::size_t> dated;
        for (std::size_t r = 0; r < grid.RowCount(); ++r)
            if (!grid.Cell(r, 0).text.empty())
                dated.push_back(r);
        EXPECT_EQ(dated, (std::vector<std::size_t>{0, 18, 36, 40})) << contest;
    }
}

TEST(ReviewGrid, ContactsFilters)
{
    const char* const modes[] = {"CW ", "SSB", "FM ", "AM ", "DIG", "VoI"};
    // There is one contact for each mode, all at the same time, so the mode alone identifies a row
    // that passed the filter.
    std::vector<VLogRow> rows;
    for (const char* mode : modes)
        rows.push_back(Contact("2026-08-15 06:07:08", mode));
    struct Case {
        int contest;
        const char* filter;
        std::string shown;  // modes of the shown rows
    };
    // "Ph" is not the same everywhere: contest 1 takes SSB, FM, AM and VoI, while contest 2 takes
    // only SSB. "An" in contest 6 is everything except DIG. The trailing blanks in "CW ", "FM "
    // and "AM " are part of the stored mode and stay in the cell.
    const Case cases[] = {
        {1, "All", "CW |SSB|FM |AM |DIG|VoI"}, {1, "CW", "CW "},     {1, "Ph", "SSB|FM |AM |VoI"},
        {1, "Dg", "DIG"},                      {2, "Ph", "SSB"},     {2, "CW", "CW "},
        {8, "SSB", "SSB"},                     {8, "CW", "CW "},     {8, "All", "CW |SSB|FM |AM |DIG|VoI"},
        {11, "Ph", "SSB|FM |AM |VoI"},         {27, "Dg", "DIG"},
        {6, "An", "CW |SSB|FM |AM |VoI"},      {6, "Dg", "DIG"},     {6, "All", "CW |SSB|FM |AM |DIG|VoI"},
        {7, "CW", "CW "},                      {9, "Ph", "SSB|FM |AM |VoI"}, {24, "Dg", "DIG"},
    };
    for (const Case& c : cases) {
        const ReviewGrid grid = BuildReviewGridFromRows(Layout(c.contest), Filter(c.filter), rows, 0);
        std::string shown;
        // The station log, contest 27, has two time columns, which moves its mode from column 3 to
        // column 4.
        for (std::size_t r = 0; r < grid.RowCount(); ++r)
            shown += (shown.empty() ? "" : "|") + Utf8(grid.Cell(r, c.contest == 27 ? 4 : 3).text);
        EXPECT_EQ(shown, c.shown) << c.contest << " " << c.filter;
        // A contact that the filter hides must leave no Seq behind, or the list would no longer
        // run in step with the rows on show.
        EXPECT_EQ(grid.Seqs().size(), grid.RowCount());
    }
}

TEST(ReviewGrid, KeptRowAndOutputRules)
{
    struct Case {
        int contest;
        bool filterKeeps, orderKeeps;
    };
    // There are three patterns: contests 1, 2 and 7 keep the row after either change, contests 3,
    // 11 and 22 only after a change of order, and the others after neither. No contest here keeps
    // it after a filter change alone.
    const Case cases[] = {{1, true, true},    {2, true, true},    {3, false, true},  {4, false, false},
                          {8, false, false},  {11, false, true},  {23, false, false}, {25, false, false},
                          {27, false, false}, {7, true, true},    {22, false, true}, {12, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contest);
        const ReviewKeep filter = KeepAfterFilterChange(DescriptorOf(c.contest), true, 4);
        const ReviewKeep order = KeepAfterOrderChange(DescriptorOf(c.contest), true, 4);
        EXPECT_EQ(filter.index, c.filterKeeps ? 0 : ReviewNoRow);
        EXPECT_EQ(order.index, c.orderKeeps ? 0 : ReviewNoRow);
        // The column that was passed in, 4, comes back after a change of order even where the row
        // is not kept.
        EXPECT_EQ(order.col, 4);
        // With false as the second argument neither survives: row and column both come back as -1,
        // whatever the contest.
        const ReviewKeep empty = KeepAfterOrderChange(DescriptorOf(c.contest), false, 4);
        EXPECT_EQ(empty.index, -1);
        EXPECT_EQ(empty.col, -1);
    }

    EXPECT_EQ(ReviewOutputOf(DescriptorOf(1)), ReviewOutput::Cabrillo);
    EXPECT_EQ(ReviewOutputOf(DescriptorOf(4)), ReviewOutput::TextLog);
    EXPECT_EQ(ReviewOutputOf(DescriptorOf(11)), ReviewOutput::TextLog);
    EXPECT_EQ(ReviewOutputOf(DescriptorOf(25)), ReviewOutput::TextLog);
    EXPECT_EQ(ReviewOutputOf(DescriptorOf(8)), ReviewOutput::Cabrillo);
    for (int none : {0, 19, 26, 27})
        EXPECT_EQ(ReviewOutputOf(DescriptorOf(none)), ReviewOutput::None) << none;

    // The steps say how often the log is scored again, whether it is opened again and whether the
    // grid is filled again. Contests 1, 4 and 25 show the range: one pass and a reopening, one
    // pass and neither, two passes with a busy message and a refill. Contest 9 asks for no scoring
    // pass at all. Where the grid is filled again, refillKeep gives the place to return to, and
    // its column differs: 0 for contest 8, -1 for contest 11.
    const ReviewOutputSteps rd = OutputStepsOf(DescriptorOf(1)), qx = OutputStepsOf(DescriptorOf(4)),
                            vs = OutputStepsOf(DescriptorOf(8)), al = OutputStepsOf(DescriptorOf(11)),
                            wa = OutputStepsOf(DescriptorOf(25)), po = OutputStepsOf(DescriptorOf(9));
    EXPECT_TRUE(rd.rescorePasses == 1 && rd.stampOpenTime && rd.reopen && !rd.refill);
    EXPECT_TRUE(qx.rescorePasses == 1 && !qx.reopen && !qx.refill);
    EXPECT_TRUE(vs.refill && vs.refillKeep.index == -1 && vs.refillKeep.col == 0);
    EXPECT_TRUE(al.reopen && al.refill && al.refillKeep.col == -1);
    EXPECT_TRUE(wa.rescorePasses == 2 && wa.busyMessage && !wa.stampOpenTime && !wa.reopen && wa.refill);
    EXPECT_EQ(po.rescorePasses, 0);

    // Contest 8 offers SSB by name and has no digital filter, so one position in the list can mean
    // different filters in two contests.
    EXPECT_EQ(ReviewFilterItems(DescriptorOf(8)), (std::vector<wxString>{"CW", "SSB", "All"}));
    EXPECT_EQ(ReviewFilterItems(DescriptorOf(1)), (std::vector<wxString>{"CW", "Ph", "Dg", "All"}));
    EXPECT_EQ(ReviewFilterBoxX(DescriptorOf(8)), 25);
    EXPECT_EQ(ReviewFilterBoxX(DescriptorOf(1)), 10);
}

TEST(ReviewGrid, EditCategoryOfSplitAlaraFollowsTheFilter)
{
    // The record is a local one with every field zero, so the split starts switched off and the
    // shared Config() is left alone.
    ContestConfig record{};
    SetField(record.cf_Category, wxT("Single Op"));
    SetField(record.cf_HfCtgry, wxT("HF Phone"));
    SetField(record.cf_VhfCtgry, wxT("VHF All"));
    EXPECT_EQ(EditCategory(DescriptorOf(11), record, 0), wxT("Single Op"));
    record.cf_SplitCtgry = 1;
    // Once split, the position of the filter decides: 0 gives the HF category and 3 the VHF one.
    // Contest 1 still returns cf_Category from the same record, so the split flag counts for
    // contest 11 and not for contest 1.
    EXPECT_EQ(EditCategory(DescriptorOf(11), record, 0), wxT("HF Phone"));
    EXPECT_EQ(EditCategory(DescriptorOf(11), record, 3), wxT("VHF All"));
    EXPECT_EQ(EditCategory(DescriptorOf(1), record, 0), wxT("Single Op"));
}

// --- Claimed scores over a stored log -------------------------------------------

class ReviewScoreTest : public ContestFolderTest {
protected:
    // The base fixture has to be set up first; then the log table is opened, so that Store finds
    // contLog to insert into.
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
    }
    // A single blank is the stored form of "no mark", so a test names only the marks it needs. An
    // empty text is a different value, and the scoring tests use that difference for the status.
    struct Row {
        const char* mode;
        const char* status;
        const char* points;
        const char* nPref = " ";
        const char* nCtry = " ";
        const char* band = " 40 m ";
    };
    // Each call counts from 0 again, so the first contact is at 06:00 and the next at 06:01. The
    // count goes straight into the minutes, so a log must stay at 60 rows or fewer to have valid
    // times. A second call without emptying the table would repeat both the times and the Seq
    // values.
    void Store(const std::vector<Row>& rows)
    {
        ContestDbUse use;
        int n = 0;
        for (const Row& r : rows) {
            // The frequency is the same '     7' for every row whatever the band label says, and
            // so are the call and the blank multiplier. A test that needs other values has to
            // update the rows after storing them.
            wxSQLite3Statement st = use.db().PrepareStatement(
                "INSERT INTO contLog (sql_zDTime, sql_Band, sql_iBand, sql_Mode, sql_callSign, sql_homeSign, "
                "sql_Status, sql_Points, sql_nPref, sql_nCtry, sql_Multpl, sql_Seq) "
                "VALUES (?, ?, '     7', ?, 'VK3ABC', 'VK3ABC', ?, ?, ?, ?, ' ', ?);");
            st.Bind(1, wxString::Format("2026-08-15 06:%02d:00", n));
            st.Bind(2, wxString::FromUTF8(r.band));
            st.Bind(3, wxString::FromUTF8(r.mode));
            st.Bind(4, wxString::FromUTF8(r.status));
            st.Bind(5, wxString::FromUTF8(r.points));
            st.Bind(6, wxString::FromUTF8(r.nPref));
            st.Bind(7, wxString::FromUTF8(r.nCtry));
            st.Bind(8, wxString::Format("%d", 1786000000 + n));
            st.ExecuteUpdate();
            ++n;
        }
    }
    // The grid is read from the database on each call, so it reflects the Config() settings and
    // the rows of that moment. The filter box's order is left at 0, by time.
    ReviewGrid Load(int contest, const char* filter)
    {
        ReviewGrid grid;
        EXPECT_TRUE(LoadReviewGrid(Layout(contest), Filter(filter), grid));
        return grid;
    }
    // This runs a contest's own scoring on the same stored log, which gives the tests a second way
    // to the figure that the grid claims. It is a template so that it takes a plain function such
    // as RdScore as well as a lambda that picks the score out of a larger result.
    template <typename F>
    std::int64_t Rules(F score)
    {
        ContestDbUse use;
        return score(use.db());
    }
};

TEST_F(ReviewScoreTest, ClaimedScoresOfSmallLogs)
{
    // Each contact has its own number of points, so a wrong total hints at which status was
    // counted or missed. The list holds both a blank and an empty status, which the contests do
    // not treat alike.
    Store({{"CW ", " ", "10", "VK3 CW"}, {"SSB", " ", "5"}, {"SSB", "D", "7"}, {"FM ", "Exp", "3"},
           {"CW ", "I", "4"}, {"SSB", "", "2"}, {"VoI", "S", "6", "ZL1 SSB"}});
    // Remembrance Day and QRP Hours count the whole log whatever the filter.
    EXPECT_EQ(Load(1, "All").claimedScore, Rules(RdScore));
    EXPECT_EQ(Load(1, "Ph").claimedScore, Rules(RdScore));
    EXPECT_EQ(Load(2, "CW").claimedScore, Rules(QhScore));
    // 15 is 10 + 5, the two contacts whose status is a single blank. The 2 points with the empty
    // status are not in it.
    EXPECT_EQ(Load(1, "All").claimedScore, 15);
    // ALARA: the contacts shown with a blank status.
    EXPECT_EQ(Load(11, "All").claimedScore, Rules([](wxSQLite3Database& db) { return AlCount(db).score; }));
    // ALARA also counts the empty status: CW gives 10, and the phone contacts give 5 + 2 = 7. The
    // duplicate (7), Exp (3), invalid (4) and S (6) contacts add nothing.
    EXPECT_EQ(Load(11, "CW").claimedScore, 10);
    EXPECT_EQ(Load(11, "Ph").claimedScore, 7);
    EXPECT_EQ(Load(11, "Dg").claimedScore, 0);
    // NZART Memorial and VK Shires: their rules' score of the whole log.
    EXPECT_EQ(Load(23, "All").claimedScore, Rules([](wxSQLite3Database& db) { return MeScore(db).Score(); }));
    EXPECT_EQ(Load(8, "CW").claimedScore,
              Rules([](wxSQLite3Database& db) { return VsCountContacts(db).Score(); }));
    // Contests without a claimed score leave none.
    for (int contest : {3, 4, 5, 6, 7, 24, 25, 27})
        EXPECT_FALSE(Load(contest, "All").hasClaimedScore) << contest;
}

// The DX contests: with "All" their rules' score; under a filter the marks
// times the points of the shown contacts their rules count.
TEST_F(ReviewScoreTest, DxContestsClaimMarksTimesPoints)
{
    // This category makes it an all-band entry. The band setting comes into play only at the end
    // of the test, where the category is changed.
    SetField(Config().cf_Category, wxT("Single Op All Bands"));
    // Three contacts count, worth 3 + 1 + 2 = 6 points, of which 4 are on CW. They carry two marks
    // in nPref (25 and 05) and two in nCtry (Japan and Spain), unevenly spread over the modes. The
    // duplicate and the invalid contact carry marks too, which would raise the products if they
    // were counted by mistake.
    Store({{"CW ", " ", "3", "25", "Japan"},
           {"CW ", " ", "1", " ", "Spain", " 20 m "},
           {"CW ", "D", "3", "14", " "},
           {"SSB", " ", "2", "05", " "},
           {"SSB", "I", "3", "3", "Italy"}});
    EXPECT_EQ(Load(12, "All").claimedScore, Rules(WwScore));
    // Contest 12 adds both kinds of mark, (2 + 2) * 6 = 24. Under CW the nPref mark 25 and both
    // countries remain, with 3 + 1 points: (1 + 2) * 4 = 12.
    EXPECT_EQ(Load(12, "All").claimedScore, (2 + 2) * 6);
    EXPECT_EQ(Load(12, "CW").claimedScore, (1 + 2) * 4);
    EXPECT_EQ(Load(12, "Ph").claimedScore, 1 * 2);
    EXPECT_EQ(Load(12, "Dg").claimedScore, 0);
    EXPECT_EQ(Load(13, "All").claimedScore, Rules(WpScore));
    // Only nPref marks count in contest 13, so the countries that doubled the score of contest 12
    // change nothing: 2 * 6 = 12.
    EXPECT_EQ(Load(13, "All").claimedScore, 2 * 6);
    EXPECT_EQ(Load(13, "CW").claimedScore, 1 * 4);
    EXPECT_EQ(Load(10, "All").claimedScore, Rules(OdScore));
    EXPECT_EQ(Load(10, "All").claimedScore, 2 * 6);
    EXPECT_EQ(Load(10, "CW").claimedScore, 1 * 4);
    EXPECT_EQ(Load(16, "All").claimedScore, Rules(IaScore));
    EXPECT_EQ(Load(16, "Ph").claimedScore, 1 * 2);
    // ARRL International DX: state marks on the DX side, country marks on
    // the W/VE side.
    EXPECT_EQ(Load(14, "All").claimedScore, Rules(ArScore));
    EXPECT_EQ(Load(14, "All").claimedScore, 2 * 6);
    EXPECT_EQ(Load(14, "CW").claimedScore, 1 * 4);
    Config().cf_ArrlSide = 1;
    EXPECT_EQ(Load(14, "All").claimedScore, Rules(ArScore));
    // Now the country marks count, and both are on CW: 2 * 4 = 8, where the other side had 1 * 4.
    // The SSB contact has no country mark, so its 2 points are multiplied by 0.
    EXPECT_EQ(Load(14, "CW").claimedScore, 2 * 4);
    EXPECT_EQ(Load(14, "Ph").claimedScore, 0);
    Config().cf_ArrlSide = 0;
    EXPECT_EQ(Load(17, "All").claimedScore, Rules(JaScore));
    EXPECT_EQ(Load(21, "All").claimedScore, Rules(YbScore));
    EXPECT_EQ(Load(21, "All").claimedScore, (2 + 2) * 6);
    EXPECT_EQ(Load(18, "All").claimedScore, Rules(SpScore));
    EXPECT_EQ(Load(18, "All").claimedScore, (2 + 2) * 6);
    EXPECT_EQ(Load(18, "CW").claimedScore, (1 + 2) * 4);
    EXPECT_EQ(Load(22, "All").claimedScore, Rules(SaScore));
    EXPECT_EQ(Load(22, "All").claimedScore, 2 * 6);
    EXPECT_EQ(Load(22, "CW").claimedScore, 1 * 4);
    // All Asian DX: prefix marks outside Asia, country marks in Asia.
    EXPECT_EQ(Load(20, "All").claimedScore, Rules(AaScore));
    // With "All" both sides come to 2 * 6 = 12, since there are two marks of each kind. It takes
    // the filtered scores to tell them apart: CW gives 1 * 4 outside Asia and 2 * 4 inside it, and
    // phone gives 0 inside.
    EXPECT_EQ(Load(20, "All").claimedScore, 2 * 6);
    EXPECT_EQ(Load(20, "CW").claimedScore, 1 * 4);
    Config().cf_AsiaSide = 1;
    EXPECT_EQ(Load(20, "All").claimedScore, Rules(AaScore));
    EXPECT_EQ(Load(20, "All").claimedScore, 2 * 6);
    EXPECT_EQ(Load(20, "CW").claimedScore, 2 * 4);
    EXPECT_EQ(Load(20, "Ph").claimedScore, 0);
    Config().cf_AsiaSide = 0;
    // Outside Japan a country mark adds nothing under a filter; in Japan it
    // counts.
    EXPECT_EQ(Load(17, "CW").claimedScore, 1 * 4);
    // In Japan the two country marks join the one in nPref, so CW rises from 1 * 4 to (1 + 2) * 4
    // = 12 on the same log.
    Config().cf_HostStn = 1;
    EXPECT_EQ(Load(17, "CW").claimedScore, (1 + 2) * 4);
    Config().cf_HostStn = 0;
    // A single-band entry claims the score of its band; IARU HF and YB DX
    // count every band.
    SetField(Config().cf_Category, wxT("Single Op"));
    // Only the contact with Spain is on 20 m. Contest 12 gets one country times one point, 1.
    // Contest 10 counts nPref marks alone, finds none on that contact and gets 0. Contests 16 and
    // 21 give the same figures as for the all-band entry.
    SetField(Config().cf_Band, wxT(" 20 m "));
    EXPECT_EQ(Load(12, "All").claimedScore, Rules(WwScore));
    EXPECT_EQ(Load(12, "All").claimedScore, 1 * 1);
    EXPECT_EQ(Load(10, "All").claimedScore, 0);
    EXPECT_EQ(Load(16, "All").claimedScore, 2 * 6);
    EXPECT_EQ(Load(21, "All").claimedScore, (2 + 2) * 6);
}

// ARRL 10-Meter: the state and country marks of the counted contacts times
// their points; a row with both marks counts both, duplicates and invalid
// contacts nothing.
TEST_F(ReviewScoreTest, Arrl10ClaimsStatesAndCountriesTimesPoints)
{
    // Four contacts count, with 4 + 2 + 4 + 2 = 12 points. MA and ON are the state marks, Japan
    // and Canada the country marks; the third row has one of each. The last row has points but no
    // mark, so it can only raise the second factor.
    Store({{"CW ", " ", "4", "MA", " ", " 10 m "},
           {"SSB", " ", "2", " ", "Japan", " 10 m "},
           {"CW ", " ", "4", "ON", "Canada", " 10 m "},
           {"CW ", "D", "", "MA", " ", " 10 m "},
           {"SSB", "I", "", " ", "Italy", " 10 m "},
           {"SSB", " ", "2", " ", " ", " 10 m "}});
    EXPECT_EQ(Load(15, "All").claimedScore, Rules(A1Score));
    EXPECT_EQ(Load(15, "All").claimedScore, (2 + 2) * 12);
    // The two counted CW contacts bring MA, ON and Canada with 8 points, so (2 + 1) * 8 = 24.
    // Phone has Japan alone with 2 + 2 points, so 1 * 4.
    EXPECT_EQ(Load(15, "CW").claimedScore, (2 + 1) * 8);
    EXPECT_EQ(Load(15, "Ph").claimedScore, 1 * 4);
    const ReviewGrid grid = Load(15, "All");
    // Row 2 is the contact with both marks, and its country has a column of its own beside the
    // state. Row 3 is the duplicate, whose points cell stays empty.
    EXPECT_EQ(Utf8(grid.Cell(2, 9).text), "Canada");
    EXPECT_EQ(Utf8(grid.Cell(3, 7).text), "");
}

// The Portable Operations Challenge claims hundredths of a point: the
// counted contacts the filter shows, never a duplicate or an invalid one.
TEST_F(ReviewScoreTest, PortableChallengeClaimsTheCountedHundredths)
{
    // The sum is 1250 + 1000 + 7 = 2257: an empty status counts like a blank one, while the
    // duplicate's 500 and the invalid contact's 300 are left out.
    Store({{"SSB", " ", "1250"}, {"CW ", " ", "1000"}, {"SSB", "D", "500"}, {"CW ", "I", "300"}, {"DIG", "", "7"}});
    EXPECT_EQ(Load(9, "All").claimedScore, 2257);
    EXPECT_EQ(Load(9, "All").claimedScore, Rules([](wxSQLite3Database& db) { return PoLogPoints(db); }));
    EXPECT_EQ(Load(9, "Ph").claimedScore, 1250);
    EXPECT_EQ(Load(9, "CW").claimedScore, 1000);
    EXPECT_EQ(Load(9, "Dg").claimedScore, 7);
    // Only the cell is rounded to whole points. The claimed score above is added up from the
    // hundredths, so rounding does not build up over the log.
    EXPECT_EQ(Utf8(Load(9, "All").Cell(0, 7).text), "13");
}

TEST_F(ReviewScoreTest, EmptyLogShowsNoRowsAndScoresNothing)
{
    for (int contest : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 20, 21, 22, 23, 24, 25, 27}) {
        // Contests that claim no score are in the list too; for them claimedScore has to be 0 as
        // well, not an unset value.
        const ReviewGrid grid = Load(contest, "All");
        EXPECT_EQ(grid.RowCount(), 0u) << contest;
        EXPECT_EQ(grid.claimedScore, 0) << contest;
    }
}

TEST_F(ReviewScoreTest, OrdersByTimeBandOrCall)
{
    // The 80 m contact is stored first and so has the earlier time. By band and by call the other
    // one must come first, so the three orders cannot all pass by leaving the rows as they were
    // stored.
    Store({{"CW ", " ", "1", " ", " ", " 80 m "}, {"CW ", " ", "1", " ", " ", " 20 m "}});
    {
        ContestDbUse use;
        // Store gives both rows the same frequency and call, so they are made to differ here.
        // homeSign is changed along with callSign, so both columns agree whichever one the order
        // by call reads.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_iBand = '    14', sql_homeSign = 'AA1A', "
                               "sql_callSign = 'AA1A' WHERE sql_Band = ' 20 m ';");
        use.db().ExecuteUpdate("UPDATE contLog SET sql_iBand = '   3.5' WHERE sql_Band = ' 80 m ';");
    }
    auto firstCall = [this](int order) {
        ReviewGrid grid;
        EXPECT_TRUE(LoadReviewGrid(Layout(1), Filter("All", order), grid));
        return Utf8(grid.Cell(0, 4).text);
    };
    EXPECT_EQ(firstCall(0), "    VK3ABC");
    EXPECT_EQ(firstCall(1), "    AA1A");  // "    14" before "   3.5", as the database orders the labels
    // AA1A comes before VK3ABC in the alphabet, so the 20 m contact leads here as well.
    EXPECT_EQ(firstCall(2), "    AA1A");
}

// On seeded random logs (every status and mode the contests store, keys on
// some contacts) the claimed score with "All" is each contest's own score,
// and ALARA's sum over the shown rows agrees with its rules.
TEST_F(ReviewScoreTest, ClaimedScoreWithAllIsTheContestsScore)
{
    const char* const modes[] = {"CW ", "SSB", "FM ", "AM ", "DIG", "VoI"};
    // Besides the usual values there are near misses: a small "d", an "I" behind a blank and an
    // empty text. The grid and the contest's rules must judge each of them the same way, whichever
    // way that is.
    const char* const statuses[] = {" ", "", "D", "I", "S", "C", "Exp", "d", " I"};
    // Points can be empty, not a number, or followed by a blank. Both ways of adding up have to
    // read such text alike.
    const char* const points[] = {"0", "1", "2", "5", "10", "", "x", "3 ", "1250", "1049"};
    const char* const prefs[] = {" ", "", "VK3 CW", "ZL1_2", "VK2 SSB"};
    const char* const ctrys[] = {" ", "", "S", "Z"};
    const char* const bands[] = {" 80 m ", " 40 m ", " 20 m ", "  2 m "};
    // The lambdas below capture nothing, so they convert to this plain function pointer, and each
    // brings its contest's result to one 64-bit type.
    struct Contest {
        int number;
        std::int64_t (*score)(wxSQLite3Database&);
    };
    const Contest contests[] = {
        {1, [](wxSQLite3Database& db) { return RdScore(db); }},
        {2, [](wxSQLite3Database& db) { return QhScore(db); }},
        {8, [](wxSQLite3Database& db) { return VsCountContacts(db).Score(); }},
        {11, [](wxSQLite3Database& db) { return AlCount(db).score; }},
        {23, [](wxSQLite3Database& db) { return MeScore(db).Score(); }},
        {9, [](wxSQLite3Database& db) { return PoLogPoints(db); }},
        {12, [](wxSQLite3Database& db) { return WwScore(db); }},
        {13, [](wxSQLite3Database& db) { return WpScore(db); }},
        {10, [](wxSQLite3Database& db) { return OdScore(db); }},
        {16, [](wxSQLite3Database& db) { return IaScore(db); }},
        {15, [](wxSQLite3Database& db) { return A1Score(db); }},
        {17, [](wxSQLite3Database& db) { return JaScore(db); }},
        {21, [](wxSQLite3Database& db) { return YbScore(db); }},
        {18, [](wxSQLite3Database& db) { return SpScore(db); }},
        {22, [](wxSQLite3Database& db) { return SaScore(db); }},
        {20, [](wxSQLite3Database& db) { return AaScore(db); }},
    };
    // The band matters on the even seeds, which enter a single band; the odd ones enter as
    // Multi-Single.
    SetField(Config().cf_Band, wxT(" 40 m "));
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        {
            ContestDbUse use;
            // The log has to be emptied between seeds, because Store begins its times and Seq
            // values from 0 each time and the old rows would be scored along with the new.
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        // The DX contests: an all-band entry, or a single-band one.
        SetField(Config().cf_Category, seed % 2 ? wxT("Multi-Single") : wxT("Single Op"));
        // The C++ standard fixes the numbers that mt19937 produces for a seed, so a failing seed
        // gives the same log on every platform. The pick uses a remainder because the standard
        // distributions may differ from one library to another.
        std::mt19937 rng(seed);
        auto pick = [&rng](auto& items) { return items[rng() % std::size(items)]; };
        std::vector<Row> rows;
        // The count runs from 20 to 59, which stays within the 60 rows that Store can give valid
        // minutes.
        const int n = 20 + static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i)
            rows.push_back({pick(modes), pick(statuses), pick(points), pick(prefs), pick(ctrys), pick(bands)});
        Store(rows);
        for (const Contest& c : contests) {
            SCOPED_TRACE(c.number);
            // No expected figure is written down: the grid's claim is held against the contest's
            // own scoring of the same rows.
            EXPECT_EQ(Load(c.number, "All").claimedScore, Rules(c.score));
        }
        // All Asian DX from the other side.
        Config().cf_AsiaSide = 1;
        // This needs a run of its own, as country marks count in place of prefix marks on this
        // side. The setting goes back to 0 before the next seed, whose first run expects the other
        // side.
        EXPECT_EQ(Load(20, "All").claimedScore, Rules(AaScore));
        Config().cf_AsiaSide = 0;
        // ALARA's and the Portable Challenge's shown-row sums over the
        // whole log are their rules' scores.
        for (int contest : {11, 9}) {
            // The three filters share out all the modes without overlap, and these two contests
            // only add points, so the parts must make up the whole. A contest that multiplies
            // marks by points would not pass this: (1 + 2) * 4 and 1 * 2 do not add up to (2 + 2)
            // * 6.
            const ReviewGrid all = Load(contest, "All");
            std::int64_t shown = 0;
            for (const char* filter : {"CW", "Ph", "Dg"})
                shown += Load(contest, filter).claimedScore;
            EXPECT_EQ(shown, all.claimedScore) << contest;
        }
    }
}

// Every contest with a grid can be reviewed and edited on either side of the
// contests that lay out the two sides apart: it has a review layout and an
// editor form, and its review offers an output button only where the grid
// is.  A text log always comes from the contest's own output dialog (an own
// dialog may write a Cabrillo log of its own, as the field days' do).
TEST(ReviewGrid, EveryContestWithAGridHasAReviewAndAnEditorLayout)
{
    // The test changes all three side settings, so the whole record is copied here and put back at
    // the end. The checks in between are EXPECTs, which do not leave the function, so a failure
    // still reaches that last line.
    const ContestConfig kept = Config();
    for (int side : {0, 1}) {
        Config().cf_HostStn = Config().cf_ArrlSide = Config().cf_AsiaSide = side;
        // The numbers run from -1 up to and including ContestCount, so DescriptorOf is also asked
        // for a number below zero. It returns a reference, so it has to have a descriptor to give
        // for that too.
        for (int contest = -1; contest <= ContestCount; ++contest) {
            SCOPED_TRACE(testing::Message() << "contest " << contest << ", side " << side);
            const ContestDescriptor& d = DescriptorOf(contest);
            const ReviewLayout* layout = ReviewLayoutFor(DescriptorOf(contest));
            // This works both ways: a contest with a grid must have a layout, and one without must
            // not, on either side.
            EXPECT_EQ(layout != nullptr, d.hasGrid);
            if (layout) {
                // The layout must point back to the very descriptor that DescriptorOf returns, not
                // to an equal copy. The tags are turned into strings first so that their text is
                // compared and not their addresses.
                EXPECT_EQ(layout->contest, &d);
                EXPECT_EQ(std::string(layout->tag), std::string(d.tag));
            }
            // The editor follows the same rule: a saver is there exactly when the contest has a
            // grid.
            EXPECT_EQ(d.edit.saver != nullptr, d.hasGrid);
            if (d.review.output != ReviewOutput::None) {
                EXPECT_TRUE(d.hasGrid);
            }
            if (d.review.output == ReviewOutput::TextLog) {
                EXPECT_TRUE(d.ownOutputDialog);
            }
        }
    }
    Config() = kept;
}
