// A VK Shires log: the contest folder of the Australasian set with contest
// 8, a VK station operating from one shire, a shire list "Shire.db3" made
// here (council names are public facts, the codes are made up), questions
// answered by a script, and the stored verdicts read back with trailing
// blanks removed.
#pragma once

#include "aus_fixture.h"
#include "contests/vkshir.h"
#include "core/shiredb.h"
#include "support/test_support.h"

#include <wx/wxsqlite3.h>

#include <string>
#include <tuple>
#include <vector>

namespace testing_support {

class VsLogTest : public AusLogTest<VsContestNumber> {
protected:
    void SetUp() override
    {
        AusLogTest<VsContestNumber>::SetUp();
        ResetShireDbNotice();
        Station(true, "MEL", 29);
    }
    void TearDown() override
    {
        ResetShireDbNotice();
        AusLogTest<VsContestNumber>::TearDown();
    }

    // A VK station in `shire`, or a DX station in CQ zone `zone`.
    static void Station(bool vk, const char* shire, int zone = 14)
    {
        Config().cf_VkStn = vk ? 1 : 0;
        SetField(Config().cf_ActvShire, wxString::FromUTF8(shire));
        Config().cf_CqZone = zone;
    }

    // "Shire.db3" in the working folder with these codes (none: an empty
    // table).
    static void MakeShireList(const std::vector<std::pair<const char*, const char*>>& shires)
    {
        wxSQLite3Database db;
        db.Open(wxT("Shire.db3"));
        db.ExecuteUpdate(
            "CREATE TABLE IF NOT EXISTS shireTbl (shire_shireCode TEXT, shire_shireName TEXT, "
            "shire_stateName TEXT, shire_stateId INTEGER);");
        db.ExecuteUpdate("DELETE FROM shireTbl;");
        for (const auto& s : shires) {
            wxSQLite3Statement st = db.PrepareStatement("INSERT INTO shireTbl VALUES (?, ?, 'Vic', 3);");
            st.Bind(1, wxString::FromUTF8(s.first));
            st.Bind(2, wxString::FromUTF8(s.second));
            st.ExecuteUpdate();
        }
        db.Close();
    }
    static void MakeStandardShireList()
    {
        MakeShireList({{"MEL", "City of Melbourne"},
                       {"SYD", "City of Sydney"},
                       {"ADE", "City of Adelaide"},
                       {"DAR", "City of Darwin"},
                       {"HOB", "City of Hobart"}});
    }

    LogResult LogAt(const char* time, const char* call, const char* received, const char* band = " 20 m ",
                    const char* mode = "SSB")
    {
        At(wxString::FromUTF8(time));
        EntryFields e = Entry(wxString::FromUTF8(call), wxString::FromUTF8(band), wxString::FromUTF8(mode),
                              wxString::FromUTF8(received));
        e.nmbRcvd = wxString::FromUTF8(received);
        return LogVS(e);
    }

    struct Marks {
        std::int64_t rowId;
        std::string status, points, flag, mark;
        bool operator==(const Marks& o) const
        {
            return std::tie(rowId, status, points, flag, mark) == std::tie(o.rowId, o.status, o.points, o.flag, o.mark);
        }
        friend std::ostream& operator<<(std::ostream& os, const Marks& m)
        {
            return os << m.rowId << " [" << m.status << "|" << m.points << "|" << m.flag << "|" << m.mark << "]";
        }
    };
    std::vector<Marks> AllMarks()
    {
        ContestDbUse use;
        std::vector<Marks> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT sql_rowId, sql_Status, sql_Points, sql_Multpl, sql_nCtry FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow())
            rows.push_back({rs.GetInt64(0).GetValue(), Trim(rs.GetAsString(1)), Trim(rs.GetAsString(2)),
                            Trim(rs.GetAsString(3)), Trim(rs.GetAsString(4))});
        return rows;
    }
    std::int64_t VsScore()
    {
        ContestDbUse use;
        return VsCountContacts(use.db()).Score();
    }

    ScriptedAsker asker;
};

}  // namespace testing_support
