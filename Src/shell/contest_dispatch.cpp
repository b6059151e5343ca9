/*
 * Derives shell answers from the contest's descriptor and the record; ApplyPrefixChk also writes
 * back, turning -1 into a stored 1, so a later call takes the case 1 path.
 */
#include "shell/contest_dispatch.h"

PrefixTick ApplyPrefixChk(std::int32_t& cfPrefixChk)
{
    switch (cfPrefixChk) {
    case -1:
        cfPrefixChk = 1;
        return PrefixTick::Ticked;
    case 0:
        return PrefixTick::Unticked;
    case 1:
        return PrefixTick::Ticked;
    default:
        return PrefixTick::AsCreated;
    }
}

bool IsSerialContest(const ContestDescriptor& contest, const ContestConfig& record)
{
    return contest.sendsSerials && SideHolds(contest.serialSide, record);
}

int InfoLabel1X(const ContestDescriptor& contest) { return contest.entryPowerField ? 400 : 430; }
