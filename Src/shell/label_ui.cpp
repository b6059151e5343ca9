/*
 * Measures text through a client device context and sizes static labels to fit, with creation and
 * later text changes sharing one sizing step.
 */
#include "shell/label_ui.h"

#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/stattext.h>

namespace {

wxSize RoomFor(wxWindow* window, const wxString& text, const wxFont& font)
{
    wxClientDC dc(window);
    dc.SetFont(font);
    wxCoord w = 0, h = 0;
    // Empty text is measured as one space, so the label keeps a line's height; an extent of 40 by
    // 15 gives 46 by 17.
    dc.GetMultiLineTextExtent(text.empty() ? wxString(wxT(" ")) : text, &w, &h);
    return wxSize(w + 6, h + 2);
}

}  // namespace

wxStaticText* MakeLabel(wxWindow* parent, const wxString& text, const wxPoint& pos, const wxFont* font)
{
    auto* label = new wxStaticText(parent, wxID_ANY, wxEmptyString, pos, wxDefaultSize, wxST_NO_AUTORESIZE,
                                   wxT("staticText"));
    // Set before the text, because SetLabelText measures with the label's own font.
    label->SetFont(font ? *font : parent->GetFont());
    SetLabelText(label, text);
    return label;
}

void SetLabelText(wxStaticText* label, const wxString& text)
{
    if (!label)
        return;
    label->SetLabelText(text);  // '&' is shown, not taken as a mnemonic
    label->SetSize(RoomFor(label->GetParent(), text, label->GetFont()));
}

int DrawnTextWidth(wxWindow* window, const wxString& text, const wxFont& font)
{
    wxClientDC dc(window);
    dc.SetFont(font);
    wxCoord w = 0, h = 0;
    // The widest line counts, without the margin RoomFor adds.
    dc.GetMultiLineTextExtent(text, &w, &h);
    return w;
}
