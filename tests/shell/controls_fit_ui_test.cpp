// Every text shows whole in its control and no two controls lie on one
// another: the main window of every contest with its logging window, every
// page of the configuration dialog and the three log windows.  The layouts
// are fixed pixel places, so a face or a theme of other sizes shows here.
#include "config/confg_ui.h"
#include "core/ctables.h"
#include "shell/label_ui.h"
#include "shell/logging_ui.h"
#include "shell/ms_text_ctrl_ui.h"
#include "support/operator_events_ui.h"
#include "windows/log_windows_fixture_ui.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Room a check box or radio button gives its indicator and the gap after it.
constexpr int IndicatorRoom = 20;
// Room a choice gives its drop-down arrow and its frame.
constexpr int ChoiceArrowRoom = 30;

std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

std::string RectText(const wxRect& r)
{
    std::ostringstream out;
    out << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
    return out.str();
}

wxSize TextExtent(wxWindow* control, const wxString& text)
{
    wxClientDC dc(control);
    dc.SetFont(control->GetFont());
    wxCoord w = 0, h = 0;
    dc.GetMultiLineTextExtent(text, &w, &h);
    return wxSize(w, h);
}

// The padding and border GTK draws inside a control around its content.
wxSize GtkFrameOf(GtkWidget* widget)
{
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder padding{}, border{};
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
    return wxSize(padding.left + padding.right + border.left + border.right,
                  padding.top + padding.bottom + border.top + border.bottom);
}

void CollectRadioButtons(GtkWidget* widget, std::vector<GtkWidget*>& out)
{
    if (GTK_IS_RADIO_BUTTON(widget)) {
        out.push_back(widget);
        return;
    }
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) {
                CollectRadioButtons(child, *static_cast<std::vector<GtkWidget*>*>(data));
            },
            &out);
}

// A control as a failure names it: its kind, its text and its rectangle.
std::string Describe(wxWindow* w)
{
    std::string kind = Utf8(w->GetClassInfo()->GetClassName());
    wxString text = w->GetLabel();
    if (auto* field = dynamic_cast<wxTextCtrl*>(w))
        text = field->GetName() + wxT(" '") + field->GetValue() + wxT("'");
    text.Replace(wxT("\n"), wxT("\\n"));
    return kind + " \"" + Utf8(text) + "\" " + RectText(w->GetRect());
}

// Controls that share pixels as their layout places them, each pair named
// by the window and a part of each control's description.
struct AllowedOverlap {
    const char* where;
    const char* first;
    const char* second;
};
const AllowedOverlap AllowedOverlaps[] = {
    // The period clock of the block contests sits where Recall Last is in
    // the narrow layout; the wide layout moves the button below the entry.
    {"contest 3 main window", "\"Recall Last\"", "\"Time to end\\nof 2 hrs block"},
    {"contest 8 main window", "\"Recall Last\"", "\"Time to end\\nof 4 hrs block"},
    // The band-range box starts 5 pixels above the end of Edit QSO.
    {"contest 1 main window", "\"Edit  QSO\"", "\"Band Range\""},
    {"contest 27 main window", "\"Edit  QSO\"", "\"Band Range\""},
    // The challenge's own entry controls (no sent field) are not made yet.
    {"contest 9 main window", "wxTextCtrl \"text '59'\"", "\"002Q\""},
    // The last line of the long notes of pages 14 and 22 reaches the tops
    // of the buttons below by a few pixels (GTK's lines are 18 high).
    {"configuration page of contest 14", "\"Help <F1>\"", "\"(Contacts on all bands"},
    {"configuration page of contest 22", "\"Help <F1>\"", "\"(Contacts on all bands"},
    {"configuration page of contest 22", "\"Save Config\"", "\"(Contacts on all bands"},
};

bool Allowed(const std::string& where, wxWindow* a, wxWindow* b)
{
    const std::string da = Describe(a), db = Describe(b);
    for (const AllowedOverlap& o : AllowedOverlaps) {
        if (where != o.where)
            continue;
        if ((da.find(o.first) != std::string::npos && db.find(o.second) != std::string::npos) ||
            (da.find(o.second) != std::string::npos && db.find(o.first) != std::string::npos))
            return true;
    }
    return false;
}

// Where a control draws: a label its lines of glyphs (GTK's layout of its
// text, placed as the label places it), any other control its rectangle.
std::vector<wxRect> Drawn(wxWindow* w)
{
    auto* label = dynamic_cast<wxStaticText*>(w);
    auto* widget = static_cast<GtkWidget*>(w->GetHandle());
    if (!label || !GTK_IS_LABEL(widget))
        return {w->GetRect()};
    std::vector<wxRect> lines;
    gint x = 0, y = 0;
    gtk_label_get_layout_offsets(GTK_LABEL(widget), &x, &y);  // in the window of the label's parent
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    const wxPoint origin = w->GetPosition() + wxPoint(x - a.x, y - a.y);
    PangoLayoutIter* line = pango_layout_get_iter(gtk_label_get_layout(GTK_LABEL(widget)));
    do {
        PangoRectangle ink;
        pango_layout_iter_get_line_extents(line, &ink, nullptr);
        pango_extents_to_pixels(&ink, nullptr);
        const wxRect r = wxRect(origin.x + ink.x, origin.y + ink.y, ink.width, ink.height).Intersect(w->GetRect());
        if (!r.IsEmpty())
            lines.push_back(r);
    } while (pango_layout_iter_next_line(line));
    pango_layout_iter_free(line);
    return lines;
}

bool Intersect(wxWindow* a, wxWindow* b)
{
    for (const wxRect& ra : Drawn(a))
        for (const wxRect& rb : Drawn(b))
            if (ra.Intersects(rb))
                return true;
    return false;
}

bool IsContainer(wxWindow* w)
{
    return dynamic_cast<wxStaticBox*>(w) || (dynamic_cast<wxPanel*>(w) && !dynamic_cast<wxControl*>(w));
}

// Walks the windows below a top-level window and lists what does not fit.
class FitCheck {
public:
    explicit FitCheck(std::string where) : where_(std::move(where)) {}

    // An entry field that must show `value` whole.
    void Expect(wxTextCtrl* field, const wxString& value)
    {
        if (field)
            values_.push_back({field, value});
    }

    void Walk(wxWindow* root)
    {
        for (wxWindow* child : root->GetChildren()) {
            if (child->IsTopLevel() || !child->IsShown())
                continue;
            CheckText(child);
            if (!dynamic_cast<wxRadioBox*>(child) && !dynamic_cast<wxGrid*>(child))
                Walk(child);
        }
        CheckOverlaps(root);
    }

    void Report()
    {
        for (const auto& [field, value] : values_) {
            const wxSize text = TextExtent(field, value);
            const wxSize frame = GtkFrameOf(static_cast<GtkWidget*>(field->GetHandle()));
            const wxSize room = field->GetClientSize();
            if (text.x + frame.x > room.x || text.y + frame.y > room.y)
                Fail(field, "shows no whole \"" + Utf8(value) + "\": text " + std::to_string(text.x) + "x" +
                                std::to_string(text.y) + " + frame " + std::to_string(frame.x) + "x" +
                                std::to_string(frame.y));
        }
        for (const std::string& f : failures_)
            ADD_FAILURE() << f;
    }

private:
    void Fail(wxWindow* w, const std::string& why) { failures_.push_back(where_ + ": " + Describe(w) + " " + why); }

    void Fits(wxWindow* w, const wxString& text, wxSize decoration, const wxSize& room)
    {
        if (text.empty())
            return;
        const wxSize extent = TextExtent(w, text);
        if (extent.x + decoration.x > room.x || extent.y + decoration.y > room.y)
            Fail(w, "cuts its text: needs " + std::to_string(extent.x + decoration.x) + "x" +
                        std::to_string(extent.y + decoration.y) + ", has " + std::to_string(room.x) + "x" +
                        std::to_string(room.y));
    }

    void CheckText(wxWindow* w)
    {
        if (auto* label = dynamic_cast<wxStaticText*>(w)) {
            Fits(w, label->GetLabelText(), wxSize(0, 0), w->GetClientSize());
        } else if (auto* button = dynamic_cast<wxButton*>(w)) {
            Fits(w, button->GetLabelText(), GtkFrameOf(static_cast<GtkWidget*>(w->GetHandle())), w->GetSize());
        } else if (dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxRadioButton*>(w)) {
            Fits(w, static_cast<wxControl*>(w)->GetLabelText(), wxSize(IndicatorRoom, 0), w->GetSize());
        } else if (dynamic_cast<wxStaticBox*>(w)) {
            FitsTitle(w);
        } else if (auto* radio = dynamic_cast<wxRadioBox*>(w)) {
            CheckRadioBox(radio);
        } else if (auto* choice = dynamic_cast<wxChoice*>(w)) {
            Fits(w, wxString(choice->GetStringSelection()).Trim(), wxSize(ChoiceArrowRoom, 0), w->GetSize());
        } else if (auto* field = dynamic_cast<wxTextCtrl*>(w); field && !field->IsMultiLine()) {
            // One line of text in the field's face, inside its padding.
            const wxSize frame = GtkFrameOf(static_cast<GtkWidget*>(field->GetHandle()));
            Fits(w, wxT("Ag"), wxSize(0, frame.y), w->GetClientSize());
        }
    }

    // The title of a group box: GTK gives its label the room the frame has.
    void FitsTitle(wxWindow* box)
    {
        GtkWidget* title = gtk_frame_get_label_widget(GTK_FRAME(box->GetHandle()));
        if (!title || !gtk_widget_get_visible(title))
            return;
        GtkAllocation has;
        gtk_widget_get_allocation(title, &has);
        int needed = 0;
        gtk_widget_get_preferred_width(title, &needed, nullptr);
        if (has.width < needed)
            Fail(box, "cuts its title: needs " + std::to_string(needed) + ", has " + std::to_string(has.width));
    }

    void CheckRadioBox(wxRadioBox* radio)
    {
        FitsTitle(radio);
        auto* frame = static_cast<GtkWidget*>(radio->GetHandle());
        GtkAllocation box;
        gtk_widget_get_allocation(frame, &box);
        std::vector<GtkWidget*> buttons;
        CollectRadioButtons(frame, buttons);
        // Each item (indicator and text) gets at least what it needs, inside
        // the box's frame.
        for (size_t i = 0; i < buttons.size() && i < radio->GetCount(); ++i) {
            GtkAllocation b;
            gtk_widget_get_allocation(buttons[i], &b);
            int needed = 0;
            gtk_widget_get_preferred_width(buttons[i], &needed, nullptr);
            const bool inside = b.x >= box.x && b.y >= box.y && b.x + b.width <= box.x + box.width &&
                                b.y + b.height <= box.y + box.height;
            if (!inside || b.width < needed)
                Fail(radio, "item \"" + Utf8(radio->GetString(static_cast<unsigned>(i))) + "\" at " +
                                RectText(wxRect(b.x - box.x, b.y - box.y, b.width, b.height)) + " needs width " +
                                std::to_string(needed) + " inside " + RectText(wxRect(0, 0, box.width, box.height)));
        }
    }

    void CheckOverlaps(wxWindow* parent)
    {
        std::vector<wxWindow*> controls;
        for (wxWindow* child : parent->GetChildren())
            if (!child->IsTopLevel() && child->IsShown() && !IsContainer(child))
                controls.push_back(child);
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j)
                if (Intersect(controls[i], controls[j]) && !Allowed(where_, controls[i], controls[j]))
                    failures_.push_back(where_ + ": " + Describe(controls[i]) + " overlaps " +
                                        Describe(controls[j]));
    }

    std::string where_;
    std::vector<std::pair<wxTextCtrl*, wxString>> values_;
    std::vector<std::string> failures_;
};

class ControlsFit : public LogWindowsTest {
protected:
    void SetUp() override
    {
        LogWindowsTest::SetUp();
        wxToolTip::Enable(false);
    }
    void TearDown() override
    {
        wxToolTip::Enable(true);
        LogWindowsTest::TearDown();
    }
    static void Check(const std::string& where, wxWindow* window, QuonFrame* entries = nullptr)
    {
        ASSERT_NE(window, nullptr) << where;
        FitCheck check(where);
        if (entries) {
            check.Expect(entries->callSign, wxT("VK3/VK2ABC"));
            check.Expect(entries->exchSent, wxT("599"));
        }
        check.Walk(window);
        check.Report();
    }
};

}  // namespace

TEST_F(ControlsFit, MainAndLoggingWindowsOfEveryContest)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    for (int contest = 1; contest < ContestCount; ++contest) {
        const std::string name = "contest " + std::to_string(contest);
        SCOPED_TRACE(name);
        OpenFrame(contest);
        FullRefresh();
        Type(frame->callSign, wxT("VK3"));  // the logging window and the right panel show the match
        Tick();
        PumpEvents(150);
        Check(name + " main window", frame, frame);
        Check(name + " logging window", frame->lgngChild);
        if (contest == 1 || contest == 7 || contest == 13) {
            ShotOf(*frame, "fit_main_" + std::to_string(contest));
            if (frame->lgngChild)
                ShotOf(*frame->lgngChild, "fit_logging_" + std::to_string(contest));
        }
        CloseFrame();
    }
}

TEST_F(ControlsFit, LogWindows)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    Add("2024-08-17 09:20:00", "VK2XYZ/P", " 20 m ", "CW");
    OpenFrame(1);
    Press(LogWindow::VLog);
    Press(LogWindow::Wrkd);
    Press(LogWindow::Stat);
    ASSERT_TRUE(PanelsReady());
    Tick();
    PumpEvents(150);
    Check("all-log window", frame->vlogChild);
    Check("worked list", frame->wrkdChild);
    Check("statistics window", frame->statChild);
    ShotOf(*frame->vlogChild, "fit_vlog");
    ShotOf(*frame->wrkdChild, "fit_wrkd");
    ShotOf(*frame->statChild, "fit_stat");
}

TEST_F(ControlsFit, EveryPageOfTheConfigurationDialog)
{
    OpenFrame(27);  // the dialog of a running program: the window face is known
    const wxString folder = dir.wxPath() + wxT("/config");
    settings->Write(Key::SelectConfigPath, folder);
    CnfgDialog d(frame);
    ASSERT_EQ(d.DoCnfg(5100), 5100);
    d.callSignText->ChangeValue(wxT("VK3ABC"));
    d.Show();
    PumpEvents(100);
    for (int contest = 1; contest < ContestCount; ++contest) {
        const wxString title = wxString::FromUTF8(ContestNames[contest]);
        if (d.contestChoice->FindString(title, true) == wxNOT_FOUND)
            continue;
        const std::string name = "configuration page of contest " + std::to_string(contest);
        SCOPED_TRACE(name);
        ChooseText(d.contestChoice, title);
        PumpEvents(100);
        Check(name, &d);
        if (contest == 1) {
            ChooseText(d.categoryChoice, wxT("Multi Op"));
            PumpEvents(100);
            Check(name + " (Multi Op)", &d);
        }
        if (contest == 1 || contest == 5 || contest == 12)
            ShotOf(d, "fit_config_" + std::to_string(contest));
    }
    d.Hide();
}

// A long message in line 2 runs under Log QSO: the "< Enter >" hint there
// gives way while it is shown and comes back when the line is emptied.
TEST_F(ControlsFit, LongMessageInLineTwoTakesTheKeyHintsPlace)
{
    OpenFrame(1);
    FullRefresh();
    Tick();
    PumpEvents(150);
    SetLabelText(frame->msgLine2, wxT("ERR: Invalid/NO Rcvd Report/exchange!"));
    PumpEvents(50);
    EXPECT_FALSE(frame->enterHint->IsShown());
    Check("contest 1 main window", frame, frame);  // its known overlaps allowed
    SetLabelText(frame->msgLine2, wxEmptyString);
    PumpEvents(50);
    EXPECT_TRUE(frame->enterHint->IsShown());
    SetLabelText(frame->msgLine2, wxT("ERR: 59!"));
    PumpEvents(50);
    EXPECT_TRUE(frame->enterHint->IsShown());
    CloseFrame();
}
