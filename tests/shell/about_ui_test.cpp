/*
 * Drives the About box for real: its labels and buttons, the setting behind its check box, the
 * version check and the Enter key. The fixture puts a settings file in a temporary folder and
 * hangs it on the shared shell state, where the dialog's code finds it. For a version check, a
 * local HTTPS server must be started first, since starting it also writes its address to the
 * settings; the test then calls the button's handler directly and looks at the label, the message
 * or the browser call that results.
 */
#include "core/browser_launcher.h"
#include "core/settings.h"
#include "shell/about_ui.h"
#include "core/shell_state.h"
#include "shell/verchk_net.h"
#include "support/local_tls_servers.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

using namespace testing_support;

namespace {

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        settings->Write(Key::VersionUser, wxT("tester"));  // the local servers ask for no log-in
        Shell().AppConfig = settings.get();
        // The local servers use certificates made by the test's own CA, so the version check has
        // to be given that CA file.
        SetVersionCheckCaFile(wxString::FromUTF8(certs.caFile));
    }
    void TearDown() override
    {
        // The CA file and AppConfig are shared state that would outlive the test. Both are cleared
        // here, while settings and the folder still exist, so no later code follows a dead pointer
        // or path.
        SetVersionCheckCaFile(wxString());
        Shell().AppConfig = nullptr;
        ResetShellState();
    }
    // Looks at direct children only and wants the whole label to match.
    bool HasLabel(wxWindow* parent, const wxString& text)
    {
        for (wxWindow* w : parent->GetChildren())
            if (w->GetLabel() == text)
                return true;
        return false;
    }

    // The version file over HTTPS from a server of the test CA's.
    std::unique_ptr<HttpsServer> VersionServer(const std::string& body)
    {
        // Content-Length is counted from the body, line end included: "4.1301\r\n" gives 8. The
        // caller must hold the returned server for as long as the check may connect.
        auto server = std::make_unique<HttpsServer>(certs, "HTTP/1.1 200 OK\r\nContent-Length: " +
                                                               std::to_string(body.size()) +
                                                               "\r\nConnection: close\r\n\r\n" + body);
        settings->Write(Key::VersionUrl, wxString::FromUTF8(server->Url("/v.txt")));
        return server;
    }

    // The order of these members matters: certs is built from the path of dir, and destruction
    // runs backwards, so dir goes last.
    TempWorkDir dir;
    TestCertificates certs{dir.path()};
    std::unique_ptr<Settings> settings;
};

}  // namespace

TEST_F(AboutTest, ShowsVersionContestsAndTheSilentCheckSetting)
{
    settings->Write(Key::VersionCheck, wxT("Yes"));
    AboutDialog about(nullptr);
    about.DoAbout();
    EXPECT_EQ(about.GetTitle(), wxT("About Quon"));
    EXPECT_TRUE(HasLabel(&about, wxT("4.13.1")));
    EXPECT_TRUE(HasLabel(&about, wxT("Australian Remembramce Day")));
    EXPECT_TRUE(HasLabel(&about, wxT("Simple Station Log")));
    EXPECT_EQ(about.okButton->GetLabel(), wxT("OK"));
    EXPECT_EQ(about.okButton->GetPosition(), wxPoint(260, 350));
    EXPECT_EQ(about.checkButton->GetLabel(), wxT("Check for New Version"));
    ASSERT_TRUE(about.silentCheck->GetValue());

    // SetValue sends no event in wxWidgets, so the handler is called by hand. The same click
    // object serves both calls, yet No and then Yes is stored: the answer comes from the box, not
    // from the event.
    about.silentCheck->SetValue(false);
    wxCommandEvent click(wxEVT_CHECKBOX, 6002);
    about.OnSilentCheck(click);
    EXPECT_EQ(settings->Read(Key::VersionCheck), wxT("No"));
    about.silentCheck->SetValue(true);
    about.OnSilentCheck(click);
    EXPECT_EQ(settings->Read(Key::VersionCheck), wxT("Yes"));
}

TEST_F(AboutTest, CheckForNewVersionReportsAndCannotBePressedAgain)
{
    // 4.1301 counts as no newer than the 4.13.1 shown in the box.
    const auto server = VersionServer("4.1301\r\n");
    ScriptedAsker asker;
    AboutDialog about(nullptr);
    about.DoAbout();
    wxCommandEvent press(wxEVT_BUTTON, 6001);
    about.OnCheckVersion(press);
    EXPECT_FALSE(about.checkButton->IsEnabled());
    ASSERT_NE(about.resultLabel, nullptr);
    EXPECT_EQ(about.resultLabel->GetLabel(), wxT("Quon is up to date!!"));
    EXPECT_EQ(about.resultLabel->GetPosition(), wxPoint(320, 320));
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(AboutTest, ANewerVersionOpensTheDownloadPage)
{
    // Stands in for the browser while it lives: it installs itself on construction, notes each
    // address and reports success. The destructor takes it out again, also when an ASSERT leaves
    // the test early.
    struct Recorder : BrowserLauncher {
        Recorder() { SetBrowserLauncher(this); }
        ~Recorder() override { SetBrowserLauncher(nullptr); }
        bool Open(const wxString& url) override
        {
            opened.push_back(url);
            return true;
        }
        std::vector<wxString> opened;
    } browser;
    const auto server = VersionServer("4.1400\r\n");
    AboutDialog about(nullptr);
    about.DoAbout();
    wxCommandEvent press(wxEVT_BUTTON, 6001);
    about.OnCheckVersion(press);
    ASSERT_NE(about.resultLabel, nullptr);
    EXPECT_EQ(about.resultLabel->GetLabel(), wxT("Update available - - Launching Web Browser!!"));
    EXPECT_EQ(about.resultLabel->GetPosition(), wxPoint(220, 320));
    // Stops the test here if nothing was opened, as opened[0] would then be read out of range.
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], wxT("https://quon-logger.example/download"));
}

TEST_F(AboutTest, AShortVersionFileIsAReadError)
{
    // Four characters before the line end are too few: 4.14 is not compared as a version but
    // reported through the asker, and no result label is made.
    const auto server = VersionServer("4.14\r\n");
    ScriptedAsker asker;
    AboutDialog about(nullptr);
    about.DoAbout();
    wxCommandEvent press(wxEVT_BUTTON, 6001);
    about.OnCheckVersion(press);
    EXPECT_FALSE(about.checkButton->IsEnabled());
    EXPECT_EQ(about.resultLabel, nullptr);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("Read error from server!"));
    EXPECT_EQ(asker.asked[0].caption, wxT("Version Check!"));
}

// Enter typed through the X server closes the box: the OK button is the
// default and has the keyboard, and the e-mail link never takes it (the
// links open on a click only).
TEST_F(AboutTest, EnterClosesTheBoxWithoutOpeningALink)
{
    AboutDialog about(nullptr);
    about.DoAbout();
    int linksOpened = 0;
    // The handler does not call Skip, so the event counts as handled and wxWidgets does not launch
    // a browser itself.
    about.Bind(wxEVT_HYPERLINK, [&linksOpened](wxHyperlinkEvent&) { ++linksOpened; });
    bool stillOpen = false;
    wxTimer keys;
    int step = 0;
    // ShowModal blocks the test, so the timer acts from inside the modal loop. The first tick,
    // after 250 ms, types Enter; the twelfth, after about 3 seconds, closes a box that is still
    // open, so a failure is reported instead of hanging the run.
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++step;
        if (step == 1) {
            wxUIActionSimulator sim;
            sim.MouseMove(about.GetScreenPosition() + wxPoint(300, 480));  // keys go where the pointer is
            sim.Char(WXK_RETURN);
        } else if (step == 12 && about.IsModal()) {
            stillOpen = true;
            about.EndModal(wxID_CANCEL);
        }
    });
    keys.Start(250);
    about.ShowModal();
    keys.Stop();
    EXPECT_FALSE(stillOpen) << "Enter left the About box open";
    EXPECT_EQ(linksOpened, 0) << "Enter opened a link";
}
