// ARRL 10-Meter's editor form: the saver that checks an edited contact.
#include "contests/ar10c.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "contests/dx_edit.h"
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

// ARRL 10-Meter: the received exchange as Log QSO reads it for the worked
// country: a state, province or Mexican state behind the report, a
// mobile's region, or a serial (a number field holding a number is written
// with at least three digits first, an empty one as "000").
bool A1SaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    const wxString report = Trimmed(form.rptRcvd);
    const wxString number = TrimBoth(form.nmbRcvd);
    DxReceived received;
    if (form.countryShown.Contains(wxT("Mobile"))) {
        // The field keeps the report Log QSO stored in front of the region.
        const bool withReport = !number.empty() && number[0] >= '0' && number[0] <= '9';
        received = A1Received(withReport ? number : report + number, form.mode, form.countryShown);
        if (!received.ok)
            return Refuse(outcome, texts::EditA1InvalidRegion, EditField::NmbRcvd);
    } else {
        long value = 0;
        const wxString typed = number.empty() || number.ToLong(&value) ? wxString::Format(wxT("%.03ld"), value) : number;
        received = A1Received(report + typed, form.mode, form.countryShown);
        if (!received.ok)
            return Refuse(outcome, texts::EditA1InvalidRcvd, EditField::NmbRcvd);
    }
    const DxCountry country = DxSplitCountry(form.countryShown);
    columns = DxFormColumns(form, kHz, true, received.report, received.number, country);
    return true;
}
