// The call log of the stand-in board libraries: each line goes to the file
// named by FAKE_BOARD_LOG, and the unload of the library writes "unloaded".
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

void Log(const char* format, ...)
{
    const char* path = std::getenv("FAKE_BOARD_LOG");
    if (!path)
        return;
    if (FILE* f = std::fopen(path, "a")) {
        va_list args;
        va_start(args, format);
        std::vfprintf(f, format, args);
        va_end(args);
        std::fputc('\n', f);
        std::fclose(f);
    }
}

struct Unload {
    ~Unload() { Log("unloaded"); }
} unload;

}  // namespace
