// The configuration record "QuonLog.CF3" as it is loaded at start-up.
#include "contests/contest_table.h"
#include "core/asker.h"
#include "core/text_field.h"
#include "fuzz_support.h"
#include "core/config_record.h"

#include <cstring>

namespace {
// Hands the fuzzer's bytes to the loader as a file on disk, with an asker that answers No to
// yes-or-no questions and Ok to others, so no run waits for an operator.
class SilentAsker : public Asker {
public:
    Answer Ask(const wxString&, const wxString&, int style) override
    {
        return (style & (AskYesNo | AskYesNoCancel)) ? Answer::No : Answer::Ok;
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::WriteInput("QuonLog.CF3", data, size);
    static ContestConfig record;
    // The static record outlives each run, so it is zeroed first; otherwise fields from one input
    // would carry into the next.
    std::memset(&record, 0, sizeof record);
    std::int32_t contest = 0, loaded = 0;
    SilentAsker asker;
    if (LoadConfigRecord(wxString::FromUTF8(fuzzing::WorkFolder()), record, contest, loaded, asker, RecordNaming()) ==
        ConfigLoadOutcome::Loaded) {
        GetField(record.cf_Contest);
        GetField(record.cf_OwnCall);
        GetField(record.cf_BaseCall);
        GetField(record.cf_DbType);
    }
    return 0;
}
