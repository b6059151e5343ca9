// The contest database "QuonLog.db3" as the check of a contest folder first
// looks at it: whatever its bytes, the look ends with a verdict.
#include "core/dbchk.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::WriteInput("QuonLog.db3", data, size);
    ::unlink("QuonLog.db3-journal");
    try {
        InspectContestDatabase(wxString::FromUTF8(fuzzing::WorkFolder() + "/QuonLog.db3"));
    } catch (...) {
        // a busy file: not for one process alone
    }
    return 0;
}
