#include "contests/frame_helpers_ui.h"

#include "core/fonts_ui.h"
#include "core/globls.h"
#include "core/frame_helpers.h"
#include "core/label_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/entry_screen_ui.h"
#include "core/shell_state.h"

#include <wx/choice.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

namespace {

wxColour ColourOf(const RgbColour& c) { return wxColour(c.red, c.green, c.blue); }

wxStaticBox* MakeGroupBox(wxWindow* parent, const wxString& title, int x, int y)
{
    auto* box = new wxStaticBox(parent, wxID_ANY, title, wxPoint(x, y), wxSize(200, 50), 0, wxT("groupBox"));
    box->SetFont(*Font11ArialBold);
    return box;
}

void SetStatusLine(wxStaticText* line, const wxString& text)
{
    if (!line)
        return;
    const StatusLineParts parts = SplitStatusLine(text);
    SetLabelText(line, parts.label);
    if (!parts.colourName.empty()) {
        // A name the colour database does not know leaves the colour as it was.
        const wxColour colour = wxTheColourDatabase->Find(parts.colourName);
        if (colour.IsOk())
            line->SetForegroundColour(colour);
    }
    line->Refresh();
}

}  // namespace

// ---------------------------------------------------------------------------

FrequencyBox::FrequencyBox(wxWindow* parent, const wxString& title, int x, int y)
{
    box = MakeGroupBox(parent, title, x, y);
    text = new msTextCtrl(parent, wxID_ANY, wxEmptyString, wxPoint(x + 10, y + 23), wxSize(150, 20), 0, wxT("text"));
    text->SetFont(*Font11ArialBold);
    text->digitsOnly = 1;
}

FrequencyBox::~FrequencyBox()
{
    if (text)
        text->Destroy();
    if (box)
        box->Destroy();
}

wxString FrequencyBox::GetValue() const
{
    const wxString typed = text ? text->GetValue() : wxString();
    return IsInteger(typed) ? typed : wxString();
}

void FrequencyBox::SetValue(const wxString& typed)
{
    if (text)
        text->SetValue(typed);
}

// ---------------------------------------------------------------------------

StatusBox::StatusBox(wxWindow* parent, const wxString& title, int x, int y, const wxString& line1Text,
                     const wxString& line2Text)
{
    box = MakeGroupBox(parent, title, x, y);
    line1 = MakeLabel(parent, wxEmptyString, wxPoint(x + 10, y + 23), Font11ArialBold);
    line2 = MakeLabel(parent, wxEmptyString, wxPoint(x + 160, y + 23), Font11ArialBold);
    SetLine1(line1Text);
    SetLine2(line2Text);
}

StatusBox::~StatusBox()
{
    if (line2)
        line2->Destroy();
    if (line1)
        line1->Destroy();
    if (box)
        box->Destroy();
}

void StatusBox::SetLine1(const wxString& text) { SetStatusLine(line1, text); }

void StatusBox::SetLine2(const wxString& text) { SetStatusLine(line2, text); }

// ---------------------------------------------------------------------------

ManFrqCheck::ManFrqCheck(const ScreenStrips& strips, const wxString& text)
{
    Shell().ManualFreqText = text;
    wxString selected;
    if (strips.bandBox && strips.bandBox->GetSelection() != wxNOT_FOUND)
        selected = strips.bandBox->GetStringSelection();
    const ManualFreqVerdict verdict = CheckManualFreq(text, selected);
    ok = verdict.ok ? 1 : 0;

    msTextCtrl* field = strips.freqBox ? strips.freqBox->text : nullptr;
    if (!field)
        return;
    switch (verdict.look) {
    case FreqLook::Plain:
        field->SetForegroundColour(*wxBLACK);
        field->SetBackgroundColour(*wxWHITE);
        break;
    case FreqLook::Good:
        field->SetForegroundColour(*wxBLUE);
        field->SetBackgroundColour(*wxWHITE);
        break;
    case FreqLook::Bad:
        field->SetForegroundColour(*wxWHITE);
        field->SetBackgroundColour(*wxRED);
        break;
    }
    field->Refresh();
}

SetEntryStatusColour::SetEntryStatusColour(const EntryFieldControls& fields, int code)
{
    const auto colours = EntryStatusColours(code);
    if (colours)
        SetEntryColours(fields, ColourOf(colours->text), ColourOf(colours->background));
}

SetEntryColours::SetEntryColours(const EntryFieldControls& fields, const wxColour& text, const wxColour& background)
{
    for (msTextCtrl* field : {fields.callSign, fields.exchSent, fields.nmbRcvd, fields.nameCmnt}) {
        if (!field)
            continue;
        field->SetBackgroundColour(background);
        field->SetForegroundColour(text);
        field->Refresh();
    }
}

namespace {

// The toolkit tells no closing of a choice's list that picked nothing: the
// combo box's own "popup-shown" property does.
void OnActivationListShown(GObject* combo, GParamSpec*, gpointer data)
{
    gboolean shown = FALSE;
    g_object_get(combo, "popup-shown", &shown, nullptr);
    if (shown)
        return;
    // After the list has given the focus back, and after the handler of a
    // pick has placed it in an entry field.
    const PanelRoles* frame = static_cast<const PanelRoles*>(data);
    frame->services.Window()->CallAfter([frame] {
        for (msTextCtrl* field : {frame->fields.callSign, frame->fields.exchSent, frame->fields.nmbRcvd,
                                  frame->fields.nameCmnt, frame->fields.fifthField})
            if (field && field->hasFocus)
                return;
        if (!frame->fields.callSign)
            return;
        frame->fields.focusField = frame->fields.callSign;
        frame->fields.callSign->SetFocus();
    });
}

// A field's tip shows only while the main window is the active one.  A
// window opened over it from the keyboard (F1's help) would otherwise bring
// the tip of the field under the resting pointer back up, over the clock
// beside the call field, and leave it there while that window is open.
gboolean TipOnlyInActiveWindow(GtkWidget* widget, gint, gint, gboolean, GtkTooltip*, gpointer)
{
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    if (!GTK_IS_WINDOW(top) || !gtk_window_is_active(GTK_WINDOW(top)))
        g_signal_stop_emission_by_name(widget, "query-tooltip");
    return FALSE;
}

}  // namespace

msTextCtrl* MakeEntryField(EntryFieldControls& fields, wxWindow* parent, int id, const wxPoint& pos,
                           const wxSize& size, const char* tip)
{
    // The fields take Enter and Tab themselves: Enter walks the entry, Tab
    // is queued for the periodic routine.
    auto* field = new msTextCtrl(parent, id, wxEmptyString, pos, size, wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB,
                                 wxT("text"));
    field->SetToolTip(wxString::FromUTF8(tip));
    g_signal_connect(field->GetHandle(), "query-tooltip", G_CALLBACK(TipOnlyInActiveWindow), nullptr);
    // GTK pads a text field more than the narrow fields of this layout allow.
    field->SetMargins(2);
    field->ServeKeysWith(&fields);
    return field;
}

void ReturnKeysWhenActivationListCloses(const PanelRoles& frame)
{
    if (!ActivationChoice)
        return;
    g_signal_connect(ActivationChoice->GetHandle(), "notify::popup-shown", G_CALLBACK(OnActivationListShown),
                     const_cast<PanelRoles*>(&frame)); // read back as const
}
