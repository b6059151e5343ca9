#include "contests/contest_table.h"
#include "contests/entry_dispatch.h"
#include "core/serial_rules.h"

#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <utility>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class SerialRules : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
    }
    void Log(const char* time, const char* band, const char* sent)
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = W(time);
        row.Band = W(band);
        row.nmbSent = W(sent);
        InsertContact(use.db(), row, 1700000000);
    }
    ScriptedAsker asker;
};

}  // namespace

TEST(SerialRulesSequence, WhichStationsKeepOneSequencePerBand)
{
    struct Case {
        int contest, multiOp, nmbrTx;
        bool bandChange, perBand;
        int emptyBand2, emptyBand5;
    } cases[] = {
        {2, 0, 0, false, false, 0, 0},   {2, 1, 0, true, true, 0, 0},     {1, 1, 0, false, true, 0, 0},
        {8, 1, 0, false, true, 0, 0},    {9, 0, 1, true, true, 5000, 9000}, {9, 1, 0, true, true, 0, 0},
        {9, -1, 0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        ContestConfig record{};
        record.cf_MultiOp = c.multiOp;
        record.cf_NmbrTx = c.nmbrTx;
        EXPECT_EQ(BandChangeReadsSerial(DescriptorOf(c.contest), record), c.bandChange) << c.contest << "/" << c.multiOp;
        EXPECT_EQ(SerialSequencePerBand(DescriptorOf(c.contest), record), c.perBand) << c.contest << "/" << c.multiOp;
        EXPECT_EQ(EmptyBandSerial(DescriptorOf(c.contest), record, 2), c.emptyBand2) << c.contest;
        EXPECT_EQ(EmptyBandSerial(DescriptorOf(c.contest), record, 5), c.emptyBand5) << c.contest;
    }
    // Two transmitters: 1001, 3001 ... and 9001 for the bands at or past 10000.
    ContestConfig poc{};
    poc.cf_NmbrTx = 1;
    EXPECT_EQ(EmptyBandSerial(DescriptorOf(9), poc, 0), 1000);
    EXPECT_EQ(EmptyBandSerial(DescriptorOf(9), poc, 1), 3000);
    EXPECT_EQ(EmptyBandSerial(DescriptorOf(9), poc, 4), 9000);
}

// The highest number sent, whatever the contact times (an import or a
// station clock ahead puts older numbers later in time).
TEST_F(SerialRules, HighestSentNumberOfTheLogOrTheBand)
{
    ContestDbUse use;
    EXPECT_FALSE(LastSentSerial(use.db(), nullptr));
    Log("2024-11-09 10:00:00", " 20 m ", "015");
    Log("2024-11-09 10:07:00", " 40 m ", " 120B");
    Log("2024-11-09 10:07:00", " 40 m ", "121");
    Log("2024-11-09 09:00:00", " 20 m ", "099");  // earlier in time, higher in number
    Log("2024-11-09 09:30:00", " 15 m ", "abc");
    const wxString band20 = W(" 20 m "), band80 = W(" 80 m "), band15 = W(" 15 m ");
    EXPECT_EQ(*LastSentSerial(use.db(), nullptr), 121);
    EXPECT_EQ(*LastSentSerial(use.db(), &band20), 99);
    EXPECT_EQ(*LastSentSerial(use.db(), &band15), 0);
    EXPECT_FALSE(LastSentSerial(use.db(), &band80));

    ContestConfig record{};
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(2), record, band20, 2, true, W("quon")), 100);
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(2), record, band80, 1, true, W("quon")), 1);
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(2), record, band80, 1, false, W("quon")), 122);
}

// The highest number is read from the end of the log's indexes of sent
// numbers: the look-up takes as many steps of SQLite in a long log as in a
// short one, on a band or in the whole log, whatever the sent texts hold.
TEST_F(SerialRules, HighestSentNumberIsFoundWithoutAWalkThroughTheLog)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    const auto logRows = [&db](int from, int to) {
        db.Begin();
        wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
        for (int i = from; i < to; ++i) {
            ContactRow row;
            row.zDTime = W("2024-11-09 10:00:00");
            row.Band = i % 2 ? W(" 40 m ") : W(" 20 m ");
            const wxString sent[] = {wxString::Format(wxT("%03d"), i), wxString::Format(wxT(" %dB"), i), W("abc"),
                                     W("")};
            row.nmbSent = sent[i % 4];  // 20 m: numbers and "abc"; 40 m: " 1B" and ""
            BindContactRow(st, row);
            st.ExecuteUpdate();
            st.Reset();
        }
        db.Commit();
    };
    const auto stepsAndHighest = [&db](const wxString* band) {
        long steps = 0;
        sqlite3_progress_handler(
            HandleOf(db), 1, [](void* counted) { return ++*static_cast<long*>(counted), 0; }, &steps);
        const std::optional<std::int32_t> highest = LastSentSerial(db, band);
        sqlite3_progress_handler(HandleOf(db), 0, nullptr, nullptr);
        return std::make_pair(steps, highest.value_or(-1));
    };
    const wxString band20 = W(" 20 m "), band40 = W(" 40 m ");
    logRows(0, 10);
    stepsAndHighest(nullptr);  // the schema is read once
    const auto shortLog = stepsAndHighest(nullptr), shortBand20 = stepsAndHighest(&band20),
               shortBand40 = stepsAndHighest(&band40);
    EXPECT_EQ(shortLog.second, 9);
    EXPECT_EQ(shortBand20.second, 8);
    EXPECT_EQ(shortBand40.second, 9);
    logRows(10, 1010);
    const auto longLog = stepsAndHighest(nullptr), longBand20 = stepsAndHighest(&band20),
               longBand40 = stepsAndHighest(&band40);
    EXPECT_EQ(longLog, std::make_pair(shortLog.first, 1009));
    EXPECT_EQ(longBand20, std::make_pair(shortBand20.first, 1008));
    EXPECT_EQ(longBand40, std::make_pair(shortBand40.first, 1009));
}

// A number sent with a contact that was deleted afterwards is not sent
// again; the numbers noted belong to the log open when they were noted.
TEST_F(SerialRules, NumberOfADeletedContactIsNotSentAgain)
{
    Shell().ContestNumber = 2;
    Log("2024-11-09 10:00:00", " 20 m ", "012");
    NoteSentSerial(W(" 20 m "), 12);
    NoteSentSerial(W(" 20 m "), 13);  // stored, then deleted by the editor
    NoteSentSerial(W(" 40 m "), 5);
    ContestConfig record{};
    const wxString band20 = W(" 20 m "), band40 = W(" 40 m "), band80 = W(" 80 m ");
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(2), record, band20, 2, false, W("quon")), 14);
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(2), record, band20, 2, true, W("quon")), 14);
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(2), record, band40, 1, true, W("quon")), 6);
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(2), record, band80, 1, true, W("quon")), 1);

    Shell().ContestNumber = 4;  // another contest: only its log counts
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(4), record, band20, 2, false, W("quon")), 13);
    Shell().ContestNumber = 2;
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(2), record, band20, 2, false, W("quon")), 13);
}

// A sequence at its last number holds there (never negative): a number past
// it in the log reads as the last, and the last once sent is used up.
TEST_F(SerialRules, TheLastNumberHoldsAndIsUsedUpOnceSent)
{
    Shell().ContestNumber = 2;
    EXPECT_EQ(SerialAfter(41), 42);
    EXPECT_EQ(SerialAfter(LastSerial - 1), LastSerial);
    EXPECT_EQ(SerialAfter(LastSerial), LastSerial);
    ContestConfig record{};
    const wxString band20 = W(" 20 m "), band40 = W(" 40 m ");
    ContestDbUse use;
    EXPECT_FALSE(SerialsUsedUp(use.db(), DescriptorOf(2).entry, record, band20, LastSerial));
    Log("2024-11-09 10:00:00", " 20 m ", "2147483647");
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(2), record, band20, 2, false, W("quon")), LastSerial);
    EXPECT_TRUE(SerialsUsedUp(use.db(), DescriptorOf(2).entry, record, band20, LastSerial));
    EXPECT_FALSE(SerialsUsedUp(use.db(), DescriptorOf(2).entry, record, band20, LastSerial - 1));
    EXPECT_TRUE(SerialsUsedUp(use.db(), DescriptorOf(2).entry, record, band40, LastSerial));  // one sequence
    record.cf_MultiOp = 1;                                                               // one per band
    EXPECT_FALSE(SerialsUsedUp(use.db(), DescriptorOf(2).entry, record, band40, LastSerial));
    record.cf_MultiOp = 0;

    Log("2024-11-09 10:05:00", " 40 m ", "3000000000");
    EXPECT_EQ(*LastSentSerial(use.db(), &band40), LastSerial);
    EXPECT_EQ(*NextSerialFromLog(DescriptorOf(2), record, band40, 1, true, W("quon")), LastSerial);
    record.cf_MultiOp = 1;
    EXPECT_TRUE(SerialsUsedUp(use.db(), DescriptorOf(2).entry, record, band40, LastSerial));
}

TEST_F(SerialRules, SaveWarnsOnlyBelowTheLastNumberOfTheSequence)
{
    Log("2024-11-09 10:00:00", " 20 m ", "015");
    Log("2024-11-09 10:05:00", " 40 m ", "042");
    struct Case {
        int multiOp;
        const char* entry;
        Answer answer;  // Ok: no question expected
        SerialSave result;
        int stored;
    } cases[] = {
        {0, "40", Answer::Yes, SerialSave::Stored, 40},  {0, "40", Answer::No, SerialSave::KeepOpen, -1},
        {0, "42", Answer::Ok, SerialSave::Stored, 42},   {0, "43", Answer::Ok, SerialSave::Stored, 43},
        {1, "16", Answer::Ok, SerialSave::Stored, 16},   {1, "14", Answer::No, SerialSave::KeepOpen, -1},
        {0, "", Answer::Ok, SerialSave::Cancelled, -1},  {0, "0", Answer::Ok, SerialSave::Cancelled, -1},
        {0, " 7x", Answer::Yes, SerialSave::Stored, 7},
    };
    for (const Case& c : cases) {
        Config().cf_MultiOp = c.multiOp;
        Config().cf_NextSerial = -1;
        asker.asked.clear();
        if (c.answer != Answer::Ok)
            asker.Queue(c.answer);
        EXPECT_EQ(SaveSerialEntry(W(c.entry), W(" 20 m ")), c.result) << c.entry;
        EXPECT_EQ(Config().cf_NextSerial, c.stored) << c.entry;
        ASSERT_EQ(asker.asked.size(), c.answer != Answer::Ok ? 1u : 0u) << c.entry;
        if (!asker.asked.empty()) {
            EXPECT_EQ(asker.asked[0].caption, W("Set Serial Number Warning!"));
            EXPECT_EQ(asker.asked[0].text, W("WARNING: The entered number is less than the last number used!!\n\n"
                                             "There will be duplicate sent numbers in your log.\n\nContinue?"));
            EXPECT_EQ(asker.asked[0].style, AskYesNo | AskNoDefault | AskIconInformation);
        }
    }
    Config().cf_MultiOp = 1;
    EXPECT_TRUE(SerialDialogShowsBandHeading(Config()));
    Config().cf_MultiOp = 0;
    EXPECT_FALSE(SerialDialogShowsBandHeading(Config()));
}

TEST_F(SerialRules, EmptyLogTakesAnyPositiveNumberAndTheLineShowsIt)
{
    EXPECT_EQ(SaveSerialEntry(W("5"), W(" 20 m ")), SerialSave::Stored);
    EXPECT_TRUE(asker.asked.empty());

    struct Case {
        int contest, portStn, serial;
        const char* text;
    } cases[] = {{9, 1, 7, " 007P"}, {9, 0, 7, " 007Q"}, {5, 1, 7, "007P"}, {2, 0, 42, "0 4 2"}, {2, 0, 1234, " 1234"}};
    for (const Case& c : cases) {
        Config().cf_NextSerial = c.serial;
        Config().cf_PortStn = c.portStn;
        EXPECT_EQ(AcceptSetSerial(DescriptorOf(c.contest)), W(c.text)) << c.contest;
        EXPECT_EQ(Shell().NextSerial, c.serial);
    }
}
