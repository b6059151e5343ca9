// Every contest's Cabrillo file, also with header values that try to start
// lines of their own, passes the program's own reader and a strict check
// written from the published Cabrillo 3.0 format; and the check itself
// refuses what the format forbids.
#include "contests/contest_table.h"
#include "contests/spdxc.h"
#include "exchange/cabrillo.h"
#include "exchange/cabrillo_import.h"
#include "cabrillo_fixture.h"
#include "support/cabrillo_strict.h"
#include "support/hostile_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::Calm;
using testing_support::Hostile;
using testing_support::StrictCabrillo3Faults;

// Puts each fault on a line of its own, so one find can look for a fault anywhere in the list and
// a failing test prints all of them. No faults give "", which is what the tests compare with when
// a file must pass.
std::string Joined(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& f : faults)
        text += f + "\n";
    return text;
}

// The base for every broken copy in the first test. Text changed here must still hold each `from`
// string of the cases there, and the first occurrence must stay the one the case means to change.
const char* const SoundFile =
    "START-OF-LOG: 3.0\r\n"
    "CONTEST: CQ-WW-CW\r\n"
    "CALLSIGN: VK3ABC\r\n"
    "CATEGORY-OPERATOR: SINGLE-OP\r\n"
    "CATEGORY-OVERLAY:\r\n"
    "CLAIMED-SCORE: 12\r\n"
    "NAME: Ann Operator\r\n"
    "SOAPBOX: Fun\r\n"
    "\r\n"
    "QSO: 14025 CW 2026-11-28 0001 VK3ABC        599 30     K1AB          599 05\r\n"
    "QSO:  7000 CW 2026-11-28 2359 VK3ABC        599 30     JA1ABC        599 25\r\n"
    "END-OF-LOG:\r\n";

// The sound file with `from` replaced by `to`.
std::string Broken(const char* from, const char* to)
{
    std::string text = SoundFile;
    // Only the first occurrence is replaced. If `from` is not in the file, find gives npos and
    // replace throws std::out_of_range, so a stale case fails instead of checking an unchanged
    // file.
    text.replace(text.find(from), std::string(from).size(), to);
    return text;
}

// A header value in three forms: as typed, with every kind of control
// character and line start in it, and as the file must show that.
using Value = std::function<wxString(const char*)>;
const Value Plain = [](const char* text) { return wxString::FromUTF8(text); };
const Value HostileValue = [](const char* text) { return Hostile(text); };
// Built on the hostile text, not on the typed one, so that both forms start from the same
// characters and their files can be compared byte for byte.
const Value CalmValue = [](const char* text) { return Calm(Hostile(text)); };

// `value` is applied to the free-text headers alone. The calls, category, mode, power and SP DX
// category are fixed, so two forms of one contest differ only in what `value` made of those texts.
CabrilloForm Form(int contest, const Value& value)
{
    CabrilloForm f;
    f.contest = &DescriptorOf(contest);
    f.ownCall = wxT("VK3ABC");
    f.callSign = wxT("VK3ABC");
    f.category = contest == 23 ? wxT("Mixed SSB & CW") : wxT("Multi Op - Two Tx");
    f.mode = wxT("MIX");
    f.multiOp = 1;
    f.txPower = wxT(" High          ");
    f.spdxCategory = wxT("SOAB MIXED HP");
    f.location = value("vic");
    f.email = value("op@example.org");
    f.club = value("Eastern Club");
    f.operators = value("vk3abc vk3xyz");
    f.name = value("Ann Operator");
    f.address = {value("1 Main St"), value("Town"), value(""), value("Australia")};
    // Of the contests run here, 12 and 13 alone get a rookie box, and it is then ticked as well.
    // The year below is filled in for each contest, with or without the box.
    f.hasRookie = contest == 12 || contest == 13;
    f.rookieTicked = f.hasRookie;
    f.firstLicensed = value("2001");
    // Hostile whichever `value` is passed, so even the plain form carries control characters here.
    // In the hostile and calm comparison this text is the same on both sides.
    f.soapbox = Hostile("Great fun");  // a soapbox of several lines: one SOAPBOX line each
    return f;
}

// Three contacts that vary what a QSO line is made from: one with a typed frequency and two with
// none, both modes, a portable call, and two contacts within the same minute, 08:07:00 and
// 08:07:05.
std::vector<CabrilloQso> Contacts()
{
    std::vector<CabrilloQso> qsos;
    auto add = [&](const char* time, const char* band, const char* freq, const char* mode, const char* call) {
        CabrilloQso q = testing_support::MakeQso(time, band, freq, mode, call, "001", "012");
        q.rptRcvd = wxT("57");
        q.points = wxT("2");
        q.status = wxT(" ");
        qsos.push_back(q);
    };
    add("2026-08-15 08:07:00", " 80 m ", "3550", "SSB", "VK2XY");
    add("2026-08-15 08:07:05", " 40 m ", "", "CW ", "ZL1AB/P");
    add("2026-08-15 09:00:00", "160 m ", "", "SSB", "VK4ABC");
    return qsos;
}

// Both loops over contests run exactly these numbers. A contest left out of the list is not
// covered by either, and Form picks out 12, 13 and 23 by number.
const int CabrilloContests[] = {1, 2, 3, 8, 10, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23};

}  // namespace

TEST(StrictCabrillo, TheCheckRefusesWhatTheFormatForbids)
{
    // The unbroken file must give no fault first. Otherwise a fault found in a broken copy could
    // come from the base text and not from the change.
    EXPECT_EQ(Joined(StrictCabrillo3Faults(SoundFile)), "");
    // Broken changes just the first line end, so one bare line feed stands among CR LF pairs,
    // which is the mixture to be reported.
    EXPECT_NE(Joined(StrictCabrillo3Faults(Broken("\r\n", "\n"))).find("mixed"), std::string::npos);
    // `fault` is a part of the expected message, and other faults may be reported beside it. In
    // the field count case the added line has 9 fields and stands before the two sound lines of
    // 10, hence "10 fields among lines of 9".
    struct Case {
        const char* from;
        const char* to;
        const char* fault;
    } const cases[] = {
        {"NAME: Ann Operator\r\n", "NAME: Ann\r\nCLAIMED-SCORE: 9\r\n", "CLAIMED-SCORE a second time"},
        {"NAME: Ann Operator\r\n", "NAME: Ann\r\nOperator\r\n", "not a tag line"},
        {"NAME: Ann Operator", "NAME: Ann\tOperator", "control byte 9"},
        {"NAME: Ann Operator", "NAME: Ann\rOperator", "control byte 13"},
        {"SOAPBOX: Fun\r\n", "SOAPBOX: Fun\r\nQSO: 14025 CW 2026-11-28 0001 VK3ABC 599 K1AB 599 05\r\n",
         "a QSO line of 10 fields among lines of 9"},
        {"CLAIMED-SCORE: 12", "CLAIMED-SCORE: 1 2", "CLAIMED-SCORE \"1 2\""},
        {"CLAIMED-SCORE: 12", "CLAIMED-SCORE:12", "no blank after the colon"},
        {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-OPERATOR: ONE-OP", "CATEGORY-OPERATOR \"ONE-OP\""},
        {"CALLSIGN: VK3ABC", "CALLSIGN: VK3 ABC", "CALLSIGN \"VK3 ABC\""},
        {"QSO: 14025", "QSO: 35000", "frequency \"35000\""},
        {"QSO:  7000", "QSO: XXXXX", "frequency \"XXXXX\""},
        {"2359", "2460", "time \"2460\""},
        {"CW 2026-11-28 0001", "CW 2026-13-28 0001", "date \"2026-13-28\""},
        {"0001 VK3ABC", "0001 VK3ABD", "is not CALLSIGN"},
        {"QSO:  7000 CW", "QSO:  7000 USB", "mode \"USB\""},
        {"END-OF-LOG:\r\n", "END-OF-LOG:\r\nQSO: 1\r\n", "text after END-OF-LOG"},
        {"END-OF-LOG:\r\n", "", "no END-OF-LOG"},
        {"START-OF-LOG: 3.0", "START-OF-LOG: 2.0", "does not start with START-OF-LOG: 3.0"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Joined(StrictCabrillo3Faults(Broken(c.from, c.to))).find(c.fault), std::string::npos)
            << c.to << "\n" << Joined(StrictCabrillo3Faults(Broken(c.from, c.to)));
    std::string sixAddresses;
    // Seven turns, for i from 0 to 6, give seven ADDRESS lines, one more than the six allowed.
    // They take the place of the NAME line.
    for (int i = 0; i < 7; ++i)
        sixAddresses += "ADDRESS: line\r\n";
    EXPECT_NE(Joined(StrictCabrillo3Faults(Broken("NAME: Ann Operator\r\n", sixAddresses.c_str())))
                  .find("more than six ADDRESS lines"),
              std::string::npos);
}

TEST(StrictCabrillo, EveryContestsFileWithHostileHeaderValues)
{
    const std::vector<CabrilloQso> qsos = Contacts();
    for (const int contest : CabrilloContests) {
        for (const Value* value : {&Plain, &HostileValue}) {
            const CabrilloForm form = Form(contest, *value);
            const CabrilloQsoContext ctx{&DescriptorOf(contest), wxT("VK3ABC"), form.category, wxT("Locl"), wxT("pc1")};
            const std::string bytes = CabrilloBytes(CabrilloLines(form, qsos, ctx));
            // The one-call route must give the same bytes as building the lines and joining them,
            // so the checks below hold for both.
            EXPECT_EQ(CabrilloFileBytes(form, qsos, ctx), bytes) << contest;

            // The program's own reader takes every contact back.
            const CabrilloReadResult read = ReadCabrillo(bytes, DescriptorOf(contest));
            EXPECT_TRUE(read.bad.empty()) << contest << "\n" << BadLinesText(read.bad);
            EXPECT_EQ(read.rows.size(), qsos.size()) << contest;
            // SP DX writes Cabrillo 2.0; every other contest passes the strict 3.0 check.
            if (contest != SpContestNumber) {
                EXPECT_EQ(Joined(StrictCabrillo3Faults(bytes)), "") << "contest " << contest << "\n" << bytes;
            }
            EXPECT_FALSE(testing_support::HasForeignControls(bytes, "\r\n")) << contest;
        }
        // A hostile value writes what its calm form writes, byte for byte.
        const CabrilloQsoContext ctx{&DescriptorOf(contest), wxT("VK3ABC"), Form(contest, Plain).category, wxT("Locl"),
                                     wxT("pc1")};
        // One context serves both sides, because the category in it does not depend on the kind of
        // value. Any difference in the bytes therefore comes from the header texts.
        EXPECT_EQ(CabrilloBytes(CabrilloLines(Form(contest, HostileValue), qsos, ctx)),
                  CabrilloBytes(CabrilloLines(Form(contest, CalmValue), qsos, ctx)))
            << contest;
    }
}

TEST(StrictCabrillo, HostileContactValuesStayInTheirLines)
{
    std::vector<CabrilloQso> hostile = Contacts(), calm = Contacts();
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        // Walks the text fields by pointer to member, so each gets the same treatment. Time, band,
        // frequency, mode and status keep their ordinary values.
        for (wxString CabrilloQso::*field : {&CabrilloQso::callSign, &CabrilloQso::rptSent, &CabrilloQso::nmbSent,
                                             &CabrilloQso::rptRcvd, &CabrilloQso::nmbRcvd, &CabrilloQso::points}) {
            // A copy taken before the field is overwritten: the next line replaces the field, and
            // the calm form after it must still start from the original text.
            const std::string value(std::string((hostile[i].*field).utf8_str()));
            hostile[i].*field = Hostile(value.c_str());
            calm[i].*field = Calm(Hostile(value.c_str()));
        }
    }
    for (const int contest : CabrilloContests) {
        const CabrilloForm form = Form(contest, Plain);
        const CabrilloQsoContext ctx{&DescriptorOf(contest), wxT("VK3ABC"), form.category, wxT("Locl"), wxT("pc1")};
        const std::vector<wxString> lines = CabrilloLines(form, hostile, ctx);
        const std::string bytes = CabrilloBytes(lines);
        EXPECT_EQ(bytes, CabrilloBytes(CabrilloLines(form, calm, ctx))) << contest;
        EXPECT_EQ(CabrilloFileBytes(form, hostile, ctx), bytes) << contest;
        // One line per entry: the file has exactly as many line ends.
        std::size_t ends = 0;
        for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
            ++ends;
        // A line end let through from a contact value would make more CR LF pairs than entries in
        // `lines`. The comparison with the calm file alone would miss one that both files share.
        EXPECT_EQ(ends, lines.size()) << contest;
        EXPECT_FALSE(testing_support::HasForeignControls(bytes, "\r\n")) << contest;
    }
}
