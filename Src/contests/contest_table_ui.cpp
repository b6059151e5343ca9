/*
 * Maps a contest number to the window code of that contest through one static table of rows, each
 * with a panel maker and an editor form layout. The makers defined here build the shared DX panel
 * and give it what differs between the contests: set-up, log function, grid rules, summary header
 * and a name text. Other rows point at makers and form builders from the contests' own modules.
 * Each request for a panel runs the maker again, so the caller owns a new object, while a form
 * layout is handed out as a copy.
 */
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
    // Works for any set-up type with the members `setup` and `infoLine`. The empty third value is
    // the place of the received field's tip, which MakeJaPanel fills, and the flag after it keeps
    // its default.
    return {made.setup, made.infoLine, wxString()};
}

// The DX contests whose panel is the shared DX panel with their own rules.

std::unique_ptr<ContestPanel> MakeOdPanel()
{
    // The facts stand in a fixed order: set-up, log function, grid rules, header, name. The
    // lambdas capture nothing, so the panel depends on no object of this function.
    return std::make_unique<DxPanel>(DxPanelFacts{
        [](ContestConfig& record) { return WindowSetupOf(OdSetupControls(record)); }, &LogOD, &OdGridRules,
        [] { return texts::OdSummaryHeader; }, wxT("DxPanel::PaintGrid OD")});
}

std::unique_ptr<ContestPanel> MakeWwPanel()
{
    // LogWW goes in together with WwZoneLine, the function for the contest's own information line;
    // MakeOdPanel, which has no such line function, passes its log function bare.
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
            // Built by hand instead of through WindowSetupOf, because the fourth value has to be
            // true here. IaZoneLine gives the line at set-up and is also passed on for logging, so
            // both come from one function.
            return DxWindowSetup{DxSetupControls(record, IaParams()), IaZoneLine(record), wxString(), true};
        },
        LogKeepingOwnLine(&LogIA, &IaZoneLine), &IaGridRules, [] { return texts::IaSummaryHeader; },
        wxT("DxPanel::PaintGrid IA")});
}

std::unique_ptr<ContestPanel> MakeJaPanel()
{
    // The summary header depends on the record: the lambda reads cf_HostStn each time it is
    // called, not when the panel is made, so a changed setting shows without a new panel.
    return std::make_unique<DxPanel>(DxPanelFacts{
        [](ContestConfig& record) {
            // JaSetup also brings a tip for the received field, which WindowSetupOf would drop, so
            // the three values are passed on one by one.
            const JaSetup made = JaSetupControls(record);
            return DxWindowSetup{made.setup, made.infoLine, made.rcvdTip};
        },
        LogKeepingOwnLine(&LogJA, &WwZoneLine), &JaGridRules,
        [] { return JaSummaryHeader(Config().cf_HostStn != 0); }, wxT("DxPanel::PaintGrid JA")});
}

std::unique_ptr<ContestPanel> MakeAaPanel()
{
    // Same pattern as MakeWwPanel, with AaAgeLine as the line function in place of the zone line.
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
    // Uses the WPX summary header, so a change to texts::WpSummaryHeader also shows in this
    // contest's panel.
    return std::make_unique<DxPanel>(DxPanelFacts{
        [](ContestConfig& record) { return WindowSetupOf(SaSetupControls(record)); }, &LogSA, &SaGridRules,
        [] { return texts::WpSummaryHeader; }, wxT("DxPanel::PaintGrid SA")});
}

// The window part of one contest: the maker of its panel (null: none) and
// the layout of its editor form (empty: none).
struct ContestWindowRow {
    // A plain function pointer, so the static table costs no panel: one is built only when
    // MakeContestPanel calls it.
    std::unique_ptr<ContestPanel> (*makePanel)();
    EditFormLayout editForm;
};

// The row of `contestNumber`; an empty one for numbers outside the table.
const ContestWindowRow& WindowRowOf(int contestNumber)
{
    // The position is the contest number, as in the descriptor table, and both have to be extended
    // together. In the form layouts the first function builds the form and the others are
    // optional: row 18 passes two nulls to reach the fourth place, row 24 fills the second and
    // third.
    static const ContestWindowRow rows[] = {
        {nullptr, {}},  // 0
        {&MakeRdPanel, {&BuildRdEditForm}},  // 1
        {&MakeQhPanel, {&BuildReportSerialEditForm}},  // 2
        {&MakeTtPanel, {&BuildReportSerialEditForm}},  // 3
        {&MakeQxPanel, {&BuildQxEditForm}},  // 4
        {&MakeZqPanel, {&BuildZqEditForm}},  // 5
        {&MakeXwPanel, {&BuildLocatorEditForm}},  // 6
        {&MakeVuPanel, {&BuildLocatorEditForm}},  // 7
        {&MakeVsPanel, {&BuildVsEditForm}},  // 8
        {&MakePoPanel, {&BuildPoEditForm}},  // 9
        {&MakeOdPanel, {&BuildDxEditForm}},  // 10
        {&MakeAlPanel, {&BuildMemberEditForm}},  // 11
        {&MakeWwPanel, {&BuildDxEditForm}},  // 12
        {&MakeWpPanel, {&BuildDxEditForm}},  // 13
        {&MakeArPanel, {&BuildDxEditForm}},  // 14
        {&MakeA1Panel, {&BuildA1EditForm}},  // 15
        {&MakeIaPanel, {&BuildDxEditForm}},  // 16
        {&MakeJaPanel, {&BuildDxEditForm}},  // 17
        {&MakeSpPanel, {&BuildSpEditForm, nullptr, nullptr, &SelectSpProvince}},  // 18
        {nullptr, {}},  // 19
        {&MakeAaPanel, {&BuildDxEditForm}},  // 20
        {&MakeYbPanel, {&BuildDxEditForm}},  // 21
        {&MakeSaPanel, {&BuildDxEditForm}},  // 22
        {&MakeMePanel, {&BuildMeEditForm}},  // 23
        {&MakeWqPanel, {&BuildWqEditForm, &WqEditCallTyped, &WqEditBranchPicked}},  // 24
        {&MakeWaPanel, {&BuildMemberEditForm}},  // 25
        {nullptr, {}},  // 26
        {&MakeSlPanel, {&BuildSlEditForm}},  // 27
    };
    // Checks the number of rows only; rows in the wrong order would still compile and give a
    // contest another one's panel.
    static_assert(sizeof rows / sizeof rows[0] == ContestCount, "one row per contest number");
    static const ContestWindowRow none{};
    // The range is tested before the index is used; anything outside gets the empty row, whose
    // null maker and empty form callers handle like those of row 0.
    return contestNumber >= 0 && contestNumber < ContestCount ? rows[contestNumber] : none;
}

}  // namespace

std::unique_ptr<ContestPanel> MakeContestPanel(int contestNumber)
{
    const ContestWindowRow& row = WindowRowOf(contestNumber);
    // Rows 0, 19 and 26 have a null maker, so the caller has to expect a null pointer.
    return row.makePanel ? row.makePanel() : nullptr;
}

EditFormLayout EditFormLayoutOf(int contestNumber)
{
    return WindowRowOf(contestNumber).editForm;
}
