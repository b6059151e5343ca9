/*
 * Checks how a browser command becomes an argument list and how that list is started. BrowserArgv
 * splits the command and puts the address last, PercentEncode prepares text for an address, and
 * RunDetached starts the program. The second test joins the first and last of these with a real
 * script that records its arguments.
 */
#include "core/browser_launcher.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <thread>

using namespace testing_support;

TEST(BrowserLauncherTest, TheCommandIsSplitAndTheUrlIsOneArgument)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(BrowserArgv(wxT("xdg-open"), wxT("http://x/?a=1&b=2")), (V{"xdg-open", "http://x/?a=1&b=2"}));
    // Runs of blanks and tabs count as one separator, while the address keeps its own blank.
    EXPECT_EQ(BrowserArgv(wxT("  firefox \t --new-tab "), wxT("u v")), (V{"firefox", "--new-tab", "u v"}));
    EXPECT_EQ(BrowserArgv(wxT(""), wxT("u")), (V{"u"}));

    struct Case {
        const char* text;
        const char* encoded;
    };
    // Encoding works on UTF-8 bytes: the one character in the row before last is two bytes and so
    // gives two escapes.
    for (const Case& c : std::vector<Case>{{"VK3ABC", "VK3ABC"},
                                           {"a-b_c.d~e", "a-b_c.d~e"},
                                           {"VK3/P", "VK3%2FP"},
                                           {"a b&c=d;e'f\"g$(h)", "a%20b%26c%3Dd%3Be%27f%22g%24%28h%29"},
                                           {"\xc3\xa9", "%C3%A9"},
                                           {"", ""}})
        EXPECT_EQ(PercentEncode(wxString::FromUTF8(c.text)), wxString::FromUTF8(c.encoded)) << c.text;
}

TEST(BrowserLauncherTest, TheBrowserRunsWithoutAShell)
{
    TempWorkDir dir;
    const std::string script = dir.file("browser.sh");
    // The script writes to a temporary name and renames it when done, so the wait below cannot
    // read a half-written list.
    WriteFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                      "mv \"$0.args.tmp\" \"$0.args\"\n");
    ASSERT_EQ(::chmod(script.c_str(), 0700), 0);

    // Shell syntax in the address stays text: nothing is run by it.
    const wxString url = wxT("http://127.0.0.1/?Call=A;touch pwned&x=$(touch pwned2)");
    ASSERT_TRUE(RunDetached(BrowserArgv(wxString::FromUTF8(script) + wxT(" --flag"), url)));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!FileExists(script + ".args") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFile(script + ".args"), "[--flag]\n[http://127.0.0.1/?Call=A;touch pwned&x=$(touch pwned2)]\n");
    EXPECT_FALSE(FileExists(dir.file("pwned")));
    EXPECT_FALSE(FileExists(dir.file("pwned2")));

    EXPECT_FALSE(RunDetached({dir.file("no-such-browser"), "http://127.0.0.1/"}));
    EXPECT_FALSE(RunDetached({}));
}
