#pragma once

#include "contests/contest_panel_ui.h"
#include "shell/logging_ui.h"
#include "shell/quon_frame_ui.h"

// A contest whose window code is still members of the main window and the
// logging panel.
struct ContestWindowMembers {
    void (QuonFrame::*createCtrls)() = nullptr;
    // Log<XX>Qso; the Station Log's member takes the event.
    void (QuonFrame::*logQso)() = nullptr;
    void (QuonFrame::*logQsoWithEvent)(wxCommandEvent&) = nullptr;
    void (LgngPanel::*displGrid)(int row) = nullptr;
    // Makes the activated locator or shire choice again at a new height.
    void (QuonFrame::*createActivationChoice)(int height) = nullptr;
};

class MemberPanel : public ContestPanel {
public:
    explicit MemberPanel(const ContestWindowMembers& members) : members_(members) {}
    void CreateCtrls(EntryScreen& screen) override { (static_cast<QuonFrame&>(screen).*members_.createCtrls)(); }
    void LogQso(EntryScreen& screen, wxCommandEvent& event) override
    {
        auto& frame = static_cast<QuonFrame&>(screen);
        if (members_.logQso)
            (frame.*members_.logQso)();
        else if (members_.logQsoWithEvent)
            (frame.*members_.logQsoWithEvent)(event);
    }
    void PaintGrid(GridHost& grid, EntryScreen&) override { (static_cast<LgngPanel&>(grid).*members_.displGrid)(-1); }
    bool HasActivationChoice() const override { return members_.createActivationChoice != nullptr; }
    void CreateActivationChoice(EntryScreen& screen, int height) override
    {
        if (members_.createActivationChoice)
            (static_cast<QuonFrame&>(screen).*members_.createActivationChoice)(height);
    }

private:
    const ContestWindowMembers& members_;
};
