// The Portable Operations Challenge's editor form: the saver that checks an edited contact.
#include "contests/pocc.h"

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

namespace {

// A Portable Operations Challenge exchange: a serial ending in 'Q' or 'P',
// or for a worked station also 'M' (a mobile, stored as portable).
bool PoExchangeFits(const wxString& text, EditOutcome& outcome, const char* endText, const char* numberText,
                    EditField field, bool mobileMark)
{
    const wxString t = Trimmed(text).Upper();
    if (t.empty() || (t.Last() != wxT('Q') && t.Last() != wxT('P') && !(mobileMark && t.Last() == wxT('M'))))
        return Refuse(outcome, endText, field);
    if (!IsInteger(t.Left(t.length() - 1)))
        return Refuse(outcome, numberText, field);
    return true;
}

}  // namespace

bool PoSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    if (!PoExchangeFits(form.nmbRcvd, outcome, texts::EditPoRcvdEnd, texts::EditPoRcvdNumeric, EditField::NmbRcvd,
                        true))
        return false;
    if (form.nmbSentEditable &&
        !PoExchangeFits(form.nmbSent, outcome, texts::EditPoSentEnd, texts::EditPoSentNumeric, EditField::NmbSent,
                        false))
        return false;
    const wxString name = Trimmed(form.name);
    if (!name.empty() && !IsLocator4(name.Left(4)))
        return Refuse(outcome, texts::EditInvalidWorkedLctr, EditField::Name);

    // A worked station signing portable (a portable prefix, /P or /M) is
    // marked portable whatever letter was typed.
    const wxString typed = Trimmed(form.nmbRcvd).Upper();
    const bool portable = !arCall(Trimmed(form.call)).GetPrefix().empty();
    const wxString received = PoReceivedText(portable ? typed.Left(typed.length() - 1) + wxT("P") : typed, false);
    const wxString sent = form.nmbSentEditable ? PoReceivedText(Trimmed(form.nmbSent).Upper(), false)
                                               : form.loaded.nmbSent;

    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    columns[4].second = FrequencyText(kHz, wxEmptyString);
    columns.insert(columns.begin() + 5, {"sql_Edited", wxString()});
    columns.insert(columns.end(), {{"sql_rptSent", wxString()},
                                   {"sql_rptRcvd", wxString()},
                                   {"sql_nmbSent", sent},
                                   {"sql_nmbRcvd", received},
                                   {"sql_Name", form.name},
                                   {"sql_Heading", PoHeading(Trimmed(form.loaded.aLctr).Lower(), name)},
                                   {"sql_txPower", form.txPower}});
    return true;
}
