#include "shell/help_book_ui.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/notebook.h>
#include <wx/sysopt.h>

#include <algorithm>

namespace {

// Lays the pages of every notebook below `window` out at their best size.
void SizeNotebookPages(wxWindow* window)
{
    if (auto* book = wxDynamicCast(window, wxNotebook)) {
        for (size_t i = 0; i < book->GetPageCount(); ++i) {
            wxWindow* page = book->GetPage(i);
            page->SetSize(page->GetBestSize());
            page->Layout();
        }
    }
    for (wxWindow* child : window->GetChildren())
        SizeNotebookPages(child);
}

class QuonHelpController : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    // Every page or list shown comes through here first.
    wxWindow* CreateHelpWindow() override
    {
        AddHelpBookTo(*this);
        return wxHtmlHelpController::CreateHelpWindow();
    }

    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override
    {
        wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
        // The navigation pages (contents, index, search) are made at a token
        // size and first laid out when the frame is shown; GTK then gives
        // the index list's scroll bar less than no room and complains.  Laid
        // out at their best size before, they show without complaint.
        SizeNotebookPages(frame);
        PlaceOnScreen(frame);
        return frame;
    }

private:
    // The help window stands whole on the screen of the program's window,
    // in its middle, no larger than the screen's work area: a window
    // manager left to place it may put it partly off the screen.
    static void PlaceOnScreen(wxHtmlHelpFrame* frame)
    {
        wxWindow* program = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
        const int at = program ? wxDisplay::GetFromWindow(program) : wxNOT_FOUND;
        const wxRect area = wxDisplay(at == wxNOT_FOUND ? 0u : static_cast<unsigned>(at)).GetClientArea();
        if (area.IsEmpty())
            return;
        // The window manager's frame around the window.
        constexpr int Decoration = 40;
        wxSize size = frame->GetSize();
        size.x = std::min(size.x, area.width - Decoration);
        size.y = std::min(size.y, area.height - Decoration);
        frame->SetMinSize(wxSize(std::min(300, size.x), std::min(200, size.y)));
        frame->SetSize(size);
        frame->Move(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2);
    }
};

}  // namespace

wxHtmlHelpController* MakeHelpController()
{
    // The help window takes a page for HTML by its MIME type, found from the
    // file name.  The system's MIME database may name ".htm" files
    // application/xhtml+xml, and the page would show as plain text; the
    // toolkit's own short list names them text/html.  Nothing else of the
    // program reads files through the toolkit's virtual file system.
    wxSystemOptions::SetOption(wxT("filesys.no-mimetypesmanager"), 1);
    return new QuonHelpController(wxHF_DEFAULT_STYLE);
}

bool AddHelpBookTo(wxHtmlHelpController& help)
{
    static bool archivesKnown = false;
    if (!archivesKnown) {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        archivesKnown = true;
    }
    if (!help.GetHelpData()->GetBookRecArray().empty())
        return true;
    const wxString helpBook = wxFileName(wxFileName::GetCwd(), wxT("quon4.htb")).GetFullPath();
    return !wxFileName::FileExists(helpBook) || help.AddBook(wxFileName(helpBook), false);
}
