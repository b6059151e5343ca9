/*
 * Runs the version check against a fetcher whose answer each case sets, so no server is needed.
 * The check does its whole work in its constructor: the tests read its two flags, and the messages
 * that reached the asker, right after building it. The last test covers the build reference, which
 * is made from a date and a time text alone.
 */
#include "shell/verchk.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class FakeFetcher : public VersionFetcher {
public:
    FakeFetcher(VersionFetchStatus s, std::string bytes) : status(s), data(std::move(bytes)) {}
    VersionFetchStatus Fetch(std::string& first8) override
    {
        // The bytes are handed over whatever the status, so a case can pair a failure with text
        // that looks like a version.
        first8 = data;
        return status;
    }
    VersionFetchStatus status;
    std::string data;
};

}  // namespace

TEST(VersionCheck, ServerVersionIsComparedWithTheProgramsNumber)
{
    struct Case {
        const char* first8;
        bool newer;
    } cases[] = {
        {"4.1400\r\n", true},
        {"4.1301\r\n", false},
        {"4.1300\r\n", false},
        {"  4.2\r\nxx", true},       // leading blanks skipped, reading stops at the line end
        {"5\r\n\r\n\r\n\r", true},
        {"abc12345", false},         // not a number: 0
        {"4.1301\0" "99", false},    // the text ends at its NUL
        {"4,2000\r\n", false},       // a comma ends the number: 4
    };
    for (const Case& c : cases) {
        // The explicit length carries bytes past an embedded NUL into the string; each literal
        // therefore needs at least 8 bytes, and a ninth is dropped.
        const std::string bytes(c.first8, 8);
        ScriptedAsker asker;
        FakeFetcher fetcher(VersionFetchStatus::Ok, bytes);
        VersionCheck check(false, fetcher);
        // A reading counts as good once eight bytes came, even if they hold no number, as with
        // "abc12345".
        EXPECT_TRUE(check.readOk) << c.first8;
        // Only a greater number is newer: 4.1301 equals the program's own and gives false.
        EXPECT_EQ(check.newVersion, c.newer) << c.first8;
        EXPECT_TRUE(asker.asked.empty());
    }
    // The table above rests on this number; at 4.15, say, its first row would no longer be newer.
    EXPECT_DOUBLE_EQ(ParseVersionNumber(ProgramVersionNumber), 4.1301);
    EXPECT_EQ(ProgramVersionText(), wxT("4.13.1"));
}

TEST(VersionCheck, FailuresAreToldUnlessSilent)
{
    struct Case {
        VersionFetchStatus status;
        std::string bytes;
        const char* message;
    } cases[] = {
        {VersionFetchStatus::ConnectFailed, "", "Cannot connect to Server!!"},
        {VersionFetchStatus::FolderFailed, "", "Failed to change directory on Server!"},
        {VersionFetchStatus::NoData, "", "No data is available from server!"},
        {VersionFetchStatus::ReadError, "4.14\r\n", "Read error from server!"},
        {VersionFetchStatus::NotConfigured, "",
         "The version check is not configured.\n\nSet the server's log-in (User and Password in the\n"
         "[Version] group of Quon4.ini), then check again."},
        {VersionFetchStatus::PlainAddress, "",
         "The version check sends the server's log-in over an encrypted\nconnection only: nothing was sent.\n\n"
         "Give an address that begins with https:// or ftps://\n(Url in the [Version] group of Quon4.ini)."},
        {VersionFetchStatus::Ok, "4.14\r\n", "Read error from server!"},  // Ok with fewer than 8 bytes
    };
    for (const Case& c : cases) {
        for (bool silent : {false, true}) {
            // The check is not passed the asker, so the asker must exist before the check is
            // built.
            ScriptedAsker asker;
            FakeFetcher fetcher(c.status, c.bytes);
            VersionCheck check(silent, fetcher);
            EXPECT_FALSE(check.readOk);
            // Holds even where the bytes read 4.14, which is above 4.1301.
            EXPECT_FALSE(check.newVersion);
            if (silent) {
                EXPECT_TRUE(asker.asked.empty()) << c.message;
            } else {
                // Stops here when nothing was asked, since asked[0] below would then be out of
                // range.
                ASSERT_EQ(asker.asked.size(), 1u) << c.message;
                EXPECT_EQ(asker.asked[0].text, wxString::FromUTF8(c.message));
                EXPECT_EQ(asker.asked[0].caption, wxT("Version Check!"));
                EXPECT_EQ(asker.asked[0].style, AskOk | AskIconError);
            }
        }
    }
}

TEST(VersionCheck, BuildReferenceIsYearDayAndTime)
{
    // Two digits of the year, three of the day in the year, then hhmm without the seconds: 335
    // days before December 2020 plus 15 give 350.
    EXPECT_EQ(BuildReference("Dec 15 2020", "21:50:03"), wxT("20350.2150"));
    EXPECT_EQ(BuildReference("Jan  5 2021", "09:04:59"), wxT("21005.0904"));
    EXPECT_EQ(BuildReference("Mar  1 2024", "00:00:00"), wxT("24061.0000"));  // leap year
    EXPECT_EQ(BuildReference("Mar  1 2023", "23:59:00"), wxT("23060.2359"));
}
