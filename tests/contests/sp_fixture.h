// A log of SP DX (contest 18) with the DX country file; the station outside
// Poland (DL1OWN) unless a test moves it to Poland (SP1OWN, province B).
#pragma once

#include "contests/spdxc.h"
#include "dx_fixture.h"

namespace testing_support {

class SpLogTest : public DxLogTest<SpContestNumber> {
protected:
    void SetUp() override
    {
        DxLogTest<SpContestNumber>::SetUp();
        SetField(Config().cf_PolandName, wxT("Poland (Eu)"));
        SetField(Config().cf_Category, wxT("All Bands"));
        Config().cf_SpStn = 0;
    }
    void MoveToPoland()
    {
        Own(wxT("SP1OWN"), wxT("Poland"), wxT("Eu"));
        Config().cf_SpStn = 1;
        SetField(Config().cf_SpPrvnc, wxT("B"));
    }
};

}  // namespace testing_support
