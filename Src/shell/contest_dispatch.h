// Per-contest facts the shell needs around the contest members: which
// numbers have a Log QSO member or a grid painter, which reference database
// the set-up brings up to date, the call-prefix check box, the serial-number
// contests.  Each answer is read from the contest's descriptor
// (contests/contest_table.h).
#pragma once

#include "contests/contest_kinds.h"
#include "core/config_record.h"

#include <wx/string.h>
#include <cstdint>

LogQsoDispatch LogQsoDispatchOf(int contest);
// Whether a contest number can store contacts at all.
bool StoresContacts(int contest);

// Whether the logging window has a grid painter for the contest (0, 19, 26 and
// numbers outside 0..27 draw nothing).
bool HasGridMember(int contest);

// Whether the set-up calls a control builder that creates controls (19 has
// none, 26 an empty one, 0 and unknown numbers none).
bool BuildsContestControls(int contest);

// Reference database that the set-up opens once, so that it is brought up to
// date before the first contact.
ReferenceDbRefresh SetupReferenceDb(int contest);

// Label of the call-prefix check box: "VK", "ZL", or empty when the contest
// has none.
wxString PrefixCheckLabel(int contest);

// How the prefix check box starts from the record's cf_PrefixChk.
enum class PrefixTick { Ticked, Unticked, AsCreated };
// -1 becomes 1 (ticked); 0 unticks; 1 ticks; other values leave the box as
// it was created.
PrefixTick ApplyPrefixChk(std::int32_t& cfPrefixChk);

// The serial-number contests: recall and clear take the next serial from the
// log, and the Set Serial button is offered in Post-Contest Entry Mode.  15,
// 18 and 19 count only on the side that sends serials.
bool IsSerialContest(int contest, const ContestConfig& record);

// Worked List is available for every contest but 26.
bool WorkedListEnabled(int contest);

// The fifth entry field (transmitter power) belongs to contest 9 only.
bool HasFifthField(int contest);

// Horizontal position of the serial line next to the sent exchange.
int InfoLabel1X(int contest);
