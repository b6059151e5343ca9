// A grid that lists more contacts than its window makes cells for: the
// cells it makes, those made later as they are scrolled into view, the
// number of cells and the cursor must be what a grid that makes every cell
// shows, whatever the listing (the whole log, a band, a time window, a
// typed call) and the table order.
#include "contests/alarac.h"
#include "contests/cqwwc.h"
#include "contests/dxlayer.h"
#include "contests/pocc.h"
#include "contests/qrphc.h"
#include "contests/qxsc.h"
#include "contests/rdc.h"
#include "contests/ttlbc.h"
#include "contests/waroc.h"
#include "contests/memlc.h"
#include "contests/vkshir.h"
#include "contests/vufdc.h"
#include "contests/wqfdc.h"
#include "contests/xwmc.h"
#include "contests/zqfdc.h"

#include "core/contact_store.h"
#include "grid_checks.h"
#include "rd_fixture.h"

#include <functional>
#include <string>

using namespace testing_support;

namespace {

// Contacts every ten seconds up to the clock, on one band, with repeats and
// contacts that do not count among them.
class GridWindow : public RdLogTest {
protected:
    void SetUp() override
    {
        RdLogTest::SetUp();
        At(Now);
        const char* const areas[] = {"VK2", "VK3", "VK4", "ZL1"};
        ContestDbUse use;
        for (int i = 0; i < Contacts; ++i) {
            ContactRow r;
            const std::int64_t t = *ContactSeconds(Now) - (Contacts - i) * 10;
            r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
            r.Band = wxT(" 80 m ");
            r.Mode = i % 5 == 2 ? wxT("DIG") : i % 3 ? wxT("SSB") : wxT("CW ");
            r.callSign = r.homeSign =
                wxString::Format(wxT("%s%c%c"), areas[i % 4], 'A' + (i * 7) % 26, 'A' + (i / 26) % 26);
            r.Status = i % 9 == 4 ? wxT("D") : i % 13 == 6 ? wxT("I") : wxT(" ");
            r.Points = r.Status == wxT(" ") ? wxT("2") : wxT(" ");
            r.nmbSent = wxString::Format(wxT("%03d"), i);
            r.nmbRcvd = wxString::Format(wxT("%03d"), (i * 37) % 1000);
            r.Name = wxT("QF56");
            // Made from the activated locator, from another in its square
            // and from another square (a station that moved).
            r.ALctr = i % 7 == 3 ? wxT("QF57ab") : i % 11 == 5 ? wxT("qf56ab  ") : wxT("QF56od");
            InsertContact(use.db(), r, t);
        }
    }

    static constexpr int Contacts = 150;
    const wxString Now = wxT("2026-08-15 10:29:50");
};

std::string Describe(const GridCell& c)
{
    return std::string(c.text.utf8_str()) + " bg " + Rgb(c.background) + " fg " + Rgb(c.foreground) + " seq " +
           std::string(c.seq.utf8_str());
}

// What a grid model shows of its cells, whatever it made at once.
struct Shown {
    std::vector<GridCell> cells;  // as many as it made at once
    GridPage page;
    int columns = 0;
    std::optional<GridPosition> current;
};
template <typename Model>
Shown ShownOf(const Model& m)
{
    return {m.cells, m.page, m.columns, m.currentCell};
}

// `grid(rowCount, tableOrder)`: a grid of `rowCount` rows.  One row a column
// of many thousand makes every cell; three rows a column make a window.
void ExpectWindowAsWhole(const std::string& what, const std::function<Shown(int, int)>& grid)
{
    for (const int tableOrder : {1, 0}) {
        SCOPED_TRACE(what + (tableOrder ? ", time order" : ", call order"));
        const Shown whole = grid(100000, tableOrder);
        ASSERT_FALSE(whole.page.Partial());
        const Shown part = grid(3, tableOrder);
        ASSERT_TRUE(part.page.Partial()) << whole.cells.size() << " cells";
        const std::size_t total = whole.cells.size();
        EXPECT_EQ(part.page.total, total);
        EXPECT_EQ(part.columns, 1 + static_cast<int>(total) / 3);
        // With a cursor (the next free cell) the window opens on its column
        // and those before it, else on the first columns.
        const bool cursor = whole.current.has_value();
        ASSERT_EQ(part.current.has_value(), cursor);
        if (cursor) {
            EXPECT_EQ(part.current->row, GridCellPosition(static_cast<int>(total), 3).row);
            EXPECT_EQ(part.current->column, GridCellPosition(static_cast<int>(total), 3).column);
        }
        EXPECT_EQ(part.page.first, cursor ? (total / 3 + 1 - GridWindowColumns) * 3 : 0u);
        ASSERT_LE(part.page.first + part.cells.size(), total);
        for (std::size_t i = 0; i < part.cells.size(); ++i)
            ASSERT_EQ(Describe(part.cells[i]), Describe(whole.cells[part.page.first + i])) << "cell " << i;
        // Spans made later: the first ones, some in the middle, the last.
        for (const std::size_t first : {std::size_t(0), total / 2 - 4, total - 5}) {
            const std::vector<GridCell> later = part.page.cellsAt(first, 9);
            ASSERT_EQ(later.size(), std::min<std::size_t>(9, total - first)) << "from " << first;
            for (std::size_t i = 0; i < later.size(); ++i)
                ASSERT_EQ(Describe(later[i]), Describe(whole.cells[first + i])) << "cell " << first + i;
        }
    }
}

}  // namespace

TEST_F(GridWindow, EveryListingShowsWhatTheWholeGridShows)
{
    const TextWidth width = [](const wxString& s) { return 6 * static_cast<int>(s.length()); };
    for (const wxString& call : {wxString(), wxString(wxT("VK"))}) {
        const std::string typed = call.empty() ? ", empty call" : ", typed VK";
        // The fields every grid input has; `band` and `now` where it has them.
        auto ask = [&](auto in, int rows, int order) {
            in.callText = call;
            in.mode = wxT("SSB");
            in.rowCount = rows;
            in.tableOrder = order;
            in.width = width;
            return in;
        };
        auto onBand = [&](auto in, int rows, int order) {
            in = ask(in, rows, order);
            in.band = wxT(" 80 m ");
            return in;
        };
        auto onBandNow = [&](auto in, int rows, int order) {
            in = onBand(in, rows, order);
            in.now = Shell().UtcNow;
            return in;
        };
        ExpectWindowAsWhole("80 m sprint" + typed,
                            [&](int rows, int order) { return ShownOf(QxGrid(ask(QxGridInput(), rows, order))); });
        ExpectWindowAsWhole("QRP Hours" + typed,
                            [&](int rows, int order) { return ShownOf(QhGrid(onBand(QhGridInput(), rows, order))); });
        ExpectWindowAsWhole("Remembrance Day" + typed, [&](int rows, int order) {
            return ShownOf(RdGrid(onBandNow(RdGridInput(), rows, order)));
        });
        ExpectWindowAsWhole("Trans-Tasman" + typed, [&](int rows, int order) {
            return ShownOf(TtGrid(onBandNow(TtGridInput(), rows, order)));
        });
        ExpectWindowAsWhole("ALARA" + typed, [&](int rows, int order) {
            return ShownOf(AlGrid(onBandNow(AlGridInput(), rows, order)));
        });
        ExpectWindowAsWhole("Shires" + typed, [&](int rows, int order) {
            return ShownOf(VsGrid(onBandNow(VsGridInput(), rows, order)));
        });
        SetField(Config().cf_ActvLctr, wxT("QF56OD"));
        for (const bool all : {true, false}) {
            ExpectWindowAsWhole("VHF-UHF Field Day" + typed + (all ? ", every locator" : ", own locator"),
                                [&](int rows, int order) {
                                    VuGridInput in = onBandNow(VuGridInput(), rows, order);
                                    in.showAllBox = true;
                                    in.showAll = all;
                                    return ShownOf(VuGrid(in));
                                });
        }
        ExpectWindowAsWhole("WIA Field Day" + typed, [&](int rows, int order) {
            return ShownOf(WqGrid(onBandNow(WqGridInput(), rows, order)));
        });
        ExpectWindowAsWhole("ZL Field Day" + typed, [&](int rows, int order) {
            return ShownOf(ZqGrid(onBandNow(ZqGridInput(), rows, order)));
        });
        ExpectWindowAsWhole("Memorial" + typed, [&](int rows, int order) {
            MeGridInput in = ask(MeGridInput(), rows, order);
            in.now = Shell().UtcNow;
            return ShownOf(MeGrid(in));
        });
        ExpectWindowAsWhole("XW" + typed, [&](int rows, int order) {
            return ShownOf(XwGrid(onBandNow(XwGridInput(), rows, order)));
        });
        ExpectWindowAsWhole("WARO" + typed, [&](int rows, int order) {
            WaGridInput in = ask(WaGridInput(), rows, order);
            in.now = Shell().UtcNow;
            return ShownOf(WaGrid(in));
        });
        ExpectWindowAsWhole("Portable Operations" + typed,
                            [&](int rows, int order) { return ShownOf(PoGrid(onBand(PoGridInput(), rows, order))); });
        ExpectWindowAsWhole("CQ WW" + typed, [&](int rows, int order) {
            return ShownOf(DxGrid(WwGridRules(), onBand(DxGridInput(), rows, order)));
        });
    }
}

TEST_F(GridWindow, AfterAStoreTheWindowFollowsTheLog)
{
    // The window of a grid redrawn after each Log QSO holds the new contact
    // in the cursor's column, as the whole grid does.
    auto grid = [](int rows) {
        QxGridInput in;
        in.mode = wxT("SSB");
        in.rowCount = rows;
        in.tableOrder = 1;
        return QxGrid(in);
    };
    for (int i = 0; i < 4; ++i) {
        {
            ContestDbUse use;
            ContactRow r;
            r.zDTime = wxString::Format(wxT("2026-08-15 10:29:5%d"), i);
            r.Band = wxT(" 80 m ");
            r.Mode = wxT("SSB");
            r.callSign = r.homeSign = wxString::Format(wxT("VK5N%c"), 'A' + i);
            r.Status = wxT(" ");
            r.Points = wxT("2");
            InsertContact(use.db(), r, *ContactSeconds(Now) + 10 + i);
        }
        const QxGridModel whole = grid(100000), part = grid(3);
        ASSERT_EQ(part.page.total, whole.cells.size());
        EXPECT_EQ(Describe(part.cells.back()), Describe(whole.cells.back()));
        EXPECT_TRUE(part.cells.back().text.StartsWith(wxString::Format(wxT("VK5N%c"), 'A' + i)));
    }
}
