// Files from outside: only regular files within their bound are read, a
// pipe or a device is refused at once, and lines come one at a time.
#include "core/core_texts.h"
#include "core/outside_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <vector>

using namespace testing_support;

namespace {

// Collects the lines of a file of at most 1 MiB, cutting them at `longest`. The callback returns
// true throughout, so reading goes on to the end; `read` is optional and receives the reader's
// result.
std::vector<std::string> Lines(const std::string& path, std::size_t longest, bool* read = nullptr)
{
    std::vector<std::string> lines;
    const bool good = ReadOutsideLines(wxString::FromUTF8(path), 1024 * 1024, longest, [&lines](const std::string& l) {
        lines.push_back(l);
        return true;
    });
    if (read)
        *read = good;
    return lines;
}

}  // namespace

// Whatever stands at the path, the answer comes at once (a pipe without a
// writer would otherwise hold the reader for ever), and only a regular file
// within its bound is read.
TEST(OutsideFile, OnlyRegularFilesWithinTheirBoundAreRead)
{
    TempWorkDir dir;
    const std::string fifo = dir.file("pipe.adi");
    // Nothing ever opens this pipe for writing, so an ordinary blocking open for reading would
    // hang the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::mkdir(dir.file("folder.adi").c_str(), 0700);
    WriteFile(dir.file("small.txt"), "12345");
    // Twice the 1024 bytes allowed in the loop, and exactly the bound of 2048 used at the end.
    WriteFile(dir.file("large.txt"), std::string(2048, 'x'));
    struct Case {
        std::string path;
        OutsideFileError error;
    } cases[] = {
        {fifo, OutsideFileError::NotRegular},
        {"/dev/zero", OutsideFileError::NotRegular},
        {dir.file("folder.adi"), OutsideFileError::NotRegular},
        {dir.file("missing.txt"), OutsideFileError::CannotOpen},
        {dir.file("large.txt"), OutsideFileError::TooLarge},
        {dir.file("small.txt"), OutsideFileError::None},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        // Filled beforehand to show that a refused read empties the buffer rather than leaving old
        // content for the caller.
        std::string bytes = "left over";
        // Starts as a failure, so a successful read has to set None itself.
        OutsideFileError error = OutsideFileError::CannotOpen;
        const bool read = ReadOutsideFile(wxString::FromUTF8(c.path), 1024, bytes, &error);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(read, c.error == OutsideFileError::None) << c.path;
        EXPECT_EQ(bytes, read ? "12345" : "") << c.path;
    }
    // Exactly the bound is still read.
    std::string bytes;
    // The error argument may be left out.
    EXPECT_TRUE(ReadOutsideFile(wxString::FromUTF8(dir.file("large.txt")), 2048, bytes));
    EXPECT_EQ(bytes.size(), 2048u);
}

TEST(OutsideFile, LinesComeOneByOneAndLongOnesAreCut)
{
    TempWorkDir dir;
    const std::string path = dir.file("list.txt");
    WriteFile(path, "one\r\n" + std::string(50, 'a') + "\n\nlast");
    // The carriage return stays on the line. Of the fifty letters ten remain and the rest does not
    // turn into further lines; the empty line is kept, and the last one counts without a line end.
    EXPECT_EQ(Lines(path, 10), (std::vector<std::string>{"one\r", std::string(10, 'a'), "", "last"}));
    WriteFile(path, "one\ntwo\n");
    // A line end at the close of the file adds no empty line after it.
    EXPECT_EQ(Lines(path, 10), (std::vector<std::string>{"one", "two"}));
    WriteFile(path, "");
    EXPECT_TRUE(Lines(path, 10).empty());

    // A line across the reader's pieces (of 1 MB) comes whole.
    const std::string longLine(1536 * 1024, 'b');
    // At 1.5 MiB, starting at byte 2, the line must cross a piece boundary. The limit equals its
    // length, so nothing may be cut.
    WriteFile(path, "x\n" + longLine + "\ny");
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadOutsideLines(wxString::FromUTF8(path), 4 * FileBound::MiB, longLine.size(),
                                 [&lines](const std::string& l) {
                                     lines.push_back(l);
                                     return true;
                                 }));
    EXPECT_EQ(lines, (std::vector<std::string>{"x", longLine, "y"}));

    // The reader stops when asked.
    WriteFile(path, "one\ntwo\nthree\n");
    int seen = 0;
    // The callback returns true for the first line (1 < 2) and false for the second (2 < 2), so
    // "three" is not delivered. Stopping this way still counts as a successful read.
    EXPECT_TRUE(ReadOutsideLines(wxString::FromUTF8(path), 1 << 20, 10, [&seen](const std::string&) {
        return ++seen < 2;
    }));
    EXPECT_EQ(seen, 2);

    // Starts true, so the false below must come from the reader.
    bool read = true;
    EXPECT_TRUE(Lines("/dev/zero", 10, &read).empty());
    EXPECT_FALSE(read);
}

TEST(OutsideFile, ARefusedFileIsNamedWithTheReason)
{
    ScriptedAsker asker;
    EXPECT_TRUE(TellRefusedOutsideFile(wxT("/tmp/x.adi"), OutsideFileError::TooLarge, 64 * FileBound::MiB,
                                       wxT("Import")));
    EXPECT_TRUE(TellRefusedOutsideFile(wxT("/dev/zero"), OutsideFileError::NotRegular, 1024, wxString()));
    // A file that cannot be opened is not announced here: the result is false, no message appears,
    // and the caller has to deal with it. That leaves two messages from three calls.
    EXPECT_FALSE(TellRefusedOutsideFile(wxT("/tmp/none"), OutsideFileError::CannotOpen, 1024, wxT("Import")));
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_EQ(asker.asked[0].text, wxT("The file\n\n/tmp/x.adi\n\nis not read: it is larger than 64 MB."));
    EXPECT_EQ(asker.asked[0].caption, wxT("Import"));
    EXPECT_EQ(asker.asked[1].text,
              wxT("The file\n\n/dev/zero\n\nis not read: it is a folder, a device or a pipe, not a file."));
    EXPECT_EQ(asker.asked[1].caption, wxString::FromUTF8(texts::OutsideFileCaption));
    // The bound is worded in the unit that suits it: 64 * 1024 bytes reads as 64 KB, while 64 MiB
    // above reads as 64 MB.
    EXPECT_EQ(OutsideFileRefusal(OutsideFileError::TooLarge, 64 * 1024), wxT("it is larger than 64 KB"));
}
