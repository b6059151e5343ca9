/*
 * Checks the file that ReplaceFileWhole leaves behind: its bytes, its permission bits and the
 * absence of the temporary file. Each case sets up the target first, then the umask, then replaces
 * the file and reads the result back from disk. A second test puts a symbolic link where the
 * temporary file would go.
 */
#include "core/file_replace.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;

namespace {

mode_t ModeOf(const std::string& path)
{
    // Starts zeroed, so a failed stat is reported and gives mode 0. The mask drops the file type
    // bits.
    struct stat st {};
    EXPECT_EQ(0, ::stat(path.c_str(), &st)) << path;
    return st.st_mode & 07777;
}

// Sets the umask for one test and puts the old one back.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(ReplaceFileWholeTest, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask)
{
    TempWorkDir dir;
    // A replaced file keeps its mode whatever the umask, less write permission for others: 0666
    // ends as 0664. A new one gets 0666 less the umask and that same bit, so umask 007 gives 0660.
    struct Case {
        const char* label;
        bool exists;
        mode_t oldMode;  // of the file replaced
        mode_t umask;
        mode_t expected;
    } cases[] = {
        {"private file", true, 0600, 022, 0600},
        {"group file", true, 0640, 077, 0640},
        {"shared file", true, 0644, 077, 0644},
        {"world-writable file: no longer writable by others", true, 0666, 022, 0664},
        {"new, usual umask", false, 0, 022, 0644},
        {"new, strict umask", false, 0, 077, 0600},
        {"new, group umask", false, 0, 007, 0660},
        {"new, open umask: never writable by others", false, 0, 000, 0664},
    };
    for (const Case& c : cases) {
        for (const char* tempName : {"", "dxtemp.txt"}) {
            SCOPED_TRACE(std::string(c.label) + " / " + tempName);
            const std::string path = dir.file("target.txt");
            // Removes the result of the pass before, or a "new" case would find an existing file.
            std::remove(path.c_str());
            if (c.exists) {
                WriteFile(path, "old");
                ASSERT_EQ(0, ::chmod(path.c_str(), c.oldMode));
            }
            // Set only after the old file is ready, and restored at the end of each pass, even
            // when an assertion leaves the test early.
            Umask mask(c.umask);
            ASSERT_TRUE(ReplaceFileWhole(wxString::FromUTF8(path), "new bytes", wxString::FromUTF8(tempName)));
            EXPECT_EQ("new bytes", ReadFile(path));
            EXPECT_EQ(c.expected, ModeOf(path));
            EXPECT_FALSE(FileExists(dir.file("dxtemp.txt")));
        }
    }
}

TEST(ReplaceFileWholeTest, ALinkAtTheTemporaryNameIsNotWrittenThrough)
{
    TempWorkDir dir;
    WriteFile(dir.file("victim.txt"), "keep me");
    // Opening this name for writing in the ordinary way would follow the link and overwrite
    // victim.txt.
    ASSERT_EQ(0, ::symlink(dir.file("victim.txt").c_str(), dir.file("dxtemp.txt").c_str()));
    ASSERT_TRUE(ReplaceFileWhole(wxString::FromUTF8(dir.file("target.txt")), "new", wxT("dxtemp.txt")));
    EXPECT_EQ("keep me", ReadFile(dir.file("victim.txt")));
    EXPECT_EQ("new", ReadFile(dir.file("target.txt")));
}

}  // namespace
