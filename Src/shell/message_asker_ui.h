// Questions and notices shown as modal message boxes.
#pragma once

#include "core/asker.h"

class MessageBoxAsker : public Asker {
public:
    Answer Ask(const wxString& text, const wxString& caption, int style) override;
};
