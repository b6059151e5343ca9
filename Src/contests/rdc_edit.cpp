// Remembrance Day's editor form: the saver that checks an edited contact.
#include "contests/rdc.h"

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
#include "core/entry_rules.h"
#include "edit/edit_texts.h"

using namespace edit_saving;

// Saves an edited Remembrance Day contact: RdCheckEntry judges the form, a report that only suits
// the other class of mode is repaired, and the database columns are built last. A refusal returns
// through Refuse before columns is assigned, so the column list is filled only for an entry that
// passed.
bool RdSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    const bool cw = IsThreeDigitMode(form.mode);
    EntryCheck check = RdCheckEntry(LiveEntry(form));
    // A swapped report is the one error mended here: "59" in a three-digit mode becomes "599", and
    // "599" in phone becomes "59".
    if (!check.msgText2.empty()) {
        const wxString rcvd = Trimmed(form.rptRcvd);
        if (!cw && rcvd == wxT("599"))
            form.rptRcvd = wxT("59");
        else if (cw && rcvd == wxT("59"))
            form.rptRcvd = wxT("599");
        else
            return Refuse(outcome, texts::EditRdInvalidRcvd, EditField::NmbRcvd);
        // The first result was for the old report, so a missing or bad exchange number may still
        // refuse the entry.
        check = RdCheckEntry(LiveEntry(form));
        if (!check.msgText2.empty())
            return Refuse(outcome, texts::EditRdInvalidRcvd, EditField::NmbRcvd);
    }
    // The call passed the common check: line 1 speaks of the sent report.
    if (!Trimmed(form.rptSent).empty() && !check.msgText1.empty())
        return Refuse(outcome, texts::EditRdInvalidSent, EditField::RptSent);

    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    // The received number is stored with at least three digits, so 7 becomes "007".
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_rptRcvd", form.rptRcvd},
                                   {"sql_nmbRcvd", wxString::Format(wxT("%.03d"), LeadingInteger(form.nmbRcvd))},
                                   {"sql_Name", form.name}});
    return true;
}
