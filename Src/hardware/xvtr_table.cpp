/*
 * Turns the typed transverter rows into a compact table and, for each new input code, works out
 * what the main window must change. Settings texts become entries, the two row checks find
 * incomplete or refused rows, and BuildTransverterTable keeps the usable ones. ApplyCode then
 * drives that table: it calls FindRow, which sets the table's current row and the mapping's
 * offset, and TransverterOutput reads that row afterwards. The table and the XvtrMapping carry
 * state between calls, so the same pair must be passed each time.
 */
#include "hardware/xvtr_table.h"

#include "hardware/hw_texts.h"

#include <wx/tokenzr.h>

#include <cmath>

namespace {

wxString TrimmedRight(wxString text)
{
    text.Trim(true);
    return text;
}

// Takes the leading number when the whole text is not one: "12abc" gives 12, and a text without
// leading digits gives 0.
long DecimalOf(const wxString& text)
{
    long value = 0;
    wxString t = text;
    t.Trim(true).Trim(false);
    if (!t.ToLong(&value))
        value = std::strtol(t.utf8_str(), nullptr, 10);
    return value;
}

bool OffsetInRange(double mhz) { return std::isfinite(mhz) && std::fabs(mhz) <= MaxTransverterOffsetMhz; }

// An optional sign, then digits with at most one decimal point among them
// ("116", "-28.00009", ".5"): no hexadecimal, no exponent, no words such as
// "inf".
bool IsPlainDecimal(const wxString& text)
{
    size_t i = 0;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digit = false, point = false;
    for (; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    // A sign or a point alone ("-", ".") has no digit and is refused.
    return digit;
}

}  // namespace

bool ParseTransverterOffset(const wxString& text, double& mhz)
{
    wxString t = text;
    t.Trim(true).Trim(false);
    // The whole text, a plain decimal number with a decimal point whatever
    // the locale ("144,5", "0x10", "1e3" and "12 MHz" are refused).
    mhz = 0;
    // The plain-decimal test comes first because ToCDouble alone would also take forms such as
    // "1e3".
    if (!IsPlainDecimal(t) || !t.ToCDouble(&mhz)) {
        mhz = 0;
        return false;
    }
    // A number beyond the limit returns false but stays in mhz, so callers must go by the result.
    return OffsetInRange(mhz);
}

bool OffsetHasDecimalComma(const wxString& text)
{
    wxString t = text;
    if (t.Freq(',') != 1 || t.Find('.') != wxNOT_FOUND)
        return false;
    t.Replace(wxT(","), wxT("."));
    double mhz = 0;
    return ParseTransverterOffset(t, mhz);
}

wxString TransverterSettingText(const TransverterEntry& entry)
{
    return entry.input + wxT(":") + entry.output + wxT(":") +
           wxString(entry.fmOnly ? hwtexts::FmOnlyTrue : hwtexts::FmOnlyFalse) + wxT(":") +
           wxString(entry.rig == 1 ? hwtexts::Rig2Label : hwtexts::Rig1Label) + wxT(":") + entry.offset + wxT(":") +
           entry.notes + wxT(":");
}

TransverterEntry ParseTransverterSetting(const wxString& text)
{
    TransverterEntry entry;
    // Empty fields must be kept, or later ones would move up: in "1::TRUE:" the output is empty
    // and TRUE stays at index 2.
    wxArrayString parts = wxStringTokenize(text, wxT(":"), wxTOKEN_RET_EMPTY_ALL);
    auto part = [&](size_t i) { return i < parts.size() ? parts[i] : wxString(); };
    entry.input = part(0);
    entry.output = part(1);
    entry.fmOnly = part(2) == hwtexts::FmOnlyTrue;
    entry.rig = part(3) == hwtexts::Rig2Label ? 1 : 0;
    entry.offset = part(4);
    entry.notes = part(5);
    return entry;
}

int FirstRowWithoutOffset(const TransverterEntries& entries)
{
    // Blanks alone count as empty, both for the input and for the offset.
    for (int i = 0; i < MaxTransverters; ++i)
        if (!TrimmedRight(entries[i].input).empty() && TrimmedRight(entries[i].offset).empty())
            return i + 1;
    return 0;
}

int FirstRowWithBadOffset(const TransverterEntries& entries)
{
    double mhz = 0;
    for (int i = 0; i < MaxTransverters; ++i)
        if (!TrimmedRight(entries[i].offset).empty() && !ParseTransverterOffset(entries[i].offset, mhz))
            return i + 1;
    return 0;
}

// Rows without a usable offset are skipped, so table indexes are not dialog rows: with offsets in
// rows 1 and 3 only, they land at 0 and 1.
TransverterTable BuildTransverterTable(const TransverterEntries& entries)
{
    TransverterTable table;
    for (const TransverterEntry& e : entries) {
        double offset = 0;
        if (TrimmedRight(e.offset).empty() || !ParseTransverterOffset(e.offset, offset))
            continue;
        const int k = table.count++;
        table.inputCode[k] = static_cast<int>(DecimalOf(e.input));
        table.outputCode[k] = static_cast<int>(DecimalOf(e.output));
        table.fmOnly[k] = e.fmOnly;
        table.rig[k] = e.rig;
        table.offset[k] = offset;
        table.inputMask |= table.inputCode[k];
    }
    return table;
}

std::int64_t OffsetTenths(double mhz)
{
    if (!OffsetInRange(mhz))
        return 0;
    // A tiny bias toward the larger magnitude keeps 116.1 (stored as
    // 116.0999...) at 1 161 000 while 116.00005 still drops its fraction.
    const double scaled = mhz * 10000.0;
    // The cast needs 64 bits: the limit of 1000000 MHz gives 10000000000. Truncation works toward
    // zero on both sides, so -28.00009 becomes -280000.
    return static_cast<std::int64_t>(std::trunc(scaled + (scaled < 0 ? -1e-6 : 1e-6)));
}

int XvtrMapping::FindRow(TransverterTable& table, int code)
{
    // Cleared before the search, so an unknown code leaves neither a row nor an old offset behind.
    // With duplicate codes the first row wins.
    table.currentRow = -1;
    offsetTenths = 0;
    for (int k = 0; k < table.count; ++k) {
        if (table.inputCode[k] == code) {
            table.currentRow = k;
            offsetTenths = OffsetTenths(table.offset[k]);
            return table.rig[k];
        }
    }
    return -1;
}

MappingActions XvtrMapping::ApplyCode(TransverterTable& table, int code, const MappingView& view)
{
    MappingActions a;
    if (code == table.lastCode)
        return a;
    a.acted = true;
    if (code < 1) {
        a.writeZeroOutputs = true;
        if (engaged) {
            if (view.hasBandRange && view.bandRange != savedBandRange)
                a.selectBandRange = savedBandRange;
            a.colour = view.rigManual ? XvtrColour::Manual : XvtrColour::Active;
            offsetTenths = 0;
            table.currentRow = -1;
            a.selectRig = savedRigSelection;
            a.unlockRigPanel = true;
            engaged = false;
        }
    } else {
        // The selections are saved only on engaging. Going from code 2 to 3 keeps the ones from
        // before code 2, and code 0 then restores them.
        if (!engaged) {
            savedRigSelection = view.rigSelection;
            a.lockRigPanel = true;
            if (view.hasBandRange) {
                savedBandRange = view.bandRange;
                a.lockBandRange = true;
                if (view.bandRange == 0)
                    a.selectBandRange = 1;
            }
            a.colour = XvtrColour::Engaged;
            engaged = true;
        }
        // An unknown code gives -1, which selects no rig, yet the mapping stays engaged until a
        // code below 1 arrives.
        a.selectRig = FindRow(table, code);
    }
    table.lastCode = code;
    return a;
}

int TransverterOutput(const TransverterTable& table, bool modeIsFm)
{
    if (table.currentRow < 0 || table.currentRow >= table.count)
        return -1;
    if (table.fmOnly[table.currentRow] && !modeIsFm)
        return 0;
    // Only the low 16 bits go out: 65541 gives 5.
    return table.outputCode[table.currentRow] & 0xFFFF;
}
