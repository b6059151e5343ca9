#include "review/review_grid.h"

#include "contests/aadxc.h"
#include "contests/alarac.h"
#include "contests/arrlc.h"
#include "contests/ar10c.h"
#include "contests/cqwpxc.h"
#include "contests/contest_table.h"
#include "contests/cqwwc.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/memlc.h"
#include "contests/odxc.h"
#include "contests/pocc.h"
#include "contests/qrphc.h"
#include "contests/rdc.h"
#include "contests/spdxc.h"
#include "contests/sacc.h"
#include "contests/vkshir.h"
#include "contests/ybdxc.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/fatal_report.h"
#include "core/shell_state.h"
#include "review/review_texts.h"
#include "windows/log_choices.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

namespace t = reviewtexts;

wxString Text(const char* text) { return wxString::FromUTF8(text); }
wxString Shown(const std::string& bytes) { return wxString::FromUTF8(bytes.data(), bytes.size()); }
bool StartsWith(std::string_view text, char c) { return !text.empty() && text[0] == c; }

bool Blank(std::string_view text)
{
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            return false;
    return true;
}

std::string_view RightTrimmed(std::string_view text)
{
    std::size_t n = text.size();
    while (n > 0 && Blank(text.substr(n - 1, 1)))
        --n;
    return text.substr(0, n);
}

GridColumn Col(const char* label, int width) { return {Text(label), width, false}; }

// Columns 0 to 6 (or one column) painted.
void Paint(std::vector<ReviewCell>& cells, int first, int last, GridColour back, GridColour text = GridColour::None)
{
    for (int c = first; c <= last && c < static_cast<int>(cells.size()); ++c) {
        cells[static_cast<std::size_t>(c)].look.back = back;
        cells[static_cast<std::size_t>(c)].look.text = text;
    }
}

void Put(std::vector<ReviewCell>& cells, int column, const wxString& text, CellAlign align = CellAlign::Centre)
{
    if (column < 0 || column >= static_cast<int>(cells.size()))
        return;
    cells[static_cast<std::size_t>(column)].text = text;
    cells[static_cast<std::size_t>(column)].align = align;
}

wxString UpTo(const wxString& text, wxUniChar stop) { return text.BeforeFirst(stop); }

// The frame's status marking: duplicates red with white text, invalid
// contacts yellow; their points cell "  0" (or empty), else the points.
void FrameStatus(const VLogRow& row, std::vector<ReviewCell>& cells, int pointsColumn, bool emptyPoints)
{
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

// --- The contests' hooks ---------------------------------------------------

bool QhShows(const wxString& filter, std::string_view mode)
{
    if (!filter.empty() && filter[0] == 'P')
        return StartsWith(mode, 'S');
    return FrameFilterShows(filter, mode);
}

bool VsShows(const wxString& filter, std::string_view mode)
{
    if (filter.empty())
        return true;
    const wxUniChar letter = filter[0];
    if (letter == 'C' || letter == 'S' || letter == 'D')
        return StartsWith(mode, static_cast<char>(letter.GetValue()));
    return true;
}

void RdCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    FrameStatus(row, cells, 7, false);
    Put(cells, 8, Shown(row.Name), CellAlign::Left);
}

void TtCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    FrameStatus(row, cells, 7, false);
    Put(cells, 8, UpTo(Shown(row.nPref), '_'));
    Put(cells, 9, wxT("    ") + Shown(row.Name), CellAlign::Left);
}

void QxCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    FrameStatus(row, cells, 7, true);
    Put(cells, 8, wxT("    ") + Shown(row.Name), CellAlign::Left);
}

void VsCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Mode, 'C'))
        Paint(cells, 0, 6, GridColour::Cyan);
    if (StartsWith(row.Status, 'D') || StartsWith(row.Status, 'd'))
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    if (StartsWith(row.Status, 'I'))
        Paint(cells, 4, 4, GridColour::Yellow);
    if (!StartsWith(row.Multpl, ' '))
        Paint(cells, 6, 6, GridColour::Yellow);
    const std::string_view mark = RightTrimmed(row.nCtry);
    const wxString received = UpTo(Shown(row.nmbRcvd), ' ');
    Put(cells, 7, mark == "S" ? received : wxString());
    Put(cells, 8, mark == "Z" ? received : wxString());
    Put(cells, 9, Shown(row.Points));
    Put(cells, 10, wxT(" ") + Shown(row.Name), CellAlign::Left);
}

void AlCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Mode, 'C'))
        Paint(cells, 0, 6, GridColour::Cyan);
    else if (StartsWith(row.Mode, 'F'))
        Paint(cells, 0, 6, GridColour::LightGreen);
    else if (StartsWith(row.Mode, 'V'))
        Paint(cells, 0, 6, GridColour::WarnPink);
    FrameStatus(row, cells, 7, true);
    Put(cells, 8, wxT("    ") + Shown(row.Name), CellAlign::Left);
}

void MeCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    const std::string_view status = RightTrimmed(row.Status);
    if (StartsWith(status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else if (!status.empty()) {
        Paint(cells, 0, 6, GridColour::Yellow);
        if (StartsWith(status, 'S')) {
            Paint(cells, 4, 4, GridColour::Pink);
        } else if (StartsWith(status, 'C')) {
            Paint(cells, 3, 3, GridColour::Red, GridColour::White);
            Paint(cells, 4, 4, GridColour::Tan, GridColour::White);
        }
    }
    Put(cells, 7, Shown(row.Points));
    Put(cells, 8, RightTrimmed(row.nPref).empty() ? wxString() : UpTo(Shown(row.nPref), ' '));
    Put(cells, 9, wxT(" ") + Shown(row.Name), CellAlign::Left);
}

void WaCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (row.Mode == "CW ")
        Paint(cells, 0, 6, GridColour::Cyan);
    Put(cells, 7, wxT("    ") + Shown(row.Name), CellAlign::Left);
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else if (StartsWith(row.Status, 'I')) {
        Paint(cells, 0, 6, GridColour::Yellow);
    } else {
        Put(cells, 8, Shown(row.Points));
        Put(cells, 9, RightTrimmed(row.nPref).empty() ? wxString() : wxString(wxT("1")));
    }
}

void SlCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    const wxString begun = Shown(row.bDTime);
    Put(cells, 0, begun.Left(10));
    Put(cells, 1, begun.Mid(11, 5));
    Put(cells, 2, Shown(row.zDTime).Mid(11, 5));
    if (RightTrimmed(row.Freq).empty())
        Put(cells, 3, Shown(row.Band));
    else
        Put(cells, 3, Shown(row.Freq), CellAlign::Right);
    Put(cells, 4, Shown(row.Mode));
    Put(cells, 5, wxT("    ") + Shown(row.callSign), CellAlign::Left);
    Put(cells, 6, Shown(row.rptSent));
    Put(cells, 7, Shown(row.rptRcvd));
    Put(cells, 8, Trimmed(Shown(row.Name)), CellAlign::Left);
}

// Only the background: a cell marked red keeps its white text.
void PaintBack(std::vector<ReviewCell>& cells, int column, GridColour back)
{
    if (column >= 0 && column < static_cast<int>(cells.size()))
        cells[static_cast<std::size_t>(column)].look.back = back;
}

// The distance and bearing as stored, trailing blanks removed.
wxString HeadingText(const VLogRow& row) { return Trimmed(Shown(row.Heading)); }

// A text in capitals when its mark ("Y" first) says new, else in small
// letters.
wxString MarkedCase(const wxString& text, const std::string& mark)
{
    return StartsWith(mark, 'Y') ? text.Upper() : text.Lower();
}

// The worked locator and comment: three blanks in front, only when the
// comment holds something, in capitals when the locator is new.
wxString WorkedLocatorText(const VLogRow& row)
{
    const wxString comment = Trimmed(Shown(row.Name));
    return comment.empty() ? wxString() : wxT("   ") + MarkedCase(comment, row.nWLctr);
}

bool XwShows(const wxString& filter, std::string_view mode)
{
    if (filter == wxT("Dg"))
        return StartsWith(mode, 'D');
    if (filter == wxT("An"))
        return !StartsWith(mode, 'D');
    return true;
}

void ZqCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    FrameStatus(row, cells, 7, false);
    if (LeadingNumberIn(row.Heading) != 0)
        Put(cells, 8, HeadingText(row));
    Put(cells, 9, wxT("    ") + Shown(row.Name), CellAlign::Left);
}

void XwCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    FrameStatus(row, cells, 7, false);
    Put(cells, 8, wxT("   ") + Shown(row.ALctr).Lower(), CellAlign::Left);
    Put(cells, 9, HeadingText(row));
    const wxString comment = Trimmed(Shown(row.Name));
    Put(cells, 10, comment.empty() ? wxString() : wxT("   ") + comment, CellAlign::Left);
}

void VuCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    FrameStatus(row, cells, 7, false);
    Put(cells, 8, wxT("   ") + MarkedCase(Shown(row.ALctr), row.nALctr), CellAlign::Left);
    Put(cells, 9, HeadingText(row));
    Put(cells, 10, WorkedLocatorText(row), CellAlign::Left);
}

// The points are stored in hundredths; the cell shows whole points, a half
// rounded up.
void PoCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    Put(cells, 5, Shown(row.nmbSent));
    Put(cells, 6, Shown(row.nmbRcvd));
    FrameStatus(row, cells, 7, false);
    const char status = row.Status.empty() ? ' ' : row.Status[0];
    if (status != 'D' && status != 'I')
        Put(cells, 7, wxString::Format("%d", static_cast<int>((LeadingNumberIn(row.Points) + 50) / 100)));
    Put(cells, 8, wxT("   ") + Shown(row.txPower), CellAlign::Left);
    Put(cells, 9, HeadingText(row));
    Put(cells, 10, WorkedLocatorText(row), CellAlign::Left);
}

void WqCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D'))
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    else if (StartsWith(row.Status, 'I'))
        PaintBack(cells, 4, GridColour::Yellow);
    if (!RightTrimmed(row.Multpl).empty())
        PaintBack(cells, 6, GridColour::Yellow);
    Put(cells, 7, RightTrimmed(row.nPref).empty() ? wxString() : Shown(row.nPref).Left(2));
    Put(cells, 8, Shown(row.Points));
    Put(cells, 9, wxT(" ") + Shown(row.Name), CellAlign::Left);
}

bool Marked(std::string_view text) { return !RightTrimmed(text).empty(); }

// CQ WW: a duplicate is red and still counted; an invalid contact marks
// only its call and counts nothing; a counted contact without a country
// shows its points and country cells yellow.
void WwCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    const char status = row.Status.empty() ? ' ' : row.Status[0];
    if (status == 'D')
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    if (status == 'I') {
        PaintBack(cells, 4, GridColour::Yellow);
    } else {
        Put(cells, 7, Shown(row.Points));
        if (Marked(row.nPref))
            Put(cells, 8, Shown(row.nPref));
        Put(cells, 9, Marked(row.nCtry) ? ShortCountryName(Shown(row.nCtry)) : wxString(), CellAlign::Left);
        if (RightTrimmed(row.Country).empty()) {
            PaintBack(cells, 7, GridColour::Yellow);
            PaintBack(cells, 9, GridColour::Yellow);
        }
    }
    Put(cells, 10, Trimmed(Shown(row.Name)), CellAlign::Left);
}

// CQ WPX: only a duplicate is marked and left out; an invalid contact counts.
void WpCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else {
        Put(cells, 7, Shown(row.Points));
        if (Marked(row.nPref))
            Put(cells, 8, Shown(row.nPref));
    }
    Put(cells, 9, Trimmed(Shown(row.Name)), CellAlign::Left);
}

// A duplicate red, an invalid contact yellow, neither counted (false);
// a counted contact shows its points.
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

// Oceania DX and Scandinavian Activity: the prefix mark of a counted
// contact (its first `markLength` characters), the comment on every row.
void PrefixMarkCells(const VLogRow& row, std::vector<ReviewCell>& cells, std::size_t markLength)
{
    if (CountedRowCells(row, cells) && Marked(row.nPref))
        Put(cells, 8, Shown(row.nPref).Left(markLength));
    Put(cells, 9, Trimmed(Shown(row.Name)), CellAlign::Left);
}
void OdCells(const VLogRow& row, std::vector<ReviewCell>& cells) { PrefixMarkCells(row, cells, wxString::npos); }
// The call-area mark ("5: Sweden (Eu)") cut to its first 7 characters.
void SaCells(const VLogRow& row, std::vector<ReviewCell>& cells) { PrefixMarkCells(row, cells, 7); }

// All Asian DX in Asia: the continent and the country mark of a counted
// contact; the contact's name is not shown.
void AaAsiaCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (!CountedRowCells(row, cells))
        return;
    Put(cells, 8, Shown(row.Contnt));
    if (!row.nCtry.empty())
        Put(cells, 9, ShortCountryName(Shown(row.nCtry)));
}
// All Asian DX outside Asia: the prefix mark of a counted contact, and the
// name as stored on every row.
void AaOtherCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (CountedRowCells(row, cells) && !row.nPref.empty())
        Put(cells, 8, Shown(row.nPref));
    Put(cells, 9, Shown(row.Name));
}

// YB DX: as CQ WPX, and a contact with a country mark but no prefix mark
// shows the country.
void YbCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    WpCells(row, cells);
    if (!StartsWith(row.Status, 'D') && !Marked(row.nPref) && Marked(row.nCtry))
        Put(cells, 8, ShortCountryName(Shown(row.nCtry)));
}

// IARU HF: the continent on every row; a duplicate shows no points; an
// invalid contact counts; a contact without a country shows its continent
// and points yellow.  The zone cell shows the mark up to its first blank.
void IaCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    Put(cells, 7, Shown(row.Contnt));
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
        Put(cells, 8, wxT("0"));
    } else {
        Put(cells, 8, Shown(row.Points));
        if (Marked(row.nPref))
            Put(cells, 9, Shown(row.nPref).BeforeFirst(' '));
        if (row.Country.empty() || row.Country[0] == ' ') {
            PaintBack(cells, 7, GridColour::Yellow);
            PaintBack(cells, 8, GridColour::Yellow);
        }
    }
    Put(cells, 10, Trimmed(Shown(row.Name)), CellAlign::Left);
}

// ARRL International DX: duplicates red, invalid contacts yellow, both
// keeping their points; a counted contact shows its state or province mark
// (DX side) or its country mark (W/VE side).
void ArCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else if (StartsWith(row.Status, 'I')) {
        Paint(cells, 0, 6, GridColour::Yellow);
    } else if (Config().cf_ArrlSide == 0) {
        if (Marked(row.nPref))
            Put(cells, 8, Shown(row.nPref));
    } else if (Marked(row.nCtry)) {
        Put(cells, 8, ShortCountryName(Shown(row.nCtry)));
    }
    Put(cells, 7, Shown(row.Points));
    Put(cells, 9, Trimmed(Shown(row.Name)), CellAlign::Left);
}

// ARRL 10-Meter: duplicates red, invalid contacts yellow, neither counted;
// the points, the state and the country marks of the counted rows.
void A1Cells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else if (StartsWith(row.Status, 'I')) {
        Paint(cells, 0, 6, GridColour::Yellow);
    } else {
        Put(cells, 7, Shown(row.Points));
        if (Marked(row.nPref))
            Put(cells, 8, Shown(row.nPref));
        if (Marked(row.nCtry))
            Put(cells, 9, ShortCountryName(Shown(row.nCtry)), CellAlign::Left);
    }
    Put(cells, 10, Trimmed(Shown(row.Name)), CellAlign::Left);
}

// Japan International DX: duplicates red, invalid contacts yellow, neither
// counted; the prefecture or zone mark; in Japan also the country mark,
// yellow on a contact without a country.
void JaCommonCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D'))
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    else if (StartsWith(row.Status, 'I'))
        Paint(cells, 0, 6, GridColour::Yellow);
    else {
        Put(cells, 7, Shown(row.Points));
        if (Marked(row.nPref))
            Put(cells, 8, Trimmed(Shown(row.nPref)));
    }
    Put(cells, 10, Trimmed(Shown(row.Name)), CellAlign::Left);
}
void JaCells(const VLogRow& row, std::vector<ReviewCell>& cells) { JaCommonCells(row, cells); }
void JaHostCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    JaCommonCells(row, cells);
    if (StartsWith(row.Status, 'D') || StartsWith(row.Status, 'I'))
        return;
    if (Marked(row.nCtry))
        Put(cells, 9, ShortCountryName(Shown(row.nCtry)));
    if (RightTrimmed(row.Country).empty())
        PaintBack(cells, 9, GridColour::Yellow);
}

// SP DX: a repeat red and white; a contact on the side that earns nothing
// (or with an unknown country) shows its call yellow; one saved with an
// exchange the parser refuses ("i") its received exchange and province
// yellow; every row shows its points; the counted contacts their province
// and country marks, Russia's Antarctic bases as Antarctica.
void SpCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else if (StartsWith(row.Status, 'I')) {
        PaintBack(cells, 4, GridColour::Yellow);
    } else if (StartsWith(row.Status, 'i')) {
        PaintBack(cells, 6, GridColour::Yellow);
        PaintBack(cells, 8, GridColour::Yellow);
    } else {
        if (Marked(row.nPref))
            Put(cells, 8, Shown(row.nPref));
        if (Marked(row.nCtry)) {
            wxString country = Trimmed(Shown(row.nCtry));
            if (country == Text(t::RussiaAntarctic))
                country = Text(t::Antarctica);
            Put(cells, 9, ShortCountryName(country));
        }
    }
    Put(cells, 7, Shown(row.Points));
    Put(cells, 10, Trimmed(Shown(row.Name)), CellAlign::Left);
}

// Under a filter the DX contests tally the shown contacts their rules
// count (a blank status): their points, and their zone or prefix and
// country marks.
int WwShownMarks(std::string_view status, std::string_view nPref, std::string_view nCtry)
{
    return RightTrimmed(status).empty() ? int(Marked(nPref)) + int(Marked(nCtry)) : 0;
}
// ARRL International DX: the states and provinces of the DX side, the
// countries of the W/VE side.
int ArShownMarks(std::string_view status, std::string_view nPref, std::string_view nCtry)
{
    if (!RightTrimmed(status).empty())
        return 0;
    return int(Marked(Config().cf_ArrlSide == 0 ? nPref : nCtry));
}
int WpShownMarks(std::string_view status, std::string_view nPref, std::string_view)
{
    return RightTrimmed(status).empty() ? int(Marked(nPref)) : 0;
}
int CtryShownMarks(std::string_view status, std::string_view, std::string_view nCtry)
{
    return RightTrimmed(status).empty() ? int(Marked(nCtry)) : 0;
}

// The scores are the contests' own rules functions.
std::int64_t RdWholeLog(wxSQLite3Database& db) { return RdScore(db); }
std::int64_t QhWholeLog(wxSQLite3Database& db) { return QhScore(db); }
std::int64_t VsWholeLog(wxSQLite3Database& db) { return VsCountContacts(db).Score(); }
std::int64_t AlWholeLog(wxSQLite3Database& db) { return AlCount(db).score; }
std::int64_t MeWholeLog(wxSQLite3Database& db) { return MeScore(db).Score(); }
std::int64_t PoWholeLog(wxSQLite3Database& db) { return PoLogPoints(db); }
std::int64_t WwWholeLog(wxSQLite3Database& db) { return WwScore(db); }
std::int64_t ArWholeLog(wxSQLite3Database& db) { return ArScore(db); }
std::int64_t WpWholeLog(wxSQLite3Database& db) { return WpScore(db); }
std::int64_t OdWholeLog(wxSQLite3Database& db) { return OdScore(db); }
std::int64_t IaWholeLog(wxSQLite3Database& db) { return IaScore(db); }
std::int64_t A1WholeLog(wxSQLite3Database& db) { return A1Score(db); }
std::int64_t JaWholeLog(wxSQLite3Database& db) { return JaScore(db); }
std::int64_t YbWholeLog(wxSQLite3Database& db) { return YbScore(db); }
std::int64_t SpWholeLog(wxSQLite3Database& db) { return SpScore(db); }
std::int64_t AaWholeLog(wxSQLite3Database& db) { return AaScore(db); }
std::int64_t SaWholeLog(wxSQLite3Database& db) { return SaScore(db); }
// ALARA and the Portable Operations Challenge count the points of the
// contacts whose status is blank, as their rules do.
std::int64_t BlankStatusPoints(std::string_view status, std::string_view points)
{
    return RightTrimmed(status).empty() ? LeadingNumberIn(points) : 0;
}

std::vector<ReviewLayout> MakeLayouts()
{
    std::vector<ReviewLayout> layouts;

    ReviewLayout rd;
    rd.tag = "RD";
    rd.x = 15, rd.y = 15, rd.width = 710, rd.height = 450, rd.rowLabelWidth = 30;
    rd.columns = {Col(t::ColDate, 60),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign, 90),  Col(t::ColNmbrSent, 70),
                  Col(t::ColNmbrRcvd, 70),  Col(t::ColPts, 50),       Col(t::ColName, 130)};
    rd.freq = ReviewFreq::PositiveNumber;
    rd.shows = FrameFilterShows;
    rd.cells = RdCells;
    rd.wholeLogScore = RdWholeLog;
    rd.lastRowWithoutKeep = true;
    layouts.push_back(rd);

    ReviewLayout qh = rd;
    qh.tag = "QH";
    qh.columns[2] = Col(t::ColBand, 60);
    qh.columns[5] = Col(t::ColNmbrSent2, 70);
    qh.columns[6] = Col(t::ColNmbrRcvd2, 70);
    qh.columns[8] = Col(t::ColNameComment, 130);
    qh.shows = QhShows;
    qh.wholeLogScore = QhWholeLog;
    layouts.push_back(qh);

    ReviewLayout tt;
    tt.tag = "TT";
    tt.x = 25, tt.y = 15, tt.width = 685, tt.height = 450, tt.rowLabelWidth = 30;
    tt.columns = {Col(t::ColDate, 60),     Col(t::ColTime, 50),     Col(t::ColFreqBand, 50), Col(t::ColMode, 50),
                  Col(t::ColCallSign, 90), Col(t::ColNbrSent, 60),  Col(t::ColNbrRcvd, 60),  Col(t::ColPts, 50),
                  Col(t::ColPrfxMltr, 60), Col(t::ColName, 100)};
    tt.freq = ReviewFreq::PositiveNumber;
    tt.shows = FrameFilterShows;
    tt.cells = TtCells;
    layouts.push_back(tt);

    ReviewLayout qx;
    qx.tag = "QX";
    qx.x = 25, qx.y = 15, qx.width = 685, qx.height = 450, qx.rowLabelWidth = 30;
    qx.columns = {Col(t::ColDate, 60),       Col(t::ColTime, 60),       Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),       Col(t::ColCallSign, 120),  Col(t::ColNmbrSent2, 70),
                  Col(t::ColNmbrRcvd2, 70),  Col(t::ColPts, 50),        Col(t::ColName, 100)};
    qx.date = ReviewDate::Compact;
    qx.freq = ReviewFreq::NonEmptyTrimmed;
    qx.shows = FrameFilterShows;
    qx.cells = QxCells;
    layouts.push_back(qx);

    ReviewLayout zq;
    zq.tag = "ZQ";
    zq.x = 15, zq.y = 15, zq.width = 710, zq.height = 450, zq.rowLabelWidth = 30;
    zq.columns = {Col(t::ColDate, 60),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign, 90),  Col(t::ColNmbrSent, 70),
                  Col(t::ColNmbrRcvd, 70),  Col(t::ColPts, 50),       Col(t::ColDistBrng, 60),
                  Col(t::ColPosCmnt, 110)};
    zq.freq = ReviewFreq::PositiveNumber;
    zq.shows = FrameFilterShows;
    zq.cells = ZqCells;
    layouts.push_back(zq);

    ReviewLayout xw;
    xw.tag = "XW";
    xw.x = 15, xw.y = 15, xw.width = 710, xw.height = 450, xw.rowLabelWidth = 30;
    xw.columns = {Col(t::ColDate, 60),       Col(t::ColTime, 60),       Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 40),       Col(t::ColCallSign, 90),   Col(t::ColNmbrSent2, 55),
                  Col(t::ColNmbrRcvd2, 55),  Col(t::ColPts, 50),        Col(t::ColALctr, 70),
                  Col(t::ColDistBrng, 60),   Col(t::ColWLctrCmnt, 100)};
    xw.freq = ReviewFreq::PositiveNumber;
    xw.shows = XwShows;
    xw.cells = XwCells;
    layouts.push_back(xw);

    ReviewLayout vu = xw;
    vu.tag = "VU";
    vu.width = 750;
    vu.columns[2].width = 55;
    vu.columns[3].width = 50;
    vu.centredFreq = true;
    vu.shows = FrameFilterShows;
    vu.cells = VuCells;
    vu.lastRowWithoutKeep = true;
    layouts.push_back(vu);

    ReviewLayout po = vu;
    po.tag = "PO";
    po.columns[5].width = 65;
    po.columns[6].width = 65;
    po.columns[7] = Col(t::ColPoints, 60);
    po.columns[8] = Col(t::ColTxPower, 70);
    po.columns[10].width = 80;
    po.cells = PoCells;
    po.wholeLogScore = PoWholeLog;
    po.shownPoints = BlankStatusPoints;
    layouts.push_back(po);

    ReviewLayout vs;
    vs.tag = "VS";
    vs.x = 15, vs.y = 15, vs.width = 765, vs.height = 450, vs.rowLabelWidth = 35;
    vs.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 90), Col(t::ColExhgSent, 70),
                  Col(t::ColExhgRcvd, 70),  Col(t::ColNewShire, 50),  Col(t::ColNewZone, 40),
                  Col(t::ColPnts, 40),      Col(t::ColName, 110)};
    vs.spacedExchange = true;
    vs.shows = VsShows;
    vs.cells = VsCells;
    vs.wholeLogScore = VsWholeLog;
    layouts.push_back(vs);

    ReviewLayout al;
    al.tag = "AL";
    al.x = 25, al.y = 15, al.width = 685, al.height = 450, al.rowLabelWidth = 30;
    al.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign, 90),  Col(t::ColNmbrSent, 70),
                  Col(t::ColNmbrRcvd, 70),  Col(t::ColPnts, 40),      Col(t::ColName, 150)};
    al.splitPlace = {15, 15, 635, 450};
    al.shows = FrameFilterShows;
    al.cells = AlCells;
    al.wholeLogScore = AlWholeLog;
    al.shownPoints = BlankStatusPoints;
    layouts.push_back(al);

    ReviewLayout ww;
    ww.tag = "WW";
    ww.x = 25, ww.y = 15, ww.width = 685, ww.height = 450, ww.rowLabelWidth = 35;
    ww.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 80), Col(t::ColExchSent, 60),
                  Col(t::ColExchRcvd, 60),  Col(t::ColPts, 50),       Col(t::ColNewZone, 50),
                  Col(t::ColNewCtry, 80),   Col(t::ColComments, 100)};
    ww.shows = FrameFilterShows;
    ww.cells = WwCells;
    ww.wholeLogScore = WwWholeLog;
    ww.shownPoints = BlankStatusPoints;
    ww.shownMarks = WwShownMarks;
    layouts.push_back(ww);

    ReviewLayout wp;
    wp.tag = "WP";
    wp.x = 25, wp.y = 15, wp.width = 685, wp.height = 450, wp.rowLabelWidth = 35;
    wp.columns = {Col(t::ColDate, 70),       Col(t::ColTime, 60),       Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),       Col(t::ColCallSign2, 90),  Col(t::ColNmbrSent2, 70),
                  Col(t::ColNmbrRcvd2, 70),  Col(t::ColPts, 50),        Col(t::ColNewPref, 80),
                  Col(t::ColComments, 100)};
    wp.shows = FrameFilterShows;
    wp.cells = WpCells;
    wp.wholeLogScore = WpWholeLog;
    wp.shownPoints = BlankStatusPoints;
    wp.shownMarks = WpShownMarks;
    layouts.push_back(wp);

    ReviewLayout yb = wp;
    yb.tag = "YB";
    yb.columns[8] = Col(t::ColNewPrefCtry, 80);
    yb.cells = YbCells;
    yb.wholeLogScore = YbWholeLog;
    yb.shownMarks = WwShownMarks;
    layouts.push_back(yb);

    ReviewLayout od;
    od.tag = "OD";
    od.x = 25, od.y = 15, od.width = 685, od.height = 450, od.rowLabelWidth = 35;
    od.columns = {Col(t::ColDate, 70),       Col(t::ColTime, 60),       Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),       Col(t::ColCallSign2, 90),  Col(t::ColNmbrSent2, 70),
                  Col(t::ColNmbrRcvd2, 70),  Col(t::ColPts, 50),        Col(t::ColNewPref, 60),
                  Col(t::ColComments, 100)};
    od.shows = FrameFilterShows;
    od.cells = OdCells;
    od.wholeLogScore = OdWholeLog;
    od.shownPoints = BlankStatusPoints;
    od.shownMarks = WpShownMarks;
    layouts.push_back(od);

    ReviewLayout sa = od;
    sa.tag = "SA";
    sa.cells = SaCells;
    sa.wholeLogScore = SaWholeLog;
    layouts.push_back(sa);

    ReviewLayout aa;
    aa.tag = "AA";
    aa.x = 25, aa.y = 15, aa.width = 685, aa.height = 450, aa.rowLabelWidth = 35;
    aa.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 80), Col(t::ColExchSent, 60),
                  Col(t::ColExchRcvd, 60),  Col(t::ColPts, 50),       Col(t::ColNewPrfx, 50),
                  Col(t::ColNameCmnt, 80),  Col(t::ColComments, 100)};
    aa.shows = FrameFilterShows;
    aa.cells = AaOtherCells;
    aa.wholeLogScore = AaWholeLog;
    aa.shownPoints = BlankStatusPoints;
    aa.shownMarks = WpShownMarks;
    layouts.push_back(aa);
    ReviewLayout aaAsia = aa;
    aaAsia.hostLayout = true;
    aaAsia.columns[8] = Col(t::ColCont, 50);
    aaAsia.columns[9] = Col(t::ColNewCtry, 80);
    aaAsia.cells = AaAsiaCells;
    aaAsia.shownMarks = CtryShownMarks;
    layouts.push_back(aaAsia);

    ReviewLayout ia;
    ia.tag = "IA";
    ia.x = 25, ia.y = 15, ia.width = 685, ia.height = 450, ia.rowLabelWidth = 35;
    ia.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 80), Col(t::ColExchSent, 70),
                  Col(t::ColExchRcvd, 70),  Col(t::ColCont, 50),      Col(t::ColPts, 50),
                  Col(t::ColNewZone, 60),   Col(t::ColComments, 100)};
    ia.freq = ReviewFreq::PositiveNumber;
    ia.shows = FrameFilterShows;
    ia.cells = IaCells;
    ia.wholeLogScore = IaWholeLog;
    ia.shownPoints = BlankStatusPoints;
    ia.shownMarks = WpShownMarks;
    layouts.push_back(ia);

    ReviewLayout ar;
    ar.tag = "AR";
    ar.x = 25, ar.y = 15, ar.width = 685, ar.height = 450, ar.rowLabelWidth = 35;
    ar.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 80), Col(t::ColExchSent, 80),
                  Col(t::ColExchRcvd, 80),  Col(t::ColPts, 50),       Col(t::ColNewStateProv, 80),
                  Col(t::ColComments, 100)};
    ar.shows = FrameFilterShows;
    ar.cells = ArCells;
    ar.wholeLogScore = ArWholeLog;
    ar.shownPoints = BlankStatusPoints;
    ar.shownMarks = ArShownMarks;
    layouts.push_back(ar);
    ReviewLayout arWve = ar;
    arWve.hostLayout = true;
    arWve.columns[8] = Col(t::ColNewCountry, 80);
    layouts.push_back(arWve);
    ReviewLayout a1;
    a1.tag = "A1";
    a1.x = 25, a1.y = 15, a1.width = 685, a1.height = 450, a1.rowLabelWidth = 35;
    a1.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 50),      Col(t::ColCallSign2, 90), Col(t::ColExchSent, 60),
                  Col(t::ColExchRcvd, 60),  Col(t::ColPts, 50),       Col(t::ColNewState, 50),
                  Col(t::ColNewCountry, 90), Col(t::ColComments, 100)};
    a1.shows = FrameFilterShows;
    a1.cells = A1Cells;
    a1.wholeLogScore = A1WholeLog;
    a1.shownPoints = BlankStatusPoints;
    a1.shownMarks = WwShownMarks;
    layouts.push_back(a1);

    ReviewLayout ja;
    ja.tag = "JA";
    ja.x = 25, ja.y = 15, ja.width = 685, ja.height = 450, ja.rowLabelWidth = 35;
    ja.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 80), Col(t::ColExchSent, 60),
                  Col(t::ColExchRcvd, 60),  Col(t::ColPts, 40),       Col(t::ColNewPrefctr, 50),
                  Col(t::ColTwoBlanks, 10), Col(t::ColComments, 100)};
    ja.freq = ReviewFreq::PositiveNumber;
    ja.shows = FrameFilterShows;
    ja.cells = JaCells;
    ja.wholeLogScore = JaWholeLog;
    ja.shownPoints = BlankStatusPoints;
    ja.shownMarks = WpShownMarks;
    layouts.push_back(ja);
    ReviewLayout jaHost = ja;
    jaHost.hostLayout = true;
    jaHost.columns[8] = Col(t::ColNewZone, 50);
    jaHost.columns[9] = Col(t::ColNewCountry, 80);
    jaHost.cells = JaHostCells;
    jaHost.shownMarks = WwShownMarks;
    layouts.push_back(jaHost);

    ReviewLayout sp;
    sp.tag = "SP";
    sp.x = 25, sp.y = 15, sp.width = 685, sp.height = 450, sp.rowLabelWidth = 35;
    sp.columns = {Col(t::ColDate, 70),        Col(t::ColTime, 60),       Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 50),        Col(t::ColCallSign2, 80),  Col(t::ColExchSent, 70),
                  Col(t::ColExchRcvd, 70),    Col(t::ColPts, 40),        Col(t::ColNewProvince, 60),
                  Col(t::ColNewCountry, 90),  Col(t::ColComments, 100)};
    sp.shows = FrameFilterShows;
    sp.cells = SpCells;
    sp.wholeLogScore = SpWholeLog;
    // Only the counted contacts hold points and marks: "D", "I" and "i"
    // count for nothing.
    sp.shownPoints = BlankStatusPoints;
    sp.shownMarks = WwShownMarks;
    layouts.push_back(sp);

    ReviewLayout me;
    me.tag = "ME";
    me.x = 25, me.y = 15, me.width = 685, me.height = 450, me.rowLabelWidth = 35;
    me.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),        Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 90),   Col(t::ColExhgSent, 70),
                  Col(t::ColExhgRcvd, 70),  Col(t::ColPnts, 40),        Col(t::ColMultprPrefix, 50),
                  Col(t::ColName, 110)};
    me.spacedExchange = true;
    me.shows = FrameFilterShows;
    me.cells = MeCells;
    me.wholeLogScore = MeWholeLog;
    layouts.push_back(me);

    ReviewLayout wa;
    wa.tag = "WA";
    wa.x = 25, wa.y = 15, wa.width = 685, wa.height = 450, wa.rowLabelWidth = 30;
    wa.columns = {Col(t::ColDate, 60),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign, 90),  Col(t::ColNmbrSent, 70),
                  Col(t::ColNmbrRcvd, 70),  Col(t::ColName, 100),     Col(t::ColPnts, 40),
                  Col(t::ColMult, 40)};
    wa.shows = FrameFilterShows;
    wa.cells = WaCells;
    layouts.push_back(wa);

    ReviewLayout wq;
    wq.tag = "WQ";
    wq.x = 25, wq.y = 15, wq.width = 685, wq.height = 450, wq.rowLabelWidth = 35;
    wq.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 90), Col(t::ColExhgSent, 70),
                  Col(t::ColExhgRcvd, 70),  Col(t::ColMultprBrnch, 50), Col(t::ColPnts, 40),
                  Col(t::ColName, 110)};
    wq.freq = ReviewFreq::NonEmptyTrimmed;
    wq.spacedExchange = true;
    wq.shows = FrameFilterShows;
    wq.cells = WqCells;
    layouts.push_back(wq);

    ReviewLayout sl;
    sl.tag = "SL";
    sl.x = 25, sl.y = 15, sl.width = 685, sl.height = 450, sl.rowLabelWidth = 35;
    sl.columns = {Col(t::ColDate, 70),      Col(t::ColTimeOn, 60),   Col(t::ColTimeOff, 60),
                  Col(t::ColFreqBand, 60),  Col(t::ColMode, 60),     Col(t::ColCallSign2, 80),
                  Col(t::ColRstSent, 60),   Col(t::ColRstRcvd, 60),  Col(t::ColComments, 150)};
    sl.stationLog = true;
    sl.shows = FrameFilterShows;
    sl.cells = SlCells;
    layouts.push_back(sl);

    for (ReviewLayout& layout : layouts)
        for (int contest = 0; contest < ContestCount; ++contest)
            if (std::strcmp(DescriptorOf(contest).tag, layout.tag) == 0)
                layout.contest = contest;
    return layouts;
}

bool FreqUsable(ReviewFreq test, const std::string& freq)
{
    if (RightTrimmed(freq).empty())
        return false;
    return test != ReviewFreq::PositiveNumber || LeadingNumberIn(freq) > 0;
}

wxString DateText(const ReviewLayout& layout, const VLogRow& row)
{
    const std::string& stamp = layout.stationLog ? row.bDTime : row.zDTime;
    if (layout.date == ReviewDate::Compact)
        return Shown(stamp.substr(0, std::min<std::size_t>(stamp.size(), 4))) +
               (stamp.size() > 5 ? Shown(stamp.substr(5, 2)) : wxString()) +
               (stamp.size() > 8 ? Shown(stamp.substr(8, 2)) : wxString());
    return Shown(stamp).Left(10);
}

}  // namespace

// ---------------------------------------------------------------------------

const ReviewLayout* ReviewLayoutFor(const ContestDescriptor& contest)
{
    static const std::vector<ReviewLayout> layouts = MakeLayouts();
    if (*contest.tag == '\0')
        return nullptr;
    const bool host = OnReviewSide(contest.review.layoutSide, Config());
    for (const ReviewLayout& layout : layouts)
        if (std::strcmp(layout.tag, contest.tag) == 0 && layout.hostLayout == host)
            return &layout;
    return nullptr;
}

ReviewPlace ReviewGridPlace(const ReviewLayout& layout, bool splitCategories)
{
    if (splitCategories && layout.splitPlace.width > 0)
        return layout.splitPlace;
    return {layout.x, layout.y, layout.width, layout.height};
}

bool FrameFilterShows(const wxString& filter, std::string_view mode)
{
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

std::vector<const char*> ReviewOrderColumns(const ReviewLayout& layout, int order)
{
    const char* time = layout.stationLog ? "sql_bDTime" : "sql_zDTime";
    if (order == 1)
        return {"sql_iBand", time};
    if (order == 2)
        return {"sql_homeSign", time};
    return {time};
}

std::vector<const char*> ReviewColumnsRead(const ReviewLayout& layout, int order)
{
    std::vector<const char*> columns = {"sql_zDTime",  "sql_Freq",    "sql_Band",    "sql_Mode",   "sql_callSign",
                                        "sql_rptSent", "sql_nmbSent", "sql_rptRcvd", "sql_nmbRcvd", "sql_Points",
                                        "sql_Status",  "sql_Name",    "sql_Seq"};
    for (const char* column : DescriptorOf(layout.contest).review.columns)
        if (column != nullptr)
            columns.push_back(column);
    AddColumns(columns, ReviewOrderColumns(layout, order));
    return columns;
}

std::vector<ReviewCell> ReviewRowCells(const ReviewLayout& layout, const VLogRow& row)
{
    std::vector<ReviewCell> cells(layout.columns.size());
    if (!layout.stationLog) {
        Put(cells, 0, DateText(layout, row));
        Put(cells, 1, Shown(row.zDTime).Mid(11, 5));
        if (FreqUsable(layout.freq, row.Freq))
            Put(cells, 2, layout.freq == ReviewFreq::NonEmptyTrimmed ? Trimmed(Shown(row.Freq)) : Shown(row.Freq),
                layout.centredFreq ? CellAlign::Centre : CellAlign::Right);
        else
            Put(cells, 2, Shown(row.Band));
        Put(cells, 3, Shown(row.Mode));
        Put(cells, 4, wxT("    ") + Shown(row.callSign), CellAlign::Left);
        const wxString between = layout.spacedExchange ? wxT(" ") : wxT("");
        Put(cells, 5, Trimmed(Shown(row.rptSent)) + between + Shown(row.nmbSent));
        Put(cells, 6, Trimmed(Shown(row.rptRcvd)) + between + Shown(row.nmbRcvd));
    }
    if (layout.cells)
        layout.cells(row, cells);
    return cells;
}

// --- The grid ----------------------------------------------------------------

void ReviewGrid::Fill(std::size_t row) const
{
    if (row == cachedRow_)
        return;
    cached_ = ReviewRowCells(*layout, VLogRowAt(*rows_, fields_, listed_[row]));
    if (!showDate_[row] && !cached_.empty())
        cached_[0].text.clear();
    cachedRow_ = row;
}

ReviewCell ReviewGrid::Cell(std::size_t row, int column) const
{
    if (row >= listed_.size() || column < 0 || static_cast<std::size_t>(column) >= ColumnCount())
        return {};
    Fill(row);
    return cached_[static_cast<std::size_t>(column)];
}

std::vector<ReviewCell> ReviewGrid::Cells(std::size_t row) const
{
    if (row >= listed_.size())
        return {};
    Fill(row);
    return cached_;
}

wxString ReviewGrid::Seq(std::size_t row) const
{
    if (row >= listed_.size() || seqField_ < 0)
        return wxString();
    const std::string_view seq = rows_->Get(listed_[row], seqField_);
    return wxString::FromUTF8(seq.data(), seq.size());
}

wxArrayString ReviewGrid::Seqs() const
{
    wxArrayString seqs;
    seqs.Alloc(listed_.size());
    for (std::size_t i = 0; i < listed_.size(); ++i)
        seqs.Add(Seq(i));
    return seqs;
}

struct ReviewGridAccess {
    static ReviewGrid Build(const ReviewLayout& layout, const ReviewChoices& choices, const LogSnapshot& log,
                            const std::vector<std::uint32_t>& order, std::int64_t wholeLogScore)
    {
        ReviewGrid grid;
        grid.layout = &layout;
        grid.rows_ = log.rows;
        grid.fields_ = VLogRowFields(log);
        grid.seqField_ = log.Field("sql_Seq");
        const TextRows& rows = *log.rows;
        const int modeField = log.Field("sql_Mode");
        const int dateField = log.Field(layout.stationLog ? "sql_bDTime" : "sql_zDTime");
        const int statusField = log.Field("sql_Status"), pointsField = log.Field("sql_Points");
        const bool all = choices.filter == Text(t::AllItem);
        const bool sumShown = !all && layout.shownPoints;
        const int nPrefField = layout.shownMarks ? log.Field("sql_nPref") : -1;
        const int nCtryField = layout.shownMarks ? log.Field("sql_nCtry") : -1;
        std::int64_t shownScore = 0, shownMarks = 0;
        VLogDateRule dates(18);
        grid.listed_.reserve(order.size());
        grid.showDate_.reserve(order.size());
        for (std::uint32_t at : order) {
            if (layout.shows && !layout.shows(choices.filter, rows.Get(at, modeField)))
                continue;
            grid.listed_.push_back(at);
            std::string_view date = rows.Get(at, dateField).substr(0, 10);
            grid.showDate_.push_back(dates.Show(date));
            if (sumShown) {
                shownScore += layout.shownPoints(rows.Get(at, statusField), rows.Get(at, pointsField));
                if (layout.shownMarks)
                    shownMarks += layout.shownMarks(rows.Get(at, statusField), rows.Get(at, nPrefField),
                                                  rows.Get(at, nCtryField));
            }
        }
        grid.hasClaimedScore = layout.wholeLogScore != nullptr;
        if (grid.hasClaimedScore)
            grid.claimedScore =
                sumShown ? (layout.shownMarks ? shownMarks * shownScore : shownScore) : wholeLogScore;
        return grid;
    }
};

ReviewGrid BuildReviewGrid(const ReviewLayout& layout, const ReviewChoices& choices, const LogSnapshot& log,
                           std::int64_t wholeLogScore)
{
    std::vector<int> keys;
    for (const char* column : ReviewOrderColumns(layout, choices.order))
        keys.push_back(log.Field(column));
    return ReviewGridAccess::Build(layout, choices, log, OrderRows(*log.rows, keys), wholeLogScore);
}

ReviewGrid BuildReviewGridFromRows(const ReviewLayout& layout, const ReviewChoices& choices,
                                   const std::vector<VLogRow>& rows, std::int64_t wholeLogScore)
{
    const LogSnapshot log = VLogRowsSnapshot(rows);
    std::vector<std::uint32_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint32_t>(i);
    return ReviewGridAccess::Build(layout, choices, log, order, wholeLogScore);
}

std::vector<wxString> LongestColumnTexts(const ReviewGrid& grid)
{
    std::vector<wxString> longest(grid.ColumnCount());
    for (std::size_t r = 0; r < grid.RowCount(); ++r) {
        const std::vector<ReviewCell> cells = grid.Cells(r);
        for (std::size_t c = 0; c < cells.size() && c < longest.size(); ++c)
            if (cells[c].text.length() > longest[c].length())
                longest[c] = cells[c].text;
    }
    return longest;
}

namespace {

// Whether the claimed score is the contest's own score of the whole log
// rather than what the shown rows add.
bool ScoresWholeLog(const ReviewLayout& layout, const ReviewChoices& choices)
{
    const bool wholeLog = choices.filter == Text(t::AllItem) || !layout.shownPoints;
    return layout.wholeLogScore && wholeLog;
}

LogSnapshot SnapshotOf(const std::vector<const char*>& columns, TextRows rows)
{
    LogSnapshot log;
    log.rows = std::make_shared<TextRows>(std::move(rows));
    for (const char* name : columns)
        log.columns.push_back(name);
    return log;
}

}  // namespace

bool LoadReviewGrid(const ReviewLayout& layout, const ReviewChoices& choices, ReviewGrid& grid)
{
    try {
        ContestDbUse use;
        const std::vector<const char*> columns = ReviewColumnsRead(layout, choices.order);
        const LogSnapshot log = SnapshotOf(columns, ReadLogColumns(use.db(), columns));
        const std::int64_t score = ScoresWholeLog(layout, choices) ? layout.wholeLogScore(use.db()) : 0;
        grid = BuildReviewGrid(layout, choices, log, score);
    } catch (const ContestDbCancelled&) {
        return false;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("view"), __LINE__);
    }
    return true;
}

bool ReadReviewScore(const ReviewLayout& layout, const ReviewChoices& choices, std::int64_t& wholeLogScore)
{
    wholeLogScore = 0;
    if (!ScoresWholeLog(layout, choices))
        return true;
    try {
        ContestDbUse use;
        wholeLogScore = layout.wholeLogScore(use.db());
    } catch (const ContestDbCancelled&) {
        return false;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("view"), __LINE__);
    }
    return true;
}

ReviewFill ReadReviewFill(const wxString& path, const std::optional<LogFileIdentity>& file,
                          const ReviewLayout& layout, const ReviewChoices& choices, std::int64_t wholeLogScore)
{
    ReviewFill fill;
    const std::vector<const char*> columns = ReviewColumnsRead(layout, choices.order);
    wxSQLite3Database db;
    OpenLogAside(db, path, file);
    TextRows rows;
    {
        const ReadGivingWay givingWay(db);
        try {
            rows = ReadLogColumns(db, columns);
        } catch (wxSQLite3Exception&) {
            if (!givingWay.Stopped())
                throw;
            fill.readAgain = true;
            return fill;
        }
    }
    db.Close();
    fill.grid = BuildReviewGrid(layout, choices, SnapshotOf(columns, std::move(rows)), wholeLogScore);
    fill.longest = LongestColumnTexts(fill.grid);
    return fill;
}

int ClaimedScoreValue(std::int64_t score)
{
    return static_cast<int>(std::clamp<std::int64_t>(score, INT_MIN, INT_MAX));
}
