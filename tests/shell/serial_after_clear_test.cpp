// Every contest that sends serials: after Esc (Clear) the next number is one
// more than the highest number already sent, whatever the contact times,
// and a number sent with a contact that was then deleted is not sent again.
#include "../contests/every_contest.h"

#include "contests/contest_table.h"
#include "shell/contest_dispatch.h"
#include "shell/recall.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

class SerialAfterClear : public EveryContestTest {
protected:
    // Log QSO of a contact with `call` at `time`; the number it was sent with.
    int LogAt(RandomPick& pick, const char* time, const char* call)
    {
        At(wxString::FromUTF8(time));
        const int sent = Shell().NextSerial;
        last_ = GetParam().contact(pick, wxString::FromUTF8(call));
        const LogResult r = GetParam().log(last_);
        EXPECT_TRUE(r.stored) << call << ": " << r.msgLine1 << " " << r.msgLine2;
        return sent;
    }
    int Clear()
    {
        ClearContext context;
        context.bandLabel = last_.band;
        context.modeLabel = last_.mode;
        context.hasExchSent = true;
        EXPECT_TRUE(ClearEntry(DescriptorOf(GetParam().contest), context).cleared);
        return Shell().NextSerial;
    }
    void DeleteNewestRow()
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("DELETE FROM contLog WHERE sql_rowId = (SELECT max(sql_rowId) FROM contLog);");
    }
    EntryFields last_;
};

}  // namespace

TEST_P(SerialAfterClear, NoNumberIsSentTwice)
{
    const ContestDriver& d = GetParam();
    if (!IsSerialContest(DescriptorOf(d.contest), Config()))
        GTEST_SKIP() << "no serials";
    RandomPick pick(5);
    std::vector<const char*> calls;
    for (const char* call : d.stations)
        if (std::string(call) != "OWN")
            calls.push_back(call);
    while (calls.size() < 5)
        calls.push_back(calls.front());

    // A contact stamped ahead of the clock, then the clock is back.
    Shell().NextSerial = 2500;
    EXPECT_EQ(LogAt(pick, "2026-08-15 09:00:00", calls[0]), 2500);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(LogAt(pick, "2026-08-15 01:00:00", calls[static_cast<std::size_t>(i)]), 2500 + i);
    EXPECT_EQ(Clear(), 2504);
    EXPECT_EQ(Clear(), 2504);

    // The newest contact deleted: its number stays sent.
    EXPECT_EQ(LogAt(pick, "2026-08-15 01:10:00", calls[4]), 2504);
    DeleteNewestRow();
    EXPECT_EQ(Clear(), 2505);
}

INSTANTIATE_TEST_SUITE_P(EveryContest, SerialAfterClear, ::testing::ValuesIn(EveryContest()), ContestName);
