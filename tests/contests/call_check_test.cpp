// Texts that can be no call sign, in every contest: Log QSO refuses them
// with "ERR: Invalid/NO Callsign!" and the call field's focus, before any
// question, and the re-score marks a row stored with one (by an import) as
// a contact that does not count, scoring the rest of the log as if it were
// not there.
#include "contests/contest_table.h"
#include "every_contest.h"

#include "scoring/scans.h"
#include "core/entry_rules.h"
#include "core/entry_keys.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

// Texts that name no station: no digit, no letter, a suffix that is
// missing or ends with a digit, or two calls run together.
const char* const NoCallSigns[] = {"A",    "AB",  "1",          "12",         "VK",      "VK123",   "DL1",
                                   "12A3", "QQQ", "123",        "VK123DL1AB", "VK7WXZL1ZZ", "A1B2C3D", "VK1AB2CD"};
// Call signs of many shapes, home and portable.
const char* const CallSigns[] = {"VK3ABC", "ZL2AA",  "9M2XX",    "3D2AB",     "4X1AB",    "5W1SA",
                                 "9V1XX",  "2E0ABC", "E51AB",    "VK3ABC/P",  "VK3ABD/4", "DL/VK3ABE",
                                 "4U1UN",  "T32AB",  "VP2MAA",   "W1ABC/VK2", "VK3A1B",   "VK100WIA",
                                 "VI2ANZAC"};

class CallCheck : public EveryContestTest {
protected:
    int Rows()
    {
        ContestDbUse use;
        return use.db().ExecuteScalar("SELECT count(*) FROM contLog;");
    }
    // The status of a row, and the points and keys of a counted one,
    // trailing blanks removed.
    std::string Verdict(std::int64_t rowId)
    {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            "SELECT sql_Status, sql_Points, sql_nPref, sql_nCtry FROM contLog WHERE sql_rowId = ?;");
        st.Bind(1, wxLongLong(rowId));
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        if (!rs.NextRow())
            return "<none>";
        std::string out = Trim(rs.GetAsString(0));
        if (out.empty())
            for (int c = 1; c < 4; ++c)
                out += "|" + Trim(rs.GetAsString(c));
        return out;
    }
    // A station of the contest other than the own call.
    wxString Station(std::size_t i) const
    {
        const ContestDriver& d = GetParam();
        for (std::size_t n = 0; n < d.stations.size(); ++n) {
            const wxString call = wxString::FromUTF8(d.stations[(i + n) % d.stations.size()]);
            if (call != wxT("OWN"))
                return call;
        }
        return wxString();
    }
};

}  // namespace

TEST_P(CallCheck, LogQsoRefusesEveryTextThatIsNoCallSign)
{
    const ContestDriver& d = GetParam();
    RandomPick pick(42);
    At(wxT("2026-08-15 01:00:00"));
    for (const char* text : NoCallSigns) {
        for (int draw = 0; draw < 3; ++draw) {
            Shell().PendingKey = 0;
            const EntryFields e = d.contact(pick, wxString::FromUTF8(text));
            const LogResult r = d.log(e);
            EXPECT_FALSE(r.stored) << text;
            EXPECT_EQ(std::string(r.msgLine1.utf8_str()), texts::ErrInvalidNoCallsign) << text;
            EXPECT_EQ(r.pendingKey, keycode::FocusCall) << text;
            EXPECT_EQ(Shell().PendingKey, keycode::FocusCall) << text;
        }
    }
    EXPECT_TRUE(asker.asked.empty()) << asker.asked.front();
    EXPECT_EQ(Rows(), 0);
}

TEST_P(CallCheck, RescoreMarksStoredRowsThatAreNoCallSigns)
{
    const ContestDriver& d = GetParam();
    RandomPick pick(7);
    auto logAt = [&](std::int64_t seconds, const wxString& call) {
        At(MinuteText(seconds / 60, 0));
        const LogResult r = d.log(d.contact(pick, call));
        EXPECT_TRUE(r.stored) << call << ": " << r.msgLine1 << " " << r.msgLine2;
        return r.rowId;
    };
    const std::int64_t start = *ContactSeconds(wxT("2026-08-15 01:00:00"));
    // Genuine contacts, and their verdicts in a log of their own.
    std::vector<std::pair<std::int64_t, std::string>> genuine;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::int64_t row = logAt(start + 3600 + 60 * static_cast<std::int64_t>(i), Station(i));
        genuine.emplace_back(row, Verdict(row));
    }
    // Earlier rows as an import stores them: contacts with the same
    // stations, whose calls the import holds as texts that are no call
    // signs.
    std::vector<std::int64_t> imported;
    for (std::size_t i = 0; i < std::size(NoCallSigns); ++i) {
        const std::int64_t row = logAt(start + 60 * static_cast<std::int64_t>(i), Station(i % 4));
        ContestDbUse use;
        wxSQLite3Statement st =
            use.db().PrepareStatement("UPDATE contLog SET sql_callSign = ?, sql_homeSign = ? WHERE sql_rowId = ?;");
        st.Bind(1, wxString::FromUTF8(NoCallSigns[i]));
        st.Bind(2, wxString::FromUTF8(NoCallSigns[i]));
        st.Bind(3, wxLongLong(row));
        st.ExecuteUpdate();
        imported.push_back(row);
    }

    // The re-score marks the imported rows, which take no repeat, place or
    // key from the genuine contacts: these score as in a log of their own.
    ASSERT_EQ(RunScanDups(DescriptorOf(d.contest), wxT("All")), ScanOutcome::Rescored);
    for (std::int64_t row : imported)
        EXPECT_EQ(Verdict(row), "I") << row;
    for (const auto& [row, verdict] : genuine)
        EXPECT_EQ(Verdict(row), verdict) << row;

    if (HasScanMults(DescriptorOf(d.contest))) {
        ASSERT_EQ(ScanMults(DescriptorOf(d.contest), wxT("All"), wxT("Mix")), ScanOutcome::Rescored);
        for (std::int64_t row : imported)
            EXPECT_EQ(Verdict(row), "I") << row;
        for (const auto& [row, verdict] : genuine)
            EXPECT_EQ(Verdict(row), verdict) << row;
    }
}

TEST_P(CallCheck, LogQsoStoresCallSignsOfEveryShape)
{
    const ContestDriver& d = GetParam();
    RandomPick pick(11);
    const std::int64_t start = *ContactSeconds(wxT("2026-08-15 01:00:00"));
    for (std::size_t i = 0; i < std::size(CallSigns); ++i) {
        At(MinuteText((start + 60 * static_cast<std::int64_t>(i)) / 60, 0));
        const wxString call = wxString::FromUTF8(CallSigns[i]);
        const LogResult r = d.log(d.contact(pick, call));
        ASSERT_TRUE(r.stored) << call << ": " << r.msgLine1 << " " << r.msgLine2;
        EXPECT_EQ(r.row.callSign, call);
        EXPECT_NE(std::string(r.msgLine1.utf8_str()), texts::ErrInvalidNoCallsign) << call;
    }
    EXPECT_EQ(Rows(), static_cast<int>(std::size(CallSigns)));
}

// Log QSO with the contest's "VK" or "ZL" box ticked logs what the box
// makes of the typed call: an area digit and a suffix get the prefix, a call
// sign of its own stays, and a text that is no call is still refused.
TEST_P(CallCheck, PrefixBoxCompletesOnlyAnAreaDigitAndASuffix)
{
    const ContestDriver& d = GetParam();
    const wxString label = wxString::FromUTF8(DescriptorOf(d.contest).prefixCheckLabel);
    if (label.empty())
        return;  // the contest has no prefix box
    RandomPick pick(5);
    enum Logged { Prefixed, AsTyped, Refused };
    const std::pair<const char*, Logged> cases[] = {
        {"3ABC", Prefixed},  {"9M2XX", AsTyped}, {"3D2AB", AsTyped}, {"4X1AB", AsTyped},
        {"2E0ABC", AsTyped}, {"5W1SA", AsTyped}, {"123", Refused},   {"3", Refused},
    };
    const std::int64_t start = *ContactSeconds(wxT("2026-08-15 01:00:00"));
    int stored = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [text, logged] = cases[i];
        At(MinuteText((start + 60 * static_cast<std::int64_t>(i)) / 60, 0));
        const wxString typed = wxString::FromUTF8(text);
        const LogResult r = d.log(d.contact(pick, CallWithPrefix(typed, label)));
        EXPECT_EQ(r.stored, logged != Refused) << text << ": " << r.msgLine1 << " " << r.msgLine2;
        if (logged == Refused) {
            EXPECT_EQ(std::string(r.msgLine1.utf8_str()), texts::ErrInvalidNoCallsign) << text;
            continue;
        }
        ++stored;
        EXPECT_EQ(r.row.callSign, logged == Prefixed ? label + typed : typed) << text;
    }
    EXPECT_EQ(Rows(), stored);
}

INSTANTIATE_TEST_SUITE_P(EveryContest, CallCheck, ::testing::ValuesIn(EveryContest()), ContestName);
