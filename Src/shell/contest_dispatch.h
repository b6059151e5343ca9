// Per-contest answers the shell works out from the contest's descriptor
// (contests/contest_table.h) and the record: how the call-prefix check box
// starts, the serial-number contests, the place of the serial line.  Facts
// the descriptor holds as they are are read from it directly.
#pragma once

#include "contests/contest_descriptor.h"
#include "core/config_record.h"

#include <cstdint>

// How the prefix check box starts from the record's cf_PrefixChk.
enum class PrefixTick { Ticked, Unticked, AsCreated };
// -1 becomes 1 (ticked); 0 unticks; 1 ticks; other values leave the box as
// it was created.
PrefixTick ApplyPrefixChk(std::int32_t& cfPrefixChk);

// The serial-number contests: recall and clear take the next serial from the
// log, and the Set Serial button is offered in Post-Contest Entry Mode.  A
// contest that sends serials on one side only counts on that side.
bool IsSerialContest(const ContestDescriptor& contest, const ContestConfig& record);

// Horizontal position of the serial line next to the sent exchange.
int InfoLabel1X(const ContestDescriptor& contest);
