/*
 * Sorts a key typed in an entry field into queue, pass or refuse, and later turns a queued code
 * into one step for the window to carry out. TakeEntryKey is the way in for typing and the one
 * function here that changes state: the countdown and the one-slot PendingKey, both reached
 * through Shell(). DecidePendingKey works from its arguments alone and moves no focus itself, so
 * the same code and context give the same KeyStep.
 */
#include "core/entry_keys.h"

#include "core/shell_state.h"

#include <algorithm>

namespace {

bool IsEditingKey(int k)
{
    using namespace keycode;
    // Codes 380 and 381 lie between the two numpad tests and count as no editing key, so a
    // digits-only field refuses them. Up and Down are absent because ClassifyEntryKey queues them
    // first.
    return k == Backspace || k == Enter || k == Delete || k == End || k == Home || k == Left ||
           k == Right || (k >= Numpad0 && k <= Numpad9) || (k >= NumpadHome && k <= NumpadDown) ||
           k == NumpadEnd;
}

}  // namespace

KeyVerdict ClassifyEntryKey(int k, bool digitsOnly, bool spaceQueues)
{
    using namespace keycode;
    if (k == Space && spaceQueues)
        return KeyVerdict::Queue;
    // Tested before the digits-only rule, which would otherwise refuse Tab and Esc.
    if (k == Tab || k == Esc || k == Up || k == Down || (k >= F1 && k <= F12))
        return KeyVerdict::Queue;
    if (digitsOnly) {
        if (IsEditingKey(k) || (k >= '0' && k <= '9'))
            return KeyVerdict::Pass;
        return KeyVerdict::Refuse;
    }
    return k == NumpadDelete ? KeyVerdict::Refuse : KeyVerdict::Pass;
}

std::int32_t AutoLogRearm(std::int32_t askSave, std::int32_t countdown)
{
    return askSave > 0 ? askSave * 2 : countdown;
}

KeyVerdict TakeEntryKey(int keyCode, bool digitsOnly, bool spaceQueues)
{
    ShellState& shell = Shell();
    // Done before the key is classified, so a refused key re-arms the countdown too: cf_AskSave 5
    // sets it to 10.
    shell.AutoLogCountdown = AutoLogRearm(Config().cf_AskSave, shell.AutoLogCountdown);
    const KeyVerdict verdict = ClassifyEntryKey(keyCode, digitsOnly, spaceQueues);
    if (verdict == KeyVerdict::Queue)
        shell.PendingKey = keyCode;
    return verdict;
}

bool KeyActsAtOnce(int code)
{
    return code == keycode::Tab || code == keycode::Space || code == keycode::Esc ||
           (code >= keycode::F2 && code <= keycode::F8);
}

// An empty slot is 0, which KeyActsAtOnce answers with false; without the first test it would
// count as waiting.
bool KeyWaitsForTheTick(int queued) { return queued != 0 && !KeyActsAtOnce(queued); }

EntryField TabTarget(EntryField focused, bool hasExchSent, bool hasFifthField)
{
    switch (focused) {
    case EntryField::CallSign:
        return hasExchSent ? EntryField::ExchSent : EntryField::NmbRcvd;
    case EntryField::ExchSent:
        return hasExchSent ? EntryField::NmbRcvd : EntryField::None;
    case EntryField::NmbRcvd:
        return EntryField::NameCmnt;
    case EntryField::NameCmnt:
        return hasFifthField ? EntryField::FifthField : EntryField::CallSign;
    case EntryField::FifthField:
        return hasFifthField ? EntryField::CallSign : EntryField::None;
    default:
        return EntryField::None;
    }
}

KeyStep DecidePendingKey(int code, const KeyContext& c)
{
    using namespace keycode;
    KeyStep s;
    // None leaves the step at its default of no action, so TabTarget's answer can be passed in
    // unchecked.
    auto focus = [&s](EntryField f) {
        if (f != EntryField::None) {
            s.action = KeyAction::Focus;
            s.target = f;
        }
    };
    switch (code) {
    case Tab:
        focus(TabTarget(c.focused, c.hasExchSent, c.hasFifthField));
        break;
    case Esc:
        s.action = KeyAction::Clear;
        break;
    case Space:
        if (c.focused == EntryField::CallSign)
            focus(EntryField::NmbRcvd);
        else if (c.focused == EntryField::NmbRcvd)
            focus(EntryField::CallSign);
        break;
    case Up:
    case Down:
        if (c.postContestMode) {
            s.action = code == Up ? KeyAction::SpinUp : KeyAction::SpinDown;
        } else if (c.hasBandBox && c.bandCount > 0) {
            s.action = KeyAction::SelectBand;
            // With 10 bands, Up on item 0 gives -1, held at 0, and Down on item 9 stays at 9; the
            // step is still SelectBand.
            const int moved = c.bandSelection + (code == Up ? -1 : 1);
            s.item = std::max(0, std::min(moved, c.bandCount - 1));
        }
        break;
    case F1:
        s.action = KeyAction::Help;
        break;
    case F2:
        s.action = c.recallPending ? KeyAction::Bell : KeyAction::Recall;
        break;
    case F3:
        s.action = KeyAction::RecallLastCall;
        break;
    case F4:
        if (c.hasFifthField) {
            focus(EntryField::FifthField);
            s.caretToEnd = true;
        }
        break;
    case F5:
        focus(EntryField::CallSign);
        break;
    case F6:
        if (c.hasExchSent)
            focus(EntryField::ExchSent);
        break;
    case F7:
        focus(EntryField::NmbRcvd);
        break;
    case F8:
        focus(EntryField::NameCmnt);
        break;
    case F9:
        s.action = KeyAction::Backup;
        break;
    case F10:
    case F11:
    case F12: {
        // F10, F11 and F12 give items 0, 1 and 2; with two worked types F12 does nothing.
        const int item = code - F10;
        if (c.hasWorkedTypeBox && item < c.workedTypeCount) {
            s.action = KeyAction::SelectWorkedType;
            s.item = item;
        }
        break;
    }
    default:
        break;
    }
    return s;
}
