// What the grid benchmarks share: the bare reads of the rows a logging grid
// shows (statements prepared once, before any clock starts, on the program's
// own connection), the redraws timed beside them (an empty call right after a
// store, calls as they are typed), the goals, the line that prints a pair
// of figures with their ratio and goal, and the toolkit the cells are
// measured in as the painters measure them.
#pragma once

#include "bench_log.h"
#include "contests/contest_frame.h"
#include "contests/stnlog.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/kept_widths_ui.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace bench {

// Steps through every row of a bound statement, every column read as text;
// the statement is reset for its next use.  Returns the rows.
inline std::size_t StepThrough(wxSQLite3Statement& st)
{
    std::size_t n = 0;
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        const int columns = rs.GetColumnCount();
        while (rs.NextRow()) {
            for (int c = 0; c < columns; ++c)
                rs.GetAsString(c);
            ++n;
        }
    }
    st.Reset();
    return n;
}

// The bare reads of the open contest log, prepared once on the program's
// own connection (whose page cache a store of its own keeps): the newest
// rows by time (an empty call) and, for a typed call, the rows whose base
// call begins with it (by the index of base calls) and those of exactly that
// call.  `columns` are those the grid reads.
class BareGridReads {
public:
    explicit BareGridReads(const char* columns = LoggedContactColumns()) : db_(ContestDbUse().db())
    {
        newest_ = Prepare(columns, "SELECT %s FROM contLog ORDER BY sql_zDTime DESC LIMIT ?;");
        beginning_ = Prepare(columns, "SELECT %s FROM contLog WHERE sql_homeSign >= ? AND sql_homeSign < ? "
                                      "ORDER BY sql_homeSign LIMIT ?;");
        station_ = Prepare(columns, "SELECT %s FROM contLog WHERE sql_homeSign = ?;");
    }
    ~BareGridReads()
    {
        newest_.Finalize();
        beginning_.Finalize();
        station_.Finalize();
    }
    BareGridReads(const BareGridReads&) = delete;
    BareGridReads& operator=(const BareGridReads&) = delete;

    void Newest(std::size_t rows)
    {
        newest_.Bind(1, static_cast<int>(rows));
        StepThrough(newest_);
    }
    void Typed(const wxString& base, std::size_t rows)
    {
        beginning_.Bind(1, base);
        beginning_.Bind(2, PrefixEnd(base));
        beginning_.Bind(3, static_cast<int>(rows));
        StepThrough(beginning_);
        station_.Bind(1, base);
        StepThrough(station_);
    }

private:
    wxSQLite3Statement Prepare(const char* columns, const char* sql)
    {
        return db_.PrepareStatement(wxString::Format(wxString::FromUTF8(sql), wxString::FromUTF8(columns)));
    }

    wxSQLite3Database& db_;
    wxSQLite3Statement newest_, beginning_, station_;
};

// What one redraw showed.
struct GridShown {
    std::size_t cells = 0, others = 0;
};

// The toolkit on a display (DISPLAY: an Xvfb will do) with a window that
// holds a grid, as the logging panel does: the cells of a redraw are
// measured as the painters measure them (KeptTextWidth in the face the grid
// draws its cells in, the widths kept for the face from redraw to redraw).
// One for the benchmark's run, made first in main().
class PaintersToolkit {
public:
    // The toolkit is given the program's name only: the arguments are the
    // benchmark's.
    PaintersToolkit(int, char** argv)
    {
        wxApp::SetInstance(new wxApp);
        int toolkitArgc = 1;
        if (!wxEntryStart(toolkitArgc, argv)) {
            std::fprintf(stderr, "the grid benchmarks measure text on a display: set DISPLAY (an Xvfb will do)\n");
            std::exit(2);
        }
        frame_ = new wxFrame(nullptr, wxID_ANY, wxT("grid bench"), wxDefaultPosition, wxSize(800, 500));
        panel_ = new wxPanel(frame_);
        grid_ = new wxGrid(panel_, wxID_ANY, wxPoint(0, 5), wxSize(780, 440));
        frame_->Show();
        wxTheApp->Yield(true);
        current_ = this;
    }
    ~PaintersToolkit()
    {
        current_ = nullptr;
        frame_->Destroy();
        wxTheApp->Yield(true);
        wxEntryCleanup();
    }
    PaintersToolkit(const PaintersToolkit&) = delete;
    PaintersToolkit& operator=(const PaintersToolkit&) = delete;

    // A redraw's measure of its cells, as PrepareLogGrid gives the painter.
    static TextWidth CellWidth() { return KeptTextWidth(current_->panel_, current_->grid_->GetDefaultCellFont()); }

private:
    static inline PaintersToolkit* current_ = nullptr;
    wxFrame* frame_ = nullptr;
    wxPanel* panel_ = nullptr;
    wxGrid* grid_ = nullptr;
};

// `input` with a redraw's measure of its cells as the painters have it.
template <typename Input>
Input Painted(Input input)
{
    input.width = PaintersToolkit::CellWidth();
    return input;
}

// The lines of the Station Log grid's column in view (its columns are as
// wide as the window): the cursor's, or the first in call order.  The
// others are made when scrolled into view.
inline void MakeSlShownLines(const SlGridModel& m, int rowCount, const TextWidth& width)
{
    const std::size_t rows = static_cast<std::size_t>(rowCount);
    const std::size_t column = m.currentCell ? static_cast<std::size_t>(m.currentCell->column) : 0;
    for (std::size_t i = column * rows; i < (column + 1) * rows; ++i)
        if (i >= m.first && i - m.first < m.shown.size())
            SlGridLine(m.shown[i - m.first], m.dateShown[i - m.first], width);
}

// The redraws of typed calls: `redraw(i)` for each of `count` calls as typed,
// once, each followed by the bare read of the rows it showed for the base
// call of typed call `typedAt(i)`: side by side, so that what else the
// computer does falls on both alike.  Before each new call (a typed call
// that does not carry on the one before) `store(i)` stores a contact,
// untimed, as the operator logs one before typing the next call: the log
// has changed, and nothing read for the call before may be reused.
struct TypedGridFigures {
    Stats program, bare;
    double cells = 0;  // shown a redraw, on average
    std::size_t stores = 0;
};
inline TypedGridFigures TimeTypedGrid(std::size_t count, const std::function<GridShown(std::size_t)>& redraw,
                                      const std::function<wxString(std::size_t)>& typedAt, BareGridReads& bare,
                                      const std::function<void(std::size_t)>& store)
{
    std::vector<double> programUs, bareUs;
    TypedGridFigures f;
    wxString before;
    for (std::size_t i = 0; i < count; ++i) {
        const wxString typed = typedAt(i);
        if (before.empty() || !typed.StartsWith(before)) {
            store(i);
            ++f.stores;
        }
        before = typed;
        const wxString base = arCall(typed).GetBaseCall();
        GridShown shown;
        programUs.push_back(Millis([&]() { shown = redraw(i); }) * 1000);
        bareUs.push_back(Millis([&]() { bare.Typed(base, shown.cells); }) * 1000);
        f.cells += static_cast<double>(shown.cells);
    }
    f.program = Summarise(programUs);
    f.bare = Summarise(bareUs);
    f.cells /= static_cast<double>(std::max<std::size_t>(1, count));
    return f;
}

// The redraws with an empty call, each right after a Log QSO: `store(i)`
// (untimed) then `redraw()`, `runs` times; then the bare read of as many of
// the newest rows as each redraw showed.
struct EmptyGridFigures {
    Stats program, bare;
    double cells = 0;  // shown a redraw, on average
};
inline EmptyGridFigures TimeEmptyGridAfterStore(int runs, const std::function<void(int)>& store,
                                                const std::function<GridShown()>& redraw, BareGridReads& bare)
{
    std::vector<double> us;
    std::vector<std::size_t> shown;
    for (int i = 0; i < runs; ++i) {
        store(i);
        GridShown s;
        us.push_back(Millis([&]() { s = redraw(); }) * 1000);
        shown.push_back(s.cells);
    }
    EmptyGridFigures f;
    f.program = Summarise(us);
    us.clear();
    for (std::size_t rows : shown) {
        us.push_back(Millis([&]() { bare.Newest(rows); }) * 1000);
        f.cells += static_cast<double>(rows);
    }
    f.bare = Summarise(us);
    f.cells /= static_cast<double>(std::max(1, runs));
    return f;
}

// One contact stored as Log QSO stores it: at `seconds`, on `band` in `mode`,
// a 599 both ways.
inline void StoreContact(std::int64_t seconds, const wxString& band, const wxString& mode, const wxString& call)
{
    ContestDbUse use;
    ContactRow r;
    r.zDTime = MinuteText(seconds / 60, static_cast<int>(seconds % 60));
    r.Band = band;
    r.iBand = BandToMHz(r.Band);
    r.Mode = mode;
    r.callSign = call;
    r.homeSign = arCall(call).GetBaseCall();
    r.rptSent = r.rptRcvd = wxT("599");
    InsertContact(use.db(), r, seconds);
}

// The empty-call goal: at most 5 ms (median) right after a store.
inline constexpr double EmptyGridGoalUs = 5000;
inline constexpr const char* EmptyGridGoal = "<= 5000 us";
inline bool EmptyGridGoalMet(const EmptyGridFigures& f) { return f.program.median <= EmptyGridGoalUs; }

// One line: the program's figures, the bare ones, their ratios and the goal.
inline void PrintGridRow(const char* what, const Stats& program, const Stats& bare, const char* goal)
{
    std::printf("    %-22s median %9.1f us  p99 %9.1f us | bare median %8.1f  p99 %8.1f | ratio %6.2f  p99 %6.2f | "
                "goal %s\n",
                what, program.median, program.p99, bare.median, bare.p99,
                program.median / std::max(bare.median, 0.001), program.p99 / std::max(bare.p99, 0.001), goal);
}

// The typed-call goal: p99 at most three times the bare read.
inline constexpr double TypedGridGoalRatio = 3.0;
inline constexpr const char* TypedGridGoal = "p99 <= 3x bare";
inline bool TypedGridGoalMet(const TypedGridFigures& f)
{
    return f.program.p99 <= TypedGridGoalRatio * std::max(f.bare.p99, 1.0);
}

}  // namespace bench
