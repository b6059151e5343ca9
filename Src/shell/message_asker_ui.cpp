#include "shell/message_asker_ui.h"

#include "shell/child_place_ui.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace {

// Room of the window manager's title bar beside the title: the window's
// icon and its buttons.
constexpr int TitleBarRoom = 160;

// A message box as wide as its title needs.  The theme's own box is as wide
// as its text and buttons, and a window manager shortens a longer title to
// a few letters ("ALA...ck!"); this box leaves room for the whole title.
class TitledMessageDialog : public wxGenericMessageDialog {
public:
    using wxGenericMessageDialog::wxGenericMessageDialog;

protected:
    void AddMessageDialogDetails(wxSizer* sizer) override
    {
        wxFont title = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        title.MakeBold();
        wxClientDC dc(this);
        dc.SetFont(title);
        const int width = dc.GetTextExtent(GetTitle()).x + TitleBarRoom;
        sizer->Add(width, 0);
    }
};

// The window a box stands in front of, centred on it: the dialog in front
// when one is open, else the main window once it is shown, never one of its
// log windows (a box centred on the small logging window would cover it at
// the corner of the screen).  (The toolkit looks for one itself only among
// windows already mapped on the screen, so a box asked for just after the
// main window is shown would get none and could open behind it.)
wxWindow* BoxParent()
{
    if (wxWindow* dialog = NewestModalDialog())
        return dialog;
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (top && top->IsShown())
        return top;
    if (wxWindow* active = wxGetActiveWindow())
        return wxGetTopLevelParent(active);
    return nullptr;
}

}  // namespace

Answer MessageBoxAsker::Ask(const wxString& text, const wxString& caption, int style)
{
    long flags = 0;
    if (style & AskYesNoCancel)
        flags |= wxYES_NO | wxCANCEL;
    else if (style & AskYesNo)
        flags |= wxYES_NO;
    else
        flags |= wxOK;
    if (style & AskIconError)
        flags |= wxICON_ERROR;
    else if (style & AskIconQuestion)
        flags |= wxICON_QUESTION;
    else if (style & AskIconExclamation)
        flags |= wxICON_EXCLAMATION;
    else if (style & AskIconInformation)
        flags |= wxICON_INFORMATION;
    if (style & AskCentre)
        flags |= wxCENTRE;
    if ((style & (AskYesNo | AskYesNoCancel)) && (style & AskNoDefault))
        flags |= wxNO_DEFAULT;
    TitledMessageDialog box(BoxParent(), text, caption, flags);
    // Esc (and the window's close button) never answers Yes: without a
    // Cancel button it answers No.
    if ((style & AskYesNo) && !(style & AskYesNoCancel))
        box.SetEscapeId(wxID_NO);
    switch (box.ShowModal()) {
    case wxID_YES:
        return Answer::Yes;
    case wxID_NO:
        return Answer::No;
    case wxID_CANCEL:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}
