#include "shell/contest_dispatch.h"

#include "contests/contest_table.h"

LogQsoDispatch LogQsoDispatchOf(int contest) { return DescriptorOf(contest).logQso; }

bool StoresContacts(int contest) { return LogQsoDispatchOf(contest) == LogQsoDispatch::Member; }

bool HasGridMember(int contest) { return DescriptorOf(contest).hasGrid; }

bool BuildsContestControls(int contest) { return HasGridMember(contest); }

ReferenceDbRefresh SetupReferenceDb(int contest) { return DescriptorOf(contest).referenceDb; }

wxString PrefixCheckLabel(int contest) { return wxString::FromUTF8(DescriptorOf(contest).prefixCheckLabel); }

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

bool IsSerialContest(int contest, const ContestConfig& record)
{
    const ContestDescriptor& described = DescriptorOf(contest);
    return described.sendsSerials && SideHolds(described.serialSide, record);
}

bool WorkedListEnabled(int contest) { return DescriptorOf(contest).logWindows.workedListOffered; }

bool HasFifthField(int contest) { return DescriptorOf(contest).entryPowerField; }

int InfoLabel1X(int contest) { return DescriptorOf(contest).entryPowerField ? 400 : 430; }
