// WARO's editor form: the saver that checks an edited contact.
#include "contests/waroc.h"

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

// The received exchange is checked first and the name second. Both refusals return before the
// columns are filled, and form.name changes only once both checks have passed.
bool WaSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    const EntryFields entry = LiveEntry(form);
    // The live entry check runs again, but only its received-number message refuses the save here.
    if (WaCheckEntry(entry).msgText2 == wxString::FromUTF8(texts::WaErrInvalidRcvd))
        return Refuse(outcome, texts::EditInvalidRcvdSerial, EditField::NmbRcvd);
    wxString name = Trimmed(form.name);
    if (name.length() < 4 || !wxString(wxT("M: N: O: ")).Contains(name.Left(2)))
        return Refuse(outcome, texts::EditInvalidWorkedType, EditField::Name);
    // A missing space after the colon is put in, so M:John becomes M: John. Four characters are
    // the minimum: M: J passes and M:J does not.
    if (name[2] != wxT(' '))
        name = name.Left(1) + wxT(": ") + name.AfterFirst(wxT(':'));
    form.name = name;
    const RptSerial received(entry.nmbRcvd, form.mode, 3);

    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_rptRcvd", received.report},
                                   {"sql_nmbRcvd", received.serial},
                                   {"sql_Name", Trimmed(name)}});
    return true;
}
