/*
 * Finds a vendor's board library as a Linux shared object, opens it and looks up its functions,
 * with one handle per BoardLibrary that Unload closes.
 */
#include "hardware/board_library.h"

#include "core/settings.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <dlfcn.h>

wxString BoardLibraryFolder(const Settings* settings)
{
    wxString folder = settings ? settings->Read(Key::BoardLibraryFolder) : wxString();
    folder.Trim(true).Trim(false);
    if (folder.empty())
        folder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    return folder;
}

wxString BoardLibraryFile(const wxString& vendorName)
{
    wxString base = vendorName;
    if (base.EndsWith(wxT(".dll")))
        base = base.Left(base.size() - 4);
    return wxT("lib") + base + wxT(".so");
}

bool BoardLibrary::Load(const wxString& folder, const wxString& vendorName)
{
    // Done first, so a failed load leaves nothing loaded; function addresses taken from the
    // earlier library are invalid from here on.
    Unload();
    if (!folder.StartsWith(wxT("/")))
        return false;
    const wxString path = folder + wxT("/") + BoardLibraryFile(vendorName);
    // RTLD_NOW makes a library with unresolved functions fail here, not at a later call.
    handle_ = ::dlopen(path.fn_str(), RTLD_NOW | RTLD_LOCAL);
    return handle_ != nullptr;
}

void* BoardLibrary::Symbol(const char* name) const
{
    return handle_ ? ::dlsym(handle_, name) : nullptr;
}

void BoardLibrary::Unload()
{
    if (handle_) {
        ::dlclose(handle_);
        handle_ = nullptr;
    }
}
