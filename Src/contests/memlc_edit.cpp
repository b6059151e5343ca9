// The NZART memorial contest's editor form: the saver that checks an edited contact.
#include "contests/memlc.h"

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

bool MeSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    // Contains finds CW anywhere in the mode text, so a mode label padded with blanks still counts
    // as CW for the report check.
    if (!ReportsFit(form, form.mode.Contains(wxT("CW")), false, texts::EditInvalidSemt, outcome))
        return false;
    // The received report and serial judged as Log QSO judges them.
    if (!MeCheckEntry(LiveEntry(form)).msgText2.empty())
        return Refuse(outcome, texts::EditInvalidRcvdSerial, EditField::NmbRcvd);

    // Filled only after both checks have passed, so a refused edit leaves the caller's columns as
    // they were.
    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    // The received serial is stored as a number padded to three digits: 7 becomes 007, while 1234
    // keeps all four.
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_rptRcvd", form.rptRcvd},
                                   {"sql_nmbRcvd", wxString::Format(wxT("%03d"), LeadingInteger(form.nmbRcvd))},
                                   {"sql_Name", form.name}});
    return true;
}
