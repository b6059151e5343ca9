// A contact of the Cabrillo tests.
#pragma once

#include "core/config_record.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/cabrillo.h"
#include "support/test_support.h"

#include <wx/wxsqlite3.h>

#include <memory>

namespace testing_support {

inline CabrilloQso MakeQso(const char* time, const char* band, const char* freq, const char* mode, const char* call,
                           const char* sent = "001", const char* rcvd = "123")
{
    CabrilloQso q;
    q.zDTime = time;
    q.band = band;
    q.freq = freq;
    q.mode = mode;
    q.callSign = call;
    q.rptSent = wxT("59");
    q.nmbSent = sent;
    q.rptRcvd = wxT("59");
    q.nmbRcvd = rcvd;
    return q;
}

// The station VK3ABC with its settings, folder and an empty log (and its
// Contest row) in `dir`, as the Cabrillo log dialog finds them.
inline std::unique_ptr<Settings> StartCabrilloStation(const TempWorkDir& dir)
{
    ResetShellState();
    auto settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
    Shell().AppConfig = settings.get();
    Shell().ContestFolder = dir.wxPath();
    Shell().ConfigFolder = dir.wxPath();
    SetField(Config().cf_DbType, wxT("Locl"));
    SetField(Config().cf_CallSign, wxT("VK3ABC"));
    SetField(Config().cf_OwnCall, wxT("VK3ABC"));
    SetField(Config().cf_BaseCall, wxT("VK3ABC"));
    OpenContestTable();
    FreeContestDb();
    OpenLogTable();
    FreeContestDb();
    ContestDbUse use;
    use.db().ExecuteUpdate("INSERT INTO Contest (cont_RowId) VALUES (1);");
    return settings;
}

}  // namespace testing_support
