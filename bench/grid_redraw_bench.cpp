// One redraw of the logging grid's model for a typed call on a generated
// 100,000-contact log, beside the bare queries it runs.
//
// The redraw is what a contest's grid painter does for a typed call: take the
// shared connection, read the recent contacts on the band of every station
// whose base call begins with the typed one (in call order), read every
// contact of exactly that station for the other-contacts box, and build the
// grid cells (padded texts, colours, places) and the box's lines with the
// can-work list.  The bare run sends the same two queries on an open
// connection and only steps through the rows.  Painting the window is not
// part of either.
//
//   build/bench/grid_redraw_bench [contacts]
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "shell/logging_rules.h"
#include "shell/shell_state.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG"};
const char* const Prefixes[] = {"VK", "ZL", "JA", "W", "K", "DL", "G", "F", "I", "SM", "VE", "PY", "LU", "UA", "BY"};
constexpr int DistinctCalls = 40000;
constexpr int SecondsApart = 2;
constexpr int RepeatMinutes = 179;  // the window either side of now
constexpr int GridRows = 20;        // rows of a 440-pixel logging panel

struct Stats {
    double median, p99;
};

Stats Measure(int runs, const std::function<void(int)>& op)
{
    std::vector<double> us;
    us.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        op(i);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 99 / 100)]};
}

wxString CallOf(int i)
{
    return wxString::Format(wxT("%s%d%c%c%c"), Prefixes[i % 15], i % 10, 'A' + i % 26, 'A' + (i / 26) % 26,
                            'A' + (i / 676) % 26);
}

wxString TimeOf(int secs)
{
    return wxString::Format(wxT("2026-11-%02d %02d:%02d:%02d"), 1 + secs / 86400, (secs / 3600) % 24,
                            (secs / 60) % 60, secs % 60);
}

void Generate(int contacts)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        ContactRow r;
        r.zDTime = TimeOf(i * SecondsApart);
        r.Band = wxString::FromUTF8(Bands[i % 6]);
        r.Mode = wxString::FromUTF8(Modes[i % 3]);
        r.callSign = r.homeSign = CallOf(i % DistinctCalls);
        r.Status = i % 17 == 0 ? wxT("D") : wxT(" ");
        r.rptSent = wxT("59");
        r.nmbSent = wxString::Format(wxT("%03d"), i % 1000);
        r.rptRcvd = wxT("59");
        r.nmbRcvd = wxString::Format(wxT("%03d"), (i * 7) % 1000);
        r.Name = i % 5 == 0 ? wxString(wxT("QF22")) : wxString();
        r.Heading = wxT("123/45");
        r.Seq = wxString::Format(wxT("%d"), 1790000000 + i);
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

// The two queries of a painter for a typed call.
const char* const RecentSql =
    "SELECT sql_rowId, sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_Status, sql_nmbSent, "
    "sql_nmbRcvd, sql_Name, sql_Heading FROM contLog WHERE sql_Band = ? AND sql_zDTime >= ? AND sql_zDTime <= ? "
    "AND sql_homeSign >= ? AND sql_homeSign < ? ORDER BY sql_homeSign, sql_zDTime, sql_rowId;";
const char* const StationSql =
    "SELECT sql_rowId, sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_Status, sql_nmbSent, "
    "sql_nmbRcvd, sql_Name, sql_Heading FROM contLog WHERE sql_homeSign = ? ORDER BY sql_zDTime, sql_rowId;";

struct Typed {
    wxString base;  // the typed call's base call
    wxString band;
};

struct Window {
    wxString from, to;
};

void BindRecent(wxSQLite3Statement& st, const Typed& t, const Window& w)
{
    st.Bind(1, t.band);
    st.Bind(2, w.from);
    st.Bind(3, w.to);
    st.Bind(4, t.base);
    st.Bind(5, t.base + wxUniChar(0x10FFFF));
}

struct Cell {
    wxString text;
    int row = 0, column = 0;
    int background = 0;  // 0 default, 1 cyan, 2 pink, 3 red
};

struct GridModel {
    std::vector<Cell> cells;
    wxString otherTitle, otherText, canWork;
    wxString comment;
};

// Six pixels a character: the bench has no window to measure a face in.
int Pixels(const wxString& s) { return static_cast<int>(s.length()) * 6; }

GridModel Redraw(wxSQLite3Database& db, const Typed& typed, const Window& window, int nowMinutes)
{
    GridModel m;
    {
        wxSQLite3Statement st = db.PrepareStatement(RecentSql);
        BindRecent(st, typed, window);
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rs.NextRow()) {
            const wxString call = rs.GetString(4);
            if (!arCall(call).GetBaseCall().StartsWith(typed.base))
                continue;
            Cell c;
            c.text = call;
            while (Pixels(c.text) < Pixels(wxT("WWWWWWWWWW")))
                c.text << wxT(' ');
            c.text << rs.GetString(1).Mid(11, 5);
            const wxString mode = rs.GetString(3);
            const wxString status = rs.GetString(6);
            c.background = status.StartsWith(wxT("D")) ? 3 : mode.StartsWith(wxT("C")) ? 1 : mode.StartsWith(wxT("D")) ? 2 : 0;
            const int index = static_cast<int>(m.cells.size());
            c.row = index % GridRows;
            c.column = index / GridRows;
            m.cells.push_back(c);
        }
    }
    {
        wxSQLite3Statement st = db.PrepareStatement(StationSql);
        st.Bind(1, typed.base);
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        CanWorkBands canWork;
        int match = 0;
        while (rs.NextRow()) {
            OtherContact c;
            c.zDTime = rs.GetString(1);
            c.band = rs.GetString(2);
            c.mode = rs.GetString(3);
            c.nmbSent = rs.GetString(7);
            c.nmbRcvd = rs.GetString(8);
            c.name = rs.GetString(9);
            c.heading = rs.GetString(10);
            m.otherTitle = OtherContactsTitle(typed.base, ++match);
            m.otherText << OtherContactLine(7, c, Pixels) << OtherContactCommentLine(7, c);
            m.canWork = canWork.AddTimed(c.band, c.zDTime, nowMinutes, 265).text;
            m.comment = OtherContactComment(c);
        }
    }
    return m;
}

void Bare(wxSQLite3Database& db, const Typed& typed, const Window& window)
{
    {
        wxSQLite3Statement st = db.PrepareStatement(RecentSql);
        BindRecent(st, typed, window);
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rs.NextRow()) {
        }
    }
    wxSQLite3Statement st = db.PrepareStatement(StationSql);
    st.Bind(1, typed.base);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const int contacts = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    char folderTemplate[] = "/tmp/quon-grid-bench-XXXXXX";
    const char* made = ::mkdtemp(folderTemplate);
    if (!made) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = made;

    ResetShellState();
    Shell().ContestFolder = wxString::FromUTF8(folder);
    SetField(Config().cf_DbType, wxT("Locl"));
    OpenLogTable();
    FreeContestDb();
    Generate(contacts);

    // "Now" is a minute after the last contact; the window reaches back 179
    // minutes.
    const int nowSecs = contacts * SecondsApart + 60;
    const Window window{TimeOf(nowSecs - RepeatMinutes * 60), TimeOf(nowSecs + RepeatMinutes * 60)};
    const int nowMinutes = (nowSecs / 60) % 1440;

    // Typed calls: the first 3 to 6 characters of calls in the log, as the
    // operator types them, on the bands they were worked on.
    std::mt19937 rnd(11);
    std::vector<Typed> typed;
    for (int i = 0; i < 400; ++i) {
        const int k = static_cast<int>(rnd() % DistinctCalls);
        const wxString call = CallOf(k);
        Typed t;
        t.base = call.Left(3 + rnd() % (call.length() - 2));
        t.band = wxString::FromUTF8(Bands[rnd() % 6]);
        typed.push_back(t);
    }

    wxSQLite3Database bare;
    bare.Open(ContestDbPath());
    PrepareContestConnection(bare);

    size_t cells = 0, lines = 0;
    const int runs = 2000;
    const Stats redraw = Measure(runs, [&](int i) {
        ContestDbUse use;
        const GridModel m = Redraw(use.db(), typed[static_cast<size_t>(i) % typed.size()], window, nowMinutes);
        cells += m.cells.size();
        lines += static_cast<size_t>(m.otherText.Freq('\n'));
    });
    const Stats plain =
        Measure(runs, [&](int i) { Bare(bare, typed[static_cast<size_t>(i) % typed.size()], window); });
    bare.Close();
    ResetContestDb();
    std::filesystem::remove_all(folder);

    std::printf("logging grid redraw for a typed call, %d contacts, %d runs (%.1f cells, %.1f box lines a run)\n",
                contacts, runs, static_cast<double>(cells) / runs, static_cast<double>(lines) / runs);
    std::printf("  redraw (shared connection, queries, grid model, other contacts): median %8.1f us  p99 %8.1f us\n",
                redraw.median, redraw.p99);
    std::printf("  bare queries (open connection, rows stepped through):           median %8.1f us  p99 %8.1f us\n",
                plain.median, plain.p99);
    std::printf("  ratio: median %.2f  p99 %.2f\n", redraw.median / std::max(plain.median, 0.001),
                redraw.p99 / std::max(plain.p99, 0.001));
    std::printf("  one tick is 250000 us, one frame 16000 us: the p99 redraw %s inside a tick and %s inside a frame\n",
                redraw.p99 < 250000 ? "stays" : "does NOT stay", redraw.p99 < 16000 ? "stays" : "does NOT stay");
    return redraw.p99 < 250000 ? 0 : 1;
}
