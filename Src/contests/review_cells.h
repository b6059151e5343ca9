// What the contests' review layouts share: the common column, the cells
// written and painted, the frame's status marking, and the points and marks
// a shown row adds to the claimed score.
#pragma once

#include "contests/review_layout.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace review_cells {

wxString Text(const char* text);                // UTF-8
wxString Shown(const std::string& bytes);       // a stored text (UTF-8 bytes)
bool StartsWith(std::string_view text, char c);
std::string_view RightTrimmed(std::string_view text);
// A mark that holds more than blanks.
bool Marked(std::string_view text);

GridColumn Col(const char* label, int width);

// Columns first to last painted (text None: the text's colour cleared).
void Paint(std::vector<ReviewCell>& cells, int first, int last, GridColour back,
           GridColour text = GridColour::None);
// Only the background: a cell marked red keeps its white text.
void PaintBack(std::vector<ReviewCell>& cells, int column, GridColour back);
void Put(std::vector<ReviewCell>& cells, int column, const wxString& text, CellAlign align = CellAlign::Centre);
wxString UpTo(const wxString& text, wxUniChar stop);

// The frame's status marking: duplicates red with white text, invalid
// contacts yellow; their points cell "  0" (or empty), else the points.
void FrameStatus(const VLogRow& row, std::vector<ReviewCell>& cells, int pointsColumn, bool emptyPoints);
// A duplicate red, an invalid contact yellow, neither counted (false);
// a counted contact shows its points.
bool CountedRowCells(const VLogRow& row, std::vector<ReviewCell>& cells);
// The prefix mark of a counted contact (its first `markLength` characters),
// the comment on every row.
void PrefixMarkCells(const VLogRow& row, std::vector<ReviewCell>& cells, std::size_t markLength);

// The distance and bearing as stored, trailing blanks removed.
wxString HeadingText(const VLogRow& row);
// A text in capitals when its mark ("Y" first) says new, else in small
// letters.
wxString MarkedCase(const wxString& text, const std::string& mark);
// The worked locator and comment: three blanks in front, only when the
// comment holds something, in capitals when the locator is new.
wxString WorkedLocatorText(const VLogRow& row);

// The points of a shown contact whose status is blank, as the rules that
// count only those do.
std::int64_t BlankStatusPoints(std::string_view status, std::string_view points);
// The multiplier marks a shown contact adds when its rules count it (a
// blank status): its zone or prefix and its country mark, its prefix mark
// alone, or its country mark alone.
int CountedPrefixAndCountryMarks(std::string_view status, std::string_view nPref, std::string_view nCtry);
int CountedPrefixMarks(std::string_view status, std::string_view nPref, std::string_view nCtry);
int CountedCountryMarks(std::string_view status, std::string_view nPref, std::string_view nCtry);

}  // namespace review_cells
