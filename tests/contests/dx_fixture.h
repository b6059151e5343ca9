// A contest folder with an empty log for a DX contest: the small DX country
// file built into DXCC.db3 in the working folder, a German station (own
// country "Fed. Rep. of Germany", continent "Eu", zone 14) in CW, and
// helpers that log a contact with the country as a fresh lookup gives it.
#pragma once

#include "aus_fixture.h"
#include "contests/contest_table.h"
#include "contests/dxlayer.h"
#include "core/cty_import.h"
#include "core/dxccdb.h"
#include "scoring/scans.h"
#include "support/test_support.h"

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
};

}  // namespace testing_support
