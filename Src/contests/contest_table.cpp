/*
 * Builds, on first use, one array of descriptor pointers indexed by contest number, and answers
 * the lookups by number and by stored name from it. Three descriptors are made here; the others
 * come from the contests' own functions. The padded names are made once from the same array, and
 * the search for a stored name goes through the aliases first and then through the padded names.
 * An entry's position is therefore its number for each of these lookups, and has to agree with the
 * number its descriptor carries.
 */
#include "contests/contest_table.h"

#include "contests/aadxc.h"
#include "contests/alarac.h"
#include "contests/ar10c.h"
#include "contests/arrlc.h"
#include "contests/contest_presets.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/dx_presets.h"
#include "contests/dxlayer.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/minute_refresh_texts.h"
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
#include "core/arcall.h"
#include "core/dates.h"

#include <array>
#include <string>

namespace {

// --- The numbers without contest rules ----------------------------------------

ContestDescriptor NoContest()
{
    ContestDescriptor d;
    d.number = NoContestNumber;
    d.name = "(Select Contest)";
    d.times = "00:00,  0h";
    d.offersAskSave = false;
    d.sendsSerials = true;
    ScanByDxRules(d, DxNoRules);
    // Set after ScanByDxRules, so this field list stands whatever that call put there.
    d.scan.fields = DxScanFields;
    d.entry.modeStep = ModeStepRule::NoRefresh;
    return d;
}

ContestDescriptor RussianDx()  // 19: no rules of its own, scored mixed
{
    ContestDescriptor d;
    d.number = 19;
    d.name = "Russian DX";
    d.categoryOpenWithContacts = true;
    d.callSignLockedWithContacts = true;
    d.times = "12:00, 24h";
    d.sendsSerials = true;
    d.serialSide = StationSide::Russian;
    d.cabrillo.otherLoggerValues = {{"RDXC", 14}};
    ScanByDxRules(d, DxMixedNoRules);
    d.scan.fields = DxScanFields;
    SetColumns(d.logWindows.columns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    d.logWindows.tail = LogWindowTail::OblastCountry;
    d.configPage = ConfigPage::NoPage;
    d.offeredInContestChoice = false;
    // The third Saturday of March; the second argument of the calendar's call makes no difference
    // here.
    d.calendar.startInYear = [](int year, bool) { return NthSaturday(year, 3, 3); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.entry.receivedRefresh = ReceivedRefresh::RussianSide;
    d.offersRussianAntarctic = true;
    return d;
}

ContestDescriptor OceanicNights()  // 26: no rules; Log QSO only resets the entry
{
    ContestDescriptor d;
    d.number = 26;
    d.name = "Oceanic Activity Nights";
    d.pageChoosesCategory = true;
    d.offeredInContestChoice = false;
    d.times = "19:00,  4h";
    d.logQso = LogQsoDispatch::ResetOnly;
    d.prefixCheckLabel = "ZL";
    ScanByDxRules(d, DxNoRules);
    d.scan.fields = DxScanFields;
    d.logWindows.bandChecks = BandsVHF;
    d.logWindows.bandCheckCount = 14;
    // True while the second argument is at most 5, whatever the first one is: 0 and 5 pass, 6 does
    // not.
    d.minuteRefresh = {[](int, int m) { return m <= 5; }, false, command_texts::RefreshMinute24};
    d.logWindows.tail = LogWindowTail::NameAndTwoBlank;
    d.edit.reportCheck = EditReportCheck::RsBoth;
    d.logWindows.workedListOffered = false;
    d.clearEmptiesInfoLine = true;
    d.logWindows.exchangeIsReports = true;
    return d;
}

// The descriptors made here are function statics, because the table keeps their addresses and is
// used long after this function has returned.
const ContestDescriptor* const* BuildTable()
{
    // The numbers without a contest module of their own.
    static const ContestDescriptor noContest = NoContest(), russianDx = RussianDx(), oceanicNights = OceanicNights();
    // The position in the list is the contest number; the number comments only help the reader. A
    // new contest goes at the end, or the stored positions of the others shift.
    static const ContestDescriptor* const table[] = {
        &noContest,                                // 0
        &RemembranceDayDescriptor(),               // 1
        &QrpHoursDescriptor(),                     // 2
        &TransTasmanDescriptor(),                  // 3
        &SprintDescriptor(),                       // 4
        &FieldDayDescriptor(),                     // 5
        &MemorialVhfDescriptor(),                  // 6
        &VhfFieldDayDescriptor(),                  // 7
        &ShiresDescriptor(),                       // 8
        &PortableChallengeDescriptor(),            // 9
        &OceaniaDxDescriptor(),                    // 10
        &AlaraDescriptor(),                        // 11
        &CqWwDescriptor(),                         // 12
        &CqWpxDescriptor(),                        // 13
        &ArrlDxDescriptor(),                       // 14
        &Arrl10Descriptor(),                       // 15
        &IaruHfDescriptor(),                       // 16
        &JapanDxDescriptor(),                      // 17
        &PolishDxDescriptor(),                     // 18
        &russianDx,                                // 19
        &AllAsianDxDescriptor(),                   // 20
        &IndonesianDxDescriptor(),                 // 21
        &ScandinavianDescriptor(),                 // 22
        &NzartMemorialDescriptor(),                // 23
        &MemorialFieldDayDescriptor(),             // 24
        &WaroDescriptor(),                         // 25
        &oceanicNights,                            // 26
        &StationLogDescriptor(),                   // 27
    };
    // Catches a missing or surplus entry, but not two entries that changed places: the count is
    // then still right.
    static_assert(sizeof table / sizeof table[0] == ContestCount, "one descriptor per contest number");
    return table;
}

}  // namespace

bool InContestTable(int contestNumber)
{
    // With the 28 entries of the table, 0 to 27 pass, while -1 and 28 do not.
    return contestNumber >= 0 && contestNumber < ContestCount;
}

const ContestDescriptor& DescriptorOf(int contestNumber)
{
    static const ContestDescriptor* const* const table = BuildTable();
    // A static of its own, so that the reference handed out for a number outside the table stays
    // valid just like one into the table.
    static const ContestDescriptor none = [] {
        ContestDescriptor d;
        d.scan.fields = DxScanFields;
        return d;
    }();
    return InContestTable(contestNumber) ? *table[contestNumber] : none;
}

EntryBoxes EntryBoxesOf(const ContestDescriptor& described, bool vhfRange)
{
    // OnVhfBands gets a copy of the boxes, so the descriptor keeps its HF bands for the next call.
    // The modes are kept; bands, band count and default band are replaced.
    if (vhfRange && described.entryBoxes.vhfInRange)
        return OnVhfBands(described.entryBoxes);
    return described.entryBoxes;
}

const char* PaddedContestName(int contestNumber)
{
    // Made once, on the first call, from the descriptors' names; each descriptor in the table
    // needs a name that is not null.
    static const std::array<std::string, ContestCount> padded = [] {
        std::array<std::string, ContestCount> names;
        for (int i = 0; i < ContestCount; ++i) {
            names[i] = DescriptorOf(i).name;
            // Only shorter names are filled up: "Russian DX" has 10 characters and gets 15 blanks.
            // A name longer than 25 is kept whole, since a plain resize would cut it.
            if (names[i].size() < 25)
                names[i].resize(25, ' ');
        }
        return names;
    }();
    // The pointer leads into the static array and stays valid after the call, so callers do not
    // free it.
    return InContestTable(contestNumber) ? padded[contestNumber].c_str() : "";
}

int ContestNumberOfStoredName(const wxString& stored)
{
    for (int i = 0; i < ContestCount; ++i) {
        // The aliases of all contests are tried before any name is, so an alias wins over another
        // contest's name that holds the same first ten characters.
        const char* alias = DescriptorOf(i).storedNameAlias;
        if (alias && stored == wxString::FromUTF8(alias))
            return i;
    }
    // "Oceanic Activity Nights" is looked up as "Oceanic Ac". The key may stand anywhere in a
    // padded name, and the lowest contest number that has it wins, so names must differ in their
    // first ten characters.
    const wxString key = stored.Left(10);
    for (int i = 0; i < ContestCount; ++i)
        if (wxString::FromUTF8(PaddedContestName(i)).Contains(key))
            return i;
    return -1;
}

ContestNaming RecordNaming()
{
    // Plain functions and a lambda without captures: the loader can call them at any time, with no
    // object that must be kept alive.
    return {ContestNumberOfStoredName, PaddedContestName,
            [](const wxString& callSign) { return arCall(callSign).GetBaseCall(); }};
}
