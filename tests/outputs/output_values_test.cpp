// Every output log and summary sheet, fed values that try to break its
// lines and columns (line ends, tabs, form feeds, escapes, C1 controls and
// Unicode separators, each followed by the start of a Cabrillo line) in the
// entrant's header and in every text column of the log, writes byte for
// byte the file of the same values with each control character a blank;
// values of several lines (a soapbox, the operators) become several lines
// of their own.
#include "outputs/alara_log.h"
#include "outputs/poc_log.h"
#include "outputs/qxs_log.h"
#include "outputs/vufd_log.h"
#include "outputs/waro_log.h"
#include "outputs/wqfd_log.h"
#include "outputs/xwmc_log.h"
#include "outputs/zqfd_log.h"
#include "support/hostile_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::Calm;
using testing_support::HasForeignControls;
using testing_support::Hostile;
using testing_support::HostileAndCalmLogs;

using Value = wxString (*)(const char*);
wxString HostileValue(const char* text) { return Hostile(text); }
wxString CalmValue(const char* text) { return Calm(Hostile(text)); }

OutputHeader Header(Value value)
{
    OutputHeader h;
    h.name = value("Jo Bloggs");
    h.address = {value("1 Main St"), value(""), value("Town"), value("3000")};
    h.email = value("jo@example.com");
    h.location = value("Mt Hill");
    h.operators = value("VK3AA VK3BB");
    h.soapbox = Hostile("Great fun");  // the same in both: its lines become SOAPBOX lines
    return h;
}

// Two contacts with every text column hostile but the time and the band
// (the file's order and its band pages).
void AddContacts(HostileAndCalmLogs& logs, const char* band, const char* iBand)
{
    const char* const calls[] = {"VK2XYZ", "ZL1AA"};
    for (int i = 0; i < 2; ++i)
        logs.Add({{"sql_zDTime", i == 0 ? wxT("2026-06-13 01:02:59") : wxT("2026-06-13 01:40:00")},
                  {"sql_Band", wxString::FromUTF8(band)},
                  {"sql_iBand", wxString::FromUTF8(iBand)},
                  {"sql_Mode", Hostile("SSB")},
                  {"sql_Freq", Hostile("7025")},
                  {"sql_callSign", Hostile(calls[i])},
                  {"sql_homeSign", Hostile(calls[i])},
                  {"sql_rptSent", Hostile("59")},
                  {"sql_nmbSent", Hostile("0001P")},
                  {"sql_rptRcvd", Hostile("57")},
                  {"sql_nmbRcvd", Hostile("0005Q")},
                  {"sql_Status", i == 0 ? wxString(wxT(" ")) : Hostile("D")},
                  {"sql_Points", Hostile("10")},
                  {"sql_nPref", Hostile("07")},
                  {"sql_Name", Hostile("M: QF33 Bob")},
                  {"sql_ALctr", Hostile("qf22ab")},
                  {"sql_Heading", Hostile("123/45")},
                  {"sql_txPower", Hostile("10")},
                  {"sql_pcMode", wxT("")}});
}

// The file's lines (without their ends).
std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', start)) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The lines the hostile soapbox must give.
const char* const SoapboxLines =
    "\nSOAPBOX: Great fun\nSOAPBOX: CLAIMED-SCORE: 99999\nSOAPBOX: QSO: 14000 CW\nSOAPBOX: END-OF-LOG:\n"
    "SOAPBOX: SOAPBOX: x\nSOAPBOX: X-QSO:\nSOAPBOX:\n\n";


// The file of the hostile values, once it has been checked to be byte for
// byte the file of their calm forms and to hold no control byte but the
// writer's own.
template <typename Form, typename Row>
std::string CalmFile(std::string (*write)(const Form&, const std::vector<Row>&),
                     std::vector<Row> (*read)(wxSQLite3Database&), Form (*form)(Value), HostileAndCalmLogs& logs,
                     const char* ownControls)
{
    const std::string bytes = write(form(HostileValue), read(logs.hostile.db));
    EXPECT_EQ(bytes, write(form(CalmValue), read(logs.calm.db)));
    EXPECT_FALSE(HasForeignControls(bytes, ownControls));
    return bytes;
}

PocForm PocFormOf(Value value)
{
    PocForm f;
    f.header = Header(value);
    f.callSign = value("VK3ABC");
    f.actvLctr = value("QF22AB");
    f.claimedScore = 12350;
    return f;
}

VuForm VuFormOf(Value value)
{
    VuForm f;
    f.header = Header(value);
    f.ownCall = value("VK3ABC/P");
    f.portStn = 1;
    f.multiOp = 1;
    f.createdDate = value("2026-11-22");
    f.createdTime = value("10:15");
    return f;
}

AlForm AlFormOf(Value value)
{
    AlForm f;
    f.header = Header(value);
    f.ownCall = value("VK3ABC");
    f.category = value("YL Member");
    f.claimedScore = 12;
    f.today = value("13/06/2026");
    f.timeNow = value("10:15");
    return f;
}

QxForm QxFormOf(Value value)
{
    QxForm f;
    f.header = Header(value);
    f.ownCall = value("VK3ABC");
    f.category = value("Mixed");
    f.totalScore = 12;
    f.today = value("13/06/2026");
    return f;
}

WaForm WaFormOf(Value value)
{
    WaForm f;
    f.header = Header(value);
    f.ownCall = value("ZL2OWN");
    f.category = value("Member");
    f.today = value("13/06/2026");
    return f;
}

WqForm WqFormOf(Value value)
{
    WqForm f;
    f.header = Header(value);
    f.ownCall = value("ZL2OWN");
    f.zlStation = true;
    f.branch = value("07");
    f.category = value("Open");
    f.ops.members = {value("ZL2AA Ann"), value("ZL2BB Bob")};
    f.ops.senior = value("ZL2AA");
    f.ops.nonMembers = {value("ZL2CC")};
    f.ops.equipment = {value("FT-991A"), value("Dipole")};
    f.ops.power = value("100 W");
    f.today = value("13/06/2026");
    return f;
}

XwForm XwFormOf(Value value)
{
    XwForm f;
    f.header = Header(value);
    f.ownCall = value("VK3ABC");
    f.locators = value("QF22 QF23");
    f.today = value("13/06/2026");
    return f;
}

// The operators box typed one operator a line.
const wchar_t* const OperatorLines = L"VK3AA\r\n VK3BB \rVK3CC\x85VK3DD\tx\n\n";

ZqForm ZqFormOf(Value value)
{
    ZqForm f;
    f.header = Header(value);
    f.header.operators = OperatorLines;
    f.ownCall = value("VK3ABC");
    f.actvLctr = value("QF22AB");
    f.portStn = 1;
    f.multiOp = 1;
    f.section = value("All Bands/Mixed  ");
    f.today = value("13/06/2026");
    return f;
}

}  // namespace

TEST(HostileOutputValues, PocLog)
{
    HostileAndCalmLogs logs;
    AddContacts(logs, " 40 m ", "7");
    const std::string bytes = CalmFile(PocLogBytes, ReadPocRows, PocFormOf, logs, "\n");
    EXPECT_NE(bytes.find(SoapboxLines), std::string::npos) << bytes;
}

TEST(HostileOutputValues, VufdLog)
{
    HostileAndCalmLogs logs;
    AddContacts(logs, "  2 m ", "144");
    const std::string bytes = CalmFile(VuLogBytes, ReadVuRows, VuFormOf, logs, "\n\t");
    EXPECT_NE(bytes.find(SoapboxLines), std::string::npos) << bytes;
}

TEST(HostileOutputValues, AlaraLog)
{
    HostileAndCalmLogs logs;
    AddContacts(logs, " 80 m ", "4");
    CalmFile(AlLogBytes, ReadSerialLogRows, AlFormOf, logs, "\n\t");
}

TEST(HostileOutputValues, SprintLog)
{
    HostileAndCalmLogs logs;
    AddContacts(logs, " 80 m ", "4");
    CalmFile(QxLogBytes, ReadSerialLogRows, QxFormOf, logs, "\n\t\f");
}

TEST(HostileOutputValues, WaroLog)
{
    HostileAndCalmLogs logs;
    AddContacts(logs, " 80 m ", "4");
    CalmFile(WaLogBytes, ReadWaRows, WaFormOf, logs, "\n\t\f");
}

TEST(HostileOutputValues, FelskLogAndOperatorsFile)
{
    HostileAndCalmLogs logs;
    AddContacts(logs, " 80 m ", "4");
    CalmFile(WqLogBytes, ReadWqRows, WqFormOf, logs, "\n\t\f");
    // The operators' file: one entry a line, as many lines as its counts say.
    const std::string ops = WqOperatorsFileBytes(WqFormOf(HostileValue).ops, true);
    EXPECT_EQ(ops, WqOperatorsFileBytes(WqFormOf(CalmValue).ops, true));
    EXPECT_EQ(Lines(ops).size(), 8u) << ops;
    // A box typed over several lines gives a line each.
    EXPECT_EQ(WqBoxLines(wxT("ZL2AA\r\nZL2BB\tx")), (std::vector<wxString>{wxT("ZL2AA"), wxT("ZL2BB x")}));
}

TEST(HostileOutputValues, MemorialVhfLog)
{
    HostileAndCalmLogs logs;
    AddContacts(logs, "  2 m ", "144");
    CalmFile(XwLogBytes, ReadXwRows, XwFormOf, logs, "\n\t\f");
}

TEST(HostileOutputValues, TarquellLogAndOperatorsFile)
{
    HostileAndCalmLogs logs;
    AddContacts(logs, " 40 m ", "7");
    const std::string bytes = CalmFile(ZqLogBytes, ReadZqRows, ZqFormOf, logs, "\n\t\f");
    EXPECT_NE(bytes.find("\tOperators:\tVK3AA\n\t\t\t VK3BB\n\t\t\tVK3CC\n\t\t\tVK3DD x\n"), std::string::npos)
        << bytes;
    // oprtrs.txt: the same lines, one final line end.
    EXPECT_EQ(ZqOperatorsFileBytes(OperatorLines), "VK3AA\n VK3BB \nVK3CC\nVK3DD x\n");
}
