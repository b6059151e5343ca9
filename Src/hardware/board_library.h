// Board libraries: opened from an absolute folder (a setting; by default
// the program's own folder), never from the working folder, and their
// operations bound by name.
#pragma once

#include <wx/string.h>

class Settings;

// The folder the board libraries are loaded from.
wxString BoardLibraryFolder(const Settings* settings);
// The shared library standing for a vendor library name: "top16.dll" is
// "libtop16.so", "super4.dll" is "libsuper4.so".
wxString BoardLibraryFile(const wxString& vendorName);

class BoardLibrary {
public:
    BoardLibrary() = default;
    ~BoardLibrary() { Unload(); }
    BoardLibrary(const BoardLibrary&) = delete;
    BoardLibrary& operator=(const BoardLibrary&) = delete;

    // Loads the library of `vendorName` from `folder`; false when the folder
    // is not absolute or the library cannot be loaded.
    bool Load(const wxString& folder, const wxString& vendorName);
    bool Loaded() const { return handle_ != nullptr; }
    // The address bound to `name`; null when the library lacks it.
    void* Symbol(const char* name) const;
    template <typename F>
    bool Bind(const char* name, F*& fn) const
    {
        fn = reinterpret_cast<F*>(Symbol(name));
        return fn != nullptr;
    }
    void Unload();

private:
    void* handle_ = nullptr;
};
