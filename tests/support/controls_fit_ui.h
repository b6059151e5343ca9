// Whether every text of a window shows whole in its control and no two
// controls lie on one another: the check the window tests run on the main
// window, the log windows and every dialog.  The layouts are fixed pixel
// places, so a face or a theme of other sizes shows here.
//
// A text shows whole when the full height of its control's face (the
// tallest letters and the descenders) and its width fit inside the room the
// control gives it, and the control itself lies inside its parent.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

namespace fit {

// Room a check box or radio button gives its indicator and the gap after it.
inline constexpr int IndicatorRoom = 20;
// Room a choice gives its drop-down arrow and its frame.
inline constexpr int ChoiceArrowRoom = 30;
// How far beyond its window's edge a control is put to be kept out of
// sight (the windows park controls they read but do not show at y 1500 and
// more).
inline constexpr int ParkedBeyond = 500;

inline std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

inline std::string RectText(const wxRect& r)
{
    std::ostringstream out;
    out << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
    return out.str();
}

// The extent of `text` in the control's face; the height is the face's whole
// line height (ascent and descent) times the lines.
inline wxSize TextExtent(wxWindow* control, const wxString& text)
{
    wxClientDC dc(control);
    dc.SetFont(control->GetFont());
    wxCoord w = 0, h = 0;
    dc.GetMultiLineTextExtent(text, &w, &h);
    return wxSize(w, h);
}

// The padding and border GTK draws inside a control around its content.
inline wxSize GtkFrameOf(GtkWidget* widget)
{
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder padding{}, border{};
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
    return wxSize(padding.left + padding.right + border.left + border.right,
                  padding.top + padding.bottom + border.top + border.bottom);
}

inline void CollectRadioButtons(GtkWidget* widget, std::vector<GtkWidget*>& out)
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
inline std::string Describe(wxWindow* w)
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

// Where a control draws: a label its lines of glyphs (GTK's layout of its
// text, placed as the label places it), any other control its rectangle.
inline std::vector<wxRect> Drawn(wxWindow* w)
{
    auto* label = dynamic_cast<wxStaticText*>(w);
    auto* widget = static_cast<GtkWidget*>(w->GetHandle());
    if (dynamic_cast<wxRadioBox*>(w) && GTK_IS_FRAME(widget)) {
        // A box draws its frame from the middle of its title's strip down;
        // the strip's upper half (kept also for an empty title) is empty.
        GtkWidget* title = gtk_frame_get_label_widget(GTK_FRAME(widget));
        GtkAllocation box, strip;
        gtk_widget_get_allocation(widget, &box);
        if (title && gtk_widget_get_visible(title)) {
            gtk_widget_get_allocation(title, &strip);
            const int empty = std::max(0, strip.y - box.y + strip.height / 2);
            const wxRect r = w->GetRect();
            return {wxRect(r.x, r.y + empty, r.width, std::max(0, r.height - empty))};
        }
        return {w->GetRect()};
    }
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

inline bool Intersect(wxWindow* a, wxWindow* b)
{
    for (const wxRect& ra : Drawn(a))
        for (const wxRect& rb : Drawn(b))
            if (ra.Intersects(rb))
                return true;
    return false;
}

inline bool IsContainer(wxWindow* w)
{
    return dynamic_cast<wxStaticBox*>(w) || (dynamic_cast<wxPanel*>(w) && !dynamic_cast<wxControl*>(w));
}

// Rules drawn across a window may meet one another.
inline bool BothLines(wxWindow* a, wxWindow* b)
{
    return dynamic_cast<wxStaticLine*>(a) && dynamic_cast<wxStaticLine*>(b);
}

}  // namespace fit

// Walks the windows below a top-level window and lists what does not fit.
class FitCheck {
public:
    FitCheck(std::string where, std::vector<fit::AllowedOverlap> allowed = {})
        : where_(std::move(where)), allowed_(std::move(allowed))
    {
    }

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
            CheckInsideParent(root, child);
            if (!dynamic_cast<wxRadioBox*>(child) && !dynamic_cast<wxGrid*>(child))
                Walk(child);
        }
        CheckOverlaps(root);
    }

    void Report()
    {
        using namespace fit;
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

    // Checks the window in one go.
    static void Check(const std::string& where, wxWindow* window, std::vector<fit::AllowedOverlap> allowed = {})
    {
        ASSERT_NE(window, nullptr) << where;
        FitCheck check(where, std::move(allowed));
        check.Walk(window);
        check.Report();
    }

private:
    void Fail(wxWindow* w, const std::string& why) { failures_.push_back(where_ + ": " + fit::Describe(w) + " " + why); }

    bool Allowed(wxWindow* a, wxWindow* b) const
    {
        const std::string da = fit::Describe(a), db = fit::Describe(b);
        for (const fit::AllowedOverlap& o : allowed_) {
            if (where_ != o.where)
                continue;
            if ((da.find(o.first) != std::string::npos && db.find(o.second) != std::string::npos) ||
                (da.find(o.second) != std::string::npos && db.find(o.first) != std::string::npos))
                return true;
        }
        return false;
    }

    void Fits(wxWindow* w, const wxString& text, wxSize decoration, const wxSize& room)
    {
        if (text.empty())
            return;
        const wxSize extent = fit::TextExtent(w, text);
        if (extent.x + decoration.x > room.x || extent.y + decoration.y > room.y)
            Fail(w, "cuts its text: needs " + std::to_string(extent.x + decoration.x) + "x" +
                        std::to_string(extent.y + decoration.y) + ", has " + std::to_string(room.x) + "x" +
                        std::to_string(room.y));
    }

    void CheckText(wxWindow* w)
    {
        using namespace fit;
        auto* widget = static_cast<GtkWidget*>(w->GetHandle());
        if (auto* label = dynamic_cast<wxStaticText*>(w)) {
            Fits(w, label->GetLabelText(), wxSize(0, 0), w->GetClientSize());
        } else if (auto* button = dynamic_cast<wxButton*>(w)) {
            Fits(w, button->GetLabelText(), GtkFrameOf(widget), w->GetSize());
        } else if (dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxRadioButton*>(w)) {
            Fits(w, static_cast<wxControl*>(w)->GetLabelText(), wxSize(IndicatorRoom, 0), w->GetSize());
        } else if (dynamic_cast<wxStaticBox*>(w)) {
            FitsTitle(w);
        } else if (auto* radio = dynamic_cast<wxRadioBox*>(w)) {
            CheckRadioBox(radio);
        } else if (auto* choice = dynamic_cast<wxChoice*>(w)) {
            // The chosen item in the face's full height, beside the arrow.
            const wxString shown = wxString(choice->GetStringSelection()).Trim();
            Fits(w, shown.empty() ? wxString(wxT("Ag")) : shown, wxSize(ChoiceArrowRoom, 0), w->GetSize());
            CheckChosenTextDrawn(choice);
        } else if (auto* list = dynamic_cast<wxListBox*>(w)) {
            for (unsigned i = 0; i < list->GetCount(); ++i)
                Fits(w, list->GetString(i), wxSize(GtkFrameOf(widget).x, 0),
                     wxSize(w->GetClientSize().x, TextExtent(w, list->GetString(i)).y));
        } else if (auto* grid = dynamic_cast<wxGrid*>(w)) {
            CheckGrid(grid);
        } else if (auto* field = dynamic_cast<wxTextCtrl*>(w)) {
            if (!field->IsMultiLine()) {
                // One line of text in the field's face, its full height,
                // inside its padding.
                const wxSize frame = GtkFrameOf(widget);
                Fits(w, wxT("Ag"), wxSize(0, frame.y), w->GetClientSize());
            } else if (!field->IsEditable()) {
                CheckLinesFitAcross(field);
                CheckLinesShownWhole(field);
            }
        }
    }

    // The chosen item as the toolkit draws it, in the room the face gives
    // its text: a text cut short ends in "...", so where the toolkit cuts
    // that way, trailing blanks count too.
    void CheckChosenTextDrawn(wxChoice* choice)
    {
        auto* combo = static_cast<GtkWidget*>(choice->GetHandle());
        GtkWidget* face = GTK_IS_COMBO_BOX(combo) ? gtk_bin_get_child(GTK_BIN(combo)) : nullptr;
        GtkTreeIter active;
        if (!face || !GTK_IS_CELL_VIEW(face) || !gtk_widget_get_mapped(face) ||
            !gtk_combo_box_get_active_iter(GTK_COMBO_BOX(combo), &active))
            return;
        GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(combo));
        GtkCellRenderer* cell =
            cells && GTK_IS_CELL_RENDERER_TEXT(cells->data) ? GTK_CELL_RENDERER(cells->data) : nullptr;
        g_list_free(cells);
        if (!cell)
            return;
        // The text the face gives its cell for the chosen row.
        gtk_cell_area_apply_attributes(gtk_cell_layout_get_area(GTK_CELL_LAYOUT(combo)),
                                       gtk_combo_box_get_model(GTK_COMBO_BOX(combo)), &active, FALSE, FALSE);
        gchar* drawn = nullptr;
        PangoEllipsizeMode ellipsize = PANGO_ELLIPSIZE_NONE;
        g_object_get(cell, "text", &drawn, "ellipsize", &ellipsize, nullptr);
        wxString text = wxString::FromUTF8(drawn ? drawn : "");
        g_free(drawn);
        if (ellipsize == PANGO_ELLIPSIZE_NONE)
            text.Trim();
        gint xpad = 0;
        gtk_cell_renderer_get_padding(cell, &xpad, nullptr);
        PangoLayout* layout = gtk_widget_create_pango_layout(face, text.utf8_str());
        int needed = 0, neededHeight = 0;
        pango_layout_get_pixel_size(layout, &needed, &neededHeight);
        g_object_unref(layout);
        GtkAllocation has;
        gtk_widget_get_allocation(face, &has);
        if (needed + 2 * xpad > has.width)
            Fail(choice, "cuts its chosen text \"" + fit::Utf8(text) + "\": needs " +
                             std::to_string(needed + 2 * xpad) + ", has " + std::to_string(has.width));
        if (neededHeight > has.height)
            Fail(choice, "cuts the foot of its chosen text \"" + fit::Utf8(text) + "\": needs " +
                             std::to_string(neededHeight) + " pixels high, has " + std::to_string(has.height));
    }

    // A grid shows each column's label and each cell's text whole in its
    // column (a label's lines in the label face, inside the label strip; a
    // cell's text in its face), with the margins the grid draws them in.
    // Where its columns are wider than the grid's cell area, it scrolls
    // sideways until the last one shows whole.
    void CheckGrid(wxGrid* grid)
    {
        constexpr int LabelMargin = 4;  // the grid draws a label 2 pixels in from each side
        constexpr int CellMargin = 2;   // and a cell's text 1 pixel in
        constexpr int RowsLooked = 200;
        wxClientDC dc(grid);
        for (int c = 0; c < grid->GetNumberCols(); ++c) {
            const int width = grid->GetColSize(c);
            if (width <= 0)
                continue;
            dc.SetFont(grid->GetLabelFont());
            const wxString label = grid->GetColLabelValue(c);
            int labelWidth = 0, labelHeight = 0;
            dc.GetMultiLineTextExtent(label, &labelWidth, &labelHeight);
            if (labelWidth + LabelMargin > width || labelHeight > grid->GetColLabelSize())
                GridFail(grid, "cuts the label of column " + std::to_string(c) + " \"" + fit::Utf8(label) +
                                   "\": needs " + std::to_string(labelWidth + LabelMargin) + "x" +
                                   std::to_string(labelHeight) + ", has " + std::to_string(width) + "x" +
                                   std::to_string(grid->GetColLabelSize()));
            for (int r = 0; r < std::min(grid->GetNumberRows(), RowsLooked); ++r) {
                const wxString text = wxString(grid->GetCellValue(r, c)).Trim();
                if (text.empty())
                    continue;
                dc.SetFont(grid->GetCellFont(r, c));
                const int needed = dc.GetTextExtent(text).x + CellMargin;
                if (needed > width) {
                    GridFail(grid, "cuts cell " + std::to_string(r) + "," + std::to_string(c) + " \"" +
                                       fit::Utf8(text) + "\": needs " + std::to_string(needed) + ", has " +
                                       std::to_string(width));
                    break;
                }
            }
        }
        CheckScrollsToLastColumn(grid);
    }

    // Scrolls the grid as far right as it goes, looks whether its last
    // column then ends inside the cell area, and scrolls back.
    void CheckScrollsToLastColumn(wxGrid* grid)
    {
        const int columns = grid->GetNumberCols();
        wxWindow* cells = grid->GetGridWindow();
        if (columns == 0 || !cells)
            return;
        int across = 0;  // the right edge of the last column
        for (int c = 0; c < columns; ++c)
            across += grid->GetColSize(c);
        const int room = cells->GetClientSize().x;
        if (across <= room)
            return;
        int startX = 0, startY = 0;
        grid->GetViewStart(&startX, &startY);
        grid->Scroll(across, startY);  // the grid stops at its last scroll position
        int right = 0, top = 0;
        grid->CalcScrolledPosition(across, 0, &right, &top);
        grid->Scroll(startX, startY);
        if (right > room)
            GridFail(grid, "is " + std::to_string(across) + " pixels across in " + std::to_string(room) +
                               " and scrolled right shows its last column only to " + std::to_string(room) +
                               " of its " + std::to_string(right));
    }

    void GridFail(wxGrid* grid, const std::string& why)
    {
        failures_.push_back(where_ + ": grid " + fit::RectText(grid->GetRect()) + " " + why);
    }

    // A read-only box of lines (a summary) shows each line of columns
    // (columns spaced with runs of blanks) on one line of the box, as the
    // box itself lays it out: none wraps.  A line of words (one blank
    // between them, as the states still to work) may flow on below, broken
    // at a blank.
    void CheckLinesFitAcross(wxTextCtrl* field)
    {
        auto* scrolled = static_cast<GtkWidget*>(field->GetHandle());
        GtkWidget* widget = GTK_IS_BIN(scrolled) ? gtk_bin_get_child(GTK_BIN(scrolled)) : nullptr;
        if (!widget || !GTK_IS_TEXT_VIEW(widget) || !gtk_widget_get_realized(widget))
            return;
        GtkTextView* view = GTK_TEXT_VIEW(widget);
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
        for (int i = 0; i < gtk_text_buffer_get_line_count(buffer); ++i) {
            GtkTextIter start;
            gtk_text_buffer_get_iter_at_line(buffer, &start, i);
            GtkTextIter lineEnd = start;
            if (!gtk_text_iter_ends_line(&lineEnd))
                gtk_text_iter_forward_to_line_end(&lineEnd);
            gchar* raw = gtk_text_iter_get_text(&start, &lineEnd);
            const wxString line = wxString::FromUTF8(raw);
            g_free(raw);
            const bool columns = line.Strip(wxString::both).Contains(wxT("  "));
            GtkTextIter at = start;
            while (gtk_text_view_forward_display_line(view, &at) && gtk_text_iter_get_line(&at) == i &&
                   !gtk_text_iter_ends_line(&at)) {
                GtkTextIter before = at;
                gtk_text_iter_backward_char(&before);
                if (columns || gtk_text_iter_get_char(&before) != ' ') {
                    Fail(field, "wraps its line \"" + fit::Utf8(line) + "\"");
                    break;
                }
            }
        }
    }

    // A read-only box of lines (a summary) with more lines than it shows
    // does not cut its last line in sight across.  (Its lines wrap at its
    // width: a long one, as the states still to work, goes on below.)
    void CheckLinesShownWhole(wxTextCtrl* field)
    {
        auto* scrolled = static_cast<GtkWidget*>(field->GetHandle());
        GtkWidget* view = GTK_IS_BIN(scrolled) ? gtk_bin_get_child(GTK_BIN(scrolled)) : nullptr;
        if (!view || !GTK_IS_TEXT_VIEW(view) || !gtk_widget_get_realized(view))
            return;
        GdkRectangle shown;
        gtk_text_view_get_visible_rect(GTK_TEXT_VIEW(view), &shown);
        GtkTextIter first, end;
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
        gtk_text_buffer_get_start_iter(buffer, &first);
        gtk_text_buffer_get_end_iter(buffer, &end);
        int y = 0, line = 0, endY = 0, endHeight = 0;
        gtk_text_view_get_line_yrange(GTK_TEXT_VIEW(view), &first, &y, &line);
        gtk_text_view_get_line_yrange(GTK_TEXT_VIEW(view), &end, &endY, &endHeight);
        const int content = endY + endHeight - gtk_text_view_get_top_margin(GTK_TEXT_VIEW(view));
        if (line > 0 && content > shown.height && shown.height % line != 0)
            Fail(field, "shows a line in part: " + std::to_string(shown.height) + " pixels for lines of " +
                            std::to_string(line));
    }

    // A control lies inside its parent's client area, so that no part of it
    // is cut at the window's edge.
    void CheckInsideParent(wxWindow* parent, wxWindow* child)
    {
        if (dynamic_cast<wxScrolledWindow*>(parent) || dynamic_cast<wxGrid*>(parent))
            return;
        const wxRect room(wxPoint(0, 0), parent->GetClientSize());
        wxRect drawn = child->GetRect();
        if (dynamic_cast<wxStaticText*>(child)) {
            // A label needs room for its glyphs only.
            const std::vector<wxRect> lines = fit::Drawn(child);
            if (lines.empty())
                return;
            drawn = lines.front();
            for (const wxRect& line : lines)
                drawn.Union(line);
        }
        // A control put far outside is parked there (read, never seen); one
        // partly outside, or just beyond the edge, is cut off.
        const bool parked =
            drawn.y > room.GetBottom() + fit::ParkedBeyond || drawn.x > room.GetRight() + fit::ParkedBeyond;
        if (!room.Contains(drawn) && !parked)
            Fail(child, "is cut at the edge of its window " + fit::RectText(room));
    }

    // The title of a group box: GTK gives its label the room the frame has.
    void FitsTitle(wxWindow* box)
    {
        GtkWidget* title = gtk_frame_get_label_widget(GTK_FRAME(box->GetHandle()));
        if (!title || !gtk_widget_get_visible(title))
            return;
        GtkAllocation has;
        gtk_widget_get_allocation(title, &has);
        int needed = 0, neededHeight = 0;
        gtk_widget_get_preferred_width(title, &needed, nullptr);
        gtk_widget_get_preferred_height(title, &neededHeight, nullptr);
        if (has.width < needed || has.height < neededHeight)
            Fail(box, "cuts its title: needs " + std::to_string(needed) + "x" + std::to_string(neededHeight) +
                          ", has " + std::to_string(has.width) + "x" + std::to_string(has.height));
    }

    void CheckRadioBox(wxRadioBox* radio)
    {
        using namespace fit;
        FitsTitle(radio);
        auto* frame = static_cast<GtkWidget*>(radio->GetHandle());
        GtkAllocation box;
        gtk_widget_get_allocation(frame, &box);
        std::vector<GtkWidget*> buttons;
        CollectRadioButtons(frame, buttons);
        // Each item (indicator and text) gets at least what it needs, in
        // width and height, inside the box's frame.
        for (size_t i = 0; i < buttons.size() && i < radio->GetCount(); ++i) {
            GtkAllocation b;
            gtk_widget_get_allocation(buttons[i], &b);
            int needed = 0, neededHeight = 0;
            gtk_widget_get_preferred_width(buttons[i], &needed, nullptr);
            gtk_widget_get_preferred_height(buttons[i], &neededHeight, nullptr);
            const bool inside = b.x >= box.x && b.y >= box.y && b.x + b.width <= box.x + box.width &&
                                b.y + b.height <= box.y + box.height;
            if (!inside || b.width < needed || b.height < neededHeight)
                Fail(radio, "item \"" + Utf8(radio->GetString(static_cast<unsigned>(i))) + "\" at " +
                                RectText(wxRect(b.x - box.x, b.y - box.y, b.width, b.height)) + " needs " +
                                std::to_string(needed) + "x" + std::to_string(neededHeight) + " inside " +
                                RectText(wxRect(0, 0, box.width, box.height)));
        }
    }

    void CheckOverlaps(wxWindow* parent)
    {
        std::vector<wxWindow*> controls;
        for (wxWindow* child : parent->GetChildren())
            if (!child->IsTopLevel() && child->IsShown() && !fit::IsContainer(child))
                controls.push_back(child);
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j)
                if (fit::Intersect(controls[i], controls[j]) && !fit::BothLines(controls[i], controls[j]) &&
                    !Allowed(controls[i], controls[j]))
                    failures_.push_back(where_ + ": " + fit::Describe(controls[i]) + " overlaps " +
                                        fit::Describe(controls[j]));
    }

    std::string where_;
    std::vector<fit::AllowedOverlap> allowed_;
    std::vector<std::pair<wxTextCtrl*, wxString>> values_;
    std::vector<std::string> failures_;
};

}  // namespace testing_support
