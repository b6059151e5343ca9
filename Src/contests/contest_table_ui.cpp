#include "contests/contest_table_ui.h"

#include "contests/aadxc.h"
#include "contests/alarac_ui.h"
#include "contests/ar10c_ui.h"
#include "contests/arrlc_ui.h"
#include "contests/contest_texts.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/dxlayer_ui.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/lctr_contests_ui.h"
#include "contests/memlc_ui.h"
#include "contests/odxc.h"
#include "contests/pocc_ui.h"
#include "contests/qrphc_ui.h"
#include "contests/qxsc_ui.h"
#include "contests/rdc_ui.h"
#include "contests/sacc.h"
#include "contests/spdxc_ui.h"
#include "contests/stnlog_ui.h"
#include "contests/ttlbc_ui.h"
#include "contests/vkshir_ui.h"
#include "contests/vufdc_ui.h"
#include "contests/waroc_ui.h"
#include "contests/wqfdc_ui.h"
#include "contests/xwmc_ui.h"
#include "contests/ybdxc.h"
#include "contests/zqfdc_ui.h"
#include "core/ctables.h"
#include "core/shell_state.h"

namespace {

// A contest's own set-up (the boxes and the information line) as the DX
// panel takes it.
template <typename ContestSetup>
DxWindowSetup WindowSetupOf(const ContestSetup& made)
{
    return {made.setup, made.infoLine, wxString()};
}

// The DX contests whose panel is the shared DX panel with their own rules.

std::unique_ptr<ContestPanel> MakeOdPanel()
{
    return std::make_unique<DxPanel>(DxPanelFacts{
        [](ContestConfig& record) { return WindowSetupOf(OdSetupControls(record)); }, &LogOD, &OdGridRules,
        [] { return texts::OdSummaryHeader; }, wxT("DxPanel::PaintGrid OD")});
}

std::unique_ptr<ContestPanel> MakeWwPanel()
{
    return std::make_unique<DxPanel>(DxPanelFacts{
        [](ContestConfig& record) { return WindowSetupOf(WwSetupControls(record)); },
        LogKeepingOwnLine(&LogWW, &WwZoneLine), &WwGridRules, [] { return texts::WwSummaryHeader; },
        wxT("DxPanel::PaintGrid WW")});
}

std::unique_ptr<ContestPanel> MakeWpPanel()
{
    return std::make_unique<DxPanel>(DxPanelFacts{
        [](ContestConfig& record) { return WindowSetupOf(WpSetupControls(record)); }, &LogWP, &WpGridRules,
        [] { return texts::WpSummaryHeader; }, wxT("DxPanel::PaintGrid WP")});
}

std::unique_ptr<ContestPanel> MakeIaPanel()
{
    return std::make_unique<DxPanel>(DxPanelFacts{
        // Headquarters abbreviations are typed in the received field.
        [](ContestConfig& record) {
            return DxWindowSetup{DxSetupControls(record, IaParams()), IaZoneLine(record), wxString(), true};
        },
        LogKeepingOwnLine(&LogIA, &IaZoneLine), &IaGridRules, [] { return texts::IaSummaryHeader; },
        wxT("DxPanel::PaintGrid IA")});
}

std::unique_ptr<ContestPanel> MakeJaPanel()
{
    return std::make_unique<DxPanel>(DxPanelFacts{
        [](ContestConfig& record) {
            const JaSetup made = JaSetupControls(record);
            return DxWindowSetup{made.setup, made.infoLine, made.rcvdTip};
        },
        LogKeepingOwnLine(&LogJA, &WwZoneLine), &JaGridRules,
        [] { return JaSummaryHeader(Config().cf_HostStn != 0); }, wxT("DxPanel::PaintGrid JA")});
}

std::unique_ptr<ContestPanel> MakeAaPanel()
{
    return std::make_unique<DxPanel>(DxPanelFacts{
        [](ContestConfig& record) { return WindowSetupOf(AaSetupControls(record)); },
        LogKeepingOwnLine(&LogAA, &AaAgeLine), &AaGridRules, [] { return texts::AaSummaryHeader; },
        wxT("DxPanel::PaintGrid AA")});
}

std::unique_ptr<ContestPanel> MakeYbPanel()
{
    return std::make_unique<DxPanel>(DxPanelFacts{
        [](ContestConfig& record) { return WindowSetupOf(YbSetupControls(record)); }, &LogYB, &YbGridRules,
        [] { return texts::YbSummaryHeader; }, wxT("DxPanel::PaintGrid YB")});
}

std::unique_ptr<ContestPanel> MakeSaPanel()
{
    return std::make_unique<DxPanel>(DxPanelFacts{
        [](ContestConfig& record) { return WindowSetupOf(SaSetupControls(record)); }, &LogSA, &SaGridRules,
        [] { return texts::WpSummaryHeader; }, wxT("DxPanel::PaintGrid SA")});
}

}  // namespace

std::unique_ptr<ContestPanel> MakeContestPanel(int contestNumber)
{
    using PanelMaker = std::unique_ptr<ContestPanel> (*)();
    static const PanelMaker makers[] = {
        nullptr,  // 0
        &MakeRdPanel,  // 1
        &MakeQhPanel,  // 2
        &MakeTtPanel,  // 3
        &MakeQxPanel,  // 4
        &MakeZqPanel,  // 5
        &MakeXwPanel,  // 6
        &MakeVuPanel,  // 7
        &MakeVsPanel,  // 8
        &MakePoPanel,  // 9
        &MakeOdPanel,  // 10
        &MakeAlPanel,  // 11
        &MakeWwPanel,  // 12
        &MakeWpPanel,  // 13
        &MakeArPanel,  // 14
        &MakeA1Panel,  // 15
        &MakeIaPanel,  // 16
        &MakeJaPanel,  // 17
        &MakeSpPanel,  // 18
        nullptr,  // 19
        &MakeAaPanel,  // 20
        &MakeYbPanel,  // 21
        &MakeSaPanel,  // 22
        &MakeMePanel,  // 23
        &MakeWqPanel,  // 24
        &MakeWaPanel,  // 25
        nullptr,  // 26
        &MakeSlPanel,  // 27
    };
    static_assert(sizeof makers / sizeof makers[0] == ContestCount, "one maker per contest number");
    if (contestNumber < 0 || contestNumber >= ContestCount || !makers[contestNumber])
        return nullptr;
    return makers[contestNumber]();
}

EditFormLayout EditFormLayoutOf(int contestNumber)
{
    static const EditFormLayout forms[] = {
        {},  // 0
        {&BuildRdEditForm},  // 1
        {&BuildReportSerialEditForm},  // 2
        {&BuildReportSerialEditForm},  // 3
        {&BuildQxEditForm},  // 4
        {&BuildZqEditForm},  // 5
        {&BuildLocatorEditForm},  // 6
        {&BuildLocatorEditForm},  // 7
        {&BuildVsEditForm},  // 8
        {&BuildPoEditForm},  // 9
        {&BuildDxEditForm},  // 10
        {&BuildMemberEditForm},  // 11
        {&BuildDxEditForm},  // 12
        {&BuildDxEditForm},  // 13
        {&BuildDxEditForm},  // 14
        {&BuildA1EditForm},  // 15
        {&BuildDxEditForm},  // 16
        {&BuildDxEditForm},  // 17
        {&BuildSpEditForm, nullptr, nullptr, &SelectSpProvince},  // 18
        {},  // 19
        {&BuildDxEditForm},  // 20
        {&BuildDxEditForm},  // 21
        {&BuildDxEditForm},  // 22
        {&BuildMeEditForm},  // 23
        {&BuildWqEditForm, &WqEditCallTyped, &WqEditBranchPicked},  // 24
        {&BuildMemberEditForm},  // 25
        {},  // 26
        {&BuildSlEditForm},  // 27
    };
    static_assert(sizeof forms / sizeof forms[0] == ContestCount, "one form per contest number");
    if (contestNumber < 0 || contestNumber >= ContestCount)
        return {};
    return forms[contestNumber];
}
