#include "shell/review_dialogs_ui.h"

#include "exchange/adif_dialog_ui.h"
#include "exchange/cabrillo_dialog_ui.h"
#include "edit/edit_ui.h"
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
    ReviewHooks::cabrilloDialog = [](wxWindow* parent, int, int claimedScore) {
        return ShowCabrilloDialog(parent, claimedScore);
    };
    ReviewHooks::editContact = [](wxWindow* parent, const wxString& seq, const wxString& category) {
        return EditContact(parent, seq, category);
    };
    ReviewHooks::SetTextLogDialog(9, [](wxWindow* parent, int, int claimedScore) {
        return ShowPocOutputDialog(parent, claimedScore);
    });
    ReviewHooks::SetTextLogDialog(7, [](wxWindow* parent, int, int) { return ShowVuOutputDialog(parent); });
    ReviewHooks::SetTextLogDialog(5, [](wxWindow* parent, int, int) { return ShowZqOutputDialog(parent); });
    ReviewHooks::SetTextLogDialog(11, [](wxWindow* parent, int, int claimedScore) {
        return ShowAlOutputDialog(parent, claimedScore);
    });
    SetAlSubmitDialog(emailLog);
    ReviewHooks::SetTextLogDialog(4, [](wxWindow* parent, int, int) { return ShowQxOutputDialog(parent); });
    ReviewHooks::SetTextLogDialog(24, [](wxWindow* parent, int, int) { return ShowWqOutputDialog(parent); });
    ReviewHooks::SetTextLogDialog(25, [](wxWindow* parent, int, int) { return ShowWaOutputDialog(parent); });
    SetVuUploadDialog([](wxWindow* parent, const wxString& path) {
        OpenSubmitDialog(parent, SubmitDialogKind::FieldDay, path, wxString());
    });
    SetZqSubmitDialog(emailLog);
    SetZqImportDialog([](wxWindow* parent) { return ShowZqTextImport(parent); });
    ReviewHooks::SetTextLogDialog(6, [](wxWindow* parent, int, int) { return ShowXwOutputDialog(parent); });
    SetXwSubmitDialog(emailLog);
    ReviewHooks::adifDialog = [](wxWindow* parent) { return ShowAdifDialog(parent); };
    SetCabrilloFileViewer([](wxWindow* parent, const wxString& path, const wxString& title, bool editable) {
        ShowTextFile(parent, path, title, editable);
    });
}
