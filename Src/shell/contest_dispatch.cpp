#include "shell/contest_dispatch.h"

LogQsoDispatch LogQsoDispatchOf(int contest)
{
    switch (contest) {
    case 26:
        return LogQsoDispatch::ResetOnly;
    case 0:
    case 19:
        return LogQsoDispatch::Nothing;
    default:
        return contest >= 1 && contest <= 27 ? LogQsoDispatch::Member : LogQsoDispatch::Nothing;
    }
}

bool StoresContacts(int contest) { return LogQsoDispatchOf(contest) == LogQsoDispatch::Member; }

bool HasGridMember(int contest)
{
    switch (contest) {
    case 0:
    case 19:
    case 26:
        return false;
    default:
        return contest >= 1 && contest <= 27;
    }
}

bool BuildsContestControls(int contest) { return HasGridMember(contest); }

ReferenceDbRefresh SetupReferenceDb(int contest)
{
    switch (contest) {
    case 5:
    case 7:
        return ReferenceDbRefresh::NameDb;
    case 9:
    case 10:
    case 12: case 13: case 14: case 15: case 16: case 17: case 18:
    case 20: case 21: case 22:
        return ReferenceDbRefresh::CountryDb;
    default:
        return ReferenceDbRefresh::None;
    }
}

wxString PrefixCheckLabel(int contest)
{
    switch (contest) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8:
    case 10: case 11: case 27:
        return wxT("VK");
    case 23: case 24: case 25: case 26:
        return wxT("ZL");
    default:
        return wxString();
    }
}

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
    switch (contest) {
    case 0: case 2: case 3: case 4: case 5: case 6: case 7: case 9: case 10: case 11: case 13:
    case 21: case 22: case 23: case 24: case 25:
        return true;
    case 15:
        return record.cf_ArrlSide == 0;
    case 18:
        return record.cf_SpStn == 0;
    case 19:
        return record.cf_RussianStn == 0;
    default:
        return false;
    }
}

bool WorkedListEnabled(int contest) { return contest != 26; }

bool HasFifthField(int contest) { return contest == 9; }

int InfoLabel1X(int contest) { return contest == 9 ? 400 : 430; }
