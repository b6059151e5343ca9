// Random ARRL 10-Meter logs (W/VE/XE stations with their codes, Alaska,
// Hawaii, mobiles with their regions, DX stations with serials, an unknown
// country and the own call, in both modes) scored contact by contact through
// Log QSO and then re-scored give the same statuses, points and keys of the
// counted contacts, and the same score.
#include "contests/ar10c.h"

#include "dx_fixture.h"
#include "random_calls.h"

using namespace testing_support;

namespace {

struct Station {
    const char* call;
    std::vector<const char*> codes;  // none: a serial
};

const Station Stations[] = {
    {"W1AW", {"MA", "CT", "ma ", "NY"}},
    {"N5XX", {"TX", "NY"}},
    {"VE3XY", {"ON", "QC", "NWT"}},
    {"XE1AA", {"JAL", "DFE", "son"}},
    {"KL7AA", {"AK"}},
    {"KH6AA", {"HI", "hi"}},
    {"DL1AA/MM", {"R1", "R2"}},
    {"K2AA/AM", {"R2", "r3"}},
    {"JA1ABC", {}},
    {"SM5CC", {}},
    {"DK2BB", {}},
    {"PY2AA", {}},
    {"QQ1AB", {}},
    {"OWN", {}},
};
const char* const Modes[] = {"CW ", "SSB"};

class Arrl10Property : public DxLogTest<A1ContestNumber>, public ::testing::WithParamInterface<unsigned> {};

}  // namespace

TEST_P(Arrl10Property, LiveScoringAndRescoreAgree)
{
    SetField(Config().cf_UsaName, wxT("United States (NA)"));
    SetField(Config().cf_CanadaName, wxT("Canada (NA)"));
    SetField(Config().cf_MexicoName, wxT("Mexico (NA)"));
    SetField(Config().cf_Mode, wxT("MIX"));
    Config().cf_ArrlSide = 0;
    RandomPick pick(GetParam());
    std::int64_t t = *ContactSeconds(wxT("2026-12-12 00:00:00"));
    for (int i = 0; i < 300; ++i) {
        const Station& s = Stations[pick(static_cast<int>(std::size(Stations)))];
        const wxString call = wxString::FromUTF8(s.call) == wxT("OWN") ? wxString(wxT("DL1OWN")) : wxString(s.call);
        const wxString mode = wxString::FromUTF8(pick.From(Modes));
        const bool cw = mode == wxT("CW ");
        t += pick(3) == 0 ? 0 : pick(300);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        wxString rcvd;
        if (s.codes.empty()) {
            const int serial = 1 + pick(2000);
            rcvd = pick(2) ? wxString::Format(wxT("%d"), serial)
                           : wxString::Format(cw ? wxT("599%03d") : wxT("59%03d"), serial % 1000);
        } else {
            const wxString code = wxString::FromUTF8(s.codes[static_cast<std::size_t>(pick(static_cast<int>(s.codes.size())))]);
            rcvd = (pick(3) == 0 ? wxString() : cw ? wxString(wxT("599")) : wxString(wxT("59"))) +
                   (pick(4) == 0 ? wxT(" ") : wxT("")) + code;
        }
        EntryFields e = Entry(call, wxT(" 10 m "), mode, rcvd);
        const LogResult r = LogA1(e, Looked(call));
        ASSERT_TRUE(r.stored) << call << " " << rcvd << ": " << r.msgLine1 << r.msgLine2;
    }
    ExpectRescoreKeeps(A1Params());
    ExpectAdifRoundTripKeeps(A1Params());
}

INSTANTIATE_TEST_SUITE_P(Arrl10Seeds, Arrl10Property, ::testing::Values(3u, 15u, 2026u));
