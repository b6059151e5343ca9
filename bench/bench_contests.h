// Generated logs of every contest the re-score knows, for the benchmarks
// that run every contest: each contest's station set-up and a log as an
// import leaves it (or as another contest's scoring left it), with the
// contest's bands, modes and exchanges and a realistic mix of contacts that
// count, repeats (the same station again on the band within the contest's
// window) and contacts that do not count (the own call, a refused exchange,
// a station outside the contest's rules).
#pragma once

#include "bench_log.h"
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
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/ctables.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

// One station prefix of a log and the country the country file gives it.
struct Area {
    const char* prefix;
    const char* country;
    const char* continent;
};

struct BenchContest {
    int number;
    const char* tag;
    const char* name;
    const char* ownCall;
    std::vector<Area> areas;
    std::vector<const char*> bands, modes;
    std::int64_t start;  // the first contact, seconds since 1970 (UTC)
    int hours;           // the span of the log
    // The prefixes of the stations the contest is about (nine in ten
    // stations worked are theirs); empty: every area alike.
    std::vector<const char*> focus = {};
};

namespace detail {

const std::vector<Area> VkAreas = {{"VK1", "Australia", "Oc"}, {"VK2", "Australia", "Oc"}, {"VK3", "Australia", "Oc"},
                                   {"VK4", "Australia", "Oc"}, {"VK5", "Australia", "Oc"}, {"VK6", "Australia", "Oc"},
                                   {"VK7", "Australia", "Oc"}, {"VK8", "Australia", "Oc"}, {"ZL1", "New Zealand", "Oc"},
                                   {"ZL2", "New Zealand", "Oc"}, {"P29", "Papua New Guinea", "Oc"},
                                   {"JA1", "Japan", "As"}};
const std::vector<Area> ZlAreas = {{"ZL1", "New Zealand", "Oc"}, {"ZL2", "New Zealand", "Oc"},
                                   {"ZL3", "New Zealand", "Oc"}, {"ZL4", "New Zealand", "Oc"},
                                   {"ZM1", "New Zealand", "Oc"}, {"ZM4", "New Zealand", "Oc"},
                                   {"ZL6", "New Zealand", "Oc"}, {"VK2", "Australia", "Oc"},
                                   {"VK3", "Australia", "Oc"}, {"FK8", "New Caledonia", "Oc"}};
const std::vector<Area> DxAreas = {
    {"JA1", "Japan", "As"},          {"JA7", "Japan", "As"},           {"W1", "United States", "NA"},
    {"W6", "United States", "NA"},   {"K5", "United States", "NA"},    {"VE3", "Canada", "NA"},
    {"DL1", "Fed. Rep. of Germany", "Eu"}, {"DK2", "Fed. Rep. of Germany", "Eu"}, {"SM5", "Sweden", "Eu"},
    {"OH2", "Finland", "Eu"},        {"LA1", "Norway", "Eu"},          {"SP5", "Poland", "Eu"},
    {"SP9", "Poland", "Eu"},         {"PY2", "Brazil", "SA"},          {"TU2", "Cote d'Ivoire", "Af"},
    {"VK2", "Australia", "Oc"},      {"ZL1", "New Zealand", "Oc"},     {"G3", "England", "Eu"},
    {"F5", "France", "Eu"},          {"I2", "Italy", "Eu"},            {"EA3", "Spain", "Eu"},
    {"UA9", "Asiatic Russia", "As"}, {"LU1", "Argentina", "SA"},       {"ZS6", "South Africa", "Af"},
    {"YB1", "Indonesia", "Oc"},      {"BY1", "China", "As"}};
const std::vector<const char*> SixHf = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const std::vector<const char*> Vhf = {"  6 m ", "  2 m ", " 70 cm", " 23 cm", "  4 m "};

BenchContest Dx(int number, const char* tag, const char* name, std::vector<const char*> modes,
               std::vector<const char*> focus = {})
{
    return {number, tag,  name, "DL1OWN", DxAreas, SixHf, std::move(modes), 1795824000 /* 2026-11-28 */,
            48,     std::move(focus)};
}

}  // namespace detail

// Every contest with a re-score, in contest number order.
inline const std::vector<BenchContest>& BenchContests()
{
    using namespace detail;
    static const std::vector<BenchContest> all = {
        Dx(0, "--", "DX contest without rules", {"CW ", "SSB"}),
        {1, "RD", "Remembrance Day", "VK2OWN", VkAreas,
         {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m ", "  6 m ", "  2 m ", " 70 cm"},
         {"CW ", "SSB", "AM ", "FM ", "DIG"}, 1786780800 /* 2026-08-15 06:00 */, 24},
        {2, "QH", "QRP Hours", "VK2OWN", VkAreas, {" 80 m ", " 40 m ", " 20 m "}, {"CW ", "SSB"},
         1786780800, 48},
        {3, "TT", "Trans-Tasman Low Bands", "VK2OWN", VkAreas, {"160 m ", " 80 m ", " 40 m "},
         {"CW ", "SSB", "DIG"}, 1783152000 /* 2026-07-04 08:00 */, 6},
        {4, "QX", "80 m sprint", "VK2OWN", VkAreas, {" 80 m "}, {"CW ", "SSB"}, 1786780800, 48},
        {5, "ZQ", "Tarquell field day", "VK2OWN", VkAreas,
         {" 80 m ", " 40 m ", " 20 m ", "  6 m ", "  2 m ", " 70 cm"}, {"CW ", "SSB", "FM "},
         1772845200 /* 2026-03-07 01:00 */, 24},
        {6, "XW", "memorial VHF-UHF contest", "VK3OWN", VkAreas, Vhf, {"CW ", "SSB", "DIG"},
         1795305600 /* 2026-11-21 */, 24},
        {7, "VU", "VHF-UHF field day", "VK3OWN", VkAreas, Vhf, {"CW ", "SSB", "DIG"}, 1795305600, 24},
        {8, "VS", "VK Shires", "VK2OWN", VkAreas, SixHf, {"CW ", "SSB"}, 1783123200 /* 2026-07-04 */, 24},
        {9, "PO", "Portable Operations Challenge", "VK3OWN", VkAreas,
         {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "}, {"CW ", "SSB", "DIG"}, 1795305600, 24},
        Dx(10, "OD", "Oceania DX", {"CW "}, {"VK2", "ZL1", "YB1"}),
        {11, "AL", "ALARA", "VK2OWN", VkAreas, {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "},
         {"CW ", "SSB", "AM ", "FM "}, 1786176000 /* 2026-08-08 06:00 */, 24},
        Dx(12, "WW", "CQ WW DX", {"CW "}),
        Dx(13, "WP", "CQ WPX", {"CW "}),
        Dx(14, "AR", "ARRL International DX", {"CW "}, {"W1", "W6", "K5", "VE3"}),
        Dx(15, "A1", "ARRL 10 m", {"CW ", "SSB"}),
        Dx(16, "IA", "IARU HF", {"CW ", "SSB"}),
        Dx(17, "JA", "JIDX", {"CW "}, {"JA1", "JA7"}),
        Dx(18, "SP", "SP DX", {"CW ", "SSB"}, {"SP5", "SP9"}),
        Dx(19, "UA", "DX contest of mixed modes", {"CW ", "SSB"}),
        Dx(20, "AA", "All Asian DX", {"CW "}, {"JA1", "JA7", "UA9", "BY1"}),
        Dx(21, "YB", "YB DX", {"SSB"}),
        Dx(22, "SA", "Scandinavian Activity", {"CW "}, {"SM5", "OH2", "LA1"}),
        {23, "ME", "NZART Memorial", "ZL2OWN", ZlAreas, {" 80 m "}, {"CW ", "SSB"},
         1785571200 /* 2026-08-01 08:00 */, 48},
        {24, "WQ", "memorial field day", "ZL2OWN", ZlAreas, {" 80 m ", " 40 m "}, {"CW ", "SSB"},
         1772845200, 24},
        {25, "WA", "WARO", "ZL2OWN", ZlAreas, {" 80 m "}, {"CW ", "SSB"}, 1783152000, 48},
        Dx(26, "OC", "DX contest without rules (26)", {"CW ", "SSB"}),
    };
    return all;
}

// The contests named on a command line (tags or numbers); every contest
// when none is named.
inline std::vector<BenchContest> ChosenContests(const std::vector<std::string>& names)
{
    std::vector<BenchContest> chosen;
    for (const BenchContest& c : BenchContests()) {
        bool wanted = names.empty();
        for (const std::string& n : names)
            wanted = wanted || n == c.tag || n == std::to_string(c.number);
        if (wanted)
            chosen.push_back(c);
    }
    return chosen;
}

// The station set-up of a contest: own call, country, locator, branch,
// shire, category.
inline void ConfigureStation(const BenchContest& c)
{
    ContestConfig& record = Config();
    SetField(record.cf_BaseCall, wxString::FromUTF8(c.ownCall));
    SetField(record.cf_OwnCall, wxString::FromUTF8(c.ownCall));
    const bool dx = c.areas.size() == detail::DxAreas.size();
    SetField(record.cf_Country, dx ? wxT("Fed. Rep. of Germany") : wxT("Australia"));
    SetField(record.cf_Contnt, dx ? wxT("Eu") : wxT("Oc"));
    SetField(record.cf_UsaName, wxT("United States (NA)"));
    SetField(record.cf_CanadaName, wxT("Canada (NA)"));
    record.cf_ArrlSide = 0;
    SetField(record.cf_Mode, wxT("MIX"));
    SetField(record.cf_ActvLctr, wxT("QF56OD"));
    SetField(record.cf_ActvShire, wxT("MEL"));
    SetField(record.cf_Branch, wxT("07"));
    SetField(record.cf_Category, c.number == AlContestNumber   ? wxT("YL Member")
                                 : c.number == SlContestNumber ? wxT("H F")  // the station log's HF range
                                                               : wxT("Single Op All Bands"));
    record.cf_ZlStn = c.ownCall[0] == 'Z' ? 1 : 0;
    record.cf_VkStn = c.ownCall[0] == 'V' ? 1 : 0;
    record.cf_ContestNo = c.number;
    Shell().ContestNumber = c.number;
}

// The shire codes of the generated shire list.
inline wxString ShireCode(int n) { return wxString::Format(wxT("%c%c%c"), 'A' + n % 26, 'A' + (n / 26) % 26, 'Q'); }
constexpr int ShireCount = 500;

// Makes the working folder of a benchmark: a new folder under /tmp that
// links the country file of the folder it was started in, else the one of
// the build's run folder (build/run, beside the benchmarks' folder), and
// holds a shire list of its own.  Returns the folder, empty on failure; the
// benchmark runs there.
inline std::string MakeWorkingFolder(const char* tag)
{
    std::string countries = std::filesystem::current_path().string() + "/DXCC.db3";
    if (!std::filesystem::exists(countries)) {
        std::error_code failed;
        const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", failed);
        if (!failed)
            countries = (self.parent_path().parent_path() / "run" / "DXCC.db3").string();
    }
    std::string pattern = std::string("/tmp/quon-") + tag + "-work-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()) || ::chdir(name.data()) != 0) {
        std::perror("mkdtemp");
        return std::string();
    }
    if (std::filesystem::exists(countries))
        std::filesystem::create_symlink(countries, "DXCC.db3");
    wxSQLite3Database db;
    db.Open(wxT("Shire.db3"));
    db.ExecuteUpdate("CREATE TABLE shireTbl (shire_rowId INTEGER PRIMARY KEY AUTOINCREMENT, shire_shireCode TEXT, "
                     "shire_shireName TEXT, shire_stateName TEXT, shire_stateId INTEGER);");
    db.ExecuteUpdate("CREATE INDEX shire_Code_Idx ON shireTbl (shire_shireCode);");
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(
        "INSERT INTO shireTbl (shire_shireCode, shire_shireName, shire_stateName, shire_stateId) VALUES (?, ?, 'Vic', 3);");
    for (int i = 0; i < ShireCount; ++i) {
        st.Bind(1, ShireCode(i));
        st.Bind(2, wxT("Shire of ") + ShireCode(i));
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
    db.Close();
    return name.data();
}

// The area of station number n.
inline const Area& AreaOf(const BenchContest& c, int n)
{
    if (!c.focus.empty() && n % 10 != 0) {
        const char* prefix = c.focus[static_cast<std::size_t>(n / 10) % c.focus.size()];
        for (const Area& a : c.areas)
            if (std::strcmp(a.prefix, prefix) == 0)
                return a;
    }
    return c.areas[static_cast<std::size_t>(n) % c.areas.size()];
}

// The call of station number n: the area's prefix and three letters (four
// from the 17,577th station on).
inline wxString StationCall(const BenchContest& c, int n)
{
    wxString call = wxString::Format(wxT("%s%c%c%c"), AreaOf(c, n).prefix, 'A' + n % 26, 'A' + (n / 26) % 26,
                                     'A' + (n / 676) % 26);
    if (n >= 17576)
        call += wxUniChar('A' + (n / 17576) % 26);
    return call;
}

// The received exchange of a contact in `contest`; a few are refused (the
// operator saved them anyway).
inline void ReceivedExchange(const BenchContest& c, std::mt19937& rng, ContactRow& r, const Area& area, int i)
{
    const bool cw = r.Mode == wxT("CW ") || r.Mode == wxT("DIG");
    r.rptSent = r.rptRcvd = cw ? wxT("599") : wxT("59");
    r.nmbSent = wxString::Format(wxT("%.03d"), 1 + i % 999);
    const int n = static_cast<int>(rng() % 1000);
    const bool refused = rng() % 50 == 0;
    static const char* const States[] = {"MA", "NY", "CA", "TX", "OH", "WA", "FL", "CT"};
    static const char* const Provinces[] = {"ON", "QC", "BC", "AB"};
    switch (c.number) {
    case WwContestNumber:
        r.nmbRcvd = wxString::Format(wxT("%.02d"), 1 + n % 40);
        break;
    case ArContestNumber:
    case A1ContestNumber:
        r.nmbRcvd = std::strcmp(area.country, "United States") == 0 ? wxString::FromUTF8(States[n % 8])
                    : std::strcmp(area.country, "Canada") == 0      ? wxString::FromUTF8(Provinces[n % 4])
                                                                     : wxString::Format(wxT("%.03d"), 1 + n);
        break;
    case IaContestNumber:
        r.nmbRcvd = n % 10 == 0 ? wxString(wxT("DARC")) : wxString::Format(wxT("%d"), 1 + n % 75);
        break;
    case JaContestNumber:
        r.nmbRcvd = wxString::Format(wxT("%.02d"), 1 + n % 47);
        break;
    case AaContestNumber:
        r.nmbRcvd = wxString::Format(wxT("%d"), 18 + n % 70);
        break;
    case SpContestNumber:
        r.nmbRcvd = std::strcmp(area.country, "Poland") == 0 ? wxString::FromUTF8(PolandProvList[1 + n % 16]).Left(1)
                                                             : wxString::Format(wxT("%.03d"), 1 + n);
        break;
    case VsContestNumber:
        r.nmbSent = wxT("MEL");
        r.nmbRcvd = area.prefix[0] == 'V' ? ShireCode(n % (ShireCount + 20)) : wxString::Format(wxT("%.02d"), n % 42);
        break;
    case WqContestNumber:
        r.nmbRcvd = wxString::Format(wxT("%.03d/%.02d"), n % 1000, n % 90);
        break;
    case ZqContestNumber:
        r.nmbRcvd = n % 4 ? wxString::Format(wxT("%.03d"), n) : wxString::Format(wxT("%.03dP"), n);
        break;
    case PoContestNumber:
        r.nmbSent = wxString::Format(wxT("%.04dP"), i % 10000);
        r.nmbRcvd = wxString::Format(wxT("%.03d"), n);
        break;
    default:
        r.nmbRcvd = wxString::Format(wxT("%.03d"), 1 + n % 999);
        break;
    }
    if (refused) {
        r.rptRcvd = wxString();
        r.nmbRcvd = wxT("?");
    }
    static const char* const Locators[] = {"QF22le", "QF33ab", "QG62lp", "PF95ga", "QF56oe", "QF22", "RF73aa", "QF44mm"};
    static const char* const AlNames[] = {"M: Ann", "N: Bea", "O: Cyd"};
    static const char* const WaNames[] = {"M: Ann", "N: Bob", "O: Jim", "M: Sue"};
    switch (c.number) {
    case ZqContestNumber:
    case XwContestNumber:
    case VuContestNumber:
    case PoContestNumber:
        r.Name = wxString::FromUTF8(Locators[n % 8]) + (n % 3 ? wxT("") : wxT(" hill"));
        r.ALctr = wxT("qf56od");
        r.txPower = wxString::Format(wxT("%d"), 1 + n % 100);
        break;
    case AlContestNumber:
        r.Name = wxString::FromUTF8(AlNames[n % 3]);
        break;
    case WaContestNumber:
    case MeContestNumber:
        r.Name = wxString::FromUTF8(WaNames[n % 4]);
        break;
    default:
        break;
    }
}

// Fills the contest's log with `contacts` contacts in time order.  With
// `staleScores` every scoring column holds a value the re-score replaces
// (as after another contest's scoring), so that a first re-score writes
// every row; without it the columns are as an import leaves them.
inline void GenerateLog(const BenchContest& c, int contacts, bool staleScores)
{
    std::mt19937 rng(static_cast<unsigned>(11 + c.number));
    // About three contacts a station (one where the contest has only one or
    // two bands and modes): each on another band or in another mode; one
    // contact in thirty is the one before again (a repeat).
    const std::size_t slots = c.bands.size() * c.modes.size();
    const int stations = std::max(50, contacts / (slots >= 3 ? 3 : 1));
    std::vector<int> worked(static_cast<std::size_t>(stations), 0);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.ExecuteUpdate("DELETE FROM contLog;");
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    const std::int64_t span = static_cast<std::int64_t>(c.hours) * 3600;
    ContactRow last;
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = c.start + static_cast<std::int64_t>(i) * span / contacts;
        if (i > 0 && rng() % 30 == 0) {
            last.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
            last.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(c.start + i));
            BindContactRow(st, last);
            st.ExecuteUpdate();
            st.Reset();
            continue;
        }
        const int n = static_cast<int>(rng() % static_cast<unsigned>(stations));
        const int k = worked[static_cast<std::size_t>(n)]++;
        const Area& area = AreaOf(c, n);
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = wxString::FromUTF8(c.bands[static_cast<std::size_t>(n + k) % c.bands.size()]);
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(c.modes[static_cast<std::size_t>(n / 7 + k / static_cast<int>(c.bands.size())) %
                                            c.modes.size()]);
        r.callSign = rng() % 300 == 0 ? wxString::FromUTF8(c.ownCall) : StationCall(c, n);
        switch (rng() % 20) {
        case 0:
            r.callSign += wxT("/P");
            break;
        case 1:
            r.callSign = wxT("VK3/") + r.callSign;
            break;
        default:
            break;
        }
        r.homeSign = arCall(r.callSign).GetBaseCall();
        r.Country = wxString::FromUTF8(area.country);
        r.Contnt = wxString::FromUTF8(area.continent);
        ReceivedExchange(c, rng, r, area, i);
        if (staleScores) {
            r.Status = wxT("Exp");
            for (wxString* column : {&r.Points, &r.Multpl, &r.ALctr4, &r.nALctr, &r.WLctr4, &r.nWLctr, &r.nCtry,
                                     &r.nPref, &r.Heading})
                *column = wxT("-");
        } else {
            r.Status = wxT(" ");
        }
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(c.start + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
        last = r;
    }
    db.Commit();
}

// The statuses of the log: counted (blank), repeats ("D") and the rest.
struct StatusMix {
    int counted = 0, repeats = 0, other = 0;
};
inline StatusMix ReadStatusMix()
{
    StatusMix mix;
    ContestDbUse use;
    wxSQLite3ResultSet rs = use.db().ExecuteQuery(
        "SELECT substr(rtrim(ifnull(sql_Status,'')),1,1), count(*) FROM contLog GROUP BY 1;");
    while (rs.NextRow()) {
        const wxString s = rs.GetAsString(0);
        const int n = rs.GetInt(1);
        if (s.empty())
            mix.counted += n;
        else if (s == wxT("D"))
            mix.repeats += n;
        else
            mix.other += n;
    }
    return mix;
}

// The command line of a bench over the contests: numbers (100 or more) are
// log sizes, 10,000 and 100,000 when none is given; other words are tags of
// the contests to run.
struct ContestBenchArgs {
    std::vector<int> sizes;
    std::vector<std::string> tags;
};

inline ContestBenchArgs ParseContestBenchArgs(int argc, char** argv)
{
    ContestBenchArgs args;
    for (int i = 1; i < argc; ++i) {
        if (std::isdigit(static_cast<unsigned char>(argv[i][0])) && std::atoi(argv[i]) >= 100)
            args.sizes.push_back(std::atoi(argv[i]));
        else
            args.tags.push_back(argv[i]);
    }
    if (args.sizes.empty())
        args.sizes = {10000, 100000};
    return args;
}

}  // namespace bench
