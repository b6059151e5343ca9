// What a rig server answers: a reply of rigctld's extended protocol, its
// frequency, mode and VFO values, and an endpoint text from the settings.
#include "fuzz_support.h"
#include "hardware/rigctld.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzzing::Bytes(data, size);
    if (const std::optional<RigctldReply> reply = ParseRigctldReply(bytes)) {
        for (const auto& field : reply->fields) {
            if (field.first.empty() && field.second.empty())
                std::abort();  // a field has a key or a value
            RigctldModeBits(field.second);
            RigctldVfoBits(field.second);
            if (const std::optional<std::int64_t> hz = ParseRigHz(field.second))
                if (*hz < 0)
                    std::abort();
        }
    }
    ParseRigEndpoint(wxString::FromUTF8(bytes.c_str(), bytes.size()));
    return 0;
}
