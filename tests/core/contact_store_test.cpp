/*
 * Checks how contacts get their keys and how their texts reach the contLog table. A key is a time
 * in seconds written as text, and InsertContact moves on to a free one when that second is taken,
 * leaving the result in the row's Seq. Imported rows get theirs from InsertImportedRows, counting
 * down from a start value. The tests take the database through ContestDbUse, and some change the
 * table behind the store's back to see that freed and taken keys are noticed.
 */
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>
#include <set>

using namespace testing_support;

namespace {
// OpenLogTable makes the table but also counts as a use of the database, so SetUp gives that use
// back and each test takes its own.
class ContactStore : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
    }
};
}  // namespace

TEST_F(ContactStore, ThousandContactsInOneSecondGetDistinctKeys)
{
    const std::int64_t now = 1700000000;
    std::set<wxString> keys;
    for (int i = 0; i < 1000; ++i) {
        // The use is taken anew for each contact, so keys must stay distinct across separate uses
        // too.
        ContestDbUse use;
        ContactRow row;
        row.callSign = row.homeSign = wxString::Format(wxT("VK%dABC"), i % 9 + 1);
        InsertContact(use.db(), row, now);
        keys.insert(row.Seq);
    }
    EXPECT_EQ(keys.size(), 1000u);
    // The set sorts as text, which agrees with number order here because the keys all have ten
    // digits.
    EXPECT_EQ(*keys.begin(), wxT("1700000000"));
    EXPECT_EQ(*keys.rbegin(), wxT("1700000999"));
    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(DISTINCT sql_Seq) FROM contLog;"), 1000);
}

TEST_F(ContactStore, KeyFillsTheFirstGapAtOrAfterNow)
{
    ContestDbUse use;
    // With 0, 1 and 3 after 1700000000 taken, a search from 1700000000 gives ...002 and one from
    // ...003 gives ...004. The old key 999 lies below and plays no part.
    for (const char* seq : {"1700000000", "1700000001", "1700000003", "999"}) {
        wxSQLite3Statement st = use.db().PrepareStatement("INSERT INTO contLog (sql_Seq) VALUES (?);");
        st.Bind(1, wxString::FromUTF8(seq));
        st.ExecuteUpdate();
    }
    EXPECT_EQ(AllocateContactSeq(use.db(), 1700000000), wxT("1700000002"));
    EXPECT_EQ(AllocateContactSeq(use.db(), 1700000003), wxT("1700000004"));
    EXPECT_EQ(AllocateContactSeq(use.db(), 1700000010), wxT("1700000010"));
}

TEST_F(ContactStore, AfterABurstTheFirstFreeKeyIsStillTaken)
{
    // Contacts stored in one second take now, now + 1, ...; a key freed
    // afterwards (by this station or another one) is the next one given,
    // and without that the key after the burst.
    const std::int64_t now = 1700000000;
    // Stores one contact at the same fixed second and returns the key it got.
    auto store = [now]() {
        ContestDbUse use;
        ContactRow row;
        row.callSign = row.homeSign = wxT("VK3ABC");
        InsertContact(use.db(), row, now);
        return row.Seq;
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(store(), wxString::Format(wxT("%lld"), static_cast<long long>(now + i)));
    EXPECT_EQ(store(), wxT("1700000005"));

    {
        // Another connection, as another station on a shared folder.
        wxSQLite3Database other;
        // The deletion goes past the store's own connection, so the freed key can be found only by
        // looking at the table itself.
        other.Open(ContestDbPath());
        other.ExecuteUpdate("DELETE FROM contLog WHERE sql_Seq = '1700000002';");
        other.Close();
    }
    EXPECT_EQ(store(), wxT("1700000002"));
    EXPECT_EQ(store(), wxT("1700000006"));

    {
        ContestDbUse use;  // this station's own connection
        use.db().ExecuteUpdate("DELETE FROM contLog WHERE sql_Seq = '1700000004';");
    }
    EXPECT_EQ(store(), wxT("1700000004"));
    EXPECT_EQ(store(), wxT("1700000007"));

    // A later second that the burst has already reached continues after it.
    {
        ContestDbUse use;
        ContactRow row;
        // Keys now to now + 7 are taken by this point, so a search from now + 3 ends at now + 8.
        InsertContact(use.db(), row, now + 3);
        EXPECT_EQ(row.Seq, wxT("1700000008"));
    }
    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(DISTINCT sql_Seq) FROM contLog;"), 9);
}

TEST_F(ContactStore, TextsWithQuotesAreStoredAsTheyStand)
{
    ContestDbUse use;
    ContactRow row;
    // Pasted into the SQL text, the quote would end the literal; a bound value has no such effect.
    row.callSign = wxT("VK3'; DROP TABLE contLog; --");
    row.Country = wxT("Cote d'Ivoire");
    row.Name = wxT("O'Brien");
    const std::int64_t id = InsertContact(use.db(), row, 1700000000);
    wxSQLite3Statement st = use.db().PrepareStatement("SELECT sql_callSign, sql_Country, sql_Name FROM contLog WHERE sql_rowId = ?;");
    st.Bind(1, static_cast<wxLongLong>(id));
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    ASSERT_TRUE(rs.NextRow());
    EXPECT_EQ(rs.GetAsString(0), row.callSign);
    EXPECT_EQ(rs.GetAsString(1), wxT("Cote d'Ivoire"));
    EXPECT_EQ(rs.GetAsString(2), wxT("O'Brien"));
}

TEST_F(ContactStore, ImportedKeysCountDownAndStayUniqueWhereverTheyStart)
{
    // Below the log's lowest key every key is free; a start among the taken
    // keys (or above them) still gives keys no row has.
    const struct {
        const char* name;
        std::int64_t start;
        // The second list fits a count down from 1700000002: 1700000001 and 1700000000 are taken,
        // so those rows get the next free keys above, and 1699999999 is free.
        std::vector<const char*> first;
    } cases[] = {
        {"below the lowest", 999, {"998", "997", "996"}},
        {"among the taken", 1700000002, {"1700000003", "1700000004", "1699999999"}},
    };
    for (const auto& c : cases) {
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
            // "0998" is another text than "998", so the first case can still hand out "998".
            for (const char* seq : {"1700000000", "1700000001", "1700000002", "999", "0998"}) {
                wxSQLite3Statement st = use.db().PrepareStatement("INSERT INTO contLog (sql_Seq) VALUES (?);");
                st.Bind(1, wxString::FromUTF8(seq));
                st.ExecuteUpdate();
            }
        }
        ContestDbUse use;
        std::vector<ContactRow> rows(6);
        RunInWriteTransaction(use.db(), [&] { InsertImportedRows(use.db(), rows, {}, c.start, nullptr); });
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(rows[i].Seq, wxString::FromUTF8(c.first[i])) << c.name << " " << i;
        // Five rows from the setup and six imported ones make 11 keys, so none was given twice.
        EXPECT_EQ(use.db().ExecuteScalar("SELECT count(DISTINCT sql_Seq) FROM contLog;"), 11) << c.name;
    }
}
