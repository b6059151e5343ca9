// VK Shires's editor form: the saver that checks an edited contact.
#include "contests/vkshir.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "core/entry_rules.h"
#include "edit/edit_texts.h"

using namespace edit_saving;

bool VsSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    if (!ReportsFit(form, form.mode == wxT("CW "), true, texts::EditInvalidSemt, outcome))
        return false;

    arCall call(Trimmed(form.call));
    wxString received = Trimmed(form.nmbRcvd);
    if (call.IsVk()) {
        VsShireCheck shires(false);
        if (shires.Lookup(received) != 1) {
            outcome.focus = EditField::NmbRcvd;
            const Answer answer =
                CurrentAsker().Ask(wxString::Format(wxString::FromUTF8(texts::EditUnknownShire), received),
                                   wxString::FromUTF8(texts::SaveVerificationQuestion),
                                   AskSaveAnyway | AskIconError | AskCentre);
            if (answer != Answer::Yes)
                return false;
            outcome.focus = EditField::None;
        }
    } else {
        if (VsZoneFails(received))
            return Refuse(outcome, texts::EditInvalidZone, EditField::NmbRcvd);
        received = wxString::Format(wxT("%02d"), LeadingInteger(received));
    }

    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_rptRcvd", form.rptRcvd},
                                   {"sql_nmbSent", form.sentShown},
                                   {"sql_nmbRcvd", received},
                                   {"sql_Name", form.name}});
    return true;
}
