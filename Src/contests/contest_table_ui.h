// The window side of the contest descriptors: each contest's entry-control
// builder, Log QSO member and grid painter, chosen by the contest number.
#pragma once

class QuonFrame;
class LgngPanel;
class wxCommandEvent;

struct ContestWindowMembers {
    void (QuonFrame::*createCtrls)() = nullptr;
    // Log<XX>Qso; the Station Log's member takes the event.
    void (QuonFrame::*logQso)() = nullptr;
    void (QuonFrame::*logQsoWithEvent)(wxCommandEvent&) = nullptr;
    void (LgngPanel::*displGrid)(int row) = nullptr;
    // Makes the activated locator or shire choice again at a new height.
    void (QuonFrame::*createActivationChoice)(int height) = nullptr;
};

// The members of `contestNumber`; none for 0, 19 (no module), 26 (no rules)
// and numbers outside the table.
const ContestWindowMembers& WindowMembersOf(int contestNumber);
