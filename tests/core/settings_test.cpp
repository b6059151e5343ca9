// The settings file.
#include "core/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testing_support;

TEST(Settings, ANewFileIsReadableByItsOwnerOnly)
{
    TempWorkDir dir;
    {
        Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
        settings.Write(Key::VersionUser, wxT("tester"));
        ASSERT_TRUE(settings.Flush());
    }
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("Quon4.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

namespace {

const char* const SoundSettings = "[Config]\ncfPath=/home/op/rd\n[Frame]\nwindow=X 1 Y 2 W 900 H 700\n";

}  // namespace

// A settings file the reader cannot take whole is marked damaged (nothing
// else shows it); what it could read is used, and the program's own writes
// (window places and the like) never go over it.
TEST(Settings, AFileThatCannotBeReadIsLeftAsItIs)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"random", std::string("\x8f\x01 garbage\x7f\n==\n=x\n[[[\nfoo\n", 24)},
        {"truncated in a group name", std::string(SoundSettings) + "[Bac"},
        {"truncated in a key", "[Config]\ncfPa"},
        {"foreign bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)},
        {"a key without a name", "[Config]\n=value\n"},
    };
    for (const Case& c : cases) {
        TempWorkDir dir;
        const std::string path = dir.file("Quon4.ini");
        WriteFile(path, c.bytes);
        {
            Settings settings(wxString::FromUTF8(path));
            EXPECT_TRUE(settings.Damaged()) << c.name;
            settings.Write(Key::FrameWindow, wxT("X 5 Y 5 W 900 H 700"));
            EXPECT_FALSE(settings.FlushIfSound()) << c.name;
        }
        EXPECT_EQ(ReadFile(path), c.bytes) << c.name;
    }
}

TEST(Settings, ReadableFilesAreSound)
{
    for (const std::string& text : {std::string(), std::string(SoundSettings), std::string("; a note\n\n")}) {
        TempWorkDir dir;
        WriteFile(dir.file("Quon4.ini"), text);
        Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
        EXPECT_FALSE(settings.Damaged()) << text;
    }
    TempWorkDir dir;
    Settings none(dir.wxPath() + wxT("/Quon4.ini"));  // no file yet
    EXPECT_FALSE(none.Damaged());
}

// The operator's change is kept: the file is written, with the lines that
// could not be read as they stood, and counts as sound from then on.
TEST(Settings, AnOperatorsChangeIsWrittenOverADamagedFile)
{
    TempWorkDir dir;
    const std::string path = dir.file("Quon4.ini");
    WriteFile(path, std::string(SoundSettings) + "broken line\n");
    Settings settings(wxString::FromUTF8(path));
    ASSERT_TRUE(settings.Damaged());
    EXPECT_EQ(settings.Read(Key::ConfigPath), wxT("/home/op/rd"));
    settings.Write(Key::BackupPath, wxT("/home/op/backup"));
    ASSERT_TRUE(settings.Flush());
    EXPECT_FALSE(settings.Damaged());
    const std::string written = ReadFile(path);
    EXPECT_NE(written.find("broken line"), std::string::npos) << written;
    EXPECT_NE(written.find("Path=/home/op/backup"), std::string::npos) << written;
    EXPECT_NE(written.find("cfPath=/home/op/rd"), std::string::npos) << written;
    settings.Write(Key::FrameWindow, wxT("X 5 Y 5 W 900 H 700"));
    EXPECT_TRUE(settings.FlushIfSound());
}
