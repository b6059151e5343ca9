// The Felsk field day's editor form: the saver that checks an edited contact.
#include "contests/wqfdc.h"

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

// Splits at the first "/", so for a ZL call "7/5" becomes "007/05" and for any other call "007".
// Without a "/" the whole text is read as the serial and the branch comes out empty.
wxString WqEditReceived(const wxString& typed, bool zlCall)
{
    const wxString t = Trimmed(typed);
    const wxString serial = wxString::Format(wxT("%03d"), LeadingInteger(t.BeforeFirst(wxT('/'))));
    if (!zlCall)
        return serial;
    // The cut to two characters comes before the number test, so "123" is stored as branch "12".
    wxString branch = t.AfterFirst(wxT('/')).Left(2);
    if (IsInteger(branch))
        branch = wxString::Format(wxT("%02d"), LeadingInteger(branch));
    return WqStoredReceived(serial, branch, true);
}

bool WqSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    // A refused report returns before `columns` is assigned, so the caller's columns stay as they
    // were.
    if (!ReportsFit(form, form.mode.Contains(wxT("CW")), false, texts::EditInvalidSent, outcome))
        return false;
    const arCall call(Trimmed(form.call));

    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    // Whether a branch is kept follows from the call as edited: changing a ZL call to another one
    // drops the branch here.
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_rptRcvd", form.rptRcvd},
                                   {"sql_nmbRcvd", WqEditReceived(form.nmbRcvd, call.IsZl())},
                                   {"sql_Name", form.name}});
    return true;
}
