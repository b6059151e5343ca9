/*
 * Draws the About box at fixed pixel positions and runs the check for a newer version, which its
 * button starts. The constructor only makes an empty dialog; DoAbout then creates the controls
 * that the version and check box handlers use, so it has to run before those handlers can.
 * CheckVersionWithNotice needs no dialog: it takes its settings from Shell().AppConfig and hands
 * back an outcome, which OnCheckVersion turns into a result line and, for a new version, a browser
 * launch. The closing handlers end the modal loop with one shared result code.
 */
#include "shell/about_ui.h"

#include "contests/contest_table.h"
#include "core/browser_launcher.h"
#include "core/dialog_end_ui.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "shell/app_art_ui.h"
#include "core/label_ui.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"
#include "shell/verchk.h"
#include "shell/verchk_net.h"

#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

namespace {

enum { IdAboutOk = 6000, IdCheckVersion = 6001, IdSilentCheck = 6002 };
constexpr int ResultClosed = 5101;

// A label whose right edge is at `right`.
wxStaticText* RightAligned(wxWindow* parent, const wxString& text, int right, int y, const wxFont& font)
{
    // The start is the right edge less the drawn width: with right at 370, a text 60 pixels wide
    // starts at 310. The width is measured in the same font the label gets, otherwise the edge
    // would shift.
    return MakeLabel(parent, text, wxPoint(right - DrawnTextWidth(parent, text, font), y), &font);
}

wxStaticText* Label(wxWindow* parent, const wxString& text, int x, int y, const wxFont* font = nullptr)
{
    return MakeLabel(parent, text, wxPoint(x, y), font);
}

wxHyperlinkCtrl* Link(wxWindow* parent, const wxString& label, const wxString& url, int x, int y, const wxFont& font)
{
    auto* link = new wxHyperlinkCtrl(parent, wxID_ANY, label, url, wxPoint(x, y));
    link->SetFont(font);
    // The 12 extra pixels leave room around the text; a height of -1 keeps the present height.
    link->SetSize(DrawnTextWidth(parent, label, font) + 12, -1);
    // A link opens on a click only: it never takes the keyboard, so Enter
    // goes to the box's buttons.
    if (GtkWidget* widget = static_cast<GtkWidget*>(link->GetHandle()))
        gtk_widget_set_can_focus(widget, FALSE);
    return link;
}

}  // namespace

wxBEGIN_EVENT_TABLE(AboutDialog, wxDialog)
    EVT_BUTTON(IdAboutOk, AboutDialog::OnCancel)
    EVT_BUTTON(IdCheckVersion, AboutDialog::OnCheckVersion)
    EVT_CHECKBOX(IdSilentCheck, AboutDialog::OnSilentCheck)
    EVT_CHAR_HOOK(AboutDialog::OnCharHook)
    EVT_RIGHT_UP(AboutDialog::OnRightUp)
    EVT_CLOSE(AboutDialog::OnCloseBox)
wxEND_EVENT_TABLE()

AboutDialog::AboutDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxT("About Quon"), wxDefaultPosition, wxSize(600, 600))
{
    // The controls are direct children of the dialog, so their events reach its event table.
    panel = this;
    CentreOnParent();
}

void AboutDialog::DoAbout()
{
    // The box is laid out at fixed places for Arial's widths.
    SetFont(PixelFont(9, wxFONTFAMILY_SWISS));
    // Read after SetFont, so that this copy is the new font and not the dialog's default.
    const wxFont dialogFont = GetFont();
    const wxFont text11 = PixelFont(11, wxFONTFAMILY_SWISS);

    new wxStaticBitmap(panel, wxID_ANY, QuonLogo(), wxPoint(20, 5), wxSize(180, 150));

    // Centred on x = 400: a title 100 pixels wide starts at 350.
    Label(panel, wxT("Quon"), 400 - DrawnTextWidth(panel, wxT("Quon"), *Font16Bold) / 2, 15, Font16Bold);

    RightAligned(panel, wxT("Version:"), 370, 100, *Font12Bold);
    Label(panel, ProgramVersionText(), 400, 100, Font12Bold);
    RightAligned(panel, wxT("Build Ref:"), 370, 130, *Font12Bold);
    // The compiler fills in the date and time at which this source file is compiled, so a build
    // that does not recompile it keeps the earlier reference.
    Label(panel, BuildReference(__DATE__, __TIME__), 400, 130, Font12Bold);

    Label(panel, wxT("Catering mainly for Australasian contests but"), 260, 170, &text11);
    Label(panel, wxT(" also supporting several international contests."), 260, 190, &text11);
    Label(panel, wxT("For information or assistance:"), 275, 230, &text11);
    Label(panel, wxT("eMail:  "), 275, 255, &text11);
    Link(panel, T(texts::MakerEmail), wxT("mailto:") + T(texts::MakerEmail), 340, 255, text11);
    Label(panel, wxT("Web:  "), 275, 290, &text11);
    Link(panel, wxT(" ") + T(texts::MakerWeb), T(texts::MakerWeb), 320, 290, text11);

    Label(panel, wxT("Supported Contests:"), 30, 170, Font11ArialBold);
    Label(panel, wxT("ZL Supported Contests:"), 220, 420, Font11ArialBold);
    Label(panel, wxT("Other:"), 220, 503, Font11ArialBold);
    // Each contest's line, as its descriptor gives it.
    for (int contest = 0; contest < ContestCount; ++contest) {
        // The list picks the column, 50 for Supported and 240 for every other shown list, each 20
        // pixels right of its heading. The descriptor's y alone decides whether a line in the
        // right column falls under the upper or the lower heading.
        const AboutLine& line = DescriptorOf(contest).about;
        if (line.list != AboutList::None)
            Label(panel, T(line.text), line.list == AboutList::Supported ? 50 : 240, line.y, &dialogFont);
    }

    okButton = new wxButton(panel, IdAboutOk, wxT("OK"), wxPoint(260, 350), wxSize(80, 30));
    okButton->SetFont(*Font12Bold);
    okButton->SetToolTip(wxT("Press to close About display."));
    // Enter closes the box.
    okButton->SetDefault();
    okButton->SetFocus();
    checkButton = new wxButton(panel, IdCheckVersion, wxT("Check for New Version"), wxPoint(400, 350),
                               wxSize(-1, 30));
    checkButton->SetFont(dialogFont);
    silentCheck = new wxCheckBox(panel, IdSilentCheck, wxT("Silent Auto Check on Start"), wxPoint(400, 395));
    silentCheck->SetFont(dialogFont);
    Settings* settings = Shell().AppConfig;
    // Without settings, or with any value but exactly "Yes", the box starts unticked.
    silentCheck->SetValue(settings && settings->Read(Key::VersionCheck) == wxT("Yes"));
    Label(panel, wxT("(No errors reported.)"), 430, 410, &dialogFont);
}

void AboutDialog::OnCancel(wxCommandEvent&) { EndModal(ResultClosed); }

void AboutDialog::OnCheckVersion(wxCommandEvent&)
{
    // Nothing in this handler enables the button again, so a second result line is not drawn over
    // the first.
    checkButton->Disable();
    const VersionCheckOutcome outcome = CheckVersionWithNotice(false);
    // With no version read there is nothing to compare, so neither result line appears and no
    // browser opens.
    if (!outcome.readOk)
        return;
    panel->SetFont(*Font12Bold);
    if (outcome.newVersion) {
        resultLabel = Label(panel, wxT("Update available - - Launching Web Browser!!"), 220, 320, Font12Bold);
        OpenDownloadPage();
    } else {
        resultLabel = Label(panel, wxT("Quon is up to date!!"), 320, 320, Font12Bold);
    }
}

void AboutDialog::OnSilentCheck(wxCommandEvent&)
{
    // Stored at each click, so the choice does not depend on how the box is closed.
    if (Settings* settings = Shell().AppConfig)
        settings->Write(Key::VersionCheck, silentCheck->GetValue() ? wxT("Yes") : wxT("No"));
}

void AboutDialog::OnCharHook(wxKeyEvent& event)
{
    DialogKey(event, [this] { EndModal(ResultClosed); });
}

void AboutDialog::OnRightUp(wxMouseEvent&) { EndModal(ResultClosed); }

void AboutDialog::OnCloseBox(wxCloseEvent&) { EndModal(ResultClosed); }

VersionCheckOutcome CheckVersionWithNotice(bool silent)
{
    VersionCheckOutcome outcome;
    Settings* settings = Shell().AppConfig;
    if (!settings)
        return outcome;
    // The fetcher and the notice are declared before the wrapper that refers to them: locals are
    // destroyed in reverse order, so both outlive it.
    std::unique_ptr<VersionFetcher> fetcher = MakeVersionFetcher(*settings);
    std::unique_ptr<wxBusyInfo> notice = std::make_unique<wxBusyInfo>(T(texts::CheckingVersion));
    // The notice must be gone before a failure is told.
    class ClosingFetcher : public VersionFetcher {
    public:
        ClosingFetcher(VersionFetcher& inner, std::unique_ptr<wxBusyInfo>& notice) : inner_(inner), notice_(notice) {}
        VersionFetchStatus Fetch(std::string& first8) override
        {
            const VersionFetchStatus status = inner_.Fetch(first8);
            // Resets the caller's own pointer through the reference, which closes the notice
            // before the status goes back. A further Fetch would find it empty, and resetting that
            // does nothing.
            notice_.reset();
            return status;
        }

    private:
        VersionFetcher& inner_;
        std::unique_ptr<wxBusyInfo>& notice_;
    } closing(*fetcher, notice);
    // The results are read right after construction, so the constructor does the whole check; it
    // fetches through the wrapper, not the inner fetcher.
    VersionCheck check(silent, closing);
    outcome.newVersion = check.newVersion;
    outcome.readOk = check.readOk;
    return outcome;
}

void OpenDownloadPage() { CurrentBrowserLauncher().Open(T(texts::MakerDownloadPage)); }
