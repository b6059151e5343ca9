// The station log's editor form: the saver that checks an edited contact.
#include "contests/stnlog.h"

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

// Seconds of the day of a checked time "HH:MM" or "HH:MM:SS".
int SecondOfDay(const wxString& time)
{
    const wxString t = TrimBoth(time);
    int seconds = LeadingInteger(t.Left(2)) * 3600 + LeadingInteger(t.Mid(3, 2)) * 60;
    if (t.length() >= 8)
        seconds += LeadingInteger(t.Mid(6, 2));
    return seconds;
}

}  // namespace

bool SlSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome&, EditColumns& columns)
{
    const wxString startDate = TrimBoth(form.startDate);
    // A contact that ends before it starts ran over midnight.
    const wxString endDate =
        SecondOfDay(form.time) < SecondOfDay(form.startTime) ? NextDate(startDate) : startDate;
    arCall call(Trimmed(form.call));
    columns = {{"sql_zDTime", endDate + wxT(" ") + TrimBoth(form.time)},
               {"sql_bDTime", startDate + wxT(" ") + TrimBoth(form.startTime)},
               {"sql_Mode", form.mode},
               {"sql_Band", form.band},
               {"sql_iBand", BandToMHzAll(form.band)},
               {"sql_Freq", FrequencyText(kHz, wxEmptyString)},
               {"sql_callSign", Trimmed(form.call)},
               {"sql_homeSign", call.GetBaseCall()},
               {"sql_rptSent", form.rptSent},
               {"sql_rptRcvd", form.rptRcvd},
               {"sql_Name", form.name}};
    return true;
}
