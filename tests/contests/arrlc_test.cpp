// ARRL International DX: the received exchange of each side, points and
// keys per band, the state and province names, the to-work list, the
// summary, the score labels and the statistics dispatch.
#include "contests/arrlc.h"

#include "contests/contest_table.h"
#include "dx_fixture.h"
#include "random_calls.h"
#include "contests/stat_bins.h"

#include <sstream>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// The words of a text, one blank between them.
std::string Words(const wxString& text)
{
    // Extraction with >> skips any run of blanks, so the tests compare a padded summary line by
    // its words and not by its column widths.
    std::istringstream in(text.ToStdString());
    std::string word, out;
    while (in >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

// Country names as DxLookupCountry returns them, with the continent in brackets. The fixture
// writes these constants to the configuration, the exchange cases pass them as the worked country
// and the random log compares lookups with them, so the text has to stay the same in all three
// uses.
const char* const Usa = "United States (NA)";
const char* const Canada = "Canada (NA)";

// Fixture for one station logging contacts through LogAR. It starts on the DX side, and a test
// that needs the other side calls WveSide before its first contact, because the side decides which
// contacts count and what is sent.
class ArrlTest : public DxLogTest<ArContestNumber> {
protected:
    void SetUp() override
    {
        // The base class sets up first, then the country names and the DX side are laid over its
        // configuration.
        DxLogTest<ArContestNumber>::SetUp();
        SetField(Config().cf_UsaName, W(Usa));
        SetField(Config().cf_CanadaName, W(Canada));
        DxSide();
    }
    // A German station sending 100 W.
    void DxSide()
    {
        Own(wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"));
        Config().cf_ArrlSide = 0;
        // The power is the exchange a DX station sends: the first row's sql_nmbSent is expected to
        // be 100 here, and MA from cf_State after WveSide.
        Config().cf_TxOutput = 100;
    }
    // A station in Massachusetts.
    void WveSide()
    {
        Own(wxT("W1OWN"), wxT("United States"), wxT("NA"));
        Config().cf_ArrlSide = 1;
        SetField(Config().cf_State, wxT("MA"));
    }
    // Enters one contact and logs it, with the lookup of the call passed alongside. The result
    // tells whether a row was stored, so a test can check a refusal and its message without
    // reading the table.
    LogResult Log(const wxString& call, const wxString& band, const wxString& rcvd, const wxString& mode = wxT("CW "))
    {
        EntryFields e = Entry(call, band, mode, rcvd);
        e.nmbRcvd = rcvd;  // an empty field stays empty
        // A phone contact goes out with a two-digit report; in other modes exchSent keeps what
        // Entry filled in.
        if (mode == wxT("SSB"))
            e.exchSent = wxT("59");
        return LogAR(e, Looked(call));
    }
    // Status, points, sql_nPref, sql_nCtry, sql_rptRcvd and sql_nmbRcvd.
    std::vector<std::string> Row(std::size_t i)
    {
        // Trimming lets the expected values be written without column padding. The at() calls
        // throw on a missing row, so callers compare the row count with ASSERT_EQ before they
        // loop.
        return {Trim(Column("sql_Status").at(i)), Trim(Column("sql_Points").at(i)), Trim(Column("sql_nPref").at(i)),
                Trim(Column("sql_nCtry").at(i)),  Trim(Column("sql_rptRcvd").at(i)), Trim(Column("sql_nmbRcvd").at(i))};
    }
};

}  // namespace

TEST_F(ArrlTest, ReceivedExchangeByTheWorkedCountry)
{
    // One received text and its outcome. When ok is true, report and number are compared and error
    // stays empty; when it is false, only error is compared. A text without a report takes the
    // usual one of the mode, so "ma" in SSB gives 59 and MA. Codes must be complete: PEI passes,
    // while its parts PE and EI are refused.
    struct Case {
        bool wve;
        const char* country;
        const char* text;
        const char* mode;
        bool ok;
        const char* report;
        const char* number;
        const char* error;
    } const cases[] = {
        // DX side working W/VE stations: whole codes of the country's list,
        // trimmed and upper-cased.
        {false, Usa, "599MA", "CW ", true, "599", "MA", ""},
        {false, Usa, " 599 ma ", "CW ", true, "599", "MA", ""},
        {false, Usa, "ma", "SSB", true, "59", "MA", ""},
        {false, Canada, "59pei", "SSB", true, "59", "PEI", ""},
        {false, Canada, "599PE", "CW ", false, "", "", "ERR: Invalid/NO Rcvd Report/exchange!"},
        {false, Canada, "599EI", "CW ", false, "", "", "ERR: Invalid/NO Rcvd Report/exchange!"},
        {false, Usa, "599ZZ", "CW ", false, "", "", "ERR: Invalid/NO Rcvd Report/exchange!"},
        {false, Usa, "599ON", "CW ", false, "", "", "ERR: Invalid/NO Rcvd Report/exchange!"},
        {false, Usa, "59ZZ", "CW ", false, "", "", "ERR: Invalid Rcvd Report!"},
        {false, Usa, "", "CW ", false, "", "", "ERR: Invalid/NO Rcvd Report/exchange!"},
        // A DX station sends its power.
        {false, "Japan (As)", "599100", "CW ", true, "599", "0100", ""},
        {true, "Fed. Rep. of Germany (Eu)", "599100", "CW ", true, "599", "0100", ""},
        {true, "Fed. Rep. of Germany (Eu)", "5KW", "SSB", false, "", "", "ERR: Invalid/NO Rcvd Report/exchange!"},
        {true, Canada, "599ON", "CW ", true, "599", "ON", ""},
        {true, Usa, "", "CW ", false, "", "", "ERR: Invalid/NO Rcvd Report/exchange!"},
        // An unknown country: only the report is checked.
        {false, "", "599MA", "CW ", true, "599", "MA", ""},
        {true, "", " 59 ma", "SSB", true, "59", "MA", ""},
        {true, "", "", "CW ", true, "599", "", ""},
        {false, "", "59MA", "CW ", false, "", "", "ERR: Invalid Rcvd Report!"},
        {true, "", "600100", "CW ", false, "", "", "ERR: Invalid Rcvd Report!"},
        {true, "", "600", "CW ", true, "599", "0600", ""},  // a power alone
    };
    for (const Case& c : cases) {
        // The side is set anew for each case, because the same country is judged differently:
        // Canada has to send a province to either side, but Germany sends its power.
        Config().cf_ArrlSide = c.wve ? 1 : 0;
        SCOPED_TRACE(std::string(c.country) + " [" + c.text + "] " + c.mode);
        const ArReceivedCheck r = ArCheckReceived(W(c.country), W(c.text), W(c.mode));
        EXPECT_EQ(r.received.ok, c.ok);
        // A refused text is checked by its message alone. "599ZZ" in CW has a good report and a
        // bad code, while "59ZZ" in CW already fails on the report, and the two messages differ.
        if (c.ok) {
            EXPECT_EQ(r.received.report, W(c.report));
            EXPECT_EQ(r.received.number, W(c.number));
        } else {
            EXPECT_EQ(W(r.error), W(c.error));
        }
    }
}

TEST_F(ArrlTest, DxSidePointsAndStateKeysPerBand)
{
    // The contacts are stored in the order of the expected rows below. A state key is written to
    // sql_nPref by the first contact that brings it on a band: K1ABC still earns 3 points for MA
    // on 20 m but gets no key, and W1AW on 15 m gets MA again.
    ASSERT_TRUE(Log(wxT("W1AW"), wxT(" 20 m "), wxT("599ma")).stored);
    ASSERT_TRUE(Log(wxT("K1ABC"), wxT(" 20 m "), wxT("599 MA ")).stored);  // MA again on 20 m
    ASSERT_TRUE(Log(wxT("W1AW"), wxT(" 15 m "), wxT("599MA")).stored);     // a new band
    ASSERT_TRUE(Log(wxT("VE3XY"), wxT(" 20 m "), wxT("599ON")).stored);
    ASSERT_TRUE(Log(wxT("W1AW"), wxT(" 20 m "), wxT("599MA")).stored);     // repeat
    ASSERT_TRUE(Log(wxT("JA1ABC"), wxT(" 20 m "), wxT("599100")).stored);  // DX to DX
    ASSERT_TRUE(Log(wxT("KL7AB"), wxT(" 20 m "), wxT("599100")).stored);   // Alaska is DX
    ASSERT_TRUE(Log(wxT("QQ1AB"), wxT(" 20 m "), wxT("599NY")).stored);    // unknown country
    ASSERT_TRUE(Log(wxT("DL1AA/MM"), wxT(" 20 m "), wxT("599100")).stored);
    // A code that is not one of the country's is refused.
    LogResult refused = Log(wxT("N2XX"), wxT(" 20 m "), wxT("599ZZ"));
    // Refused contacts must leave no row behind; the row count below would otherwise be eleven
    // instead of nine.
    EXPECT_FALSE(refused.stored);
    EXPECT_EQ(refused.msgLine2, W("ERR: Invalid/NO Rcvd Report/exchange!"));
    refused = Log(wxT("N2XX"), wxT(" 20 m "), wxT("59ZZ"));
    EXPECT_FALSE(refused.stored);
    EXPECT_EQ(refused.msgLine2, W("ERR: Invalid Rcvd Report!"));

    const std::vector<std::vector<std::string>> expected = {
        {"", "3", "MA", "", "599", "MA"},   {"", "3", "", "", "599", "MA"},       {"", "3", "MA", "", "599", "MA"},
        {"", "3", "ON", "", "599", "ON"},   {"D", "0", "", "", "599", "MA"},      {"I", "0", "", "", "599", "0100"},
        {"I", "0", "", "", "599", "0100"},  {"I", "0", "", "", "599", "NY"},      {"I", "0", "", "", "599", "0100"},
    };
    ASSERT_EQ(Column("sql_Status").size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Row(i), expected[i]) << i;
    EXPECT_EQ(Trim(Column("sql_nmbSent").at(0)), "100");

    ContestDbUse use;
    EXPECT_EQ(ArScore(use.db()), 4 * 3 * 3);  // MA twice, ON; four counted contacts
}

TEST_F(ArrlTest, WveSidePointsAndCountryKeysPerBand)
{
    WveSide();
    ASSERT_TRUE(Log(wxT("DL1AA"), wxT(" 20 m "), wxT("599100")).stored);
    ASSERT_TRUE(Log(wxT("DK2BB"), wxT(" 20 m "), wxT("5991000")).stored);  // Germany again on 20 m
    // No report is typed here, so the whole text is the power: the row is expected to hold 599 and
    // 0100. Powers are padded to four digits, as "59905" further down becomes 0005.
    ASSERT_TRUE(Log(wxT("DL1AA"), wxT(" 40 m "), wxT("100")).stored);
    ASSERT_TRUE(Log(wxT("VE3XY"), wxT(" 20 m "), wxT("599ON")).stored);  // the same side
        ASSERT_TRUE(Log(wxT("KH6AB"), wxT(" 20 m "), wxT("59905")).stored);  // Hawaii is DX
    ASSERT_TRUE(Log(wxT("SM5CC/MM"), wxT(" 20 m "), wxT("599100")).stored);
    ASSERT_TRUE(Log(wxT("W1OWN"), wxT(" 20 m "), wxT("599MA")).stored);
    // A repeat is judged per band: DL1AA was worked on 20 m in the first contact, so this one gets
    // status D, while the 40 m contact in between counted in full.
    ASSERT_TRUE(Log(wxT("DL1AA"), wxT(" 20 m "), wxT("599100")).stored);
    const LogResult refused = Log(wxT("JA1ABC"), wxT(" 20 m "), wxT(""));
    EXPECT_FALSE(refused.stored);
    EXPECT_EQ(refused.msgLine2, W("ERR: Invalid/NO Rcvd Report/exchange!"));
    EXPECT_EQ(refused.pendingKey, 346);

    const std::vector<std::vector<std::string>> expected = {
        {"", "3", "", "Fed. Rep. of Germany", "599", "0100"},
        {"", "3", "", "", "599", "1000"},
        {"", "3", "", "Fed. Rep. of Germany", "599", "0100"},
        {"I", "0", "", "", "599", "ON"},
        {"", "3", "", "Hawaii", "599", "0005"},
        {"", "3", "", "", "599", "0100"},  // a mobile brings no country
        {"I", "0", "", "", "599", "MA"},   // the own call
        {"D", "0", "", "", "599", "0100"},
    };
    ASSERT_EQ(Column("sql_Status").size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Row(i), expected[i]) << i;
    EXPECT_EQ(Trim(Column("sql_nmbSent").at(0)), "MA");
    ContestDbUse use;
    // Five contacts at 3 points make 15. The three keys are Germany on 20 m, Germany on 40 m and
    // Hawaii on 20 m, which gives 45.
    EXPECT_EQ(ArScore(use.db()), 3 * 15);
}

TEST(ArrlNames, StateAndProvinceNames)
{
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"599MA", "Massachusetts"}, {"59 ma ", "Massachusetts"}, {"ON", "Ontario (VE3, VA3)"},
        {"599NWT", "Northwest Territories (VE8)"},
        {"599NW", ""},              {"PE", ""},                  {"599XX", "(Unknown)"}, {"599", ""},
        {"X", ""},                  {"599ABCD", "(Unknown)"},
    };
    // NW and PE, the beginnings of NWT and PEI, give an empty name, as do a lone report and a
    // single letter. XX and ABCD give "(Unknown)" instead.
    for (const auto& c : cases)
        EXPECT_EQ(ARStateProvName(W(c.code)), W(c.name)) << c.code;

    EXPECT_TRUE(ArStateProvLine(wxT("  ")).clear);
    EXPECT_EQ(ArStateProvLine(wxT("599MA")).text, W("Stat/Prov: Massachusetts"));
    EXPECT_EQ(ArStateProvLine(wxT("599XX")).text, W("Stat/Prov: (Unknown)"));
    // Third outcome beside a blank field and a name: clear is false and the text is empty, so a
    // caller must look at clear and not take an empty text for an empty field.
    const ArStateLine none = ArStateProvLine(wxT("599NW"));
    EXPECT_FALSE(none.clear);
    EXPECT_TRUE(none.text.empty());
}

TEST_F(ArrlTest, ToWorkListOfTheBandShownAndTheSummary)
{
    ASSERT_TRUE(Log(wxT("W1AW"), wxT(" 20 m "), wxT("599MA")).stored);
    ASSERT_TRUE(Log(wxT("VE3XY"), wxT(" 20 m "), wxT("599ON")).stored);
    ASSERT_TRUE(Log(wxT("K1ABC"), wxT(" 15 m "), wxT("599NY")).stored);
    ASSERT_TRUE(Log(wxT("W1AW"), wxT(" 20 m "), wxT("599MA")).stored);  // repeat
    ArWorkedCodes codes;
    DxTotals totals;
    {
        // Codes and totals are read within this block; the lists, summary and labels below work
        // from these two copies and need no database.
        ContestDbUse use;
        codes = ArWorkedCodesOf(use.db());
        totals = DxTotalsOf(use.db(), ArParams(), wxT("Single Op All Bands"), wxT(" 20 m "));
    }
    const ArToWork on20 = ArToWorkOn(codes, wxT(" 20 m "));
    // The full list has 49 states and 14 provinces, as the untouched 40 m and 15 m figures show.
    // MA and ON are gone on 20 m, and the repeat of W1AW takes nothing more off.
    EXPECT_EQ(on20.states, 48);
    EXPECT_EQ(on20.provinces, 13);
    // The blank after the code makes the search match the end of a code too. Provinces follow the
    // states after "--", with AB at their head.
    EXPECT_EQ(on20.list.Find(wxT("MA ")), wxNOT_FOUND);
    EXPECT_EQ(on20.list.Find(wxT("ON ")), wxNOT_FOUND);
    EXPECT_NE(on20.list.Find(wxT("NY ")), wxNOT_FOUND);
    EXPECT_NE(on20.list.Find(wxT("-- AB ")), wxNOT_FOUND);
    const ArToWork on15 = ArToWorkOn(codes, wxT(" 15 m "));
    EXPECT_EQ(on15.states, 48);
    EXPECT_EQ(on15.provinces, 14);
    EXPECT_EQ(ArToWorkOn(codes, wxT(" 40 m ")).states, 49);

    const std::vector<SummaryLine> lines = ArSummary(totals, codes, wxT(" 20 m "), {});
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_TRUE(lines[3].current);
    EXPECT_EQ(Words(lines[3].text), "> 20 m 2 6 1 1");  // counted contacts, points, states, provinces
    EXPECT_EQ(Words(lines[4].text), "15 m 1 3 1 0");
    EXPECT_EQ(lines[7].text, W("To work:  States: 48 -- Provs: 13"));
    EXPECT_EQ(lines[9].text, on20.list);

    // Over all bands there are three counted contacts with 9 points, and two states plus one
    // province as keys: 9 times 3 is 27.
    const ScoreBox all = ArScoreLabels(totals, codes, wxT("Single Op All Bands"), wxT(" 20 m "));
    EXPECT_EQ(all.labels.at(0).text, W("QSOs     Pnts.\n   3         9"));
    EXPECT_EQ(all.labels.at(1).text, W("State + Prov:\n   2          1"));
    EXPECT_EQ(all.labels.at(2).text, W("          Score:\n            27"));
    // A single-band entry on 20 m: the 15 m contact is left out.
    {
        ContestDbUse use;
        // The category is applied when the totals are collected, so they have to be read again for
        // a single-band entry; passing the new category to the labels alone would not be enough.
        // On 20 m there remain 6 points and two keys, hence 12.
        totals = DxTotalsOf(use.db(), ArParams(), wxT("Single Op 20M"), wxT(" 20 m "));
    }
    const ScoreBox one = ArScoreLabels(totals, codes, wxT("Single Op 20M"), wxT(" 20 m "));
    EXPECT_EQ(one.labels.at(0).text, W("QSOs     Pnts.\n   2         6"));
    EXPECT_EQ(one.labels.at(1).text, W("State + Prov:\n   1          1"));
    EXPECT_EQ(one.labels.at(2).text, W(" 20 m  Score:\n            12"));
}

TEST_F(ArrlTest, WveSummaryCountsCountries)
{
    WveSide();
    ASSERT_TRUE(Log(wxT("DL1AA"), wxT(" 20 m "), wxT("599100")).stored);
    ASSERT_TRUE(Log(wxT("JA1ABC"), wxT(" 20 m "), wxT("599100")).stored);
    ASSERT_TRUE(Log(wxT("VE3XY"), wxT(" 20 m "), wxT("599ON")).stored);
    DxTotals totals;
    {
        ContestDbUse use;
        totals = DxTotalsOf(use.db(), ArParams(), wxT("Single Op All Bands"), wxT(" 20 m "));
    }
    // The W/VE side has no to-work list, so empty codes will do and the summary is four lines
    // shorter than on the DX side. VE3XY is on the same side and adds nothing to the two contacts,
    // 6 points and two countries.
    const std::vector<SummaryLine> lines = ArSummary(totals, {}, wxT(" 20 m "), {});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(Words(lines[3].text), "> 20 m 2 6 2");
    const ScoreBox box = ArScoreLabels(totals, {}, wxT("Single Op All Bands"), wxT(" 20 m "));
    EXPECT_EQ(box.labels.at(1).text, W("Countries:\n   2"));
    EXPECT_EQ(box.labels.at(2).text, W("          Score:\n            12"));
    EXPECT_EQ(W(ArSummaryHeader(Config())), W("Band       QSO      Pnts    Countries"));
}

TEST_F(ArrlTest, StatisticsCollectorServesContest14)
{
    ASSERT_TRUE(Log(wxT("W1AW"), wxT(" 20 m "), wxT("599MA")).stored);
    ASSERT_TRUE(Log(wxT("VE3XY"), wxT(" 20 m "), wxT("599ON")).stored);
    StatBins bins;
    CollectContestStats(DescriptorOf(ArContestNumber), wxT("All"), bins);
    int qsos = 0, keys = 0;
    // Summing over the hours keeps the check independent of the hour in which the contacts fall.
    // The points field of an hour holds the new keys here, MA and ON, and not the 6 contact
    // points.
    for (const StatHour& h : bins.hours) {
        qsos += h.qsos;
        keys += h.points;
    }
    EXPECT_EQ(qsos, 2);
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(bins.period.activeLast, 48);
}

namespace {

// The parameter is the side, true for W/VE, and the seed of the random log.
class ArrlProperty : public ArrlTest, public ::testing::WithParamInterface<std::pair<bool, unsigned>> {};

}  // namespace

// Random logs from both sides, scored contact by contact through Log QSO and
// then re-scored, keep every status, point and key and the score.
TEST_P(ArrlProperty, LiveScoringAndRescoreAgree)
{
    const auto [wve, seed] = GetParam();
    if (wve)
        WveSide();
    const char* const stations[] = {"W1AW",  "K1ABC", "N2XX",   "W6YY/P", "VE3XY", "VA7AB", "KL7AB", "KH6AB",
                                    "DL1AA", "SM5CC", "JA1ABC", "PY2AA",  "QQ1AB", "OWN",   "DL1AA/MM"};
    const char* const bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
    // Lower case and stray blanks are mixed in on purpose, since the received code is trimmed and
    // upper-cased before it is stored.
    const char* const states[] = {"MA", "ma ", "NY", " ct", "TX", "WY"};
    const char* const provinces[] = {"ON", "pei", "NWT", "bc "};
    RandomPick pick(seed);
    std::int64_t t = *ContactSeconds(wxT("2027-02-20 00:00:00"));
    const wxString own = GetField(Config().cf_OwnCall);
    for (int i = 0; i < 300; ++i) {
        const wxString call = PickStation(pick, stations, own);
        // About a third of the contacts keep the time of the one before, so the log also holds
        // equal times; the others move on by less than five minutes.
        t += pick(3) == 0 ? 0 : pick(300);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        const wxString country = DxLookupCountry(call);
        // Half of the contacts come without a report, which is then filled in from the mode. What
        // follows must suit the worked country, because a wrong code would be refused: a state, a
        // province or a power, and any code for an unknown country, where just the report is
        // checked.
        wxString rcvd = pick(2) ? wxT("599") : wxT("");
        if (country == W(Usa))
            rcvd += W(pick.From(states));
        else if (country == W(Canada))
            rcvd += W(pick.From(provinces));
        else if (country.empty())
            rcvd += W(pick.From(states));
        else
            rcvd += wxString::Format(wxT("%d"), 5 + pick(1500));
        const LogResult r = Log(call, W(pick.From(bands)), rcvd);
        // A refused contact would make the log shorter than planned, so the test stops at once and
        // shows the call, the text and the message.
        ASSERT_TRUE(r.stored) << call << " " << rcvd << ": " << r.msgLine1 << r.msgLine2;
    }
    // Both checks need the complete log, so they run after the loop, with the same scoring
    // parameters that the totals use.
    ExpectRescoreKeeps(ArParams());
    ExpectAdifRoundTripKeeps(ArParams());
}

// Two seeds for each side; a failing log can be repeated from its side and seed.
INSTANTIATE_TEST_SUITE_P(ArrlSeeds, ArrlProperty,
                         ::testing::Values(std::make_pair(false, 1u), std::make_pair(false, 2027u),
                                           std::make_pair(true, 7u), std::make_pair(true, 2027u)));
