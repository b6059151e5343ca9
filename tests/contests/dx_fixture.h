// A contest folder with an empty log for a DX contest: the small DX country
// file built into DXCC.db3 in the working folder, a German station (own
// country "Fed. Rep. of Germany", continent "Eu", zone 14) in CW, and
// helpers that log a contact with the country as a fresh lookup gives it.
#pragma once

#include "aus_fixture.h"
#include "contests/contest_table.h"
#include "contests/dxlayer.h"
#include "core/core_texts.h"
#include "core/cty_import.h"
#include "core/dxccdb.h"
#include "exchange/adif_import.h"
#include "exchange/adif_writer.h"
#include "scoring/scans.h"
#include "support/test_support.h"

#include <map>
#include <string>
#include <vector>

namespace testing_support {

template <int Contest>
class DxLogTest : public AusLogTest<Contest> {
protected:
    void SetUp() override
    {
        AusLogTest<Contest>::SetUp();
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), this->dir.file("DXCC.db3"), &error)) << error;
        ResetCountryNameCaches();
        Own(wxT("DL1OWN"), wxT("Fed. Rep. of Germany"), wxT("Eu"));
        Config().cf_CqZone = 14;
        SetField(Config().cf_Mode, wxT("CW"));
        SetField(Config().cf_Category, wxT("Single Op All Bands"));
    }
    void Own(const wxString& call, const wxString& country, const wxString& continent)
    {
        SetField(Config().cf_OwnCall, call);
        SetField(Config().cf_BaseCall, call);
        SetField(Config().cf_Country, country);
        SetField(Config().cf_Contnt, continent);
    }
    // The country of a call as Log QSO looks it up.
    static DxCountryPick Looked(const wxString& call) { return {DxLookupCountry(call), false}; }
    std::vector<std::string> Trimmed(const char* column)
    {
        std::vector<std::string> out;
        for (const wxString& v : this->Column(column))
            out.push_back(this->Trim(v));
        return out;
    }
    // The status of every contact; points and keys of the counted ones.
    std::vector<std::string> ScoredRows()
    {
        const auto s = Trimmed("sql_Status"), p = Trimmed("sql_Points"), k = Trimmed("sql_nPref"),
                   c = Trimmed("sql_nCtry");
        std::vector<std::string> out;
        for (std::size_t i = 0; i < s.size(); ++i)
            out.push_back(s[i] + "|" + (s[i].empty() ? p[i] + "|" + k[i] + "|" + c[i] : std::string()));
        return out;
    }
    // A log scored live, with repeats and refused contacts, keeps its rows
    // and score through a re-score (countries of row 5 looked up again) and
    // a multiplier pass.
    void ExpectRescoreKeeps(const DxParams& params)
    {
        const auto score = [&params] {
            ContestDbUse use;
            return DxTotalsOf(use.db(), params, wxT("All Bands"), wxT(" 20 m ")).Score(true);
        };
        const std::vector<std::string> live = ScoredRows();
        const std::int64_t liveScore = score();
        int repeats = 0, refused = 0;
        for (const std::string& r : live) {
            repeats += r.rfind("D|", 0) == 0;
            refused += r.rfind("I|", 0) == 0;
        }
        EXPECT_GT(repeats, 10);
        EXPECT_GT(refused, 3);
        EXPECT_GT(liveScore, 0);
        this->SetColumn(5, "sql_Country", wxT(""));
        this->SetColumn(5, "sql_Contnt", wxT(""));
        ASSERT_EQ(RunScanDups(DescriptorOf(params.contest), wxT("All")), ScanOutcome::Rescored);
        EXPECT_EQ(ScoredRows(), live);
        EXPECT_EQ(score(), liveScore);
        ASSERT_EQ(RunScanDups(DescriptorOf(params.contest), wxT(" 40 m ")), ScanOutcome::Rescored);
        EXPECT_EQ(ScoredRows(), live);
        ASSERT_EQ(ScanMults(DescriptorOf(params.contest), wxT("All"), wxT("Mix")), ScanOutcome::Rescored);
        EXPECT_EQ(ScoredRows(), live);
    }

    // Every stored column of every row as text, in time order, but those an
    // import makes anew (its key, its mark) or ADIF does not carry (the
    // time the contact began, the station's host).
    std::vector<std::map<std::string, std::string>> StoredRows()
    {
        ContestDbUse use;
        std::vector<std::map<std::string, std::string>> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT * FROM contLog ORDER BY sql_zDTime, sql_rowId;");
        while (rs.NextRow()) {
            std::map<std::string, std::string> row;
            for (int c = 0; c < rs.GetColumnCount(); ++c) {
                const std::string name(rs.GetColumnName(c).utf8_str());
                if (name != "sql_rowId" && name != "sql_Seq" && name != "sql_Imp" && name != "sql_bDTime" &&
                    name != "sql_Host")
                    row[name] = std::string(rs.GetAsString(c).utf8_str());
            }
            rows.push_back(row);
        }
        return rows;
    }
    // The log's ADIF export read into an empty log (and re-scored there, as
    // an import is) gives back every row as Log QSO stored it, and the score:
    // the export carries the worked country, its continent and whether the
    // operator picked it among candidates.
    void ExpectAdifRoundTripKeeps(const DxParams& params)
    {
        const auto score = [&params] {
            ContestDbUse use;
            return DxTotalsOf(use.db(), params, wxT("All Bands"), wxT(" 20 m ")).Score(true);
        };
        const auto live = StoredRows();
        const std::int64_t liveScore = score();
        ASSERT_GT(live.size(), 10u);
        AdifHeaderInfo info;
        info.programVersion = wxString::FromUTF8(texts::ProgramVersion);
        info.contestName = wxString::FromUTF8(PaddedContestName(params.contest));
        const wxString path = wxString::FromUTF8(this->dir.file("EXPORT.ADI").c_str());
        ASSERT_TRUE(ExportAdifLog(path, DescriptorOf(params.contest), {true, wxString()}, info).written);
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        SetField(Config().cf_Contest, info.contestName);  // the export's own contest
        ScriptedAsker asker;
        AdifImportRequest request;
        request.path = path;
        request.match = AdifMatch::Import;
        ASSERT_EQ(RunAdifImport(request).outcome, AdifImportOutcome::Imported);
        const auto imported = StoredRows();
        ASSERT_EQ(imported.size(), live.size());
        for (std::size_t r = 0; r < live.size(); ++r)
            for (const auto& [column, value] : live[r])
                EXPECT_EQ(imported[r].at(column), value) << column << " of row " << r;
        EXPECT_EQ(score(), liveScore);
    }
};

}  // namespace testing_support
