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
