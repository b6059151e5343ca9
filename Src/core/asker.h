// Questions and notices to the operator.  The core asks through an Asker so
// that rules can be tested without windows; the window library installs one
// that shows message boxes.
#pragma once

#include <wx/string.h>

enum class Answer { Ok, Yes, No, Cancel };

// Buttons and icon of a question, combined with |.
enum AskStyle {
    AskOk = 0x01,
    AskYesNo = 0x02,
    AskYesNoCancel = 0x04,
    AskIconError = 0x10,
    AskIconQuestion = 0x20,
    AskIconExclamation = 0x40,
    AskIconInformation = 0x80,
    AskCentre = 0x100,
    AskNoDefault = 0x200,  // No is the default button (a quick Enter answers No)
};

// A question about an entry that fails a check ("Save anyway?"): Yes stores
// it all the same, so No is the default button.
inline constexpr int AskSaveAnyway = AskYesNo | AskNoDefault;

// An asker never takes Esc for Yes: on a Yes/No question it answers No, on
// one with Cancel it answers Cancel.
class Asker {
public:
    virtual ~Asker() = default;
    virtual Answer Ask(const wxString& text, const wxString& caption, int style) = 0;
};

// The asker in force.  Without one installed, questions go to standard error
// and are answered with the safe default (OK, or No).
Asker& CurrentAsker();
void SetAsker(Asker* asker);  // nullptr restores the default
