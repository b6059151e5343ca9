#include "contests/contest_table_ui.h"

#include "contests/aadxc_ui.h"
#include "contests/alarac_ui.h"
#include "contests/ar10c_ui.h"
#include "contests/arrlc_ui.h"
#include "contests/cqwpxc_ui.h"
#include "contests/cqwwc_ui.h"
#include "contests/iaruc_ui.h"
#include "contests/jidxc_ui.h"
#include "contests/memlc_ui.h"
#include "contests/odxc_ui.h"
#include "contests/pocc_ui.h"
#include "contests/qrphc_ui.h"
#include "contests/qxsc_ui.h"
#include "contests/rdc_ui.h"
#include "contests/sacc_ui.h"
#include "contests/spdxc_ui.h"
#include "contests/stnlog_ui.h"
#include "contests/ttlbc_ui.h"
#include "contests/vkshir_ui.h"
#include "contests/vufdc_ui.h"
#include "contests/waroc_ui.h"
#include "contests/wqfdc_ui.h"
#include "contests/xwmc_ui.h"
#include "contests/ybdxc_ui.h"
#include "contests/zqfdc_ui.h"
#include "core/ctables.h"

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
