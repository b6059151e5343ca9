// Post-contest entry: the time of a contact typed from a paper log, checked
// against the newest contact in the log before it is stored.
#pragma once

#include <wx/string.h>

inline constexpr int QsoTimeStore = 5100;
inline constexpr int QsoTimeDontStore = 5101;

// Makes the contact's time text from the shell's (manually set) UTC time and
// checks its order.  `selectedBand` is the band box's label; it counts when
// the station logs per band (cf_MultiOp not 0).  Returns QsoTimeStore with
// the time text in *timeText, or QsoTimeDontStore.  The question to the
// operator is asked after the contest database has been given back.
int CheckQsoTime(wxString* timeText, const wxString& selectedBand);

// Once the operator cancelled the question it is not asked again in this run.
bool QsoTimeNoAsk();
void ResetQsoTimeNoAsk();  // for tests
