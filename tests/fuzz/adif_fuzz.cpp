// The ADIF reader over any bytes: every accepted contact must carry the
// texts the log needs (a call, a contact time of the stored form, a band).
#include "exchange/adif_reader.h"
#include "fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const AdifLog log = ReadAdif(fuzzing::Bytes(data, size));
    if (static_cast<std::size_t>(log.inFile) != log.contacts.size() + log.rejects.size())
        std::abort();
    for (const AdifContact& c : log.contacts)
        if (c.callSign.empty() || c.zDTime.length() != 19 || c.band.empty() || c.mode.length() != 3)
            std::abort();
    return 0;
}
