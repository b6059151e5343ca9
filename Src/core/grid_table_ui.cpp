/*
 * Brings a wxGrid's own row and column counts into line with its table by sending it only the
 * differences as table messages.
 */
#include "core/grid_table_ui.h"

#include <wx/grid.h>

void ResizeGridTable(wxGrid& grid, int oldRows, int oldColumns, int rows, int columns)
{
    wxGridTableBase* table = grid.GetTable();
    grid.BeginBatch();
    if (rows < oldRows) {
        // A deletion gives the first position removed, then the number: going from 10 rows to 7
        // sends 7 and 3.
        wxGridTableMessage message(table, wxGRIDTABLE_NOTIFY_ROWS_DELETED, rows, oldRows - rows);
        grid.ProcessTableMessage(message);
    } else if (rows > oldRows) {
        wxGridTableMessage message(table, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, rows - oldRows);
        grid.ProcessTableMessage(message);
    }
    if (columns < oldColumns) {
        wxGridTableMessage message(table, wxGRIDTABLE_NOTIFY_COLS_DELETED, columns, oldColumns - columns);
        grid.ProcessTableMessage(message);
    } else if (columns > oldColumns) {
        wxGridTableMessage message(table, wxGRIDTABLE_NOTIFY_COLS_APPENDED, columns - oldColumns);
        grid.ProcessTableMessage(message);
    }
    grid.EndBatch();
    grid.ForceRefresh();
}
