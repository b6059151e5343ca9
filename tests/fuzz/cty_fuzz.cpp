// The country file in cty.dat form, made into a country database.
#include "core/cty_import.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::WriteInput("cty.dat", data, size);
    std::string error;
    BuildDxccDatabase("cty.dat", "DXCC.db3", &error);
    return 0;
}
