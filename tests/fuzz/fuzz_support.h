// Shared by the fuzz targets: a private working folder for readers that
// take a file, and the input bytes written as that file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

}  // namespace fuzzing
