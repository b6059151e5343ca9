// The Tarquell field day's editor form: the saver that checks an edited contact.
#include "contests/zqfdc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "contests/lctr_contests.h"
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

bool ZqSaveEdit(const ContestDescriptor&, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    const RptSerialCat received(form.rptRcvd, Trimmed(form.nmbRcvd).Upper(), form.mode, 3);
    if (!received.ok)
        return Refuse(outcome, texts::EditInvalidRcvdSerial, EditField::RptRcvd);
    const arCall call(Trimmed(form.call));

    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    columns.insert(columns.end(),
                   {{"sql_rptSent", form.rptSent},
                    {"sql_nmbSent", SentSerial(form)},
                    {"sql_rptRcvd", form.rptRcvd},
                    {"sql_nmbRcvd", ZqStoredExchange(received.exchange, call)},
                    {"sql_Name", form.name},
                    {"sql_Heading", ZqDistanceOf(Trimmed(form.name), ActivatedLocator(Config())).heading}});
    return true;
}
