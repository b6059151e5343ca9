// The name database "Name.db3" as the program finds it in its folder: the
// look-ups, the names list and the export run over it, and the file must
// come out byte for byte as it went in.
#include "core/asker.h"
#include "core/namedb.h"
#include "core/names_list.h"
#include "fuzz_support.h"

#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::QuietAsker asker;
    SetAsker(&asker);
    std::remove("Name.txt");
    for (const char* left : {"Name.db3-journal", "Name.db3-wal", "Name.db3-shm"})
        std::remove(left);
    fuzzing::WriteInput("Name.db3", data, size);
    {
        NameDB names(true);  // no Name.txt: nothing to make
        names.Lookup(wxT("VK3ABC/P"), true);
        names.ExportText(wxT("Name.txt"));
    }
    ReadNamesList(NamesByName);
    if (fuzzing::FileBytes("Name.db3") != std::string(reinterpret_cast<const char*>(data), size)) {
        std::fprintf(stderr, "Name.db3 was changed by reading it\n");
        std::abort();
    }
    return 0;
}
