/*
 * Checks how a database exception becomes the text of the fatal report, and how reporting one
 * winds up the program. The first test compares text alone. The second sends a genuinely failed
 * statement through ReportException: a scripted asker records the dialog, and FatalEnd is thrown
 * so that the test can go on and look at what is left of the database.
 */
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>

using namespace testing_support;

TEST(FatalReport, ReportTextFollowsTheFixedFormat)
{
    // Either kind of slash ends the directory part, which is dropped. An extended code is cut to
    // its low byte: 2067 is 8 * 256 + 19, so 19 is shown.
    struct Case {
        int code;
        const char* message;
        const char* file;
        int line;
        const char* expect;
    } cases[] = {
        // The exception's message reads "NAME[code]: text"; the report shows " text".
        {1, "no such table: Contest", "ctables", 126,
         "Exception in File: ctables\n     Line:    126\n     Code:      1\n\nMessage:   no such table: Contest"},
        {2067, "UNIQUE constraint failed", "src\\core\\dbmngr", 7,
         "Exception in File: dbmngr\n     Line:      7\n     Code:     19\n\nMessage:   UNIQUE constraint failed"},
        {5, "database is locked", "src/core/dbchk", 40,
         "Exception in File: dbchk\n     Line:     40\n     Code:      5\n\nMessage:   database is locked"},
    };
    for (const Case& c : cases) {
        wxSQLite3Exception e(c.code, wxString::FromUTF8(c.message));
        EXPECT_EQ(FormatExceptionReport(e, wxString::FromUTF8(c.file), c.line), wxString::FromUTF8(c.expect));
    }
}

namespace {
class FatalEndInOrder : public ContestFolderTest {
protected:
    const char* dbType() const override { return "Mstr"; }
};
}  // namespace

TEST_F(FatalEndInOrder, ShowsTheReportThenReleasesEverythingAndRunsTheDuties)
{
    ScriptedAsker asker;
    FatalThrows throwsInstead;
    bool dutiesRan = false;
    SetFatalShutdownDuties([&] { dutiesRan = true; });
    {
        wxSQLite3Database* db = GetContestDb();
        // Made before Begin, so the table outlives the rollback and can be counted at the end.
        db->ExecuteUpdate("CREATE TABLE t (x);");
        db->Begin();
        db->ExecuteUpdate("INSERT INTO t VALUES (1);");
        try {
            db->ExecuteUpdate("INSERT INTO nowhere VALUES (1);");
            FAIL();
        } catch (wxSQLite3Exception& e) {
            EXPECT_THROW(ReportException(e, wxT("ctables"), 10), FatalEnd);
        }
    }
    // The duties hold a reference to the local dutiesRan, so they are cleared before it goes out
    // of scope.
    SetFatalShutdownDuties(nullptr);
    EXPECT_TRUE(dutiesRan);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].caption, wxT("Quon Exception  -  Closing!"));
    EXPECT_EQ(ContestDbUseCount(), 0);
    EXPECT_FALSE(FileExists(dir.file("DB3.loc")));
    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM t;"), 0);  // the open transaction was rolled back
}
