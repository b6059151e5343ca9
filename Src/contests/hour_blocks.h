// Repeat windows made of blocks of clock hours, for the contests in which a
// station may be worked again in every block: blocks of three hours from
// 01:00 UTC (the Tarquell field day) or the clock hour (the Felsk field
// day).  Times are whole minutes since 1970 (ContactMinute), so the early
// hours of the next UTC date fall into the block of the evening before
// without a wrap: with blocks from 01:00, 00:xx is read as hour 24 and lies
// in the block 22:00-00:59; a clock hour after midnight is simply the next
// hour (00:xx and 01:xx as hours 24 and 25 of the contest's first date).
//
// A contact made in the last minutes of a block may still stand in the way of
// a repeat in the first minutes of the next block: the grace, while fewer
// than `graceMinutes` whole minutes have passed since it.
#pragma once

#include "contests/contest_frame.h"

#include <cstdint>

struct HourBlocks {
    int hours = 1;         // length of a block
    int firstHour = 0;     // a block starts at this UTC hour (and every `hours` after it)
    int graceMinutes = 0;  // 0: no grace
};

// The index of the block that holds a minute.
std::int64_t BlockOf(const HourBlocks& blocks, std::int64_t minute);
// The first minute of a block.
std::int64_t BlockStart(const HourBlocks& blocks, std::int64_t block);
// Whether `earlier` still counts at `now` by the grace only: `now` lies in
// the block after the one of `earlier`, less than the grace after it.
bool InBlockGrace(const HourBlocks& blocks, std::int64_t earlier, std::int64_t now);
// Whether a contact at `contact` lies in the repeat window at `now`: the same
// block, or the grace.
bool InBlockWindow(const HourBlocks& blocks, std::int64_t contact, std::int64_t now);
// The sql_zDTime texts that can hold a contact of the window at `now`: from
// the grace minutes before the block that InBlockGrace still takes to the
// block's last second.  Every minute within it lies in the window.
TimeRange BlockWindowRange(const HourBlocks& blocks, std::int64_t now);
