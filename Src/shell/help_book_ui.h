// The program's help controller: the toolkit's HTML help, which shows the
// pages of the help book quon4.htb (added by the main window), fitted to
// this platform.
#pragma once

class wxHtmlHelpController;

// Makes the help controller, in the toolkit's default help-window style.
// Whatever it is asked to show, it first adds the help book when it holds
// none yet (AddHelpBookTo): the main window reads the book only once it is
// up, and a help key pressed before that still finds its page.
wxHtmlHelpController* MakeHelpController();

// Adds the help book of the working folder ("quon4.htb") to `help` unless it
// holds a book already: false when the book is there but cannot be read.  A
// missing book is accepted without a word.
bool AddHelpBookTo(wxHtmlHelpController& help);
