// The transverter rows as stored in the settings ("/Transverters/TrvtrN",
// edited by hand or not): each piece of input is one row's text.  The table
// takes only decimal offsets in range, and every rig frequency converts with
// every row's offset without overflow (the sanitizer sees any).
#include "hardware/rig_convert.h"
#include "hardware/xvtr_table.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = fuzzing::Bytes(data, size);
    TransverterEntries rows;
    std::size_t from = 0;
    for (int i = 0; i < MaxTransverters && from <= text.size(); ++i) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        rows[i] = ParseTransverterSetting(wxString::From8BitData(text.data() + from, end - from));
        from = end + 1;
    }
    for (const TransverterEntry& row : rows) {
        double mhz = 0;
        wxString offset = row.offset;
        offset.Trim(true).Trim(false);
        if (ParseTransverterOffset(offset, mhz) && offset.find_first_not_of(wxT("+-.0123456789")) != wxString::npos) {
            std::fprintf(stderr, "an offset that is no decimal number was taken\n");
            std::abort();
        }
        OffsetHasDecimalComma(row.offset);
    }
    FirstRowWithoutOffset(rows);
    FirstRowWithBadOffset(rows);
    TransverterTable table = BuildTransverterTable(rows);
    for (int k = 0; k < table.count; ++k) {
        if (!std::isfinite(table.offset[k]) || std::fabs(table.offset[k]) > MaxTransverterOffsetMhz) {
            std::fprintf(stderr, "an offset out of range was taken\n");
            std::abort();
        }
        XvtrMapping mapping;
        mapping.ApplyCode(table, table.inputCode[k], MappingView{});
        for (std::int64_t hz : {std::int64_t(0), std::int64_t(144300), std::int64_t(144300000),
                                std::int64_t(10368100000LL), MaxRigHz})
            for (bool xvtr : {false, true})
                HzToKilohertz(hz, xvtr, mapping.offsetTenths);
        TransverterOutput(table, k % 2 == 0);
    }
    return 0;
}
