// The Cabrillo writers: header lines by contest and category, the soapbox
// wrap, QSO lines byte for byte, the SP DX 2.0 log and the file on disk.
#include "core/config_record.h"
#include "core/text_field.h"
#include "contests/contest_table.h"
#include "contests/spdxc.h"
#include "exchange/cabrillo.h"
#include "cabrillo_fixture.h"
#include "support/hostile_values.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::ReadFile;
using testing_support::TempWorkDir;
using testing_support::WriteFile;

// Turns the writers' wxString lines into UTF-8 byte strings, so a whole list can be compared with
// plain literals in one EXPECT_EQ and a failure prints readable text.
std::vector<std::string> Utf8(const std::vector<wxString>& lines)
{
    std::vector<std::string> out;
    for (const wxString& l : lines)
        out.emplace_back(l.utf8_str());
    return out;
}

// The shared starting form. Some values are picked to show what the header does with them: the
// location is in lower case but the header must read "VIC", the third address line is empty but
// must still be written, and 1234 differs from the scores put into the mode and band items, so a
// claimed score shows which source it came from.
CabrilloForm BaseForm(int contest, const char* category)
{
    CabrilloForm f;
    f.contest = &DescriptorOf(contest);
    f.category = category;
    f.callSign = wxT("VK3ABC");
    f.ownCall = wxT("VK3ABC");
    f.location = wxT("vic");
    f.email = wxT("op@example.org");
    f.club = wxT("Eastern Club");
    f.name = wxT("Ann Operator");
    f.address = {wxT("1 Main St"), wxT("Town"), wxT(""), wxT("Australia")};
    f.claimedScore = 1234;
    return f;
}

// The line of the header that begins with `tag`, or "(none)".
std::string Line(const std::vector<wxString>& lines, const char* tag)
{
    // The first match wins, so a tag that occurs on several lines, such as ADDRESS or SOAPBOX,
    // needs a longer prefix to reach a later one. No header line reads "(none)", so a line left
    // out can be checked with the same comparison as a line that is there.
    for (const wxString& l : lines)
        if (l.StartsWith(wxString::FromUTF8(tag)))
            return std::string(l.utf8_str());
    return "(none)";
}

TEST(CabrilloHeader, RemembranceDaySingleOperatorWholeHeader)
{
    // The ticked station check turns up as CATEGORY-POWER: QRP while the station stays FIXED. The
    // mode item gives two lines: its text gives the mode CW, and the number after its dash gives
    // the claimed score 77 in place of the form's 1234.
    CabrilloForm f = BaseForm(1, "Single Op");
    f.hasStationCheck = true;
    f.stationTicked = true;
    f.hasModeChoice = true;
    f.modeItem = wxT(" CW   - 77");
    // Comparing the whole list fixes the order and the count of the lines as well as their text.
    // An empty soapbox gives one bare SOAPBOX line, a second bare one closes the header, and an
    // empty string ends the list.
    const std::vector<std::string> expected = {
        "START-OF-LOG: 3.0",
        "LOCATION: VIC",
        "CONTEST: WIA-REMEMBRANCE",
        "CALLSIGN: VK3ABC",
        "CATEGORY-OPERATOR: SINGLE-OP",
        "CATEGORY-STATION: FIXED",
        "CATEGORY-POWER: QRP",
        "CATEGORY-MODE: CW",
        "CATEGORY-BAND: ALL",
        "CATEGORY-TRANSMITTER: ONE",
        "CATEGORY-OVERLAY:",
        "CATEGORY-ASSISTED:",
        "CLAIMED-SCORE: 77",
        "EMAIL: op@example.org",
        "CLUB: Eastern Club",
        "OPERATORS: VK3ABC",
        "NAME: Ann Operator",
        "ADDRESS: 1 Main St",
        "ADDRESS: Town",
        "ADDRESS: ",
        "ADDRESS: Australia",
        "CREATED-BY: VK0QZX Quon (Ver 4.13.1)",
        "SOAPBOX:",
        "SOAPBOX:",
        "",
    };
    EXPECT_EQ(Utf8(Cabrillo3Header(f)), expected);
}

TEST(CabrilloHeader, MemorialLeavesOutTransmitterOverlayAndAssisted)
{
    // No band choice is set on this form, yet the band must read 80M, so for this contest it comes
    // from the contest and not from the dialog.
    CabrilloForm f = BaseForm(23, "CW only");
    f.power = wxT(" QRP <= 5 W    ");
    const std::vector<wxString> lines = Cabrillo3Header(f);
    EXPECT_EQ(Line(lines, "CONTEST:"), "CONTEST: MEMORIAL");
    EXPECT_EQ(Line(lines, "CATEGORY-MODE:"), "CATEGORY-MODE: CW");
    EXPECT_EQ(Line(lines, "CATEGORY-BAND:"), "CATEGORY-BAND: 80M");
    EXPECT_EQ(Line(lines, "CATEGORY-POWER:"), "CATEGORY-POWER: QRP");
    EXPECT_EQ(Line(lines, "CATEGORY-TRANSMITTER:"), "(none)");
    EXPECT_EQ(Line(lines, "CATEGORY-OVERLAY:"), "(none)");
    EXPECT_EQ(Line(lines, "CATEGORY-ASSISTED:"), "(none)");
    // Only the category changes, so the move from CW to MIXED shows that this contest takes its
    // mode line from the category text.
    f.category = wxT("Non-ZL");
    EXPECT_EQ(Line(Cabrillo3Header(f), "CATEGORY-MODE:"), "CATEGORY-MODE: MIXED");
}

// One row per contest and category: the lines that the rules fill.
TEST(CabrilloHeader, CategoryLinesByContest)
{
    // One expectation: the form is built from contest, category and modeSel, and the header line
    // found by tag must equal line. In the contests whose name carries the mode, modeSel 1 gives
    // the CW name and 0 the SSB one.
    struct Case {
        int contest;
        const char* category;
        int modeSel;
        const char* tag;
        const char* line;
    };
    // The rows share one low power item and band index 1, so differences come from the contest's
    // own rules. Multi Op in contest 3 and Multi Tx in contest 12 must say HIGH despite the low
    // item. Contest 15 is 10M whatever band is chosen. Index 1 means 80M in contest 13 but 40M in
    // contests 17 and 22, whose band lists start at 80 m instead of 160 m.
    const Case cases[] = {
        {2, "Portable QRP", 0, "CATEGORY-STATION:", "CATEGORY-STATION: PORTABLE"},
        {2, "Home", 0, "CATEGORY-STATION:", "CATEGORY-STATION: FIXED"},
        {3, "Multi Op", 0, "CATEGORY-OPERATOR:", "CATEGORY-OPERATOR: MULTI-OP"},
        {3, "Multi Op", 0, "CATEGORY-POWER:", "CATEGORY-POWER: HIGH"},
        {3, "Single Op", 0, "CONTEST:", "CONTEST: WIA-TRANS-TASMAN"},
        {8, "Single Op", 0, "CONTEST:", "CONTEST: VK-SHIRES"},
        {8, "Multi Op", 0, "CATEGORY-OPERATOR:", "CATEGORY-OPERATOR: SINGLE-OP"},
        {10, "Single Op", 1, "CONTEST:", "CONTEST: OCEANIA-DX-CW"},
        {10, "Single Op", 0, "CATEGORY-MODE:", "CATEGORY-MODE: SSB"},
        {12, "Multi Op - Two Tx", 1, "CATEGORY-TRANSMITTER:", "CATEGORY-TRANSMITTER: TWO"},
        {12, "Multi Op - Multi Tx", 1, "CATEGORY-TRANSMITTER:", "CATEGORY-TRANSMITTER: UNLIMITED"},
        {12, "Multi Op - One Tx", 0, "CATEGORY-POWER:", "CATEGORY-POWER: LOW"},
        {12, "Multi Op - Multi Tx", 0, "CATEGORY-POWER:", "CATEGORY-POWER: HIGH"},
        {13, "Single Op", 0, "CONTEST:", "CONTEST: CQ-WPX-SSB"},
        {14, "Single Op", 1, "CONTEST:", "CONTEST: ARRL-DX-CW"},
        {15, "Multi Op", 0, "CATEGORY-OPERATOR:", "CATEGORY-OPERATOR: MULTI-OP"},
        {15, "Single Op", 0, "CATEGORY-BAND:", "CATEGORY-BAND: 10M"},
        {15, "Single Op", 0, "CATEGORY-MODE:", "CATEGORY-MODE: MIXED"},
        {16, "Single Op", 0, "CONTEST:", "CONTEST: IARU-HF"},
        {17, "Single Op", 1, "CONTEST:", "CONTEST: JIDX-CW"},
        {17, "Single Op", 1, "CATEGORY-BAND:", "CATEGORY-BAND: 40M"},
        {20, "Single-Op", 0, "CONTEST:", "CONTEST: AADX-SSB"},
        {21, "Multi", 0, "CONTEST:", "CONTEST: YB-DX-CONTEST"},
        {22, "Single Op", 1, "CONTEST:", "CONTEST: SAC-CW"},
        {22, "Single Op", 1, "CATEGORY-BAND:", "CATEGORY-BAND: 40M"},
        {13, "Single Op", 1, "CATEGORY-BAND:", "CATEGORY-BAND: 80M"},
    };
    for (const Case& c : cases) {
        // A fresh form for each row keeps one case from leaking into the next.
        CabrilloForm f = BaseForm(c.contest, c.category);
        f.modeSel = c.modeSel;
        f.mode = wxT("MIX");
        f.power = wxT(" Low <= 100W   ");
        f.hasBandChoice = true;
        f.bandIndex = 1;
        // The item text names 80 m in every row, also where the expected line is 40M, so the band
        // line has to follow bandIndex and the contest's list rather than this text.
        f.bandItem = wxT("Single Band:  80 m  - 5");
        EXPECT_EQ(Line(Cabrillo3Header(f), c.tag), c.line) << c.contest << " " << c.category;
    }
}

TEST(CabrilloHeader, StationKindFromTheCallAsEntered)
{
    // ownCall keeps the plain VK3ABC throughout and only callSign gets a suffix, so the station
    // kind can come only from the call as typed: /P gives PORTABLE and /M gives MOBILE.
    CabrilloForm f = BaseForm(12, "Single Op");
    f.callSign = wxT("VK3ABC/P");
    EXPECT_EQ(Line(Cabrillo3Header(f), "CATEGORY-STATION:"), "CATEGORY-STATION: PORTABLE");
    f.callSign = wxT("VK3ABC/M");
    EXPECT_EQ(Line(Cabrillo3Header(f), "CATEGORY-STATION:"), "CATEGORY-STATION: MOBILE");
}

TEST(CabrilloHeader, OverlaysAssistedAndFirstLicensed)
{
    // The has... flags say that the dialog offers a box and the ...Ticked flags say whether it is
    // set. A box that is offered but not ticked still counts: hasAssisted without a tick must give
    // NON-ASSISTED, not an empty line.
    CabrilloForm f = BaseForm(12, "Single Op");
    f.hasRookie = f.rookieTicked = true;
    f.hasOverlay = true;
    f.hasAssisted = true;
    // Longer than the header takes on purpose: the first 24 characters are kept, so the text ends
    // in "long ta".
    f.firstLicensed = wxT("2024-01-15 and a long tail beyond");
    std::vector<wxString> lines = Cabrillo3Header(f);
    EXPECT_EQ(Line(lines, "CATEGORY-OVERLAY:"), "CATEGORY-OVERLAY: ROOKIE");
    EXPECT_EQ(Line(lines, "CATEGORY-ASSISTED:"), "CATEGORY-ASSISTED: NON-ASSISTED");
    EXPECT_EQ(Line(lines, "SOAPBOX: Date"), "SOAPBOX: Date first licensed: 2024-01-15 and a long ta");

    // With the rookie box cleared the date line must go, although firstLicensed still holds its
    // text; the date belongs to the rookie overlay alone.
    f.rookieTicked = false;
    f.overlayTicked = true;
    f.assistedTicked = true;
    lines = Cabrillo3Header(f);
    EXPECT_EQ(Line(lines, "CATEGORY-OVERLAY:"), "CATEGORY-OVERLAY: CLASSIC");
    EXPECT_EQ(Line(lines, "CATEGORY-ASSISTED:"), "CATEGORY-ASSISTED: ASSISTED");
    EXPECT_EQ(Line(lines, "SOAPBOX: Date"), "(none)");
    // The same ticked overlay box has a different name in each contest: CLASSIC in contest 12,
    // TB-WIRES in 13 and SOSV in 20. Only the descriptor is exchanged here, the ticks stay as they
    // are.
    f.contest = &DescriptorOf(13);
    EXPECT_EQ(Line(Cabrillo3Header(f), "CATEGORY-OVERLAY:"), "CATEGORY-OVERLAY: TB-WIRES");
    f.contest = &DescriptorOf(20);
    EXPECT_EQ(Line(Cabrillo3Header(f), "CATEGORY-OVERLAY:"), "CATEGORY-OVERLAY: SOSV");
    // The rookie box is renamed by contest as well: contest 20 writes SOJR where contest 12 writes
    // ROOKIE.
    f.overlayTicked = false;
    f.rookieTicked = true;
    EXPECT_EQ(Line(Cabrillo3Header(f), "CATEGORY-OVERLAY:"), "CATEGORY-OVERLAY: SOJR");
    f.contest = &DescriptorOf(17);  // no overlay of its own
    EXPECT_EQ(Line(Cabrillo3Header(f), "CATEGORY-OVERLAY:"), "(none)");
}

TEST(CabrilloHeader, ClaimedScoreSourcesAndOperators)
{
    // For a single operator the claimed score is the number at the end of the chosen band item,
    // 4321, and not the form's claimedScore.
    CabrilloForm f = BaseForm(10, "Single Op");
    f.hasBandChoice = true;
    f.bandIndex = 3;
    f.bandItem = wxT("Single Band:  20 m  - 4321");
    EXPECT_EQ(Line(Cabrillo3Header(f), "CLAIMED-SCORE:"), "CLAIMED-SCORE: 4321");
    // The band item stays set, but a multi-operator entry must ignore its 4321 and claim the
    // form's own 1234. The operators typed in lower case come out in capitals.
    f.category = wxT("Multi Op - One Tx");
    f.multiOp = 1;
    f.operators = wxT("vk3abc vk3xyz");
    const std::vector<wxString> lines = Cabrillo3Header(f);
    EXPECT_EQ(Line(lines, "CLAIMED-SCORE:"), "CLAIMED-SCORE: 1234");
    EXPECT_EQ(Line(lines, "OPERATORS:"), "OPERATORS: VK3ABC VK3XYZ");
    // Assigning a new base form drops the band choice and the multiOp value set above, so here the
    // Multi Op category by itself has to bring in the typed operators.
    f = BaseForm(22, "Multi Op");
    f.operators = wxT("oh1aa oh2bb");
    EXPECT_EQ(Line(Cabrillo3Header(f), "OPERATORS:"), "OPERATORS: OH1AA OH2BB");
}

// A soapbox line holds at most 69 characters of text after its "SOAPBOX: " tag, 78 in all. The
// case texts are sized around that limit.
TEST(CabrilloSoapbox, WrapsAtTheLastBlankAndCutsHardWithoutOne)
{
    const wxString exactly69(69, 'a');
    const wxString forty(40, 'b');
    const wxString twentyNine(29, 'c');
    const wxString long150(150, 'd');
    struct Case {
        wxString text;
        std::vector<std::string> lines;
    };
    // 40 + 1 + 29 characters make 70, one too many, so the text breaks at the blank and the blank
    // is dropped. 150 characters without a blank are cut into 69, 69 and 12. A blank at the very
    // start is no place to break, so it stays and 68 letters follow it. Empty lines vanish,
    // trailing blanks go and leading ones stay. The last literal is split after \x2028 because the
    // f of "four" would otherwise be read as a further hex digit of the escape.
    const Case cases[] = {
        {wxT(""), {"SOAPBOX:"}},
        {wxT("  \n\t\n"), {"SOAPBOX:"}},
        {exactly69, {"SOAPBOX: " + std::string(69, 'a')}},
        {forty + wxT(" ") + twentyNine, {"SOAPBOX: " + std::string(40, 'b'), "SOAPBOX: " + std::string(29, 'c')}},
        {wxT("first\n\n  second  \r\nthird"), {"SOAPBOX: first", "SOAPBOX:   second", "SOAPBOX: third"}},
        {long150,
         {"SOAPBOX: " + std::string(69, 'd'), "SOAPBOX: " + std::string(69, 'd'), "SOAPBOX: " + std::string(12, 'd')}},
        {wxT(" ") + wxString(80, 'e'), {"SOAPBOX:  " + std::string(68, 'e'), "SOAPBOX: " + std::string(12, 'e')}},
        // Every kind of line end starts a line; other control characters are blanks.
        {wxString(L"one\rtwo\x85three\x2028" L"four\tfive\x2029\fsix\x1b"),
         {"SOAPBOX: one", "SOAPBOX: two", "SOAPBOX: three", "SOAPBOX: four five", "SOAPBOX:  six"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(SoapboxLines(c.text)), c.lines) << c.text;
}

using testing_support::MakeQso;

TEST(CabrilloQsoLine, FieldsByteForByte)
{
    // Only the contest and the own call matter here; the fields for the transmitter number keep
    // their defaults, and the lines expected below end after the received number.
    CabrilloQsoContext ctx;
    ctx.contest = &DescriptorOf(16);
    ctx.ownCall = wxT("VK3ABC");
    struct Case {
        CabrilloQso qso;
        const char* line;
    };
    // A call and a number wider than their columns must be written in full. The rest of the line
    // moves right, with at least one blank still between the fields. The seconds of 23:59:10 are
    // dropped, not rounded, which gives 2359.
    CabrilloQso longFields = MakeQso("2026-04-25 23:59:10", " 40 m ", "7025", "CW ", "VK3AAAAAAAAAAAAAAA/P");
    longFields.nmbRcvd = wxT("ABCDEFG");
    // The frequency fills five places, aligned right. On HF a stored value is used with its blanks
    // trimmed, and an empty one falls back to the band's lower edge, so 20 m gives 14000. On 2 m
    // and 23 cm the band's designator is written even when a frequency is stored: 144150 becomes
    // 144. An unknown band gives XXXXX. For the modes, SSB and AM become PH, FM stays FM, VoI
    // becomes IP and DIG becomes RY.
    const Case cases[] = {
        {MakeQso("2026-04-25 08:07:00", " 20 m ", "", "SSB", "W1AW"),
         "QSO: 14000 PH 2026-04-25 0807 VK3ABC        59  001    W1AW          59  123  "},
        {MakeQso("2026-04-25 08:07:00", " 20 m ", "14025", "CW ", "W1AW"),
         "QSO: 14025 CW 2026-04-25 0807 VK3ABC        59  001    W1AW          59  123  "},
        {MakeQso("2026-04-25 08:07:00", "  2 m ", "144150", "FM ", "VK3XY"),
         "QSO:   144 FM 2026-04-25 0807 VK3ABC        59  001    VK3XY         59  123  "},
        {MakeQso("2026-04-25 08:07:00", " 23 cm", "0", "VoI", "VK3XY"),
         "QSO:  1.2G IP 2026-04-25 0807 VK3ABC        59  001    VK3XY         59  123  "},
        {MakeQso("2026-04-25 08:07:00", " ?? m ", "", "DIG", "VK3XY"),
         "QSO: XXXXX RY 2026-04-25 0807 VK3ABC        59  001    VK3XY         59  123  "},
        // Bands the band table leaves out take their lower edge in kHz.
        {MakeQso("2026-04-25 08:07:00", " 30 m ", "", "CW ", "VK3XY"),
         "QSO: 10100 CW 2026-04-25 0807 VK3ABC        59  001    VK3XY         59  123  "},
        {MakeQso("2026-04-25 08:07:00", "630 m ", "", "CW ", "VK3XY"),
         "QSO:   472 CW 2026-04-25 0807 VK3ABC        59  001    VK3XY         59  123  "},
        {MakeQso("2026-04-25 08:07:00", "160 m ", "", "CW ", "VK3XY"),
         "QSO:  1800 CW 2026-04-25 0807 VK3ABC        59  001    VK3XY         59  123  "},
        {MakeQso("2026-04-25 08:07:00", "160 m ", " 1830 ", "AM ", "VK3XY"),
         "QSO:  1830 PH 2026-04-25 0807 VK3ABC        59  001    VK3XY         59  123  "},
        {longFields, "QSO:  7025 CW 2026-04-25 2359 VK3ABC        59  001    VK3AAAAAAAAAAAAAAA/P 59  ABCDEFG"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(CabrilloQsoLine(c.qso, ctx).utf8_str()), c.line);
}

TEST(CabrilloQsoLine, ContestTails)
{
    // Contest 1 differs from the common line in two ways: the points are added at the end, and DIG
    // is written as CW instead of RY. That agrees with ModeChoiceTally, which adds digital
    // contacts to the CW score.
    CabrilloQso q = MakeQso("2026-08-15 08:07:00", " 80 m ", "3550", "DIG", "VK2XY");
    q.points = wxT("5");
    // The context is filled by position: contest, own call, category, the kind of station (Locl or
    // Mstr) and this computer's host name. Reordering the struct's members would silently shift
    // these texts, since four of the five are strings.
    CabrilloQsoContext rd{&DescriptorOf(1), wxT("VK3ABC"), wxT("Single Op"), wxT("Locl"), wxT("pc1")};
    EXPECT_EQ(std::string(CabrilloQsoLine(q, rd).utf8_str()),
              "QSO:  3550 CW 2026-08-15 0807 VK3ABC        59  001    VK2XY         59  123   5");
    // FM counts as phone in this contest, so it must become PH here, where the general lines above
    // keep FM.
    q.mode = wxT("FM ");
    EXPECT_EQ(CabrilloModeLetters(q.mode, DescriptorOf(1)), wxT("PH"));

    // The transmitter number: CQ WW in One Tx and Two Tx, CQ WPX only in Two Tx.
    CabrilloQso imported = MakeQso("2026-11-28 00:01:00", " 20 m ", "14010", "CW ", "K1AB");
    // A short number leaves padding behind it, so the endings checked below show both the column
    // width and whether a transmitter digit follows.
    imported.nmbRcvd = wxT("05");
    imported.imp = wxT("Y");
    // On a local station the import mark decides the digit: a contact marked Y is transmitter 1
    // and one logged here is 0.
    CabrilloQsoContext ww{&DescriptorOf(12), wxT("VK3ABC"), wxT("Multi Op - One Tx"), wxT("Locl"), wxT("pc1")};
    EXPECT_TRUE(CabrilloQsoLine(imported, ww).EndsWith(wxT("05    1")));
    imported.imp = wxT(" ");
    EXPECT_TRUE(CabrilloQsoLine(imported, ww).EndsWith(wxT("05    0")));
    // A copy of the CQ WW context with only the contest changed. The One Tx line must now end in
    // padding without a digit, and the digit comes back once the category is Two Tx.
    CabrilloQsoContext wpx = ww;
    wpx.contest = &DescriptorOf(13);
    EXPECT_TRUE(CabrilloQsoLine(imported, wpx).EndsWith(wxT("05   ")));
    wpx.category = wxT("Multi Op - Two Tx");
    EXPECT_TRUE(CabrilloQsoLine(imported, wpx).EndsWith(wxT("05    0")));
    // A master station: other stations' contacts are transmitter 1.
    CabrilloQsoContext master{&DescriptorOf(12), wxT("VK3ABC"), wxT("Multi Op - Two Tx"), wxT("Mstr"), wxT("pc1")};
    // The import mark is still blank from above, so on a master station the digit follows from the
    // host alone: pc1 is this computer and gives 0, pc2 is another and gives 1.
    imported.host = wxT("pc1");
    EXPECT_TRUE(CabrilloQsoLine(imported, master).EndsWith(wxT(" 0")));
    imported.host = wxT("pc2");
    EXPECT_TRUE(CabrilloQsoLine(imported, master).EndsWith(wxT(" 1")));
}

TEST(CabrilloQsoLine, ShiresRowsStartInColumnOne)
{
    // The status "X" is what EvaluateShireBlocks stores for contacts outside the nominated blocks.
    // Such a contact stays in the log but is written as X-QSO, so the tag itself marks it as not
    // counted.
    CabrilloQsoContext vs{&DescriptorOf(8), wxT("VK3ABC"), wxT("Single Op"), wxT("Locl"), wxT("pc1")};
    CabrilloQso q = MakeQso("2026-06-13 05:00:00", " 40 m ", "7090", "SSB", "VK2XY");
    q.status = wxT(" ");
    EXPECT_TRUE(CabrilloQsoLine(q, vs).StartsWith(wxT("QSO:  7090 PH")));
    q.status = wxT("X");
    EXPECT_TRUE(CabrilloQsoLine(q, vs).StartsWith(wxT("X-QSO:  7090 PH")));
    CabrilloQsoContext other = vs;
    // The contact still has the status "X", but in a contest other than the Shires that must not
    // change the tag.
    other.contest = &DescriptorOf(2);
    EXPECT_TRUE(CabrilloQsoLine(q, other).StartsWith(wxT("QSO:  7090")));
}

TEST(CabrilloSpdx, CategoryValuesAndHeader)
{
    // The ticks run from 160 m to 10 m, as in the band tallies, so index 1 is 80 m and index 3 is
    // 20 m.
    struct Case {
        const char* category;
        std::array<bool, 6> ticks;
        const char* value;
    };
    // A single-band category takes its ticked band at the end, and a three-band one takes its
    // bands before the mode word: SOTB MIXED with ticks 1, 3 and 5 becomes SOTB 80M 20M 10M MIXED.
    // All-band categories ignore the ticks, even when some are set.
    const Case cases[] = {
        {"SOSB PHONE", {false, false, false, true, false, false}, "SOSB PHONE 20M"},
        {"SOTB MIXED", {false, true, false, true, false, true}, "SOTB 80M 20M 10M MIXED"},
        {"SOAB MIXED QRP", {true, true, false, false, false, false}, "SOAB MIXED QRP"},
        {"SOAB CW HP", {}, "SOAB CW HP"},
        {"MOAB MIXED", {}, "MOAB MIXED"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(SpdxCategoryValue(c.category, c.ticks).utf8_str()), c.value);

    CabrilloForm f = BaseForm(18, "");
    f.spdxCategory = wxT("MOAB MIXED");
    f.operators = wxT("sp1aa vk3abc");
    f.soapbox = wxT("Fun");
    const std::vector<std::string> expected = {
        "START-OF-LOG: 2.0",  "CALLSIGN: VK3ABC",       "CONTEST: SPDX",
        "CATEGORY: MOAB MIXED", "CLAIMED-SCORE: 1234",  "NAME: Ann Operator",
        "ADDRESS: 1 Main St", "ADDRESS: Town",          "ADDRESS: ",
        "ADDRESS: Australia", "OPERATORS: SP1AA VK3ABC", "CREATED-BY: VK0QZX Quon (Ver 4.13.1)",
        "SOAPBOX: Fun",       "SOAPBOX:",               "",
    };
    EXPECT_EQ(Utf8(Cabrillo2Header(f)), expected);
    // The typed operators are still in the form, but for a single-operator class the line must
    // name the own call only.
    f.spdxCategory = wxT("SOAB CW HP");
    EXPECT_EQ(Line(Cabrillo2Header(f), "OPERATORS:"), "OPERATORS: VK3ABC");
}

TEST(CabrilloFile, CrLfLatin1AndFileName)
{
    // The é must come out as the single Latin-1 byte E9 and not as two UTF-8 bytes, and each line,
    // the last one included, ends in CR LF.
    const std::vector<wxString> lines = {wxT("NAME: Jos\u00e9"), wxT("END-OF-LOG:")};
    EXPECT_EQ(CabrilloBytes(lines), std::string("NAME: Jos\xe9\r\nEND-OF-LOG:\r\n"));
    // The portable suffix and the trailing blank are left out of the file name, and the contest
    // decides the extension, CBR for SP DX and LOG for contest 1. A call that is empty, has a
    // blank inside or starts with ".." gives an empty name, which a caller has to treat as no file
    // name at all.
    EXPECT_EQ(CabrilloFileName(wxT("VK3ABC/P "), DescriptorOf(1)), wxT("VK3ABC.LOG"));
    EXPECT_EQ(CabrilloFileName(wxT("SP9XYZ"), DescriptorOf(18)), wxT("SP9XYZ.CBR"));
    EXPECT_EQ(CabrilloFileName(wxT("../X"), DescriptorOf(1)), wxT(""));
    EXPECT_EQ(CabrilloFileName(wxT("VK3 ABC"), DescriptorOf(1)), wxT(""));
    EXPECT_EQ(CabrilloFileName(wxT(""), DescriptorOf(1)), wxT(""));
}

TEST(CabrilloFile, MissingFolderIsNamed)
{
    // The folder "gone" is not created, so opening the file fails. The message must give both the
    // full path and the system's own reason.
    TempWorkDir dir;
    const std::string path = dir.file("gone/VK3ABC.LOG");
    wxString error;
    EXPECT_FALSE(WriteCabrilloFile(wxString::FromUTF8(path), {wxT("START-OF-LOG: 3.0")}, &error));
    EXPECT_NE(error.Find(wxString::FromUTF8(path)), wxNOT_FOUND);
    EXPECT_NE(error.Find(wxT("No such file")), wxNOT_FOUND);
}

TEST(CabrilloFile, FailedWriteKeepsTheOldFileAndNamesIt)
{
    // The test makes a write fail through folder permissions, which root bypasses; as root the
    // write would succeed and the expectations below would be wrong.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TempWorkDir dir;
    const std::string folder = dir.file("ro");
    ::mkdir(folder.c_str(), 0755);
    const std::string path = folder + "/VK3ABC.LOG";
    // The old file has to be written while the folder still allows it. Mode 0555 then forbids new
    // entries in the folder but leaves the file itself writable, so the failure expected below
    // also shows that the writer does not simply overwrite the old file in place.
    WriteFile(path, "old log\r\n");
    ::chmod(folder.c_str(), 0555);
    wxString error;
    EXPECT_FALSE(WriteCabrilloFile(wxString::FromUTF8(path), {wxT("START-OF-LOG: 3.0")}, &error));
    ::chmod(folder.c_str(), 0755);
    // The old log must be whole after the failure, not emptied or half written.
    EXPECT_EQ(ReadFile(path), "old log\r\n");
    EXPECT_NE(error.Find(wxString::FromUTF8(path)), wxNOT_FOUND);
    EXPECT_NE(error.Find(wxT("Cannot Open/Create Output log File!")), wxNOT_FOUND);

    // The same call succeeds once the folder is writable again, which ties the failure above to
    // the permissions, and the new text replaces the old completely.
    EXPECT_TRUE(WriteCabrilloFile(wxString::FromUTF8(path), {wxT("START-OF-LOG: 3.0")}, &error));
    EXPECT_EQ(ReadFile(path), "START-OF-LOG: 3.0\r\n");
}

TEST(CabrilloRecord, CreateLogStoresTheChoices)
{
    // Starting from a zeroed record means that each value checked below was put there by
    // StoreFormInRecord.
    ContestConfig record{};
    CabrilloForm f = BaseForm(12, "Single Op");
    f.power = wxT(" Low <= 100W   ");
    f.hasBandChoice = true;
    f.bandIndex = 4;
    f.hasRookie = f.rookieTicked = true;
    f.hasOverlay = true;
    f.hasAssisted = f.assistedTicked = true;
    f.firstLicensed = wxT("2023-02-03");
    StoreFormInRecord(f, record);
    EXPECT_EQ(GetField(record.cf_TxPower), wxT(" Low <= 100W   "));
    // The record keeps the index of the band choice and not its text, so the number has a meaning
    // only together with the contest's own band list.
    EXPECT_EQ(record.cf_CbrBand, 4);
    EXPECT_EQ(record.cf_Rookie, 1);
    EXPECT_EQ(record.cf_Classic, 0);
    EXPECT_EQ(record.cf_Assisted, 1);
    EXPECT_EQ(GetField(record.cf_FirstLcnsd), wxT("2023-02-03"));
    // Clearing the rookie box must also clear the stored date, although the form still has one;
    // otherwise the date of an earlier entry would remain in the record.
    f.rookieTicked = false;
    StoreFormInRecord(f, record);
    EXPECT_EQ(GetField(record.cf_FirstLcnsd), wxT(""));

    // For contest 1 the station check is stored as the QRP flag, which matches the header, where
    // the same tick gives CATEGORY-POWER: QRP.
    CabrilloForm rd = BaseForm(1, "Multi Op");
    rd.hasStationCheck = rd.stationTicked = true;
    StoreFormInRecord(rd, record);
    EXPECT_EQ(record.cf_Qrp, 1);
}

}  // namespace

TEST(CabrilloRead, ContactsHoldTheStoredTexts)
{
    // Plain ASCII, characters outside it, a long value, control characters,
    // a number stored as an integer and NULL: each field reads as the
    // database's own text of it.
    testing_support::MemoryLog log;
    const wxString longName(wxT('x'), 70);
    // This contact is added first but has the later time, so the reading order below can come only
    // from sorting by time.
    log.Add({{"sql_zDTime", wxT("2024-11-28 00:00:02")},
             {"sql_callSign", wxString::FromUTF8("VK3ABC/Zoë")},
             {"sql_rptSent", longName + wxString::FromUTF8("é")},
             {"sql_nmbSent", longName},
             {"sql_rptRcvd", testing_support::Hostile("59")},
             {"sql_nmbRcvd", wxString::FromUTF8("Ωmega")}});
    log.Add({{"sql_zDTime", wxT("2024-11-28 00:00:01")}, {"sql_callSign", wxT("W1AW")}});
    // Set through SQL without quotes so that the values go in as integers; the reader must still
    // return them as texts, 3 as "3".
    log.db.ExecuteUpdate("UPDATE contLog SET sql_Points = 3, sql_nmbRcvd = 17 WHERE sql_callSign = 'W1AW';");

    const std::vector<CabrilloQso> qsos = ReadCabrilloQsos(log.db);
    // The columns stand in the same order as the member pointers in the loop below, which pairs
    // them by position. A field added to one list must be added at the same place in the other.
    wxSQLite3ResultSet rs = log.db.ExecuteQuery(
        "SELECT sql_zDTime, sql_Mode, sql_Band, sql_Freq, sql_rptSent, sql_nmbSent, sql_callSign, sql_rptRcvd, "
        "sql_nmbRcvd, sql_Points, sql_Status, sql_Host, sql_Imp FROM contLog ORDER BY sql_zDTime;");
    std::size_t row = 0;
    for (; rs.NextRow(); ++row) {
        // Stops the test before it reads past the end of the list if the reader returned too few
        // contacts; the comparison of the counts after the loop catches too many.
        ASSERT_LT(row, qsos.size());
        const CabrilloQso& q = qsos[row];
        int column = 0;
        for (const wxString* field : {&q.zDTime, &q.mode, &q.band, &q.freq, &q.rptSent, &q.nmbSent, &q.callSign,
                                      &q.rptRcvd, &q.nmbRcvd, &q.points, &q.status, &q.host, &q.imp}) {
            EXPECT_EQ(*field, rs.GetAsString(column)) << row << " " << column;
            ++column;
        }
    }
    EXPECT_EQ(row, qsos.size());
    EXPECT_EQ(qsos[0].callSign, wxT("W1AW"));
    EXPECT_EQ(qsos[0].points, wxT("3"));
}

TEST(CabrilloRead, FileAndEmptyFieldsStraightFromTheLog)
{
    // Read a contact at a time, the log gives the file and the list of
    // contacts with an empty field that its contacts read whole give.
    testing_support::MemoryLog log;
    log.Add({{"sql_zDTime", wxT("2024-11-28 00:00:02")}, {"sql_callSign", wxT("VK3ABC")}, {"sql_Band", wxT(" 20 m ")},
             {"sql_Mode", wxT("CW ")}, {"sql_rptSent", wxT("599")}, {"sql_nmbSent", wxT("30")},
             {"sql_rptRcvd", testing_support::Hostile("599")}, {"sql_nmbRcvd", wxString::FromUTF8("Ωmega")}});
    // This contact has no received report or number, and its sent number is only blanks, yet it
    // must be listed once and not once for each empty field.
    log.Add({{"sql_zDTime", wxT("2024-11-28 00:00:01")}, {"sql_callSign", wxT("W1AW ")}, {"sql_Band", wxT(" 40 m ")},
             {"sql_Mode", wxT("SSB")}, {"sql_rptSent", wxT("59")}, {"sql_nmbSent", wxT("  ")}});
    const std::vector<CabrilloQso> qsos = ReadCabrilloQsos(log.db);
    ASSERT_EQ(qsos.size(), 2u);
    // Contest 12 and SP DX cover the 3.0 and the 2.0 header, and contest 1 adds the points at the
    // end of its lines.
    for (const int contest : {1, 12, SpContestNumber}) {
        const CabrilloForm form = BaseForm(contest, "Single Op");
        const CabrilloQsoContext ctx{&DescriptorOf(contest), wxT("VK3ABC"), form.category, wxT("Locl"), wxT("pc1")};
        const CabrilloFileRead read = ReadCabrilloFile(form, log.db, ctx);
        // The expected bytes are built the long way, from contacts read whole, then lines, then
        // bytes, so the direct reading must agree with that chain to the last byte.
        EXPECT_EQ(read.bytes, CabrilloBytes(CabrilloLines(form, qsos, ctx))) << contest;
        EXPECT_EQ(read.emptyFields, ContactsWithEmptyFields(qsos)) << contest;
        // A literal next to the comparison of the two paths, so that both cannot be wrong in the
        // same way. The entry shows the time without seconds and the call without its trailing
        // blank.
        EXPECT_EQ(read.emptyFields, std::vector<wxString>{wxT("2024-11-28 00:00 W1AW")}) << contest;
    }
}

TEST(CabrilloRead, EmptyFieldsAsTheTextsReadThem)
{
    // Blanks of every kind, a control character that is no blank, a broken
    // UTF-8 text (it reads empty), NULL and a number: the log's own list is
    // the list of its contacts read whole.
    testing_support::MemoryLog log;
    // The byte FF is no valid UTF-8, so that text reads as empty. Its literal is in two parts
    // because the digits 59 would otherwise be taken into the hex escape.
    const char* const values[] = {"599", " \t\r\n", "\x01", "  x  ", "é ", "\xff" "59", ""};
    int second = 0;
    for (const char* value : values) {
        // The row goes in with an ordinary number first and the raw bytes replace it afterwards.
        // The counter is raised here, so the UPDATE finds the same row by second - 1: for the
        // first value both use 00.
        log.Add({{"sql_zDTime", wxString::Format(wxT("2024-11-28 00:00:%02d"), second++)},
                 {"sql_callSign", wxT("VK3ABC")}, {"sql_rptSent", wxT("599")}, {"sql_nmbSent", wxT("30")},
                 {"sql_rptRcvd", wxT("599")}, {"sql_nmbRcvd", wxT("12")}});
        log.db.ExecuteUpdate(wxString::Format(wxT("UPDATE contLog SET sql_nmbRcvd = CAST(X'%s' AS TEXT) "
                                                  "WHERE sql_zDTime = '2024-11-28 00:00:%02d';"),
                                              [&] {
                                                  // Writes the value as hex digits for an SQL blob
                                                  // literal, so that "599" becomes 353939. Broken
                                                  // UTF-8 reaches the database unchanged this way,
                                                  // without passing through a wxString. The cast to
                                                  // unsigned char keeps FF at two digits where char is
                                                  // signed, and an empty value gives an empty blob.
                                                  wxString hex;
                                                  for (const char* p = value; *p; ++p)
                                                      hex += wxString::Format(wxT("%02X"),
                                                                              static_cast<unsigned char>(*p));
                                                  return hex;
                                              }(),
                                              second - 1));
    }
    log.Add({{"sql_zDTime", wxT("2024-11-28 00:01:00")}, {"sql_callSign", wxT("W1AW")}});
    // Numbers stored as integers count as filled, so this contact must not appear in the list.
    log.db.ExecuteUpdate("UPDATE contLog SET sql_rptSent = 59, sql_nmbSent = 1, sql_rptRcvd = 57, sql_nmbRcvd = 2 "
                         "WHERE sql_callSign = 'W1AW';");
    // None of the four report and number fields is given, so this is the row of NULLs that must be
    // listed.
    log.Add({{"sql_zDTime", wxT("2024-11-28 00:02:00")}, {"sql_callSign", wxT("W2AW")}});
    const CabrilloForm form = BaseForm(12, "Single Op");
    const CabrilloQsoContext ctx{&DescriptorOf(12), wxT("VK3ABC"), form.category, wxT("Locl"), wxT("pc1")};
    const std::vector<wxString> empty = ReadCabrilloFile(form, log.db, ctx).emptyFields;
    EXPECT_EQ(empty, ContactsWithEmptyFields(ReadCabrilloQsos(log.db)));
    EXPECT_EQ(empty.size(), 4u);  // the blanks, the broken text, the empty text and the row of NULLs
}

// Every contest's CONTEST value, in both modes, keeps to what the robots
// take: at most 32 characters of A-Z, 0-9 and "-".
TEST(CabrilloHeader, ContestValuesKeepToTheRobotsLimits)
{
    // Contest 18 is not in the list, because SP DX has its own 2.0 header with a fixed contest
    // line.
    for (const int contest : {1, 2, 3, 8, 10, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23})
        for (const int modeSel : {0, 1}) {
            CabrilloForm f = BaseForm(contest, "Single Op");
            f.modeSel = modeSel;
            const std::string line = Line(Cabrillo3Header(f), "CONTEST:");
            // Has to stop the test and not merely report: Line returns "(none)" for an absent
            // line, and substr(9) on those six characters would throw. Nine is the length of
            // "CONTEST: ".
            ASSERT_EQ(line.rfind("CONTEST: ", 0), 0u) << contest;
            EXPECT_TRUE(IsCabrilloContestName(wxString::FromUTF8(line.substr(9)))) << line;
        }
    // One case for each rule: a blank, lower-case letters, an empty name and 33 characters are
    // refused, while exactly 32 are accepted.
    EXPECT_FALSE(IsCabrilloContestName(wxT("VK SHIRES")));
    EXPECT_FALSE(IsCabrilloContestName(wxT("Memorial")));
    EXPECT_FALSE(IsCabrilloContestName(wxString()));
    EXPECT_FALSE(IsCabrilloContestName(wxString(wxT('A'), 33)));
    EXPECT_TRUE(IsCabrilloContestName(wxString(wxT('A'), 32)));
}

TEST(CabrilloHeader, AddressLinesOverTheRobotsLimit)
{
    // The limit is 75 characters a line: 75 pass and 76 do not. The result is the index of the
    // line that is too long, counted from 0, or -1 when all four fit.
    std::array<wxString, 4> address{wxT("1 Main St"), wxString(75, wxT('x')), wxString(), wxT("Australia")};
    EXPECT_EQ(LongAddressLine(address), -1);
    address[2] = wxString(76, wxT('y'));
    EXPECT_EQ(LongAddressLine(address), 2);
    address[1] += wxT("z");
    EXPECT_EQ(LongAddressLine(address), 1);
}

// The location the dialog starts with: a stored one, else "DX" for a station
// outside the USA and Canada, whose operators type their ARRL section.
TEST(CabrilloHeader, StartingLocationIsDxOutsideTheUsaAndCanada)
{
    // AM1ABC guards against taking every call that starts with A as American, since AA1ZZZ is and
    // AM1ABC is not. In W6/VK3ABC the prefix before the slash decides, so it counts as a station
    // in the USA. A stored location of blanks counts as none, and an empty call gives an empty
    // location, not "DX".
    const struct {
        const char *stored, *call, *expected;
    } cases[] = {
        {"", "VK3ABC", "DX"},     {"", "ZL2AB", "DX"},     {"", "JA1XYZ", "DX"},   {"", "XE1ABC", "DX"},
        {"", "W1AW", ""},         {"", "K6XX", ""},        {"", "N0AX", ""},       {"", "AA1ZZZ", ""},
        {"", "KH6ABC", ""},       {"", "VE3ABC", ""},      {"", "VA7XY", ""},      {"", "VY2ZM", ""},
        {"", "W6/VK3ABC", ""},    {"", "AM1ABC", "DX"},    {"VIC", "VK3ABC", "VIC"}, {"  ", "VK3ABC", "DX"},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartingLocation(wxString::FromUTF8(c.stored), wxString::FromUTF8(c.call)),
                  wxString::FromUTF8(c.expected))
            << c.call << " " << c.stored;
}
