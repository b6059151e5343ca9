// The editor changes only what the operator changed: a contact whose band
// or mode alone is changed keeps every exchange column as stored, in every
// contest; a mode whose reports have another length asks for each report
// with a message before anything is written.
#include "edit/edit.h"

#include "contests/contest_table.h"
#include "edit/edit_texts.h"
#include "edit_fixture.h"

#include <map>
#include <set>
#include <string>

using namespace testing_support;

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

struct KeepCase {
    int contest;
    const char* call;
    const char* band;
    const char* mode;
    const char* received;         // empty: the contest's usual exchange
    const char* otherBand;        // empty: the contest is held on one band
    const char* sameLengthMode;   // a mode whose reports keep their length; empty: none offered
    const char* otherLengthMode;  // a mode whose reports change their length
    void (*station)() = nullptr;  // a station of another side than the fixture's
};

void PolishStation() { Config().cf_SpStn = 1; }
void JapaneseStation() { Config().cf_HostStn = 1; }

const KeepCase KeepCases[] = {
    {RdContestNumber, "VK2ABC", " 40 m ", "SSB", "59123", " 20 m ", "FM ", "CW "},
    {RdContestNumber, "VK2ABC", " 40 m ", "CW ", "599123", " 80 m ", "DIG", "SSB"},
    {QhContestNumber, "VK2ABC", " 80 m ", "SSB", "59123", " 40 m ", "", "CW "},
    {QhContestNumber, "VK2ABC", " 80 m ", "CW ", "599123", " 40 m ", "DIG", "SSB"},
    {TtContestNumber, "ZL2ABC", "160 m ", "SSB", "59123", " 80 m ", "", "CW "},
    {QxContestNumber, "VK2ABC", " 80 m ", "SSB", "59123", "", "", "CW "},
    {ZqContestNumber, "VK2ABC", " 40 m ", "SSB", "59123", " 20 m ", "AM ", "CW "},
    {XwContestNumber, "VK2ABC", "  2 m ", "SSB", "59123", " 70 cm", "FM ", "CW "},
    {VuContestNumber, "VK2ABC", "  2 m ", "CW ", "599123", " 70 cm", "DIG", "SSB"},
    {VsContestNumber, "VK2ABC", " 20 m ", "SSB", "59MEL", " 40 m ", "", "CW "},
    {VsContestNumber, "W1AW", " 20 m ", "CW ", "59905", " 15 m ", "", "SSB"},
    {PoContestNumber, "VK2ABC", " 20 m ", "SSB", "", " 40 m ", "DIG", "CW "},
    {OdContestNumber, "JA1ABC", " 20 m ", "SSB", "59123", " 15 m ", "", "CW "},
    {AlContestNumber, "VK2ABC", " 40 m ", "SSB", "59123", " 20 m ", "AM ", "CW "},
    {WwContestNumber, "JA1ABC", " 20 m ", "SSB", "5925", " 15 m ", "", "CW "},
    {WpContestNumber, "JA1ABC", " 20 m ", "SSB", "591234", " 10 m ", "", "CW "},
    {WpContestNumber, "JA1ABC", " 20 m ", "CW ", "5990012", " 40 m ", "", "SSB"},
    {ArContestNumber, "W1AW", " 20 m ", "SSB", "59CT", " 15 m ", "", "CW "},
    {A1ContestNumber, "JA1ABC", " 10 m ", "SSB", "590123", "", "", "CW "},
    {A1ContestNumber, "W1AW", " 10 m ", "CW ", "599MA", "", "", "SSB"},
    {IaContestNumber, "JA1ABC", " 20 m ", "SSB", "5945", " 40 m ", "", "CW "},
    {IaContestNumber, "DL1ABC", " 20 m ", "CW ", "599DARC", " 40 m ", "", "SSB"},
    {JaContestNumber, "JA1ABC", " 20 m ", "CW ", "59914", " 15 m ", "", "SSB"},
    {JaContestNumber, "DL1ABC", " 20 m ", "SSB", "5914", " 15 m ", "", "CW ", JapaneseStation},
    {SpContestNumber, "JA1ABC", " 20 m ", "SSB", "59B", " 15 m ", "", "CW "},
    {SpContestNumber, "SP5ABC", " 20 m ", "CW ", "5991234", " 40 m ", "", "SSB", PolishStation},
    {AaContestNumber, "JA1ABC", " 20 m ", "CW ", "59935", " 15 m ", "", "SSB"},
    {YbContestNumber, "JA1ABC", " 20 m ", "SSB", "591234", " 15 m ", "", "CW "},
    {SaContestNumber, "JA1ABC", " 20 m ", "CW ", "599123", " 40 m ", "", "SSB"},
    {MeContestNumber, "ZL2ABC", " 80 m ", "SSB", "59123", "", "", "CW "},
    {WqContestNumber, "ZL2CD", " 80 m ", "SSB", "59123/05", " 40 m ", "", "CW "},
    {WqContestNumber, "VK2ABC", " 40 m ", "CW ", "599123", " 80 m ", "", "SSB"},
    {WaContestNumber, "ZL2ABC", " 80 m ", "CW ", "599123", "", "", "SSB"},
    {SlContestNumber, "VK2ABC", " 40 m ", "SSB", "", " 20 m ", "AM ", "CW "},
};

// The columns that follow the band or the mode themselves.
const std::set<std::string> BandAndModeColumns = {"sql_Band", "sql_iBand", "sql_Mode", "sql_Edited"};

class EditKeepTest : public EditLogTest {
protected:
    // An empty log holding the case's contact, logged as Log QSO logs it.
    void LogCase(const KeepCase& c)
    {
        ResetContestDb();
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        UseContest(c.contest);
        SetField(Config().cf_UsaName, wxT("United States (NA)"));
        Config().cf_HostStn = 0;
        if (c.station)
            c.station();
        At(wxT("2026-11-07 08:00:00"));
        if (c.contest == SlContestNumber) {
            ContestDbUse use;
            InsertContactColumns(use.db(),
                                 {{"sql_Seq", wxEmptyString},
                                  {"sql_zDTime", W("2026-11-07 08:05:00")},
                                  {"sql_bDTime", W("2026-11-07 08:00:00")},
                                  {"sql_Band", W(c.band)},
                                  {"sql_Mode", W(c.mode)},
                                  {"sql_callSign", W(c.call)},
                                  {"sql_homeSign", W(c.call)},
                                  {"sql_rptSent", W("57")},
                                  {"sql_rptRcvd", W("59")}},
                                 1000);
            return;
        }
        const LogResult r = LogOne(c.contest, W(c.call), W(c.band), W(c.mode), W(c.received));
        ASSERT_TRUE(r.stored) << r.msgLine1 << " " << r.msgLine2;
    }

    std::vector<std::string> ColumnNames()
    {
        ContestDbUse use;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT * FROM contLog LIMIT 0;");
        std::vector<std::string> names;
        for (int i = 0; i < rs.GetColumnCount(); ++i)
            names.push_back(std::string(rs.GetColumnName(i).utf8_str()));
        return names;
    }

    // Every column of the one row but those named, as stored; no frequency
    // is no frequency, stored empty or as a blank.
    std::map<std::string, wxString> RowWithout(const std::set<std::string>& left)
    {
        const std::vector<std::string> names = ColumnNames();
        const std::vector<wxString> row = Rows().at(0);
        std::map<std::string, wxString> kept;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!left.count(names[i]))
                kept[names[i]] = names[i] == "sql_Freq" ? wxString(row[i]).Trim(true).Trim(false) : row[i];
        return kept;
    }

    // The form of the one contact with the band and the mode as given,
    // without a frequency (a frequency belongs to its band).
    EditForm Changed(const KeepCase& c, const char* band, const char* mode)
    {
        EditForm f = FormOf(c.contest, Seqs().at(0));
        f.band = W(band);
        f.mode = W(mode);
        f.freq = wxEmptyString;
        return f;
    }

    ScriptedAsker asker;
};

// The columns whose values differ, each with both values.
std::string Differences(const std::map<std::string, wxString>& now, const std::map<std::string, wxString>& was)
{
    std::string text;
    for (const auto& [column, value] : now) {
        const auto at = was.find(column);
        const wxString before = at == was.end() ? wxString(wxT("(none)")) : at->second;
        if (before != value)
            text += column + ": '" + std::string(before.utf8_str()) + "' became '" + std::string(value.utf8_str()) + "'; ";
    }
    return text;
}

// The report of the other length that means the same: 59 and 599.
wxString OtherLengthReport(const wxString& stored)
{
    wxString r = stored;
    r.Trim(true);
    if (r.length() == 2)
        return r + wxT("9");
    if (r.length() == 3)
        return r.Left(2);
    return r;
}

TEST_F(EditKeepTest, ChangingTheBandOrAModeOfTheSameReportLengthKeepsEveryExchangeColumn)
{
    for (const KeepCase& c : KeepCases) {
        for (const char* band : {c.otherBand, c.band}) {
            for (const char* mode : {c.mode, c.sameLengthMode}) {
                if (!*band || !*mode || (band == c.band && mode == c.mode))
                    continue;
                SCOPED_TRACE(std::string(DescriptorOf(c.contest).tag) + " " + c.call + " " + c.mode + " to" +
                             band + "/" + mode);
                LogCase(c);
                const auto before = RowWithout(BandAndModeColumns);
                EditForm f = Changed(c, band, mode);
                asker.asked.clear();
                const EditOutcome o = SaveEditedContact(DescriptorOf(c.contest), f);
                ASSERT_TRUE(o.done) << (asker.asked.empty() ? std::string() : std::string(asker.asked[0].text.utf8_str()));
                EXPECT_TRUE(asker.asked.empty());
                EXPECT_EQ(Differences(RowWithout(BandAndModeColumns), before), "");
                EXPECT_EQ(Column("sql_Band").at(0), W(band));
                EXPECT_EQ(Column("sql_Mode").at(0), W(mode));
            }
        }
    }
}

// A mode whose reports have another length asks for the sent report, then
// for the received one, each with a message that names the length and
// leaves the log as it was; with both reports given anew every other
// exchange column stays as stored.
TEST_F(EditKeepTest, ChangingTheReportLengthAsksForEachReportAndKeepsTheRest)
{
    for (const KeepCase& c : KeepCases) {
        SCOPED_TRACE(std::string(DescriptorOf(c.contest).tag) + " " + c.call + " " + c.mode + " to " +
                     c.otherLengthMode);
        LogCase(c);
        const auto stored = Rows();
        const wxString storedSent = Column("sql_rptSent").at(0);
        const wxString storedRcvd = Column("sql_rptRcvd").at(0);
        const bool threeDigits = W(c.otherLengthMode) != W("SSB");
        const bool stationLog = c.contest == SlContestNumber;
        EditForm f = Changed(c, c.band, c.otherLengthMode);

        std::vector<std::pair<const char*, EditField>> asks;
        if (!wxString(storedSent).Trim(true).empty())
            asks.push_back({stationLog ? texts::EditInvalidSentRst
                            : threeDigits ? texts::EditModeSentRst
                                          : texts::EditModeSentRs,
                            EditField::RptSent});
        if (!wxString(storedRcvd).Trim(true).empty())
            asks.push_back({stationLog ? texts::EditInvalidRcvdRst
                            : threeDigits ? texts::EditModeRcvdRst
                                          : texts::EditModeRcvdRs,
                            EditField::RptRcvd});
        for (const auto& [message, field] : asks) {
            asker.asked.clear();
            EditForm tried = f;
            const EditOutcome o = SaveEditedContact(DescriptorOf(c.contest), tried);
            ASSERT_FALSE(o.done);
            EXPECT_EQ(o.focus, field);
            ASSERT_EQ(asker.asked.size(), 1u);
            EXPECT_EQ(asker.asked[0].text, W(message));
            EXPECT_EQ(asker.asked[0].caption, W(texts::SaveVerification));
            EXPECT_EQ(Rows(), stored);
            // The operator gives the report the new mode asks for.
            if (field == EditField::RptSent)
                f.rptSent = OtherLengthReport(storedSent);
            else
                f.rptRcvd = OtherLengthReport(storedRcvd);
        }

        const auto before = RowWithout(BandAndModeColumns);
        asker.asked.clear();
        const EditOutcome o = SaveEditedContact(DescriptorOf(c.contest), f);
        ASSERT_TRUE(o.done) << (asker.asked.empty() ? std::string() : std::string(asker.asked[0].text.utf8_str()));
        EXPECT_TRUE(asker.asked.empty());
        std::set<std::string> left = BandAndModeColumns;
        left.insert({"sql_rptSent", "sql_rptRcvd"});
        auto expected = before;
        for (const std::string& column : {std::string("sql_rptSent"), std::string("sql_rptRcvd")})
            expected.erase(column);
        EXPECT_EQ(Differences(RowWithout(left), expected), "");
        EXPECT_EQ(Column("sql_rptSent").at(0), OtherLengthReport(storedSent));
        EXPECT_EQ(Column("sql_rptRcvd").at(0), OtherLengthReport(storedRcvd));
        EXPECT_EQ(Column("sql_Mode").at(0), W(c.otherLengthMode));
    }
}

}  // namespace
