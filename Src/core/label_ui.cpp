#include "core/label_ui.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace {

wxSize RoomFor(wxWindow* window, const wxString& text, const wxFont& font)
{
    const wxSize extent = DrawnTextExtent(window, text.empty() ? wxString(wxT(" ")) : text, font);
    return wxSize(extent.x + 6, extent.y + 2);
}

// Room a pick list gives its drop-down arrow and its frame.
constexpr int ChoiceArrowRoom = 40;

// The height of a widget's border and padding, above and below together.
int VerticalFrame(GtkWidget* widget)
{
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder border{}, padding{};
    gtk_style_context_get_border(style, state, &border);
    gtk_style_context_get_padding(style, state, &padding);
    return border.top + border.bottom + padding.top + padding.bottom;
}

}  // namespace

wxStaticText* MakeLabel(wxWindow* parent, const wxString& text, const wxPoint& pos, const wxFont* font)
{
    // Made at its size: a label made without one is measured by the toolkit
    // first, for nothing.
    const wxFont face = font ? *font : parent->GetFont();
    auto* label = new wxStaticText(parent, wxID_ANY, wxEmptyString, pos, RoomFor(parent, text, face),
                                   wxST_NO_AUTORESIZE, wxT("staticText"));
    label->SetFont(face);
    label->SetLabelText(text);  // '&' is shown, not taken as a mnemonic
    return label;
}

void SetLabelText(wxStaticText* label, const wxString& text)
{
    if (!label)
        return;
    label->SetLabelText(text);  // '&' is shown, not taken as a mnemonic
    label->SetSize(RoomFor(label->GetParent(), text, label->GetFont()));
}

wxSize DrawnTextExtent(wxWindow* window, const wxString& text, const wxFont& font)
{
    // Line by line as a drawing context measures several lines: the widest
    // line, and the heights added up, an empty line as high as the line
    // before it (as a "W" when it comes first).  The window's own text
    // context measures: a drawing context made for each measure costs more
    // than the measure.
    wxCoord widest = 0, total = 0, lineHeight = 0, emptyLineHeight = 0;
    const auto measure = [&](const wxString& line, wxCoord* w, wxCoord* h) {
        window->GetTextExtent(line, w, h, nullptr, nullptr, &font);
    };
    wxString line;
    for (wxString::const_iterator c = text.begin();; ++c) {
        if (c == text.end() || *c == wxT('\n')) {
            if (line.empty()) {
                if (!emptyLineHeight)
                    emptyLineHeight = lineHeight;
                if (!emptyLineHeight) {
                    wxCoord unused = 0;
                    measure(wxT("W"), &unused, &emptyLineHeight);
                }
                total += emptyLineHeight;
            } else {
                wxCoord w = 0;
                measure(line, &w, &lineHeight);
                widest = std::max(widest, w);
                total += lineHeight;
            }
            if (c == text.end())
                break;
            line.clear();
        } else {
            line += *c;
        }
    }
    return wxSize(widest, total);
}

int DrawnTextWidth(wxWindow* window, const wxString& text, const wxFont& font)
{
    return DrawnTextExtent(window, text, font).x;
}

void FitToWholeLines(wxTextCtrl* box)
{
    if (!box || !box->IsMultiLine())
        return;
    auto* scrolled = static_cast<GtkWidget*>(box->GetHandle());
    GtkWidget* view = GTK_IS_BIN(scrolled) ? gtk_bin_get_child(GTK_BIN(scrolled)) : nullptr;
    if (!view || !GTK_IS_TEXT_VIEW(view))
        return;
    // A line of the view is as high as a line of its face.
    PangoLayout* layout = gtk_widget_create_pango_layout(view, "Ag");
    int lineWidth = 0, lineHeight = 0;
    pango_layout_get_pixel_size(layout, &lineWidth, &lineHeight);
    g_object_unref(layout);
    if (lineHeight <= 0)
        return;
    // The frame around the lines: the border of the scrolled window, the
    // view's own border and padding, and its margins.
    const int outer = VerticalFrame(scrolled);
    int frame = outer + VerticalFrame(view) + gtk_text_view_get_top_margin(GTK_TEXT_VIEW(view)) +
                gtk_text_view_get_bottom_margin(GTK_TEXT_VIEW(view));
    if (gtk_scrolled_window_get_shadow_type(GTK_SCROLLED_WINDOW(scrolled)) != GTK_SHADOW_NONE && outer == 0)
        frame += 2;  // the shadow drawn as a one-pixel line above and below
    const wxSize size = box->GetSize();
    const int lines = (size.y - frame) / lineHeight;
    if (lines > 0)
        box->SetSize(size.x, frame + lines * lineHeight);
}

void FitOneLineBoxes(wxWindow* parent, int maxHeight)
{
    for (wxWindow* child : parent->GetChildren()) {
        auto* box = dynamic_cast<wxTextCtrl*>(child);
        if (!box || box->IsMultiLine())
            continue;
        const int frame = VerticalFrame(static_cast<GtkWidget*>(box->GetHandle()));
        wxFont font = box->GetFont();
        wxClientDC dc(box);
        dc.SetFont(font);
        const int needed = dc.GetTextExtent(wxT("Ag")).y + frame;
        const wxSize size = box->GetSize();
        if (size.y >= needed)
            continue;
        if (needed <= maxHeight) {
            box->SetSize(size.x, needed);
            continue;
        }
        for (int pixels = font.GetPixelSize().y; pixels > 6; --pixels) {
            font.SetPixelSize(wxSize(0, pixels - 1));
            dc.SetFont(font);
            if (dc.GetTextExtent(wxT("Ag")).y + frame <= maxHeight)
                break;
        }
        box->SetFont(font);
        box->SetSize(size.x, maxHeight);
    }
}

void WidenChoiceToItems(wxChoice* list, int atLeast, int atMost)
{
    if (!list)
        return;
    int width = atLeast;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        width = std::max(width, list->GetTextExtent(list->GetString(i)).x + ChoiceArrowRoom);
    list->SetSize(std::min(width, atMost), -1);
}

wxChoice* MakeChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, int width,
                     const std::vector<wxString>& items)
{
    wxArrayString texts;
    for (const wxString& item : items)
        texts.Add(item);
    return new wxChoice(parent, id, pos, wxSize(width, -1), texts);
}
