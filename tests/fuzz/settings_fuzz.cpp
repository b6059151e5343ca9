// The settings file "Quon4.ini" as it is read at start-up: whatever its
// bytes, the reader ends, and a damaged file is never written.
#include "core/settings.h"
#include "fuzz_support.h"

#include <wx/init.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxInitializer toolkit;  // the reader asks the application for its paths
    fuzzing::WriteInput("Quon4.ini", data, size);
    Settings settings(wxString::FromUTF8(fuzzing::WorkFolder() + "/Quon4.ini"));
    settings.Read(Key::ConfigPath);
    settings.Read(Key::FrameWindow);
    settings.ReadLong(Key::NetStatusPort);
    settings.Write(Key::ScreenSize, wxT("1280 x 1024"));
    if (settings.Damaged() && settings.FlushIfSound())
        std::abort();
    return 0;
}
