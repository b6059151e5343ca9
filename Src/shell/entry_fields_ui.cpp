// The entry fields of the main window: call sign, exchange sent, exchange
// received and name/comment, with their labels, key hints, the serial line
// and the entry-sequence check box.
#include "contests/contest_table.h"
#include "core/fonts_ui.h"
#include "shell/contest_dispatch.h"
#include "core/entry_rules.h"
#include "core/label_ui.h"
#include "contests/frame_helpers_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// Width of the sent-report field: 30, or what "599" needs in the panel's font
// where the toolkit draws wider, up to the serial line beside it.
int SentFieldWidth(wxWindow* panel, int serialX)
{
    // With serialX 400 the cap is 400 - 2 - 390 = 8, so the width stays 30; with 430 the field can
    // grow to 38.
    const int needed = DrawnTextWidth(panel, wxT("599"), panel->GetFont()) + 10;
    return std::max(30, std::min(needed, serialX - 2 - 390));
}

}  // namespace

// Runs after PrepareContestControls has destroyed the previous contest's fields. The pointers are
// overwritten here without destroying anything, so a call with live fields would leave two sets on
// the panel.
void QuonFrame::BuildEntryFields()
{
    const ContestConfig& record = Config();
    // SentFieldWidth below measures in the panel's font, so the font has to be set before that
    // call.
    entryPanel->SetFont(*Font11ArialBold);

    callSignLabel = MakeLabel(entryPanel, T(texts::CallSignLabel), wxPoint(275, 20));
    f5Hint = MakeLabel(entryPanel, T(texts::F5Hint), wxPoint(275, 70));
    exchSentLabel = MakeLabel(entryPanel, T(texts::ExchSentLabel), wxPoint(390, 20));
    f6Hint = MakeLabel(entryPanel, T(texts::F6Hint), wxPoint(390, 70));
    nmbRcvdLabel = MakeLabel(entryPanel, T(texts::NmbRcvdLabel), wxPoint(470, 20));
    f7Hint = MakeLabel(entryPanel, T(texts::F7Hint), wxPoint(470, 70));
    nameCmntLabel = MakeLabel(entryPanel, T(texts::NameCmntLabel), wxPoint(555, 20));
    f8Hint = MakeLabel(entryPanel, T(texts::F8Hint), wxPoint(550, 70));

    callSign = MakeEntryField(*this, entryPanel, IdCallSign, wxPoint(275, 40), wxSize(105, 25), texts::CallSignTip);
    if (Font11SlashedZero)
        callSign->SetFont(*Font11SlashedZero);
    callSign->SetFocus();
    // Other handlers give the focus back to focusField; PrepareContestControls set it to null
    // before destroying the old fields, and here it points to a live one again.
    focusField = callSign;

    const int serialX = InfoLabel1X(DescriptorOf(record.cf_ContestNo));
    exchSent = MakeEntryField(*this, entryPanel, IdExchSent, wxPoint(390, 40),
                              wxSize(SentFieldWidth(entryPanel, serialX), 25), texts::ExchSentTip);
    exchSent->Offer(DefaultReport(0));
    exchSent->digitsOnly = 1;

    nmbRcvd = MakeEntryField(*this, entryPanel, IdNmbRcvd, wxPoint(470, 40), wxSize(70, 25), texts::NmbRcvdTip);
    nmbRcvd->digitsOnly = 1;

    // nameCmnt is created only after this block, so it gets its own read-only check at the end.
    if (record.cf_ReadOnly) {
        callSign->Disable();
        exchSent->Disable();
        nmbRcvd->Disable();
    }

    nameCmnt =
        MakeEntryField(*this, entryPanel, IdNameCmnt, wxPoint(550, 40), wxSize(110, 25), texts::NameCmntTip);

    // A fixed starting text; band steps, Recall Last and the Set Serial dialog replace it later.
    infoLabel1 = MakeLabel(entryPanel, T(texts::FirstSerialShown), wxPoint(serialX, 45));

    entrySeqCheck = new wxCheckBox(entryPanel, IdEntrySeqCheck, wxEmptyString, wxPoint(645, 22), wxDefaultSize, 0,
                                   wxDefaultValidator, wxT("check"));
    entrySeqCheck->SetToolTip(T(texts::EntrySeqTip));
    // SetValue sends no event, so restoring the tick does not run the check box handler.
    entrySeqCheck->SetValue(record.cf_EntrySeq != 0);

    if (record.cf_ReadOnly)
        nameCmnt->Disable();
}
