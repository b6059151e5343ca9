// A contest folder with an empty log for a DX contest: the small DX country
// file built into DXCC.db3 in the working folder, a German station (own
// country "Fed. Rep. of Germany", continent "Eu", zone 14) in CW, and
// helpers that log a contact with the country as a fresh lookup gives it.
#pragma once

#include "aus_fixture.h"
#include "contests/dxlayer.h"
#include "core/cty_import.h"
#include "core/dxccdb.h"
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
};

}  // namespace testing_support
