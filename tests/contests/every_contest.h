// Every contest that stores contacts, driven the same way: its station and
// configuration, a contact its Log QSO stores (drawn at random but for the
// call), Log QSO through the core, and what its logging window shows of the
// score without a call.  The fixture is a contest folder with the small DX
// country file, a VK Shires shire list and an asker that answers every
// question with Yes (and remembers them).
#pragma once

#include "contests/aadxc.h"
#include "contests/alarac.h"
#include "contests/ar10c.h"
#include "contests/arrlc.h"
#include "contests/contest_texts.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/lctr_contests.h"
#include "contests/memlc.h"
#include "contests/odxc.h"
#include "contests/pocc.h"
#include "contests/qrphc.h"
#include "contests/qxsc.h"
#include "contests/sacc.h"
#include "contests/spdxc.h"
#include "contests/ttlbc.h"
#include "contests/vkshir.h"
#include "core/shiredb.h"
#include "contests/vufdc.h"
#include "contests/waroc.h"
#include "contests/wqfdc.h"
#include "contests/xwmc.h"
#include "contests/ybdxc.h"
#include "contests/zqfdc.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "dx_fixture.h"
#include "random_calls.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// Answers Yes (or OK) to everything and remembers what was asked.
class YesAsker : public Asker {
public:
    YesAsker() { SetAsker(this); }
    ~YesAsker() override { SetAsker(nullptr); }
    Answer Ask(const wxString& text, const wxString&, int style) override
    {
        asked.push_back(text);
        return (style & (AskYesNo | AskYesNoCancel)) ? Answer::Yes : Answer::Ok;
    }
    std::vector<wxString> asked;
};

struct ContestDriver {
    int contest = 0;
    const char* tag = "";
    // The station worked: "OWN" stands for the own call.
    std::vector<const char*> stations;
    // The own station and the contest's configuration.
    std::function<void()> setUp;
    // A contact with `call` that Log QSO stores; band, mode and exchange at random.
    std::function<EntryFields(RandomPick&, const wxString& call)> contact;
    // Log QSO through the core.
    std::function<LogResult(const EntryFields&)> log;
    // The score box (and summary) of the logging window on `band` and
    // `mode`, without a call.
    std::function<std::vector<std::string>(wxSQLite3Database&, const wxString& band, const wxString& mode)> scoreTexts;
};

inline void PrintTo(const ContestDriver& d, std::ostream* os) { *os << d.contest << " " << d.tag; }

namespace every_contest {

inline wxString W(const char* s) { return wxString::FromUTF8(s); }

inline std::vector<std::string> Utf8(const std::vector<wxString>& texts)
{
    std::vector<std::string> out;
    for (const wxString& t : texts)
        out.emplace_back(t.utf8_str());
    return out;
}

inline std::vector<std::string> Labels(const ScoreBox& box, const std::vector<SummaryLine>& summary = {})
{
    std::vector<std::string> out;
    for (const ScoreLabel& l : box.labels)
        out.emplace_back(l.text.utf8_str());
    for (const SummaryLine& l : summary)
        out.emplace_back(l.text.utf8_str());
    return out;
}

inline wxString Report(const wxString& mode) { return mode == wxT("CW ") || mode == wxT("DIG") ? wxT("599") : wxT("59"); }

inline void Own(const char* call, const char* country, const char* continent)
{
    SetField(Config().cf_OwnCall, W(call));
    SetField(Config().cf_BaseCall, W(call));
    SetField(Config().cf_Country, W(country));
    SetField(Config().cf_Contnt, W(continent));
}

inline EntryFields Plain(const wxString& call, const wxString& band, const wxString& mode, const wxString& received)
{
    EntryFields e;
    e.callSign = call;
    e.band = band;
    e.mode = mode;
    e.exchSent = Report(mode);
    e.nmbRcvd = received;
    return e;
}

inline DxCountryPick Looked(const wxString& call) { return {DxLookupCountry(call), false}; }

inline std::vector<std::string> DxTexts(const DxGridRules& rules, const wxString& band, const wxString& mode)
{
    DxGridInput in;
    in.band = band;
    in.mode = mode;
    in.category = GetField(Config().cf_Category);
    const DxGridModel m = DxGrid(rules, in);
    return Labels(m.score, m.summary);
}

// A DX contest of serials (599 and a number) in CW.
inline EntryFields DxSerial(RandomPick& pick, const wxString& call, std::initializer_list<const char*> bands,
                            const char* mode = "CW ")
{
    const wxString m = W(mode);
    return Plain(call, W(bands.begin()[pick(static_cast<int>(bands.size()))]), m,
                 Report(m) + wxString::Format(wxT("%.03d"), 1 + pick(999)));
}

const char* const HfBands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Comments[] = {"QF22le", "QF22ab nice", "QF33ab", "QG62lp", "PF95ga", "QF56oe", "QF22", "", "chat"};

}  // namespace every_contest

// Every contest with a Log QSO member and rules, in contest order.
inline const std::vector<ContestDriver>& EveryContest()
{
    using namespace every_contest;
    static const std::vector<ContestDriver> drivers = [] {
        std::vector<ContestDriver> d;
        const std::vector<const char*> aus = {"VK2ABC", "VK3XY", "VK4AAA", "ZL1AAA", "ZL2BB", "P29CD", "W1AW", "OWN"};

        d.push_back({RdContestNumber, "RD", aus, [] { Own("VK2OWN", "Australia", "Oc"); },
                     [](RandomPick& pick, const wxString& call) {
                         const char* const modes[] = {"CW ", "SSB", "FM ", "DIG", "AM "};
                         const wxString mode = W(pick.From(modes));
                         return Plain(call, W(pick.From({" 80 m ", " 40 m ", " 20 m "})), mode,
                                      Report(mode) + wxString::Format(wxT("%.03d"), 1 + pick(60)));
                     },
                     [](const EntryFields& e) { return LogRD(e); },
                     [](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         RdGridInput in;
                         in.band = band;
                         in.mode = mode;
                         in.now = Shell().UtcNow;
                         return Labels(RdGrid(db, in).score);
                     }});
        d.push_back({QhContestNumber, "QH", aus, [] { Own("VK2OWN", "Australia", "Oc"); },
                     [](RandomPick& pick, const wxString& call) {
                         const char* const modes[] = {"CW ", "SSB", "DIG"};
                         return Plain(call, W(pick.From({" 80 m ", " 40 m "})), W(pick.From(modes)), wxT("12"));
                     },
                     [](const EntryFields& e) { return LogQH(e); },
                     [](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         QhGridInput in;
                         in.band = band;
                         in.mode = mode;
                         return std::vector<std::string>{std::string(QhGrid(db, in).scoreText.utf8_str())};
                     }});
        d.push_back({TtContestNumber, "TT", {"VK2ABC", "VK3XY", "VK9XX", "ZL1AAA", "ZM4AB", "ZL7AA", "P29CD", "W1AW", "OWN"},
                     [] { Own("VK2OWN", "Australia", "Oc"); },
                     [](RandomPick& pick, const wxString& call) {
                         const char* const modes[] = {"CW ", "SSB", "DIG"};
                         const wxString mode = W(pick.From(modes));
                         return Plain(call, W(pick.From({"160 m ", " 80 m ", " 40 m "})), mode,
                                      pick(2) ? wxString(wxT("12")) : Report(mode) + wxT("012"));
                     },
                     [](const EntryFields& e) { return LogTT(e); },
                     [](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         TtGridInput in;
                         in.band = band;
                         in.mode = mode;
                         in.now = Shell().UtcNow;
                         const TtGridModel m = TtGrid(db, in);
                         return std::vector<std::string>{std::string(m.scoreText.utf8_str()), std::to_string(m.score)};
                     }});
        d.push_back({QxContestNumber, "QX", aus,
                     [] {
                         Own("VK2OWN", "Australia", "Oc");
                         SetField(Config().cf_Category, wxT("Mixed"));
                     },
                     [](RandomPick& pick, const wxString& call) {
                         return Plain(call, wxT(" 80 m "), W(pick.From({"CW ", "SSB"})), wxT("12"));
                     },
                     [](const EntryFields& e) { return LogQX(e); },
                     [](wxSQLite3Database& db, const wxString&, const wxString& mode) {
                         QxGridInput in;
                         in.mode = mode;
                         return std::vector<std::string>{std::string(QxGrid(db, in).scoreText.utf8_str())};
                     }});
        d.push_back({ZqContestNumber, "ZQ", {"VK2ABC", "VK3XY", "ZL1AB", "P29AB", "DL1ABC", "JA1XYZ", "AX4ZZ", "OWN"},
                     [] {
                         Own("VK2OWN", "Australia", "Oc");
                         Config().cf_VkStn = 1;
                         Config().cf_PortStn = 0;
                         SetField(Config().cf_ActvLctr, wxT("QF56od"));
                         SetField(Config().cf_Category, W(texts::ZqCategoryAllBand));
                     },
                     [](RandomPick& pick, const wxString& call) {
                         const char* const modes[] = {"CW ", "SSB", "FM ", "DIG"};
                         const wxString mode = W(pick.From(modes));
                         const bool cw = mode == wxT("CW ") || mode == wxT("DIG");
                         const char* const cwReceived[] = {"12", "599012P", "599034", "5M", "1234"};
                         const char* const phoneReceived[] = {"12", "59012P", "59034", "5M", "1234"};
                         EntryFields e = Plain(call, W(pick.From({" 20 m ", " 40 m ", "  6 m ", "  2 m ", " 70 cm"})),
                                               mode, W(cw ? pick.From(cwReceived) : pick.From(phoneReceived)));
                         e.nameCmnt = W(pick.From(Comments));
                         return e;
                     },
                     [](const EntryFields& e) { return LogZQ(e); },
                     [](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         ZqGridInput in;
                         in.band = band;
                         in.mode = mode;
                         in.now = Shell().UtcNow;
                         in.categoryBands = ZqCategoryBands(W(texts::ZqCategoryAllBand));
                         return std::vector<std::string>{std::string(ZqGrid(db, in).scoreText.utf8_str())};
                     }});
        const std::vector<const char*> vhf = {"VK3AB", "VK2XYZ", "VK4CD", "VK5EF", "ZL1AA", "VK1ABC", "OWN"};
        auto locatorContact = [](RandomPick& pick, const wxString& call) {
            const std::vector<wxString> bands = LocatorVhfBands();
            const std::vector<wxString> modes = LocatorVhfModes();
            const wxString mode = modes[static_cast<std::size_t>(pick(5))];
            EntryFields e = Plain(call, bands[static_cast<std::size_t>(pick(3))], mode, Report(mode) + wxT("012"));
            e.nameCmnt = W(pick.From(Comments));
            return e;
        };
        auto locatorTexts = [](const LocatorGridModel& m) {
            std::vector<std::string> out = Utf8(m.scoreTexts);
            for (const SummaryLine& l : m.summary)
                out.emplace_back(l.text.utf8_str());
            return out;
        };
        auto locatorSetUp = [] {
            Own("VK2OWN", "Australia", "Oc");
            SetField(Config().cf_ActvLctr, wxT("QF56OD"));
            Config().cf_PortStn = 0;
            Config().cf_NmbrTx = 0;
        };
        d.push_back({XwContestNumber, "XW", vhf, locatorSetUp, locatorContact,
                     [](const EntryFields& e) { return LogXW(e, nullptr); },
                     [locatorTexts](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         XwGridInput in;
                         in.band = band;
                         in.mode = mode;
                         in.now = Shell().UtcNow;
                         return locatorTexts(XwGrid(db, in));
                     }});
        d.push_back({VuContestNumber, "VU", vhf, locatorSetUp, locatorContact,
                     [](const EntryFields& e) { return LogVU(e, nullptr); },
                     [locatorTexts](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         VuGridInput in;
                         in.band = band;
                         in.mode = mode;
                         in.now = Shell().UtcNow;
                         return locatorTexts(VuGrid(db, in));
                     }});
        d.push_back({VsContestNumber, "VS", {"VK2ABC", "VK3XY", "VK4DEF", "VK5GHI", "JA1ABC", "W1AW", "ZL1AAA", "OWN"},
                     [] {
                         Own("VK2OWN", "Australia", "Oc");
                         Config().cf_VkStn = 1;
                         SetField(Config().cf_ActvShire, wxT("MEL"));
                         Config().cf_CqZone = 29;
                     },
                     [](RandomPick& pick, const wxString& call) {
                         const wxString mode = W(pick.From({"CW ", "SSB"}));
                         const bool vk = arCall(call).IsVk();
                         const char* const codes[] = {"MEL", "SYD", "ADE", "HOB"};
                         const char* const zones[] = {"14", "25", "03"};
                         return Plain(call, W(pick.From(HfBands)), mode,
                                      Report(mode) + W(vk ? pick.From(codes) : pick.From(zones)));
                     },
                     [](const EntryFields& e) { return LogVS(e); },
                     [](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         VsGridInput in;
                         in.band = band;
                         in.mode = mode;
                         in.now = Shell().UtcNow;
                         const VsGridModel m = VsGrid(db, in);
                         return Utf8({m.score1, m.score2, m.score3});
                     }});
        d.push_back({PoContestNumber, "PO", vhf, locatorSetUp,
                     [](RandomPick& pick, const wxString& call) {
                         const char* const modes[] = {"CW ", "SSB", "DIG"};
                         const char* const received[] = {"12P", "5Q", "M3", "", "7"};
                         const char* const powers[] = {"5", "10", "100", "25W"};
                         EntryFields e = Plain(call, W(pick.From({" 80 m ", " 40 m ", " 20 m "})), W(pick.From(modes)),
                                               W(pick.From(received)));
                         e.exchSent = wxT("");
                         e.nameCmnt = W(pick.From(Comments));
                         e.fifth = W(pick.From(powers));
                         return e;
                     },
                     [](const EntryFields& e) { return LogPO(e, nullptr); },
                     [locatorTexts](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         PoGridInput in;
                         in.band = band;
                         in.mode = mode;
                         return locatorTexts(PoGrid(db, in));
                     }});
        const std::vector<const char*> dx = {"DL1AA",  "DK2BB", "SM5CC",    "W1AW",  "VE3XY", "JA1ABC", "PY2AA",
                                             "TU2AB", "VK2ABC", "DL1AA/MM", "P29AB", "OWN"};
        d.push_back({OdContestNumber, "OD", dx, [] {},
                     [](RandomPick& pick, const wxString& call) {
                         return DxSerial(pick, call, {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "});
                     },
                     [](const EntryFields& e) { return LogOD(e, Looked(e.callSign)); },
                     [](wxSQLite3Database&, const wxString& band, const wxString& mode) {
                         return DxTexts(OdGridRules(), band, mode);
                     }});
        d.push_back({AlContestNumber, "AL", {"VK2ABC", "VK3XY", "VK4AAA", "ZL1AAA", "VK5ZZ", "W1AW", "VK6YL"},
                     [] {
                         Own("VK2OWN", "Australia", "Oc");
                         SetField(Config().cf_Category, wxT("YL Member"));
                     },
                     [](RandomPick& pick, const wxString& call) {
                         const wxString mode = W(pick.From({"CW ", "SSB", "FM "}));
                         const char* const received[] = {"57012", "599123", "1234", "12"};
                         const char* const names[] = {"Ann", "m: Bea", "N: Cy", "O: Dot", "Ed"};
                         EntryFields e = Plain(call, W(pick.From({" 80 m ", " 40 m ", " 20 m "})), mode,
                                               W(pick.From(received)));
                         e.exchSent = AlDefaultReport(mode);
                         e.nameCmnt = W(pick.From(names));
                         return e;
                     },
                     [](const EntryFields& e) { return LogAL(e, wxT("O"), wxT("Australia (OC)")).log; },
                     [](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         AlGridInput in;
                         in.band = band;
                         in.mode = mode;
                         in.now = Shell().UtcNow;
                         return std::vector<std::string>{std::string(AlGrid(db, in).scoreText.utf8_str()),
                                                         std::string(AlScoreText(AlCount(db)).utf8_str())};
                     }});
        d.push_back({WwContestNumber, "WW", dx, [] {},
                     [](RandomPick& pick, const wxString& call) {
                         return Plain(call, W(pick.From(HfBands)), wxT("CW "), wxString::Format(wxT("%d"), 1 + pick(40)));
                     },
                     [](const EntryFields& e) { return LogWW(e, Looked(e.callSign)); },
                     [](wxSQLite3Database&, const wxString& band, const wxString& mode) {
                         return DxTexts(WwGridRules(), band, mode);
                     }});
        d.push_back({WpContestNumber, "WP", dx, [] {},
                     [](RandomPick& pick, const wxString& call) {
                         return DxSerial(pick, call, {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "});
                     },
                     [](const EntryFields& e) { return LogWP(e, Looked(e.callSign)); },
                     [](wxSQLite3Database&, const wxString& band, const wxString& mode) {
                         return DxTexts(WpGridRules(), band, mode);
                     }});
        d.push_back({ArContestNumber, "AR", {"W1AW", "VE3XY", "KL7AB", "DL1AA", "DK2BB", "SM5CC", "JA1ABC", "JA2XYZ", "PY2AA", "TU2AB",
                                         "VK2ABC", "P29AB", "OWN"},
                     [] {
                         Own("W1OWN", "United States", "NA");
                         SetField(Config().cf_UsaName, wxT("United States (NA)"));
                         SetField(Config().cf_CanadaName, wxT("Canada (NA)"));
                         Config().cf_ArrlSide = 1;
                         SetField(Config().cf_State, wxT("MA"));
                     },
                     [](RandomPick& pick, const wxString& call) {
                         const wxString country = DxLookupCountry(call);
                         wxString rcvd = wxT("599");
                         if (country == wxT("United States (NA)"))
                             rcvd += W(pick.From({"MA", "NY", "TX"}));
                         else if (country == wxT("Canada (NA)"))
                             rcvd += W(pick.From({"ON", "BC"}));
                         else
                             rcvd += wxString::Format(wxT("%d"), 5 + pick(1500));
                         return Plain(call, W(pick.From(HfBands)), wxT("CW "), rcvd);
                     },
                     [](const EntryFields& e) { return LogAR(e, Looked(e.callSign)); },
                     [](wxSQLite3Database&, const wxString& band, const wxString& mode) {
                         return DxTexts(ArGridRules(), band, mode);
                     }});
        d.push_back({A1ContestNumber, "A1", {"W1AW", "N5XX", "VE3XY", "XE1AA", "KL7AA", "JA1ABC", "SM5CC", "OWN"},
                     [] {
                         SetField(Config().cf_UsaName, wxT("United States (NA)"));
                         SetField(Config().cf_CanadaName, wxT("Canada (NA)"));
                         SetField(Config().cf_MexicoName, wxT("Mexico (NA)"));
                         SetField(Config().cf_Mode, wxT("MIX"));
                         Config().cf_ArrlSide = 0;
                     },
                     [](RandomPick& pick, const wxString& call) {
                         const wxString country = DxLookupCountry(call);
                         const wxString mode = W(pick.From({"CW ", "SSB"}));
                         wxString rcvd = Report(mode);
                         if (country == wxT("United States (NA)"))
                             rcvd += W(pick.From({"MA", "TX"}));
                         else if (country == wxT("Canada (NA)"))
                             rcvd += wxT("ON");
                         else if (country == wxT("Mexico (NA)"))
                             rcvd += wxT("JAL");
                         else if (country == wxT("Alaska (NA)"))
                             rcvd += wxT("AK");
                         else
                             rcvd += wxString::Format(wxT("%d"), 1 + pick(2000));
                         return Plain(call, wxT(" 10 m "), mode, rcvd);
                     },
                     [](const EntryFields& e) { return LogA1(e, Looked(e.callSign)); },
                     [](wxSQLite3Database&, const wxString& band, const wxString& mode) {
                         return DxTexts(A1GridRules(), band, mode);
                     }});
        d.push_back({IaContestNumber, "IA", dx, [] { SetField(Config().cf_ItuZone, wxT("28")); },
                     [](RandomPick& pick, const wxString& call) {
                         const wxString mode = W(pick.From({"CW ", "SSB"}));
                         const wxString rcvd = pick(3) ? wxString::Format(wxT("%d"), 1 + pick(75))
                                                       : Report(mode) + W(pick.From({"DARC", "JARL", "R1"}));
                         return Plain(call, W(pick.From(HfBands)), mode, rcvd);
                     },
                     [](const EntryFields& e) { return LogIA(e, Looked(e.callSign)); },
                     [](wxSQLite3Database&, const wxString& band, const wxString& mode) {
                         return DxTexts(IaGridRules(), band, mode);
                     }});
        d.push_back({JaContestNumber, "JA", {"JA1ABC", "JA2XYZ", "DL1AA", "SM5CC", "W1AW", "VK2ABC", "TU2AB", "OWN"},
                     [] {
                         Own("JA1OWN", "Japan", "As");
                         Config().cf_HostStn = 1;
                         Config().cf_CqZone = 13;
                     },
                     [](RandomPick& pick, const wxString& call) {
                         return Plain(call, W(pick.From(HfBands)), wxT("CW "),
                                      wxString::Format(wxT("599%d"), 1 + pick(40)));
                     },
                     [](const EntryFields& e) { return LogJA(e, Looked(e.callSign)); },
                     [](wxSQLite3Database&, const wxString& band, const wxString& mode) {
                         return DxTexts(JaGridRules(), band, mode);
                     }});
        d.push_back({SpContestNumber, "SP", {"SP5ABC", "SP6XYZ", "SP7AA", "SP8AB", "DL1AA", "W1AW", "OWN"},
                     [] {
                         SetField(Config().cf_PolandName, wxT("Poland (Eu)"));
                         SetField(Config().cf_Category, wxT("All Bands"));
                         Config().cf_SpStn = 0;
                     },
                     [](RandomPick& pick, const wxString& call) {
                         const wxString mode = W(pick.From({"CW ", "SSB"}));
                         return Plain(call, W(pick.From(HfBands)), mode, Report(mode) + W(pick.From({"B", "K", "L", "Z"})));
                     },
                     [](const EntryFields& e) { return LogSP(e, Looked(e.callSign)).log; },
                     [](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         SpGridInput in;
                         in.band = band;
                         in.mode = mode;
                         in.category = GetField(Config().cf_Category);
                         const SpGridModel m = SpGrid(db, in);
                         return Labels(m.dx.score, m.dx.summary);
                     }});
        d.push_back({AaContestNumber, "AA", {"JA1ABC", "JA2XYZ", "YB0AA", "TU2AB", "DL1AA", "W1AW", "VK2ABC", "OWN"},
                     [] { Config().cf_AsiaSide = 0; },
                     [](RandomPick& pick, const wxString& call) {
                         return Plain(call, W(pick.From(HfBands)), wxT("CW "), wxString::Format(wxT("599%d"), pick(99)));
                     },
                     [](const EntryFields& e) { return LogAA(e, Looked(e.callSign)); },
                     [](wxSQLite3Database&, const wxString& band, const wxString& mode) {
                         return DxTexts(AaGridRules(), band, mode);
                     }});
        d.push_back({YbContestNumber, "YB", {"YB0AA", "YB0ZZ", "YC1XYZ", "JA1ABC", "DL1AA", "W1AW", "VK2ABC", "OWN"},
                     [] {
                         SetField(Config().cf_HostName, wxT("Indonesia"));
                         SetField(Config().cf_Mode, wxT("PH"));
                     },
                     [](RandomPick& pick, const wxString& call) {
                         return DxSerial(pick, call, {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "}, "SSB");
                     },
                     [](const EntryFields& e) { return LogYB(e, Looked(e.callSign)); },
                     [](wxSQLite3Database&, const wxString& band, const wxString& mode) {
                         return DxTexts(YbGridRules(), band, mode);
                     }});
        d.push_back({SaContestNumber, "SA", {"SM5CC", "SM5DD", "SM6AB", "7S5AB", "DL1AA", "JA1ABC", "W1AW", "OWN"},
                     [] {},
                     [](RandomPick& pick, const wxString& call) {
                         return DxSerial(pick, call, {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "});
                     },
                     [](const EntryFields& e) { return LogSA(e, Looked(e.callSign)); },
                     [](wxSQLite3Database&, const wxString& band, const wxString& mode) {
                         return DxTexts(SaGridRules(), band, mode);
                     }});
        d.push_back({MeContestNumber, "ME", {"ZL1AA", "ZL2BB", "ZL3CC", "ZM1EE", "ZL7XX", "VK2ABC", "W1AW", "OWN"},
                     [] {
                         Own("ZL2OWN", "New Zealand", "Oc");
                         Config().cf_ZlStn = 1;
                         SetField(Config().cf_Category, wxT("Mixed SSB & CW"));
                     },
                     [](RandomPick& pick, const wxString& call) {
                         const wxString mode = W(pick.From({"CW ", "SSB"}));
                         return Plain(call, wxT(" 80 m "), mode, Report(mode) + wxString::Format(wxT("%.03d"), 1 + pick(99)));
                     },
                     [](const EntryFields& e) { return LogME(e); },
                     [](wxSQLite3Database& db, const wxString&, const wxString& mode) {
                         MeGridInput in;
                         in.mode = mode;
                         in.now = Shell().UtcNow;
                         return Labels(MeGrid(db, in).score);
                     }});
        d.push_back({WqContestNumber, "WQ", {"ZL1AB", "ZL2CD", "ZL3EF", "ZM4GH", "VK2ABC", "JA1XYZ", "OWN"},
                     [] {
                         Own("ZL2OWN", "New Zealand", "Oc");
                         SetField(Config().cf_Branch, wxT("07"));
                         Config().cf_ZlStn = 1;
                     },
                     [](RandomPick& pick, const wxString& call) {
                         const wxString mode = W(pick.From({"CW ", "SSB"}));
                         wxString received = wxString::Format(wxT("%d"), 1 + pick(300));
                         if (arCall(call).IsZl())
                             received += wxT("/") + W(pick.From({"12", "07", "00", "45"}));
                         return Plain(call, wxT(" 80 m "), mode, received);
                     },
                     [](const EntryFields& e) { return LogWQ(e); },
                     [](wxSQLite3Database& db, const wxString& band, const wxString& mode) {
                         WqGridInput in;
                         in.band = band;
                         in.mode = mode;
                         in.now = Shell().UtcNow;
                         return Utf8(WqGrid(db, in).scoreTexts);
                     }});
        d.push_back({WaContestNumber, "WA", {"ZL1AB", "ZL2CD", "ZL3EF", "ZL0QX", "VK2ABC", "W1AW", "OWN"},
                     [] {
                         Own("ZL2OWN", "New Zealand", "Oc");
                         Config().cf_ZlStn = 1;
                     },
                     [](RandomPick& pick, const wxString& call) {
                         const wxString mode = W(pick.From({"CW ", "SSB"}));
                         EntryFields e = Plain(call, wxT(" 80 m "), mode, Report(mode) + wxT("025"));
                         e.nameCmnt = W(pick.From({"Ann", "M: Bob", "N: Jim", "O: Tom"}));
                         return e;
                     },
                     [](const EntryFields& e) { return LogWA(e, wxT("O")); },
                     [](wxSQLite3Database& db, const wxString&, const wxString& mode) {
                         WaGridInput in;
                         in.mode = mode;
                         in.now = Shell().UtcNow;
                         return Utf8(WaGrid(db, in).scoreTexts);
                     }});
        return d;
    }();
    return drivers;
}

// A contest folder for any contest of EveryContest().
class EveryContestTest : public DxLogTest<RdContestNumber>, public ::testing::WithParamInterface<ContestDriver> {
protected:
    void SetUp() override
    {
        DxLogTest<RdContestNumber>::SetUp();
        ResetShireDbNotice();
        MakeShireList();
        const ContestDriver& d = GetParam();
        Config().cf_ContestNo = d.contest;
        Shell().ContestNumber = d.contest;
        Shell().NextSerial = 1;
        d.setUp();
    }
    void TearDown() override
    {
        ResetShireDbNotice();
        DxLogTest<RdContestNumber>::TearDown();
    }
    wxString OwnCall() const { return GetField(Config().cf_OwnCall); }

    // "Shire.db3" in the working folder with a few codes.
    static void MakeShireList()
    {
        wxSQLite3Database db;
        db.Open(wxT("Shire.db3"));
        db.ExecuteUpdate(
            "CREATE TABLE IF NOT EXISTS shireTbl (shire_shireCode TEXT, shire_shireName TEXT, "
            "shire_stateName TEXT, shire_stateId INTEGER);");
        db.ExecuteUpdate(
            "INSERT INTO shireTbl VALUES ('MEL', 'City of Melbourne', 'Vic', 3), ('SYD', 'City of Sydney', 'Vic', 3), "
            "('ADE', 'City of Adelaide', 'Vic', 3), ('HOB', 'City of Hobart', 'Vic', 3);");
        db.Close();
    }

    // A random log of `n` contacts through Log QSO, from `start`.
    void LogRandomly(unsigned seed, int n, const char* start)
    {
        const ContestDriver& d = GetParam();
        RandomPick pick(seed);
        std::int64_t t = *ContactSeconds(wxString::FromUTF8(start));
        for (int i = 0; i < n; ++i) {
            const wxString base = wxString::FromUTF8(d.stations[static_cast<std::size_t>(pick(static_cast<int>(d.stations.size())))]);
            const wxString call = base == wxT("OWN") ? OwnCall() : base;
            t += pick(3) == 0 ? 0 : pick(600);
            At(MinuteText(FloorDiv(t, 60), static_cast<int>(t % 60)));
            const EntryFields e = d.contact(pick, call);
            const LogResult r = d.log(e);
            ASSERT_TRUE(r.stored) << call << " " << e.nmbRcvd << ": " << r.msgLine1 << " " << r.msgLine2;
        }
    }

    YesAsker asker;
};

inline std::string ContestName(const ::testing::TestParamInfo<ContestDriver>& info) { return info.param.tag; }

}  // namespace testing_support
