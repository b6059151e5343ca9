// ALARA's editor form: the saver that checks an edited contact.
#include "contests/alarac.h"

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

// The checks run in the order mode, worked type, OM rule, received exchange, and the first one
// that fails ends the save with false and a field to focus. The columns are filled only after all
// of them pass. The form itself may already carry the filled-in mode or the recomposed name when a
// later check refuses.
bool AlSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    if (Trimmed(form.mode).empty()) {
        const Answer answer = CurrentAsker().Ask(wxString::FromUTF8(texts::EditNoModeQuestion),
                                                 wxString::FromUTF8(texts::SaveVerification),
                                                 AskSaveAnyway | AskIconExclamation | AskCentre);
        if (answer != Answer::Yes) {
            outcome.focus = EditField::Mode;
            return false;
        }
        form.mode = wxT("SSB");
    }
    const wxString typed = Trimmed(form.name);
    // The shortest text that passes is a type letter, colon, blank and one more character, such as
    // "M: A". Case does not matter, since the first two characters are upper-cased before the
    // search.
    if (typed.length() < 4 || !wxString(wxT("M: N: O: ")).Contains(typed.Left(2).Upper()))
        return Refuse(outcome, texts::EditInvalidWorkedType, EditField::Name);
    form.name = AlComposeName(typed, wxEmptyString);
    if (AlBreaksOmRule(form.category, form.name))
        return Refuse(outcome, texts::EditInvalidTypeOm, EditField::Name);
    const wxString mode = form.mode.Left(3);
    const AlReceived received = AlParseReceived(form.nmbRcvd, mode);
    if (!received.ok)
        return Refuse(outcome, texts::EditAlInvalidSerial, EditField::NmbRcvd);
    const AlCountry country = AlSplitCountry(form.countryShown);

    // The EchoLink band, entry 5 of the list, stores the fixed text 400000 instead of a value from
    // BandToMHz.
    const bool echoLink = form.band == wxString::FromUTF8(ALBandList[5]);
    columns = CommonColumns(form, kHz, echoLink ? wxString(wxT("400000")) : BandToMHz(form.band));
    // This replaces the value CommonColumns put in its second column, so it depends on the mode
    // staying at index 1 there.
    columns[1].second = mode;
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_rptRcvd", received.report},
                                   {"sql_nmbRcvd", received.serial},
                                   {"sql_Country", country.country},
                                   {"sql_Contnt", country.continent},
                                   {"sql_Name", Trimmed(form.name)}});
    return true;
}
