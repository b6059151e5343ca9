// Texts that can be no call sign, in every contest: Log QSO refuses them
// with "ERR: Invalid/NO Callsign!" and the call field's focus, before any
// question, and the re-score marks a row stored with one (by an import) as
// a contact that does not count, scoring the rest of the log as if it were
// not there.
#include "every_contest.h"

#include "scoring/scans.h"
#include "shell/entry_keys.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

const char* const NoCallSigns[] = {"A", "AB", "1", "12", "VK"};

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
    ASSERT_EQ(RunScanDups(d.contest, wxT("All")), ScanOutcome::Rescored);
    for (std::int64_t row : imported)
        EXPECT_EQ(Verdict(row), "I") << row;
    for (const auto& [row, verdict] : genuine)
        EXPECT_EQ(Verdict(row), verdict) << row;

    if (HasScanMults(d.contest)) {
        ASSERT_EQ(ScanMults(d.contest, wxT("All"), wxT("Mix")), ScanOutcome::Rescored);
        for (std::int64_t row : imported)
            EXPECT_EQ(Verdict(row), "I") << row;
        for (const auto& [row, verdict] : genuine)
            EXPECT_EQ(Verdict(row), verdict) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryContest, CallCheck, ::testing::ValuesIn(EveryContest()), ContestName);
