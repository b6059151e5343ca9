// The name text file "Name.txt" as the name database imports it.  What the
// export would write for each entry read must read back as what it wrote.
#include "core/namedb.h"
#include "fuzz_support.h"

#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::WriteInput("Name.txt", data, size);
    std::vector<NameEntry> written;
    std::string again = "BEGIN NAME DATA.\n";
    ReadNameTextFile(wxT("Name.txt"), [&](const NameEntry& e) {
        NameEntry w;
        const wxString line = NameTextLine(e, &w);
        if (line.empty())
            return;
        written.push_back(w);
        for (wxUniChar c : line)
            again.push_back(static_cast<char>(c.GetValue()));  // Latin-1 by construction
        again += "\n";
    });
    fuzzing::WriteInput("Again.txt", reinterpret_cast<const std::uint8_t*>(again.data()), again.size());
    std::vector<NameEntry> read;
    ReadNameTextFile(wxT("Again.txt"), [&](const NameEntry& e) { read.push_back(e); });
    if (!(read == written)) {
        std::fprintf(stderr, "the export's line reads back differently\n");
        std::abort();
    }
    return 0;
}
