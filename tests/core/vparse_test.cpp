/*
 * Pins how typed contest exchanges are split into a signal report and a serial, zone, state, power
 * or similar part. Nearly every test walks a table: each row builds a parser object from a text
 * and a mode, then compares its verdict and its getters with the expected strings. The verdict is
 * fixed once the object is built, so whatever a parser consults must be in place first. For the
 * ARRL and JIDX tests that is the global configuration record, which they reset afterwards; for
 * the shire test it is a database file in the working folder.
 */
#include "core/shiredb.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

// Modes are three characters wide, so the blank after CW belongs to the value; the literal "FM "
// further down is padded in the same way.
const wxString CW = wxT("CW ");
const wxString SSB = wxT("SSB");

// report and serial are what the getters return even when ok is false, so a row also records how
// far a refused text was read: 6001234 yields report 600 but no serial.
struct SerialCase {
    const char* text;
    wxString mode;
    int width;
    bool ok;
    const char* report;
    const char* serial;
};

TEST(VparseRptSerial, CombinedFormSplitsReportAndPadsSerial)
{
    // A text without a report is all serial and gets 599 in CW or 59 in phone: 5912 at width 4 in
    // phone is serial 5912, while 59123 at width 3 splits into 59 and 123. The width is both the
    // padding length and the limit, so 7 becomes 007 at width 3 and 1234 is refused there. A plus
    // sign is dropped, and a blank is tolerated after the digits but not before them.
    const std::vector<SerialCase> cases = {
        {"5991234", CW, 4, true, "599", "1234"},
        {"12", CW, 3, true, "599", "012"},
        {"7", CW, 3, true, "599", "007"},
        {"0", CW, 3, true, "599", "000"},
        {"+7", CW, 3, true, "599", "007"},
        {"12 ", CW, 3, true, "599", "012"},
        {"5991234", wxT("DIG"), 4, true, "599", "1234"},
        {"59912", CW, 4, false, "", ""},       // five digits: neither form
        {"6001234", CW, 4, false, "600", ""},  // report above 599
        {"59912345", CW, 5, false, "", ""},    // eight digits
        {"1234", CW, 3, false, "599", ""},     // serial longer than the width
        {"59123", SSB, 3, true, "59", "123"},
        {"5912", SSB, 4, true, "59", "5912"},
        {"123456", SSB, 4, true, "12", "3456"},
        {"1234567", SSB, 4, false, "", ""},
        {"60123", SSB, 3, false, "60", ""},
        {"", CW, 3, false, "", ""},
        {"12a", CW, 3, false, "", ""},
        {" 12", CW, 3, false, "", ""},
        {"+", CW, 3, false, "", ""},
        {"-5", CW, 3, false, "599", ""},  // a negative serial is refused
    };
    for (const SerialCase& c : cases) {
        SCOPED_TRACE(c.text);
        const RptSerial p(wxString::FromUTF8(c.text), c.mode, c.width);
        EXPECT_EQ(c.ok, p.ok);
        EXPECT_EQ(wxString::FromUTF8(c.report), p.GetReport());
        EXPECT_EQ(wxString::FromUTF8(c.serial), p.GetSerial());
    }
}

TEST(VparseRptSerial, SeparateFormChecksReportLengthAndSerialWidth)
{
    struct Case {
        const char* report;
        const char* serial;
        wxString mode;
        bool ok;
        const char* paddedSerial;
    };
    // The serial is padded only when the whole exchange is accepted: 12 with report 599 in CW
    // comes back as 012, but with report 59 it is refused and stays 12. CW wants a report of three
    // digits, FM and SSB one of two.
    const std::vector<Case> cases = {
        {"599", "12", CW, true, "012"},
        {"599", "12 ", CW, true, "012"},
        {"59", "7", wxT("FM "), true, "007"},
        {"59", "12", CW, false, "12"},     // two digits in a three-digit mode
        {"599", "12", SSB, false, "12"},   // three digits in a phone mode
        {"600", "1", CW, false, "1"},
        {"59", "1234", SSB, false, "1234"},  // wider than 3
        {"59", "", SSB, false, ""},
        {"5a", "1", SSB, false, "1"},
        {"59", "1a", SSB, false, "1a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.report) + "|" + c.serial);
        const RptSerial p(wxString(c.report), wxString(c.serial), c.mode, 3);
        EXPECT_EQ(c.ok, p.ok);
        EXPECT_EQ(wxString(c.paddedSerial), p.GetSerial());
    }
}

TEST(VparseRptSerialCat, SuffixRulesOfBothForms)
{
    struct Case {
        const char* text;
        bool ok;
        const char* report;
        const char* exchange;
    };
    // The suffix is taken off, the digits are padded to width 4 and the suffix is put back, so 12M
    // becomes 0012M. A refused text comes back whole as the report with an empty exchange, unlike
    // the plain serial parser, which returns the part it had split off.
    const std::vector<Case> combined = {
        {"5991234QR", true, "599", "1234QR"},
        {"5991234P", true, "599", "1234P"},
        {"12M", true, "599", "0012M"},
        {"12Q", true, "599", "0012Q"},
        {"12", true, "599", "0012"},
        {"12ABC", false, "12ABC", ""},  // three-character suffix
        {"12X", false, "12X", ""},      // one character, not P, M or Q
        {"QR", false, "QR", ""},        // no serial
        {"", false, "", ""},
    };
    for (const Case& c : combined) {
        SCOPED_TRACE(c.text);
        const RptSerialCat p(wxString(c.text), CW, 4);
        EXPECT_EQ(c.ok, p.ok);
        EXPECT_EQ(wxString(c.report), p.GetReport());
        EXPECT_EQ(wxString(c.exchange), p.GetExchange());
    }

    const RptSerialCat q(wxString("599"), wxString("1234Q"), CW, 4);
    EXPECT_FALSE(q.ok);  // the separate form has no "Q"
    // A single P passes in both forms; 1234 already fills the width, so nothing is padded.
    const RptSerialCat p(wxString("599"), wxString("1234P"), CW, 4);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ("1234P", p.GetExchange());
    // A suffix of two letters is accepted here too, and padding applies to the digits alone: 12QR
    // becomes 0012QR.
    const RptSerialCat two(wxString("59"), wxString("12QR"), SSB, 4);
    EXPECT_TRUE(two.ok);
    EXPECT_EQ("59", two.GetReport());
    EXPECT_EQ("0012QR", two.GetExchange());
    // The report length still follows the mode, so three digits in phone are refused even though
    // serial 12 is good.
    const RptSerialCat badReport(wxString("599"), wxString("12"), SSB, 4);
    EXPECT_FALSE(badReport.ok);
}

TEST(VparseRptSerialBranch, BranchAfterSlashCommaOrBlank)
{
    struct Case {
        const char* text;
        bool ok;
        const char* serial;
        bool hasBranch;
        const char* branch;
    };
    // The branch is padded to two characters, so 7 becomes 07 and AB stays as it is. A separator
    // with nothing after it counts as no branch and does not spoil the serial before it. Serial
    // and branch are judged apart, which is why hasBranch can be true while ok is false.
    const std::vector<Case> cases = {
        {"59123/05", true, "123", true, "05"},
        {"59123,7", true, "123", true, "07"},
        {"59123 AB", true, "123", true, "AB"},
        {"59123/7 ", true, "123", true, "07"},
        {"59123", true, "123", false, ""},
        {"59123/", true, "123", false, ""},
        {"5912345/05", false, "", true, "05"},  // seven digits: no serial, branch still read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RptSerialBranch p(wxString(c.text), SSB, 3);
        EXPECT_EQ(c.ok, p.ok);
        // A refused text is handed back whole as the report, separator and branch included:
        // 5912345/05 rather than 59.
        if (c.ok)
            EXPECT_EQ("59", p.GetReport());
        else
            EXPECT_EQ(wxString(c.text), p.GetReport());
        EXPECT_EQ(wxString(c.serial), p.GetSerial());
        EXPECT_EQ(c.hasBranch, p.hasBranch);
        EXPECT_EQ(wxString(c.branch), p.GetBranch());
    }
}

// ArrlExch compares the country it is given with the entity names in the global configuration, so
// these tests need the names filled in beforehand. The reset in TearDown keeps them from reaching
// later tests.
class VparseArrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset has to come before the three names are set, since it would wipe them
        // otherwise.
        ResetShellState();
        SetField(Config().cf_UsaName, wxT("United States"));
        SetField(Config().cf_CanadaName, wxT("Canada"));
        SetField(Config().cf_MexicoName, wxT("Mexico"));
    }
    void TearDown() override { ResetShellState(); }
};

TEST_F(VparseArrl, SidesFollowTheCountryAndTheTenMetreRules)
{
    // Side 1 sends a state or province code and side 0 a power. The last argument switches on the
    // ten metre rules, which move Alaska, Hawaii and Mexico from side 0 to side 2; Japan stays on
    // side 0 either way.
    EXPECT_EQ(1, ArrlExch(wxT("United States"), wxT(""), CW, false).side);
    EXPECT_EQ(1, ArrlExch(wxT("Canada"), wxT(""), CW, false).side);
    EXPECT_EQ(0, ArrlExch(wxT("Mexico"), wxT(""), CW, false).side);
    EXPECT_EQ(0, ArrlExch(wxT("Alaska"), wxT(""), CW, false).side);
    EXPECT_EQ(2, ArrlExch(wxT("Alaska"), wxT(""), CW, true).side);
    EXPECT_EQ(2, ArrlExch(wxT("Hawaii"), wxT(""), CW, true).side);
    EXPECT_EQ(2, ArrlExch(wxT("Mexico"), wxT(""), CW, true).side);
    EXPECT_EQ(0, ArrlExch(wxT("Japan"), wxT(""), CW, true).side);

    // An entity name the record does not hold matches nothing.
    ResetShellState();
    EXPECT_EQ(0, ArrlExch(wxT(""), wxT("59MA"), SSB, false).side);
}

TEST_F(VparseArrl, ValidityOfStatesProvincesAndPowers)
{
    struct Case {
        const char* country;
        const char* exchange;
        wxString mode;
        bool tenMetre;
        bool valid;
    };
    // The country picks the list a code is checked against, so MA is good for the United States
    // but not for Canada. On ten metres Alaska may send AK but not WA, although WA is accepted
    // from the United States. For Japan the rest must be a number: 100 passes and KW does not. The
    // report may be left out, but one that is present must suit the mode.
    const std::vector<Case> cases = {
        {"United States", "59MA", SSB, false, true},
        {"United States", "599MA", SSB, false, false},  // three-digit report in phone
        {"United States", "MA", SSB, false, true},      // no report
        {"United States", "599MA", CW, false, true},
        {"United States", "59XX", SSB, false, false},
        {"United States", "59M", SSB, false, false},    // code too short
        {"United States", "59A,", SSB, false, false},   // a piece of the list, not a code
        {"United States", "59MA,NH", SSB, false, false},
        {"United States", "", SSB, false, false},
        {"Canada", "59ON", SSB, false, true},
        {"Canada", "59PEI", SSB, false, true},
        {"Canada", "59NWT", SSB, false, true},
        {"Canada", "59MA", SSB, false, false},
        // Whole codes only: pieces of longer codes are none.
        {"Canada", "59PE", SSB, false, false},
        {"Canada", "59EI", SSB, false, false},
        {"Canada", "59NW", SSB, false, false},
        {"Canada", "59WT", SSB, false, false},
        {"Mexico", "599MO", CW, true, false},
        {"Mexico", "599OR", CW, true, false},
        // Lower case and blanks around the code are the operator's typing.
        {"United States", "59ma", SSB, false, true},
        {"United States", " 59MA ", SSB, false, true},
        {"United States", "59 ma", SSB, false, true},
        {"Canada", "pei", CW, false, true},
        {"Mexico", "599 mor ", CW, true, true},
        {"Alaska", "599ak", CW, true, true},
        {"Japan", "100", CW, false, true},
        {"Japan", "599100", CW, false, true},
        {"Japan", "600100", CW, false, false},
        {"Japan", "KW", CW, false, false},
        {"Alaska", "599AK", CW, true, true},
        {"Alaska", "599WA", CW, true, false},
        {"Hawaii", "599HI", CW, true, true},
        {"Mexico", "599MOR", CW, true, true},
        {"Mexico", "599MA", CW, true, false},
        {"United States", "599WA", CW, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.exchange);
        EXPECT_EQ(c.valid, ArrlExch(wxString(c.country), wxString(c.exchange), c.mode, c.tenMetre).IsValid());
    }
}

TEST_F(VparseArrl, ReportAndNumberOfEachSide)
{
    const ArrlExch state(wxT("United States"), wxT("59MA"), SSB, false);
    EXPECT_EQ("59", state.GetReport());
    EXPECT_EQ("MA", state.GetNumber());
    const ArrlExch bare(wxT("United States"), wxT("MA"), CW, false);
    EXPECT_EQ("599", bare.GetReport());
    EXPECT_EQ("MA", bare.GetNumber());
    // A single digit before the code is read as the report and padded to two places, not dropped.
    const ArrlExch low(wxT("United States"), wxT("5MA"), SSB, false);
    EXPECT_EQ("05", low.GetReport());
    // With nothing typed, the report falls back to the mode's default and the number is two
    // blanks, not an empty string.
    const ArrlExch empty(wxT("United States"), wxT(""), SSB, false);
    EXPECT_EQ("59", empty.GetReport());
    EXPECT_EQ("  ", empty.GetNumber());
    // The stored text is the code as the rules saw it.
    const ArrlExch typed(wxT("Canada"), wxT(" 59 pei "), SSB, false);
    EXPECT_EQ("59", typed.GetReport());
    EXPECT_EQ("PEI", typed.GetNumber());
    // A power is padded to four digits: 599100 splits into 599 and 100, which is stored as 0100.
    const ArrlExch power(wxT("Japan"), wxT("599100"), CW, false);
    EXPECT_EQ("599", power.GetReport());
    EXPECT_EQ("0100", power.GetNumber());
    // On the power side a lone digit is the power, not the start of a report, so 5 gives 0005 with
    // the default 59.
    const ArrlExch shortPower(wxT("Japan"), wxT("5"), SSB, false);
    EXPECT_EQ("59", shortPower.GetReport());
    EXPECT_EQ("0005", shortPower.GetNumber());
}

TEST(VparseRptZone, IaruZoneOrSociety)
{
    struct Case {
        const char* text;
        wxString mode;
        bool ok;
        const char* report;
        const char* zone;
    };
    // Digits are read as a zone and letters as a society. Zones 0 and 76 are refused and leave
    // both getters empty, whereas 05928 in CW is split into 59 and 28 before its report fails.
    const std::vector<Case> cases = {
        {"59928", CW, true, "599", "28"},
        {"28", CW, true, "599", "28"},
        {"59976", CW, false, "", ""},
        {"5990", CW, false, "", ""},
        {"599DARC", CW, true, "599", "DARC"},
        {"DARC", CW, true, "599", "DARC"},
        {"05928", CW, false, "59", "28"},  // a report of 59 is too short for CW
        {"5928", SSB, true, "59", "28"},
        {"60DARC", SSB, false, "", ""},
        {"", CW, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RptZone p(wxString(c.text), c.mode);
        EXPECT_EQ(c.ok, p.ok);
        EXPECT_EQ(wxString(c.report), p.GetReport());
        EXPECT_EQ(wxString(c.zone), p.GetZone());
    }
}

TEST(VparseRptZone, CqZoneWithAndWithoutLimit)
{
    struct Case {
        const char* text;
        wxString mode;
        bool limit;
        bool ok;
        const char* zone;
    };
    // With the limit on, 40 is the highest zone and 0 is refused; with it off, 0 and even -5 pass.
    // A zone refused for its range is still returned, as 41 shows, while a bad report leaves it
    // empty. Padding goes after the sign, so -5 becomes -05.
    const std::vector<Case> cases = {
        {"59940", CW, true, true, "40"},   {"59941", CW, true, false, "41"}, {"5990", CW, true, false, "00"},
        {"5990", CW, false, true, "00"},   {"5914", SSB, true, true, "14"},  {"14", CW, true, true, "14"},
        {"60014", CW, true, false, ""},    {"599AB", CW, false, false, ""},
        {"-5", CW, false, true, "-05"},    {"+5", CW, false, true, "05"},     {"-5", CW, true, false, "-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RptZone p(wxString(c.text), c.mode, c.limit);
        EXPECT_EQ(c.ok, p.ok);
        EXPECT_EQ(wxString(c.zone), p.GetZone());
    }
}

// A shire database with two codes in the working folder.
void MakeShireDb()
{
    wxSQLite3Database db;
    // The relative name puts the file in the current folder, and opening creates it if it does not
    // exist.
    db.Open(wxT("Shire.db3"));
    // The plain CREATE TABLE fails if the table already exists, so this needs a fresh folder each
    // time.
    db.ExecuteUpdate("CREATE TABLE shireTbl (shire_shireCode TEXT, shire_shireName TEXT, shire_stateName TEXT, "
                     "shire_stateId INTEGER);");
    db.ExecuteUpdate("INSERT INTO shireTbl VALUES ('MEL', 'City of Melbourne', 'Vic', 3);");
    db.ExecuteUpdate("INSERT INTO shireTbl VALUES ('SYD', 'City of Sydney', 'NSW', 2);");
    db.Close();
}

TEST(VparseRptZone, ShireFormLooksTheCodeUp)
{
    // Must come before MakeShireDb, whose relative file name depends on the current folder.
    TempWorkDir dir;
    MakeShireDb();
    struct Case {
        const char* text;
        wxString mode;
        bool ok;
        const char* report;
        const char* zone;
    };
    // The code has to match the table exactly, case included, so mel is refused although MEL is
    // stored. A refused code is still returned as the zone. A short report is padded to the mode's
    // length, which turns 5MEL in CW into 005.
    const std::vector<Case> cases = {
        {"599MEL", CW, true, "599", "MEL"},   {"MEL", CW, true, "599", "MEL"},
        {"57SYD", SSB, true, "57", "SYD"},    {"57SYD", wxT("DIG"), true, "57", "SYD"},  // only CW has 3 digits
        {"600MEL", CW, true, "599", "MEL"},   // a report too big keeps the default
        {"5MEL", CW, true, "005", "MEL"},     {"599XYZ", CW, false, "599", "XYZ"},
        {"599mel", CW, false, "599", "mel"},  {"599", CW, false, "599", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // This constructor takes its flag first, and true selects the shire lookup; the one with
        // the zone limit takes its flag last.
        const RptZone p(true, wxString(c.text), c.mode);
        EXPECT_EQ(c.ok, p.ok);
        EXPECT_EQ(wxString(c.report), p.GetReport());
        EXPECT_EQ(wxString(c.zone), p.GetZone());
    }
}

TEST(VparseRptZone, ShireFormWithoutFlagTakesACqZone)
{
    struct Case {
        const char* text;
        wxString mode;
        bool ok;
        const char* report;
        const char* zone;
    };
    // Only CW takes three report digits in this form. In DIG, 59930 is therefore cut into 59 and
    // 930, and 930 is no zone, though the same text in CW would give 599 and 30.
    const std::vector<Case> cases = {
        {"59940", CW, true, "599", "40"}, {"59941", CW, false, "599", "41"}, {"57930", CW, true, "579", "30"},
        {"30", CW, true, "599", "30"},    {"5530", SSB, true, "55", "30"},   {"59930", wxT("DIG"), false, "59", "930"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RptZone p(false, wxString(c.text), c.mode);
        EXPECT_EQ(c.ok, p.ok);
        EXPECT_EQ(wxString(c.report), p.GetReport());
        EXPECT_EQ(wxString(c.zone), p.GetZone());
    }
}

TEST(VparseJidx, NumberLimitDependsOnTheHostFlag)
{
    // Starts from a known record, as the first checks rely on the host flag being unset, which
    // gives a limit of 50.
    ResetShellState();
    EXPECT_TRUE(JidxExch(wxT("59950"), CW).ok);
    EXPECT_FALSE(JidxExch(wxT("59951"), CW).ok);
    EXPECT_FALSE(JidxExch(wxT("5990"), CW).ok);
    const JidxExch shortText(wxT("7"), CW);
    EXPECT_TRUE(shortText.ok);
    EXPECT_EQ("599", shortText.GetReport());
    EXPECT_EQ("07", shortText.GetNumber());
    const JidxExch phone(wxT("5725"), SSB);
    EXPECT_TRUE(phone.ok);
    EXPECT_EQ("57", phone.GetReport());
    EXPECT_EQ("25", phone.GetNumber());
    EXPECT_FALSE(JidxExch(wxT("05925"), CW).ok);  // report 59 too short for CW

    // With the flag set the highest number drops from 50 to 40. It is read when a JidxExch is
    // built, so it must be set before the next two.
    Config().cf_HostStn = 1;
    EXPECT_TRUE(JidxExch(wxT("59940"), CW).ok);
    EXPECT_FALSE(JidxExch(wxT("59941"), CW).ok);
    // Clears the host flag for later tests; the EXPECT macros do not leave the function on
    // failure, so this line is still reached.
    ResetShellState();
}

TEST(VparseSpdx, ProvinceAndNumericSides)
{
    struct Case {
        int numeric;
        const char* text;
        wxString mode;
        bool valid;
        const char* report;
        const char* number;
    };
    // With numeric 0 the part after the report must be a known province code: B and K pass, X and
    // BB do not. With numeric 1 it is a number padded to four digits, so 123 becomes 0123. Refused
    // rows keep what was read: 12B still gives 0012, and 59B in CW shows its short report as 059.
    // An empty text gives two blanks, but a report followed by a blank gives an empty number.
    const std::vector<Case> cases = {
        {0, "599B", CW, true, "599", "B"},   {0, "B", CW, true, "599", "B"},  {0, "59B", CW, false, "059", "B"},
        {0, "599BB", CW, false, "599", "BB"}, {0, "599X", CW, false, "599", "X"}, {0, "59K", SSB, true, "59", "K"},
        {0, "", CW, false, "599", "  "},     {0, "599 ", CW, false, "599", ""},
        {1, "5991234", CW, true, "599", "1234"}, {1, "123", CW, true, "599", "0123"},
        {1, "6001234", CW, false, "600", "1234"}, {1, "12B", CW, false, "599", "0012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SpdxExch p(c.numeric, wxString(c.text), c.mode);
        EXPECT_EQ(c.valid, p.IsValid());
        EXPECT_EQ(wxString(c.report), p.GetReport());
        EXPECT_EQ(wxString(c.number), p.GetNumber());
    }
}

}  // namespace
