/*
 * Merges redraw requests into two shell flags; a grid-only request sets the scope only when none
 * is pending, so it cannot narrow a wider one.
 */
#include "shell/refresh.h"

#include "core/shell_state.h"

void NoteRefreshRequest(ShellState& shell, bool all)
{
    if (all || !shell.RefreshPending)
        shell.RefreshAll = all ? 1 : 0;
    shell.RefreshPending = 1;
}

RefreshKind TakeRefreshRequest(ShellState& shell)
{
    if (!shell.RefreshPending)
        return RefreshKind::None;
    const RefreshKind kind = shell.RefreshAll ? RefreshKind::All : RefreshKind::Grid;
    shell.RefreshPending = 0;
    shell.RefreshAll = 0;
    return kind;
}
