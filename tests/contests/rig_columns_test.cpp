// The rig columns of every contest's Log QSO, without a window: with a rig
// on line the rig snapshot (the shell's rig state and the rig box) gives
// sql_Freq the rig's frequency in every contest, and sql_Radio the rig's
// name in the contests that keep it (POC, Oceania DX, CQ WW, CQ WPX, All
// Asian DX, YB DX).
#include "contests/aadxc.h"
#include "contests/alarac.h"
#include "contests/ar10c.h"
#include "contests/arrlc.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/memlc.h"
#include "contests/odxc.h"
#include "contests/pocc.h"
#include "contests/qrphc.h"
#include "contests/qxsc.h"
#include "contests/rdc.h"
#include "contests/sacc.h"
#include "contests/spdxc.h"
#include "contests/stnlog.h"
#include "contests/ttlbc.h"
#include "contests/vkshir.h"
#include "contests/vufdc.h"
#include "contests/waroc.h"
#include "contests/wqfdc.h"
#include "contests/xwmc.h"
#include "contests/ybdxc.h"
#include "contests/zqfdc.h"
#include "dx_fixture.h"

#include <functional>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// One contest: its number, the band and frequency of the contact, whether
// its Part lists sql_Radio, and its Log QSO with a valid entry.
struct RigCase {
    // The number is written both to cf_ContestNo and to the shell's ContestNumber before the
    // contact is logged. The table goes from 1 to 27 and has no row for 19 or 26.
    int contest;
    const char* band;
    // Whole kilohertz inside the band of the row. The test feeds it to RigFreq and expects the
    // same digits back as text, so 14025 must come out of sql_Freq as "14025".
    std::int64_t khz;
    bool storesRadio;
    // Returns whether the contact was stored. The entry already carries the rig snapshot when this
    // runs, so a case may overwrite single fields but must not put a fresh entry in its place, or
    // the rig columns would come out empty.
    std::function<bool(EntryFields&)> log;
};

// GoogleTest prints the parameter of a failed case through this operator; without it the struct
// would show up as raw bytes.
std::ostream& operator<<(std::ostream& os, const RigCase& c) { return os << "contest " << c.contest; }

DxCountryPick Looked(const wxString& call) { return {DxLookupCountry(call), false}; }

// The same call goes in as own call and as base call, so it has to be one without a prefix or
// suffix. The cases that need a New Zealand station (23, 24 and 25) call this before they log.
void OwnStation(const char* call, const char* country, const char* continent)
{
    SetField(Config().cf_OwnCall, W(call));
    SetField(Config().cf_BaseCall, W(call));
    SetField(Config().cf_Country, W(country));
    SetField(Config().cf_Contnt, W(continent));
}

// A serial contest of the Australasian set: report and serial received.
std::function<bool(EntryFields&)> Serial(LogResult (*log)(const EntryFields&, wxString*))
{
    // The closure copies the function pointer and so outlives this call, which runs while Cases is
    // being built. The entry stays in the CW the test gives it, so "599001" reads as report 599
    // and serial 001.
    return [log](EntryFields& e) {
        e.nmbRcvd = wxT("599001");
        return log(e, nullptr).stored;
    };
}

// The country texts of the W, VE and XE prefixes, as the configuration
// stores them for the ARRL contests.
void ArrlSideNames()
{
    // The texts carry the continent in brackets, and a changed spelling here would no longer be
    // the stored form. Both ARRL cases (14 and 15) run this before the contact is logged.
    SetField(Config().cf_UsaName, wxT("United States (NA)"));
    SetField(Config().cf_CanadaName, wxT("Canada (NA)"));
    SetField(Config().cf_MexicoName, wxT("Mexico (NA)"));
    Config().cf_ArrlSide = 0;
}

// A DX contest: the worked call's country as a fresh lookup gives it.
template <typename Log>
std::function<bool(EntryFields&)> Dx(const char* call, const char* received, Log log)
{
    // Copies the two text pointers and not the texts, so callers must pass string literals, as the
    // table does. The call replaces the VK3ABC of the test's entry, and the country is looked up
    // only when the closure runs: at the time Cases is built no fixture has set up its country
    // data yet.
    return [=](EntryFields& e) {
        e.callSign = W(call);
        e.nmbRcvd = W(received);
        return log(e, Looked(e.callSign)).stored;
    };
}

// Built before main, because the std::function members need construction at run time. A row may
// therefore touch Config() and Shell() only inside its lambda, which runs after the fixture's
// set-up.
const RigCase Cases[] = {
    {1, " 20 m ", 14025, false, [](EntryFields& e) { return LogRD(e).stored; }},
    {2, " 80 m ", 3550, false, Serial(LogQH)},
    {3, " 80 m ", 3550, false, Serial(LogTT)},
    {4, " 80 m ", 3550, false, Serial(LogQX)},
    {5, " 20 m ", 14025, false,
     [](EntryFields& e) {
         // The entry arrives as CW. Once the mode becomes SSB the reports have two digits, so the
         // sent and received texts change with it: "59001" is report 59 and serial 001.
         Config().cf_VkStn = 1;
         SetField(Config().cf_ActvLctr, wxT("QF56od"));
         e.mode = wxT("SSB");
         e.exchSent = wxT("59");
         e.nmbRcvd = wxT("59001");
         return LogZQ(e, nullptr).stored;
     }},
    {6, "  2 m ", 144150, false,
     [](EntryFields& e) {
         SetField(Config().cf_ActvLctr, wxT("QF56OD"));
         // nameCmnt holds a locator in this case and the next, while cases 11 and 24 put a name in
         // the same field.
         e.nameCmnt = wxT("QF22le");
         return LogXW(e, nullptr).stored;
     }},
    {7, "  2 m ", 144150, false,
     [](EntryFields& e) {
         SetField(Config().cf_ActvLctr, wxT("QF56OD"));
         e.nameCmnt = wxT("QF22le");
         return LogVU(e, nullptr).stored;
     }},
    {8, " 20 m ", 14025, false,
     [](EntryFields& e) {
         Config().cf_VkStn = 1;
         SetField(Config().cf_ActvShire, wxT("MEL"));
         e.mode = wxT("SSB");
         e.exchSent = wxT("59");
         e.nmbRcvd = wxT("59XYZ");
         return LogVS(e).stored;
     }},
    {9, " 20 m ", 14025, true,
     [](EntryFields& e) {
         SetField(Config().cf_ActvLctr, wxT("QF56OD"));
         e.exchSent = wxString();
         e.nmbRcvd = wxT("12P");
         e.nameCmnt = wxT("QF22");
         e.fifth = wxT("10");
         return LogPO(e, nullptr).stored;
     }},
    {10, " 20 m ", 14025, true, Dx("JA1ABC", "599123", [](const EntryFields& e, const DxCountryPick& c) {
         return LogOD(e, c);
     })},
    {11, " 80 m ", 3550, false,
     [](EntryFields& e) {
         SetField(Config().cf_Category, wxT("YL Member"));
         e.nmbRcvd = wxT("599001");
         e.nameCmnt = wxT("Jo");
         // LogAL and LogSP return a larger result that holds the usual one in its log member,
         // hence the extra step to reach stored.
         return LogAL(e, wxT("M"), wxT("Australia (OC)")).log.stored;
     }},
    {12, " 20 m ", 14025, true, Dx("JA1ABC", "59925", LogWW)},
    {13, " 20 m ", 14025, true, Dx("JA1ABC", "599123", [](const EntryFields& e, const DxCountryPick& c) {
         return LogWP(e, c);
     })},
    {14, " 20 m ", 14025, false,
     [](EntryFields& e) {
         // The settings must be in place before anything is logged, so Dx is built and called at
         // once in the return statement, with the configuration written first.
         ArrlSideNames();
         Config().cf_TxOutput = 100;
         return Dx("W1AW", "599MA", LogAR)(e);
     }},
    {15, " 10 m ", 28450, false,
     [](EntryFields& e) {
         ArrlSideNames();
         return Dx("W1AW", "599MA", [](const EntryFields& f, const DxCountryPick& c) { return LogA1(f, c); })(e);
     }},
    {16, " 20 m ", 14025, false,
     [](EntryFields& e) {
         SetField(Config().cf_ItuZone, wxT("28"));
         return Dx("JA1ABC", "59945", LogIA)(e);
     }},
    {17, " 20 m ", 14025, false, Dx("JA1ABC", "59925", LogJA)},
    {18, " 20 m ", 14025, false,
     [](EntryFields& e) {
         SetField(Config().cf_PolandName, wxT("Poland (Eu)"));
         SetField(Config().cf_Category, wxT("All Bands"));
         e.callSign = wxT("SP5ABC");
         e.nmbRcvd = wxT("599B");
         return LogSP(e, Looked(e.callSign)).log.stored;
     }},
    {20, " 20 m ", 14025, true, Dx("JA1ABC", "59935", LogAA)},
    {21, " 20 m ", 14025, true,
     [](EntryFields& e) {
         e.mode = wxT("SSB");
         e.exchSent = wxT("59");
         return Dx("YB1ABC", "59123", [](const EntryFields& f, const DxCountryPick& c) { return LogYB(f, c); })(e);
     }},
    {22, " 20 m ", 14025, false, Dx("SM5ABC", "599123", [](const EntryFields& e, const DxCountryPick& c) {
         return LogSA(e, c);
     })},
    {23, " 80 m ", 3550, false,
     [](EntryFields& e) {
         OwnStation("ZL2OWN", "New Zealand", "Oc");
         Config().cf_ZlStn = 1;
         e.callSign = wxT("ZL1ABC");
         e.mode = wxT("SSB");
         e.exchSent = wxT("59");
         e.nmbRcvd = wxT("59001");
         // Goes with the SSB of the entry. No other case sets the mode selection.
         Shell().ContestModeSel = 0;
         return LogME(e).stored;
     }},
    {24, " 80 m ", 3550, false,
     [](EntryFields& e) {
         OwnStation("ZL2OWN", "New Zealand", "Oc");
         Config().cf_ZlStn = 1;
         e.callSign = wxT("ZL1ABC");
         e.nmbRcvd = wxT("599001");
         e.nameCmnt = wxT("Jo");
         return LogWA(e, wxT("M"), nullptr).stored;
     }},
    {25, " 80 m ", 3550, false,
     [](EntryFields& e) {
         OwnStation("ZL2OWN", "New Zealand", "Oc");
         Config().cf_ZlStn = 1;
         SetField(Config().cf_Branch, wxT("07"));
         e.callSign = wxT("ZL1ABC");
         e.nmbRcvd = wxT("599003/12");
         return LogWQ(e).stored;
     }},
    {27, " 20 m ", 14025, false,
     [](EntryFields& e) {
         // This log takes an entry type of its own, so the fields are carried over one by one.
         // Without the copy of freqText the rig's frequency would never reach sql_Freq; the rig's
         // name is not carried over, which fits the false in this row.
         SlEntry s;
         s.callText = e.callSign;
         s.band = e.band;
         s.mode = e.mode;
         s.sent = wxT("599");
         s.rcvd = wxT("579");
         s.freqText = e.freqText;
         const wxString now = FormatContactTime(Shell().UtcNow);
         // Cuts a text such as "2026-06-06 10:00:00" into the ten characters of the date and, past
         // the space, the time from position 11 on.
         s.manualDate = now.Left(10);
         s.manualTime = now.Mid(11);
         return LogSL(s).stored;
     }},
};

// The fixture is instantiated for contest 0; the test body puts the number of the case over it
// before it logs.
class RigColumns : public DxLogTest<0>, public testing::WithParamInterface<RigCase> {
protected:
    ScriptedAsker asker;  // VK Shires says once that no shire list is loaded
};

}  // namespace

TEST(RigSnapshot, FrequencyWhileOnABandAndTheNameByTheRigBox)
{
    // A shell state of its own, so the snapshot is judged on these three fields and the rig box
    // alone, without the shared Shell().
    ShellState shell;
    shell.RigName = wxT("Ic-7300");
    shell.RigFreq = 14025;
    shell.RigInBand = true;
    struct Case {
        std::int64_t khz;
        bool inBand;
        int rigBox;
        const char* freq;
        const char* radio;
    } const cases[] = {
        {14025, true, 0, "14025", "IC-7300"},  // the first rig of the rig box
        {14025, true, 1, "14025", "ic-7300"},  // another one
        {14025, true, -1, "14025", "Ic-7300"}, // no rig box
        {14025, false, 0, "", "IC-7300"},      // off the bands of the band box
        {0, true, 0, "", "IC-7300"},           // a rig that stopped answering
        {-1, false, -1, "", "Ic-7300"},        // no frequency at all
    };
    // The two texts are independent. Rig box 0 turns "Ic-7300" into capitals, 1 into small
    // letters, and -1 leaves it as it is, even in the rows where the frequency is empty. The
    // frequency needs both a value above zero and a rig inside a band.
    for (const Case& c : cases) {
        shell.RigFreq = c.khz;
        shell.RigInBand = c.inBand;
        const RigSnapshot rig = TakeRigSnapshot(shell, c.rigBox);
        EXPECT_EQ(rig.freqText, W(c.freq)) << c.khz << " " << c.rigBox;
        EXPECT_EQ(rig.radioText, W(c.radio)) << c.khz << " " << c.rigBox;
    }
    shell.RigName.clear();  // "Manual": no rig
    EXPECT_EQ(TakeRigSnapshot(shell, 2).radioText, wxString());
}

TEST_P(RigColumns, LogQsoStoresTheRigFrequencyAndItsNameWhereTheContestKeepsIt)
{
    const RigCase& c = GetParam();
    Config().cf_ContestNo = c.contest;
    Shell().ContestNumber = c.contest;
    At(wxT("2026-06-06 10:00:00"));
    Shell().RigName = wxT("Ic-7300");
    Shell().RigFreq = c.khz;
    // Set by hand, since no rig is polled here. With false the snapshot would hold no frequency
    // and sql_Freq would stay empty.
    Shell().RigInBand = true;

    EntryFields e = Entry(wxT("VK3ABC"), W(c.band), wxT("CW "));
    // Has to come before the log call, which reads the rig's values from the entry. Rig box 0 is
    // why the name is expected in capitals below.
    PutRigSnapshot(e, TakeRigSnapshot(Shell(), 0));
    // Stops here if the contact is refused, as there would be no row whose columns could be
    // compared.
    ASSERT_TRUE(c.log(e));
    // Comparing whole vectors also proves that exactly one row was written. The cast makes the
    // argument match %lld on platforms where std::int64_t is a plain long.
    EXPECT_EQ(Column("sql_Freq"), std::vector<wxString>{wxString::Format(wxT("%lld"), static_cast<long long>(c.khz))});
    // Contests that don't keep the name are checked too: the snapshot offers it to them all, and
    // the column must still be empty.
    EXPECT_EQ(Column("sql_Radio"), std::vector<wxString>{c.storesRadio ? wxT("IC-7300") : wxT("")});
}

// With no name generator the cases are numbered by position from 0, so contest 20, after the
// eighteen rows 1 to 18, runs as number 18.
INSTANTIATE_TEST_SUITE_P(EveryContest, RigColumns, testing::ValuesIn(Cases));
