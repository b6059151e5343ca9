/*
 * Small helpers the contests' form layouts build on: font, bold label, list of labels, country
 * text. None keeps state between calls.
 */
#include "contests/edit_form_ui.h"

#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "core/number_text.h"

#include <wx/font.h>
#include <wx/window.h>

void SetFontIf(wxWindow* window, const wxFont* font)
{
    if (font && font->IsOk())
        window->SetFont(*font);
}

wxStaticText* MakeFormLabel(wxWindow* window, const wxString& text, const wxPoint& pos)
{
    // The label is made while the window carries the bold font; without the restore, later
    // controls would inherit it.
    const wxFont before = window->GetFont();
    SetFontIf(window, Font11ArialBold);
    wxStaticText* label = MakeLabel(window, text, pos);
    window->SetFont(before);
    return label;
}

std::vector<wxString> FormLabels(const char* const* list, std::size_t n)
{
    std::vector<wxString> labels;
    for (std::size_t i = 0; i < n; ++i)
        labels.push_back(T(list[i]));
    return labels;
}

wxString StoredCountry(const LoadedQso& loaded)
{
    // Country "Poland" with continent "EU" gives "Poland (EU)".
    return Trimmed(loaded.country) + wxT(" (") + Trimmed(loaded.contnt) + wxT(")");
}
