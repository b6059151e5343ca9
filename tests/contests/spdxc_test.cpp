// SP DX from both sides: the exchanges, the side rule and points, the keys
// per band, the question on a refused exchange, the grid's warnings, pick
// list and provinces still to work, the hourly bins, the multiplier pass of
// one mode, and random logs scored live then re-scored.
#include "contests/contest_table.h"
#include "contests/spdxc.h"

#include "contests/contest_texts.h"
#include "core/arcall.h"
#include "dx_fixture.h"
#include "sp_fixture.h"
#include "random_calls.h"
#include "contests/stat_bins.h"

#include <algorithm>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// The first member says which side the station is on. The country name is the same for both,
// because each side needs it to recognise a Polish contact.
const SpSide InPoland{true, wxT("Poland")};
const SpSide Outside{false, wxT("Poland")};

// Adds short helpers to the SP DX log fixture. The station is outside Poland until a test calls
// MoveToPoland(), which has to happen before the contacts it should affect are logged.
class SpdxcTest : public SpLogTest {
protected:
    // Logs one contact through LogSP, the same entry point that checks the exchange, asks the
    // question and scores. Band and mode are passed with their padding, such as " 20 m " and "CW
    // ", as the log stores them.
    SpLogResult Log(const char* call, const char* band, const char* mode, const char* rcvd)
    {
        EntryFields e = Entry(W(call), W(band), W(mode));
        e.nmbRcvd = W(rcvd);
        return LogSP(e, Looked(W(call)));
    }
    // Builds the grid model for a call still being typed, without logging it. The category is read
    // from the configuration at the time of the call, so a test that changes it must do so first.
    SpGridModel Grid(const char* call, const char* band, const char* mode = "SSB", const char* rcvd = "")
    {
        SpGridInput input;
        input.callText = W(call);
        input.band = W(band);
        input.mode = W(mode);
        input.rcvdText = W(rcvd);
        input.category = GetField(Config().cf_Category);
        input.country = DxLookupCountry(W(call));
        // A fixed 10 units for each character stands in for font measurement, which keeps text
        // padding the same on every machine.
        input.width = [](const wxString& text) { return 10 * static_cast<int>(text.length()); };
        ContestDbUse use;
        return SpGrid(use.db(), input);
    }
    // Trimming makes a blank column and an empty one compare equal, so the expected lists can use
    // "" for both.
    std::vector<std::string> Stored(const char* column) { return Trimmed(column); }
};

}  // namespace

// In Poland the text after the report is a serial, padded to four digits; outside it is one
// capital province letter. A missing report is filled in from the mode, so "12" on CW gives 599
// and 0012, while "57912345" splits into 579 and 12345 with no upper cut at four digits.
TEST(SpdxcRules, ReceivedExchangeOfEachSide)
{
    struct Case {
        bool inPoland;
        const char* text;
        const char* mode;
        bool ok;
        const char* report;
        const char* number;
    } const cases[] = {
        {true, "12", "CW ", true, "599", "0012"},
        {true, "5990012", "CW ", true, "599", "0012"},
        {true, "57912345", "CW ", true, "579", "12345"},
        {true, "591234", "SSB", true, "59", "1234"},
        {true, "6001234", "CW ", false, "", ""},
        {true, "12A", "CW ", false, "", ""},
        {true, "", "CW ", false, "", ""},
        {false, "59B", "SSB", true, "59", "B"},
        {false, "579K", "CW ", true, "579", "K"},
        {false, "Z", "CW ", true, "599", "Z"},
        {false, "599", "CW ", false, "", ""},
        {false, "59b", "SSB", false, "", ""},  // province letters are capitals
        {false, "59X", "SSB", false, "", ""},
        {false, "59BC", "SSB", false, "", ""},
        {false, "59B C", "SSB", false, "", ""},
        {false, "5B", "SSB", false, "", ""},
        {false, "600B", "CW ", false, "", ""},
    };
    // Report and number are compared only for accepted texts; for a refused one the parser's other
    // results are left unchecked.
    for (const Case& c : cases) {
        const DxReceived r = SpReceived(W(c.text), W(c.mode), c.inPoland ? InPoland : Outside);
        EXPECT_EQ(r.ok, c.ok) << c.text << "/" << c.mode;
        if (c.ok) {
            EXPECT_EQ(r.report, W(c.report)) << c.text;
            EXPECT_EQ(r.number, W(c.number)) << c.text;
        }
    }
}

// What Log QSO stores for a typed exchange is refused by the re-score's
// check exactly when the parser refused the typed text: an exchange saved
// after the question, never a good one.
TEST(SpdxcRules, StoredExchangeRefusedExactlyWhenTypedWasRefused)
{
    // The texts mix serials, provinces, signs, inner spaces and reports of the wrong length. Each
    // runs on both sides and in both modes, because the same text can be good in one combination
    // and refused in another: "59B" is fine on phone outside Poland but not in Poland.
    const char* const texts[] = {"", "1", "12", "0", "599", "5991", "59912", "5990012", "57912345", "-12", "+12",
                                 "599A", "599 12", "B", "59B", "599B", "059B", "599b", "b", "59BC", "59B C", " B",
                                 "59X", "5 B", "599-1", "59", "12B", "KB"};
    for (const SpSide& side : {InPoland, Outside})
        for (const char* mode : {"CW ", "SSB"})
            for (const char* text : texts) {
                const DxReceived r = SpReceived(W(text), W(mode), side);
                // An accepted exchange is checked in its parsed form, with any default report and
                // zero padding already applied, since that is what reaches the log.
                if (r.ok) {
                    EXPECT_FALSE(SpExchangeRefused(r.report, r.number, W(mode), side)) << text << "/" << mode;
                    continue;
                }
                // A refused text can only reach the log if it splits into a report and a rest. For
                // "59b" on phone these are 59 and b, and the re-score check must refuse that pair
                // too. Text that does not split is skipped, as there is nothing to store.
                const SpTypedExchange typed = SpSplitTyped(W(text), W(mode));
                if (typed.ok) {
                    EXPECT_TRUE(SpExchangeRefused(typed.report, typed.rest, W(mode), side)) << text << "/" << mode;
                }
            }
}

// From Poland, other countries count: 1 point in Europe, 3 elsewhere. From outside, only Poland
// counts, for 3 points. An empty country must count on neither side, so an unknown call is not
// mistaken for a non-Polish one.
TEST(SpdxcRules, SideRuleAndPoints)
{
    const DxStation polish{wxT("SP1OWN"), wxT("Poland"), wxT("Eu"), wxString(), wxString()};
    const DxStation german{wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"), wxString(), wxString()};
    struct Case {
        const char* country;
        const char* continent;
        bool countsInPoland;
        const char* pointsInPoland;
        bool countsOutside;
    } const cases[] = {
        {"Fed. Rep. of Germany", "Eu", true, "1", false},
        {"United States", "NA", true, "3", false},
        {"Japan", "As", true, "3", false},
        {"Poland", "Eu", false, "", true},
        {"", "", false, "", false},  // a country nobody knows
    };
    for (const Case& c : cases) {
        DxContact contact;
        contact.country = W(c.country);
        contact.continent = W(c.continent);
        EXPECT_EQ(SpCounts(contact, InPoland), c.countsInPoland) << c.country;
        EXPECT_EQ(SpCounts(contact, Outside), c.countsOutside) << c.country;
        // Points are asked for only when the side rule accepts the contact, the same order in
        // which scoring needs the two answers.
        if (c.countsInPoland) {
            EXPECT_EQ(SpPoints(contact, polish, InPoland), W(c.pointsInPoland)) << c.country;
        }
        if (c.countsOutside) {
            EXPECT_EQ(SpPoints(contact, german, Outside), wxT("3")) << c.country;
        }
    }
}

// Ten contacts cover each status in one log. Five count at 3 points, making 15, and four province
// keys are held: B and K and C on 20 m, B on 40 m. The score is therefore 15 x 4 = 60.
TEST_F(SpdxcTest, OutsidePolandProvincesPerBandRepeatsPerModeAndTheQuestion)
{
    ScriptedAsker asker;
    Log("SP5ABC", " 20 m ", "SSB", "59B");
    Log("SP6XYZ", " 20 m ", "SSB", "59B");   // the province is held on the band
    Log("SP6XYZ", " 20 m ", "CW ", "599K");  // another mode: no repeat
    Log("SP7AA", " 40 m ", "SSB", "B");      // held on another band only
    Log("DL1AA", " 20 m ", "SSB", "59B");    // not Polish
    Log("SP5ABC", " 20 m ", "SSB", "59C");   // a repeat
    Log("QQ1AB", " 20 m ", "SSB", "59C");    // a country nobody knows
    Log("DL1OWN", " 20 m ", "SSB", "59C");   // the own call
    // One answer is queued for the only contact that should raise the question. The later check
    // that exactly one question was asked proves that uncounted and repeated contacts with good
    // exchanges did not raise it.
    asker.Queue(Answer::Yes);
    EXPECT_TRUE(Log("SP9ZZ", " 20 m ", "SSB", "59b").log.stored);
    Log("SP9ZZ", " 20 m ", "SSB", "59C");  // the saved-anyway contact counts for nothing: no repeat

    // Only a counted contact blocks a later one. The repeat of SP5ABC brought province C but takes
    // no key, so C is still free for the last contact, which is no repeat of the refused SP9ZZ
    // entry before it.
    EXPECT_EQ(Stored("sql_Status"), (std::vector<std::string>{"", "", "", "", "I", "D", "I", "I", "i", ""}));
    EXPECT_EQ(Stored("sql_Points"), (std::vector<std::string>{"3", "3", "3", "3", "", "", "", "", "", "3"}));
    EXPECT_EQ(Stored("sql_nPref"), (std::vector<std::string>{"B", "", "K", "B", "", "", "", "", "", "C"}));
    EXPECT_EQ(Stored("sql_nCtry"), std::vector<std::string>(10, ""));
    EXPECT_EQ(Stored("sql_nmbRcvd")[8], "b");
    EXPECT_EQ(Stored("sql_rptRcvd")[8], "59");
    EXPECT_EQ(Stored("sql_nmbSent")[0], "0001");
    // Uncounted, repeated and saved-anyway contacts use up serials too, so the tenth contact sends
    // 0010 although only five count.
    EXPECT_EQ(Stored("sql_nmbSent")[9], "0010");
    EXPECT_EQ(Stored("sql_Country")[0], "Poland");
    EXPECT_EQ(Stored("sql_Contnt")[0], "Eu");
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W("Unknown RECEIVED Province code!\n\nSave it anyway?"));
    EXPECT_EQ(asker.asked[0].caption, W("Save Verification."));
    EXPECT_EQ(asker.asked[0].style, AskSaveAnyway | AskIconQuestion | AskCentre);
    ContestDbUse use;
    EXPECT_EQ(SpScore(use.db()), 15 * 4);
}

// In Poland the key is the country, held per band across modes. DL1AA on phone is no repeat and
// earns its point, but Germany was already taken on CW, so its key stays empty.
TEST_F(SpdxcTest, InPolandCountriesPerBandAndTheQuestionOnAnEmptyField)
{
    MoveToPoland();
    ScriptedAsker asker;
    const SpLogResult first = Log("DL1AA", " 20 m ", "CW ", "12");
    EXPECT_EQ(first.serialText, wxT("B"));
    Log("W1AW", " 20 m ", "CW ", "5791234");
    Log("DK2BB", " 20 m ", "CW ", "13");      // Germany is held on the band
    Log("SP5ABC", " 20 m ", "CW ", "14");     // Polish
    Log("DL1AA", " 20 m ", "SSB", "59123");   // another mode
    Log("DL1AA", " 20 m ", "CW ", "15");      // a repeat
    asker.Queue(Answer::Yes);
    Log("JA1ABC", " 20 m ", "CW ", "");       // saved anyway
    EXPECT_EQ(Stored("sql_Status"), (std::vector<std::string>{"", "", "", "I", "", "D", "i"}));
    EXPECT_EQ(Stored("sql_Points"), (std::vector<std::string>{"1", "3", "1", "", "1", "", ""}));
    EXPECT_EQ(Stored("sql_nCtry"),
              (std::vector<std::string>{"Fed. Rep. of Germany", "United States", "", "", "", "", ""}));
    EXPECT_EQ(Stored("sql_nPref"), std::vector<std::string>(7, ""));
    // Reports are filled in even for the empty field saved after the question: JA1ABC gets 599
    // with an empty number, and the re-score can still recognise it as refused.
    EXPECT_EQ(Stored("sql_rptRcvd"), (std::vector<std::string>{"599", "579", "599", "599", "59", "599", "599"}));
    EXPECT_EQ(Stored("sql_nmbRcvd"), (std::vector<std::string>{"0012", "1234", "0013", "0014", "0123", "0015", ""}));
    EXPECT_EQ(Stored("sql_nmbSent"), std::vector<std::string>(7, "B"));
    // A Polish station sends its province letter instead of a serial, so seven stored contacts
    // leave the serial counter at 1.
    EXPECT_EQ(Shell().NextSerial, 1);
}

// Errors in the call or the reports end the entry at once, without a question. Only an exchange
// whose report is good but whose province is not, such as "59X" or an empty field, reaches the
// asker. Call and sent-report errors go to the first message line, received ones to the second.
TEST_F(SpdxcTest, EntryErrorsAndTheQuestionAnsweredNo)
{
    ScriptedAsker asker;
    struct Case {
        const char* call;
        const char* sent;
        const char* rcvd;
        bool asked;
        const char* line1;
        const char* line2;
        int key;
    } const cases[] = {
        {"  ", "59", "59B", false, "ERR: No callsign!", "", 344},
        {"SP5ABC", "5", "59B", false, "ERR: Invalid/NO Sent Report!", "", 345},
        {"SP5ABC", "59", "5B", false, "", "ERR: Invalid Rcvd Report!", 346},
        {"SP5ABC", "59", "591B", false, "", "ERR: Invalid Rcvd Report!", 346},
        {"SP5ABC", "59", "59X", true, "", "ERR: Unknown Province Code!", 346},
        {"SP5ABC", "59", "", true, "", "ERR: Unknown Province Code!", 346},
    };
    for (const Case& c : cases) {
        // The asker collects its questions over the whole test, so the list is emptied for the
        // size check to see this case alone.
        asker.asked.clear();
        EntryFields e = Entry(W(c.call), wxT(" 20 m "), wxT("SSB"));
        e.exchSent = W(c.sent);
        e.nmbRcvd = W(c.rcvd);
        const SpLogResult r = LogSP(e, Looked(W(c.call)));  // the asker answers No
        EXPECT_FALSE(r.log.stored) << c.rcvd;
        EXPECT_EQ(r.asked, c.asked) << c.rcvd;
        EXPECT_EQ(asker.asked.size(), c.asked ? 1u : 0u) << c.rcvd;
        EXPECT_EQ(r.log.msgLine1, W(c.line1)) << c.rcvd;
        EXPECT_EQ(r.log.msgLine2, W(c.line2)) << c.rcvd;
        EXPECT_EQ(r.log.pendingKey, c.key) << c.rcvd;
        EXPECT_TRUE(r.log.beep);
    }
    // No case may leave a row behind or use up a serial, whether the entry failed outright or the
    // question was answered No.
    EXPECT_TRUE(Column("sql_Status").empty());
    EXPECT_EQ(Shell().NextSerial, 1);
}

TEST_F(SpdxcTest, SetUpOfEachSideAndTheSerialLabel)
{
    // The configured band is written with a capital M, yet the setup must still select "160 m "
    // from its list, so the match cannot depend on case.
    SetField(Config().cf_Band, wxT("160 M "));
    SetField(Config().cf_CurMode, wxT("SSB"));
    Shell().NextSerial = 12;
    SpSetup s = SpSetupControls(Config());
    EXPECT_EQ(s.setup.modes, (std::vector<wxString>{wxT("CW "), wxT("SSB")}));
    EXPECT_EQ(s.setup.modeSelection, 1);
    EXPECT_EQ(s.setup.sentReport, wxT("59"));
    EXPECT_EQ(s.setup.bands[s.setup.bandSelection], wxT("160 m "));
    EXPECT_EQ(GetField(Config().cf_CurMode), wxT("SSB"));
    EXPECT_EQ(Config().cf_BandMode[0], 1);
    // Serials below 1000 are shown as three spaced digits, so 12 becomes "0 1 2"; from 1000 on the
    // number is written plainly. The two SpSerialText checks at the end sit on either side of that
    // limit.
    EXPECT_EQ(s.infoLine, wxT("0 1 2"));
    EXPECT_EQ(s.rcvdTip, W("Enter the signal report and/or Province code."));
    MoveToPoland();
    SetField(Config().cf_CurMode, wxT("CW "));
    s = SpSetupControls(Config());
    EXPECT_EQ(s.setup.modeSelection, 0);
    // For the same CW choice ContestModeSel is 1 while modeSelection is 0, so the two values must
    // not be used in place of each other.
    EXPECT_EQ(Shell().ContestModeSel, 1);
    EXPECT_EQ(s.infoLine, wxT("B"));
    EXPECT_EQ(s.rcvdTip, W("Enter the signal report and/or serial number."));
    EXPECT_EQ(SpSerialText(999), wxT("9 9 9"));
    EXPECT_EQ(SpSerialText(1000), wxT("1000"));
}

// One logged contact, SP5ABC on phone with province B, is the background for all cases. Status 0
// is a contact that would count, 1 a repeat and -1 one the side rule rejects. SP5ABC on CW gives
// 0, because repeats are judged per mode.
TEST_F(SpdxcTest, GridOutsidePolandWarnsShowsTheProvinceAndThePickList)
{
    Log("SP5ABC", " 20 m ", "SSB", "59B");
    struct Case {
        const char* call;
        const char* mode;
        const char* rcvd;
        int status;
        const char* warning;
        const char* province;
        bool pickEnabled;
    } const cases[] = {
        {"SP6XYZ", "SSB", "59B", 0, "", "Prov:  Lubuskie", true},
        {"SP6XYZ", "SSB", "59D", 0, "", "Prov:  Dolnoslaskie ", true},
        {"SP6XYZ", "SSB", "59X", 0, "", "Unknown Province Code", true},
        {"SP6XYZ", "SSB", "59B C", 0, "", "Unknown Province Code", true},
        {"SP6XYZ", "SSB", "59", 0, "", "", true},
        {"SP5ABC", "SSB", "59X", 1, "", "", true},  // a repeat: no province test
        {"SP5ABC", "CW ", "599C", 0, "", "Prov:  Lodzkie", true},
        {"DL1AA", "SSB", "59B", -1, "Only SP contacts earn points!", "Prov:  Lubuskie", false},
        {"QQ1AB", "SSB", "", -1, "", "", false},
    };
    for (const Case& c : cases) {
        const SpGridModel m = Grid(c.call, " 20 m ", c.mode, c.rcvd);
        EXPECT_EQ(m.dx.entryStatus, c.status) << c.call << " " << c.rcvd;
        EXPECT_EQ(m.sideWarning, W(c.warning)) << c.call;
        EXPECT_EQ(m.provinceLine, W(c.province)) << c.call << " " << c.rcvd;
        // Only the unknown-code text clears provinceKnown. An empty line, as with "59" alone or on
        // a repeat, leaves it true, so a half-typed exchange is not flagged.
        EXPECT_EQ(m.provinceKnown, W(c.province) != W("Unknown Province Code")) << c.rcvd;
        // earnsPoints follows the side rule only: it stays true for a repeat and turns false just
        // for status -1.
        EXPECT_EQ(m.earnsPoints, c.status >= 0) << c.call;
        EXPECT_TRUE(m.pickList);
        EXPECT_EQ(m.pickListEnabled, c.pickEnabled) << c.call;
        EXPECT_TRUE(m.dx.message.empty());
    }
}

// The reverse side: a Polish call is warned about, and there is neither a pick list nor a province
// line, because the station receives serials.
TEST_F(SpdxcTest, GridInPolandWarnsOnPolishCalls)
{
    MoveToPoland();
    const SpGridModel polish = Grid("SP5ABC", " 20 m ", "CW ", "12");
    EXPECT_EQ(polish.sideWarning, W("Only non-SP contacts earn points!"));
    EXPECT_FALSE(polish.earnsPoints);
    EXPECT_FALSE(polish.pickList);
    EXPECT_TRUE(polish.provinceLine.empty());
    const SpGridModel german = Grid("DL1AA", " 20 m ", "CW ", "12");
    EXPECT_TRUE(german.sideWarning.empty());
    EXPECT_TRUE(german.earnsPoints);
}

// On 20 m B and K are held, which leaves 14 of the 16 provinces; on 40 m only C is held, which
// leaves 15. D stays on both lists although DL1AA sent it, since an uncounted contact holds no
// key.
TEST_F(SpdxcTest, SummaryProvincesToWorkOnTheBandShownAndScore)
{
    Log("SP5ABC", " 20 m ", "SSB", "59B");
    Log("SP6XYZ", " 20 m ", "CW ", "599K");
    Log("SP7AA", " 40 m ", "SSB", "59C");
    Log("DL1AA", " 20 m ", "SSB", "59D");  // counts for nothing
    const SpGridModel m20 = Grid("", " 20 m ");
    EXPECT_EQ(m20.toWorkCount, 14);
    EXPECT_EQ(m20.toWork, wxT("C D F G J L M O P R S U W Z "));
    // Six band rows come first, then the to-work heading and the list itself. Row 3 is the band
    // shown, marked with an arrow: 2 contacts, 6 points, 2 provinces.
    ASSERT_EQ(m20.dx.summary.size(), 8u);
    EXPECT_TRUE(m20.dx.summary[3].current);
    EXPECT_EQ(m20.dx.summary[3].text, wxT("=> 20 m    2   6   2"));
    EXPECT_EQ(m20.dx.summary[2].text, wxT(" 40 m    1   3   1"));
    EXPECT_EQ(m20.dx.summary[6].text, wxT("To work:  Provincess: 14 "));
    EXPECT_EQ(m20.dx.summary[7].text, m20.toWork);
    ASSERT_EQ(m20.dx.score.labels.size(), 3u);
    EXPECT_EQ(m20.dx.score.labels[0].text, wxT("QSOs     Pnts.\n   3         9"));
    EXPECT_EQ(m20.dx.score.labels[1].text, wxT("Provinces:\n       3"));
    // Three contacts of 3 points and three province keys over both bands give 9 x 3 = 27.
    EXPECT_EQ(m20.dx.score.labels[2].text, wxT("          Score:\n            27"));
    const SpGridModel m40 = Grid("", " 40 m ");
    EXPECT_EQ(m40.toWorkCount, 15);
    EXPECT_EQ(m40.toWork, wxT("B D F G J K L M O P R S U W Z "));

    // In the single-band category the score label covers only the band shown: one contact of 3
    // points and one province on 40 m, so 3 x 1 = 3.
    SetField(Config().cf_Category, wxT("Single Band"));
    const SpGridModel one = Grid("", " 40 m ");
    EXPECT_EQ(one.dx.score.labels[2].text, wxT(" 40 m  Score:\n             3"));
}

// The three rows show the three marks: a new key ends in " *" on cyan, a repeat is red, and an
// exchange saved anyway is yellow and keeps the refused letter visible without a star.
TEST_F(SpdxcTest, GridCellsMarkKeysAndStatuses)
{
    ScriptedAsker asker;
    At(wxT("2026-04-05 10:15:00"));  // a Sunday
    Log("SP5ABC", " 20 m ", "CW ", "599B");
    Log("SP5ABC", " 20 m ", "CW ", "599B");
    asker.Queue(Answer::Yes);
    Log("SP6XYZ", " 20 m ", "SSB", "59q");
    const SpGridModel m = Grid("", " 20 m ");
    ASSERT_EQ(m.dx.cells.size(), 3u);
    EXPECT_EQ(m.dx.cells[0].text, wxT("   SP5ABC   +10:15    0001    B *"));
    // Turns an optional colour into a tuple that can be compared; a missing colour becomes -1 in
    // each part and so can never equal a real one.
    const auto rgb = [](const std::optional<RgbColour>& c) {
        return c ? std::make_tuple(int(c->red), int(c->green), int(c->blue)) : std::make_tuple(-1, -1, -1);
    };
    EXPECT_EQ(rgb(m.dx.cells[0].background), rgb(CyanColour));
    EXPECT_EQ(rgb(m.dx.cells[1].background), rgb(RedColour));
    EXPECT_EQ(m.dx.cells[2].text, wxT("   SP6XYZ   +10:15    0003    q   "));
    EXPECT_EQ(rgb(m.dx.cells[2].background), rgb(YellowColour));
}

// Hours are numbered from midnight of the first day, so 16:10 falls in bin 16 and 00:30 on the
// next day in bin 24.
TEST_F(SpdxcTest, HourlyBinsOfCountedContacts)
{
    At(wxT("2026-04-04 16:10:00"));
    Log("SP5ABC", " 20 m ", "SSB", "59B");
    Log("DL1AA", " 20 m ", "SSB", "59B");  // not counted
    At(wxT("2026-04-05 00:30:00"));
    Log("SP6XYZ", " 40 m ", "SSB", "59K");
    {
        // Counted rows as a re-score leaves them: a blank status and key.
        ContestDbUse use;
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Status = ' ' WHERE sql_Status = '';");
        use.db().ExecuteUpdate("UPDATE contLog SET sql_nCtry = ' ' WHERE sql_nCtry = '';");
    }
    StatBins bins;
    CollectContestStats(DescriptorOf(SpContestNumber), wxT(" 20 m "), bins);
    EXPECT_EQ(bins.hours[16].qsos, 1);
    EXPECT_EQ(bins.hours[16].points, 1);
    EXPECT_EQ(bins.hours[16].runPoints, 1 * 3);
    EXPECT_EQ(bins.hours[24].qsos, 0);
    // The running total covers all bands even when 20 m is asked for: two provinces times six
    // points make 12, although bin 24 has no contact on 20 m itself. Asking for "All" then shows
    // the 40 m contact there.
    EXPECT_EQ(bins.hours[24].runTotal, 2 * 6);
    EXPECT_EQ(bins.period.activeFirst, 15);
    EXPECT_EQ(bins.period.activeLast, 39);
    CollectContestStats(DescriptorOf(SpContestNumber), wxT("All"), bins);
    EXPECT_EQ(bins.hours[24].qsos, 1);
}

// Each pass works on the rows the previous one left, so it must rebuild points and keys from the
// exchanges. Province B moves to SP6XYZ when only CW counts, back to SP5ABC for phone, and stays
// there for the mixed pass because SP5ABC is the earlier contact.
TEST_F(SpdxcTest, MultiplierPassOfOneModeScoresThatModeOnly)
{
    Log("SP5ABC", " 20 m ", "SSB", "59B");
    Log("SP6XYZ", " 20 m ", "CW ", "599B");
    Log("SP7AA", " 20 m ", "CW ", "599K");
    ASSERT_EQ(ScanMults(DescriptorOf(SpContestNumber), wxT("All"), wxT("CW")), ScanOutcome::Rescored);
    EXPECT_EQ(Stored("sql_Points"), (std::vector<std::string>{"", "3", "3"}));
    EXPECT_EQ(Stored("sql_nPref"), (std::vector<std::string>{"", "B", "K"}));
    ASSERT_EQ(ScanMults(DescriptorOf(SpContestNumber), wxT("All"), wxT("Ph")), ScanOutcome::Rescored);
    EXPECT_EQ(Stored("sql_Points"), (std::vector<std::string>{"3", "", ""}));
    EXPECT_EQ(Stored("sql_nPref"), (std::vector<std::string>{"B", "", ""}));
    ASSERT_EQ(ScanMults(DescriptorOf(SpContestNumber), wxT("All"), wxT("Mix")), ScanOutcome::Rescored);
    EXPECT_EQ(Stored("sql_Points"), (std::vector<std::string>{"3", "3", "3"}));
    EXPECT_EQ(Stored("sql_nPref"), (std::vector<std::string>{"B", "", "K"}));
}

// The stored exchange is changed behind the scorer's back after both contacts had counted. The
// re-score must therefore check the column again, turn both rows to status i and take away their
// points.
TEST_F(SpdxcTest, RescoreMarksEveryRefusedStoredExchange)
{
    Log("SP5ABC", " 20 m ", "SSB", "59B");
    Log("SP6XYZ", " 20 m ", "SSB", "59K");
    SetColumn(1, "sql_nmbRcvd", wxT("12"));   // a number where a province belongs
    SetColumn(2, "sql_nmbRcvd", wxT("K C"));  // several letters
    ASSERT_EQ(RunScanDups(DescriptorOf(SpContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Stored("sql_Status"), (std::vector<std::string>{"i", "i"}));
    EXPECT_EQ(Stored("sql_Points"), (std::vector<std::string>{"", ""}));
}

// Random logs from both sides scored contact by contact (questions
// answered Yes and No) and then re-scored keep every status, the points
// and keys of the counted contacts, and the score.
class SpdxcProperty : public SpdxcTest, public ::testing::WithParamInterface<std::tuple<bool, unsigned>> {};

TEST_P(SpdxcProperty, LiveScoringAndRescoreAgree)
{
    const auto [inPoland, seed] = GetParam();
    if (inPoland)
        MoveToPoland();
    const char* const stations[] = {"SP5ABC", "SP6XYZ", "SQ9AA",  "SN0HQ",  "3Z1A",   "HF7B",  "DL1AA",
                                    "DK2BB",  "W1AW",   "JA1ABC", "VK2ABC", "PY2AA",  "QQ1AB", "OWN",
                                    "SP5ABC/P", "DL1AA/MM", "SP1OWN/P"};
    const char* const bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
    const char* const modes[] = {"CW ", "SSB"};
    // The first five letters are good provinces; the other texts are refused, so the question
    // comes up often enough to test both answers.
    const char* const provinces[] = {"B", "C", "K", "Z", "W", "b", "X", "BC", "", "B C"};
    ScriptedAsker asker;
    RandomPick pick(seed);
    const wxString own = inPoland ? wxT("SP1OWN") : wxT("DL1OWN");
    std::int64_t t = *ContactSeconds(wxT("2026-04-04 15:00:00"));
    int saved = 0;
    for (int i = 0; i < 300; ++i) {
        const wxString call = PickStation(pick, stations, own);
        const wxString mode = W(pick.From(modes));
        const bool cw = mode == wxT("CW ");
        // Time sometimes stands still between contacts, so that several can share one time stamp
        // and the re-score has to keep their order without it.
        t += pick(3) == 0 ? 0 : pick(300);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        wxString rcvd;
        if (inPoland) {
            // Kind 0 is an empty field and kind 1 a malformed number, both of which lead to the
            // question. Kind 2 puts a report before a four-digit serial, such as 5790042 on CW,
            // and the rest are bare serials.
            const int kind = pick(10);
            rcvd = kind == 0   ? wxString()
                   : kind == 1 ? wxString(wxT("12A"))
                               : wxString::Format(wxT("%d"), 1 + pick(2000));
            if (kind == 2)
                rcvd = wxString(cw ? wxT("579") : wxT("57")) + wxString::Format(wxT("%.04d"), pick(9999));
        } else {
            rcvd = (pick(2) ? wxString(cw ? wxT("599") : wxT("59")) : wxString()) + W(pick.From(provinces));
        }
        EntryFields e = Entry(call, W(pick.From(bands)), mode);
        e.nmbRcvd = rcvd;
        // An answer is queued before every contact, as it is not known in advance whether the
        // question will come. If it did not, the answer is cleared below; otherwise it would be
        // given to a later contact and the stored check would fail.
        const Answer answer = pick(2) ? Answer::Yes : Answer::No;
        asker.Queue(answer);
        const SpLogResult r = LogSP(e, Looked(call));
        if (r.asked) {
            ASSERT_EQ(r.log.stored, answer == Answer::Yes) << call << " " << rcvd;
            saved += r.log.stored ? 1 : 0;
        } else {
            asker.answers.clear();
            // Only a report that fails keeps a contact out without the question.
            ASSERT_TRUE(r.log.stored || r.log.msgLine2 == W(texts::SpErrInvalidRcvd)) << call << " " << rcvd;
        }
    }
    // The live result is the reference for every comparison below. Each row is text beginning with
    // the status and a bar, which is what the counts look for.
    const std::vector<std::string> live = ScoredRows();
    const auto score = [] {
        ContestDbUse use;
        return SpScore(use.db());
    };
    const std::int64_t liveScore = score();
    // These lower limits make sure the random log really held repeats, uncounted contacts and
    // refused exchanges; without them the comparison could pass on a log that tests little.
    EXPECT_GT(std::count_if(live.begin(), live.end(), [](const std::string& r) { return r.rfind("D|", 0) == 0; }),
              10);
    EXPECT_GT(std::count_if(live.begin(), live.end(), [](const std::string& r) { return r.rfind("I|", 0) == 0; }),
              3);
    // A contact saved anyway is "i", unless the side rule already made it "I".
    const auto refused =
        std::count_if(live.begin(), live.end(), [](const std::string& r) { return r.rfind("i|", 0) == 0; });
    EXPECT_LE(refused, saved);
    EXPECT_GT(refused, 3);
    EXPECT_GT(liveScore, 0);

    // Three passes follow on the same log: all bands, 40 m alone and the mixed multiplier pass.
    // Each is compared with the live rows, not with the pass before it, so a small drift cannot
    // build up unnoticed.
    ASSERT_EQ(RunScanDups(DescriptorOf(SpContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(ScoredRows(), live);
    EXPECT_EQ(score(), liveScore);
    ASSERT_EQ(RunScanDups(DescriptorOf(SpContestNumber), wxT(" 40 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(ScoredRows(), live);
    ASSERT_EQ(ScanMults(DescriptorOf(SpContestNumber), wxT("All"), wxT("Mix")), ScanOutcome::Rescored);
    EXPECT_EQ(ScoredRows(), live);
}

// Both sides with three fixed seeds make six runs, and fixed seeds let a failing log be repeated.
INSTANTIATE_TEST_SUITE_P(SpSeeds, SpdxcProperty,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(5u, 18u, 2026u)));
