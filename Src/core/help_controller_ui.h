// The help book of the program, made at start (none when it cannot be made):
// the F1 keys and Help buttons of every window show its contents or a named
// page.
#pragma once

class wxHtmlHelpController;

inline wxHtmlHelpController* HelpController = nullptr;
