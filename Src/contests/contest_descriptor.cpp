#include "contests/contest_descriptor.h"

#include "core/config_record.h"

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
    return true;
}
