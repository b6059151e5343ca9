// Shared by the fuzz targets: a private working folder for readers that
// take a file, and the input bytes written as that file.
#pragma once

#include "core/asker.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fuzzing {

// A fresh folder under $TMPDIR (else /tmp), made the working folder at the
// first call.  tools/fuzz.sh points TMPDIR at a folder it removes.
inline const std::string& WorkFolder()
{
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/quon-fuzz-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!::mkdtemp(name.data()) || ::chdir(name.data()) != 0) {
            std::perror("fuzz working folder");
            std::abort();
        }
        return std::string(name.data());
    }();
    return folder;
}

// Writes the bytes as the file `name` of the working folder.
inline void WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    WorkFolder();
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f || (size && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
        std::perror(name.c_str());
        std::abort();
    }
}

// The bytes as single-byte text, as the program reads its data files.
inline std::string Bytes(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The bytes of a file of the working folder as they are now.
inline std::string FileBytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Answers every question of the program with the safe default, silently.
class QuietAsker : public Asker {
public:
    Answer Ask(const wxString&, const wxString&, int style) override
    {
        return (style & (AskYesNo | AskYesNoCancel)) ? Answer::No : Answer::Ok;
    }
};

}  // namespace fuzzing
