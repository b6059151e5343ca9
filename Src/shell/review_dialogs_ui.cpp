/*
 * Connects the review's hooks and the output dialogs' own callbacks to the dialogs that serve
 * them. The work is done by small lambdas that adapt one signature to the other and open a dialog
 * only when they are called later. Output dialogs are registered by contest descriptor, while
 * submission, import and file viewing go through setters that belong to the dialogs. The
 * installation has to run before the review calls a hook.
 */
#include "shell/review_dialogs_ui.h"

#include "contests/alarac.h"
#include "contests/pocc.h"
#include "contests/qxsc.h"
#include "contests/vufdc.h"
#include "contests/waroc.h"
#include "contests/wqfdc.h"
#include "contests/xwmc.h"
#include "contests/zqfdc.h"
#include "edit/edit_ui.h"
#include "exchange/adif_dialog_ui.h"
#include "exchange/cabrillo_dialog_ui.h"
#include "exchange/submit_dialogs_ui.h"
#include "outputs/alara_dialog_ui.h"
#include "outputs/poc_dialog_ui.h"
#include "outputs/qxs_dialog_ui.h"
#include "outputs/vufd_dialog_ui.h"
#include "outputs/waro_dialog_ui.h"
#include "outputs/wqfd_dialog_ui.h"
#include "outputs/xwmc_dialog_ui.h"
#include "outputs/zqfd_dialog_ui.h"
#include "outputs/zqfd_import_ui.h"
#include "review/review_hooks.h"

#include <wx/string.h>

void InstallReviewDialogs()
{
    // The logs the organisers take by e-mail go through the e-mail dialog.
    const auto emailLog = [](wxWindow* parent, const wxString& path, const wxString& code) {
        OpenSubmitDialog(parent, SubmitDialogKind::Email, path, code);
    };
    ReviewHooks::cabrilloDialog = [](wxWindow* parent, const ContestDescriptor&, int claimedScore) {
        return ShowCabrilloDialog(parent, claimedScore);
    };
    ReviewHooks::editContact = [](wxWindow* parent, const wxString& seq, const wxString& category) {
        return EditContact(parent, seq, category);
    };
    // The contests whose descriptor names an output dialog of their own.
    using Output = const ContestDescriptor&;
    // Only the dialogs for the portable challenge and ALARA take the claimed score. The other
    // registrations leave that parameter unnamed and pass on just the parent window.
    ReviewHooks::SetTextLogDialog(PortableChallengeDescriptor(), [](wxWindow* parent, Output, int claimedScore) {
        return ShowPocOutputDialog(parent, claimedScore);
    });
    ReviewHooks::SetTextLogDialog(VhfFieldDayDescriptor(),
                                  [](wxWindow* parent, Output, int) { return ShowVuOutputDialog(parent); });
    ReviewHooks::SetTextLogDialog(FieldDayDescriptor(),
                                  [](wxWindow* parent, Output, int) { return ShowZqOutputDialog(parent); });
    ReviewHooks::SetTextLogDialog(AlaraDescriptor(), [](wxWindow* parent, Output, int claimedScore) {
        return ShowAlOutputDialog(parent, claimedScore);
    });
    // The same lambda serves three output dialogs. It captures nothing, so it refers to no local
    // variable that ends with this function.
    SetAlSubmitDialog(emailLog);
    ReviewHooks::SetTextLogDialog(SprintDescriptor(),
                                  [](wxWindow* parent, Output, int) { return ShowQxOutputDialog(parent); });
    ReviewHooks::SetTextLogDialog(MemorialFieldDayDescriptor(),
                                  [](wxWindow* parent, Output, int) { return ShowWqOutputDialog(parent); });
    ReviewHooks::SetTextLogDialog(WaroDescriptor(),
                                  [](wxWindow* parent, Output, int) { return ShowWaOutputDialog(parent); });
    // This callback has no contest code parameter, so it cannot share emailLog; it opens the
    // FieldDay kind of the submission dialog and passes an empty code.
    SetVuUploadDialog([](wxWindow* parent, const wxString& path) {
        OpenSubmitDialog(parent, SubmitDialogKind::FieldDay, path, wxString());
    });
    SetZqSubmitDialog(emailLog);
    SetZqImportDialog([](wxWindow* parent) { return ShowZqTextImport(parent); });
    ReviewHooks::SetTextLogDialog(MemorialVhfDescriptor(),
                                  [](wxWindow* parent, Output, int) { return ShowXwOutputDialog(parent); });
    SetXwSubmitDialog(emailLog);
    ReviewHooks::adifDialog = [](wxWindow* parent) { return ShowAdifDialog(parent); };
    SetCabrilloFileViewer([](wxWindow* parent, const wxString& path, const wxString& title, bool editable) {
        ShowTextFile(parent, path, title, editable);
    });
}
