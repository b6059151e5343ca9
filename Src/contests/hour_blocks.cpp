/*
 * Maps minutes to numbered blocks of clock hours and back, and derives from that whether an
 * earlier contact still stands in the way of a repeat. BlockWindowRange must agree with
 * InBlockWindow, so change the two together.
 */
#include "contests/hour_blocks.h"

#include <algorithm>

std::int64_t BlockOf(const HourBlocks& blocks, std::int64_t minute)
{
    return FloorDiv(minute - blocks.firstHour * 60, blocks.hours * 60);
}

std::int64_t BlockStart(const HourBlocks& blocks, std::int64_t block)
{
    return block * blocks.hours * 60 + blocks.firstHour * 60;
}

bool InBlockGrace(const HourBlocks& blocks, std::int64_t earlier, std::int64_t now)
{
    return now >= earlier && now - earlier < blocks.graceMinutes && BlockOf(blocks, now) == BlockOf(blocks, earlier) + 1;
}

bool InBlockWindow(const HourBlocks& blocks, std::int64_t contact, std::int64_t now)
{
    return BlockOf(blocks, contact) == BlockOf(blocks, now) || InBlockGrace(blocks, contact, now);
}

TimeRange BlockWindowRange(const HourBlocks& blocks, std::int64_t now)
{
    // With three-hour blocks from 01:00, a grace of 10 and `now` at 04:03, the range opens at
    // 03:54, nine minutes back; from 04:09 on it opens at 04:00.
    const std::int64_t start = BlockStart(blocks, BlockOf(blocks, now));
    // Of the grace minutes before the block only those less than the grace
    // before `now` (InBlockGrace).
    const std::int64_t from =
        blocks.graceMinutes > 0
            ? std::min(start, std::max(start - blocks.graceMinutes, now - blocks.graceMinutes + 1))
            : start;
    return {MinuteText(from, 0), MinuteText(start + blocks.hours * 60 - 1, 59)};
}
