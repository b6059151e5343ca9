// The memorial VHF-UHF contest's editor form: the saver that checks an edited contact.
#include "contests/xwmc.h"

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

bool XwSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    const EntryFields entry = LiveEntry(form);
    wxString report = Trimmed(form.rptRcvd);
    // An empty received number is accepted with whatever report was typed.
    if (!Trimmed(form.nmbRcvd).empty()) {
        if (!XwCheckEntry(entry).msgText2.empty())
            return Refuse(outcome, texts::EditInvalidRcvdSerial, EditField::NmbRcvd);
        report = Trimmed(RptSerial(entry.nmbRcvd, form.mode, 3).report);
    }
    const wxString name = Trimmed(form.name);
    const wxString word = name.BeforeFirst(wxT(' '));
    if (!name.empty() && !IsInteger(word) && !IsLocator(word.Left(6)))
        return Refuse(outcome, texts::EditInvalidWorkedLctr, EditField::Name);
    if (!IsActivatedLocator(form.activated))
        return Refuse(outcome, texts::EditInvalidActvLctr, EditField::ActvLctr);
    const wxString activated = Trimmed(form.activated);

    // No frequency is stored empty, not as "0", which the frequency field
    // would refuse on the next edit.
    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    columns[4].second = FrequencyText(kHz, wxEmptyString);
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_nmbSent", SentSerial(form)},
                                   {"sql_rptRcvd", report},
                                   {"sql_nmbRcvd", wxString::Format(wxT("%.03d"), LeadingInteger(form.nmbRcvd))},
                                   {"sql_Name", form.name},
                                   {"sql_ALctr", activated},
                                   {"sql_Heading", XwScoreOf(activated, name, form.band).heading}});
    return true;
}
