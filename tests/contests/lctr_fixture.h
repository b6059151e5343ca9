// A contest folder with an empty log for the locator contests: the
// activated locator set, and the stored verdicts read back with trailing
// blanks removed (status, points, heading and the two squares).
#pragma once

#include "aus_fixture.h"
#include "core/text_field.h"

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace testing_support {

template <int Contest>
class LctrLogTest : public AusLogTest<Contest> {
protected:
    void SetUp() override
    {
        AusLogTest<Contest>::SetUp();
        SetField(Config().cf_ActvLctr, wxT("QF56OD"));
        Config().cf_PortStn = 0;
        Config().cf_NmbrTx = 0;
    }

    struct Row {
        std::int64_t rowId;
        std::string status, points, heading, aSquare, wSquare;
        bool operator==(const Row& o) const
        {
            return std::tie(rowId, status, points, heading, aSquare, wSquare) ==
                   std::tie(o.rowId, o.status, o.points, o.heading, o.aSquare, o.wSquare);
        }
        friend std::ostream& operator<<(std::ostream& os, const Row& r)
        {
            return os << r.rowId << " [" << r.status << "|" << r.points << "|" << r.heading << "|" << r.aSquare
                      << "|" << r.wSquare << "]";
        }
    };
    // Every row; the squares only when `squares`.
    std::vector<Row> Rows(bool squares = false)
    {
        ContestDbUse use;
        std::vector<Row> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT sql_rowId, sql_Status, sql_Points, sql_Heading, sql_ALctr4, sql_WLctr4 FROM contLog "
            "ORDER BY sql_rowId;");
        while (rs.NextRow()) {
            Row r{rs.GetInt64(0).GetValue(), this->Trim(rs.GetAsString(1)), this->Trim(rs.GetAsString(2)),
                  this->Trim(rs.GetAsString(3)), "", ""};
            if (squares) {
                r.aSquare = this->Trim(rs.GetAsString(4));
                r.wSquare = this->Trim(rs.GetAsString(5));
            }
            rows.push_back(r);
        }
        return rows;
    }
    // The status of each row, in row order.
    std::vector<std::string> Statuses()
    {
        std::vector<std::string> s;
        for (const Row& r : Rows())
            s.push_back(r.status);
        return s;
    }
    // A contact at a UTC time, with a comment.
    LogResult LogAt(const wxString& time, const wxString& call, const wxString& band, const wxString& mode,
                    const wxString& comment, LogResult (*log)(const EntryFields&, wxString*))
    {
        this->At(time);
        EntryFields e = this->Entry(call, band, mode);
        e.nameCmnt = comment;
        return log(e, nullptr);
    }
};

}  // namespace testing_support
