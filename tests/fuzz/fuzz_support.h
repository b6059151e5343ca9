// Shared by the fuzz targets: a private working folder for readers that
// take a file, and the input bytes written as that file.
#pragma once

#include "core/asker.h"
#include "core/outside_file.h"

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

namespace fuzzing {

// An import reads its file twice (to check it, then to store it) and stores
// only when the second reading read what the first did.  The bytes as a file
// read twice through one descriptor: rewritten in place with the same bytes
// they read the same; with one byte changed (a place and a value taken from
// the input) or cut by one byte they read otherwise.
inline void CheckTwoReadings(const std::uint8_t* data, std::size_t size)
{
    const char* const name = "twice.txt";
    WriteInput(name, data, size);
    OutsideFile file;
    if (!file.Open(name, 1 << 20))
        std::abort();
    const auto readWhole = [&file] {
        if (!file.Rewind() || !file.ReadPieces([](const char*, std::size_t) { return true; }))
            std::abort();
        return file.Reading();
    };
    const OutsideFileReading first = readWhole();
    if (first.bytes != size)
        std::abort();
    WriteInput(name, data, size);
    if (readWhole() != first)
        std::abort();
    if (size == 0)
        return;
    std::vector<std::uint8_t> changed(data, data + size);
    changed[data[0] % size] ^= static_cast<std::uint8_t>(1 + data[size - 1] % 255);
    WriteInput(name, changed.data(), size);
    if (readWhole() == first)
        std::abort();
    WriteInput(name, data, size - 1);
    if (readWhole() == first)
        std::abort();
}

}  // namespace fuzzing
