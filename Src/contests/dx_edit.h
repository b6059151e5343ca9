// The DX contests' editor form: the rules and texts of its exchange and the
// saver they share.
#pragma once

#include "contests/contest_edit.h"

#include <wx/string.h>

struct DxCountry;
struct DxRules;
enum class EditDxExchange;

// The DX contests' rules the editor checks a contact with.
const DxRules& DxEditRules(const ContestDescriptor& described);
// The DX contests: the sent exchange shown read-only (CQ WW: two blanks and
// the zone's two digits spaced; the serial as the information line shows
// it; JIDX the own CQ zone, IARU HF the own ITU zone or abbreviation), and
// the call the country display looks up (CQ WPX and YB DX: a call ending in
// "/", "/MM" or "/AE" without that ending).
wxString DxEditSentText(const ContestDescriptor& described, const wxString& storedSent);
wxString DxEditLookupCall(const ContestDescriptor& described, const wxString& storedCall);
// The DX form's exchange labels and tips, its received field, the zone its
// country display shows (1 CQ, 2 ITU) and the message of a received
// exchange that does not read, for a station of the host country (`host`)
// or a W/VE station (`wve`).
struct DxEditTexts {
    const char* sentLabel = nullptr;
    const char* rcvdLabel = nullptr;
    const char* sentTip = nullptr;  // null: the common tip stays
    const char* rcvdTip = nullptr;
    bool rcvdDigitsOnly = true;
    int rcvdWidth = 65;
    int zone = 0;
    const char* invalidRcvd = nullptr;
};
DxEditTexts DxEditTextsOf(EditDxExchange exchange, bool host, bool wve);

// The columns a DX form's save writes: the common ones (no frequency written
// as an empty text where `emptyFrequency`, else as a blank), the sent report,
// the received report and number, the country, the continent and the name.
EditColumns DxFormColumns(const EditForm& form, std::int64_t kHz, bool emptyFrequency, const wxString& report,
                          const wxString& number, const DxCountry& country);

