// The entry fields of the main window: call sign, exchange sent, exchange
// received and name/comment, with their labels, key hints, the serial line
// and the entry-sequence check box.
#include "core/fonts_ui.h"
#include "shell/contest_dispatch.h"
#include "core/entry_rules.h"
#include "core/label_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <algorithm>

#include <gtk/gtk.h>

namespace {

// The fields take Enter and Tab themselves: Enter walks the entry, Tab is
// queued for the periodic routine.
constexpr long EntryFieldStyle = wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB;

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

msTextCtrl* MakeField(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, const char* tip)
{
    auto* field = new msTextCtrl(parent, id, wxEmptyString, pos, size, EntryFieldStyle, wxT("text"));
    field->SetToolTip(T(tip));
    g_signal_connect(field->GetHandle(), "query-tooltip", G_CALLBACK(TipOnlyInActiveWindow), nullptr);
    // GTK pads a text field more than the narrow fields of this layout allow.
    field->SetMargins(2);
    return field;
}

// Width of the sent-report field: 30, or what "599" needs in the panel's font
// where the toolkit draws wider, up to the serial line beside it.
int SentFieldWidth(wxWindow* panel, int serialX)
{
    const int needed = DrawnTextWidth(panel, wxT("599"), panel->GetFont()) + 10;
    return std::max(30, std::min(needed, serialX - 2 - 390));
}

}  // namespace

void QuonFrame::BuildEntryFields()
{
    const ContestConfig& record = Config();
    entryPanel->SetFont(*Font11ArialBold);

    callSignLabel = MakeLabel(entryPanel, T(texts::CallSignLabel), wxPoint(275, 20));
    f5Hint = MakeLabel(entryPanel, T(texts::F5Hint), wxPoint(275, 70));
    exchSentLabel = MakeLabel(entryPanel, T(texts::ExchSentLabel), wxPoint(390, 20));
    f6Hint = MakeLabel(entryPanel, T(texts::F6Hint), wxPoint(390, 70));
    nmbRcvdLabel = MakeLabel(entryPanel, T(texts::NmbRcvdLabel), wxPoint(470, 20));
    f7Hint = MakeLabel(entryPanel, T(texts::F7Hint), wxPoint(470, 70));
    nameCmntLabel = MakeLabel(entryPanel, T(texts::NameCmntLabel), wxPoint(555, 20));
    f8Hint = MakeLabel(entryPanel, T(texts::F8Hint), wxPoint(550, 70));

    callSign = MakeField(entryPanel, IdCallSign, wxPoint(275, 40), wxSize(105, 25), texts::CallSignTip);
    if (Font11SlashedZero)
        callSign->SetFont(*Font11SlashedZero);
    callSign->SetFocus();
    focusField = callSign;

    const int serialX = InfoLabel1X(record.cf_ContestNo);
    exchSent = MakeField(entryPanel, IdExchSent, wxPoint(390, 40), wxSize(SentFieldWidth(entryPanel, serialX), 25),
                         texts::ExchSentTip);
    exchSent->Offer(DefaultReport(0));
    exchSent->digitsOnly = 1;

    nmbRcvd = MakeField(entryPanel, IdNmbRcvd, wxPoint(470, 40), wxSize(70, 25), texts::NmbRcvdTip);
    nmbRcvd->digitsOnly = 1;

    if (record.cf_ReadOnly) {
        callSign->Disable();
        exchSent->Disable();
        nmbRcvd->Disable();
    }

    nameCmnt = MakeField(entryPanel, IdNameCmnt, wxPoint(550, 40), wxSize(110, 25), texts::NameCmntTip);

    infoLabel1 = MakeLabel(entryPanel, T(texts::FirstSerialShown), wxPoint(serialX, 45));

    entrySeqCheck = new wxCheckBox(entryPanel, IdEntrySeqCheck, wxEmptyString, wxPoint(645, 22), wxDefaultSize, 0,
                                   wxDefaultValidator, wxT("check"));
    entrySeqCheck->SetToolTip(T(texts::EntrySeqTip));
    entrySeqCheck->SetValue(record.cf_EntrySeq != 0);

    if (record.cf_ReadOnly)
        nameCmnt->Disable();
    for (msTextCtrl* field : {callSign, exchSent, nmbRcvd, nameCmnt})
        field->ServeKeysWith(this);
}
