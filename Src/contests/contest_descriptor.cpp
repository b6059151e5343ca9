/*
 * Answers questions about a contest from the record or descriptor passed in, keeping no state:
 * whether a station is on a given side, and the numbers held in the times text.
 */
#include "contests/contest_descriptor.h"

#include "core/config_record.h"

#include <cstdlib>
#include <cstring>

bool SideHolds(StationSide side, const ContestConfig& record)
{
    switch (side) {
    case StationSide::ArrlHome:
        return record.cf_ArrlSide == 0;
    case StationSide::Polish:
        return record.cf_SpStn == 0;
    case StationSide::Russian:
        return record.cf_RussianStn == 0;
    case StationSide::Any:
        break;
    }
    // Any, which names no side, holds for every record.
    return true;
}

bool OnReviewSide(ReviewSide side, const ContestConfig& record)
{
    switch (side) {
    case ReviewSide::HostStation:
        return record.cf_HostStn != 0;
    case ReviewSide::ArrlSide:
        return record.cf_ArrlSide != 0;
    case ReviewSide::AsiaSide:
        return record.cf_AsiaSide != 0;
    case ReviewSide::None:
        break;
    }
    return false;
}

int ContestStartHour(const ContestDescriptor& contest)
{
    // strtol stops at the colon, so "12:00, 48h" gives 12.
    return static_cast<int>(std::strtol(contest.times, nullptr, 10));
}

int ContestLength(const ContestDescriptor& contest)
{
    const char* comma = std::strchr(contest.times, ',');
    if (!comma)
        return 0;
    // For "12:00, 48h" this skips to "48h", read as 48; without a comma the length is 0.
    const char* p = comma + 1;
    while (*p == ' ')
        ++p;
    return static_cast<int>(std::strtol(p, nullptr, 10));
}
