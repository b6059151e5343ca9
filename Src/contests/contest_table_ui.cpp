#include "contests/contest_table_ui.h"

#include "core/ctables.h"
#include "shell/logging_ui.h"
#include "shell/quon_frame_ui.h"

const ContestWindowMembers& WindowMembersOf(int contestNumber)
{
    static const ContestWindowMembers table[] = {
        {},  // 0
        {&QuonFrame::CreateRDCtrls, &QuonFrame::LogRDQso, nullptr, &LgngPanel::DisplRDGrid},  // 1
        {&QuonFrame::CreateQHCtrls, &QuonFrame::LogQHQso, nullptr, &LgngPanel::DisplQHGrid},  // 2
        {&QuonFrame::CreateTTCtrls, &QuonFrame::LogTTQso, nullptr, &LgngPanel::DisplTTGrid},  // 3
        {&QuonFrame::CreateQXCtrls, &QuonFrame::LogQXQso, nullptr, &LgngPanel::DisplQXGrid},  // 4
        {&QuonFrame::CreateZQCtrls, &QuonFrame::LogZQQso, nullptr, &LgngPanel::DisplZQGrid},  // 5
        {&QuonFrame::CreateXWCtrls, &QuonFrame::LogXWQso, nullptr, &LgngPanel::DisplXWGrid,
         &QuonFrame::CreateXWActvChoice},  // 6
        {&QuonFrame::CreateVUCtrls, &QuonFrame::LogVUQso, nullptr, &LgngPanel::DisplVUGrid,
         &QuonFrame::CreateVUActvChoice},  // 7
        {&QuonFrame::CreateVSCtrls, &QuonFrame::LogVSQso, nullptr, &LgngPanel::DisplVSGrid,
         &QuonFrame::CreateVSActvChoice},  // 8
        {&QuonFrame::CreatePOCtrls, &QuonFrame::LogPOQso, nullptr, &LgngPanel::DisplPOGrid,
         &QuonFrame::CreatePOActvChoice},  // 9
        {&QuonFrame::CreateODCtrls, &QuonFrame::LogODQso, nullptr, &LgngPanel::DisplODGrid},  // 10
        {&QuonFrame::CreateALCtrls, &QuonFrame::LogALQso, nullptr, &LgngPanel::DisplALGrid},  // 11
        {&QuonFrame::CreateWWCtrls, &QuonFrame::LogWWQso, nullptr, &LgngPanel::DisplWWGrid},  // 12
        {&QuonFrame::CreateWPCtrls, &QuonFrame::LogWPQso, nullptr, &LgngPanel::DisplWPGrid},  // 13
        {&QuonFrame::CreateARCtrls, &QuonFrame::LogARQso, nullptr, &LgngPanel::DisplARGrid},  // 14
        {&QuonFrame::CreateA1Ctrls, &QuonFrame::LogA1Qso, nullptr, &LgngPanel::DisplA1Grid},  // 15
        {&QuonFrame::CreateIACtrls, &QuonFrame::LogIAQso, nullptr, &LgngPanel::DisplIAGrid},  // 16
        {&QuonFrame::CreateJACtrls, &QuonFrame::LogJAQso, nullptr, &LgngPanel::DisplJAGrid},  // 17
        {&QuonFrame::CreateSPCtrls, &QuonFrame::LogSPQso, nullptr, &LgngPanel::DisplSPGrid},  // 18
        {},  // 19
        {&QuonFrame::CreateAACtrls, &QuonFrame::LogAAQso, nullptr, &LgngPanel::DisplAAGrid},  // 20
        {&QuonFrame::CreateYBCtrls, &QuonFrame::LogYBQso, nullptr, &LgngPanel::DisplYBGrid},  // 21
        {&QuonFrame::CreateSACtrls, &QuonFrame::LogSAQso, nullptr, &LgngPanel::DisplSAGrid},  // 22
        {&QuonFrame::CreateMECtrls, &QuonFrame::LogMEQso, nullptr, &LgngPanel::DisplMEGrid},  // 23
        {&QuonFrame::CreateWQCtrls, &QuonFrame::LogWQQso, nullptr, &LgngPanel::DisplWQGrid},  // 24
        {&QuonFrame::CreateWACtrls, &QuonFrame::LogWAQso, nullptr, &LgngPanel::DisplWAGrid},  // 25
        {},  // 26
        {&QuonFrame::CreateSLCtrls, nullptr, &QuonFrame::LogSLQso, &LgngPanel::DisplSLGrid},  // 27
    };
    static_assert(sizeof table / sizeof table[0] == ContestCount, "one entry per contest number");
    static const ContestWindowMembers none;
    return contestNumber >= 0 && contestNumber < ContestCount ? table[contestNumber] : none;
}
