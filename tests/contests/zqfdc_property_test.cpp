// Random Tarquell logs scored contact by contact through Log QSO and then
// re-scored give the same status, points and headings: VK, ZL, P2 and other
// stations in their portable forms, the own call, HF and VHF-and-up bands,
// all five modes, times on both sides of the block edges and of midnight,
// locators and typed distances, for home and portable stations in and out of
// the area.
#include "contests/contest_table.h"
#include "contests/zqfdc.h"

#include "aus_fixture.h"
#include <algorithm>
#include "random_calls.h"
#include "core/text_field.h"
#include "scoring/scans.h"

using namespace testing_support;

namespace {

const char* const Stations[] = {"VK2ABC", "VK3XY", "ZL1AB", "P29AB", "DL1ABC", "JA1XYZ", "AX4ZZ", "OWN"};
const char* const Bands[] = {" 20 m ", " 40 m ", "  6 m ", "  2 m ", " 70 cm"};
const char* const Modes[] = {"CW ", "SSB", "AM ", "FM ", "DIG"};
// Received exchanges of the CW class (report of three digits) and of phone.
const char* const ReceivedCw[] = {"12", "599012P", "599034", "5M", "1234", "599007QQ", "5991234"};
const char* const ReceivedPhone[] = {"12", "59012P", "59034", "5M", "1234", "59007QQ", "591234M"};
const char* const Locators[] = {"", "QF56od", "QF57ab near", "QF44mm", "QF22le;Ann", "PF95ja", "RE78ir",
                                "QF56", "125", "310 km"};

struct Params {
    unsigned seed;
    bool vk, portable;
};

class ZqfdcProperty : public AusLogTest<ZqContestNumber>, public ::testing::WithParamInterface<Params> {};

}  // namespace

TEST_P(ZqfdcProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    Config().cf_VkStn = p.vk ? 1 : 0;
    Config().cf_PortStn = p.portable ? 1 : 0;
    SetField(Config().cf_ActvLctr, wxT("QF56od"));
    const wxString own = wxT("VK2OWN");
    RandomPick pick(p.seed);
    std::int64_t t = *ContactSeconds(wxT("2026-03-07 01:00:00"));
    for (int i = 0; i < 400; ++i) {
        // Time goes on: to the last minutes of a block (blocks start at
        // 01:00), the first minutes of the next, or a little.
        const std::int64_t toEdge = 3 * 3600 - (t - 3600) % (3 * 3600);
        std::int64_t next = t + 20 + pick(200);
        switch (pick(12)) {
        case 0:
            next = t + toEdge - 60 * (1 + pick(6));
            break;
        case 1:
            next = t + toEdge + 60 * pick(7);
            break;
        default:
            break;
        }
        t = std::max(t + 1, next);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        const wxString base = PickStation(pick, Stations, own);
        const wxString call = DecoratedCall(base, pick(6), {"/P", "/M", "VK3/"});
        const wxString mode = wxString::FromUTF8(pick.From(Modes));
        const bool cw = mode == wxT("CW ") || mode == wxT("DIG");
        EntryFields e = Entry(call, wxString::FromUTF8(pick.From(Bands)), mode,
                              wxString::FromUTF8(cw ? pick.From(ReceivedCw) : pick.From(ReceivedPhone)));
        e.nameCmnt = wxString::FromUTF8(pick.From(Locators));
        const LogResult r = LogZQ(e);
        ASSERT_TRUE(r.stored) << call << ": " << r.msgLine1 << r.msgLine2;
    }
    const auto live = Verdicts();
    // Headings with trailing blanks removed: a contact without one has an
    // empty text live and the clearing blank after a re-score.
    auto trimmedHeadings = [this] {
        std::vector<std::string> out;
        for (const wxString& h : Column("sql_Heading"))
            out.push_back(Trim(h));
        return out;
    };
    const auto headings = trimmedHeadings();
    int duplicates = 0, invalid = 0;
    for (const auto& v : live) {
        duplicates += v.status == "D";
        invalid += v.status == "I";
    }
    EXPECT_GT(duplicates, 5);
    EXPECT_GT(invalid, 5);

    ASSERT_EQ(RunScanDups(DescriptorOf(ZqContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
    EXPECT_EQ(trimmedHeadings(), headings);
    ASSERT_EQ(RunScanDups(DescriptorOf(ZqContestNumber), wxT("  2 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
    EXPECT_EQ(trimmedHeadings(), headings);
}

INSTANTIATE_TEST_SUITE_P(ZqfdcSeeds, ZqfdcProperty,
                         ::testing::Values(Params{1, true, false}, Params{7, true, true}, Params{42, false, false},
                                           Params{2026, false, true}));
