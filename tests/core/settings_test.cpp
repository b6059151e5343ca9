// The settings file.
#include "core/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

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

// The file may hold log-ins: whenever it is written it is its owner's alone
// first, also when it was readable by others before.
TEST(Settings, AnExistingFileIsMadeTheOwnersAloneWhenWritten)
{
    TempWorkDir dir;
    const std::string path = dir.file("Quon4.ini");
    WriteFile(path, SoundSettings);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    {
        Settings settings(wxString::FromUTF8(path));
        settings.Write(Key::VersionPassword, wxT("secret"));
        ASSERT_TRUE(settings.Flush());
    }
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(ReadFile(path).find("Password=secret"), std::string::npos);
    EXPECT_NE(ReadFile(path).find("cfPath=/home/op/rd"), std::string::npos);
}

// Anything but a regular file of a sensible size in its place is not read
// (and never waited on): the settings take their defaults, and the file
// counts as damaged, so the program's own writes leave it alone.
TEST(Settings, APipeAFolderOrAnOversizedFileIsNotRead)
{
    TempWorkDir dir;
    const std::string path = dir.file("Quon4.ini");
    for (const char* kind : {"pipe", "folder", "oversized"}) {
        const std::string k = kind;
        if (k == "pipe")
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else if (k == "folder")
            ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        else
            WriteFile(path, "[Config]\ncfPath=/x\n" + std::string(2 * 1024 * 1024, ';'));
        {
            Settings settings(wxString::FromUTF8(path));
            EXPECT_TRUE(settings.Damaged()) << kind;
            EXPECT_EQ(settings.Read(Key::ConfigPath), wxT("")) << kind;
            settings.Write(Key::FrameWindow, wxT("X 5 Y 5 W 900 H 700"));
            EXPECT_FALSE(settings.FlushIfSound()) << kind;
        }
        std::filesystem::remove_all(path);
    }
}

// A write that fails only at the end of the run promises no later write:
// the notice says that the settings of this session could not be saved.
TEST(Settings, AWriteThatFailsAtTheEndSaysTheSettingsAreLost)
{
    TempWorkDir dir;
    ScriptedAsker asker;
    const std::string path = dir.file("Quon4.ini");
    {
        Settings settings(wxString::FromUTF8(path));
        settings.Write(Key::BackupPath, wxT("/home/op/backup"));
        ASSERT_TRUE(settings.Flush());
        settings.Write(Key::FrameWindow, wxT("X 5 Y 5 W 900 H 700"));
        std::filesystem::remove(path);
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    }  // the end of the run
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("The Quon Settings File cannot be written!!\n\nPath: ") +
                                               wxString::FromUTF8(path) + wxT("\n\n")))
        << asker.asked[0].text;
    EXPECT_TRUE(asker.asked[0].text.EndsWith(wxT("\n\nThe settings of this session could not be saved.")))
        << asker.asked[0].text;
    EXPECT_EQ(asker.asked[0].caption, wxT("Quon Settings File"));
}

// The notice during the session promised a write at the end: when that write
// fails too, the end tells that the settings are lost, once, though the
// failure during the session was told already.
TEST(Settings, AnEndWriteThatFailsAfterAToldFailureIsToldAtTheEnd)
{
    TempWorkDir dir;
    ScriptedAsker asker;
    const std::string path = dir.file("Quon4.ini");
    {
        Settings settings(wxString::FromUTF8(path));
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        settings.Write(Key::BackupPath, wxT("/home/op/backup"));
        EXPECT_FALSE(settings.Flush());
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_TRUE(asker.asked[0].text.EndsWith(wxT("written at the next change and at the end.")));
        EXPECT_FALSE(settings.FlushAtEnd());  // the program's end duties
    }  // the end of the run writes once more, and fails again
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_TRUE(asker.asked[1].text.StartsWith(wxT("The Quon Settings File cannot be written!!\n\nPath: ") +
                                               wxString::FromUTF8(path) + wxT("\n\n")))
        << asker.asked[1].text;
    EXPECT_TRUE(asker.asked[1].text.EndsWith(wxT("\n\nThe settings of this session could not be saved.")))
        << asker.asked[1].text;
    EXPECT_EQ(asker.asked[1].caption, wxT("Quon Settings File"));
}

// A write that fails (here a folder in the file's place) is told once in the
// program's words; the settings stay in memory, nothing is left beside the
// file, and the next write tries again.
TEST(Settings, AFailedWriteIsToldOnceAndTriedAgain)
{
    TempWorkDir dir;
    ScriptedAsker asker;
    const std::string path = dir.file("Quon4.ini");
    Settings settings(wxString::FromUTF8(path));
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    settings.Write(Key::BackupPath, wxT("/home/op/backup"));
    EXPECT_FALSE(settings.Flush());
    settings.Write(Key::FrameWindow, wxT("X 5 Y 5 W 900 H 700"));
    EXPECT_FALSE(settings.FlushIfSound());
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("The Quon Settings File cannot be written!!\n\nPath: ") +
                                               wxString::FromUTF8(path)))
        << asker.asked[0].text;
    EXPECT_TRUE(asker.asked[0].text.EndsWith(wxT("written at the next change and at the end.")))
        << asker.asked[0].text;
    EXPECT_EQ(asker.asked[0].caption, wxT("Quon Settings File"));
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Quon4.ini"});

    std::filesystem::remove(path);
    EXPECT_TRUE(settings.FlushIfSound());
    EXPECT_NE(ReadFile(path).find("Path=/home/op/backup"), std::string::npos);
    EXPECT_NE(ReadFile(path).find("window=X 5 Y 5 W 900 H 700"), std::string::npos);
    // A new failure after a good write is told again.
    std::filesystem::remove(path);
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    settings.Write(Key::BackupPath, wxT("/elsewhere"));
    EXPECT_FALSE(settings.Flush());
    EXPECT_EQ(asker.asked.size(), 2u);
}
