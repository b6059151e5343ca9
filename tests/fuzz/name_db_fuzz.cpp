// The name database "Name.db3" as the program finds it in its folder: the
// look-ups, the names list and the export run over it, and the file must
// come out byte for byte as it went in.
#include "core/asker.h"
#include "core/namedb.h"
#include "core/names_list.h"
#include "fuzz_support.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class QuietAsker : public Asker {
public:
    Answer Ask(const wxString&, const wxString&, int style) override
    {
        return (style & (AskYesNo | AskYesNoCancel)) ? Answer::No : Answer::Ok;
    }
};

std::string Bytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QuietAsker asker;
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
    if (Bytes("Name.db3") != std::string(reinterpret_cast<const char*>(data), size)) {
        std::fprintf(stderr, "Name.db3 was changed by reading it\n");
        std::abort();
    }
    return 0;
}
