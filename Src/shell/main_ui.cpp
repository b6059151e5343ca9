// The program's entry point: the application object lives in quon_app_ui.cpp.
// A start that ends before the main window exits with a status that says
// why (see StartEnd).
#include "shell/quon_app_ui.h"
#include "shell/startup.h"

wxIMPLEMENT_APP_NO_MAIN(QuonApp);

int main(int argc, char** argv)
{
    // The usage needs no window, nor a display.
    const StartEnd lineEnd = CommandLineBeforeStart(argc, argv);
    if (lineEnd != StartEnd::None)
        return static_cast<int>(lineEnd);
    const int status = wxEntry(argc, argv);
    // The application object is gone by now; its verdict was kept.
    return QuonStartEnd >= 0 ? QuonStartEnd : status;
}
