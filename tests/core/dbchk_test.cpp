#include "core/contest_schema.h"
#include "core/dbchk.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

class Dbchk : public ContestFolderTest {
protected:
    void MakeCurrentDatabase(const char* dbType)
    {
        OpenLogTable();
        wxSQLite3Database* db = OpenContestTable();
        wxSQLite3Statement st =
            db->PrepareStatement("INSERT INTO Contest (cont_Quonver, cont_Contest, cont_dbType) VALUES (?,?,?);");
        st.Bind(1, wxT("Quon (Ver 4.13.1)"));
        st.Bind(2, wxT("Remembrance Day          "));
        st.Bind(3, wxString::FromUTF8(dbType));
        st.ExecuteUpdate();
        FreeContestDb();
        FreeContestDb();
    }
    void MakeOldDatabase(const char* logCreate)
    {
        wxSQLite3Database db;
        db.Open(dir.wxPath() + wxT("/QuonLog.db3"));
        db.ExecuteUpdate(logCreate);
        db.ExecuteUpdate("CREATE TABLE Contest (cont_RowId INTEGER PRIMARY KEY, cont_dbType TEXT, cont_Contest TEXT);");
        db.Close();
    }
    wxString LogCreationText()
    {
        wxSQLite3Database db;
        db.Open(dir.wxPath() + wxT("/QuonLog.db3"));
        return db.ExecuteQuery("SELECT sql FROM sqlite_master WHERE name = 'contLog';").GetAsString(0);
    }
    ScriptedAsker asker;
};

}  // namespace

TEST_F(Dbchk, LocalFolderWithoutDatabaseIsUsableAndStaysWithout)
{
    DbCheck check(dir.wxPath() + wxT("   "), false, nullptr);
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(check.folder, dir.wxPath());
    EXPECT_FALSE(FileExists(dir.file("QuonLog.db3")));
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(Dbchk, EmptyDatabaseFileCountsAsNoDatabase)
{
    WriteFile(dir.file("QuonLog.db3"), "");
    DbCheck local(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(local.ok);
    EXPECT_TRUE(asker.asked.empty());
    DbCheck remote(dir.wxPath(), true, nullptr);
    EXPECT_FALSE(remote.ok);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text,
              wxT("NO database found at the remote location\n\nPath: ") + dir.wxPath() + wxT("\n\nStart Config?"));
}

TEST_F(Dbchk, RemoteFolderMustHoldAMaster)
{
    struct Case {
        const char* dbType;
        Answer answer;
        bool ok, reset;
    } cases[] = {
        {"Mstr", Answer::No, true, false},
        {"Locl", Answer::No, false, false},
        {"Rmte", Answer::Yes, false, true},
    };
    MakeCurrentDatabase("Mstr");
    for (const Case& c : cases) {
        {
            wxSQLite3Database db;
            db.Open(dir.wxPath() + wxT("/QuonLog.db3"));
            wxSQLite3Statement st = db.PrepareStatement("UPDATE Contest SET cont_dbType = ?;");
            st.Bind(1, wxString::FromUTF8(c.dbType));
            st.ExecuteUpdate();
        }
        SetField(Config().cf_CallSign, wxT("VK3ABC"));
        Shell().ConfigFolder = wxT("/somewhere");
        asker.asked.clear();
        asker.answers.clear();
        asker.Queue(c.answer);
        wxString contest;
        DbCheck check(dir.wxPath() + wxT(" "), true, &contest);
        EXPECT_EQ(check.ok, c.ok) << c.dbType;
        EXPECT_EQ(check.configReset, c.reset) << c.dbType;
        if (c.ok) {
            EXPECT_EQ(contest, wxT("Remembrance Day          "));
            EXPECT_TRUE(asker.asked.empty());
        } else {
            ASSERT_EQ(asker.asked.size(), 1u);
            EXPECT_EQ(asker.asked[0].text, wxT("The database at the remote location\n\nPath: ") + dir.wxPath() +
                                               wxT("\n\nis NOT a   Master   database!!\n\nCancel this link?"));
            EXPECT_EQ(Config().cf_CallSign[0] == '\0', c.reset);
            EXPECT_EQ(Shell().ConfigFolder.empty(), c.reset);
        }
    }
}

TEST_F(Dbchk, RemoteMasterWithAnEmptyContestTable)
{
    OpenLogTable();
    OpenContestTable();
    FreeContestDb();
    FreeContestDb();
    DbCheck check(dir.wxPath(), true, nullptr);
    EXPECT_FALSE(check.ok);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text,
              wxT("Empty database at remote location\n\nPath: ") + dir.wxPath() + wxT("\n\nCancel this link?"));
}

TEST_F(Dbchk, OlderLogTableGetsTheMissingColumnsInOrder)
{
    MakeOldDatabase(
        "CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY, sql_A TEXT, sql_zDTime DATETIME, sql_callSign TEXT, "
        "sql_homeSign TEXT, sql_Band TEXT, sql_Seq TEXT);");
    DbCheck check(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(check.ok);
    const wxString text = LogCreationText();
    EXPECT_TRUE(text.EndsWith(wxT("sql_SeqNET TEXT, sql_pcMode TEXT, sql_Imp TEXT, sql_Radio TEXT, "
                                  "sql_Edited TEXT, sql_txPower TEXT)")))
        << text;
    DbCheck again(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(LogCreationText(), text);
}

TEST_F(Dbchk, CurrentDatabasePassesUnchanged)
{
    MakeCurrentDatabase("Locl");
    const wxString before = LogCreationText();
    DbCheck check(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(LogCreationText(), before);
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(Dbchk, OtherRevisionIsRefusedNamingTheVersionNeeded)
{
    struct Case {
        const char* create;
        const char* version;
    } cases[] = {
        {"CREATE TABLE contLog (sql_1 TEXT, sql_zDTime TEXT);", "Ver4.1"},
        {"CREATE TABLE contLog (c_one TEXT);", "Unknown!"},
    };
    for (const Case& c : cases) {
        ::unlink(dir.file("QuonLog.db3").c_str());
        MakeOldDatabase(c.create);
        asker.asked.clear();
        DbCheck check(dir.wxPath(), false, nullptr);
        EXPECT_FALSE(check.ok);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text,
                  wxString::Format(wxT("The contest database being selected is at a revision\nlevel created by an "
                                       "earlier Version of Quon\n\nTo open the database you need Quon version:   "
                                       "%s\n\nIf you need a copy of that version, email to:\n\n         "),
                                   c.version) +
                      wxT("support@quon-logger.example"));
    }
}

TEST_F(Dbchk, ARevisionMarkerInsideAnotherNamePasses)
{
    MakeOldDatabase("CREATE TABLE contLog (sql_ALctr TEXT, sql_SeqNET TEXT, sql_pcMode TEXT, sql_Imp TEXT, "
                    "sql_Radio TEXT, sql_Edited TEXT, sql_txPower TEXT);");
    DbCheck check(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(check.ok);
}
