// Random Remembrance Day logs scored contact by contact through Log QSO and
// then re-scored give the same status, points and score.
#include "contests/contest_table.h"
#include "contests/rdc.h"

#include "rd_fixture.h"
#include "random_calls.h"
#include "core/arcall.h"
#include "contests/contest_texts.h"
#include "scoring/scans.h"

#include <random>

using namespace testing_support;

namespace {

// Junk typed as a call ("A", "AB", "VK") has no WPX prefix and never counts.
const char* const Stations[] = {"VK2ABC", "VK3XY", "VK4DEF", "VK7ZZ", "ZL1AAA", "ZL2BB", "P29CD", "VK2OWN",
                                "JA1ABC", "W1AW",  "DL1XX",  "VK5QRP", "VK6AA", "ZL3CC", "A",     "AB",    "VK"};
const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", "  2 m ", " 70 cm", " 23 cm"};
const char* const Modes[] = {"CW ", "SSB", "AM ", "FM ", "DIG"};

struct Contact {
    wxString time, call, band, mode;
};

// A call in one of the forms an operator types: plain, with a portable
// prefix before it, /P, or /QRP.
wxString CallForm(const wxString& base, int form)
{
    return DecoratedCall(base, form, {"VK3/", "/P", "/QRP"});
}

// The other mode of the same class, or the mode itself.
wxString SameClassMode(const wxString& mode, int pick)
{
    if (RdModeClass(mode) == wxT("CW "))
        return pick % 2 ? wxT("CW ") : wxT("DIG");
    const wxChar* phone[] = {wxT("SSB"), wxT("AM "), wxT("FM ")};
    return phone[pick % 3];
}

std::vector<Contact> RandomLog(unsigned seed, int count)
{
    RandomPick pick(seed);
    std::int64_t t = *ContactSeconds(wxT("2026-08-15 00:00:00")) + pick(86400);
    std::vector<Contact> log;
    std::vector<std::int64_t> times;
    std::vector<wxString> bases;
    for (int i = 0; i < count; ++i) {
        Contact c;
        wxString base = wxString::FromUTF8(Stations[pick(17)]);
        c.band = wxString::FromUTF8(Bands[pick(10) < 7 ? pick(2) + 2 : pick(7)]);
        c.mode = wxString::FromUTF8(Modes[pick(5)]);

        const int r = pick(100);
        if (r < 20 && !log.empty()) {
            // A repeat of an earlier contact at the edge of the window: 2 h 59
            // or 3 h 00 later in whole minutes, any second of that minute.
            std::size_t k = 0;
            while (k < times.size() && times[k] + 179 * 60 < t)
                ++k;
            if (k < times.size()) {
                const std::int64_t next = (times[k] / 60 + 179 + pick(2)) * 60 + pick(60);
                if (next >= t) {
                    t = next;
                    base = bases[k];
                    c.band = log[k].band;
                    c.mode = SameClassMode(log[k].mode, pick(6));
                }
            }
        } else if (r < 25) {
            // another contact in the same second
        } else if (r < 93) {
            t += pick(4 * 60);
        } else {
            t += 150 * 60 + pick(60 * 60);
        }
        c.time = MinuteText(t / 60, static_cast<int>(t % 60));
        c.call = CallForm(base, pick(10) < 6 ? 0 : pick(4));
        log.push_back(c);
        times.push_back(t);
        bases.push_back(base);
    }
    return log;
}

class RdcProperty : public RdLogTest, public ::testing::WithParamInterface<std::pair<unsigned, int>> {};

}  // namespace

TEST_P(RdcProperty, LiveScoringAndRescoreAgree)
{
    const auto [seed, offset] = GetParam();
    SetZone(offset);
    const std::vector<Contact> log = RandomLog(seed, 300);
    for (const Contact& c : log) {
        At(c.time);
        const LogResult r = Log(c.call, c.band, c.mode);
        if (!IsPossibleCallSign(c.call)) {
            // A text that is no call sign is refused and leaves the log alone.
            ASSERT_FALSE(r.stored) << c.call;
            EXPECT_EQ(r.msgLine1, wxString::FromUTF8(texts::ErrInvalidNoCallsign)) << c.call;
            continue;
        }
        ASSERT_TRUE(r.stored) << c.time << " " << c.call << ": " << r.msgLine1 << r.msgLine2;
    }
    const auto live = ScoredRows();
    const std::int64_t liveScore = Score();

    // The log must exercise every rule.
    int duplicates = 0, invalid = 0, tripled = 0;
    for (const auto& row : live) {
        duplicates += row.status == wxT("D");
        invalid += row.status == wxT("I");
        long p = 0;
        tripled += row.points.ToLong(&p) && p % 3 == 0;
    }
    EXPECT_GT(duplicates, 10);
    EXPECT_GT(invalid, 10);
    EXPECT_GT(tripled, 10);

    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(ScoredRows(), live);
    EXPECT_EQ(Score(), liveScore);

    // A re-score of one band leaves the log as it is too.
    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT(" 20 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(ScoredRows(), live);
}

INSTANTIATE_TEST_SUITE_P(RdcSeeds, RdcProperty,
                         ::testing::Values(std::make_pair(1u, 600), std::make_pair(7u, -300),
                                           std::make_pair(42u, 345), std::make_pair(2026u, 780)));
