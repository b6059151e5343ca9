/*
 * Runs DbCheck on contest folders whose QuonLog.db3 is missing, empty, old, current, damaged,
 * foreign or not writable, and checks its verdict, the messages it raises and what it leaves on
 * disk. A test first builds the file, through the program's own table functions, through plain SQL
 * or from raw bytes, and closes that connection before a DbCheck is constructed on the folder. The
 * whole check happens in that constructor, so the tests read the result from its fields. Messages
 * collect in the fixture's asker, which tests with several rounds clear or index by position. The
 * contest connection is shared by the process, so its uses must be given back before a file is
 * replaced or inspected.
 */
#include "core/contest_schema.h"
#include "core/core_texts.h"
#include "core/db_identity.h"
#include "core/dbchk.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>

#include <iostream>
#include <sys/stat.h>

using namespace testing_support;

namespace {

class Dbchk : public ContestFolderTest {
protected:
    // The tables come from the program's own functions, so the file has whatever schema and
    // indexes the program makes now. Its single Contest row carries the type that decides whether
    // a remote folder is accepted.
    void MakeCurrentDatabase(const char* dbType)
    {
        OpenLogTable();
        wxSQLite3Database* db = OpenContestTable();
        wxSQLite3Statement st =
            db->PrepareStatement("INSERT INTO Contest (cont_Quonver, cont_Contest, cont_dbType) VALUES (?,?,?);");
        st.Bind(1, wxT("Quon (Ver 4.13.1)"));
        // The padding is part of the value: RemoteFolderMustHoldAMaster expects the name back with
        // its trailing spaces.
        st.Bind(2, wxT("Remembrance Day          "));
        st.Bind(3, wxString::FromUTF8(dbType));
        st.ExecuteUpdate();
        // One give-back for each of the two table calls above. With a use still held, the shared
        // connection would stay in use while the check runs.
        FreeContestDb();
        FreeContestDb();
    }
    // Works on a connection of its own, so nothing of the current schema, indexes or mark gets
    // into the file. The CREATE statements are plain, so a contLog or Contest table already in the
    // file makes them fail.
    void MakeOldDatabase(const char* logCreate)
    {
        wxSQLite3Database db;
        db.Open(dir.wxPath() + wxT("/QuonLog.db3"));
        db.ExecuteUpdate(logCreate);
        db.ExecuteUpdate("CREATE TABLE Contest (cont_RowId INTEGER PRIMARY KEY, cont_dbType TEXT, cont_Contest TEXT);");
        db.Close();
    }
    // Gives the CREATE statement as SQLite stores it. ALTER TABLE ADD COLUMN extends that text at
    // its end, so it shows both which columns were added and in what order.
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
    // The spaces after the path must be cut off: the folder reported below is the plain path.
    DbCheck check(dir.wxPath() + wxT("   "), false, nullptr);
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(check.folder, dir.wxPath());
    EXPECT_FALSE(FileExists(dir.file("QuonLog.db3")));
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(Dbchk, EmptyDatabaseFileCountsAsNoDatabase)
{
    // SQLite opens a file of zero bytes as a valid database without tables, so the check has to
    // treat it like a missing one.
    WriteFile(dir.file("QuonLog.db3"), "");
    DbCheck local(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(local.ok);
    EXPECT_TRUE(asker.asked.empty());
    // The asker is not cleared between the two checks. The local one asked nothing, so the single
    // message counted below is the remote one's.
    DbCheck remote(dir.wxPath(), true, nullptr);
    EXPECT_FALSE(remote.ok);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text,
              wxT("NO database found at the remote location\n\nPath: ") + dir.wxPath() + wxT("\n\nStart Config?"));
}

TEST_F(Dbchk, RemoteFolderMustHoldAMaster)
{
    // Only the Master passes, and without a question. For the other types the answer decides about
    // the configuration: after No it stays, after Yes it is reset, and in both cases the folder is
    // refused.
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
            // The block closes this connection before the check opens the file. The UPDATE needs
            // no WHERE because the table holds one row.
            wxSQLite3Database db;
            db.Open(dir.wxPath() + wxT("/QuonLog.db3"));
            wxSQLite3Statement st = db.PrepareStatement("UPDATE Contest SET cont_dbType = ?;");
            st.Bind(1, wxString::FromUTF8(c.dbType));
            st.ExecuteUpdate();
        }
        // Both settings are filled in again in each round, so that a reset shows as emptied fields
        // and a refusal without reset as kept ones.
        SetField(Config().cf_CallSign, wxT("VK3ABC"));
        Shell().ConfigFolder = wxT("/somewhere");
        asker.asked.clear();
        // The Master round asks nothing and leaves its queued answer unused; without this the next
        // round would be given that old answer first.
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
            // Compared with the expected flag, not just tested for empty: Rmte with Yes must clear
            // the call sign, Locl with No must leave VK3ABC standing.
            EXPECT_EQ(Config().cf_CallSign[0] == '\0', c.reset);
            EXPECT_EQ(Shell().ConfigFolder.empty(), c.reset);
        }
    }
}

TEST_F(Dbchk, RemoteMasterWithAnEmptyContestTable)
{
    // Both tables exist but Contest has no row, so there is no type to compare. That gets its own
    // message instead of the one about a missing Master.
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
    // This log stops at sql_Seq and so lacks the six columns that the check must append.
    MakeOldDatabase(
        "CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY, sql_A TEXT, sql_zDTime DATETIME, sql_callSign TEXT, "
        "sql_homeSign TEXT, sql_Band TEXT, sql_Seq TEXT);");
    DbCheck check(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(check.ok);
    const wxString text = LogCreationText();
    EXPECT_TRUE(text.EndsWith(wxT("sql_SeqNET TEXT, sql_pcMode TEXT, sql_Imp TEXT, sql_Radio TEXT, "
                                  "sql_Edited TEXT, sql_txPower TEXT)")))
        << text;
    // A second check finds all columns present and must leave the text alone; adding a column
    // twice would be an error in SQLite.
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

// A log kept before an index of the log was made gets it when it is opened.
TEST_F(Dbchk, AnOlderLogGetsTheLookupIndexesWhenOpened)
{
    MakeCurrentDatabase("Locl");
    // Opens a new connection for each count, so it reads what is really in the file and not the
    // state of the shared connection.
    const auto indexCount = [this] {
        wxSQLite3Database db;
        db.Open(dir.wxPath() + wxT("/QuonLog.db3"));
        return db.ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                                "('sql_homeSign_Idx', 'sql_nmbSent_Idx', 'sql_Band_nmbSent_Idx');");
    };
    {
        wxSQLite3Database db;
        db.Open(dir.wxPath() + wxT("/QuonLog.db3"));
        // Without IF EXISTS, dropping a missing index raises an error, so this also shows that a
        // current database had all three.
        db.ExecuteUpdate("DROP INDEX sql_homeSign_Idx; DROP INDEX sql_nmbSent_Idx; DROP INDEX sql_Band_nmbSent_Idx;");
    }
    EXPECT_EQ(indexCount(), 0);
    DbCheck check(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(indexCount(), 3);
}

TEST_F(Dbchk, OtherRevisionIsRefusedNamingTheVersionNeeded)
{
    // The log with a column sql_1 is reported as Ver4.1, the one with neither sql_1 nor sql_A as
    // Unknown!.
    struct Case {
        const char* create;
        const char* version;
    } cases[] = {
        {"CREATE TABLE contLog (sql_1 TEXT, sql_zDTime TEXT);", "Ver4.1"},
        {"CREATE TABLE contLog (sql_zDTime TEXT, sql_callSign TEXT);", "Unknown!"},
    };
    for (const Case& c : cases) {
        ::unlink(dir.file("QuonLog.db3").c_str());
        // The file of the round before has just been removed, since its contLog table would make
        // this CREATE fail.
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
    // No column is called sql_A here; sql_ALctr merely begins with those letters, and that is
    // enough for the log to pass.
    MakeOldDatabase("CREATE TABLE contLog (sql_ALctr TEXT, sql_SeqNET TEXT, sql_pcMode TEXT, sql_Imp TEXT, "
                    "sql_Radio TEXT, sql_Edited TEXT, sql_txPower TEXT);");
    DbCheck check(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(check.ok);
}

namespace {

// A sound database of ours with enough contacts to fill several pages.
void FillLog(const std::string& folder)
{
    wxSQLite3Database* db = OpenLogTable();
    db->Begin();
    wxSQLite3Statement st = db->PrepareStatement("INSERT INTO contLog (sql_callSign, sql_Name) VALUES (?, ?);");
    // The names alone make 400 * 60 = 24000 bytes. Call signs, row overhead and indexes must bring
    // the file above the 8 * 4096 = 32768 bytes that the damage test asks for.
    for (int i = 0; i < 400; ++i) {
        st.Bind(1, wxString::Format(wxT("VK%dAB"), i));
        st.Bind(2, wxString(wxT('n'), 60));
        st.ExecuteUpdate();
        st.Reset();
    }
    db->Commit();
    // The give-back alone keeps the connection open for the next use; the reset closes it, so the
    // file can then be read and overwritten as plain bytes.
    FreeContestDb();
    ResetContestDb();
    (void)folder;
}

// Opened read-only, so that looking at the mark cannot create the file or change it.
DbOwner OwnerOf(const std::string& path)
{
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(path), wxEmptyString, WXSQLITE_OPEN_READONLY);
    return ReadDbOwner(db);
}

}  // namespace

// A database that SQLite cannot read, or whose pages its integrity check
// finds faulty, is named with what is wrong; the check writes nothing into
// it and the folder is not used.
TEST_F(Dbchk, DamagedDatabaseIsNamedAndLeftAsItIs)
{
    FatalThrows noFatalEnd;
    const std::string path = dir.file("QuonLog.db3");
    FillLog(dir.path());
    const std::string sound = ReadFile(path);
    ASSERT_GT(sound.size(), 8u * 4096);

    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases fail at different depths. Random bytes have no SQLite header, the truncated file
    // has a header that counts more pages than are there, and 100 bytes are exactly the length of
    // that header, with no complete page behind it.
    const Case cases[] = {
        {"random bytes", PseudoRandomBytes(5000, 1)},
        {"truncated", sound.substr(0, sound.size() / 2)},
        {"a corrupted page", WithPageOverwritten(sound, 3)},
        {"a bare header", sound.substr(0, 100)},
    };
    for (const Case& c : cases) {
        // Closes the shared connection first, so that none stays open on a file whose bytes are
        // exchanged beneath it.
        ResetContestDb();
        WriteFile(path, c.bytes);
        asker.asked.clear();
        // Local and remote folders are refused alike, with one message each and no offer to reset
        // the configuration, hence the two messages counted below.
        for (const bool remote : {false, true}) {
            DbCheck check(dir.wxPath(), remote, nullptr);
            EXPECT_FALSE(check.ok) << c.name;
            EXPECT_FALSE(check.configReset) << c.name;
        }
        EXPECT_EQ(ReadFile(path), c.bytes) << c.name;
        // A journal left behind would show that a write to the damaged file had been started.
        EXPECT_FALSE(FileExists(path + "-journal")) << c.name;
        ASSERT_EQ(asker.asked.size(), 2u) << c.name;
        const wxString& text = asker.asked[0].text;
        const wxString head = wxT("The contest database is damaged!!\n\nPath: ") + wxString::FromUTF8(path) + wxT("\n\n");
        const wxString tail = wxT("\n\nNothing is written into it.");
        EXPECT_TRUE(text.StartsWith(head)) << c.name << ": " << text;
        EXPECT_TRUE(text.EndsWith(tail)) << c.name << ": " << text;
        // What SQLite finds wrong stands between the two.
        EXPECT_GT(text.length(), head.length() + tail.length()) << c.name;
        EXPECT_EQ(asker.asked[0].caption, wxT("Quon Start Error!"));
    }
}

// A file of another program (its own mark, or no mark and tables or columns
// that are none of ours) is refused; nothing is added to it.
TEST_F(Dbchk, ForeignDatabaseIsRefusedAndLeftAsItIs)
{
    FatalThrows noFatalEnd;
    const std::string path = dir.file("QuonLog.db3");
    const char* const cases[] = {
        // another program's mark over tables like ours
        "PRAGMA application_id = 1234; CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY, sql_A TEXT);",
        // another program's mark, no tables yet
        "PRAGMA application_id = 1234;",
        // a log table with a column of someone else's
        "CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY, sql_A TEXT, qso_call TEXT);",
        // our tables beside another one
        "CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY, sql_A TEXT); CREATE TABLE photos (id INTEGER);",
        // a Contest table of another kind
        "CREATE TABLE Contest (name TEXT, year INTEGER);",
        // a view of ours it is not
        "CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY, sql_A TEXT); CREATE VIEW v AS SELECT 1;",
    };
    for (const char* sql : cases) {
        // The whole file is compared with these bytes after both checks, so an added table, column
        // or mark would show.
        const std::string before = DatabaseBytes(sql);
        WriteFile(path, before);
        asker.asked.clear();
        for (const bool remote : {false, true}) {
            DbCheck check(dir.wxPath(), remote, nullptr);
            EXPECT_FALSE(check.ok) << sql;
            EXPECT_FALSE(check.configReset) << sql;
        }
        EXPECT_EQ(ReadFile(path), before) << sql;
        ASSERT_EQ(asker.asked.size(), 2u) << sql;
        EXPECT_EQ(asker.asked[0].text, wxT("The file\n\nPath: ") + wxString::FromUTF8(path) +
                                           wxT("\n\nis NOT a Quon contest database!!\n\nNothing is written into it."))
            << sql;
    }
}

// A database of ours made before the mark (our tables, our columns) passes,
// and the upgrade marks it; one that carries the mark keeps it.
TEST_F(Dbchk, OurDatabaseFromBeforeTheMarkGetsIt)
{
    MakeOldDatabase(
        "CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY, sql_A TEXT, sql_zDTime DATETIME, sql_callSign TEXT);");
    const std::string path = dir.file("QuonLog.db3");
    // Makes sure the file starts without a mark; otherwise finding it marked after the check would
    // prove nothing.
    ASSERT_EQ(OwnerOf(path), DbOwner::Unmarked);
    DbCheck check(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(check.ok);
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(OwnerOf(path), DbOwner::Ours);
    DbCheck again(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(OwnerOf(path), DbOwner::Ours);
    // The upgrade adds the table of changed contacts, the one of the rows
    // before their changes and their triggers; an unmarked log holding them
    // is still ours.
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(path));
    // sqlite_master lists tables and triggers alike, so the count covers the table together with
    // the triggers whose names begin with its name.
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE name LIKE 'contLogChanges%';"), 4);
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE name LIKE 'contLogBefore%';"), 4);
    // Zero is SQLite's default for a file whose application_id was never set, so this takes the
    // mark off again while the added tables and triggers stay.
    db.ExecuteUpdate("PRAGMA application_id = 0;");
    db.Close();
    ASSERT_EQ(OwnerOf(path), DbOwner::Unmarked);
    // If the added tables were not known as ours, this log would be taken for a foreign one, like
    // the log beside a photos table in the test above.
    EXPECT_EQ(InspectContestDatabase(wxString::FromUTF8(path)).kind, ContestDbKind::Unmarked);
}

// An empty file, or a sound one without tables, is no database yet: it gets
// our tables and our mark at the first save.
TEST_F(Dbchk, AnEmptyFileIsOursToFill)
{
    const std::string path = dir.file("QuonLog.db3");
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(path));
        // Setting user_version makes SQLite write its first page, which gives a sound file with a
        // header but no table, unlike a file of zero bytes.
        db.ExecuteUpdate("PRAGMA user_version = 3;");  // a header, no tables
        db.Close();
    }
    const std::string before = ReadFile(path);
    DbCheck check(dir.wxPath(), false, nullptr);
    EXPECT_TRUE(check.ok);
    // The check alone adds neither tables nor mark; that happens only in the OpenLogTable call
    // below.
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(InspectContestDatabase(wxString::FromUTF8(path)).kind, ContestDbKind::None);
    OpenLogTable();
    FreeContestDb();
    ResetContestDb();
    EXPECT_EQ(OwnerOf(path), DbOwner::Ours);
}

// A database this user cannot store contacts in is refused at the start
// check, naming the file and why, and left exactly as it is: a folder in
// its place, a read-only file, a folder the journal and lock file cannot be
// made in.  The last two are tried as an ordinary user (the tests may run
// as root, who may write anything).
TEST_F(Dbchk, ADatabaseThatCannotBeWrittenIsRefused)
{
    const std::string path = dir.file("QuonLog.db3");
    const wxString head = wxT("The contest database cannot be used!!\n\nPath: ") + wxString::FromUTF8(path) + wxT("\n\n");
    {
        // A folder at the file's path is refused whoever runs the tests, so this case comes before
        // the skip.
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        DbCheck check(dir.wxPath(), false, nullptr);
        EXPECT_FALSE(check.ok);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, head + wxString::FromUTF8(texts::DatabaseNotAFile) +
                                           wxT("\n\nNothing is written into it."));
        EXPECT_EQ(asker.asked[0].caption, wxT("Quon Start Error!"));
        ::rmdir(path.c_str());
    }

    if (!OrdinaryUserIds().available)
        GTEST_SKIP() << "the tests run as root and there is no user \"nobody\" to run the read-only cases as";

    // An older database: the start check would add columns to it.
    MakeOldDatabase(
        "CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY, sql_A TEXT, sql_zDTime DATETIME, sql_callSign TEXT, "
        "sql_homeSign TEXT, sql_Band TEXT, sql_Seq TEXT);");
    // The log lacks later columns, so a check that went on to upgrade it would change these bytes.
    const std::string before = ReadFile(path);
    GiveToOrdinaryUser(dir.path(), 0755);
    // The two flags say who owns the file and the folder, the ordinary user or root. With mode
    // 0644 or 0755 a user who is not the owner may read but not write, so root's file counts as
    // read-only and root's folder takes no journal or lock file.
    struct Case {
        const char* name;
        unsigned fileMode, folderMode;
        bool fileToUser, folderToUser;
        const char* reason;
    } cases[] = {
        {"read-only file", 0444, 0755, true, true, texts::DatabaseReadOnly},
        {"another user's file", 0644, 0755, false, true, texts::DatabaseReadOnly},
        {"read-only folder", 0644, 0555, true, true, texts::DatabaseFolderReadOnly},
        {"another user's folder", 0644, 0755, true, false, texts::DatabaseFolderReadOnly},
    };
    for (const Case& c : cases) {
        // Another user's file or folder: root's, which needs root to set up.
        if ((!c.fileToUser || !c.folderToUser) && !OrdinaryUserIds().dropsRoot)
            continue;
        if (c.fileToUser)
            GiveToOrdinaryUser(path, c.fileMode);
        else
            ASSERT_EQ(::chown(path.c_str(), 0, 0) == 0 && ::chmod(path.c_str(), c.fileMode) == 0, true);
        if (c.folderToUser)
            GiveToOrdinaryUser(dir.path(), c.folderMode);
        else
            ASSERT_EQ(::chown(dir.path().c_str(), 0, 0) == 0 && ::chmod(dir.path().c_str(), c.folderMode) == 0, true);
        // An SQLite connection must not be carried into a child process, so the shared one is
        // closed before the child starts.
        ResetContestDb();
        const wxString expected = head + wxString::FromUTF8(c.reason) + wxT("\n\nNothing is written into it.");
        // The child has its own copy of the test's memory, so its findings come back as a number:
        // bit 1 means that the check passed, bit 2 that the message was not the expected one. Zero
        // is the wanted result, 3 means both went wrong.
        const int result = RunAsOrdinaryUser([&] {
            DbCheck check(dir.wxPath(), false, nullptr);
            // The asker still holds the message of the folder case, so the child's own is the
            // second, at index 1. It is added to the child's copy only, so the parent still has
            // one message when the next case starts.
            const bool once = asker.asked.size() == 2 && asker.asked[1].text == expected;
            return (check.ok ? 1 : 0) | (once ? 0 : 2);
        });
        if (result == -1) {
            std::cout << "[  SKIPPED ] " << c.name << ": the child could not take the ordinary user's ids\n";
            continue;
        }
        EXPECT_EQ(result, 0) << c.name;
        EXPECT_EQ(ReadFile(path), before) << c.name;
        EXPECT_FALSE(FileExists(path + "-journal")) << c.name;
        EXPECT_FALSE(FileExists(dir.file("DB3.loc"))) << c.name;
    }
    // The last case may leave the folder read-only or owned by root, and an ordinary user could
    // then not delete the files in it.
    GiveToOrdinaryUser(dir.path(), 0700);
}
