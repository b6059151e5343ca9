// A contest folder with an empty log, Remembrance Day as the contest, a
// settings file with a pinned UTC offset, and a clock the test sets.
#pragma once

#include "contests/contest_frame.h"
#include "contests/rdc.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>

#include <memory>
#include <vector>

namespace testing_support {

// A test sets the time with At, logs with Log and reads the result back through ScoredRows and
// Score, which each use the database just for the length of the call.
class RdLogTest : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        // The Shell gets a bare pointer to the object that settings owns, so TearDown clears it
        // before settings is reset. SetZone writes through settings and can only be called once it
        // exists.
        Shell().AppConfig = settings.get();
        SetZone(600);  // eastern Australia, standard time
        SetField(Config().cf_BaseCall, wxT("VK2OWN"));
        SetField(Config().cf_OwnCall, wxT("VK2OWN"));
        Config().cf_Exchange = 12;
        Config().cf_ContestNo = RdContestNumber;
        Shell().ContestNumber = RdContestNumber;
    }
    void TearDown() override
    {
        Shell().AppConfig = nullptr;
        ContestFolderTest::TearDown();
        settings.reset();
    }

    void SetZone(long offsetMinutes) { settings->Write(Key::UtcOffset, offsetMinutes); }

    // The contact clock at a UTC time "yyyy-mm-dd HH:MM:SS".
    void At(const wxString& time)
    {
        // The time must be one that ContactSeconds can read. The clock and the Shell's UTC time
        // are set from the same milliseconds, so the two agree.
        const std::int64_t millis = *ContactSeconds(time) * 1000;
        clock.now = millis;
        Shell().UtcNow = UtcFromMillis(millis);
    }

    static EntryFields Entry(const wxString& call, const wxString& band, const wxString& mode,
                             const wxString& received = wxString())
    {
        EntryFields e;
        e.callSign = call;
        e.band = band;
        e.mode = mode;
        // The mode is compared with its trailing blank, so "CW" without it would get the phone
        // report 59.
        const bool cw = mode == wxT("CW ") || mode == wxT("DIG");
        e.exchSent = cw ? wxT("599") : wxT("59");
        e.nmbRcvd = received;
        // An empty exchange is replaced by the mode's report and serial 025, so a test of a
        // missing exchange has to clear nmbRcvd on the returned entry.
        if (received.empty())
            e.nmbRcvd = cw ? wxT("599025") : wxT("59025");
        return e;
    }

    LogResult Log(const wxString& call, const wxString& band, const wxString& mode)
    {
        return LogRD(Entry(call, band, mode));
    }

    struct Scored {
        std::int64_t rowId;
        wxString status, points;
        bool operator==(const Scored& o) const
        {
            return rowId == o.rowId && status == o.status && points == o.points;
        }
    };
    std::vector<Scored> ScoredRows()
    {
        ContestDbUse use;
        std::vector<Scored> rows;
        // Sorted by row id so that a test can compare the rows with a fixed list.
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_rowId, sql_Status, sql_Points FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow())
            rows.push_back({rs.GetInt64(0).GetValue(), rs.GetAsString(1), rs.GetAsString(2)});
        return rows;
    }
    std::int64_t Score()
    {
        ContestDbUse use;
        return RdScore(use.db());
    }

    FixedClock clock;
    std::unique_ptr<Settings> settings;
};

}  // namespace testing_support
