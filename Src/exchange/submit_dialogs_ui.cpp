/*
 * Shows the modal dialogs through which a finished contest log is handed in, and starts the
 * transfer behind them. OpenSubmitDialog makes one dialog, calls its Do method, which creates the
 * controls and stores the log path, and only then shows it; the button handlers rely on that
 * order. The two society dialogs share Upload, the web-page dialog works through the clipboard and
 * the browser, and the mail dialog fills a MailRequest for SendMail. Addresses and texts the user
 * typed go back to the application's settings for the next time. Transfers run on the calling
 * thread, so the window does not react until they end.
 */
#include "exchange/submit_dialogs_ui.h"

#include "core/asker.h"
#include "core/browser_launcher.h"
#include "core/config_record.h"
#include "core/outside_file.h"
#include "core/fonts_ui.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/cabrillo_viewer.h"
#include "exchange/submission_net.h"
#include "exchange/submission_texts.h"
#include "core/label_ui.h"
#include "core/help_controller_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/datetime.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <sys/stat.h>

namespace {

// UploadButtons numbers its buttons firstId, firstId + 1 and firstId + 2, so the upload, view and
// cancel ids of the Vk and Vu groups must stay consecutive and in this order: 6319, 6320, 6321 and
// 6322, 6323, 6324.
enum {
    IdSendSend = 6279,
    IdSendView = 6280,
    IdSendCancel = 6281,
    IdSendHelp = 6282,
    IdSendConfirm = 6283,
    IdVkUpload = 6319,
    IdVkView = 6320,
    IdVkCancel = 6321,
    IdVuUpload = 6322,
    IdVuView = 6323,
    IdVuCancel = 6324,
    IdOtUpload = 6325,
    IdOtView = 6326,
    IdOtCancel = 6327,
    IdOtConfirm = 6328,
};

wxString W(const char* text) { return wxString::FromUTF8(text); }

// May be null: handlers that read or write through the pointer themselves test it first.
Settings* AppSettings() { return Shell().AppConfig; }

// Holds the replacement for the connection check; an empty function means the real check runs.
// Being a local static, it is built at first use and does not depend on the order in which files
// are initialised. The reference lets the setter assign to it.
std::function<bool()>& Gate()
{
    static std::function<bool()> gate;
    return gate;
}

Answer Tell(const wxString& text, const char* caption) { return CurrentAsker().Ask(text, W(caption), AskOk); }

// A text centred on x in the dialog's font of the moment.
wxStaticText* Centred(wxWindow* parent, const wxString& text, int x, int y)
{
    // A text 100 pixels wide centred on x = 250 starts at 200. The width is measured in the
    // parent's current font, so the font must be chosen before the call.
    return MakeLabel(parent, text, wxPoint(x - DrawnTextWidth(parent, text, parent->GetFont()) / 2, y));
}

// Changes the window's font for a stretch of code and puts the first one back on leaving, by
// whatever path. The Do methods switch fonts between groups of controls and need no clean-up of
// their own. The window must outlive the scope.
class FontScope {
public:
    explicit FontScope(wxWindow* window) : window_(window), saved_(window->GetFont()) {}
    ~FontScope() { window_->SetFont(saved_); }
    // A null or invalid font falls back to the saved one, so Use(nullptr) restores it early.
    void Use(const wxFont* font) { window_->SetFont(font && font->IsOk() ? *font : saved_); }

private:
    wxWindow* window_;
    wxFont saved_;
};

wxButton* MakeButton(wxWindow* parent, int id, const char* label, wxPoint at, wxSize size, const char* tip = nullptr)
{
    auto* button = new wxButton(parent, id, W(label), at, size);
    if (tip)
        button->SetToolTip(W(tip));
    return button;
}

void ShowHelp(const char* page)
{
    if (HelpController)
        HelpController->Display(W(page));
}

// The tallest a one-line box may grow to hold its face whole: the rows of
// these dialogs leave room for it.
constexpr int OneLineBoxHeight = 24;

// Esc ends the dialog, F1 opens its help page, other keys pass.
void HelpKeys(wxDialog* dialog, wxKeyEvent& event, const char* page)
{
    // A char hook sees keys before the focused control does; without Skip for the other keys,
    // typing would not reach the text boxes.
    if (event.GetKeyCode() == WXK_ESCAPE)
        FinishDialog(dialog, DialogClosed);
    else if (event.GetKeyCode() == WXK_F1)
        ShowHelp(page);
    else
        event.Skip();
}

void ViewFile(wxWindow* parent, const wxString& path, const wxString& title, bool editable)
{
    // The viewer is a registered function; while none is set, the call does nothing.
    if (GetCabrilloFileViewer())
        GetCabrilloFileViewer()(parent, path, title, editable);
}

// Only web addresses go to the browser.
bool OpenPage(const wxString& url)
{
    const wxString lower = url.Lower();
    if (!lower.StartsWith(wxT("https://")) && !lower.StartsWith(wxT("http://")))
        return false;
    return CurrentBrowserLauncher().Open(url);
}

// The upload of both society dialogs: the body to the server, the answer
// told, the page of uploaded logs opened.
void Upload(const wxString& logPath, const std::string* description)
{
    Settings* settings = AppSettings();
    std::string content;
    // Keeps its default values when the log cannot be read. JudgeUpload still gets it, so the user
    // is told a verdict in that case too.
    UploadAnswer answer;
    if (ReadOutsideFile(logPath, FileBound::ContactListing, content)) {
        const std::string body = UploadBody(ToLatin1(LogFileName(logPath)), content, description);
        // Lives to the end of this block, so the normal cursor is back before the answer is shown.
        wxBusyCursor busy;
        answer = PutUpload(std::string(UploadAddress(settings).utf8_str()), body, SubmitTransferOptions(settings));
    }
    const UploadVerdict verdict = JudgeUpload(answer);
    CurrentAsker().Ask(verdict.message, verdict.caption, AskOk);
    OpenPage(UploadedLogsPage(settings));  // a failure to launch is not told
}

// "mail.<sender_domain>" counts as a placeholder and so does an empty text; "mail.example.org:587"
// does not.
bool Placeholder(const wxString& text) { return text.empty() || text.Find('<') != wxNOT_FOUND; }

// UPLOAD, View Log and Cancel (the default) of both society dialogs, with
// ids from `firstId` on.
void UploadButtons(wxWindow* parent, int firstId, wxButton*& upload, wxButton*& view, wxButton*& cancel)
{
    upload = MakeButton(parent, firstId, texts::UpUpload, wxPoint(50, 135), wxSize(100, 50), texts::UpUploadTip);
    view = MakeButton(parent, firstId + 1, texts::UpViewLog, wxPoint(200, 135), wxSize(100, 50));
    cancel = MakeButton(parent, firstId + 2, texts::UpCancel, wxPoint(350, 135), wxSize(100, 50), texts::UpCancelTip);
    cancel->SetDefault();
}

void UploadNotes(wxWindow* parent)
{
    Centred(parent, W(texts::UpNote1), 250, 200);
    Centred(parent, W(texts::UpNote2), 250, 215);
    Centred(parent, W(texts::UpNote3), 250, 240);
}

}  // namespace

// ---------------------------------------------------------------------------

bool SubmitConnectionAvailable()
{
    // A gate answers in place of the network: no page is fetched while one is set.
    if (Gate())
        return Gate()();
    wxBusyCursor busy;
    // Two empty texts select the page and marker of the settings. The constructor returns once the
    // check is over, so the result can be read at once.
    CheckConnection check{wxString(), wxString()};
    const bool connected = check.result;
    CheckConnection::RemoveConnTestFile();
    return connected;
}

// Passing an empty function brings the real check back.
void SetSubmitConnectionGate(std::function<bool()> gate) { Gate() = std::move(gate); }

// Returns when the dialog has been closed. The dialogs live on the stack, so their handlers must
// not leave anything behind that still points to them. None shows nothing.
void OpenSubmitDialog(wxWindow* parent, SubmitDialogKind kind, const wxString& logPath, const wxString& code)
{
    switch (kind) {
    case SubmitDialogKind::Society: {
        UpldVKDialog dialog(parent);
        dialog.DoUpldVK(logPath, code);
        dialog.ShowModal();
        break;
    }
    case SubmitDialogKind::FieldDay: {
        UpldVUDialog dialog(parent);
        dialog.DoUpldVU(logPath);
        dialog.ShowModal();
        break;
    }
    case SubmitDialogKind::Email: {
        SendDialog dialog(parent);
        dialog.DoSend(logPath, code);
        dialog.ShowModal();
        break;
    }
    case SubmitDialogKind::WebPage: {
        UpldOtDialog dialog(parent);
        dialog.DoUpldOt(logPath, code);
        dialog.ShowModal();
        break;
    }
    case SubmitDialogKind::None:
        break;
    }
}

// ---------------------------------------------------------------------------
// Upload to the society's server.

UpldVKDialog::UpldVKDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::UpVkTitle), wxDefaultPosition, wxSize(500, 300),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    Bind(wxEVT_BUTTON, &UpldVKDialog::OnButtonUpload, this, IdVkUpload);
    Bind(wxEVT_BUTTON, &UpldVKDialog::OnButtonView, this, IdVkView);
    Bind(wxEVT_BUTTON, &UpldVKDialog::OnCancel, this, IdVkCancel);
    Bind(wxEVT_CHAR_HOOK, &UpldVKDialog::OnCharHook, this);
}

// Creates the controls, so it must run once, before ShowModal: a second call would lay another set
// over the first. The font is switched before each group because Centred measures with it.
void UpldVKDialog::DoUpldVK(const wxString& path, const wxString& code)
{
    FontScope font(this);
    font.Use(Font13Bold);
    wxString heading = W(texts::UpVkHeading);
    // The comparison is exact, case included; with another code the heading names no contest.
    if (code == wxT("RDC"))
        heading += W(texts::UpRdName);
    else if (code == wxT("TTLB"))
        heading += W(texts::UpTtlbName);
    Centred(this, heading, 250, 25);
    logPath = path;
    Centred(this, LogFileName(path), 250, 80);
    font.Use(Font11ArialBold);
    UploadButtons(this, IdVkUpload, uploadButton, viewButton, cancelButton);
    font.Use(Font10Bold);
    UploadNotes(this);
}

void UpldVKDialog::OnButtonUpload(wxCommandEvent&)
{
    Upload(logPath, nullptr);
    // The dialog closes whatever the verdict was; another try means opening it again.
    FinishDialog(this, DialogDone);
}

void UpldVKDialog::OnButtonView(wxCommandEvent&) { ViewFile(this, logPath, W(texts::UpVkViewTitle), true); }

void UpldVKDialog::OnCharHook(wxKeyEvent& event) { HelpKeys(this, event, "uploads.htm"); }

UpldVUDialog::UpldVUDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::UpVuTitle), wxDefaultPosition, wxSize(500, 300),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    Bind(wxEVT_BUTTON, &UpldVUDialog::OnButtonUpload, this, IdVuUpload);
    Bind(wxEVT_BUTTON, &UpldVUDialog::OnButtonView, this, IdVuView);
    Bind(wxEVT_BUTTON, &UpldVUDialog::OnCancel, this, IdVuCancel);
    Bind(wxEVT_CHAR_HOOK, &UpldVUDialog::OnCharHook, this);
}

void UpldVUDialog::DoUpldVU(const wxString& path)
{
    FontScope font(this);
    font.Use(Font13Bold);
    Centred(this, W(texts::UpVuHeading), 250, 15);
    logPath = path;
    Centred(this, LogFileName(path), 250, 40);
    // The box starts with the description stored at the last upload, or empty without settings.
    const wxString description = AppSettings() ? AppSettings()->Read(Key::UploadDescription) : wxString();
    font.Use(Font11ArialBold);
    descriptionText = new wxTextCtrl(this, wxID_ANY, description, wxPoint(90, 70), wxSize(300, -1));
    UploadButtons(this, IdVuUpload, uploadButton, viewButton, cancelButton);
    font.Use(Font10Bold);
    Centred(this, W(texts::UpVuOptional), 240, 100);
    UploadNotes(this);
    FitOneLineBoxes(this, OneLineBoxHeight);
}

void UpldVUDialog::OnButtonUpload(wxCommandEvent&)
{
    const wxString text = descriptionText->GetValue();
    // Stored before the transfer, so the text is still there for another try when the upload
    // fails.
    if (AppSettings())
        AppSettings()->Write(Key::UploadDescription, text);
    // The body takes Latin-1 bytes. Upload gets a pointer to this local, which lives until it
    // returns; an empty description is still passed as a pointer, unlike the nullptr of the Vk
    // dialog.
    const std::string description = ToLatin1(text);
    Upload(logPath, &description);
    FinishDialog(this, DialogDone);
}

void UpldVUDialog::OnButtonView(wxCommandEvent&) { ViewFile(this, logPath, W(texts::UpVuViewTitle), true); }

void UpldVUDialog::OnCharHook(wxKeyEvent& event) { HelpKeys(this, event, "uploads.htm"); }

// ---------------------------------------------------------------------------
// The organiser's web page.

UpldOtDialog::UpldOtDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::OtTitle), wxDefaultPosition, wxSize(600, 500),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      waitTimer_(this)
{
    CentreOnParent(wxBOTH);
    Bind(wxEVT_BUTTON, &UpldOtDialog::OnButtonUpload, this, IdOtUpload);
    Bind(wxEVT_BUTTON, &UpldOtDialog::OnButtonView, this, IdOtView);
    Bind(wxEVT_BUTTON, &UpldOtDialog::OnCancel, this, IdOtCancel);
    Bind(wxEVT_CHECKBOX, &UpldOtDialog::OnCheckConfirm, this, IdOtConfirm);
    Bind(wxEVT_CHAR_HOOK, &UpldOtDialog::OnCharHook, this);
    Bind(wxEVT_RIGHT_UP, &UpldOtDialog::OnRightUp, this);
    // The close box takes the same way out as Cancel, so the clipboard is cleared there too.
    Bind(wxEVT_CLOSE_WINDOW, &UpldOtDialog::OnCloseBox, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Launched(); });
}

// A wait still running must not send its event to a dialog that is being destroyed.
UpldOtDialog::~UpldOtDialog() { waitTimer_.Stop(); }

void UpldOtDialog::DoUpldOt(const wxString& path, const wxString& code)
{
    FontScope font(this);
    font.Use(Font13Bold);
    Centred(this, W(texts::OtHeading), 300, 15);
    logPath = path;
    // Settings group of the contest: code "RDC" gives "/RDC/".
    codeGroup = wxT("/") + code + wxT("/");
    const wxString page = SubmissionPage(AppSettings(), code);
    const wxString pageButton = SubmissionPageButton(code);

    // The path in blue, on two lines when it is wider than 590 pixels.
    const wxColour blue(wxT("BLUE"));
    const wxFont& f = GetFont();
    auto width = [&](const wxString& text) { return DrawnTextWidth(this, text, f); };
    wxString head = path, tail;
    // Moves the last part of the path from head to tail until the head fits. "/home/op/logs/a.log"
    // becomes "/home/op/logs" and "/a.log"; if that is still too wide, "/home/op" and
    // "/logs/a.log". Find gives the last slash; the test for > 0 stops at a leading slash or when
    // there is none, so the loop ends and the head is not emptied.
    while (width(head) > 590 && head.Find('/', true) > 0) {
        const size_t cut = static_cast<size_t>(head.Find('/', true));
        tail = head.Mid(cut) + tail;
        head = head.Left(cut);
    }
    if (tail.empty()) {
        Centred(this, path, 300, 40)->SetForegroundColour(blue);
    } else {
        // The slash at the cut is shown at the end of the first line and dropped from the start of
        // the second.
        MakeLabel(this, head + wxT("/"), wxPoint(300 - width(head) / 2, 40))->SetForegroundColour(blue);
        MakeLabel(this, tail.Mid(1), wxPoint(300 - width(tail) / 2, 60))->SetForegroundColour(blue);
    }

    font.Use(Font11ArialBold);
    MakeLabel(this, W(texts::OtUrlLabel), wxPoint(40, 90));
    urlText = new wxTextCtrl(this, wxID_ANY, page, wxPoint(40, 120), wxSize(300, -1));
    confirmCheck = new wxCheckBox(this, IdOtConfirm, W(texts::OtConfirm), wxPoint(400, 125));
    firstLine = MakeLabel(this, W(texts::OtLine1), wxPoint(40, 170));
    secondLine = MakeLabel(this, W(texts::OtLine2), wxPoint(40, 200));
    MakeLabel(this, W(texts::OtLine3), wxPoint(40, 240));
    MakeLabel(this, W(texts::OtLine4), wxPoint(40, 260));
    MakeLabel(this, W(texts::OtLine5), wxPoint(40, 280));
    MakeLabel(this, W(texts::OtLine6), wxPoint(40, 300));
    MakeLabel(this, W(texts::OtLine7), wxPoint(40, 330));
    MakeLabel(this, W(texts::OtLine8Head) + pageButton + W(texts::OtLine8Tail), wxPoint(40, 350));
    uploadButton = MakeButton(this, IdOtUpload, texts::UpUpload, wxPoint(50, 400), wxSize(100, 50), texts::UpUploadTip);
    viewButton = MakeButton(this, IdOtView, texts::UpViewLog, wxPoint(250, 400), wxSize(100, 50));
    cancelButton =
        MakeButton(this, IdOtCancel, texts::UpCancel, wxPoint(450, 400), wxSize(100, 50), texts::UpCancelTip);
    cancelButton->SetDefault();
    // Called by hand to set the first state: nothing ticked, upload off, address open. The handler
    // uses urlText, confirmCheck and uploadButton, so it must come after they are made.
    wxCommandEvent none;
    OnCheckConfirm(none);
    font.Use(Font10Bold);
    hint = MakeLabel(this, W(texts::OtHint), wxPoint(10, 455));
    FitOneLineBoxes(this, OneLineBoxHeight);
}

// Ticking locks the address and frees the upload button, unticking does the reverse. So the
// address that is opened is the one that was confirmed.
void UpldOtDialog::OnCheckConfirm(wxCommandEvent&)
{
    const bool confirmed = confirmCheck->GetValue();
    uploadButton->Enable(confirmed);
    urlText->Enable(!confirmed);
    if (!confirmed)
        urlText->SetFocus();
}

void UpldOtDialog::OnButtonUpload(wxCommandEvent&)
{
    std::string bytes;
    ReadOutsideFile(logPath, FileBound::ContactListing, bytes);
    // The text ends at the first NUL: the bytes "ab\0cd" would be copied as "ab".
    const size_t nul = bytes.find('\0');
    if (nul != std::string::npos)
        bytes.resize(nul);
    // Tells EndClearingClipboard whether the log was put on the clipboard; reset here because the
    // button can be pressed again after a failure.
    clipboardFilled = false;
    if (!wxTheClipboard->Open()) {
        Tell(W(texts::OtNoClipboard), texts::OtErrorCaption);
        return;
    }
    wxTheClipboard->Clear();
    // SetData takes over the data object, so it is not deleted here, not even on failure. After a
    // successful Open the clipboard must be closed on both paths.
    if (!wxTheClipboard->SetData(new wxTextDataObject(FromLatin1(bytes)))) {
        Tell(W(texts::OtCopyFailed), texts::OtErrorCaption);
        wxTheClipboard->Close();
        return;
    }
    wxTheClipboard->Close();
    // Set before the browser is tried, so a log already copied is cleared on closing even when the
    // launch fails.
    clipboardFilled = true;
    if (!OpenPage(urlText->GetValue())) {
        Tell(W(texts::OtNoBrowser), texts::OtErrorCaption);
        return;
    }
    // The address is stored only after the browser accepted it.
    if (AppSettings())
        WriteDynamic(AppSettings(), codeGroup, "URL", urlText->GetValue());
    // The browser takes a while to come up: the controls wait, the window
    // stays live.
    urlText->Disable();
    confirmCheck->Disable();
    uploadButton->Disable();
    viewButton->Disable();
    cancelButton->Disable();
    // At least 1 ms, so a wait of 0 still goes through the timer. Launched then runs from the
    // event loop and not inside this click handler, which matters because it destroys the clicked
    // button.
    waitTimer_.StartOnce(launchWaitMs > 0 ? launchWaitMs : 1);
}

// Turns the dialog into its second state, in which only Close is left to press. The address and
// the check box stay disabled: OnCheckConfirm would otherwise reach for uploadButton, which is
// gone. The pointers of destroyed controls are set to null so that they do not dangle.
void UpldOtDialog::Launched()
{
    uploadButton->Destroy();
    uploadButton = nullptr;
    viewButton->Destroy();
    viewButton = nullptr;
    cancelButton->SetLabel(W(texts::OtClose));
    cancelButton->Enable();
    firstLine->Destroy();
    firstLine = nullptr;
    SetLabelText(secondLine, W(texts::OtBrowserRunning));
    hint->Destroy();
    hint = nullptr;
    // The font is given outright, because the FontScope of DoUpldOt ended long before.
    hint = MakeLabel(this, W(texts::OtClipboardNote), wxPoint(40, 405), Font10Bold);
}

void UpldOtDialog::OnButtonView(wxCommandEvent&) { ViewFile(this, logPath, W(texts::OtViewTitle), true); }

// The way out for Cancel, right click, close box and Esc. These also work during the wait, so the
// timer is stopped first; otherwise Launched could still run for a finished dialog. The clipboard
// is touched only when the log was put there.
void UpldOtDialog::EndClearingClipboard()
{
    waitTimer_.Stop();
    if (clipboardFilled && wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    FinishDialog(this, DialogClosed);
}

void UpldOtDialog::OnCancel(wxCommandEvent&) { EndClearingClipboard(); }
void UpldOtDialog::OnRightUp(wxMouseEvent&) { EndClearingClipboard(); }
void UpldOtDialog::OnCloseBox(wxCloseEvent&) { EndClearingClipboard(); }

// Does not use HelpKeys: its Esc would finish the dialog without stopping the timer or clearing
// the clipboard.
void UpldOtDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        EndClearingClipboard();
    else if (event.GetKeyCode() == WXK_F1)
        ShowHelp("submit.htm#Upload");
    else
        event.Skip();
}

// ---------------------------------------------------------------------------
// E-mail to the contest manager.

SendDialog::SendDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::MlTitle), wxDefaultPosition, wxSize(500, 600),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    Bind(wxEVT_BUTTON, &SendDialog::OnButtonSend, this, IdSendSend);
    Bind(wxEVT_BUTTON, &SendDialog::OnButtonView, this, IdSendView);
    Bind(wxEVT_BUTTON, &SendDialog::OnCancel, this, IdSendCancel);
    Bind(wxEVT_BUTTON, &SendDialog::OnButtonHelp, this, IdSendHelp);
    Bind(wxEVT_CHECKBOX, &SendDialog::OnCheckConfirm, this, IdSendConfirm);
    Bind(wxEVT_CHAR_HOOK, &SendDialog::OnCharHook, this);
}

void SendDialog::DoSend(const wxString& path, const wxString& code)
{
    Settings* settings = AppSettings();
    FontScope font(this);
    font.Use(Font13Bold);
    Centred(this, W(texts::MlHeading), 250, 10);
    logPath = path;
    // The account is stored under the own call and the manager's address under the contest code,
    // so one account serves several contests.
    const wxString ownCall = GetField(Config().cf_OwnCall);
    ownCallGroup = wxT("/") + ownCall + wxT("/");
    codeGroup = wxT("/") + code + wxT("/");
    const wxString manager = ManagerAddress(settings, code);
    messageBody = MailBody(code);

    font.Use(Font11ArialBold);
    MakeLabel(this, W(texts::MlSenderLabel), wxPoint(50, 40));
    MakeLabel(this, W(texts::MlSenderNote), wxPoint(40, 60));
    // The placeholder appears when nothing is stored; OnButtonSend recognises it by its '<'.
    senderText =
        new wxTextCtrl(this, wxID_ANY, ReadDynamic(settings, ownCallGroup, "FrmEmail", W(texts::MlSenderPlaceholder)),
                       wxPoint(60, 85), wxSize(300, -1));
    MakeLabel(this, W(texts::MlPasswordLabel), wxPoint(50, 120));
    passwordText =
        new wxTextCtrl(this, wxID_ANY, ReadDynamic(settings, ownCallGroup, "Paswrd", W(texts::MlPasswordPlaceholder)),
                       wxPoint(60, 140), wxSize(300, -1), wxTE_PASSWORD);
    MakeLabel(this, W(texts::MlServerLabel), wxPoint(50, 175));
    serverText =
        new wxTextCtrl(this, wxID_ANY, ReadDynamic(settings, ownCallGroup, "Server", W(texts::MlServerPlaceholder)),
                       wxPoint(60, 195), wxSize(300, -1));
    // Both check boxes carry IdSendConfirm, so one binding and one handler serve them; the handler
    // reads both and need not know which was clicked.
    senderConfirm = new wxCheckBox(this, IdSendConfirm, W(texts::OtConfirm), wxPoint(400, 100));
    MakeLabel(this, W(texts::MlManagerLabel), wxPoint(50, 240));
    managerText = new wxTextCtrl(this, wxID_ANY, manager, wxPoint(60, 260), wxSize(300, -1));
    managerConfirm = new wxCheckBox(this, IdSendConfirm, W(texts::OtConfirm), wxPoint(400, 265));
    MakeLabel(this, W(texts::MlSubjectLabel), wxPoint(50, 320));
    MakeLabel(this, ownCall, wxPoint(90, 340));
    MakeLabel(this, messageBody, wxPoint(240, 340));
    MakeLabel(this, W(texts::MlAttachmentLabel), wxPoint(50, 365));
    MakeLabel(this, LogFileName(path), wxPoint(90, 385));
    helpButton = MakeButton(this, IdSendHelp, texts::MlHelp, wxPoint(400, 160), wxSize(50, 50));
    sendButton = MakeButton(this, IdSendSend, texts::MlSend, wxPoint(50, 425), wxSize(100, 50), texts::MlSendTip);
    viewButton = MakeButton(this, IdSendView, texts::UpViewLog, wxPoint(200, 425), wxSize(100, 50));
    cancelButton =
        MakeButton(this, IdSendCancel, texts::UpCancel, wxPoint(350, 425), wxSize(100, 50), texts::MlCancelTip);
    cancelButton->SetDefault();

    font.Use(Font10Bold);
    MakeLabel(this, W(texts::MlBccNote), wxPoint(60, 290));
    MakeLabel(this, W(texts::MlConfirmNote), wxPoint(60, 480));
    Centred(this, W(texts::MlNote1), 250, 505);
    Centred(this, W(texts::MlNote2), 250, 520);
    Centred(this, W(texts::MlNote3), 250, 545);
    font.Use(nullptr);
    FitOneLineBoxes(this, OneLineBoxHeight);
    // Sets the first state and needs the controls above to exist: with both boxes unticked the
    // fields are open and SEND is disabled.
    wxCommandEvent none;
    OnCheckConfirm(none);
}

// The first tick covers sender, password and server together, the second the manager's address.
// With only the first ticked, three fields are locked, the manager's stays open and SEND stays
// disabled.
void SendDialog::OnCheckConfirm(wxCommandEvent&)
{
    const bool sender = senderConfirm->GetValue(), manager = managerConfirm->GetValue();
    senderText->Enable(!sender);
    passwordText->Enable(!sender);
    serverText->Enable(!sender);
    managerText->Enable(!manager);
    sendButton->Enable(sender && manager);
}

void SendDialog::OnButtonSend(wxCommandEvent&)
{
    Settings* settings = AppSettings();
    const wxString sender = senderText->GetValue().Strip(wxString::both);
    const wxString server = serverText->GetValue().Strip(wxString::both);
    // The dialog stays open here, so the user can untick, correct the fields and try again.
    if (Placeholder(sender) || Placeholder(server)) {
        Tell(W(texts::MlNotConfigured), texts::MlRunErrorCaption);
        return;
    }
    MailRequest request;
    request.server = std::string(server.utf8_str());
    // The sender's address is also the log-in name.
    request.user = request.from = std::string(sender.utf8_str());
    request.to = std::string(managerText->GetValue().Strip(wxString::both).utf8_str());
    // Taken as typed, without stripping, since spaces may belong to a password.
    const wxString password = passwordText->GetValue();
    // A placeholder left in the box leaves request.password empty, and SendMail then skips the
    // log-in.
    if (password != W(texts::MlPasswordPlaceholder))
        request.password = std::string(password.utf8_str());
    request.options = SubmitTransferOptions(settings);
    MailMessage& m = request.message;
    m.from = request.from;
    m.to = request.to;
    m.subject = std::string(GetField(Config().cf_OwnCall).utf8_str());
    m.body = std::string(messageBody.utf8_str());
    m.attachmentName = ToLatin1(LogFileName(logPath));
    ReadOutsideFile(logPath, FileBound::ContactListing, m.attachment);
    m.date = std::string(wxDateTime::Now().Format(wxT("%a, %d %b %Y %H:%M:%S %z"), wxDateTime::UTC).utf8_str());
    // The time in milliseconds makes the boundary differ from one mail to the next.
    m.boundary = "quon-" + std::to_string(wxGetUTCTimeMillis().GetValue());
    MailResult result;
    {
        // The block ends the busy cursor before a message or the viewer appears.
        wxBusyCursor busy;
        result = SendMail(request);
    }
    if (!result.sent) {
        Tell(W(texts::MlNotSent), texts::MlRunErrorCaption);
        // The transcript goes to the viewer from a private file of its own,
        // removed afterwards.
        const wxString temp = wxFileName::CreateTempFileName(wxT("quon-mail"));
        // An empty name means that no temporary file could be made; the transcript is then not
        // shown.
        if (!temp.empty()) {
            ::chmod(temp.utf8_str(), 0600);
            // Opened only after the mode was set to owner read and write, so the transcript is not
            // written under a wider one.
            wxFile file(temp, wxFile::write);
            file.Write(result.transcript.data(), result.transcript.size());
            // Closed first, so that the viewer opens a complete file.
            file.Close();
            // Shown read-only. The file is removed as soon as ViewFile returns, so a viewer must
            // have read it by then.
            ViewFile(this, temp, W(texts::MlErrorLogTitle), false);
            wxRemoveFile(temp);
        }
    } else if (settings) {
        // Stored only after a successful send, so details that did not work do not replace those
        // that did. Sender and server are stored stripped, the password as it stood in the box.
        WriteDynamic(settings, ownCallGroup, "FrmEmail", sender);
        WriteDynamic(settings, ownCallGroup, "Paswrd", password);
        WriteDynamic(settings, ownCallGroup, "Server", server);
        WriteDynamic(settings, codeGroup, "ToEmail", managerText->GetValue());
        settings->Flush();
    }
    // Reached after a failed send as well; only the early return for missing details keeps the
    // dialog open.
    FinishDialog(this, DialogDone);
}

void SendDialog::OnButtonView(wxCommandEvent&) { ViewFile(this, logPath, W(texts::MlViewTitle), true); }

void SendDialog::OnButtonHelp(wxCommandEvent&) { ShowHelp("submit.htm#Email"); }

void SendDialog::OnCharHook(wxKeyEvent& event) { HelpKeys(this, event, "submit.htm#Email"); }
