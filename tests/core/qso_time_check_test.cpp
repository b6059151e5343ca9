#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/qso_time_check.h"
#include "support/db_fixture.h"

using namespace testing_support;

namespace {

class QsoTimeCheck : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        ResetQsoTimeNoAsk();
        OpenLogTable();
        FreeContestDb();
    }
    void TearDown() override
    {
        ResetQsoTimeNoAsk();
        ContestFolderTest::TearDown();
    }
    void Log(const char* time, const char* band = " 20 m ")
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = wxString::FromUTF8(time);
        row.Band = wxString::FromUTF8(band);
        InsertContact(use.db(), row, 1700000000);
    }
    void Now(int y, int mo, int d, int h, int mi, int s)
    {
        UtcTime& t = Shell().UtcNow;
        t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
    }
    ScriptedAsker asker;
    wxString out;
};

}  // namespace

TEST_F(QsoTimeCheck, EmptyLogStoresWithSecondsZero)
{
    Now(2024, 11, 9, 10, 15, 42);
    EXPECT_EQ(CheckQsoTime(&out, wxT(" 20 m ")), QsoTimeStore);
    EXPECT_EQ(out, wxT("2024-11-09 10:15:00"));
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(QsoTimeCheck, SameMinuteAndLaterMinute)
{
    struct Case {
        const char* newest;
        int result;
        const char* expect;
        bool message;
    } cases[] = {
        {"2024-11-09 10:15:20", QsoTimeStore, "2024-11-09 10:15:25", false},
        {"2024-11-09 10:15:54", QsoTimeStore, "2024-11-09 10:15:59", false},
        {"2024-11-09 10:15:55", QsoTimeDontStore, nullptr, true},
        {"2024-11-09 10:14:40", QsoTimeStore, "2024-11-09 10:15:00", false},
    };
    for (const Case& c : cases) {
        ResetContestDb();
        WriteFile(dir.file("QuonLog.db3"), "");  // a fresh log for each case
        OpenLogTable();
        FreeContestDb();
        Log(c.newest);
        Now(2024, 11, 9, 10, 15, 33);
        asker.asked.clear();
        EXPECT_EQ(CheckQsoTime(&out, wxT(" 20 m ")), c.result) << c.newest;
        if (c.expect) {
            EXPECT_EQ(out, wxString::FromUTF8(c.expect)) << c.newest;
        }
        ASSERT_EQ(asker.asked.size(), c.message ? 1u : 0u) << c.newest;
        if (c.message) {
            EXPECT_EQ(asker.asked[0].caption, wxT("Save Verification."));
            EXPECT_EQ(asker.asked[0].text, wxT("Previous contact logged 5 seconds or less before end of minute \n\n"
                                               "      - increment time or edit previous contact!"));
        }
    }
}

TEST_F(QsoTimeCheck, EarlierThanNewestAsksAndCancelStopsAsking)
{
    Log("2024-11-10 01:00:00");
    Now(2024, 11, 9, 23, 30, 17);

    asker.Queue(Answer::No);
    EXPECT_EQ(CheckQsoTime(&out, wxT(" 20 m ")), QsoTimeDontStore);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("Next contact date/time should be later than previous!\n\nContinue?"));
    EXPECT_EQ(asker.asked[0].caption, wxT("QSO Log"));

    asker.Queue(Answer::Yes);
    EXPECT_EQ(CheckQsoTime(&out, wxT(" 20 m ")), QsoTimeStore);
    EXPECT_EQ(out, wxT("2024-11-09 23:30:17"));

    asker.Queue(Answer::Cancel);
    EXPECT_EQ(CheckQsoTime(&out, wxT(" 20 m ")), QsoTimeStore);
    EXPECT_TRUE(QsoTimeNoAsk());
    const size_t asked = asker.asked.size();
    EXPECT_EQ(CheckQsoTime(&out, wxT(" 20 m ")), QsoTimeStore);
    EXPECT_EQ(asker.asked.size(), asked);
    EXPECT_EQ(out, wxT("2024-11-09 23:30:17"));
}

TEST_F(QsoTimeCheck, PerBandOnlyWhenTheStationLogsPerBand)
{
    Log("2024-11-09 10:15:20", " 40 m ");
    Now(2024, 11, 9, 10, 15, 0);
    Config().cf_MultiOp = 0;
    EXPECT_EQ(CheckQsoTime(&out, wxT(" 20 m ")), QsoTimeStore);
    EXPECT_EQ(out, wxT("2024-11-09 10:15:25"));
    for (int multiOp : {1, -1}) {
        Config().cf_MultiOp = multiOp;
        EXPECT_EQ(CheckQsoTime(&out, wxT(" 20 m ")), QsoTimeStore);
        EXPECT_EQ(out, wxT("2024-11-09 10:15:00"));
    }
}
