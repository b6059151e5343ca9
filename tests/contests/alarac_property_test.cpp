// Random ALARA logs (OM stations, bad exchanges saved anyway, contacts at the
// edges of the repeat window, repeats in every group of modes) scored contact
// by contact through Log QSO and then re-scored give the same status,
// points, keys, names and score.
#include "contests/alarac.h"

#include "aus_fixture.h"
#include "contests/contest_table.h"
#include "core/text_field.h"
#include "scoring/scans.h"

#include <random>

using namespace testing_support;

namespace {

// VK3XY is the beginning of VK3XYZ, so a repeat check that compared only the start of a call would
// make the two scorings or the counts go wrong. The list is short so that stations come round
// again inside the hour.
const char* const Stations[] = {"VK2ABC", "VK3XY", "VK4AAA", "ZL1AAA", "VK5ZZ", "VK3XYZ", "W1AW", "VK6YL"};
const char* const Bands[] = {" 80 m ", " 40 m ", " 20 m ", " E/Lnk"};
const char* const Modes[] = {"CW ", "SSB", "AM ", "FM "};
// Some of these are good in one mode only: "57012" is 57 and 012 on phone, while "599123" is 599
// and 123 on CW but is refused on phone. "0" is refused and leads to the save question.
const char* const Received[] = {"5", "57012", "A", "57A", "599123", "0", "1234", "X", "12"};
// Names with and without a letter, in both cases, plus "o:" with nothing after it. A name without
// a letter takes the one drawn from Types.
const char* const Names[] = {"Ann", "m: Bea", "N: Cy", "O: Dot", "o:", "Ed", "X: Fay"};
const char* const Types[] = {"O", "M", "N"};

// The category matters as much as the seed: only an "OM" station has contacts turned invalid by
// the letter of the name.
struct Params {
    unsigned seed;
    const char* category;
};

class AlarcProperty : public AusLogTest<AlContestNumber>, public ::testing::WithParamInterface<Params> {};

}  // namespace

// The log is built contact by contact with random times, calls and exchanges, its verdicts are
// kept, and the re-score of all bands must then reproduce them exactly. A difference means that
// the live check and the re-score apply a rule differently.
TEST_P(AlarcProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    SetField(Config().cf_Category, wxString::FromUTF8(p.category));
    ScriptedAsker asker;
    std::mt19937 rng(p.seed);
    // The remainder of the raw generator value is used rather than a standard distribution,
    // because the sequence of mt19937 is fixed by the standard and that of the distributions is
    // not. A seed thus gives the same log with every library.
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    std::int64_t t = *ContactSeconds(wxT("2026-04-04 06:00:00"));
    int asked = 0;
    EntryFields last;
    for (int i = 0; i < 400; ++i) {
        // Steps that land on the window's edges: 59 and 60 minutes, and
        // the last second of a minute.
        switch (pick(10)) {
        case 0:
            t += 59 * 60;
            break;
        case 1:
            // Moves to second 0 of the minute 60 minutes on: 06:10:25 becomes 07:10:00. That is 59
            // minutes 35 seconds later, but 60 minutes when whole minutes are compared.
            t += 60 * 60 - (t % 60);
            break;
        case 2:
            t += 59 - (t % 60);
            break;
        default:
            // From 0 to 149 seconds, so two contacts may also share the same second.
            t += static_cast<std::int64_t>(pick(150));
            break;
        }
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        // Often the last station again, on its band, so that the window's
        // edges are met.
        EntryFields e = last;
        // The first round must draw, as there is no last station yet. Afterwards one round in
        // three keeps the call, any /P and the band, while the mode is drawn anew, which brings
        // repeats within and across mode groups.
        if (i == 0 || pick(3) != 0) {
            e.callSign = wxString::FromUTF8(Stations[pick(std::size(Stations))]);
            if (pick(5) == 0)
                e.callSign += wxT("/P");
            e.band = wxString::FromUTF8(Bands[pick(std::size(Bands))]);
        }
        // EchoLink goes with VoIP only, so the mode is not drawn for it.
        e.mode = e.band == wxT(" E/Lnk") ? wxString(wxT("VoIP")) : wxString::FromUTF8(Modes[pick(std::size(Modes))]);
        last = e;
        // One contact in eight has the sent report "5", which is refused on phone and so raises
        // the save question even when the received exchange is good.
        e.exchSent = pick(8) == 0 ? wxString(wxT("5")) : AlDefaultReport(e.mode);
        e.nmbRcvd = wxString::FromUTF8(Received[pick(std::size(Received))]);
        e.nameCmnt = wxString::FromUTF8(Names[pick(std::size(Names))]);
        const wxString type = wxString::FromUTF8(Types[pick(std::size(Types))]);
        const bool yes = pick(4) != 0;
        // The answer is queued before it is known whether a question will come. If none does, it
        // is cleared below; left in the queue it would answer a later contact's question.
        asker.Queue(yes ? Answer::Yes : Answer::No);
        const AlLogResult r = LogAL(e, type, wxT("Australia (OC)"));
        if (r.asked) {
            ++asked;
            ASSERT_EQ(r.log.stored, yes);
        } else {
            asker.answers.clear();
            ASSERT_TRUE(r.log.stored) << e.callSign;
        }
    }
    const auto live = Verdicts();
    const std::vector<wxString> liveNames = Column("sql_Name");
    std::int64_t liveScore = 0;
    {
        // The block ends this use of the database before the re-score starts; the score is kept in
        // a plain number for the comparison at the end.
        ContestDbUse use;
        liveScore = AlCount(use.db()).score;
    }
    int duplicates = 0, invalid = 0, counted = 0;
    for (const auto& v : live) {
        duplicates += v.status == "D";
        invalid += v.status == "I";
        counted += v.status.empty();
    }
    // These lower limits keep the test from passing on a log that has hardly any questions,
    // repeats, invalid or counted contacts, where agreement would prove little.
    EXPECT_GT(asked, 50);
    EXPECT_GT(duplicates, 5);
    EXPECT_GT(invalid, 10);
    EXPECT_GT(counted, 50);

    ASSERT_EQ(RunScanDups(DescriptorOf(AlContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
    EXPECT_EQ(Column("sql_Name"), liveNames);
    ContestDbUse use;
    EXPECT_EQ(AlCount(use.db()).score, liveScore);
}

// The seeds are fixed, so a failure can be repeated. "OM" is run with two of them because it adds
// the rule on the worked station's letter.
INSTANTIATE_TEST_SUITE_P(AlarcSeeds, AlarcProperty,
                         ::testing::Values(Params{1, "YL Member"}, Params{7, "OM"}, Params{42, "YL Non-Member"},
                                           Params{2026, "OM"}));
