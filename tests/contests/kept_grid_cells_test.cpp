// The cells a grid keeps from redraw to redraw: made once for a contact
// read again as it was, made again when its texts change or the face does.
#include "contests/kept_grid_cells.h"

#include <gtest/gtest.h>

namespace {

LoggedContact Contact(std::int64_t rowId, const wxString& call, const wxString& status = wxT(" "))
{
    LoggedContact c;
    c.rowId = rowId;
    c.callSign = call;
    c.status = status;
    c.seq = wxString::Format(wxT("%lld"), static_cast<long long>(rowId));
    return c;
}

}  // namespace

TEST(KeptGridCells, MadeOnceForAContactReadAgainAsItWas)
{
    KeptGridCells kept;
    int made = 0;
    const auto make = [&made](const LoggedContact& c) {
        ++made;
        GridCell cell;
        cell.text = c.callSign + c.status;
        cell.seq = c.seq;
        return cell;
    };
    kept.StartRedraw(wxT("face A"));
    EXPECT_EQ(kept.CellOf(Contact(1, wxT("SM5AA")), make).text, wxT("SM5AA "));
    EXPECT_EQ(kept.CellOf(Contact(2, wxT("LA1BB")), make).text, wxT("LA1BB "));
    EXPECT_EQ(made, 2);

    // The next redraw: the same two and a new one; then row 1 marked a
    // repeat and row 2 stored with another call under its key.
    kept.StartRedraw(wxT("face A"));
    kept.CellOf(Contact(1, wxT("SM5AA")), make);
    kept.CellOf(Contact(2, wxT("LA1BB")), make);
    EXPECT_EQ(kept.CellOf(Contact(3, wxT("OH2CC")), make).text, wxT("OH2CC "));
    EXPECT_EQ(made, 3);
    kept.StartRedraw(wxT("face A"));
    EXPECT_EQ(kept.CellOf(Contact(1, wxT("SM5AA"), wxT("D")), make).text, wxT("SM5AAD"));
    EXPECT_EQ(kept.CellOf(Contact(2, wxT("OZ1DD")), make).text, wxT("OZ1DD "));
    EXPECT_EQ(made, 5);

    // Another face: every cell is made again.
    kept.StartRedraw(wxT("face B"));
    kept.CellOf(Contact(3, wxT("OH2CC")), make);
    EXPECT_EQ(made, 6);
    EXPECT_EQ(kept.Size(), 1u);
}

TEST(KeptGridCells, PastItsCapacityOnlyTheLastRedrawsCellsStay)
{
    KeptGridCells kept;
    const auto make = [](const LoggedContact& c) {
        GridCell cell;
        cell.text = c.callSign;
        return cell;
    };
    kept.StartRedraw(wxT("face"));
    for (std::int64_t row = 1; row <= static_cast<std::int64_t>(KeptGridCells::Capacity) + 10; ++row)
        kept.CellOf(Contact(row, wxT("SM5AA")), make);
    kept.StartRedraw(wxT("face"));
    kept.CellOf(Contact(1, wxT("SM5AA")), make);
    kept.StartRedraw(wxT("face"));  // the first redraw's other cells go
    EXPECT_EQ(kept.Size(), 1u);
}
