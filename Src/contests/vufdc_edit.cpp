// The VHF-UHF field day's editor form: the saver that checks an edited contact.
#include "contests/vufdc.h"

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

// Checks an edited contact and builds the column values to store for it. The exchange is checked
// first, then the worked locator, then the activated one; the first failure returns through Refuse
// with its own message and field, before columns is touched. The common columns are then extended
// with the contest's own, the squares and heading being derived afresh from the edited locators.
bool VuSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    // Report and serial read apart too: the report alone is no exchange.
    if (!RptSerial(Trimmed(form.rptRcvd), Trimmed(form.nmbRcvd), form.mode, 3).ok ||
        !VuCheckEntry(LiveEntry(form)).msgText2.empty())
        return Refuse(outcome, texts::EditInvalidRcvdSerial, EditField::NmbRcvd);
    const wxString name = Trimmed(form.name);
    // An empty comment passes, as a contact may have no worked locator; otherwise its first four
    // characters must form a square.
    if (!name.empty() && !IsLocator4(name.Left(4)))
        return Refuse(outcome, texts::EditInvalidWorkedLctr, EditField::Name);
    if (!IsActivatedLocator(form.activated))
        return Refuse(outcome, texts::EditInvalidActvLctr, EditField::ActvLctr);
    const wxString activated = Trimmed(form.activated);

    const wxString freq = FrequencyText(kHz, wxEmptyString);
    const bool edited = form.band != form.loaded.band || freq != TrimBoth(form.loaded.freq);
    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    columns[4].second = freq;
    // Goes right behind the frequency at index 4. With band and frequency unchanged the loaded
    // mark is kept, so an earlier "1" survives edits of other fields.
    columns.insert(columns.begin() + 5, {"sql_Edited", edited ? wxString(wxT("1")) : form.loaded.edited});
    // The received serial is padded to three digits: 7 is stored as 007.
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_nmbSent", SentSerial(form)},
                                   {"sql_rptRcvd", form.rptRcvd},
                                   {"sql_nmbRcvd", wxString::Format(wxT("%.03d"), LeadingInteger(form.nmbRcvd))},
                                   {"sql_Name", form.name},
                                   {"sql_ALctr", activated},
                                   {"sql_ALctr4", activated.Left(4)},
                                   {"sql_WLctr4", WorkedSquare(name)},
                                   {"sql_Heading", VuScoreOf(activated, name, form.band).heading}});
    return true;
}
