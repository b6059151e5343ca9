// The name text file "Name.txt" as the name database imports it.
#include "core/namedb.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::WriteInput("Name.txt", data, size);
    std::size_t length = 0;
    ReadNameTextFile(wxT("Name.txt"), [&](const NameEntry& e) {
        length += e.callSign.length() + e.opName.length() + e.qth.length() + e.locator.length();
    });
    return length == static_cast<std::size_t>(-1);
}
