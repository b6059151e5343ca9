#include "config/contest_radar.h"

#include "core/browser_launcher.h"
#include "core/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class RecordingLauncher : public BrowserLauncher {
public:
    RecordingLauncher() { SetBrowserLauncher(this); }
    ~RecordingLauncher() override { SetBrowserLauncher(nullptr); }
    bool Open(const wxString& url) override
    {
        urls.push_back(url);
        return true;
    }
    std::vector<wxString> urls;
};

}  // namespace

TEST(ContestRadar, TheAddressCutsAndEncodesItsValues)
{
    struct Case {
        const char* service;
        const char* call;
        const char* locator;
        const char* comment;
        const char* url;
    } cases[] = {
        {"https://radar.example", "VK3ABC/P", "QF22AB12", "portable on the hill",
         "https://radar.example/api.php?app=quon&callsign=VK3ABC%2FP&gridsquare=qf22ab&comments=portable%20on%20the%20hill"
         "&redirect=yes"},
        // A list of locators: the station's own, the first one.
        {"https://radar.example/", "VK3ABC", "QF22,QF23", "", 
         "https://radar.example/api.php?app=quon&callsign=VK3ABC&gridsquare=qf22&comments=&redirect=yes"},
        // Nothing in a value can add a parameter or leave the query.
        {"https://radar.example", "VK3ABC&x=1", "QF22", "a&b=c #1 'o'",
         "https://radar.example/api.php?app=quon&callsign=VK3ABC%26x%3D1&gridsquare=qf22&comments=a%26b%3Dc%20%231%20"
         "%27o%27&redirect=yes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContestRadarUrl(W(c.service), W(c.call), W(c.locator), W(c.comment)), W(c.url)) << c.call;

    // The comment is cut to 72 characters.
    const wxString longComment(wxT('x'), 100);
    EXPECT_TRUE(ContestRadarUrl(W("https://r"), W("VK3ABC"), W("QF22"), longComment)
                    .EndsWith(wxT("&comments=") + wxString(wxT('x'), 72) + wxT("&redirect=yes")));

    EXPECT_EQ(ContestRadarPrompt(W("vk3abc/p"), W("qf22ab")),
              W("        Press OK to update Contest Radar web site\n        with your call sign   VK3ABC/P   and "
                "locator   QF22AB.\n\n(Your default web browser will be launched for confirmation.)\n\nEnter "
                "optional comment (72 char max):"));
}

TEST(ContestRadar, TheUpdateAsksOnlyWithAnAddressAndOpensTheBrowserOnOk)
{
    TempWorkDir dir;
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    RecordingLauncher browser;
    std::vector<wxString> prompts;
    std::optional<wxString> answer = wxString(wxT("QRV 2m"));
    const CommentAsker ask = [&](const wxString& prompt, const wxString& caption) {
        prompts.push_back(prompt);
        EXPECT_EQ(caption, W("Contest Radar update"));
        return answer;
    };

    // No address: no prompt, no browser.
    EXPECT_FALSE(UpdateContestRadar(settings, W("VK3ABC"), W("QF22AB"), ask));
    EXPECT_TRUE(prompts.empty());

    settings.Write(Key::ContestRadarAddress, W("https://radar.example"));
    EXPECT_TRUE(UpdateContestRadar(settings, W("VK3ABC"), W("QF22AB"), ask));
    ASSERT_EQ(browser.urls.size(), 1u);
    EXPECT_EQ(browser.urls[0],
              W("https://radar.example/api.php?app=quon&callsign=VK3ABC&gridsquare=qf22ab&comments=QRV%202m&redirect="
                "yes"));

    // Cancel opens no browser; OK with no comment sends an empty one.
    answer.reset();
    EXPECT_FALSE(UpdateContestRadar(settings, W("VK3ABC"), W("QF22AB"), ask));
    EXPECT_EQ(browser.urls.size(), 1u);
    answer = wxString();
    EXPECT_TRUE(UpdateContestRadar(settings, W("VK3ABC"), W("QF22AB"), ask));
    EXPECT_TRUE(browser.urls.back().Contains(wxT("&comments=&redirect=yes")));
    EXPECT_EQ(prompts.size(), 3u);
}
