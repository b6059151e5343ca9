// The submission dialogs on a real display: the Submit Log gate and routing
// of the Cabrillo log dialog, the Confirm boxes, the web page with the log
// on the clipboard, and the upload and the mail against servers of the
// test's own on 127.0.0.1.
#include "core/browser_launcher.h"
#include "core/contest_schema.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/cabrillo_dialog_ui.h"
#include "exchange/submission.h"
#include "exchange/submit_dialogs_ui.h"
#include "exchange/cabrillo_fixture.h"
#include "support/local_tls_servers.h"
#include "support/operator_events_ui.h"
#include "support/screenshot_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/wxsqlite3.h>

#include <fstream>
#include <memory>

using namespace testing_support;

namespace {

// Puts the submission dialogs through whole operator sessions and checks what each one leaves
// behind. The fixture gives every test a working folder and a settings store; a test picks a
// contest, writes a small log, opens a dialog through its Do method, fills the fields, ticks the
// Confirm boxes and clicks. Results are read from the return code, the messages collected by the
// asker, the stored settings, the clipboard and what the local server received. The contest,
// connection gate, file viewer and browser launcher are process-wide, so they are set before the
// step that uses them and put back afterwards.
wxString W(const char* s) { return wxString::FromUTF8(s); }

// Looks at direct children only and wants the whole text to match, so a label inside a nested
// panel, or one with extra spaces, is not found.
bool HasLabel(wxWindow* parent, const wxString& text)
{
    for (wxWindow* child : parent->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->GetLabel() == text)
            return true;
    return false;
}

// Installs itself as the process-wide launcher for as long as it lives. It must therefore outlive
// the clicks it is to catch, and since the destructor sets nullptr rather than an earlier
// launcher, two of them should not overlap.
struct RecordingLauncher : BrowserLauncher {
    // What Open answers. The address is recorded either way, so a refused launch counts in opened
    // too.
    bool succeed = true;
    std::vector<wxString> opened;
    RecordingLauncher() { SetBrowserLauncher(this); }
    ~RecordingLauncher() override { SetBrowserLauncher(nullptr); }
    bool Open(const wxString& url) override
    {
        opened.push_back(url);
        return succeed;
    }
};

// An empty result also stands for a clipboard that could not be opened or that holds no text.
wxString ClipboardText()
{
    wxString text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    return text;
}

void PutOnClipboard(const wxString& text)
{
    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}

// The lines end in CR LF, and later checks compare these bytes with the clipboard and with what
// the server received.
const char* const LogText =
    "START-OF-LOG: 3.0\r\nCALLSIGN: VK3ABC\r\nQSO: 3550 CW 2026-08-15 0807 VK3ABC 599 001 "
    "VK2XY 599 012\r\nEND-OF-LOG:\r\n";

class SubmitDialogsUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        wxToolTip::Enable(false);
        settings = StartCabrilloStation(dir);
    }
    void TearDown() override
    {
        // Pending events run first, while the settings and the shell state they may use are still
        // in place.
        PumpEvents(20);
        // A null gate would select the real check of a page, as the first test shows, so a gate
        // that refuses is left behind instead.
        SetSubmitConnectionGate([] { return false; });
        ResetContestDb();
        // TearDown runs before the fixture's members are destroyed, so the shell lets go of its
        // settings pointer while the settings object still exists.
        Shell().AppConfig = nullptr;
        ResetShellState();
        wxToolTip::Enable(true);
    }
    // The contest number is held both in the shell state and in the configuration record; both are
    // set together so that they agree.
    void Contest(int contest, int modeSel = 1)
    {
        Shell().ContestNumber = contest;
        Shell().ContestModeSel = modeSel;
        Config().cf_ContestNo = contest;
        SetField(Config().cf_Contest, W(PaddedContestName(contest)));
    }
    // Writes the same log under the given name, replacing an earlier one, and returns its path.
    // Binary mode keeps the CR LF pairs as they are, and the temporary stream closes at the end of
    // its statement, so the file is complete before a dialog reads it.
    wxString WriteLog(const char* name = "VK3ABC.LOG")
    {
        std::ofstream(dir.file(name), std::ios::binary) << LogText;
        return wxString::FromUTF8(dir.file(name));
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the
    // settings.
    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    ScriptedAsker asker;
};

}  // namespace

// The state of the button is settled in DoCabrillo, so each combination of log file and connection
// gets a new dialog, opened after the file and the gate are ready.
TEST_F(SubmitDialogsUi, SubmitLogIsOfferedWithALogFileAndAConnection)
{
    Contest(1);
    SetSubmitConnectionGate([] { return true; });
    {
        CabrilloDialog d(nullptr);
        d.DoCabrillo(0);
        ASSERT_NE(d.submitButton, nullptr);
        EXPECT_FALSE(d.submitButton->IsEnabled());
        EXPECT_TRUE(HasLabel(&d, wxT("(No log file to submit!)")));
    }
    WriteLog();
    SetSubmitConnectionGate([] { return false; });
    {
        CabrilloDialog d(nullptr);
        d.DoCabrillo(0);
        EXPECT_FALSE(d.submitButton->IsEnabled());
        EXPECT_TRUE(HasLabel(&d, wxT("(Not connected to Internet!)")));
        EXPECT_FALSE(HasLabel(&d, wxT("(No log file to submit!)")));
    }
    SetSubmitConnectionGate([] { return true; });
    {
        CabrilloDialog d(nullptr);
        d.DoCabrillo(0);
        EXPECT_TRUE(d.submitButton->IsEnabled());
        EXPECT_FALSE(HasLabel(&d, wxT("(Not connected to Internet!)")));
        ScreenshotIfAsked(d, "cabrillo_submit_offered");
    }

    // The real check, against a page of the test's own server.
    TestCertificates certs(dir.path());
    ASSERT_TRUE(certs.ok);
    // The declared length of 23 is the 21 characters of the link element plus its CR LF.
    HttpsServer server(certs,
                       "HTTP/1.1 200 OK\r\nContent-Length: 23\r\nConnection: close\r\n\r\n<a>www.wia.org.au</a>\r\n");
    // The server's certificate comes from the test's own authority, so the client must be told to
    // accept that one. Both settings have to be written before DoCabrillo, which makes the
    // request.
    settings->Write(Key::SubmitCaFile, wxString::FromUTF8(certs.caFile));
    settings->Write(Key::SubmitConnectionPage, wxString::FromUTF8(server.Url("/")));
    SetSubmitConnectionGate(nullptr);
    CabrilloDialog d(nullptr);
    d.DoCabrillo(0);
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_TRUE(d.submitButton->IsEnabled());
}

// Each case opens the log dialog, clicks Submit Log and notes the title of the dialog that
// appears. The log dialog must end with DialogClosed in every case, even for contest 21, where
// nothing opens and the noted title stays empty.
TEST_F(SubmitDialogsUi, SubmitLogOpensTheContestsDialogAndCloses)
{
    SetSubmitConnectionGate([] { return true; });
    struct Case {
        int contest, modeSel;
        const char* title;  // nullptr: no dialog opens
    } cases[] = {
        {1, 1, "Upload Contest Log to the WIA Log Server"},
        {2, 1, "eMail Log to Contest Manager"},
        {12, 1, "Contest Log Upload"},
        {20, 0, "eMail Log to Contest Manager"},
        {21, 1, nullptr},
    };
    for (const Case& c : cases) {
        Contest(c.contest, c.modeSel);
        const SubmitRoute route = SubmissionRoute(DescriptorOf(c.contest), c.modeSel);
        WriteLog(c.contest == 18 ? "VK3ABC.CBR" : "VK3ABC.LOG");
        CabrilloDialog d(nullptr);
        d.DoCabrillo(0);
        ASSERT_TRUE(d.submitButton->IsEnabled()) << c.contest;
        wxString seen, manager;
        wxTimer driver;
        // The click does not return while a modal dialog is open, so the timer, started
        // beforehand, closes that dialog from inside its own event loop. The log dialog itself is
        // skipped.
        driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog != &d && dialog->IsModal()) {
                    seen = dialog->GetTitle();
                    // The address is read before EndModal, since the dialog may be gone once the
                    // click returns.
                    if (auto* send = dynamic_cast<SendDialog*>(dialog))
                        manager = send->managerText->GetValue();
                    dialog->EndModal(DialogClosed);
                }
        });
        driver.Start(50);
        Click(d.submitButton);
        driver.Stop();
        EXPECT_EQ(seen, c.title ? W(c.title) : wxString()) << c.contest;
        EXPECT_EQ(d.GetReturnCode(), DialogClosed) << c.contest;
        // The expected address follows from the route worked out above from the contest and its
        // mode selection, here 20 and 0.
        if (c.contest == 20) {
            EXPECT_EQ(manager, ManagerAddress(settings.get(), route.code));
        }
    }
}

// Each Confirm box locks the fields it vouches for, and Send needs both. With only the sender
// ticked, the sender, password and server fields are locked, the manager stays open and Send is
// off; ticking the manager turns Send on, and unticking the sender turns it off again.
TEST_F(SubmitDialogsUi, MailConfirmBoxesGateSend)
{
    Contest(11);
    SendDialog d(nullptr);
    d.DoSend(WriteLog(), wxT("ALARA"));
    EXPECT_EQ(d.GetTitle(), wxT("eMail Log to Contest Manager"));
    EXPECT_TRUE(d.passwordText->HasFlag(wxTE_PASSWORD));
    // No account is stored yet, so the field shows its placeholder, which the end of this test
    // tries to send unchanged.
    EXPECT_EQ(d.senderText->GetValue(), wxT("<sender>@<sender_domain>"));
    EXPECT_TRUE(HasLabel(&d, wxT("Sent by Quon (Ver 4.13.1)")));
    EXPECT_TRUE(HasLabel(&d, wxT("VK3ABC.LOG")));
    EXPECT_FALSE(d.sendButton->IsEnabled());
    Tick(d.senderConfirm, true);
    EXPECT_FALSE(d.senderText->IsEnabled());
    EXPECT_FALSE(d.passwordText->IsEnabled());
    EXPECT_FALSE(d.serverText->IsEnabled());
    EXPECT_TRUE(d.managerText->IsEnabled());
    EXPECT_FALSE(d.sendButton->IsEnabled());
    Tick(d.managerConfirm, true);
    EXPECT_FALSE(d.managerText->IsEnabled());
    EXPECT_TRUE(d.sendButton->IsEnabled());
    ScreenshotIfAsked(d, "submit_mail");
    Tick(d.senderConfirm, false);
    EXPECT_TRUE(d.senderText->IsEnabled());
    EXPECT_FALSE(d.sendButton->IsEnabled());

    // Placeholders still in place: not configured, nothing sent, the dialog stays.
    Tick(d.senderConfirm, true);
    Click(d.sendButton);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("The mail account is not configured.")));
    EXPECT_NE(d.GetReturnCode(), DialogDone);
}

TEST_F(SubmitDialogsUi, MailSentThroughTheServerStoresTheAccount)
{
    Contest(11);
    TestCertificates certs(dir.path());
    ASSERT_TRUE(certs.ok);
    settings->Write(Key::SubmitCaFile, wxString::FromUTF8(certs.caFile));
    SmtpServer server(certs);
    wxString viewed;
    SetCabrilloFileViewer([&](wxWindow*, const wxString&, const wxString& title, bool) { viewed = title; });
    {
        SendDialog d(nullptr);
        d.DoSend(WriteLog(), wxT("ALARA"));
        d.senderText->SetValue(wxT("vk3abc@example.org"));
        // Spaces and both kinds of quote must reach the server and the settings unchanged.
        d.passwordText->SetValue(wxT("two words \"q\" 'x'"));
        d.serverText->SetValue(wxString::FromUTF8(server.Url()));
        d.managerText->SetValue(wxT("alara-logs@example.org"));
        Tick(d.senderConfirm, true);
        Tick(d.managerConfirm, true);
        Click(d.sendButton);
        EXPECT_EQ(d.GetReturnCode(), DialogDone);
    }
    // The viewer refers to a local variable of this test, so it is removed before that variable
    // goes away.
    SetCabrilloFileViewer(nullptr);
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(viewed, wxString());
    const SmtpServer::Seen seen = server.Got();
    EXPECT_TRUE(seen.tls);
    // The log-in is a NUL, the user, a NUL and the password: 1 + 18 + 1 + 17 = 37 bytes. The
    // length is given because a plain C string would end at the first NUL and compare as empty.
    EXPECT_EQ(seen.logIn, std::string("\0vk3abc@example.org\0two words \"q\" 'x'", 37));
    // The sender receives a copy as well, after the manager.
    EXPECT_EQ(seen.rcpt, (std::vector<std::string>{"<alara-logs@example.org>", "<vk3abc@example.org>"}));
    EXPECT_NE(seen.data.find("Subject: VK3ABC\r\n"), std::string::npos);
    EXPECT_NE(seen.data.find("\r\nSent by Quon (Ver 4.13.1)\r\n"), std::string::npos);
    // Mail breaks Base64 text into lines of at most 76 characters, so only the first 60 are looked
    // for; they stand for the first 45 bytes of the log.
    EXPECT_NE(seen.data.find(Base64(LogText).substr(0, 60)), std::string::npos);
    // The account is stored under the station's call, the manager's address under the contest
    // code.
    EXPECT_EQ(ReadDynamic(settings.get(), wxT("/VK3ABC/"), "FrmEmail", wxString()), wxT("vk3abc@example.org"));
    EXPECT_EQ(ReadDynamic(settings.get(), wxT("/VK3ABC/"), "Paswrd", wxString()), wxT("two words \"q\" 'x'"));
    EXPECT_EQ(ReadDynamic(settings.get(), wxT("/ALARA/"), "ToEmail", wxString()), wxT("alara-logs@example.org"));

    // Next time the account is offered, but for ALARA the built-in manager again.
    SendDialog again(nullptr);
    again.DoSend(WriteLog(), wxT("ALARA"));
    EXPECT_EQ(again.senderText->GetValue(), wxT("vk3abc@example.org"));
    // Without settings to look in, ManagerAddress can give only the built-in address.
    EXPECT_EQ(again.managerText->GetValue(), ManagerAddress(nullptr, wxT("ALARA")));
}

// A failed sending still ends the dialog with DialogDone, but it must store neither the account
// nor the manager's address.
TEST_F(SubmitDialogsUi, RefusedMailShowsTheTranscriptAndKeepsTheSettings)
{
    Contest(2);
    TestCertificates certs(dir.path());
    ASSERT_TRUE(certs.ok);
    settings->Write(Key::SubmitCaFile, wxString::FromUTF8(certs.caFile));
    SmtpServer server(certs, false);
    wxString title, transcript;
    // Starts as true, so the later check for false also proves that the viewer was called.
    bool editable = true;
    // The transcript is read while the viewer runs, so the checks do not depend on the file still
    // existing after the click.
    SetCabrilloFileViewer([&](wxWindow*, const wxString& path, const wxString& t, bool e) {
        title = t;
        editable = e;
        std::string bytes;
        ReadFileWhole(path, bytes);
        transcript = wxString::FromUTF8(bytes);
    });
    SendDialog d(nullptr);
    d.DoSend(WriteLog(), wxT("QRPH"));
    d.senderText->SetValue(wxT("vk3abc@example.org"));
    d.passwordText->SetValue(wxT("wrong pw"));
    d.serverText->SetValue(wxString::FromUTF8(server.Url()));
    Tick(d.senderConfirm, true);
    Tick(d.managerConfirm, true);
    Click(d.sendButton);
    SetCabrilloFileViewer(nullptr);
    EXPECT_EQ(d.GetReturnCode(), DialogDone);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("Send NOT successful!   Viewing Sent Log"));
    EXPECT_EQ(asker.asked[0].caption, wxT("Send eMail Run Error:"));
    EXPECT_EQ(title, wxT("Sent eMail Error Log"));
    EXPECT_FALSE(editable);
    // 535 is the SMTP reply to a failed log-in. The transcript must show it without giving away
    // the password.
    EXPECT_NE(transcript.Find(wxT("< 535")), wxNOT_FOUND) << transcript;
    EXPECT_EQ(transcript.Find(wxT("wrong pw")), wxNOT_FOUND);
    // The default "absent" tells an entry that was never written from one stored as empty text.
    for (const char* entry : {"FrmEmail", "Paswrd", "Server"})
        EXPECT_EQ(ReadDynamic(settings.get(), wxT("/VK3ABC/"), entry, wxT("absent")), wxT("absent")) << entry;
    EXPECT_EQ(ReadDynamic(settings.get(), wxT("/QRPH/"), "ToEmail", wxT("absent")), wxT("absent"));
}

// The clipboard and the stored page carry over from step to step here, so the order of the steps
// matters.
TEST_F(SubmitDialogsUi, WebPageLeavesTheLogOnTheClipboardUntilClosed)
{
    Contest(12);
    RecordingLauncher browser;
    PutOnClipboard(wxT("kept"));
    {
        // Closed before UPLOAD: the clipboard stays as it was.
        UpldOtDialog d(nullptr);
        d.DoUpldOt(WriteLog(), wxT("CQWW"));
        wxCommandEvent none;
        d.OnCancel(none);
        EXPECT_EQ(d.GetReturnCode(), DialogClosed);
    }
    EXPECT_EQ(ClipboardText(), wxT("kept"));

    UpldOtDialog d(nullptr);
    // Shortens the wait between launching the browser and the dialog's change to its closing
    // state; it has to be set before the upload click.
    d.launchWaitMs = 50;
    d.DoUpldOt(WriteLog(), wxT("CQWW"));
    EXPECT_EQ(d.urlText->GetValue(), SubmissionPage(nullptr, wxT("CQWW")));
    EXPECT_TRUE(HasLabel(&d, wxT("then click on the   \"Process\"   button to submit your log.")));
    EXPECT_FALSE(d.uploadButton->IsEnabled());
    EXPECT_TRUE(d.urlText->IsEnabled());
    d.urlText->SetValue(wxT("https://example.org/cqww/upload"));
    Tick(d.confirmCheck, true);
    EXPECT_TRUE(d.uploadButton->IsEnabled());
    EXPECT_FALSE(d.urlText->IsEnabled());
    ScreenshotIfAsked(d, "submit_web_page");

    // The browser refuses: told, nothing stored, the log already on the clipboard.
    browser.succeed = false;
    Click(d.uploadButton);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("Failed to launch default browser!"));
    EXPECT_EQ(asker.asked[0].caption, wxT("Upload Log Error:"));
    EXPECT_EQ(ReadDynamic(settings.get(), wxT("/CQWW/"), "URL", wxT("absent")), wxT("absent"));
    EXPECT_TRUE(d.uploadButton->IsEnabled());
    // Only web addresses go to the browser.
    browser.succeed = true;
    // The address is locked while Confirm is ticked, so the test does as an operator must: untick,
    // edit, tick again.
    Tick(d.confirmCheck, false);
    d.urlText->SetValue(wxT("file:///etc/passwd"));
    Tick(d.confirmCheck, true);
    Click(d.uploadButton);
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_EQ(asker.asked[1].text, wxT("Failed to launch default browser!"));
    // The single entry is the earlier refused launch, which was recorded too; the file address
    // never reached the launcher.
    EXPECT_EQ(browser.opened.size(), 1u);
    Tick(d.confirmCheck, false);
    d.urlText->SetValue(wxT("https://example.org/cqww/upload"));
    Tick(d.confirmCheck, true);

    browser.succeed = true;
    Click(d.uploadButton);
    EXPECT_EQ(browser.opened.back(), wxT("https://example.org/cqww/upload"));
    EXPECT_EQ(ClipboardText(), W(LogText));
    EXPECT_EQ(ReadDynamic(settings.get(), wxT("/CQWW/"), "URL", wxString()), wxT("https://example.org/cqww/upload"));
    EXPECT_FALSE(d.cancelButton->IsEnabled());  // waiting for the browser
    // The dialog removes its upload button once the wait is over, and the null pointer ends the
    // loop. At most 40 turns of 25 ms, about a second, are allowed for a wait of 50 ms.
    for (int i = 0; i < 40 && d.uploadButton; ++i)
        PumpEvents(25);
    EXPECT_EQ(d.uploadButton, nullptr);
    EXPECT_EQ(d.viewButton, nullptr);
    EXPECT_EQ(d.firstLine, nullptr);
    EXPECT_EQ(d.cancelButton->GetLabel(), wxT("Close"));
    EXPECT_TRUE(d.cancelButton->IsEnabled());
    EXPECT_EQ(d.secondLine->GetLabel(), wxT("WHEN THE DEFAULT INTERNET BROWSER IS RUNNING:"));
    EXPECT_TRUE(HasLabel(&d, wxT("(The clipboard will be cleared when this window is closed.)")));
    ScreenshotIfAsked(d, "submit_web_page_launched");
    Click(d.cancelButton);
    EXPECT_EQ(d.GetReturnCode(), DialogClosed);
    EXPECT_EQ(ClipboardText(), wxString());

    // The stored page is offered the next time; a code without a page says so.
    UpldOtDialog next(nullptr);
    next.launchWaitMs = 50;
    next.DoUpldOt(WriteLog(), wxT("CQWW"));
    EXPECT_EQ(next.urlText->GetValue(), wxT("https://example.org/cqww/upload"));
    // Esc empties the clipboard as Close does.
    Tick(next.confirmCheck, true);
    Click(next.uploadButton);
    EXPECT_EQ(ClipboardText(), W(LogText));
    // A char hook event is the one wx offers to the dialog before the focused control sees the
    // key.
    wxKeyEvent esc(wxEVT_CHAR_HOOK);
    esc.m_keyCode = WXK_ESCAPE;
    next.GetEventHandler()->ProcessEvent(esc);
    EXPECT_EQ(next.GetReturnCode(), DialogClosed);
    EXPECT_EQ(ClipboardText(), wxString());

    // A path wider than the dialog breaks after a folder separator.
    const std::string deep = dir.path() + "/a-rather-long-folder-name-for-logs/another-long-folder-name-2026";
    ASSERT_EQ(std::system(("mkdir -p '" + deep + "'").c_str()), 0);
    std::ofstream(deep + "/VK3ABC.LOG") << LogText;
    UpldOtDialog wide(nullptr);
    wide.DoUpldOt(wxString::FromUTF8(deep + "/VK3ABC.LOG"), wxT("CQWW"));
    wxString first, second;
    for (wxWindow* child : wide.GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            // The two parts of the path are told apart by position alone: y 40 holds the first
            // line, y 60 the second.
            if (label->GetPosition().y == 40)
                first = label->GetLabel();
            if (label->GetPosition().y == 60)
                second = label->GetLabel();
        }
    EXPECT_TRUE(first.EndsWith(wxT("/"))) << first;
    EXPECT_FALSE(second.empty());
    // Joined with nothing between them, the lines must give the path back, so the break neither
    // drops nor adds a character.
    EXPECT_EQ(first + second, wxString::FromUTF8(deep + "/VK3ABC.LOG"));
    UpldOtDialog unknown(nullptr);
    unknown.DoUpldOt(WriteLog(), wxT("XYZ"));
    EXPECT_EQ(unknown.urlText->GetValue(), wxT("<URL unknown!>"));
}

TEST_F(SubmitDialogsUi, SocietyUploadReachesTheServerAndTellsItsAnswer)
{
    Contest(7);
    TestCertificates certs(dir.path());
    ASSERT_TRUE(certs.ok);
    // The length of 17 is that of the answer "Log VK3ABC stored", which must turn up in the
    // message to the operator.
    HttpsServer server(certs,
                       "HTTP/1.1 201 Created\r\nContent-Length: 17\r\nConnection: close\r\n\r\nLog VK3ABC stored");
    settings->Write(Key::SubmitCaFile, wxString::FromUTF8(certs.caFile));
    // Only the host is set. The dialog adds the paths itself: put.php for the upload, and the
    // folder above it for the page opened in the browser.
    settings->Write(Key::SubmitSocietyHost, wxString::FromUTF8(server.Url("")));
    RecordingLauncher browser;
    UpldVUDialog d(nullptr);
    d.DoUpldVU(WriteLog());
    EXPECT_EQ(d.GetTitle(), wxT("Upload Log to WIA"));
    d.descriptionText->SetValue(wxT("revised"));
    ScreenshotIfAsked(d, "submit_field_day_upload");
    Click(d.uploadButton);
    EXPECT_EQ(d.GetReturnCode(), DialogDone);
    const std::string description = "revised";
    EXPECT_EQ(server.Method(), "PUT");
    EXPECT_EQ(server.Path(), "/members/contests/upload/put.php");
    EXPECT_EQ(server.Body(), UploadBody("VK3ABC.LOG", LogText, &description));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].caption, wxT("WIA Server Response:"));
    // Status 201 counts as success, not just 200, and the server's own text follows the heading.
    EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("Upload SUCCESSFUL!!\n\nLog VK3ABC stored\n")));
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], wxString::FromUTF8(server.Url("/members/contests/upload/")));
    EXPECT_EQ(settings->Read(Key::UploadDescription), wxT("revised"));

    // The society dialog of Remembrance Day has no description.
    UpldVKDialog vk(nullptr);
    // The dialog is only opened, not submitted; the label shows that the code RDC is turned into
    // the contest's name.
    vk.DoUpldVK(WriteLog(), wxT("RDC"));
    EXPECT_TRUE(HasLabel(&vk, wxT("Uploading Log for:  Remembrance Day")));
    ScreenshotIfAsked(vk, "submit_society_upload");
}
