// Random VK Shires logs scored contact by contact through Log QSO and then
// re-scored give the same status, points, flags, multiplier marks and
// score: VK and DX stations, known, unknown and missing shire codes, good
// and bad zones, repeats and times on the edges of the four-hour blocks.
#include "contests/contest_table.h"
#include "contests/vkshir.h"

#include "core/arcall.h"
#include "scoring/scans.h"
#include "vs_fixture.h"

#include <random>

using namespace testing_support;

namespace {

const char* const Stations[] = {"VK2ABC", "VK3XY", "VK4DEF", "VK5GHI", "VK6JK", "VK9XX", "VK0EK",
                                "AX2AB",  "JA1ABC", "W1AW",  "DL1XX",  "ZL1AAA", "OWN",   "VK7ZZ"};
const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Modes[] = {"CW ", "SSB"};
const char* const Codes[] = {"MEL", "SYD", "ADE", "XYZ", "", "MELB", "ME", "O'B"};
const char* const Zones[] = {"14", "25", "0", "41", "", "03", "40"};
const char* const Shires[] = {"MEL", "SYD", "HOB"};

wxString CallForm(const wxString& base, int form)
{
    switch (form) {
    case 1:
        return base + wxT("/P");
    case 2:
        return wxT("VK3/") + base;
    default:
        return base;
    }
}

struct Params {
    unsigned seed;
    bool vkStation;
    const char* own;
    friend std::ostream& operator<<(std::ostream& os, const Params& p)
    {
        return os << p.seed << (p.vkStation ? " VK " : " DX ") << p.own;
    }
};

class VkshirProperty : public VsLogTest, public ::testing::WithParamInterface<Params> {};

}  // namespace

TEST_P(VkshirProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    const wxString own = wxString::FromUTF8(p.own);
    SetField(Config().cf_OwnCall, own);
    SetField(Config().cf_BaseCall, own);
    Station(p.vkStation, "MEL", 29);
    MakeStandardShireList();
    std::mt19937 rng(p.seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // From 03:50, so that the contacts cross the block edges at 04:00, 08:00
    // and so on and land often in the last and first minutes of a block.
    std::int64_t t = *ContactSeconds(wxT("2026-07-04 03:50:00"));
    wxString base, band, mode, received;
    for (int i = 0; i < 400; ++i) {
        if (i == 0 || pick(3) != 0) {
            base = wxString::FromUTF8(Stations[pick(std::size(Stations))]);
            if (base == wxT("OWN"))
                base = own;
            band = wxString::FromUTF8(Bands[pick(std::size(Bands))]);
            mode = wxString::FromUTF8(Modes[pick(2)]);
        }
        const wxString call = CallForm(base, pick(10) < 7 ? 0 : pick(3));
        const bool vkCall = arCall(call).IsVk();
        const wxString report = mode == wxT("CW ") ? wxT("599") : wxT("59");
        // Often the exchange of the contact before: repeats.
        if (i == 0 || pick(3) != 0)
            received = report + wxString::FromUTF8(vkCall ? Codes[pick(std::size(Codes))] : Zones[pick(std::size(Zones))]);
        if (vkCall && received == report)
            received += wxT("SYD");  // a VK call needs some exchange to be stored
        // Now and then the station moves to another shire.
        if (p.vkStation && pick(25) == 0)
            SetField(Config().cf_ActvShire, wxString::FromUTF8(Shires[pick(std::size(Shires))]));
        switch (pick(5)) {
        case 0:
            break;  // the same second
        case 1: {
            const std::int64_t edge = (t / 14400 + 1) * 14400;
            t = std::max(t, edge - 120 + pick(4) * 60 + pick(60));
            break;
        }
        default:
            t += pick(600);
            break;
        }
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        EntryFields e = Entry(call, band, mode, received);
        e.nmbRcvd = received;
        const LogResult r = LogVS(e);
        ASSERT_TRUE(r.stored) << e.callSign << " " << e.nmbRcvd << ": " << r.msgLine1 << r.msgLine2;
    }
    const auto live = AllMarks();
    const std::int64_t liveScore = VsScore();
    int duplicates = 0, invalid = 0, flags = 0, marks = 0;
    for (const auto& m : live) {
        duplicates += m.status == "D";
        invalid += m.status == "I";
        flags += !m.flag.empty();
        marks += !m.mark.empty();
    }
    EXPECT_GT(duplicates, 10);
    EXPECT_GT(invalid, 10);
    EXPECT_GT(flags, 10);
    EXPECT_GT(marks, 10);

    ASSERT_EQ(RunScanDups(DescriptorOf(VsContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(AllMarks(), live);
    EXPECT_EQ(VsScore(), liveScore);
}

INSTANTIATE_TEST_SUITE_P(VkshirSeeds, VkshirProperty,
                         ::testing::Values(Params{1, true, "VK2OWN"}, Params{7, true, "VK3OWN/P"},
                                           Params{42, false, "JA1OWN"}, Params{2026, false, "W1OWN"}));
