/*
 * Turns stored log rows into text, colours and score contributions for the contests' review grids.
 * The status letter decides the path: 'D' and 'I' rows get a warning colour, other rows show their
 * points and, through PrefixMarkCells, their prefix mark. The column writers check their bounds,
 * so a layout with fewer columns loses cells but causes no failure. The scoring helpers are
 * stricter than the painting: they count a row only when its status is wholly blank. No state is
 * kept between calls.
 */
#include "contests/review_cells.h"

#include "core/number_text.h"

namespace review_cells {

namespace {

// An empty text counts as blank. The six characters are listed rather than asked of the C library,
// so the locale has no influence.
bool Blank(std::string_view text)
{
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            return false;
    return true;
}

}  // namespace

wxString Text(const char* text) { return wxString::FromUTF8(text); }
wxString Shown(const std::string& bytes) { return wxString::FromUTF8(bytes.data(), bytes.size()); }
bool StartsWith(std::string_view text, char c) { return !text.empty() && text[0] == c; }

// The result is a view into the caller's bytes, not a copy, so it must not outlive the text passed
// in.
std::string_view RightTrimmed(std::string_view text)
{
    std::size_t n = text.size();
    while (n > 0 && Blank(text.substr(n - 1, 1)))
        --n;
    return text.substr(0, n);
}

bool Marked(std::string_view text) { return !RightTrimmed(text).empty(); }

GridColumn Col(const char* label, int width) { return {Text(label), width, false}; }

void Paint(std::vector<ReviewCell>& cells, int first, int last, GridColour back, GridColour text)
{
    // A `last` beyond the row is clipped here, but `first` is used as given and must not be
    // negative.
    for (int c = first; c <= last && c < static_cast<int>(cells.size()); ++c) {
        cells[static_cast<std::size_t>(c)].look.back = back;
        cells[static_cast<std::size_t>(c)].look.text = text;
    }
}

void PaintBack(std::vector<ReviewCell>& cells, int column, GridColour back)
{
    if (column >= 0 && column < static_cast<int>(cells.size()))
        cells[static_cast<std::size_t>(column)].look.back = back;
}

void Put(std::vector<ReviewCell>& cells, int column, const wxString& text, CellAlign align)
{
    if (column < 0 || column >= static_cast<int>(cells.size()))
        return;
    cells[static_cast<std::size_t>(column)].text = text;
    cells[static_cast<std::size_t>(column)].align = align;
}

wxString UpTo(const wxString& text, wxUniChar stop) { return text.BeforeFirst(stop); }

void FrameStatus(const VLogRow& row, std::vector<ReviewCell>& cells, int pointsColumn, bool emptyPoints)
{
    // An empty status is read as a blank one, which takes the counted path below and shows the
    // stored points.
    const char status = row.Status.empty() ? ' ' : row.Status[0];
    if (status == 'D')
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    else if (status == 'I')
        Paint(cells, 0, 6, GridColour::Yellow);
    if (status == 'D' || status == 'I')
        Put(cells, pointsColumn, emptyPoints ? wxString() : wxString(wxT("  0")));
    else
        Put(cells, pointsColumn, Shown(row.Points));
}

bool CountedRowCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
        return false;
    }
    if (StartsWith(row.Status, 'I')) {
        Paint(cells, 0, 6, GridColour::Yellow);
        return false;
    }
    Put(cells, 7, Shown(row.Points));
    return true;
}

void PrefixMarkCells(const VLogRow& row, std::vector<ReviewCell>& cells, std::size_t markLength)
{
    // CountedRowCells stands first in the condition because it also paints the row and writes the
    // points. Swapped, a row without a mark would lose both.
    if (CountedRowCells(row, cells) && Marked(row.nPref))
        Put(cells, 8, Shown(row.nPref).Left(markLength));
    Put(cells, 9, Trimmed(Shown(row.Name)), CellAlign::Left);
}

wxString HeadingText(const VLogRow& row) { return Trimmed(Shown(row.Heading)); }

wxString MarkedCase(const wxString& text, const std::string& mark)
{
    return StartsWith(mark, 'Y') ? text.Upper() : text.Lower();
}

wxString WorkedLocatorText(const VLogRow& row)
{
    const wxString comment = Trimmed(Shown(row.Name));
    return comment.empty() ? wxString() : wxT("   ") + MarkedCase(comment, row.nWLctr);
}

std::int64_t BlankStatusPoints(std::string_view status, std::string_view points)
{
    // Trailing blanks do not matter: status "  " with points "3" adds 3, while status "D" adds 0
    // whatever the points say.
    return RightTrimmed(status).empty() ? LeadingNumberIn(points) : 0;
}

int CountedPrefixAndCountryMarks(std::string_view status, std::string_view nPref, std::string_view nCtry)
{
    return RightTrimmed(status).empty() ? int(Marked(nPref)) + int(Marked(nCtry)) : 0;
}

int CountedPrefixMarks(std::string_view status, std::string_view nPref, std::string_view)
{
    return RightTrimmed(status).empty() ? int(Marked(nPref)) : 0;
}

int CountedCountryMarks(std::string_view status, std::string_view, std::string_view nCtry)
{
    return RightTrimmed(status).empty() ? int(Marked(nCtry)) : 0;
}

}  // namespace review_cells

bool FrameFilterShows(const wxString& filter, std::string_view mode)
{
    using review_cells::StartsWith;
    // Only the label's first letter is compared. An empty label becomes a blank, matches none of
    // the cases and so shows everything.
    const wxUniChar letter = filter.empty() ? wxUniChar(' ') : filter[0];
    const bool cw = StartsWith(mode, 'C'), digital = StartsWith(mode, 'D');
    if (letter == 'C')
        return cw;
    if (letter == 'P')
        return !cw && !digital;
    if (letter == 'D')
        return digital;
    return true;
}
