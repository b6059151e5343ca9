// The station log's worked list: one row per station, one column per band
// of the 25 station-log bands, the count of contacts in each, by the band
// and mode choices of the window.
#include "windows/log_refresh.h"
#include "windows/worked_model.h"

#include "contests/contest_table.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

// The source is read as UTF-8 whatever the machine's locale, and the result compares directly with
// the cells and labels of a list.
wxString W(const char* s) { return wxString::FromUTF8(s); }

using Row = std::vector<wxString>;

// Sets up an open log for contest 27 with no contacts in it, so a test that skips Fill works on an
// empty list.
class WorkedStationLog : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        // Both copies of the contest number are set before OpenLogTable, so the configuration and
        // the shell agree on contest 27 when the table is opened.
        Config().cf_ContestNo = 27;
        Shell().ContestNumber = 27;
        OpenLogTable();
        FreeContestDb();
    }

    // Stores one contact. Band and mode are passed with their padding, as in " 20 m " and "CW ",
    // and go into the row unchanged; the numeric band is derived from the same text, so the two
    // cannot disagree.
    void Add(const char* call, const char* band, const char* mode, const char* start, const char* end)
    {
        ContestDbUse use;
        const wxString c = W(call);
        // The home sign is the part before the first slash: VK2AB/P gives VK2AB, and a call
        // without a slash gives itself. That shared value lets the portable contact fall into the
        // same row as the two VK2AB ones. The last argument grows by one for each row, so no two
        // contacts of a test share it.
        InsertContactColumns(use.db(),
                             {{"sql_zDTime", W(end)},
                              {"sql_bDTime", W(start)},
                              {"sql_Mode", W(mode)},
                              {"sql_Band", W(band)},
                              {"sql_iBand", BandToMHzAll(W(band))},
                              {"sql_callSign", c},
                              {"sql_homeSign", c.BeforeFirst('/')},
                              {"sql_Seq", wxString()}},
                             1772359200 + seq_++);
    }

    // The fixture: VK2AB worked twice on 20 m CW, and as VK2AB/P on 2 m FM
    // in a contact that started first and ended last; VK3CD on 10 m SSB and
    // 6 m AM; VK4EF on 2000 m DIG; VK5GH on 40 m FM.
    void Fill()
    {
        Add("VK2AB", " 20 m ", "CW ", "2026-03-01 10:00:00", "2026-03-01 10:05:00");
        Add("VK2AB", " 20 m ", "CW ", "2026-03-01 10:30:00", "2026-03-01 10:35:00");
        // Stored third although it started before the other two, so the order of storage and the
        // order of start times differ for this station.
        Add("VK2AB/P", "  2 m ", "FM ", "2026-03-01 09:00:00", "2026-03-01 12:00:00");
        Add("VK3CD", " 10 m ", "SSB", "2026-03-01 11:00:00", "2026-03-01 11:01:00");
        Add("VK3CD", "  6 m ", "AM ", "2026-03-01 11:10:00", "2026-03-01 11:11:00");
        Add("VK4EF", "2000 m", "DIG", "2026-03-01 11:20:00", "2026-03-01 11:21:00");
        Add("VK5GH", " 40 m ", "FM ", "2026-03-01 11:30:00", "2026-03-01 11:31:00");
    }

    // Builds a request as the window would, with the logging window standing on 20 m. That band
    // matters to "Except", frameMode to "Log", and the ticked bands to "Selected".
    static WorkedRequest Request(const char* band, const char* mode, const char* frameMode = "SSB",
                                 std::vector<wxString> ticked = {})
    {
        WorkedRequest q;
        q.contest = &DescriptorOf(27);
        q.builder = WorkedBuilder::StationLog;
        q.bandChoice = W(band);
        q.modeChoice = W(mode);
        q.frameBand = W(" 20 m ");
        q.frameMode = W(frameMode);
        q.tickedBands = std::move(ticked);
        return q;
    }

    // GoogleTest makes a new fixture object for each test, so the count starts again at 0.
    int seq_ = 0;
};

}  // namespace

TEST_F(WorkedStationLog, ColumnsAndRowsByBandAndModeChoice)
{
    Fill();
    struct Case {
        WorkedRequest request;
        Row labels;
        std::vector<Row> rows;
    };
    // A band without a contact gives an empty cell, not a zero.
    const wxString e;
    // A row is named from the contacts that pass the filters, not from the whole log. With "All"
    // the 2 m contact counts, so the row reads VK2AB/P with 2 on 20 m and 1 on 2 m; with "CW" or
    // "HF" that contact drops out and the same station reads VK2AB. Columns follow the filtered
    // contacts too: "Phone" has no 20 m column, since 20 m holds CW contacts only.
    const Case cases[] = {
        {Request("All", "All"),
         {W("Call Sign"), W("2000 m"), W("40 m"), W("20 m"), W("10 m"), W("6 m"), W("2 m")},
         {{W("    VK2AB/P"), e, e, W(" 2"), e, e, W(" 1")},
          {W("    VK3CD"), e, e, e, W(" 1"), W(" 1"), e},
          {W("    VK4EF"), W(" 1"), e, e, e, e, e},
          {W("    VK5GH"), e, W(" 1"), e, e, e, e}}},
        // Phone: SSB, AM and FM.
        {Request("All", "Phone"),
         {W("Call Sign"), W("40 m"), W("10 m"), W("6 m"), W("2 m")},
         {{W("    VK2AB/P"), e, e, e, W(" 1")},
          {W("    VK3CD"), e, W(" 1"), W(" 1"), e},
          {W("    VK5GH"), W(" 1"), e, e, e}}},
        // "Log" with the logging window on FM takes every phone mode.
        {Request("All", "Log", "FM "),
         {W("Call Sign"), W("40 m"), W("10 m"), W("6 m"), W("2 m")},
         {{W("    VK2AB/P"), e, e, e, W(" 1")},
          {W("    VK3CD"), e, W(" 1"), W(" 1"), e},
          {W("    VK5GH"), W(" 1"), e, e, e}}},
        {Request("All", "CW"), {W("Call Sign"), W("20 m")}, {{W("    VK2AB"), W(" 2")}}},
        {Request("All", "DIG"), {W("Call Sign"), W("2000 m")}, {{W("    VK4EF"), W(" 1")}}},
        // HF: 10 m (28 MHz) and 2000 m in, 6 m out.
        {Request("HF", "All"),
         {W("Call Sign"), W("2000 m"), W("40 m"), W("20 m"), W("10 m")},
         {{W("    VK2AB"), e, e, W(" 2"), e},
          {W("    VK3CD"), e, e, e, W(" 1")},
          {W("    VK4EF"), W(" 1"), e, e, e},
          {W("    VK5GH"), e, W(" 1"), e, e}}},
        {Request("VHF+", "All"),
         {W("Call Sign"), W("6 m"), W("2 m")},
         {{W("    VK2AB/P"), e, W(" 1")}, {W("    VK3CD"), W(" 1"), e}}},
        // Except the logging window's 20 m: its column stays, empty.
        {Request("Except", "All"),
         {W("Call Sign"), W("2000 m"), W("40 m"), W("20 m"), W("10 m"), W("6 m"), W("2 m")},
         {{W("    VK2AB/P"), e, e, e, e, e, W(" 1")},
          {W("    VK3CD"), e, e, e, W(" 1"), W(" 1"), e},
          {W("    VK4EF"), W(" 1"), e, e, e, e, e},
          {W("    VK5GH"), e, W(" 1"), e, e, e, e}}},
        // Selected: the ticked bands in band order, with or without contacts.
        {Request("Selected", "CW", "SSB", {W("  2 m "), W(" 20 m "), W(" 17 m ")}),
         {W("Call Sign"), W("20 m"), W("17 m"), W("2 m")},
         {{W("    VK2AB"), W(" 2"), e, e}}},
    };
    for (const Case& c : cases) {
        WorkedList list;
        // A failed load ends the test here, as the checks below would then compare a list that was
        // not filled.
        ASSERT_TRUE(LoadWorkedList(c.request, list));
        EXPECT_EQ(list.labels, c.labels) << c.request.bandChoice << "/" << c.request.modeChoice;
        EXPECT_EQ(list.Rows(), c.rows) << c.request.bandChoice << "/" << c.request.modeChoice;
        EXPECT_TRUE(list.legend.empty());
        EXPECT_FALSE(list.canWorkShown);
    }

    // The full refresh's one reading of the log gives the same list.
    LogRefreshRequest refresh;
    // The columns to read are worked out from the request, the log is read once with them, and the
    // model is built from that snapshot alone. The request is the "All", "All" one, so the
    // expected rows are those of cases[0], which has to stay the first case.
    refresh.worked = true;
    refresh.workedRequest = Request("All", "All");
    LogSnapshot log;
    ASSERT_TRUE(LoadLogSnapshot(LogRefreshColumns(refresh), wxT("worked"), log));
    EXPECT_EQ(BuildLogRefreshModels(refresh, log, nullptr).worked.Rows(), cases[0].rows);
}

TEST_F(WorkedStationLog, EmptyLogGivesLabelsWithoutRows)
{
    WorkedList list;
    ASSERT_TRUE(LoadWorkedList(Request("All", "All"), list));
    // Without contacts "All" has no band to show, so the call sign column stands alone. The
    // brackets around Row keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(list.labels, (Row{W("Call Sign")}));
    EXPECT_EQ(list.RowCount(), 0u);
    // The same list object is loaded again, so a load has to replace the old labels and not add to
    // them. A ticked band keeps its column in an empty log.
    ASSERT_TRUE(LoadWorkedList(Request("Selected", "Phone", "SSB", {W("2000 m")}), list));
    EXPECT_EQ(list.labels, (Row{W("Call Sign"), W("2000 m")}));
    EXPECT_EQ(list.RowCount(), 0u);
}

TEST(WorkedStationLogPanel, ChoicesBandsAndTitles)
{
    const WorkedPanelLayout p = WorkedPanelFor(WorkedBuilder::StationLog, DescriptorOf(27));
    EXPECT_EQ(p.bandBoxId, 6449);
    EXPECT_EQ(p.bandItems, (Row{W("All"), W("HF"), W("VHF+"), W("Except"), W("Selected")}));
    EXPECT_EQ(p.modeItems, (Row{W("All"), W("Log"), W("CW"), W("Phone"), W("DIG")}));
    EXPECT_TRUE(p.bandRestored);
    // The key is a pointer and is read on the next lines, so a null one must end the test first.
    ASSERT_NE(p.modeKey, nullptr);
    EXPECT_STREQ(p.modeKey->path, "/Wrkd/rbmode");
    EXPECT_STREQ(p.modeKey->defaultValue, "Phone");
    EXPECT_STREQ(p.modeTitle, "Mode on Display");
    EXPECT_FALSE(p.exportButton);
    const WorkedCheckSet set = WorkedCheckSetFor(6449, DescriptorOf(27));
    // The size is asserted before front and back are used, since both are undefined on an empty
    // vector.
    ASSERT_EQ(set.labels.size(), 25u);
    EXPECT_EQ(set.labels.front(), W("2000 m"));
    EXPECT_EQ(set.labels.back(), W("1.25mm"));
    EXPECT_STREQ(set.maskKey->defaultValue, "9");
}
