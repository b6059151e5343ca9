// The contact editor's field rules: the frequency read as an exact decimal
// with its band ranges, the date-time split, the report rules, the country
// split and the per-contest field handlers.
#include "edit/edit.h"

#include "contests/aadxc.h"
#include "contests/arrlc.h"
#include "contests/contest_table.h"
#include "contests/cqwpxc.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/odxc.h"
#include "contests/sacc.h"
#include "contests/cqwwc.h"
#include "contests/ybdxc.h"
#include "edit/edit_texts.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <vector>

namespace {

// Blanks in the text are kept, which matters for the padded band and mode labels used throughout
// these tests.
wxString W(const char* text) { return wxString::FromUTF8(text); }

// For a refused text ok is false and kHz is not compared, so the 0 in those rows is only a filler.
struct FreqCase {
    const char* text;
    bool ok;
    std::int64_t kHz;
};

// A text without a unit is in kilohertz, M multiplies by 1,000 and G by 1,000,000, in either case.
// So 0.1442G is 0.1442 x 1,000,000 = 144,200 kHz. Blanks around the number or before the unit are
// ignored, and a fraction is rounded, with 3500.5 becoming 3501. An empty text is accepted as 0,
// while a sign, a second point, a repeated unit or far too large a number is refused.
TEST(EditFrequency, ReadsKilohertzMegahertzAndGigahertzExactly)
{
    const FreqCase cases[] = {
        {"", true, 0},
        {"   ", true, 0},
        {"14200", true, 14200},
        {" 14200 ", true, 14200},
        {"14.2M", true, 14200},
        {"144.1m", true, 144100},
        {"0.1442G", true, 144200},   // no 32-bit float: exactly 144,200 kHz
        {"10.368g", true, 10368000},
        {"14.0745M", true, 14075},   // half a kilohertz rounds up
        {"14.0744M", true, 14074},
        {"3500.5", true, 3501},
        {".5M", true, 500},
        {"14 M", true, 14000},
        {"abc", false, 0},           // not a number: refused, not "no frequency"
        {"14.2X", false, 0},
        {"14.2.1", false, 0},
        {"M", false, 0},
        {".", false, 0},
        {"-14200", false, 0},
        {"14.2MM", false, 0},
        {"99999999999999", false, 0},
    };
    for (const FreqCase& c : cases) {
        const EditFrequency f = ParseEditFrequency(W(c.text));
        EXPECT_EQ(f.ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(f.kHz, c.kHz) << c.text;
        }
    }
}

TEST(EditFrequency, BandRangesIncludeTheirEdgesOnly)
{
    // A band may consist of several segments with gaps between them. 3700 and 3776 both give the
    // 80 m label, but 3701 and 3750 give none, and 2302001 falls between two parts of 13 cm. Each
    // label is padded to six characters, and an empty label means that no band holds the
    // frequency.
    const std::pair<std::int64_t, const char*> cases[] = {
        {134, ""},          {135, "2000 m"},    {138, "2000 m"},    {139, ""},
        {472, "630 m "},    {1800, "160 m "},   {1875, "160 m "},   {1876, ""},
        {3500, " 80 m "},   {3700, " 80 m "},   {3701, ""},         {3750, ""},
        {3776, " 80 m "},   {3800, " 80 m "},   {7300, " 40 m "},   {10150, " 30 m "},
        {14350, " 20 m "},  {18068, " 17 m "},  {21450, " 15 m "},  {24990, " 12 m "},
        {29700, " 10 m "},  {54000, "  6 m "},  {144000, "  2 m "}, {148001, ""},
        {420000, " 70 cm"}, {1240000, " 23 cm"}, {2302000, " 13 cm"}, {2302001, ""},
        {2400000, " 13 cm"}, {3425000, "  9 cm"}, {3492500, "  9 cm"}, {3575000, "  9 cm"},
        {3560000, ""},      {5850000, "  6 cm"}, {10500000, "  3 cm"}, {24250000, "1.25cm"},
        {47000000, "6.5 mm"}, {81000000, "  4 mm"}, {122250000, "2.5 mm"}, {141000000, "2.2 mm"},
        {250000000, "1.25mm"}, {250000001, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrequencyBandLabel(c.first), W(c.second)) << c.first;
}

TEST(EditFrequency, MustLieInTheSelectedBand)
{
    // An empty text fits, since a contact may have no frequency, but a typed 0 is refused. 3750 is
    // refused even with 80 m selected, because it lies in the gap between that band's segments.
    struct Case {
        const char* text;
        const char* band;
        bool fits;
        std::int64_t kHz;
    } cases[] = {
        {"14.2M", " 20 m ", true, 14200},
        {"144.1m", "  2 m ", true, 144100},
        {"0.1442G", "  2 m ", true, 144200},
        {"", " 20 m ", true, 0},
        {"14.2M", " 40 m ", false, 0},
        {"3750", " 80 m ", false, 0},
        {"abc", " 20 m ", false, 0},
        {"0", " 20 m ", false, 0},
        {"300000000", "=>1mm", false, 0},  // no frequency confirms "=>1mm"
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the function writes the result itself: a refused text must
        // leave 0 here, not the value from before the call.
        std::int64_t kHz = -1;
        EXPECT_EQ(FrequencyFitsBand(W(c.text), W(c.band), &kHz), c.fits) << c.text << c.band;
        EXPECT_EQ(kHz, c.kHz) << c.text;
    }
}

TEST(EditFields, DateTimeSplitsAtTheFirstBlank)
{
    // The blank belongs to neither part. Without one, the whole text is the date and the time is
    // empty.
    EXPECT_EQ(SplitDateTime(W("2019-10-26 03:15:00")), std::make_pair(W("2019-10-26"), W("03:15:00")));
    EXPECT_EQ(SplitDateTime(W("2019-10-26")), std::make_pair(W("2019-10-26"), W("")));
    EXPECT_EQ(SplitDateTime(W("")), std::make_pair(W(""), W("")));
}

TEST(EditFields, SentReportIsCorrectedForTheMode)
{
    // Each row holds the report, the mode and the expected result. Only the common reports 59 and
    // 599 are converted to the other length. 57 in CW and 5999 in SSB come back unchanged, so a
    // report with no obvious counterpart is left for a later check.
    const char* cases[][3] = {
        {"599", "SSB", "59"}, {"599", "FM ", "59"}, {"59", "CW ", "599"}, {"59", "DIG", "599"},
        {"59", "SSB", "59"},  {"599", "CW ", "599"}, {"57", "CW ", "57"},  {"5999", "SSB", "5999"},
        {"", "SSB", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseReport(W(c[0]), W(c[1])), W(c[2])) << c[0] << "/" << c[1];
}

TEST(EditFields, StationLogReportsAreRsOrRstUpToThePlus)
{
    // CW and DIG need three digits and SSB needs two. Only the part before the plus is judged, so
    // 59+20 counts as 59. 600 and 60 have the right length but hold digits outside the report
    // scale.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"599", "CW ", true}, {"579", "DIG", true}, {"59", "CW ", false}, {"600", "CW ", false},
        {"59", "SSB", true},  {"59+20", "SSB", true}, {"599", "SSB", false}, {"60", "SSB", false},
        {"5a", "SSB", false}, {"", "SSB", false},
    };
    for (const auto& [report, mode, ok] : cases)
        EXPECT_EQ(IsRsReport(W(report), W(mode)), ok) << report << "/" << mode;
}

TEST(EditFields, CallFieldTakesCapitalsAndDropsABadLastCharacter)
{
    // The second argument is the cursor position. Dropping the # shortens the text from 7 to 6
    // characters, so the cursor must move back from 7 to 6 as well. The slash is a valid call
    // character and rings no bell.
    EditFieldText t = EditCallText(W("vk2abc#"), 7);
    EXPECT_EQ(t.text, W("VK2ABC"));
    EXPECT_EQ(t.insertion, 6);
    EXPECT_TRUE(t.bell);
    t = EditCallText(W("vk2abc/p"), 8);
    EXPECT_EQ(t.text, W("VK2ABC/P"));
    EXPECT_FALSE(t.bell);
}

TEST(EditFields, ReportAndNameFieldsAreCut)
{
    // The mode sets the length: two characters for SSB, three for CW. When the text is cut, a
    // cursor beyond the new end is brought back to it, here from 4 to 3.
    EXPECT_EQ(EditReportText(W("599"), 3, W("SSB")).text, W("59"));
    EXPECT_EQ(EditReportText(W("5999"), 4, W("CW ")).text, W("599"));
    EXPECT_EQ(EditReportText(W("5999"), 4, W("CW ")).insertion, 3);
    const wxString longText(wxT('x'), 300);
    // The limit for names depends on the contest. Contest 27 keeps 255 characters and contest 1
    // keeps 25, so the same 300 characters are cut to different lengths.
    EXPECT_EQ(EditNameText(DescriptorOf(27), longText, 300).text.length(), 255u);
    EXPECT_EQ(EditNameText(DescriptorOf(1), longText, 300).text.length(), 25u);
}

TEST(EditFields, NumberFieldsFollowTheContestsRule)
{
    // The bell reports a wrong character, not a cut. For contest 5, 12345 becomes 1234 silently,
    // while 12x loses its x and rings. The wrong character need not be the last: for contest 9,
    // a12 becomes 12. The sent and received fields of one contest can differ, as contest 1 keeps
    // three characters of the sent number and four of the received one.
    struct Case {
        int contest;
        bool sent;
        const char* typed;
        const char* text;
        bool bell;
    } cases[] = {
        {1, true, "12345", "123", false},   {1, false, "12345", "1234", false},
        {2, false, "0123", "012", false},   {3, true, "0123", "012", false},
        {20, false, "0123", "012", false},  {5, false, "12p", "12P", false},
        {5, false, "12345", "1234", false}, {5, false, "12x", "12", true},
        {7, false, "jf96xx", "JF96XX", false}, {9, true, "a12", "12", true},
        {9, false, "12q", "12Q", false},    {12, true, "123", "12", false},
        {16, false, "59925", "5992", false}, {15, true, "ny", "NY", false},
        {8, false, "abcde", "ABCDE", false}, {4, false, "59901234", "59901234", false},
    };
    for (const Case& c : cases) {
        const EditFieldText t = EditNumberText(DescriptorOf(c.contest), c.sent, W(c.typed), W(c.typed).length());
        EXPECT_EQ(t.text, W(c.text)) << c.contest << " " << c.typed;
        EXPECT_EQ(t.bell, c.bell) << c.contest << " " << c.typed;
        // After a cut or a dropped character the cursor may not lie beyond the end of the text.
        // The cast keeps the comparison between signed values, since length() is unsigned.
        EXPECT_LE(t.insertion, static_cast<long>(t.text.length()));
    }
    // ARRL DX: the American side's state or province, a bell for an unknown one.
    EXPECT_FALSE(EditNumberText(DescriptorOf(14), true, W("on"), 2, 1).bell);
    EXPECT_TRUE(EditNumberText(DescriptorOf(14), true, W("qq"), 2, 1).bell);
    // The received field on this side holds no state or province, so it is cut to four characters.
    EXPECT_EQ(EditNumberText(DescriptorOf(14), false, W("12345"), 5, 1).text, W("1234"));
}

TEST(EditFields, DigitsOnlyFieldsLetDigitsAndMovingKeysThrough)
{
    // Editing and moving keys have to pass, or the operator could not correct the field or leave
    // it. The list type is spelled out because characters and wxWidgets key codes have different
    // types, from which no common one could be deduced.
    for (int key : std::initializer_list<int>{'0', '9', WXK_BACK, WXK_DELETE, WXK_LEFT, WXK_END, WXK_NUMPAD5, WXK_TAB, WXK_RETURN})
        EXPECT_TRUE(DigitsOnlyKeyPasses(key)) << key;
    for (int key : std::initializer_list<int>{'a', 'Z', '+', ' ', WXK_F1})
        EXPECT_FALSE(DigitsOnlyKeyPasses(key)) << key;
}

TEST(EditFields, SentNumberShownAsSpacedDigits)
{
    // The number is first filled to three digits and then spaced: 7 becomes 007 and then "0 0 7".
    // 042 already has three digits.
    EXPECT_EQ(SpacedSerial(W("7")), W("0 0 7"));
    EXPECT_EQ(SpacedSerial(W("042")), W("0 4 2"));
}

// CQ WW shows the sent zone spaced after two blanks, CQ WPX the serial as
// its information line; CQ WPX looks up a maritime or aeronautical mobile
// without its ending.
TEST(EditFields, DxContestsSentTextAndLookupCall)
{
    // A zone is filled to two digits, so 3 becomes 03. The two leading blanks make the text five
    // characters long, the same as a spaced three-digit serial.
    EXPECT_EQ(DxEditSentText(DescriptorOf(WwContestNumber), wxT("3")), wxT("  0 3"));
    EXPECT_EQ(DxEditSentText(DescriptorOf(WwContestNumber), wxT("14")), wxT("  1 4"));
    EXPECT_EQ(DxEditSentText(DescriptorOf(WpContestNumber), wxT("42")), wxT("0 4 2"));
    // A serial of four digits is shown without spacing.
    EXPECT_EQ(DxEditSentText(DescriptorOf(WpContestNumber), wxT("1234")), wxT("1234"));
    EXPECT_EQ(DxEditSentText(DescriptorOf(AaContestNumber), wxT("7")), wxT("  0 7"));
    EXPECT_EQ(DxEditSentText(DescriptorOf(SaContestNumber), wxT("42")), wxT("0 4 2"));
    // The ending is removed only at the very end of the call, so G3ABC/MM/P stays whole. A bare
    // slash goes too, but /3 is kept. The Ww row shows that another contest looks up the call with
    // its /MM.
    struct Case {
        int contest;
        const char* call;
        const char* looked;
    } const cases[] = {
        {WpContestNumber, "G3ABC/MM", "G3ABC"}, {WpContestNumber, "G3ABC/AE", "G3ABC"},
        {WpContestNumber, "G3ABC/", "G3ABC"},   {WpContestNumber, "G3ABC/3", "G3ABC/3"},
        {WpContestNumber, "G3ABC/MM/P", "G3ABC/MM/P"}, {WpContestNumber, "G3ABC ", "G3ABC"},
        {WwContestNumber, "G3ABC/MM", "G3ABC/MM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DxEditLookupCall(DescriptorOf(c.contest), wxString::FromUTF8(c.call)), wxString::FromUTF8(c.looked)) << c.call;
}

// Each DX contest's form names its received exchange in the label and the
// tip, lets only digits into a numeric one, and shows the zone the exchange
// is about beside the country.
TEST(EditFields, DxFormNamesEachContestsReceivedExchange)
{
    // host and wve tell which side the station is on. Ja changes its labels and tips with host,
    // and Ar changes with wve from a numeric power to a state or province, which needs letters. Ia
    // takes letters too, as its exchange is not always a zone. zone is 0 where none is shown
    // beside the country.
    struct Case {
        int contest;
        bool host, wve;
        const char* rcvdLabel;
        const char* sentTip;
        const char* rcvdTip;
        bool digitsOnly;
        int zone;
    } const cases[] = {
        {WwContestNumber, false, false, texts::EditRptZone, texts::EditRptSentZoneTip, texts::EditSerialTip, true, 1},
        {WpContestNumber, false, false, texts::EditRptNbr, nullptr, texts::EditSerial4Tip, true, 0},
        {YbContestNumber, false, false, texts::EditRptNbr, nullptr, texts::EditSerial4Tip, true, 0},
        {OdContestNumber, false, false, texts::EditRptNbr, nullptr, texts::EditSerialTip, true, 0},
        {SaContestNumber, false, false, texts::EditRptNbr, nullptr, texts::EditSerialTip, true, 0},
        {AaContestNumber, false, false, texts::EditRptAge, texts::EditRptSentAgeTip, texts::EditAgeTip, true, 0},
        {IaContestNumber, false, false, texts::EditRptExch, nullptr, texts::EditItuZoneTip, false, 2},
        {JaContestNumber, false, false, texts::EditRptPrf, texts::EditRptSentZoneTip, texts::EditPrefectureTip, true,
         1},
        {JaContestNumber, true, false, texts::EditRptZon, texts::EditRptSentPrefectureTip,
         texts::EditZonePrefectureTip, true, 1},
        {ArContestNumber, false, true, texts::EditRptPower, nullptr, texts::EditRcvdPowerTip, true, 0},
        {ArContestNumber, false, false, texts::EditRptStateProv, nullptr, texts::EditRcvdStateProvTip, false, 0},
    };
    for (const Case& c : cases) {
        const DxEditTexts form = DxEditTextsOf(DescriptorOf(c.contest).edit.dxExchange, c.host, c.wve);
        EXPECT_STREQ(form.rcvdLabel, c.rcvdLabel) << c.contest << " host " << c.host;
        // EXPECT_STREQ accepts two null pointers as equal, so a nullptr in the table checks that
        // the field has no tip.
        EXPECT_STREQ(form.sentTip, c.sentTip) << c.contest << " host " << c.host;
        EXPECT_STREQ(form.rcvdTip, c.rcvdTip) << c.contest << " host " << c.host << " wve " << c.wve;
        EXPECT_EQ(form.rcvdDigitsOnly, c.digitsOnly) << c.contest << " wve " << c.wve;
        EXPECT_EQ(form.zone, c.zone) << c.contest;
    }
}

TEST(EditFields, CountryDisplayAndPickListRules)
{
    EXPECT_FALSE(CallCountryRuleOf(DescriptorOf(1)).rebuild);
    EXPECT_FALSE(CallCountryRuleOf(DescriptorOf(23)).rebuild);
    EXPECT_TRUE(CallCountryRuleOf(DescriptorOf(10)).rebuild);
    EXPECT_FALSE(CallCountryRuleOf(DescriptorOf(10)).keepCurrent);
    EXPECT_TRUE(CallCountryRuleOf(DescriptorOf(11)).keepCurrent);
    EXPECT_EQ(CallCountryRuleOf(DescriptorOf(12)).mode, 1);
    EXPECT_EQ(CallCountryRuleOf(DescriptorOf(24)).mode, 1);

    // The cut comes after the last closing bracket, not the first, so the 14) stays and only the x
    // is removed.
    EXPECT_EQ(CutAfterLastParen(W("Germany (EU) 14)x")), W("Germany (EU) 14)"));
    EXPECT_EQ(CutAfterLastParen(W("")), W(""));

    const wxString usa = W("United States"), canada = W("Canada"), mexico = W("Mexico");
    // The country names are passed in rather than fixed, so the result depends on what the record
    // holds. Alaska and Hawaii are countries of their own in the list but still get the states.
    EXPECT_EQ(PickListOf(W("Canada"), usa, canada, mexico), PickListKind::CanadaProvinces);
    EXPECT_EQ(PickListOf(W("Alaska"), usa, canada, mexico), PickListKind::UsaStates);
    EXPECT_EQ(PickListOf(W("Hawaii"), usa, canada, mexico), PickListKind::UsaStates);
    EXPECT_EQ(PickListOf(W("Germany"), usa, canada, mexico), PickListKind::None);
    // An unknown country has no list, also while the record holds no names.
    EXPECT_EQ(PickListOf(W(""), usa, canada, mexico), PickListKind::None);
    // Here the country equals each of the three names, because all are empty. A plain comparison
    // would wrongly offer a list.
    EXPECT_EQ(PickListOf(W(""), W(""), W(""), W("")), PickListKind::None);
    EXPECT_EQ(PickListOf(W("Japan"), usa, W(""), W("")), PickListKind::None);

    // The code ends at the first blank, whatever its length and however many blanks follow: AK, B
    // and NSW.
    EXPECT_EQ(PickListCode(DescriptorOf(24), W("AK  Auckland")), W("AK"));
    EXPECT_EQ(PickListCode(DescriptorOf(18), W("B Lubuskie")), W("B"));
    EXPECT_EQ(PickListCode(DescriptorOf(15), W("NSW New South Wales")), W("NSW"));
    // An existing branch is replaced together with the blank after it. A number without a slash
    // gets one, so both calls give 59001/AK.
    EXPECT_EQ(WithBranch(W("59001/OT "), W("AK")), W("59001/AK"));
    EXPECT_EQ(WithBranch(W("59001"), W("AK")), W("59001/AK"));
}

TEST(EditRescore, TouchedBandsAreTheOldAndTheNewBand)
{
    using V = std::vector<wxString>;
    // An unchanged band is listed once, so that it is not scored twice. When the band changes, the
    // old one comes first: it has lost a contact, and the standing of those left on it may change.
    EXPECT_EQ(TouchedBands(DescriptorOf(1), W(" 40 m "), W(" 40 m ")), V({W(" 40 m ")}));
    EXPECT_EQ(TouchedBands(DescriptorOf(1), W(" 40 m "), W(" 20 m ")), V({W(" 40 m "), W(" 20 m ")}));
    EXPECT_EQ(TouchedBands(DescriptorOf(3), W("160 m "), W(" 80 m ")), V({W("160 m "), W(" 80 m ")}));
    // Contests 2, 4 and 13 return "All", and the rows for 4 and 13 show that this holds even when
    // the band stays the same.
    EXPECT_EQ(TouchedBands(DescriptorOf(2), W(" 80 m "), W(" 40 m ")), V({W("All")}));
    EXPECT_EQ(TouchedBands(DescriptorOf(4), W(" 80 m "), W(" 80 m ")), V({W("All")}));
    EXPECT_EQ(TouchedBands(DescriptorOf(13), W(" 20 m "), W(" 20 m ")), V({W("All")}));
    EXPECT_EQ(TouchedBands(DescriptorOf(12), W(" 20 m "), W(" 15 m ")), V({W(" 20 m "), W(" 15 m ")}));
    // An empty list means that there is nothing to score again for this contest.
    EXPECT_TRUE(TouchedBands(DescriptorOf(27), W(" 40 m "), W(" 20 m ")).empty());
}

}  // namespace

namespace {

std::vector<wxString> Ws(std::initializer_list<const char*> texts)
{
    std::vector<wxString> out;
    for (const char* t : texts)
        out.push_back(W(t));
    return out;
}

TEST(EditLocators, ActivatedChoiceKeepsTheStoredLocator)
{
    // The choice is returned as the list of items and the index of the selected one, with -1 for
    // no selection. The order of the list is kept, and a locator that has to be added goes to the
    // end.
    wxArrayString list;
    list.Add(W("QF56OD"));
    list.Add(W("QF57AA"));
    // Found without regard to case.
    EditLocatorChoice c = EditActivatedChoice(list, W("qf57aa  "));
    // The stored text is matched without its trailing blanks, and the item keeps the spelling of
    // the list.
    EXPECT_EQ(c.items, Ws({"QF56OD", "QF57AA"}));
    EXPECT_EQ(c.selection, 1);
    // Missing from the list: added and selected, not replaced by the first.
    c = EditActivatedChoice(list, W("QF46XX"));
    EXPECT_EQ(c.items, Ws({"QF56OD", "QF57AA", "QF46XX"}));
    EXPECT_EQ(c.selection, 2);
    // No locators and none stored: an empty choice.
    c = EditActivatedChoice(wxArrayString(), W(" "));
    EXPECT_TRUE(c.items.empty());
    EXPECT_EQ(c.selection, -1);
    // None stored: nothing selected.
    EXPECT_EQ(EditActivatedChoice(list, wxEmptyString).selection, -1);
}

TEST(EditLocators, DistanceDisplayNeedsSixCharacterLocators)
{
    // The locator is the first word of the name field. Contest 7 also takes eight characters, on
    // either side, where contest 6 takes exactly six: QF22LB12 shows a distance in the first and
    // not in the second. Four characters are too few for both.
    const struct {
        int contest;
        const char* activated;
        const char* name;
        bool shown;
    } cases[] = {
        {7, "QF56OD", "QF22LB Jim", true},   {7, "QF56OD", "QF22LB12", true}, {7, "QF56OD12", "QF22LB", true},
        {7, "QF56", "QF22LB", false},        {7, "QF56OD", "QF22 Jim", false}, {7, "QF56OD", "", false},
        {6, "QF56OD", "QF22LB Jim", true},   {6, "QF56OD", "QF22LB12", false}, {6, "QF56OD12", "QF22LB", false},
        {6, "QF56OD", "123 km", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditShowsDistance(DescriptorOf(c.contest), W(c.activated), W(c.name)), c.shown)
            << c.contest << " " << c.activated << " " << c.name;
}

TEST(EditLocators, FieldDayCategoriesChooseBandsAndModes)
{
    // The part after the slash decides the modes, whatever bands stand before it, and the blanks
    // that pad the category or split H F and C W do not matter. Results are compared in order, so
    // the order of the modes is checked too.
    EXPECT_EQ(ZqEditModes(W("All Band/All Mode")), Ws({"CW ", "SSB", "AM ", "FM ", "DIG"}));
    EXPECT_EQ(ZqEditModes(W("H F/Phone        ")), Ws({"SSB", "AM ", "FM "}));
    EXPECT_EQ(ZqEditModes(W("All Band/C W     ")), Ws({"CW "}));
    EXPECT_EQ(ZqEditModes(W("VHF-UHF/Digital")), Ws({"DIG"}));
    // 80m Only limits the bands and CW Only the modes. Each leaves the other choice open, which is
    // why 80m Only still offers both CW and SSB below.
    EXPECT_EQ(WqEditBands(W("80m Only")), Ws({" 80 m "}));
    EXPECT_EQ(WqEditBands(W("CW Only")), Ws({" 80 m ", " 40 m "}));
    EXPECT_EQ(WqEditModes(W("CW Only")), Ws({"CW "}));
    EXPECT_EQ(WqEditModes(W("Phone Only")), Ws({"SSB"}));
    EXPECT_EQ(WqEditModes(W("Single Tx")), Ws({"CW ", "SSB"}));
    EXPECT_EQ(WqEditModes(W("80m Only")), Ws({"CW ", "SSB"}));
}

}  // namespace
