// The master-database label: the mount table and the host of the folder.
#include "core/master_host.h"

#include "core/text_field.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace testing_support;

namespace {

std::string Mounts() { return ReadFile(FixturePath("master_host/mounts.txt")); }

}  // namespace

TEST(MasterHost, MountTableIsParsedWithItsEscapesUndone)
{
    const std::vector<MountEntry> mounts = ParseMountTable(Mounts());
    ASSERT_EQ(mounts.size(), 12u);  // the line without fields is left out
    EXPECT_EQ(mounts[5].source, "shackserver:/export/contest");
    EXPECT_EQ(mounts[5].mountPoint, "/mnt/contest");
    EXPECT_EQ(mounts[5].type, "nfs4");
    EXPECT_EQ(mounts[7].source, "//LOGGER1/Quon Logs");
    EXPECT_EQ(mounts[7].mountPoint, "/mnt/logger1 logs");

    bool smb = false;
    EXPECT_EQ(NetworkMountHost(mounts[6], &smb), "LOGGER1");
    EXPECT_TRUE(smb);
    EXPECT_EQ(NetworkMountHost(mounts[8], &smb), "fd00::17");
    EXPECT_FALSE(smb);
    EXPECT_EQ(NetworkMountHost(mounts[2], &smb), "");  // a local disk
    EXPECT_EQ(MountHolding(mounts, "/mnt/contestx")->mountPoint, "/");
}

TEST(MasterHost, RemoteStationNamesTheHostOfItsContestFolder)
{
    struct Case {
        const char* folder;
        bool readOnly;
        const char* expected;
    } cases[] = {
        {"/mnt/contest", false, "Master Db Host:   shackserver"},
        {"/mnt/contest/RDC 2024", false, "Master Db Host:   shackserver"},
        {"/mnt/contest", true, "Master Db Host:   shackserver  (Read Only)"},
        {"/mnt/contestx/quon", false, ""},        // not under the mount, only a like name
        {"/mnt/contest/usb/quon", false, ""},     // a local disk mounted inside
        {"/mnt/logger1/2024", false, "Master Db Host:   \\\\LOGGER1"},
        {"/mnt/logger1 logs/rd", false, "Master Db Host:   \\\\LOGGER1"},
        {"/mnt/v6/quon", false, "Master Db Host:   fd00::17"},
        {"/mnt/auto/quon", false, "Master Db Host:   fieldhost"},  // mounted over the automount point
        {"/home/op/quon", false, ""},
        {"/home/op/quon", true, "  (Read Only)"},
        {"\\\\SERVER\\share\\quon", false, "Master Db Host:   \\\\SERVER"},
        {"\\\\SERVER\\share\\quon", true, "Master Db Host:   \\\\SERVER  (Read Only)"},
    };
    const std::string mounts = Mounts();
    for (const Case& c : cases) {
        const MasterDbLabel label = MasterDbLabelText(wxT("Rmte"), c.readOnly, wxString::FromUTF8(c.folder), mounts);
        EXPECT_TRUE(label.shown) << c.folder;
        EXPECT_EQ(label.text, wxString::FromUTF8(c.expected)) << c.folder;
    }
}

TEST(MasterHost, MasterShowsItsOwnLabelAndOthersNone)
{
    const std::string mounts = Mounts();
    MasterDbLabel label = MasterDbLabelText(wxT("Mstr"), true, wxT("/mnt/contest"), mounts);
    EXPECT_TRUE(label.shown);
    EXPECT_EQ(label.text, wxT("Master Database"));
    for (const wxChar* type : {wxT("Locl"), wxT(""), wxT("rmte")}) {
        label = MasterDbLabelText(type, true, wxT("/mnt/contest"), mounts);
        EXPECT_FALSE(label.shown) << type;
        EXPECT_TRUE(label.text.empty());
    }

    // From the record in force, with a folder given relative to the
    // working folder.
    ResetShellState();
    TempWorkDir dir;
    SetField(Config().cf_DbType, wxT("Mstr"));
    EXPECT_EQ(ShowMasterDbLabel(wxT(".")).text, wxT("Master Database"));
    SetField(Config().cf_DbType, wxT("Rmte"));
    char cwd[4096];
    ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
    EXPECT_EQ(ShowMasterDbLabel(wxT(".")).text,
              MasterDbLabelText(wxT("Rmte"), false, wxString::FromUTF8(cwd), ReadMountTable()).text);
    ResetShellState();
}
