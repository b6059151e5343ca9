// Coalescing of redraw requests: callers ask, and the end of the next tick
// redraws once, however many asked meanwhile.
#pragma once

struct ShellState;

enum class RefreshKind { None, Grid, All };

// Notes a request in the shell state (RefreshPending, RefreshAll).  A request
// for all windows stays one for all windows when a request for the logging
// grid only follows before the redraw, so a logged contact always reaches the
// log windows.
void NoteRefreshRequest(ShellState& shell, bool all);

// What the redraw must do, and the request is cleared: None when nothing was
// asked, Grid for the logging grid only, All for every open log window.
RefreshKind TakeRefreshRequest(ShellState& shell);
