// ARRL 10-Meter: the received exchange by the worked country, points and
// keys per mode, the names of states and provinces, the set-up and Log QSO
// from both sides.
#include "contests/ar10c.h"

#include "contests/contest_table.h"
#include "contests/contest_texts.h"
#include "dx_fixture.h"
#include "contests/stat_bins.h"

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// The country texts of the W, VE and XE prefixes, as the configuration
// stores them.
void SetSideNames()
{
    // The rules tests below pass these same texts, name and continent in one string, as the worked
    // country, so a new spelling here needs the same change in their tables.
    SetField(Config().cf_UsaName, wxT("United States (NA)"));
    SetField(Config().cf_CanadaName, wxT("Canada (NA)"));
    SetField(Config().cf_MexicoName, wxT("Mexico (NA)"));
}

// Contacts go through LogA1 as in operation, and the tests then read the stored columns back, so
// status, points, keys and exchange are judged by what the log holds and not just by the returned
// result.
class Arrl10Test : public DxLogTest<A1ContestNumber> {
protected:
    // The base set-up runs first so that the values set here are the ones in force when a test
    // starts.
    void SetUp() override
    {
        DxLogTest<A1ContestNumber>::SetUp();
        SetSideNames();
        SetField(Config().cf_Mode, wxT("MIX"));
        SetField(Config().cf_Band, wxT(" 10 m "));
        // Side 0 is the DX side, which sends serials. Tests that need a station sending its state
        // set another side themselves, 1 with MA or 3 with JAL.
        Config().cf_ArrlSide = 0;
    }
    // The band is fixed because the contest has just the one. The result must be checked by the
    // caller: a refused contact comes back with stored false and leaves no row, which would shift
    // the row numbers a test expects.
    LogResult Log(const wxString& call, const wxString& mode, const wxString& rcvd)
    {
        return LogA1(Entry(call, wxT(" 10 m "), mode, rcvd), Looked(call));
    }
    // Status, points, sql_nPref, sql_nCtry, sql_rptRcvd, sql_nmbRcvd of row i.
    std::vector<std::string> Row(std::size_t i)
    {
        // Values are trimmed, so a column holding a single blank compares equal to an empty one.
        // The checked at() makes a missing row fail the test instead of reading past the end. Each
        // column is fetched by its own call, so index i means the same contact only while the
        // calls return the rows in the same order.
        std::vector<std::string> out;
        for (const char* column :
             {"sql_Status", "sql_Points", "sql_nPref", "sql_nCtry", "sql_rptRcvd", "sql_nmbRcvd"})
            out.push_back(Trim(Column(column).at(i)));
        return out;
    }
};

}  // namespace

// The worked country decides how the text is read, so the same text can pass for one country and
// fail for another: 599MA is good for the United States in CW but refused for Canada and Japan.
// The mode matters too, as 599MA is refused in SSB, where the report has two digits.
TEST(Arrl10Rules, ReceivedExchangeByWorkedCountry)
{
    // The configuration is shared by all tests and this one has no fixture, so it is copied here
    // and put back on the last line. The checks in between are EXPECTs, which carry on after a
    // failure; an ASSERT would return early and leave the changed country names to later tests.
    ContestConfig saved = Config();
    SetSideNames();
    struct Case {
        const char* country;
        const char* text;
        const char* mode;
        bool ok;
        const char* report;
        const char* number;
    } const cases[] = {
        // States, provinces and Mexican states: whole codes, any case, blanks around them.
        {"United States (NA)", "599MA", "CW ", true, "599", "MA"},
        {"United States (NA)", " 599 ma ", "CW ", true, "599", "MA"},
        {"United States (NA)", "59MA", "SSB", true, "59", "MA"},
        {"United States (NA)", "599ZZ", "CW ", false, "", ""},
        {"United States (NA)", "699MA", "CW ", false, "", ""},
        {"United States (NA)", "599MA", "SSB", false, "", ""},
        {"United States (NA)", "599", "CW ", false, "", ""},
        {"Canada (NA)", "599ON", "CW ", true, "599", "ON"},
        {"Canada (NA)", "599NWT", "CW ", true, "599", "NWT"},
        {"Canada (NA)", "599MA", "CW ", false, "", ""},
        {"Mexico (NA)", "59JAL", "SSB", true, "59", "JAL"},
        {"Mexico (NA)", "59 dfe", "SSB", true, "59", "DFE"},
        {"Mexico (NA)", "59ZZZ", "SSB", false, "", ""},
        // Alaska sends AK, Hawaii HI, and nothing else.
        {"Alaska (NA)", "599AK", "CW ", true, "599", "AK"},
        {"Alaska (NA)", "599WA", "CW ", false, "", ""},
        {"Hawaii (Oc)", "59HI", "SSB", true, "59", "HI"},
        {"Hawaii (Oc)", "59AK", "SSB", false, "", ""},
        // Mobiles send their ITU region; the text is kept.
        {"Marine Mobile (Mb)", "599R2", "CW ", true, "599", "599R2"},
        {"Marine Mobile (Mb)", "599 r3", "CW ", true, "599", "599R3"},
        {"Aeronautical Mobile (Mb)", "R1", "SSB", true, "59", "R1"},
        {"Marine Mobile (Mb)", "599R4", "CW ", false, "", ""},
        {"Marine Mobile (Mb)", "599R12", "CW ", false, "", ""},
        // Everybody else: a serial, with or without the report.
        {"Fed. Rep. of Germany (Eu)", "599042", "CW ", true, "599", "0042"},
        {"Fed. Rep. of Germany (Eu)", "42", "CW ", true, "599", "0042"},
        {"Japan (As)", "591234", "SSB", true, "59", "1234"},
        {"Japan (As)", "599MA", "CW ", false, "", ""},
        {"", "599007", "CW ", true, "599", "0007"},
        {"", "599MA", "CW ", false, "", ""},
        {"Japan (As)", "", "CW ", false, "", ""},
    };
    for (const Case& c : cases) {
        // The arguments come in the order text, mode, country, unlike the table's columns. A
        // missing report is filled in from the mode and a serial is padded to four digits: "42" in
        // CW gives 599 and 0042. For mobiles the number keeps the whole typed text, upper-cased
        // and without blanks, so "599 r3" gives 599R3.
        const DxReceived r = A1Received(W(c.text), W(c.mode), W(c.country));
        EXPECT_EQ(r.ok, c.ok) << c.country << " " << c.text << " " << c.mode;
        // Report and number are compared only for accepted texts; the empty columns of the refused
        // cases are placeholders and are not checked.
        if (c.ok && r.ok) {
            EXPECT_EQ(r.report, W(c.report)) << c.country << " " << c.text;
            EXPECT_EQ(r.number, W(c.number)) << c.country << " " << c.text;
        }
        // A mobile's refusal has its own message.
        const bool mobile = W(c.country).Contains(wxT("Mobile"));
        // A null error is allowed and stands for the general message, so it is replaced before the
        // texts are compared. A mobile must set the region message itself, because the replacement
        // would not match it.
        if (!r.ok) {
            EXPECT_STREQ(r.error ? r.error : texts::A1ErrInvalidRcvd,
                         mobile ? texts::A1ErrRegion : texts::A1ErrInvalidRcvd)
                << c.text;
        }
    }
    Config() = saved;
}

// Points follow the mode alone, 4 in CW and 2 in SSB, whatever the country. At most one of the two
// keys is filled: pref for states, provinces, Alaska, Hawaii and mobile regions, ctry for the
// other known countries.
TEST(Arrl10Rules, PointsAndKeysPerMode)
{
    ContestConfig saved = Config();
    SetSideNames();
    // The own station is German and one of the cases works Germany, which shows that the own
    // country earns full points and a country key like any other.
    const DxStation own{wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"), wxString(), wxString()};
    struct Case {
        const char* country;
        const char* continent;
        const char* mode;
        const char* nmbRcvd;
        const char* points;
        const char* pref;
        const char* ctry;
    } const cases[] = {
        {"United States", "NA", "CW ", "MA", "4", "MA", ""},
        {"United States", "NA", "SSB", "MA", "2", "MA", ""},
        {"Canada", "NA", "CW ", "NWT", "4", "NWT", ""},
        {"Mexico", "NA", "SSB", "JAL", "2", "JAL", ""},
        {"Alaska", "NA", "CW ", "AK", "4", "AK", ""},
        {"Hawaii", "Oc", "CW ", "HI", "4", "HI", ""},
        {"Marine Mobile", "Mb", "CW ", "599R2", "4", "R2", ""},
        {"Aeronautical Mobile", "Mb", "SSB", "R3", "2", "R3", ""},
        {"Fed. Rep. of Germany", "Eu", "CW ", "0042", "4", "", "Fed. Rep. of Germany"},
        {"Japan", "As", "SSB", "0001", "2", "", "Japan"},
        // An unknown country scores but brings no multiplier.
        {"", "", "CW ", "0042", "4", "", ""},
        {"", "", "SSB", "MA", "2", "", ""},
    };
    for (const Case& c : cases) {
        // Country and continent are separate fields here, as in the log, and not the joined text
        // used for the received exchange. The key is taken from the stored number, so a mobile's
        // 599R2 has to be cut down to R2. Without a country even the valid code MA gives no key.
        DxContact contact;
        contact.country = W(c.country);
        contact.continent = W(c.continent);
        contact.mode = W(c.mode);
        contact.nmbRcvd = W(c.nmbRcvd);
        EXPECT_EQ(A1Points(contact, own), W(c.points)) << c.country << c.mode;
        const DxKeys keys = A1Keys(contact, own);
        EXPECT_EQ(keys.pref, W(c.pref)) << c.country << " " << c.nmbRcvd;
        EXPECT_EQ(keys.ctry, W(c.ctry)) << c.country;
    }
    Config() = saved;
}

// These hints accompany typing and are looser than the check at saving: 599ZZ for Hawaii raises no
// warning here, while A1Received accepts nothing but HI. A text that is just the report, such as
// 599, is not warned about either, since the code may still follow.
TEST(Arrl10Rules, StateProvinceNamesAndTypedHints)
{
    ContestConfig saved = Config();
    SetSideNames();
    struct Case {
        const char* country;
        const char* text;
        const char* name;
        A1PickList list;
        int warning;  // -1: a part of a code, which only whole-code matching refuses
    } const cases[] = {
        {"United States (NA)", "599MA", "Massachusetts", A1PickList::UsaStates, 0},
        {"United States (NA)", "599 ma", "Massachusetts", A1PickList::UsaStates, 0},
        {"United States (NA)", "599XX", "(Unknown)", A1PickList::UsaStates, 1},
        {"United States (NA)", "599MAS", "", A1PickList::UsaStates, 1},
        {"United States (NA)", "599", "", A1PickList::UsaStates, 0},
        {"Canada (NA)", "599PEI", "Prince Edward Is.(VY2)", A1PickList::CanadaProvinces, 0},
        {"Canada (NA)", "599ON", "Ontario (VE3, VA3)", A1PickList::CanadaProvinces, 0},
        {"Canada (NA)", "599NWT", "Northwest Territories (VE8)", A1PickList::CanadaProvinces, 0},
        {"Canada (NA)", "599ONT", "", A1PickList::CanadaProvinces, 1},
        {"Mexico (NA)", "59DF", "Distrito Federal", A1PickList::MexicoStates, -1},
        {"Mexico (NA)", "59JAL", "Jalisco", A1PickList::MexicoStates, 0},
        {"Mexico (NA)", "59ZZZ", "(Unknown)", A1PickList::MexicoStates, 1},
        {"Mexico (NA)", "59JA", "", A1PickList::MexicoStates, -1},
        // Alaska and Hawaii: the US list, no name, any code passes here.
        {"Alaska (NA)", "599AK", "", A1PickList::UsaStates, 0},
        {"Hawaii (Oc)", "599ZZ", "", A1PickList::UsaStates, 0},
        {"Japan (As)", "599ZZ", "", A1PickList::None, 0},
        {"Marine Mobile (Mb)", "599R2", "", A1PickList::None, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(A1StateProvName(W(c.country), W(c.text)), W(c.name)) << c.country << " " << c.text;
        const A1TypedHints h = A1HintsFor(W(c.country), W(c.text));
        EXPECT_EQ(h.pickList, c.list) << c.country;
        // With no name to show, the whole line must be empty, without the bare "State/Prov: "
        // label. An unknown code such as 599XX does get a line, reading "State/Prov: (Unknown)".
        EXPECT_EQ(h.nameLine, *c.name ? W("State/Prov: ") + W(c.name) : wxString()) << c.text;
        if (c.warning >= 0) {
            EXPECT_EQ(h.codeWarning, c.warning == 1) << c.country << " " << c.text;
        }
    }
    // The sizes reveal an entry lost from or added to a pick list. The Mexican entry at index 11
    // contains an accented letter, so it also fails if the list's text is not converted as UTF-8.
    EXPECT_EQ(A1PickListItems(A1PickList::UsaStates).size(), 52u);
    EXPECT_EQ(A1PickListItems(A1PickList::CanadaProvinces).size(), 14u);
    EXPECT_EQ(A1PickListItems(A1PickList::MexicoStates).size(), 33u);
    EXPECT_EQ(A1PickListItems(A1PickList::MexicoStates)[11], wxString::FromUTF8("EMX  Estado de México"));
    Config() = saved;
}

// The marks show which key a contact brought: a star before the call for a country, a star after
// the received number for a state. A plus appears when multpl is Y, and a question mark when the
// country is empty. Keys holding a single blank count as empty.
TEST(Arrl10Rules, GridCellMarks)
{
    struct Case {
        const char* status;
        const char* country;
        const char* nPref;
        const char* nCtry;
        const char* multpl;
        const char* start;
        const char* end;
    } const cases[] = {
        {"", "Japan", "", "Japan", "", "* JA1ABC", "0042   "},
        {"", "Japan", "", "Japan", "Y", "*+JA1ABC", "0042   "},
        {"", "United States", "MA", "", "", "   JA1ABC", "0042 *"},
        {"", "Mexico", "JAL", "", "", "   JA1ABC", "0042*"},
        {"", "", "", "", "", "?  JA1ABC", "0042   "},
        {"D", "Japan", "", "", "", "   JA1ABC", "0042   "},
        {" ", "Japan", " ", " ", "", "   JA1ABC", "0042   "},
    };
    for (const Case& c : cases) {
        LoggedContact contact;
        // The call stays the same in all cases, even with Mexico as the country, so the marks must
        // come from the stored country and keys and not from a lookup of the call.
        contact.callSign = wxT("JA1ABC");
        contact.zDTime = wxT("2026-12-12 01:02:03");
        contact.mode = wxT("CW ");
        contact.status = W(c.status);
        contact.country = W(c.country);
        contact.nPref = W(c.nPref);
        contact.nCtry = W(c.nCtry);
        contact.multpl = W(c.multpl);
        contact.nmbSent = wxT("0001");
        contact.nmbRcvd = wxT("0042 ");
        const GridCell cell = A1GridCell(contact, CharacterWidth, true);
        // Only the two ends of the cell are compared, leaving the padding between them open. The
        // star after the number sits one column further left for JAL than for MA.
        EXPECT_TRUE(cell.text.StartsWith(W(c.start))) << cell.text;
        EXPECT_TRUE(cell.text.EndsWith(wxT("  01:02    0001    ") + W(c.end))) << cell.text;
    }
}

TEST_F(Arrl10Test, SetUpOffersTheConfiguredModesOnTenMetres)
{
    struct Case {
        const char* mode;
        const char* curMode;
        std::vector<wxString> modes;
        int selection;
        const char* sent;
    } const cases[] = {
        {"MIX", "CW ", {wxT("CW "), wxT("SSB")}, 0, "599"},
        {"MIX", "SSB", {wxT("CW "), wxT("SSB")}, 1, "59"},
        {"SSB", "CW ", {wxT("SSB")}, 0, "59"},
        {"CW", "SSB", {wxT("CW ")}, 0, "599"},
    };
    for (const Case& c : cases) {
        // When the current mode is not among those offered, the first one is selected and the
        // report follows the selection: a configuration for SSB with CW as current mode selects
        // entry 0 and sends 59, not 599.
        SetField(Config().cf_Mode, W(c.mode));
        SetField(Config().cf_CurMode, W(c.curMode));
        // Starting from a different band proves that the set-up call itself writes the contest's
        // band into the configuration, which the last check of the loop reads back.
        SetField(Config().cf_Band, wxT("20 m"));
        const DxSetup s = DxSetupControls(Config(), A1Params());
        EXPECT_EQ(s.bands, std::vector<wxString>{wxT(" 10 m ")});
        EXPECT_EQ(s.modes, c.modes) << c.mode;
        EXPECT_EQ(s.modeSelection, c.selection) << c.mode << c.curMode;
        EXPECT_EQ(s.sentReport, W(c.sent)) << c.mode << c.curMode;
        EXPECT_EQ(GetField(Config().cf_Band), wxT(" 10 m "));
    }
    // The information line: the serial on the DX side, the state on the other.
    Shell().NextSerial = 42;
    // Serials of up to three digits are padded with zeros and spread out with blanks, so 42 shows
    // as 0 4 2. From 1000 on the digits stand together behind one blank.
    EXPECT_EQ(A1InfoLine(Config()), wxT("0 4 2"));
    Shell().NextSerial = 1000;
    EXPECT_EQ(A1InfoLine(Config()), wxT(" 1000"));
    Config().cf_ArrlSide = 3;
    SetField(Config().cf_State, wxT("JAL"));
    EXPECT_EQ(A1InfoLine(Config()), wxT("JAL"));
}

// The order of the contacts is part of the test: a key is stored only with the first contact that
// brings it in a mode, and a repeat is one only after its original. Inserting or moving a contact
// changes the expected rows, the serials and the totals.
TEST_F(Arrl10Test, DxSideLogsPerModeWithSerials)
{
    const LogResult first = Log(wxT("W1AW"), wxT("CW "), wxT("599MA"));
    ASSERT_TRUE(first.stored);
    EXPECT_TRUE(first.countQso);
    ASSERT_TRUE(Log(wxT("W1AW"), wxT("SSB"), wxT("59 ma")).stored);   // MA again in phone: a new multiplier
    ASSERT_TRUE(Log(wxT("K1XX"), wxT("CW "), wxT("599MA")).stored);   // MA held in CW
    ASSERT_TRUE(Log(wxT("W1AW"), wxT("CW "), wxT("599MA")).stored);   // repeat in CW
    ASSERT_TRUE(Log(wxT("KL7AA"), wxT("CW "), wxT("599AK")).stored);
    ASSERT_TRUE(Log(wxT("KH6AA"), wxT("SSB"), wxT("59HI")).stored);
    ASSERT_TRUE(Log(wxT("XE1AA"), wxT("SSB"), wxT("59JAL")).stored);
    ASSERT_TRUE(Log(wxT("DL1AA/MM"), wxT("CW "), wxT("599R2")).stored);
    ASSERT_TRUE(Log(wxT("SM5AA"), wxT("CW "), wxT("599042")).stored);
    ASSERT_TRUE(Log(wxT("SM6BB"), wxT("CW "), wxT("5")).stored);      // Sweden held in CW
    // A bare 59 is taken as serial 59, not as a report with its number missing, so the row holds
    // report 59 and number 0059.
    ASSERT_TRUE(Log(wxT("SM5AA"), wxT("SSB"), wxT("59")).stored);     // Sweden new in phone
    ASSERT_TRUE(Log(wxT("QQ1AB"), wxT("CW "), wxT("599001")).stored); // unknown country
    ASSERT_TRUE(Log(wxT("DL1OWN"), wxT("CW "), wxT("599001")).stored);
    const std::vector<std::vector<std::string>> expected = {
        {"", "4", "MA", "", "599", "MA"},
        {"", "2", "MA", "", "59", "MA"},
        {"", "4", "", "", "599", "MA"},
        {"D", "", "", "", "599", "MA"},
        {"", "4", "AK", "", "599", "AK"},
        {"", "2", "HI", "", "59", "HI"},
        {"", "2", "JAL", "", "59", "JAL"},
        {"", "4", "R2", "", "599", "599R2"},
        {"", "4", "", "Sweden", "599", "0042"},
        {"", "4", "", "", "599", "0005"},
        {"", "2", "", "Sweden", "59", "0059"},
        {"", "4", "", "", "599", "0001"},
        {"I", "", "", "", "599", "0001"},
    };
    // An empty key beside a filled number means the multiplier was already held in that mode: the
    // third row received MA but stores no key, as the first row has it.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Row(i), expected[i]) << i;
    // Every stored contact, repeats included, sent the next serial.
    const auto sent = Column("sql_nmbSent");
    EXPECT_EQ(sent.front(), wxT("0001"));
    EXPECT_EQ(sent.back(), wxT("0013"));
    EXPECT_EQ(Shell().NextSerial, 14);
    // The suffix /MM outweighs the German prefix, so the contact is stored under Marine Mobile.
    EXPECT_EQ(Trim(Column("sql_Country").at(7)), "Marine Mobile");

    // Eight multipliers (MA twice, AK, HI, JAL, R2, Sweden twice) times 36 points.
    ContestDbUse use;
    // The 13 QSOs include the repeat and the own call, which add nothing to the 36 points. The
    // region R2 is counted with the states: MA twice, AK, HI, JAL and R2 make 6, and Sweden in
    // both modes makes the 2 countries.
    const DxTotals totals = DxTotalsOf(use.db(), A1Params(), wxT("Single Op"), wxT(" 10 m "));
    const ScoreBox box = A1ScoreLabels(totals, wxT("Single Op"), wxT(" 10 m "));
    ASSERT_EQ(box.labels.size(), 3u);
    EXPECT_EQ(box.labels[0].text, wxT("QSOs     Pnts.\n  13        36"));
    EXPECT_EQ(box.labels[1].text, wxT("Ctrys + Stats:\n   2          6"));
    EXPECT_EQ(box.labels[2].text, wxT("          Score:\n           288"));
    EXPECT_EQ(A1Score(use.db()), 288);
}

// A missing call is reported in the first line and a bad exchange in the second, and either one
// must keep the contact out of the log.
TEST_F(Arrl10Test, MessagesInEitherLineStopTheSave)
{
    struct Case {
        const char* call;
        const char* mode;
        const char* rcvd;
        const char* line1;
        const char* line2;
    } const cases[] = {
        {"W1AW", "CW ", "599ZZ", "", texts::A1ErrInvalidRcvd},
        {"W1AW", "CW ", "599", "", texts::A1ErrInvalidRcvd},
        {"KL7AA", "CW ", "599WA", "", texts::A1ErrInvalidRcvd},
        {"DL1AA/MM", "CW ", "599R4", "", texts::A1ErrRegion},
        {"JA1ABC", "CW ", "599MA", "", texts::A1ErrInvalidRcvd},
        {"", "CW ", "599001", "ERR: No callsign!", ""},
    };
    for (const Case& c : cases) {
        const LogResult r = Log(W(c.call), W(c.mode), W(c.rcvd));
        EXPECT_FALSE(r.stored) << c.call << " " << c.rcvd;
        EXPECT_EQ(r.msgLine1, W(c.line1)) << c.call;
        EXPECT_EQ(r.msgLine2, W(c.line2)) << c.call;
    }
    EXPECT_TRUE(Column("sql_Status").empty());
    // Refused contacts use up no serial, so the next stored one would still send 1.
    EXPECT_EQ(Shell().NextSerial, 1);
}

TEST_F(Arrl10Test, WveSideSendsItsStateAndKeepsTheSerial)
{
    // The own station and the side are set separately and have to agree, hence the change of both
    // before the state is filled in.
    Own(wxT("W1OWN"), wxT("United States"), wxT("NA"));
    Config().cf_ArrlSide = 1;
    SetField(Config().cf_State, wxT("MA"));
    wxString info;
    // LogA1 is called directly because the fixture's Log does not pass on the information line,
    // which here must show the state sent instead of a serial.
    const LogResult r = LogA1(Entry(wxT("JA1ABC"), wxT(" 10 m "), wxT("CW "), wxT("599042")), Looked(wxT("JA1ABC")),
                              &info);
    ASSERT_TRUE(r.stored);
    EXPECT_EQ(info, wxT("MA"));
    ASSERT_TRUE(Log(wxT("W1AW"), wxT("CW "), wxT("599CT")).stored);
    EXPECT_EQ(Column("sql_nmbSent"), (std::vector<wxString>{wxT("MA"), wxT("MA")}));
    // The serial stands still on this side, even after two stored contacts.
    EXPECT_EQ(Shell().NextSerial, 1);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"", "4", "", "Japan", "599", "0042"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"", "4", "CT", "", "599", "CT"}));
}

TEST_F(Arrl10Test, HourlyStatisticsCountBothKeyColumns)
{
    At(wxT("2026-12-12 14:05:00"));
    ASSERT_TRUE(Log(wxT("W1AW"), wxT("CW "), wxT("599MA")).stored);
    At(wxT("2026-12-12 14:10:00"));
    ASSERT_TRUE(Log(wxT("JA1ABC"), wxT("SSB"), wxT("59001")).stored);
    At(wxT("2026-12-12 14:20:00"));
    ASSERT_TRUE(Log(wxT("JA1ABC"), wxT("SSB"), wxT("59002")).stored);  // a repeat
    StatBins bins;
    CollectContestStats(DescriptorOf(A1ContestNumber), wxT("All"), bins);
    // The third contact is a repeat although its serial differs, because call and mode are the
    // same, so it is left out of the hour.
    EXPECT_EQ(bins.hours[14].qsos, 2);
    // In these bins the field called points holds the number of new multipliers. The contact
    // points, 4 for CW and 2 for SSB, enter through the running total: 2 multipliers times 6
    // points is 12.
    EXPECT_EQ(bins.hours[14].points, 2);  // MA and Japan
    EXPECT_EQ(bins.hours[14].runTotal, 2 * 6);
    EXPECT_EQ(bins.period.activeFirst, 0);
    EXPECT_EQ(bins.period.activeLast, 48);
}
