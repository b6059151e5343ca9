// The program's help controller: the toolkit's HTML help, which shows the
// pages of the help book quon4.htb (added by the main window), fitted to
// this platform.
#pragma once

class wxHtmlHelpController;

// Makes the help controller, in the toolkit's default help-window style.
wxHtmlHelpController* MakeHelpController();
