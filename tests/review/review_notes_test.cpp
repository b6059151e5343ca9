// The contest notes passed through "Notes.txt", and the viewer's file work:
// bytes kept as they are, line ends kept on save, nothing stored from a file
// that cannot be read back.
#include "review/fileview.h"
#include "review/review_commands.h"

#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <sys/stat.h>

#include <string>

using namespace testing_support;

namespace {

// Each test starts with a contest folder whose Contest table holds row 1 with no notes set. Stored
// notes and file bytes are then compared directly, with no text conversion between them.
class NotesTest : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        wxSQLite3Database* db = OpenContestTable();
        db->ExecuteUpdate("INSERT INTO Contest (cont_RowId) VALUES (1);");
        FreeContestDb();
        path = NotesPath(dir.wxPath());
    }
    std::string StoredNotes()
    {
        ContestDbUse use;
        wxSQLite3ResultSet rows = use.db().ExecuteQuery("SELECT cont_Notes FROM Contest WHERE cont_RowId = 1;");
        if (!rows.NextRow() || rows.IsNull(0))
            return "(null)";
        // The blob's own length builds the string, so a zero byte inside the notes does not cut it
        // short. A NULL column has already returned "(null)", which keeps "never stored" apart
        // from "stored empty".
        int length = 0;
        const unsigned char* blob = rows.GetBlob(0, length);
        return std::string(reinterpret_cast<const char*>(blob), static_cast<std::size_t>(length));
    }
    std::string FileBytes()
    {
        std::string bytes;
        EXPECT_TRUE(ReadFileWhole(path, bytes));
        return bytes;
    }
    wxString path;
};

}  // namespace

TEST_F(NotesTest, NotesRoundTripByteForByte)
{
    EXPECT_TRUE(path.EndsWith(wxT("/Notes.txt")));
    // Never written: an empty file.
    ASSERT_TRUE(WriteNotesFile(path));
    EXPECT_EQ(FileBytes(), "");

    static const char raw[] = "Op: O'Brien\r\nRig \xe9t\xe9\r\n\0end";
    // The -1 drops only the terminator the compiler adds; the zero byte before "end" stays in. The
    // Latin-1 \xe9 bytes are not valid UTF-8, so any text conversion on the way would show up.
    const std::string notes(raw, sizeof raw - 1);
    ASSERT_TRUE(ReplaceFileWhole(path, notes));
    ASSERT_TRUE(StoreNotesFile(path));
    EXPECT_EQ(StoredNotes(), notes);
    // Overwriting the file first means the match below can only come from the database.
    ASSERT_TRUE(ReplaceFileWhole(path, "scratch"));
    ASSERT_TRUE(WriteNotesFile(path));
    EXPECT_EQ(FileBytes(), notes);

    // An emptied file empties the notes.
    ASSERT_TRUE(ReplaceFileWhole(path, ""));
    ASSERT_TRUE(StoreNotesFile(path));
    EXPECT_EQ(StoredNotes(), "");
}

TEST_F(NotesTest, NothingStoredFromAFileThatCannotBeRead)
{
    ASSERT_TRUE(ReplaceFileWhole(path, "kept"));
    ASSERT_TRUE(StoreNotesFile(path));
    ASSERT_TRUE(wxRemoveFile(path));
    // With the file gone the store must fail before it touches the row, or "kept" would be
    // replaced by empty notes.
    EXPECT_FALSE(StoreNotesFile(path));
    EXPECT_EQ(StoredNotes(), "kept");
}

TEST_F(NotesTest, UnwritableNotesFileIsReported)
{
    ASSERT_TRUE(wxMkdir(path));  // a folder where the file should be
    EXPECT_FALSE(WriteNotesFile(path));
    EXPECT_FALSE(StoreNotesFile(path));
    EXPECT_EQ(StoredNotes(), "(null)");
}

TEST_F(NotesTest, NotesFileIsNotWorldWritable)
{
    // With a mask of 0 the file's mode is exactly what the writer asks for. The mask belongs to
    // the whole process, so it is put back before an assertion can leave the test.
    const mode_t old = umask(0);
    const bool written = WriteNotesFile(path);
    umask(old);
    ASSERT_TRUE(written);
    struct stat st {};
    ASSERT_EQ(stat(path.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IWOTH, 0u);
}

TEST(ViewedFile, LineEndsKeptOnSave)
{
    TempWorkDir dir;
    const wxString path = dir.wxPath() + wxT("/VK2OWN.LOG");
    struct Case {
        std::string before;
        bool crlf;
        const char* shown;
        std::string after;  // after "X\n" is put before the text
    };
    // In the first case CRLF becomes LF for the view, and the flag turns every LF back on saving,
    // including the one in the added "X\n". In the last, byte e9 is shown as UTF-8 c3 a9 and saved
    // as e9 again.
    const Case cases[] = {
        {"QSO: 1\r\nQSO: 2\r\n", true, "QSO: 1\nQSO: 2\n", "X\r\nQSO: 1\r\nQSO: 2\r\n"},
        {"a\nb", false, "a\nb", "X\na\nb"},
        {"", false, "", "X\n"},
        {"Caf\xe9\n", false, "Caf\xc3\xa9\n", "X\nCaf\xe9\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ReplaceFileWhole(path, c.before));
        ViewedFile file;
        ASSERT_TRUE(LoadViewedFile(path, file));
        EXPECT_EQ(file.crlf, c.crlf);
        EXPECT_EQ(std::string(file.text.utf8_str()), c.shown);
        ASSERT_TRUE(SaveViewedFile(path, wxT("X\n") + file.text, file.crlf));
        std::string bytes;
        ASSERT_TRUE(ReadFileWhole(path, bytes));
        EXPECT_EQ(bytes, c.after);
    }
    ViewedFile missing;
    EXPECT_FALSE(LoadViewedFile(dir.wxPath() + wxT("/none.txt"), missing));
    EXPECT_EQ(ViewerLoadErrorText(wxT("/x/none.txt")), wxT("File  /x/none.txt  does not exist!"));
    EXPECT_FALSE(SaveViewedFile(dir.wxPath() + wxT("/no/such/folder.txt"), wxT("x"), false));
}
