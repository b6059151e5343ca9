#include "contests/dx_edit.h"

#include "contests/arrlc.h"
#include "contests/contest_descriptor.h"
#include "contests/cqwpxc.h"
#include "contests/dxlayer.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "edit/edit_texts.h"

#include <cstring>

using namespace edit_saving;

EditColumns DxFormColumns(const EditForm& form, std::int64_t kHz, bool emptyFrequency, const wxString& report,
                          const wxString& number, const DxCountry& country)
{
    EditColumns columns = CommonColumns(form, kHz, BandToMHz(form.band));
    for (auto& column : columns)
        if (emptyFrequency && std::strcmp(column.first, "sql_Freq") == 0)
            column.second = FrequencyText(kHz, wxString());
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_rptRcvd", report},
                                   {"sql_nmbRcvd", number},
                                   {"sql_Country", country.country},
                                   {"sql_Contnt", country.continent},
                                   {"sql_Name", form.name}});
    return columns;
}

const DxRules& DxEditRules(const ContestDescriptor& described)
{
    return described.scan.dxRules && described.scan.dxMults ? described.scan.dxRules() : WpRules();
}

wxString DxEditSentText(const ContestDescriptor& described, const wxString& storedSent)
{
    const int value = LeadingInteger(storedSent);
    switch (described.edit.dxExchange) {
    case EditDxExchange::ZoneOrPrefecture:
        return wxString::Format(wxT("%d"), static_cast<int>(Config().cf_CqZone));
    case EditDxExchange::ItuZone:
        return TrimBoth(GetField(Config().cf_ItuZone));
    case EditDxExchange::PowerOrStateProv:
        return ArSentNumber(Config());
    case EditDxExchange::CqZone:
    case EditDxExchange::Age:
        // Two digits spaced.
        return wxT("  ") + SpacedDigits(wxString::Format(wxT("%.02d"), value));
    case EditDxExchange::None:
    case EditDxExchange::Serial:
    case EditDxExchange::SerialFourDigits:
        break;
    }
    return WpSerialText(value);
}

DxEditTexts DxEditTextsOf(EditDxExchange exchange, bool host, bool wve)
{
    DxEditTexts form;
    form.sentLabel = form.rcvdLabel = texts::EditRptNbr;
    form.rcvdTip = texts::EditSerialTip;
    form.invalidRcvd = texts::EditInvalidRcvdExch;
    switch (exchange) {
    case EditDxExchange::ZoneOrPrefecture:
        form.sentLabel = host ? texts::EditRptPrf : texts::EditRptZon;
        form.rcvdLabel = host ? texts::EditRptZon : texts::EditRptPrf;
        form.sentTip = host ? texts::EditRptSentPrefectureTip : texts::EditRptSentZoneTip;
        form.rcvdTip = host ? texts::EditZonePrefectureTip : texts::EditPrefectureTip;
        form.rcvdWidth = 70;
        form.zone = 1;
        break;
    case EditDxExchange::ItuZone:
        form.sentLabel = form.rcvdLabel = texts::EditRptExch;
        form.rcvdTip = texts::EditItuZoneTip;
        form.rcvdDigitsOnly = false;
        form.rcvdWidth = 70;
        form.zone = 2;
        break;
    case EditDxExchange::PowerOrStateProv:
        form.sentLabel = wve ? texts::EditRptStPv : texts::EditRptPwr;
        form.rcvdLabel = wve ? texts::EditRptPower : texts::EditRptStateProv;
        form.rcvdTip = wve ? texts::EditRcvdPowerTip : texts::EditRcvdStateProvTip;
        form.rcvdDigitsOnly = wve;
        form.invalidRcvd = wve ? texts::EditArInvalidRcvd : texts::EditArInvalidRcvdState;
        break;
    case EditDxExchange::CqZone:
        form.sentLabel = form.rcvdLabel = texts::EditRptZone;
        form.sentTip = texts::EditRptSentZoneTip;
        form.invalidRcvd = texts::EditInvalidRcvdZone;
        form.zone = 1;
        break;
    case EditDxExchange::Age:
        form.sentLabel = form.rcvdLabel = texts::EditRptAge;
        form.sentTip = texts::EditRptSentAgeTip;
        form.rcvdTip = texts::EditAgeTip;
        form.invalidRcvd = texts::EditInvalidRcvdRpt;
        break;
    case EditDxExchange::SerialFourDigits:
        form.rcvdTip = texts::EditSerial4Tip;
        form.invalidRcvd = texts::EditInvalidRcvdSerial;
        break;
    case EditDxExchange::Serial:
        form.invalidRcvd = texts::EditInvalidRcvdSerial;
        break;
    case EditDxExchange::None:
        break;
    }
    return form;
}

wxString DxEditLookupCall(const ContestDescriptor& described, const wxString& storedCall)
{
    const wxString call = Trimmed(storedCall);
    if (!described.edit.lookupDropsMaritime || !call.Contains(wxT("/")))
        return call;
    const wxString after = Trimmed(call.AfterFirst(wxT('/')));
    if (after.empty() || after == wxT("MM") || after == wxT("AE"))
        return call.BeforeFirst(wxT('/'));
    return call;
}

// The DX contests: the received exchange through the contest's own parser
// (report and zone, prefecture or abbreviation as the contest's Log QSO
// reads it, or report and serial of up to four digits); the country and
// continent from the country display; no frequency writes an empty text in
// CQ WW, CQ WPX and YB DX and a blank in the others.
bool DxSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    const EditDxExchange exchange = described.edit.dxExchange;
    const bool serialDx = exchange == EditDxExchange::Serial || exchange == EditDxExchange::SerialFourDigits;
    const wxString typed = Trimmed(Trimmed(form.rptRcvd) + form.nmbRcvd);
    // The number field must hold the zone or serial: the report alone is
    // not read as one.
    DxReceived received;
    if (exchange == EditDxExchange::PowerOrStateProv) {
        // The exchange the worked country asks for, as Log QSO reads it.
        received = ArCheckReceived(form.countryShown, typed, form.mode).received;
    } else if (!serialDx) {
        received = DxEditRules(described).received(typed, form.mode);
    } else {
        // Report and serial from their own fields, as CQ WPX's parser reads
        // them (a serial of up to four digits, stored with four).
        const RptSerial serial(Trimmed(form.rptRcvd), TrimBoth(form.nmbRcvd), form.mode, 4);
        received = {serial.ok, serial.report, serial.serial};
    }
    if (TrimBoth(form.nmbRcvd).empty() || !received.ok)
        return Refuse(outcome,
                      DxEditTextsOf(exchange, Config().cf_HostStn != 0, Config().cf_ArrlSide != 0).invalidRcvd,
                      EditField::NmbRcvd);
    // Split as Log QSO splits it, so that the re-score finds the same
    // country (a zone after the continent is dropped).
    const DxCountry country = DxSplitCountry(form.countryShown);

    columns = DxFormColumns(form, kHz, described.edit.emptyFrequency, received.report, received.number, country);
    return true;
}
