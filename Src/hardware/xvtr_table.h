// The transverter table: up to eight transverters, each chosen by a code on
// the I/O board's input lines; its settings text, the offset in the rig
// poll's units, and the mapping from input codes to transverters.
#pragma once

#include <wx/string.h>

#include <array>
#include <cstdint>

inline constexpr int MaxTransverters = 8;

// One row of the transverter dialog (the texts as typed).
struct TransverterEntry {
    wxString input;
    wxString output;
    bool fmOnly = false;
    int rig = 0;  // 0 "Rx1    ", 1 "Rx2    "
    wxString offset;
    wxString notes;
};
using TransverterEntries = std::array<TransverterEntry, MaxTransverters>;

struct TransverterTable {
    int count = 0;
    std::array<int, MaxTransverters> inputCode{};
    std::array<int, MaxTransverters> outputCode{};
    std::array<bool, MaxTransverters> fmOnly{};
    std::array<int, MaxTransverters> rig{};
    std::array<double, MaxTransverters> offset{};
    int inputMask = 0;
    int lastCode = 0;
    int currentRow = -1;
};

// "input:output:TRUE|FALSE:Rx1    :offset:notes:"
wxString TransverterSettingText(const TransverterEntry& entry);
// The entry of a settings text (fields split at ':' in order; missing
// fields stay empty).  The rig is chosen by its label's text.
TransverterEntry ParseTransverterSetting(const wxString& text);

// The largest offset taken, in MHz either way: past the highest band, and
// small enough that no rig frequency converted with it can overflow.
inline constexpr double MaxTransverterOffsetMhz = 1000000.0;

// The offset of a row's text in MHz.  False (and 0) for a text that is not
// wholly a decimal number (an optional sign, digits and at most one decimal
// point) once its surrounding blanks are cut: "0x10", "1e3", "inf" and
// "144,5" are refused; false also for numbers beyond MaxTransverterOffsetMhz.
bool ParseTransverterOffset(const wxString& text, double& mhz);

// Whether a refused offset would be taken with its one comma read as the
// decimal point ("144,5"): the operator is told to write a point.
bool OffsetHasDecimalComma(const wxString& text);

// The first row number (1-8) with an input code but no offset; 0 when every
// row is complete.
int FirstRowWithoutOffset(const TransverterEntries& entries);
// The first row number (1-8) with an offset that ParseTransverterOffset
// refuses; 0 when there is none.
int FirstRowWithBadOffset(const TransverterEntries& entries);
// The table of the rows that have an offset in range, compacted in row
// order.
TransverterTable BuildTransverterTable(const TransverterEntries& entries);

// An offset in MHz in 100 Hz units, truncated toward zero.  A value typed
// with four decimals counts exactly, whatever its binary rounding.  0 for an
// offset that ParseTransverterOffset refuses.
std::int64_t OffsetTenths(double mhz);

// What the main window holds while the mapping runs.
struct MappingView {
    int rigSelection = 0;      // rig panel selection
    bool rigManual = false;    // the rig panel shows "Manual"
    bool hasBandRange = false; // contests with a band-range box (1 and 5)
    int bandRange = 0;         // band-range selection
};

enum class XvtrColour { None, Engaged, Active, Manual };

// What the main window must do after a new input code.
struct MappingActions {
    bool acted = false;           // the code was new
    bool writeZeroOutputs = false;
    bool lockRigPanel = false;
    bool unlockRigPanel = false;
    int selectRig = -1;           // rig item to select, -1 none
    int selectBandRange = -1;     // band-range item to select (then raise its event), -1 none
    bool lockBandRange = false;
    XvtrColour colour = XvtrColour::None;
};

// The mapping's state between ticks.
struct XvtrMapping {
    bool engaged = false;
    int savedRigSelection = 0;
    int savedBandRange = 0;
    std::int64_t offsetTenths = 0;

    // A new input code (nothing when it equals the table's last code).
    MappingActions ApplyCode(TransverterTable& table, int code, const MappingView& view);
    // The row of a code: its rig and offset; no row leaves no offset.
    int FindRow(TransverterTable& table, int code);
};

// The output value of a tick: the current row's code (low 16 bits), 0 for an
// FM-only row unless the mode is FM; -1 when there is no current row.
int TransverterOutput(const TransverterTable& table, bool modeIsFm);
