// Grids whose cells come from a table of their own.
#pragma once

class wxGrid;

// Tells `grid` that its table now has `rows` x `columns` cells where it had
// `oldRows` x `oldColumns`, and repaints it.
void ResizeGridTable(wxGrid& grid, int oldRows, int oldColumns, int rows, int columns);
