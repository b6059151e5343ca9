// A contest folder with an empty log for the serial-number contests of the
// Australasian set (QRP Hours, Trans-Tasman Low Bands, the 80 m sprint): the
// Remembrance Day folder with another contest number, the serial sequence
// at 1, and the stored verdicts read back with trailing blanks removed (a
// counted status and an empty key are empty live and a blank after a
// re-score).
#pragma once

#include "rd_fixture.h"

#include <wx/wxsqlite3.h>

#include <string>
#include <tuple>
#include <vector>

namespace testing_support {

template <int Contest>
class AusLogTest : public RdLogTest {
protected:
    void SetUp() override
    {
        RdLogTest::SetUp();
        Config().cf_ContestNo = Contest;
        Shell().ContestNumber = Contest;
        Shell().NextSerial = 1;
    }

    struct Verdict {
        std::int64_t rowId;
        std::string status, points, key;
        bool operator==(const Verdict& o) const
        {
            return std::tie(rowId, status, points, key) == std::tie(o.rowId, o.status, o.points, o.key);
        }
        friend std::ostream& operator<<(std::ostream& os, const Verdict& v)
        {
            return os << v.rowId << " [" << v.status << "|" << v.points << "|" << v.key << "]";
        }
    };
    static std::string Trim(const wxString& text)
    {
        wxString t = text;
        t.Trim(true);
        return std::string(t.utf8_str());
    }
    std::vector<Verdict> Verdicts()
    {
        ContestDbUse use;
        std::vector<Verdict> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT sql_rowId, sql_Status, sql_Points, sql_nPref FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow())
            rows.push_back({rs.GetInt64(0).GetValue(), Trim(rs.GetAsString(1)), Trim(rs.GetAsString(2)),
                            Trim(rs.GetAsString(3))});
        return rows;
    }
    // One column of every row, as stored.
    std::vector<wxString> Column(const char* name)
    {
        ContestDbUse use;
        std::vector<wxString> values;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            wxString::Format(wxT("SELECT %s FROM contLog ORDER BY sql_rowId;"), wxString::FromUTF8(name)));
        while (rs.NextRow())
            values.push_back(rs.GetAsString(0));
        return values;
    }
    // Overwrites one column of one row (a log edited by hand).
    void SetColumn(std::int64_t rowId, const char* name, const wxString& value)
    {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            wxString::Format(wxT("UPDATE contLog SET %s = ? WHERE sql_rowId = ?;"), wxString::FromUTF8(name)));
        st.Bind(1, value);
        st.Bind(2, wxLongLong(rowId));
        st.ExecuteUpdate();
    }
};

}  // namespace testing_support
