// SP DX's editor form: the saver that checks an edited contact.
#include "contests/spdxc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "contests/dx_edit.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/config_record.h"
#include "core/dxccdb.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "core/entry_rules.h"
#include "edit/edit_texts.h"

using namespace edit_saving;

// SP DX: report and number (in Poland) or report and province letter
// (outside) as its Log QSO's parser reads them; outside Poland a single
// character that is no province letter may be saved anyway.  Without the
// country database the stored country and continent stay.
bool SpSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    const bool inPoland = Config().cf_SpStn != 0;
    const wxString typed = Trimmed(Trimmed(form.rptRcvd) + form.nmbRcvd.Upper());
    const SpdxExch exchange(inPoland ? 1 : 0, typed, form.mode);
    wxString report = exchange.GetReport(), number = exchange.GetNumber();
    if (!exchange.IsValid()) {
        if (inPoland)
            return Refuse(outcome, texts::EditInvalidRcvdExch, EditField::NmbRcvd);
        form.rptRcvd = form.mode == wxT("CW ") ? wxT("599") : wxT("59");
        const wxString province = SpSplitTyped(typed, form.mode).rest;
        if (province.length() != 1 || IsAllDigits(province))
            return Refuse(outcome, texts::EditSpInvalidProvince, EditField::NmbRcvd);
        // A province letter behind a report that does not pass.
        if (SpdxExch(0, province, form.mode).IsValid())
            return Refuse(outcome, texts::EditInvalidRcvdExch, EditField::NmbRcvd);
        const Answer answer = CurrentAsker().Ask(wxString::FromUTF8(texts::EditSpAskProvince),
                                                 wxString::FromUTF8(texts::SaveVerification),
                                                 AskSaveAnyway | AskIconQuestion | AskCentre);
        if (answer != Answer::Yes) {
            outcome.focus = EditField::NmbRcvd;
            return false;
        }
        number = province;
    }
    DxCountry country{Trimmed(form.loaded.country), Trimmed(form.loaded.contnt)};
    if (DxccAvailable())
        country = DxSplitCountry(form.countryShown);

    columns = DxFormColumns(form, kHz, true, report, number, country);
    return true;
}
