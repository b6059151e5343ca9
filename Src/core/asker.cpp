#include "core/asker.h"

#include <cstdio>

namespace {

class StderrAsker : public Asker {
public:
    Answer Ask(const wxString& text, const wxString& caption, int style) override
    {
        std::fprintf(stderr, "[%s] %s\n", caption.utf8_str().data(), text.utf8_str().data());
        return (style & (AskYesNo | AskYesNoCancel)) ? Answer::No : Answer::Ok;
    }
};

StderrAsker defaultAsker;
Asker* current = &defaultAsker;

}  // namespace

Asker& CurrentAsker() { return *current; }

void SetAsker(Asker* asker) { current = asker ? asker : &defaultAsker; }
