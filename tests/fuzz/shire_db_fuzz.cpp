// The shire list "Shire.db3" as the program finds it in its folder: its
// state, the look-ups of every kind of code, the picker's list and the check
// of the list go on whatever the file holds (a damaged file is named, never
// fatal), and the file comes out byte for byte as it went in.
#include "core/asker.h"
#include "core/shire_picker.h"
#include "core/shiredb.h"
#include "fuzz_support.h"

#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::QuietAsker quiet;
    SetAsker(&quiet);
    fuzzing::WriteInput("Shire.db3", data, size);
    ResetShireDbNotice();
    const ShireDbState state = CurrentShireDbState(true);
    wxString name;
    for (const wxChar* code : {wxT("MEL"), wxT("SYD"), wxT("O'B"), wxT("ME"), wxT("MELB")}) {
        const int found = LookupShireName(code, &name);
        if (found == 1 && state != ShireDbState::Loaded) {
            std::fprintf(stderr, "a code was found in a file that holds no list\n");
            std::abort();
        }
    }
    // The picker's list comes through the same verdict.
    ShireDbState listed = ShireDbState::Missing;
    const std::vector<ShireRow> list = ReadShireList(wxT("All"), true, &listed);
    if (!list.empty() && (listed != ShireDbState::Loaded || state != ShireDbState::Loaded)) {
        std::fprintf(stderr, "the picker listed shires of a file that holds no list\n");
        std::abort();
    }
    ShireListLoaded();
    if (fuzzing::FileBytes("Shire.db3") != fuzzing::Bytes(data, size)) {
        std::fprintf(stderr, "the shire list was written\n");
        std::abort();
    }
    return 0;
}
