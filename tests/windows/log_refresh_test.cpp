// The refresh of the log windows read off the main thread gives what the
// main thread's reading gives: the same grid, list and chart bins.
#include "contests/contest_table.h"
#include "windows/log_refresh.h"

#include "contests/stat_bins.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/settings.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <tuple>

using namespace testing_support;

namespace {

class LogRefreshRead : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        Shell().ContestNumber = 1;
        Config().cf_ContestNo = 1;
        SetField(Config().cf_Contest, wxT("Remembrance Day          "));
        OpenLogTable();
        FreeContestDb();
    }
    void TearDown() override
    {
        Shell().AppConfig = nullptr;
        ContestFolderTest::TearDown();
    }
    void Add(const char* time, const char* call, const char* band, const char* status, const char* points)
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = time;
        row.callSign = row.homeSign = call;
        row.Band = band;
        row.iBand = BandToMHz(row.Band);
        row.Mode = wxT("SSB");
        row.Status = status;
        row.Points = points;
        InsertContact(use.db(), row, ++seconds);
    }

    std::unique_ptr<Settings> settings;
    std::int64_t seconds = 1723881600;
};

// The refresh of every window: grid, list and bins.
LogRefreshRequest EveryWindow()
{
    LogRefreshRequest request;
    request.vlog = true;
    request.contest = &DescriptorOf(1);
    request.context = VLogContext::FromConfig();
    request.choices.mode = wxT("All");
    request.choices.order = wxT("Call");
    request.panelWidth = 800;
    request.panelHeight = 500;
    request.worked = true;
    request.workedRequest.contest = &DescriptorOf(1);
    const WorkedDispatch dispatch = WorkedDispatchFor(*request.workedRequest.contest);
    request.workedRequest.builder = dispatch.builder;
    request.workedRequest.style = dispatch.style;
    request.stat = true;
    request.statContest = &DescriptorOf(1);
    request.statBand = wxT("All");
    return request;
}

void ExpectSameModels(const LogRefreshModels& a, const LogRefreshModels& b)
{
    ASSERT_EQ(a.vlog.RowCount(), b.vlog.RowCount());
    for (std::size_t r = 0; r < a.vlog.RowCount(); ++r)
        EXPECT_EQ(a.vlog.Cells(r), b.vlog.Cells(r)) << r;
    EXPECT_EQ(a.vlog.Seqs(), b.vlog.Seqs());
    EXPECT_EQ(a.worked.labels, b.worked.labels);
    EXPECT_EQ(a.worked.legend, b.worked.legend);
    EXPECT_EQ(a.worked.Rows(), b.worked.Rows());
    for (int h = 0; h < StatBinCount; ++h)
        EXPECT_EQ(std::make_tuple(a.statBins.hours[h].qsos, a.statBins.hours[h].points, a.statBins.hours[h].runTotal),
                  std::make_tuple(b.statBins.hours[h].qsos, b.statBins.hours[h].points, b.statBins.hours[h].runTotal))
            << h;
}

TEST_F(LogRefreshRead, OffTheMainThreadTheSameAsOnIt)
{
    // Stored out of time order, a duplicate among them, two hours and two
    // bands.
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", " ", "2");
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", " ", "1");
    Add("2024-08-17 09:40:00", "VK3ABC", " 40 m ", "D", "0");
    Add("2024-08-17 09:45:00", "ZL1AA", " 20 m ", " ", "5");

    LogRefreshRequest request = EveryWindow();
    request.statBand = wxT(" 20 m ");
    settings->Write(Key::StatBand, wxT("All"));

    const LogRefreshModels read = ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request);
    // The band choice is the window's to store, not the reading thread's.
    EXPECT_EQ(settings->Read(Key::StatBand), wxT("All"));

    LogSnapshot log;
    ASSERT_TRUE(LoadLogSnapshot(LogRefreshColumns(request), wxT("test"), log));
    const LogRefreshModels here = BuildLogRefreshModels(request, log, nullptr);
    StatBins bins;
    CollectContestStats(DescriptorOf(1), request.statBand, bins);

    ASSERT_EQ(read.vlog.RowCount(), 4u);
    for (std::size_t r = 0; r < 4; ++r)
        EXPECT_EQ(read.vlog.Cells(r), here.vlog.Cells(r)) << r;
    EXPECT_EQ(read.vlog.Seqs(), here.vlog.Seqs());
    EXPECT_EQ(read.worked.Rows(), here.worked.Rows());
    for (int h = 0; h < StatBinCount; ++h) {
        const ChartBin& a = read.statBins.hours[h];
        const ChartBin& b = bins.hours[h];
        EXPECT_EQ(std::make_tuple(a.qsos, a.points, a.runPoints, a.runTotal),
                  std::make_tuple(b.qsos, b.points, b.runPoints, b.runTotal))
            << h;
    }
    EXPECT_EQ(read.statBins.hours[9].qsos, 2);  // the two 20 m contacts of nine o'clock
    EXPECT_EQ(read.statBins.period.activeLast, bins.period.activeLast);
}

TEST_F(LogRefreshRead, AfterTheFirstReadOnlyTheRowsAnotherStationChangedAreRead)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", " ", "1");
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", " ", "2");
    Add("2024-08-17 09:45:00", "ZL1AA", " 20 m ", " ", "5");
    const LogRefreshRequest request = EveryWindow();
    KeptLog kept;
    ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);
    EXPECT_TRUE(kept.lastReadWhole);
    EXPECT_EQ(kept.lastRowsRead, 3u);

    // Another station's connection to the same file: a contact added, one
    // edited, one deleted.
    {
        wxSQLite3Database other;
        other.Open(ContestDbPath());
        ContactRow row;
        row.zDTime = wxT("2024-08-17 10:05:00");
        row.callSign = row.homeSign = wxT("JA1XYZ");
        row.Band = wxT(" 20 m ");
        row.iBand = BandToMHz(row.Band);
        row.Mode = wxT("SSB");
        row.Status = wxT(" ");
        row.Points = wxT("3");
        InsertContact(other, row, ++seconds);
        other.ExecuteUpdate("UPDATE contLog SET sql_callSign = 'VK2XYW', sql_homeSign = 'VK2XYW' "
                            "WHERE sql_callSign = 'VK2XYZ';");
        other.ExecuteUpdate("DELETE FROM contLog WHERE sql_callSign = 'VK3ABC';");
        other.Close();
    }
    const LogRefreshModels changed = ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);
    EXPECT_FALSE(kept.lastReadWhole);
    EXPECT_EQ(kept.lastRowsRead, 2u);  // the new row and the edited one
    EXPECT_TRUE(kept.modelsFollowed);
    ExpectSameModels(changed, ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request));
    ASSERT_EQ(changed.vlog.RowCount(), 3u);
    EXPECT_EQ(changed.vlog.Cell(1, 4), wxT("    VK2XYW"));
    EXPECT_EQ(changed.statBins.hours[10].qsos, 1);
    EXPECT_EQ(changed.statBins.hours[8].qsos, 0);

    // Nothing changed: nothing read.
    ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);
    EXPECT_FALSE(kept.lastReadWhole);
    EXPECT_EQ(kept.lastRowsRead, 0u);
}

// The models a read makes from the rows another station changed are those
// a whole read makes: for every change, every list order of the grid, a
// filtered grid, the worked list marked by a clock or not, showing the
// stations that may be worked, or a mode, and the bins.
TEST_F(LogRefreshRead, ModelsFollowingTheChangedRowsAreThoseOfAWholeRead)
{
    struct Change {
        const char* what;
        std::vector<const char*> sql;
        bool listFollows = true;  // false: the worked list is made anew
    };
    const Change changes[] = {
        {"nothing", {}},
        {"a contact added last", {"INSERT INTO contLog (sql_zDTime, sql_callSign, sql_homeSign, sql_Band, sql_iBand, "
                                  "sql_Mode, sql_Status, sql_Points, sql_Seq) VALUES ('2024-08-17 12:00:00', "
                                  "'JA1XYZ', 'JA1XYZ', ' 20 m ', '14', 'SSB', ' ', '3', '1723900000');"}},
        {"a contact added among the others' times and calls",
         {"INSERT INTO contLog (sql_zDTime, sql_callSign, sql_homeSign, sql_Band, sql_iBand, sql_Mode, sql_Status, "
          "sql_Points, sql_Seq) VALUES ('2024-08-17 08:30:00', 'VK3ABC', 'VK3ABC', ' 20 m ', '14', 'CW ', ' ', '2', "
          "'1723900001');"}},
        {"a call edited", {"UPDATE contLog SET sql_callSign = 'ZL9ZZ', sql_homeSign = 'ZL9ZZ' "
                           "WHERE sql_callSign = 'VK2XYZ';"}},
        {"a time edited", {"UPDATE contLog SET sql_zDTime = '2024-08-17 07:05:00' WHERE sql_callSign = 'ZL1AA';"}},
        {"a contact made a duplicate", {"UPDATE contLog SET sql_Status = 'D' WHERE sql_callSign = 'VK4DEF';"}},
        {"the first, a middle and the last contact deleted",
         {"DELETE FROM contLog WHERE sql_rowId IN (1, 3, 6);"}},
        {"the last deleted and another stored under its row id",
         {"DELETE FROM contLog WHERE sql_rowId = 6;",
          "INSERT INTO contLog (sql_rowId, sql_zDTime, sql_callSign, sql_homeSign, sql_Band, sql_iBand, sql_Mode, "
          "sql_Status, sql_Points, sql_Seq) VALUES (6, '2024-08-17 06:00:00', 'AA1A', 'AA1A', ' 40 m ', '7', 'SSB', "
          "' ', '1', '1723900002');"}},
        {"adds, edits and deletes at once",
         {"DELETE FROM contLog WHERE sql_callSign = 'VK3ABC' AND sql_Band = ' 40 m ';",
          "UPDATE contLog SET sql_Band = ' 40 m ', sql_iBand = '7', sql_Points = '7' WHERE sql_callSign = 'ZL1AA';",
          "INSERT INTO contLog (sql_zDTime, sql_callSign, sql_homeSign, sql_Band, sql_iBand, sql_Mode, sql_Status, "
          "sql_Points, sql_Seq) VALUES ('2024-08-17 09:20:00', 'VK2XYZ', 'VK2XYZ', ' 40 m ', '7', 'SSB', ' ', '1', "
          "'1723900003');",
          "INSERT INTO contLog (sql_zDTime, sql_callSign, sql_homeSign, sql_Band, sql_iBand, sql_Mode, sql_Status, "
          "sql_Points, sql_Seq) VALUES ('2024-08-17 10:00:00', 'VK1AAA', 'VK1AAA', ' 20 m ', '14', 'CW ', ' ', '2', "
          "'1723900004');"}},
        {"a station's only contact deleted", {"DELETE FROM contLog WHERE sql_callSign = 'ZL1AA';"}},
        {"a call edited into another station's",
         {"UPDATE contLog SET sql_callSign = 'VK3ABC', sql_homeSign = 'VK3ABC' WHERE sql_callSign = 'VK2XYZ';"}},
        {"a contact on a band nobody was worked on",
         {"INSERT INTO contLog (sql_zDTime, sql_callSign, sql_homeSign, sql_Band, sql_iBand, sql_Mode, sql_Status, "
          "sql_Points, sql_Seq) VALUES ('2024-08-17 09:50:00', 'VK4DEF', 'VK4DEF', ' 80 m ', '3', 'SSB', ' ', '1', "
          "'1723900005');"}},
        {"every contact of a band deleted", {"DELETE FROM contLog WHERE sql_Band = ' 40 m ';"}},
        {"a call stored under a home call the list finds otherwise",
         {"INSERT INTO contLog (sql_zDTime, sql_callSign, sql_homeSign, sql_Band, sql_iBand, sql_Mode, sql_Status, "
          "sql_Points, sql_Seq) VALUES ('2024-08-17 09:55:00', 'VK3ABC', 'VK3ABC ', ' 20 m ', '14', 'SSB', ' ', '1', "
          "'1723900006');"},
         false},
    };
    struct Listing {
        const char* order;
        const char* mode;
        // The worked list's mode choice and clock (empty: none), and
        // whether it shows only the stations that may be worked.
        const char* workedMode;
        const char* time;
        bool canWork;
    };
    const Listing listings[] = {{"Time", "All", "All", "", false},
                                {"Call", "All", "All", "10:00", false},
                                {"Band", "All", "All", "10:00", true},
                                {"Call", "CW", "Phone", "", false}};

    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        {
            // Row ids from 1 again.
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
            use.db().ExecuteUpdate("DELETE FROM sqlite_sequence WHERE name = 'contLog';");
        }
        // Stored out of time order; one call thrice, a duplicate, two
        // contacts of one time.
        Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", " ", "2");
        Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", " ", "1");
        Add("2024-08-17 09:40:00", "VK3ABC", " 20 m ", "D", "0");
        Add("2024-08-17 09:45:00", "ZL1AA", " 20 m ", " ", "5");
        Add("2024-08-17 09:45:00", "VK4DEF", " 40 m ", " ", "2");
        Add("2024-08-17 11:10:00", "VK3ABC", " 40 m ", " ", "1");

        std::vector<LogRefreshRequest> requests;
        for (const Listing& listing : listings) {
            LogRefreshRequest request = EveryWindow();
            request.choices.order = wxString::FromUTF8(listing.order);
            request.choices.mode = wxString::FromUTF8(listing.mode);
            request.panelHeight = 180;  // a few rows a screen: the date column shows again
            request.workedRequest.modeChoice = wxString::FromUTF8(listing.workedMode);
            if (*listing.time) {
                request.workedRequest.manualDate = wxT("2024-08-17");
                request.workedRequest.manualTime = wxString::FromUTF8(listing.time);
            }
            request.workedRequest.canWorkTicked = listing.canWork;
            requests.push_back(request);
        }
        std::vector<KeptLog> kept(requests.size());
        for (std::size_t i = 0; i < requests.size(); ++i)
            ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), requests[i], kept[i]);
        {
            wxSQLite3Database other;
            other.Open(ContestDbPath());
            for (const char* sql : change.sql)
                other.ExecuteUpdate(sql);
            other.Close();
        }
        for (std::size_t i = 0; i < requests.size(); ++i) {
            SCOPED_TRACE(std::string("by ") + listings[i].order + ", mode " + listings[i].mode);
            const LogRefreshModels followed =
                ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), requests[i], kept[i]);
            EXPECT_EQ(kept[i].modelsFollowed, change.listFollows);
            ExpectSameModels(followed, ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), requests[i]));
        }
    }
}

// The worked list marks by the main window's clock: where it moves, the
// list is made anew; a list that marks nothing follows the rows all the same.
TEST_F(LogRefreshRead, TheWorkedListIsMadeAnewWhenTheClockItMarksByMoves)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", " ", "1");
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", " ", "2");
    LogRefreshRequest request;
    request.worked = true;
    request.workedRequest = EveryWindow().workedRequest;  // marks contacts of the last three hours
    request.workedRequest.manualDate = wxT("2024-08-17");
    request.workedRequest.manualTime = wxT("11:00");
    KeptLog kept;
    ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);

    Add("2024-08-17 10:30:00", "ZL1AA", " 20 m ", " ", "5");
    LogRefreshModels models = ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);
    EXPECT_TRUE(kept.modelsFollowed);
    EXPECT_EQ(models.worked.Rows(), ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request).worked.Rows());
    ASSERT_EQ(models.worked.RowCount(), 3u);
    EXPECT_EQ(models.worked.Cell(0, 2), wxT(" (1) "));  // VK2XYZ on 20 m

    // An hour on, nothing stored since: VK2XYZ's contact is no longer marked.
    request.workedRequest.manualTime = wxT("12:30");
    models = ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);
    EXPECT_FALSE(kept.modelsFollowed);
    EXPECT_EQ(models.worked.Rows(), ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request).worked.Rows());
    EXPECT_EQ(models.worked.Cell(0, 2), wxT(" 1  "));

    // Without marking, the clock moving changes nothing.
    request.workedRequest.style = 0;
    ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);
    request.workedRequest.manualTime = wxT("13:00");
    Add("2024-08-17 12:50:00", "VK2XYZ", " 40 m ", " ", "1");
    models = ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);
    EXPECT_TRUE(kept.modelsFollowed);
    EXPECT_EQ(models.worked.Rows(), ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request).worked.Rows());
    EXPECT_EQ(models.worked.Cell(0, 1), wxT(" 1  "));
}

// The models of the windows a read leaves out (another window's own read)
// follow along: the next read with them follows them too.
TEST_F(LogRefreshRead, TheModelsOfWindowsLeftOutOfAReadFollowAlong)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", " ", "1");
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", " ", "2");
    const LogRefreshRequest every = EveryWindow();
    LogRefreshRequest statOnly;
    statOnly.stat = true;
    statOnly.statContest = &DescriptorOf(1);
    statOnly.statBand = wxT("All");
    KeptLog kept;
    ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), every, kept);
    Add("2024-08-17 07:00:00", "ZL1AA", " 20 m ", " ", "5");
    ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), statOnly, kept);
    Add("2024-08-17 10:00:00", "JA1XYZ", " 20 m ", " ", "3");
    const LogRefreshModels models = ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), every, kept);
    EXPECT_TRUE(kept.modelsFollowed);
    ExpectSameModels(models, ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), every));
    ASSERT_EQ(models.vlog.RowCount(), 4u);
    EXPECT_EQ(models.vlog.Cell(3, 4), wxT("    ZL1AA"));

    // A choice changed: the grid is made anew.
    LogRefreshRequest byTime = every;
    byTime.choices.order = wxT("Time");
    ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), byTime, kept);
    EXPECT_FALSE(kept.modelsFollowed);
    EXPECT_EQ(kept.lastRowsRead, 0u);
}

// A request names its contest by the contest's descriptor: the models of
// the same contest follow the rows changed; another contest's grid and
// list are made anew, and its bins counted by its own collector.
TEST_F(LogRefreshRead, ModelsFollowOnlyTheContestTheyWereMadeFor)
{
    struct Case {
        const char* what;
        void (*ask)(LogRefreshRequest& request);
        bool follows;
    };
    const Case cases[] = {
        {"the same contest", [](LogRefreshRequest& r) { r.contest = r.statContest = &DescriptorOf(1); }, true},
        {"another contest's grid", [](LogRefreshRequest& r) { r.contest = &DescriptorOf(11); }, false},
        {"another contest's list", [](LogRefreshRequest& r) { r.workedRequest.contest = &DescriptorOf(5); }, false},
        {"another contest's bins", [](LogRefreshRequest& r) { r.statContest = &DescriptorOf(11); }, true},
    };
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", " ", "1");
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", " ", "2");
    int minute = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptLog kept;
        ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), EveryWindow(), kept);
        const std::string time = "2024-08-17 10:" + std::to_string(10 + minute++) + ":00";
        Add(time.c_str(), "ZL1AA", " 20 m ", " ", "5");
        LogRefreshRequest asked = EveryWindow();
        c.ask(asked);
        const LogRefreshModels models = ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), asked, kept);
        EXPECT_EQ(kept.modelsFollowed, c.follows);
        ExpectSameModels(models, ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), asked));
    }
}

TEST_F(LogRefreshRead, TheWholeLogIsReadWhereTheChangesCannotBeFollowed)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", " ", "1");
    const LogRefreshRequest request = EveryWindow();
    KeptLog kept;
    ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);

    // More changes than the log keeps: the oldest after the last read are gone.
    {
        ContestDbUse use;
        use.db().Begin();
        for (int i = 0; i <= KeptLogChanges; ++i)
            use.db().ExecuteUpdate("UPDATE contLog SET sql_Points = sql_Points;");
        use.db().Commit();
    }
    ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);
    EXPECT_TRUE(kept.lastReadWhole);

    // A log whose changes nobody follows (its triggers gone, as an older
    // program's copy of the table would lose them) is read whole every time.
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("DROP TRIGGER contLogChanges_insert;");
    }
    Add("2024-08-17 09:15:00", "VK2XYZ", " 40 m ", " ", "1");
    const LogRefreshModels whole = ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);
    EXPECT_TRUE(kept.lastReadWhole);
    EXPECT_EQ(whole.vlog.RowCount(), 2u);
    ReadLogRefresh(ContestDbPath(), RegularFileAt(ContestDbPath()), request, kept);
    EXPECT_TRUE(kept.lastReadWhole);
}

// Anything but the log the read was asked for, in its place or not, is
// never opened (a pipe would hold the reader for good): the log is gone, for
// the main thread to tell.
TEST_F(LogRefreshRead, OnlyTheLogAskedForIsRead)
{
    LogRefreshRequest request;
    request.stat = true;
    request.statContest = &DescriptorOf(1);
    const wxString log = ContestDbPath();
    const std::optional<LogFileIdentity> file = RegularFileAt(log);
    ASSERT_TRUE(file);
    EXPECT_THROW(ReadLogRefresh(dir.wxPath() + wxT("/none/QuonLog.db3"), file, request), ContestLogGone);
    EXPECT_THROW(ReadLogRefresh(log, std::nullopt, request), ContestLogGone);

    const std::string path(log.utf8_str());
    ASSERT_EQ(std::rename(path.c_str(), (path + ".away").c_str()), 0);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_THROW(ReadLogRefresh(log, file, request), ContestLogGone);
    ASSERT_EQ(std::remove(path.c_str()), 0);
    { std::ofstream(path) << "not a log\n"; }
    EXPECT_THROW(ReadLogRefresh(log, file, request), ContestLogGone);
    ASSERT_EQ(std::rename((path + ".away").c_str(), path.c_str()), 0);  // back again
    EXPECT_NO_THROW(ReadLogRefresh(log, file, request));
}

}  // namespace
