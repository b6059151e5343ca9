// The 80 m sprint's editor form: the saver that checks an edited contact.
#include "contests/qxsc.h"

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

// Puts the edited contact through the same QxCheckEntry as Log QSO. Nothing is assigned to columns
// until that check has passed, so a refusal leaves the caller's list as it was.
bool QxSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    form.nmbRcvd = form.nmbRcvd.Upper();
    const EntryFields entry = LiveEntry(form);
    // Only msgText2 decides here; an entry check that sets just another line does not refuse the
    // edit.
    if (!QxCheckEntry(entry).msgText2.empty())
        return Refuse(outcome, texts::EditInvalidRcvdSerial, EditField::NmbRcvd);
    const RptSerial received(entry.nmbRcvd, form.mode, 3);

    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    // Appended after the common columns, with report and serial taken from the split text rather
    // than the raw field.
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_rptRcvd", received.report},
                                   {"sql_nmbRcvd", received.serial},
                                   {"sql_Name", form.name}});
    return true;
}
