// A temporary contest folder made the shell's contest folder, with the
// shared connection given back and the shell state reset afterwards.
#pragma once

#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "support/test_support.h"
#include "core/text_field.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

namespace testing_support {

// `count` plain contacts (`call` and a number) in the log of the shell's
// contest folder, in one transaction as the log's own insert writes them.
inline void AddPlainContacts(int count, const char* call)
{
    wxSQLite3Database* db = OpenLogTable();
    db->Begin();
    wxSQLite3Statement st = db->PrepareStatement(InsertContactSql());
    for (int i = 0; i < count; ++i) {
        ContactRow r;
        r.zDTime = wxString::Format(wxT("2024-08-10 %02d:%02d:%02d"), (i / 3600) % 24, (i / 60) % 60, i % 60);
        r.Band = wxT(" 20 m ");
        r.Mode = wxT("SSB");
        r.callSign = r.homeSign = wxString::Format(wxT("%s%d"), call, i);
        r.rptSent = wxT("59001");
        r.rptRcvd = wxT("59123");
        r.Status = wxT(" ");
        r.Seq = wxString::Format(wxT("%d"), 1700000000 + i);
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db->Commit();
    FreeContestDb();
}

class ContestFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        Shell().ConfigFolder = dir.wxPath();
        Shell().ContestFolder = dir.wxPath();
        SetField(Config().cf_DbType, dbType());
    }
    void TearDown() override
    {
        ResetContestDb();
        ResetShellState();
    }
    virtual const char* dbType() const { return "Locl"; }

    TempWorkDir dir;
};

}  // namespace testing_support
