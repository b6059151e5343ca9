/*
 * Checks that scoring a chosen period of a contest gives its results in memory and leaves the
 * stored log as it was. Five contacts are logged and scored as a whole log, then read back as rows
 * and scored again from a start minute. The period's results are laid over those rows, so both
 * scorings can be compared contact by contact.
 */
#include "contests/contest_table.h"
#include "outputs/vufd_log.h"

#include "contests/contest_frame.h"
#include "contests/lctr_fixture.h"
#include "contests/vufdc.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

using namespace testing_support;

class VufdPeriod : public LctrLogTest<VuContestNumber> {
protected:
    void Vu(const char* time, const char* call)
    {
        ASSERT_TRUE(LogAt(wxString::FromUTF8(time), wxString::FromUTF8(call), wxT("  2 m "), wxT("SSB"), wxT("QF22le"),
                          LogVU)
                        .stored);
    }
};

TEST_F(VufdPeriod, ScoredInMemoryAndTheStoredLogKept)
{
    for (const char* t : {"2026-11-21 01:59:00", "2026-11-21 02:00:00", "2026-11-21 03:00:00",
                          "2026-11-21 09:59:00", "2026-11-21 10:00:00"})
        Vu(t, "VK3AB");
    ASSERT_EQ(RunScanDups(DescriptorOf(VuContestNumber), wxT("All")), ScanOutcome::Rescored);
    const auto before = Rows(true);

    ContestDbUse use;
    const std::vector<VuRow> rows = ReadVuRows(use.db());
    // An ASSERT, because the fixed indexes 0 to 4 below would read past the end of a shorter
    // vector.
    ASSERT_EQ(rows.size(), 5u);
    // The period starts at 02:00. The contact at 09:59 still earns points and the one at 10:00
    // does not, so the start minute is included and the end, eight hours later, is not.
    const auto scored = VuScorePeriod(DescriptorOf(VuContestNumber), rows, *ContactMinute(wxT("2026-11-21 02:00:00")), wxT("VK2OWN"));
    const std::vector<VuRow> period = WithPeriodScores(rows, scored);
    // 01:59 and 10:00 lie outside; 03:00 repeats 02:00 within two hours.
    EXPECT_EQ(TrimEndBytes(period[0].points), "");
    EXPECT_EQ(TrimEndBytes(period[1].status), "");
    EXPECT_GT(LeadingNumber(period[1].points), 0);
    EXPECT_EQ(period[2].status, "D");
    EXPECT_GT(LeadingNumber(period[3].points), 0);
    EXPECT_EQ(TrimEndBytes(period[4].points), "");
    // In the whole-log scoring 01:59 counted; the period left it out.
    EXPECT_GT(LeadingNumber(rows[0].points), 0);
    EXPECT_EQ(Rows(true), before);
}
