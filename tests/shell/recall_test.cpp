/*
 * Takes the newest contact back out of the log for correction and checks each way such a recall
 * can end. RecallLastContact deletes the row from contLog and keeps it as pending;
 * RestorePendingRecall writes it back, while a confirmed ClearEntry or a RecallPending set to 0
 * gives it up. The calls work on the contest database and on the shared state behind Shell() and
 * Config(), which the tests set beforehand and inspect afterwards. The last two tests need no
 * database: they check how a grid cell leads to the key of the contact to edit.
 */
#include "shell/recall.h"

#include "contests/contest_table.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/fatal_report.h"
#include "core/text_field.h"
#include "core/entry_keys.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>

#include <string>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Gives each test a fresh log table, contest 2 (which sends serials) and no pending recall. Tests
// change Shell() and Config() directly, so a test that needs another contest or operator mode sets
// it itself.
class Recall : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
        Shell().ContestNumber = 2;
        Config().cf_AskSave = 10;
        // The pending recall is kept outside the fixture. One left by an earlier test would make
        // the first RecallLastContact here find nothing.
        DiscardPendingRecall();
    }
    void TearDown() override
    {
        DiscardPendingRecall();
        // The duties are installed globally by one test; removing them keeps a fatal end in a
        // later test from running its restore.
        SetFatalShutdownDuties(nullptr);
        ContestFolderTest::TearDown();
    }

    // Stores one contact and returns its row id. Only time, call, band and sent number vary. The
    // name carries an apostrophe and trailing blanks, so a recall shows whether quoting and
    // trimming work: it has to come back as "O'Brien".
    std::int64_t Log(const char* time, const char* call, const char* band = " 20 m ", const char* sent = "005")
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = W(time);
        row.Band = W(band);
        row.Mode = W("CW ");
        row.callSign = W(call);
        row.rptSent = W("59");
        row.nmbSent = W(sent);
        row.rptRcvd = W("57");
        row.nmbRcvd = W("012");
        row.Country = W("Australia");
        row.Contnt = W("OC");
        row.Name = W("O'Brien  ");
        return InsertContact(use.db(), row, 1700000000);
    }

    // Every row, column by column, with its storage class and exact bytes.
    std::vector<std::string> Snapshot()
    {
        // Two snapshots are equal only if each row has the same values in the same order of row
        // ids, which is how the tests show that a restored contact is unchanged.
        std::vector<std::string> rows;
        ContestDbUse use;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT * FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow()) {
            std::string row;
            for (int i = 0; i < rs.GetColumnCount(); ++i) {
                // The storage class goes in front of the value, so values that print alike stay
                // apart: NULL gives "5:|", an empty text "3:|", the integer 3 "1:3|" and the text
                // '3' "3:3|".
                const int type = rs.GetColumnType(i);
                row += std::to_string(type) + ":";
                if (type == WXSQLITE_INTEGER) {
                    row += std::string(rs.GetInt64(i).ToString().utf8_str());
                } else if (type == WXSQLITE_FLOAT) {
                    row += std::to_string(rs.GetDouble(i));
                } else if (type != WXSQLITE_NULL) {
                    int len = 0;
                    // Text is fetched as a blob too, since a conversion to wxString could change
                    // or drop bytes that are not valid UTF-8.
                    const unsigned char* p = rs.GetBlob(i, len);
                    row.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(len));
                }
                row += "|";
            }
            rows.push_back(row);
        }
        return rows;
    }

    int Count()
    {
        ContestDbUse use;
        return use.db().ExecuteScalar("SELECT count(*) FROM contLog;");
    }

    // Hands out the answers queued by a test and records each question in `asked`, so no dialog
    // has to be answered by hand.
    ScriptedAsker asker;
};

}  // namespace

// VK3CD is stored second of three but has the latest time, so the choice goes by time and not by
// order of storing. It is on 40 m although 20 m is passed: without multi-operator the band does
// not limit the search.
TEST_F(Recall, TakesTheNewestContactIntoTheEntryAndOutOfTheLog)
{
    Log("2024-11-09 10:00:00", "VK2AB");
    Log("2024-11-09 10:05:00", "VK3CD", " 40 m ", "002");
    Log("2024-11-09 10:01:00", "VK4EF");

    const RecalledContact r = RecallLastContact(W(" 20 m "));
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.callSign, W("VK3CD"));
    // Report and number are joined: "57" and "012" give "57012".
    EXPECT_EQ(r.received, W("57012"));
    EXPECT_EQ(r.name, W("O'Brien"));
    EXPECT_EQ(r.workedType, W("O"));
    EXPECT_EQ(r.rptSent, W("59"));
    EXPECT_EQ(r.country, W("Australia (OC)"));
    EXPECT_EQ(r.band, W(" 40 m "));
    EXPECT_EQ(r.mode, W("CW "));
    EXPECT_TRUE(r.showSerial);  // contest 2 sends serials: the number it was sent with
    // The contact's own number is used again: "002" becomes serial 2, shown as three spaced
    // digits.
    EXPECT_EQ(Shell().NextSerial, 2);
    EXPECT_EQ(r.serialText, W("0 0 2"));
    EXPECT_EQ(r.refresh, W("QuonFrame::OnButtonRecall"));

    // The row leaves the log at once and exists only as the pending recall from here on.
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Shell().RecallPending, 1);
    EXPECT_EQ(Shell().AutoLogCountdown, 20);
    EXPECT_EQ(Shell().PendingKey, keycode::FocusCall);
    EXPECT_TRUE(HasPendingRecall());
}

TEST_F(Recall, MultiOperatorRecallsTheNewestContactOfTheBand)
{
    Config().cf_MultiOp = 1;
    Log("2024-11-09 10:00:00", "VK2AB", " 20 m ");
    Log("2024-11-09 10:05:00", "VK3CD", " 40 m ");
    EXPECT_EQ(RecallLastContact(W(" 20 m ")).callSign, W("VK2AB"));
    // Without this the next recall would be refused because one is still pending. The discarded
    // VK2AB is not written back, so it is logged again below.
    DiscardPendingRecall();

    // The Remembrance Day contest always takes the newest of the log.
    Shell().ContestNumber = 1;
    Log("2024-11-09 10:00:00", "VK2AB", " 20 m ");
    // Multi-operator is still set, yet contest 1 ignores the band: VK3CD of 10:05 on 40 m wins
    // over VK2AB of 10:00 on 20 m.
    EXPECT_EQ(RecallLastContact(W(" 20 m ")).callSign, W("VK3CD"));
}

// A delete by time or by contact key would hit both rows here. Only a delete by row id leaves
// exactly the first one.
TEST_F(Recall, DeletesExactlyTheRowItReadEvenWhenTimeAndKeyAreShared)
{
    const std::int64_t first = Log("2024-11-09 10:05:00", "VK2AB");
    {
        // A second row of the same time with the same contact key (as an old
        // import could leave it).
        ContestDbUse use;
        // Copies time and sql_Seq of the only row but no row id, so SQLite gives the copy a new,
        // higher one.
        use.db().ExecuteUpdate("INSERT INTO contLog (sql_zDTime, sql_Band, sql_callSign, sql_Seq) "
                               "SELECT sql_zDTime, sql_Band, 'VK3CD', sql_Seq FROM contLog;");
    }
    ASSERT_EQ(Count(), 2);
    const RecalledContact r = RecallLastContact(W(" 20 m "));
    EXPECT_EQ(r.callSign, W("VK3CD"));  // among equal times the one stored last
    ContestDbUse use;
    wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_rowId, sql_callSign FROM contLog;");
    ASSERT_TRUE(rs.NextRow());
    EXPECT_EQ(rs.GetInt64(0).GetValue(), first);
    EXPECT_EQ(rs.GetAsString(1), W("VK2AB"));
    EXPECT_FALSE(rs.NextRow());
}

// Three cases in which nothing is taken: an empty log, a read-only link and the Station Log. The
// entry still gets the focus on the empty log, but no countdown starts and there is nothing to
// restore.
TEST_F(Recall, EmptyLogOrReadOnlyLinkChangesNothingButTheFocus)
{
    const RecalledContact r = RecallLastContact(W(" 20 m "));
    EXPECT_FALSE(r.found);
    EXPECT_EQ(Shell().RecallPending, 0);
    EXPECT_EQ(Shell().PendingKey, keycode::FocusCall);
    EXPECT_EQ(Shell().AutoLogCountdown, 0);
    EXPECT_EQ(r.refresh, W("QuonFrame::OnButtonRecall"));
    EXPECT_EQ(RestorePendingRecall(), RecallRestore::Nothing);

    Log("2024-11-09 10:05:00", "VK3CD");
    Config().cf_ReadOnly = 1;  // a read-only link takes nothing out of the host's log (F2)
    EXPECT_FALSE(RecallLastContact(W(" 20 m ")).found);
    EXPECT_EQ(Count(), 1);

    Shell().ContestNumber = 27;  // the Station Log marks the start of a contact instead
    EXPECT_TRUE(RecallLastContact(W(" 20 m ")).markQsoStart);
}

// Only one contact can be pending. If the second call took VK2AB as well, one of the two would
// have no way back; instead the count stays at 1 and the restore brings it to 2.
TEST_F(Recall, ASecondRecallWhilePendingTakesNothingMore)
{
    Log("2024-11-09 10:00:00", "VK2AB");
    Log("2024-11-09 10:05:00", "VK3CD");
    ASSERT_TRUE(RecallLastContact(W(" 20 m ")).found);
    EXPECT_FALSE(RecallLastContact(W(" 20 m ")).found);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(RestorePendingRecall(), RecallRestore::Restored);
    EXPECT_EQ(Count(), 2);
}

TEST_F(Recall, PendingRecallIsRestoredUnchangedAtCloseButNotAfterAConfirmedClear)
{
    Log("2024-11-09 10:00:00", "VK2AB");
    Log("2024-11-09 10:05:00", "VK3CD");
    {
        // Values of every storage class and text that is not valid UTF-8.
        ContestDbUse use;
        // The restore has to return each value in its own storage class. The bytes 4f e9 6e are
        // stored as text but are not valid UTF-8, since e9 opens a three-byte sequence that 6e
        // cannot continue, so a way through a wxString would not keep them.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_A = NULL, sql_zDTime = sql_zDTime, "
                               "sql_Points = 3, sql_Heading = 1.5, sql_Host = x'00ff10', "
                               "sql_Imp = CAST(x'4fe96e' AS TEXT), sql_Edited = '' "
                               "WHERE sql_callSign = 'VK3CD';");
    }
    const std::vector<std::string> before = Snapshot();

    struct Case {
        const char* what;
        Answer clearAnswer;  // Answer::Ok: no Clear at all
        bool restored;
    } cases[] = {
        {"close with the recall pending", Answer::Ok, true},
        {"Clear answered No keeps it pending", Answer::No, true},
        {"Clear answered Yes gives it up", Answer::Yes, false},
    };
    // The order of the cases matters: each pass needs both contacts in the log. The first two put
    // the recalled row back; the third gives it up and leaves one row, so it has to stay last.
    for (const Case& c : cases) {
        ASSERT_TRUE(RecallLastContact(W(" 20 m ")).found) << c.what;
        ASSERT_EQ(Count(), 1) << c.what;
        if (c.clearAnswer != Answer::Ok) {
            asker.Queue(c.clearAnswer);
            // A context left at its defaults is enough, as only the question about the pending
            // recall and its outcome are checked.
            ClearContext context;
            const ClearStep step = ClearEntry(DescriptorOf(2), context);
            EXPECT_EQ(step.cleared, c.clearAnswer == Answer::Yes) << c.what;
        }
        // After a confirmed Clear the restore has to report Nothing. Writing the row back would
        // undo what the operator agreed to lose.
        EXPECT_EQ(RestorePendingRecall(), c.restored ? RecallRestore::Restored : RecallRestore::Nothing) << c.what;
        EXPECT_EQ(Shell().RecallPending, 0) << c.what;
        if (c.restored)
            EXPECT_EQ(Snapshot(), before) << c.what;
        else
            EXPECT_EQ(Count(), 1) << c.what;
    }
}

// The restore has to work even when the fatal error strikes while another transaction is open on
// the same database.
TEST_F(Recall, PendingRecallIsRestoredByTheFatalEndDuties)
{
    Log("2024-11-09 10:00:00", "VK2AB");
    Log("2024-11-09 10:05:00", "VK3CD");
    const std::vector<std::string> before = Snapshot();
    ASSERT_TRUE(RecallLastContact(W(" 20 m ")).found);

    // The program's duties, as the application installs them.
    SetFatalShutdownDuties([] { RestorePendingRecall(); });
    // Turns the end of the program into a FatalEnd exception, so the test goes on and can look at
    // the log afterwards.
    FatalThrows throwsInstead;
    {
        // A database error in the middle of another write.
        ContestDbUse use;
        // This transaction is left open with all rows deleted when the error comes. It has to be
        // rolled back before the restore writes, or the deletion would stand or the restored row
        // would be lost with the rollback.
        use.db().Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
        use.db().ExecuteUpdate("DELETE FROM contLog;");
        try {
            use.db().ExecuteUpdate("INSERT INTO nowhere VALUES (1);");
            FAIL();
        } catch (wxSQLite3Exception& e) {
            EXPECT_THROW(ReportException(e, wxT("quon"), 1), FatalEnd);
        }
    }
    // VK2AB is back through the rollback and VK3CD through the restore, both with their old
    // values.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Shell().RecallPending, 0);
}

TEST_F(Recall, ARecallLoggedAgainIsNeverRestoredASecondTime)
{
    Log("2024-11-09 10:05:00", "VK3CD");
    ASSERT_TRUE(RecallLastContact(W(" 20 m ")).found);
    // Log QSO stores the corrected contact as a new row and ends the recall.
    Log("2024-11-09 10:06:00", "VK3CDE");
    // Setting this to 0 is all it takes to end a recall: HasPendingRecall and RestorePendingRecall
    // both follow it. Left at 1, the old VK3CD would come back beside the corrected VK3CDE.
    Shell().RecallPending = 0;
    EXPECT_FALSE(HasPendingRecall());
    EXPECT_EQ(RestorePendingRecall(), RecallRestore::Nothing);
    EXPECT_EQ(Count(), 1);
}

// A restored contact normally gets its old row id and sql_Seq back. When another row has taken
// them, it has to get new ones instead of failing or overwriting that row.
TEST_F(Recall, KeysTakenMeanwhileAreReplacedByFreeOnes)
{
    Log("2024-11-09 10:00:00", "VK2AB");
    const std::int64_t rowId = Log("2024-11-09 10:05:00", "VK3CD");
    wxString seq;
    {
        ContestDbUse use;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_Seq FROM contLog WHERE sql_callSign = 'VK3CD';");
        ASSERT_TRUE(rs.NextRow());
        seq = rs.GetAsString(0);
    }
    ASSERT_TRUE(RecallLastContact(W(" 20 m ")).found);
    {
        // Another station stored a row with the same keys meanwhile.
        ContestDbUse use;
        // Occupies both keys of the recalled contact at once, which is possible only because the
        // recall has already deleted its row.
        wxSQLite3Statement st =
            use.db().PrepareStatement("INSERT INTO contLog (sql_rowId, sql_callSign, sql_Seq) VALUES (?, 'ZL1XY', ?);");
        st.Bind(1, wxLongLong(rowId));
        st.Bind(2, seq);
        st.ExecuteUpdate();
    }
    EXPECT_EQ(RestorePendingRecall(), RecallRestore::Restored);
    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog;"), 3);
    // Three distinct values among three rows: the restored contact shares its sql_Seq with neither
    // VK2AB nor ZL1XY.
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(DISTINCT sql_Seq) FROM contLog;"), 3);
    wxSQLite3ResultSet rs =
        use.db().ExecuteQuery("SELECT sql_rowId, sql_zDTime FROM contLog WHERE sql_callSign = 'VK3CD';");
    ASSERT_TRUE(rs.NextRow());
    EXPECT_NE(rs.GetInt64(0).GetValue(), rowId);
    // Only the keys may change; the time of the contact stays as logged.
    EXPECT_EQ(rs.GetAsString(1), W("2024-11-09 10:05:00"));
}

// Fetches just the call sign, trimmed of its trailing blanks, and leaves the row in the log, as
// the count at the end shows. Contest 7 gives it for a single operator but not for multi-operator,
// and contest 2 not at all.
TEST_F(Recall, LastCallSignForTheFieldDaysOnly)
{
    Log("2024-11-09 10:00:00", "VK2AB  ");
    struct Case {
        int contest;
        int multiOp;
        bool found;
    } cases[] = {{5, 0, true}, {7, 0, true}, {7, 1, false}, {2, 0, false}};
    for (const Case& c : cases) {
        Config().cf_MultiOp = c.multiOp;
        const LastCallFetch f = RecallLastCallSign(DescriptorOf(c.contest));
        EXPECT_EQ(f.found, c.found) << c.contest;
        if (c.found) {
            EXPECT_EQ(f.callSign, W("VK2AB"));
            EXPECT_EQ(f.refresh, W("QuonFrame::OnButtonRecallF3"));
        }
    }
    EXPECT_EQ(Count(), 1);
}

TEST_F(Recall, ClearRestoresTheSerialAndTheReport)
{
    // The later contact has the higher number on another band, so the cases can tell a single
    // sequence (120 + 1 = 121) from one per band (41 + 1 = 42 on 20 m).
    Log("2024-11-09 10:00:00", "VK2AB", " 20 m ", "041");
    Log("2024-11-09 10:05:00", "VK3CD", " 40 m ", "120");
    struct Case {
        int contest;
        int multiOp, nmbrTx;
        const char* band;
        int bandIndex;
        bool showSerial;
        int serial;
        const char* serialText;
    } cases[] = {
        {2, 0, 0, " 20 m ", 2, true, 121, "1 2 1"}  ,  // one sequence: the log's newest
        {2, 1, 0, " 20 m ", 2, true, 42, "0 4 2"},     // per band
        {2, 1, 0, " 10 m ", 5, true, 1, "0 0 1"},      // a band without contacts
        {9, 0, 1, " 10 m ", 5, true, 9001, "9001Q"},   // two transmitters start high
        {1, 0, 0, " 20 m ", 2, false, 77, ""},         // not a serial contest: left alone
    };
    for (const Case& c : cases) {
        Config().cf_MultiOp = c.multiOp;
        Config().cf_NmbrTx = c.nmbrTx;
        // A starting value that none of the serial cases expects, so a serial that was not set
        // again is noticed; contest 1 has to leave it at 77.
        Shell().NextSerial = 77;
        ClearContext context;
        context.bandLabel = W(c.band);
        context.bandIndex = c.bandIndex;
        context.modeLabel = W("CW ");
        context.hasExchSent = true;
        const ClearStep step = ClearEntry(DescriptorOf(c.contest), context);
        EXPECT_TRUE(step.cleared);
        EXPECT_EQ(step.showSerial, c.showSerial) << c.contest;
        EXPECT_EQ(Shell().NextSerial, c.serial) << c.contest << c.band;
        if (c.showSerial) {
            EXPECT_EQ(step.serialText, W(c.serialText)) << c.contest << c.band;
        }
        // The report is reset in all the cases, also where the contest sends no serial: mode CW
        // gives "599".
        EXPECT_EQ(step.sentText, W("599"));
        EXPECT_EQ(Shell().ContestModeSel, 1);
        EXPECT_EQ(GetField(Config().cf_CurMode), W("CW "));
    }
    // With no recall pending, Clear goes ahead without a question.
    EXPECT_TRUE(asker.asked.empty());
}

// One context serves all calls, so the differences in the results come from the contest and, for
// contest 11, from the category.
TEST_F(Recall, ClearByContest)
{
    ClearContext context;
    context.hasExchSent = true;
    context.modeLabel = W("SSB");

    // ALARA: the worked type follows the category
    SetField(Config().cf_Category, W("OM"));
    EXPECT_EQ(ClearEntry(DescriptorOf(11), context).workedType, W("M"));
    SetField(Config().cf_Category, W("YL"));
    EXPECT_EQ(ClearEntry(DescriptorOf(11), context).workedType, W("O"));

    EXPECT_TRUE(ClearEntry(DescriptorOf(8), context).whiteEntryFields);
    EXPECT_TRUE(ClearEntry(DescriptorOf(26), context).emptyInfoLabel);
    const ClearStep log = ClearEntry(DescriptorOf(27), context);
    // An empty text with writeSent set means that the field is to be blanked; the flag tells this
    // from a field to be left alone.
    EXPECT_TRUE(log.writeSent);
    EXPECT_TRUE(log.sentText.empty());
    EXPECT_EQ(log.refresh, W("QuonFrame::OnButtonClear"));
}

// Runs through the kinds of database with the answer Yes, then once with No. The queued Esc has to
// be gone after a No, or it would act once the question is closed.
TEST_F(Recall, ClearOfAPendingRecallAsksAndDropsAQueuedEsc)
{
    Log("2024-11-09 10:05:00", "VK3CD");
    struct Case {
        const char* dbType;
        int readOnly;
        bool count, recallEnabled;
    } cases[] = {{"Locl", 0, false, true}, {"Mstr", 0, true, true}, {"Rmte", 1, true, false}};
    for (const Case& c : cases) {
        SetField(Config().cf_DbType, W(c.dbType));
        // A read-only link refuses the recall itself, so the flag is cleared for the recall and
        // set to the value of the case only before the Clear.
        Config().cf_ReadOnly = 0;
        ASSERT_TRUE(RecallLastContact(W(" 20 m ")).found);
        Config().cf_ReadOnly = c.readOnly;
        // Has to follow the recall, which puts FocusCall into the same field.
        Shell().PendingKey = keycode::Esc;
        asker.asked.clear();
        asker.Queue(Answer::Yes);
        ClearContext context;
        const ClearStep step = ClearEntry(DescriptorOf(2), context);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, W("Press  Yes  to CLEAR  entries!\n\nWARNING: Recalled QSO will be lost!"));
        EXPECT_EQ(asker.asked[0].caption, W("QSO Recall"));
        EXPECT_EQ(asker.asked[0].style, AskYesNo | AskIconQuestion);
        EXPECT_TRUE(step.cleared && step.recallEnded);
        EXPECT_EQ(step.countChange, c.count) << c.dbType;
        EXPECT_EQ(step.recallButtonEnabled, c.recallEnabled) << c.dbType;
        EXPECT_EQ(Shell().RecallPending, 0);
        // The confirmed Clear has dropped the contact for good, so it is logged again for the next
        // pass and, after the last one, for the answer No below.
        Log("2024-11-09 10:05:00", "VK3CD");
    }

    // No: nothing is cleared, the Esc is gone, the recall stays pending.
    SetField(Config().cf_DbType, W("Locl"));
    Config().cf_ReadOnly = 0;
    ASSERT_TRUE(RecallLastContact(W(" 20 m ")).found);
    Shell().PendingKey = keycode::Esc;
    asker.Queue(Answer::No);
    ClearContext context;
    EXPECT_FALSE(ClearEntry(DescriptorOf(2), context).cleared);
    EXPECT_EQ(Shell().PendingKey, 0);
    EXPECT_EQ(Shell().RecallPending, 1);
}

// A long listing has a place for every contact and the keys of the cells
// written so far.
TEST(RecallEdit, GridCellKeysHoldOnlyTheKeysWritten)
{
    GridCellKeys keys;
    // Makes 100000 places that count at once but hold no key; a place not yet written reads as an
    // empty string.
    keys.Reset(100000);
    EXPECT_EQ(keys.GetCount(), 100000u);
    keys.Set(40000, W("1700000007:VK5GH"));
    keys.Set(40001, W("1700000008:VK6IJ"));
    EXPECT_EQ(keys[40000], W("1700000007:VK5GH"));
    EXPECT_EQ(keys[0], wxString());
    // One past the last place reads as empty instead of failing.
    EXPECT_EQ(keys[100000], wxString());
    EXPECT_EQ(keys.Index(W("1700000008:VK6IJ")), 40001);
    EXPECT_EQ(keys.Index(W("1700000009:VK7KL")), wxNOT_FOUND);
    // An empty key is found at the first place without one, here place 0.
    EXPECT_EQ(keys.Index(wxString()), 0);
    // A cell of a listing's place written: its key, at its place.
    const EditTarget t = LogGridEditTarget(keys, 1, 2000, 20);
    // Cells run down the columns: row 1 of column 2000 with 20 rows to a column is place 2000 * 20
    // + 1 = 40001. The edit key is the part before the colon.
    EXPECT_TRUE(t.run);
    EXPECT_EQ(t.key, W("1700000008"));
    // Place 5000 * 20 + 0 = 100000 equals the count and so lies just behind the last one.
    EXPECT_TRUE(LogGridEditTarget(keys, 0, 5000, 20).bell);  // past the listing
    // Writing an empty string removes the key, so Index no longer finds it, but the place itself
    // stays.
    keys.Set(40001, wxString());
    EXPECT_EQ(keys.Index(W("1700000008:VK6IJ")), wxNOT_FOUND);
    // Adds a place at the end, behind those of Reset, so the count rises by one and the key lands
    // at 100000.
    keys.Add(W("1700000010:VK8MN"));
    EXPECT_EQ(keys.GetCount(), 100001u);
    EXPECT_EQ(keys[100000], W("1700000010:VK8MN"));
    keys.Clear();
    EXPECT_TRUE(keys.IsEmpty());
    EXPECT_EQ(keys[40000], wxString());
}

TEST(RecallEdit, TheContactToEdit)
{
    ContestConfig record{};
    EXPECT_TRUE(EditAllowed(record));
    record.cf_ReadOnly = 1;
    EXPECT_FALSE(EditAllowed(record));

    // 6410 and 6411 each name their grid whatever the flags say. For 6383 the flags decide, and
    // the first one wins when both are set.
    EXPECT_EQ(EditGridFor(6410, false, false), EditGrid::LogGrid);
    EXPECT_EQ(EditGridFor(6411, false, false), EditGrid::AllLogGrid);
    EXPECT_EQ(EditGridFor(6383, true, true), EditGrid::LogGrid);
    EXPECT_EQ(EditGridFor(6383, false, true), EditGrid::AllLogGrid);
    EXPECT_EQ(EditGridFor(6383, false, false), EditGrid::None);

    wxArrayString rows;
    GridCellKeys keys;
    for (const char* r : {"1700000001:VK2AB", "1700000002:VK3CD", "1700000003:VK4EF"}) {
        rows.Add(W(r));
        keys.Add(W(r));
    }
    struct Case {
        int row, column;
        bool run;
        const char* key;
    } cases[] = {{0, 0, true, "1700000001"}, {0, 1, true, "1700000003"}, {1, 1, false, ""}, {-1, 0, false, ""}};
    // With two rows to a column, row 0 of column 1 is place 2, the third contact. Row 1 of column
    // 1 would be place 3, past the end, and a negative row is refused; both ring the bell.
    for (const Case& c : cases) {
        const EditTarget t = LogGridEditTarget(keys, c.row, c.column, 2);
        EXPECT_EQ(t.run, c.run) << c.row << "," << c.column;
        EXPECT_EQ(t.bell, !c.run);
        EXPECT_EQ(t.key, W(c.key));
    }
    EXPECT_TRUE(LogGridEditTarget(GridCellKeys(), 0, 0, 2).bell);

    const auto keyOf = [&rows](std::size_t r) { return rows[r]; };
    // Rows are counted directly here, and the key is fetched through the callback and passed on
    // whole, call sign included, unlike the key from the log grid.
    const EditTarget all = AllLogEditTarget(rows.size(), true, 1, keyOf);
    EXPECT_TRUE(all.run);
    EXPECT_EQ(all.key, W("1700000002:VK3CD"));
    const EditTarget none = AllLogEditTarget(rows.size(), false, 1, keyOf);
    EXPECT_FALSE(none.run || none.bell);  // no selection: nothing, no bell
}
