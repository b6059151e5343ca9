/*
 * Checks that the contacts in the contLog table of an in-memory SQLite database come back as text
 * rows in time order, and which of them count.
 */
#include "outputs/serial_log_rows.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

TEST(SerialLogRows, ReadInTimeOrderWithNumbersNullsAndAccents)
{
    wxSQLite3Database db;
    db.Open(wxT(":memory:"));
    EXPECT_TRUE(ReadSerialLogRows(db).empty());  // no table yet
    // sql_Points has no declared type, so SQLite keeps the integer bound below as a number and the
    // reader has to turn it into text.
    db.ExecuteUpdate(
        "CREATE TABLE contLog (sql_zDTime TEXT, sql_Band TEXT, sql_Mode TEXT, sql_callSign TEXT, sql_rptSent TEXT, "
        "sql_nmbSent TEXT, sql_rptRcvd TEXT, sql_nmbRcvd TEXT, sql_Status TEXT, sql_Points, sql_Name TEXT);");
    // Stored first although it is a minute later, so the order checked below has to come from
    // sorting by time. Its NULL points and name must read as empty strings.
    db.ExecuteUpdate("INSERT INTO contLog VALUES ('2026-08-01 08:02:00',' 40 m ','SSB','VK2AB','59','002','59',"
                     "'A','D ',NULL,NULL);");
    wxSQLite3Statement st = db.PrepareStatement(
        "INSERT INTO contLog VALUES ('2026-08-01 08:01:00',' 20 m ','CW ','VK3XYZ','599','001','579','012',' ',?,?);");
    st.Bind(1, 10);
    st.Bind(2, wxString::FromUTF8("M: Zoë"));
    st.ExecuteUpdate();

    const std::vector<SerialLogRow> rows = ReadSerialLogRows(db);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].callSign, "VK3XYZ");
    EXPECT_EQ(rows[0].points, "10");
    EXPECT_EQ(rows[0].name, "M: Zo\xEB");  // Latin-1
    EXPECT_EQ(rows[0].rptRcvd, "579");
    EXPECT_TRUE(SerialLogRowCounts(rows[0]));
    EXPECT_EQ(rows[1].nmbRcvd, "A");
    EXPECT_EQ(rows[1].points, "");
    EXPECT_EQ(rows[1].name, "");
    // The D of a duplicate is recognised with the padding blank after it.
    EXPECT_FALSE(SerialLogRowCounts(rows[1]));
}
