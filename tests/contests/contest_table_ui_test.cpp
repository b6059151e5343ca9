#include "contests/alarac_ui.h"
#include "contests/ar10c_ui.h"
#include "contests/contest_table.h"
#include "contests/contest_table_ui.h"
#include "contests/dxlayer_ui.h"
#include "contests/lctr_contests_ui.h"
#include "contests/qrphc_ui.h"
#include "contests/spdxc_ui.h"

#include <gtest/gtest.h>

// A contest with an editor saver names the layout of its form, and a number
// without one names none: a contest added without its form would open the
// editor without date, time and buttons.  The events a form answers in its
// own way come with a layout only.
TEST(ContestTableUi, EveryContestWithAnEditorSaverNamesItsFormLayout)
{
    for (int contest = -1; contest <= ContestCount; ++contest) {
        SCOPED_TRACE(testing::Message() << "contest " << contest);
        const EditFormLayout form = EditFormLayoutOf(contest);
        EXPECT_EQ(form.build != nullptr, DescriptorOf(contest).edit.saver != nullptr);
        if (!form.build) {
            EXPECT_EQ(form.callTyped, nullptr);
            EXPECT_EQ(form.codePicked, nullptr);
            EXPECT_EQ(form.countryPicked, nullptr);
        }
    }
}

// Each of the editor's form facts is read by one form: set for a contest
// with another form it does nothing, and a form without it would show
// another contest's exchange or call no check at all.
TEST(ContestTableUi, EditorFormFactsServeTheFormThatReadsThem)
{
    for (int contest = -1; contest <= ContestCount; ++contest) {
        const ContestDescriptor& d = DescriptorOf(contest);
        const auto form = EditFormLayoutOf(contest).build;
        // The report-and-serial form judges with Log QSO's check and
        // offers the bands of the entry strip.
        EXPECT_EQ(d.edit.entryCheck != nullptr, form == &BuildReportSerialEditForm) << contest;
        if (form == &BuildReportSerialEditForm) {
            EXPECT_GT(d.entryBoxes.bandCount, 0) << contest;
        }
        EXPECT_EQ(d.edit.dxExchange != EditDxExchange::None, form == &BuildDxEditForm) << contest;
        if (form != &BuildDxEditForm) {
            EXPECT_EQ(d.edit.dxBands, EditDxBands::Hf) << contest;
        }
        // The form with the activated-locator choice measures the distance
        // from it; any distance reads the worked locator from the name.
        const bool locatorChoice = form == &BuildLocatorEditForm;
        const bool fromChoice =
            d.edit.distance == EditDistance::ChosenLocator || d.edit.distance == EditDistance::ChosenSixOnly;
        EXPECT_EQ(fromChoice, locatorChoice) << contest;
        if (d.edit.distance != EditDistance::None) {
            EXPECT_EQ(d.entry.name, NameRule::Locator) << contest;
        }
        if (d.edit.fmBeforeAm) {
            EXPECT_TRUE(locatorChoice) << contest;
        }
        // The forms with a CW and SSB choice of the DX contests.
        if (d.edit.modeChangesWhenMixed) {
            EXPECT_TRUE(form == &BuildDxEditForm || form == &BuildSpEditForm || form == &BuildA1EditForm)
                << contest;
        }
        // The EchoLink band is offered by the member form.
        if (d.entry.bandStepMode == BandStepMode::EchoLink) {
            EXPECT_EQ(form, &BuildMemberEditForm) << contest;
        }
    }
}
