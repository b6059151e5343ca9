// The received field of a contest whose exchange is a report and a serial of
// up to three digits keeps a text one key longer than the mode's exchange,
// so that Log QSO judges what was typed: in phone "579013" (a three-digit
// report) stays as typed and is refused with the contest's message, where a
// field cut to "57901" would be stored as report 57 and serial 901.
#include "contests/contest_descriptor.h"
#include "contests/contest_table.h"
#include "contests/entry_dispatch.h"
#include "every_contest.h"

#include "core/entry_keys.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class ReceivedLength : public EveryContestTest {
protected:
    // What the received field holds after `text` is typed into it key by key.
    wxString Typed(const wxString& text, int modeSel, const wxString& call, bool& bell)
    {
        const ContestDescriptor& described = DescriptorOf(GetParam().contest);
        const ReceivedContext context = MakeReceivedContext(described, modeSel, Config(), call);
        wxString field;
        bell = false;
        for (const wxUniChar c : text) {
            field += c;
            const ReceivedEdit r = EditReceived(described, context, field, static_cast<long>(field.length()));
            if (r.field.write)
                field = r.field.text;
            bell = bell || r.field.bell;
        }
        return field;
    }
};

}  // namespace

TEST_P(ReceivedLength, OverlongExchangeStaysForLogQsoToRefuse)
{
    const ContestDriver& d = GetParam();
    if (DescriptorOf(d.contest).entry.received != ReceivedRule::ReportAndThree)
        return;  // an exchange of another kind
    RandomPick pick(3);
    At(wxT("2026-08-15 01:00:00"));
    struct Case {
        const char* mode;
        int modeSel;
        const char* typed;
    };
    // A three-digit report in phone, a four-digit serial in either mode.
    const Case cases[] = {{"SSB", 0, "579013"}, {"SSB", 0, "591234"}, {"CW ", 1, "5991234"}};
    for (const Case& c : cases) {
        const wxString typed = wxString::FromUTF8(c.typed);
        EntryFields e = d.contact(pick, wxT("VK3ABC"));
        bool bell = false;
        e.nmbRcvd = Typed(typed, c.modeSel, e.callSign, bell);
        EXPECT_EQ(std::string(e.nmbRcvd.utf8_str()), c.typed) << c.mode;
        EXPECT_FALSE(bell) << c.typed;
        e.mode = wxString::FromUTF8(c.mode);
        e.exchSent = every_contest::Report(e.mode);
        const LogResult r = d.log(e);
        // The contest names the received exchange; a contest that offers to
        // save it anyway (the asker says Yes) stores it as a contact that
        // does not count, without a report.
        if (r.stored) {
            EXPECT_FALSE(asker.asked.empty()) << c.typed;
            EXPECT_EQ(std::string(r.row.Status.utf8_str()), "I") << c.typed;
            EXPECT_TRUE(::Trimmed(r.row.rptRcvd).empty()) << c.typed << " " << r.row.rptRcvd;
        } else {
            EXPECT_FALSE(r.msgLine2.empty()) << c.typed;
            EXPECT_EQ(r.pendingKey, keycode::FocusReceived) << c.typed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryContest, ReceivedLength, ::testing::ValuesIn(EveryContest()), ContestName);
