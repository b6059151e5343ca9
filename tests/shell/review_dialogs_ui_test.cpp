// The review's Output button opens the dialog a contest's descriptor asks
// for: each contest that has an output dialog of its own gets it installed,
// the others the Cabrillo log dialog.
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "exchange/cabrillo_viewer.h"
#include "outputs/alara_dialog_ui.h"
#include "outputs/vufd_dialog_ui.h"
#include "outputs/xwmc_dialog_ui.h"
#include "outputs/zqfd_dialog_ui.h"
#include "review/review_hooks.h"
#include "shell/review_dialogs_ui.h"

#include <gtest/gtest.h>

TEST(ReviewDialogs, EveryContestWithAnOutputDialogOfItsOwnGetsOne)
{
    InstallReviewDialogs();
    EXPECT_TRUE(ReviewHooks::cabrilloDialog);
    int own = 0;
    for (int number = 0; number < ContestCount; ++number) {
        const ContestDescriptor& contest = DescriptorOf(number);
        EXPECT_EQ(static_cast<bool>(ReviewHooks::TextLogDialog(contest)), contest.ownOutputDialog) << contest.name;
        own += contest.ownOutputDialog ? 1 : 0;
    }
    EXPECT_GT(own, 0);
    // The next test installs what it needs.
    for (int number = 0; number < ContestCount; ++number)
        ReviewHooks::SetTextLogDialog(DescriptorOf(number), nullptr);
    ReviewHooks::cabrilloDialog = nullptr;
    ReviewHooks::editContact = nullptr;
    ReviewHooks::adifDialog = nullptr;
    SetAlSubmitDialog(nullptr);
    SetVuUploadDialog(nullptr);
    SetXwSubmitDialog(nullptr);
    SetZqSubmitDialog(nullptr);
    SetZqImportDialog(nullptr);
    SetCabrilloFileViewer(nullptr);
}
