// The program's entry point: the application object lives in quon_app_ui.cpp.
#include "shell/quon_app_ui.h"

wxIMPLEMENT_APP(QuonApp);
