// Log QSO hands the contact in the entry fields to the current contest's
// panel (QuonFrame::LogContestQso).  The panel reads the fields, the band and mode boxes,
// the record and the shell itself, judges and stores the contact inside one
// database hold, shows its own errors and queues the focus key; the dispatcher
// checks nothing and undoes nothing.  The entry is reset for the next contact
// only after a stored one: a refused contact keeps every field, box and choice
// as the operator left them.
#pragma once

#include <functional>

class QuonFrame;
class wxCommandEvent;

// --- Test seam -----------------------------------------------------------------
// A member that stands in for every contest's Log<XX>Qso, for tests: while
// set, Log QSO calls it (for the contest numbers that store contacts) with
// the frame and the button event, instead of the contest's member, and
// returns whether it stored the contact.  Empty: the contests' own members.
using LogQsoStandIn = std::function<bool(QuonFrame& frame, wxCommandEvent& event)>;
void SetLogQsoStandIn(LogQsoStandIn standIn);
