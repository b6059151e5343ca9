/*
 * Pins down how keys pressed in an entry field are judged, held and turned into actions. A key is
 * passed on, refused or queued; a queued one goes into the single PendingKey slot of the shell
 * state, and DecidePendingKey turns such a code and a snapshot of the window into one action. Some
 * codes act at once and others wait for the tick. The pending key and the countdown are shared
 * state, so the test that uses them resets it before and after. The static_asserts stop the build
 * if a key constant differs from the wxWidgets value.
 */
#include "core/entry_keys.h"
#include "core/shell_state.h"

#include <wx/defs.h>
#include <gtest/gtest.h>
#include <vector>

// The codes are the toolkit's own.
static_assert(keycode::Tab == WXK_TAB && keycode::Esc == WXK_ESCAPE && keycode::Space == WXK_SPACE);
static_assert(keycode::Up == WXK_UP && keycode::Down == WXK_DOWN);
static_assert(keycode::Left == WXK_LEFT && keycode::Right == WXK_RIGHT);
static_assert(keycode::Home == WXK_HOME && keycode::End == WXK_END);
// For the function keys and the keypad digits only the two ends are compared, so the codes between
// rely on both sets being consecutive.
static_assert(keycode::F1 == WXK_F1 && keycode::F12 == WXK_F12);
static_assert(keycode::Numpad0 == WXK_NUMPAD0 && keycode::Numpad9 == WXK_NUMPAD9);
static_assert(keycode::NumpadHome == WXK_NUMPAD_HOME && keycode::NumpadDown == WXK_NUMPAD_DOWN);
static_assert(keycode::NumpadEnd == WXK_NUMPAD_END && keycode::NumpadDelete == WXK_NUMPAD_DELETE);
static_assert(keycode::Backspace == WXK_BACK && keycode::Delete == WXK_DELETE &&
              keycode::Enter == WXK_RETURN);

TEST(SpecialKeysQueue, WhatAnEntryFieldDoesWithAKey)
{
    using V = KeyVerdict;
    // The two flags describe the field, not the key: the same space is queued, typed or refused by
    // them alone.
    struct Case { int key; bool digitsOnly; bool spaceQueues; V verdict; const char* what; };
    // In a digits-only field the keypad's left and end pass like the main keys, but its page up is
    // refused. The keypad's delete is refused in both kinds of field, while the main delete
    // passes. F3 and Esc are queued even where letters are refused.
    const std::vector<Case> cases = {
        {' ', false, true, V::Queue, "space in the call or received field"},
        {' ', false, false, V::Pass, "space in the name field is typed"},
        {' ', true, false, V::Refuse, "space in the sent report"},
        {'A', true, false, V::Refuse, "letter in a digits-only field"},
        {'5', true, false, V::Pass, "digit"},
        {WXK_NUMPAD5, true, false, V::Pass, "keypad digit"},
        {WXK_LEFT, true, false, V::Pass, "left"},
        {WXK_RIGHT, true, false, V::Pass, "right"},
        {WXK_HOME, true, false, V::Pass, "home"},
        {WXK_END, true, false, V::Pass, "end"},
        {WXK_BACK, true, false, V::Pass, "backspace"},
        {WXK_DELETE, true, false, V::Pass, "delete"},
        {WXK_RETURN, true, false, V::Pass, "enter"},
        {WXK_NUMPAD_LEFT, true, false, V::Pass, "keypad left"},
        {WXK_NUMPAD_END, true, false, V::Pass, "keypad end"},
        {WXK_NUMPAD_PAGEUP, true, false, V::Refuse, "keypad page up"},
        {WXK_NUMPAD_DELETE, false, false, V::Refuse, "keypad delete in the call field"},
        {WXK_NUMPAD_DELETE, true, false, V::Refuse, "keypad delete in a digits-only field"},
        {'a', false, false, V::Pass, "letter in the call field"},
        {'-', false, true, V::Pass, "hyphen reaches the call rule"},
        {WXK_F3, false, false, V::Queue, "F3"},
        {WXK_F3, true, false, V::Queue, "F3 in a digits-only field"},
        {WXK_TAB, false, false, V::Queue, "tab"},
        {WXK_ESCAPE, true, false, V::Queue, "esc"},
        {WXK_UP, false, false, V::Queue, "up"},
        {WXK_DOWN, false, false, V::Queue, "down"},
        {WXK_F1, false, false, V::Queue, "F1"},
        {WXK_F12, false, false, V::Queue, "F12"},
        {WXK_F13, false, false, V::Pass, "F13 is no special key"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyEntryKey(c.key, c.digitsOnly, c.spaceQueues), c.verdict) << c.what;
}

TEST(SpecialKeysQueue, OneSlotLastKeyWinsAndAutoLogIsRearmed)
{
    ResetShellState();
    // A nonzero cf_AskSave turns the re-arming on; with 10, a key sets the countdown back to 20.
    Config().cf_AskSave = 10;
    Shell().AutoLogCountdown = 3;

    EXPECT_EQ(TakeEntryKey('A', false, false), KeyVerdict::Pass);
    EXPECT_EQ(Shell().AutoLogCountdown, 20);
    EXPECT_EQ(Shell().PendingKey, 0);

    // Lowered again, so that the 20 checked below must come from the next keys and not from the A.
    Shell().AutoLogCountdown = 5;
    EXPECT_EQ(TakeEntryKey(WXK_F3, false, false), KeyVerdict::Queue);
    // PendingKey holds the plain toolkit code: 342 is F3 and 27 is Esc.
    EXPECT_EQ(Shell().PendingKey, 342);
    EXPECT_EQ(TakeEntryKey(WXK_ESCAPE, false, false), KeyVerdict::Queue);
    EXPECT_EQ(Shell().PendingKey, 27);   // the second key replaces the first
    EXPECT_EQ(Shell().AutoLogCountdown, 20);
    EXPECT_EQ(TakeEntryKey('x', true, false), KeyVerdict::Refuse);
    EXPECT_EQ(Shell().PendingKey, 27);   // a refused key queues nothing

    // With 0 a key leaves the countdown as it was, 7 before and 7 after.
    Config().cf_AskSave = 0;
    Shell().AutoLogCountdown = 7;
    TakeEntryKey('A', false, false);
    EXPECT_EQ(Shell().AutoLogCountdown, 7);
    // The shell state outlives this test in the process, so it is left reset for the next one.
    ResetShellState();
}

TEST(SpecialKeysQueue, KeysThatMoveTheFocusOrWriteTheFieldsActAtOnce)
{
    using namespace keycode;
    for (const int code : {Tab, Space, Esc, F2, F3, F4, F5, F6, F7, F8})
        EXPECT_TRUE(KeyActsAtOnce(code)) << code;
    // Help, backup, the worked type and the band wait for the tick; a key
    // typed before it has them acted on first.
    for (const int code : {0, F1, F9, F10, F11, F12, Up, Down})
        EXPECT_FALSE(KeyActsAtOnce(code)) << code;
    // The same codes as in the list above, without 0: zero means no key, so it neither acts at
    // once nor waits.
    for (const int code : {F1, F9, F10, F11, F12, Up, Down})
        EXPECT_TRUE(KeyWaitsForTheTick(code)) << code;
    for (const int code : {0, Tab, Space, Esc, F2, F5, FocusName})
        EXPECT_FALSE(KeyWaitsForTheTick(code)) << code;
}

TEST(SpecialKeysDispatch, TabWalk)
{
    using F = EntryField;
    // sent and fifth tell whether the window has those fields. A missing one is skipped: without a
    // sent report, Tab goes from the call straight to the received field. The last field wraps to
    // the call.
    struct Case { F from; bool sent; bool fifth; F to; };
    const std::vector<Case> cases = {
        {F::CallSign, true, false, F::ExchSent},
        {F::CallSign, false, false, F::NmbRcvd},
        {F::ExchSent, true, false, F::NmbRcvd},
        {F::NmbRcvd, true, false, F::NameCmnt},
        {F::NameCmnt, true, false, F::CallSign},
        {F::NameCmnt, true, true, F::FifthField},
        {F::FifthField, true, true, F::CallSign},
        {F::None, true, true, F::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TabTarget(c.from, c.sent, c.fifth), c.to) << static_cast<int>(c.from);
}

TEST(SpecialKeysDispatch, ActionOfEachQueuedCode)
{
    using A = KeyAction;
    using F = EntryField;
    // hasExchSent isn't set here, yet Tab and F6 reach the sent field from this context, so its
    // default has to be true. The fifth field and the worked-type box have to default to absent,
    // as F4 and F10 do nothing from base.
    KeyContext base;
    base.focused = F::CallSign;
    base.hasBandBox = true;
    base.bandSelection = 2;
    base.bandCount = 6;

    struct Case {
        const char* what; int code; KeyContext ctx; A action; F target; int item; bool caretToEnd;
    };
    // The change is made to a copy, so one row's context doesn't leak into the next.
    auto with = [&base](auto change) { KeyContext c = base; change(c); return c; };
    // Up and down move the band by one from 2 and stop at the ends, 0 and 5 of six bands. F10 to
    // F12 pick the item at code minus 349, so F12 gives 2 and needs three items; with two it does
    // nothing. Post-contest entry takes the arrows first, although those rows still have a band
    // box.
    const std::vector<Case> cases = {
        {"tab", 9, base, A::Focus, F::ExchSent, 0, false},
        {"tab with a grid focused", 9, with([](KeyContext& c) { c.focused = F::None; }), A::None, F::None, 0, false},
        {"esc", 27, base, A::Clear, F::None, 0, false},
        {"space from the call", 32, base, A::Focus, F::NmbRcvd, 0, false},
        {"space from the received", 32, with([](KeyContext& c) { c.focused = F::NmbRcvd; }), A::Focus, F::CallSign, 0, false},
        {"space elsewhere", 32, with([](KeyContext& c) { c.focused = F::NameCmnt; }), A::None, F::None, 0, false},
        {"up", 315, base, A::SelectBand, F::None, 1, false},
        {"down", 317, base, A::SelectBand, F::None, 3, false},
        {"up on the first band", 315, with([](KeyContext& c) { c.bandSelection = 0; }), A::SelectBand, F::None, 0, false},
        {"down on the last band", 317, with([](KeyContext& c) { c.bandSelection = 5; }), A::SelectBand, F::None, 5, false},
        {"up without band box", 315, with([](KeyContext& c) { c.hasBandBox = false; }), A::None, F::None, 0, false},
        {"up in post-contest entry", 315, with([](KeyContext& c) { c.postContestMode = true; }), A::SpinUp, F::None, 0, false},
        {"down in post-contest entry", 317, with([](KeyContext& c) { c.postContestMode = true; }), A::SpinDown, F::None, 0, false},
        {"F1", 340, base, A::Help, F::None, 0, false},
        {"F2", 341, base, A::Recall, F::None, 0, false},
        {"F2 with a recall pending", 341, with([](KeyContext& c) { c.recallPending = true; }), A::Bell, F::None, 0, false},
        {"F3", 342, base, A::RecallLastCall, F::None, 0, false},
        {"F4 without fifth field", 343, base, A::None, F::None, 0, false},
        {"F4", 343, with([](KeyContext& c) { c.hasFifthField = true; }), A::Focus, F::FifthField, 0, true},
        {"F5", 344, base, A::Focus, F::CallSign, 0, false},
        {"F6", 345, base, A::Focus, F::ExchSent, 0, false},
        {"F6 without sent field", 345, with([](KeyContext& c) { c.hasExchSent = false; }), A::None, F::None, 0, false},
        {"F7", 346, base, A::Focus, F::NmbRcvd, 0, false},
        {"F8", 347, base, A::Focus, F::NameCmnt, 0, false},
        {"F9", 348, base, A::Backup, F::None, 0, false},
        {"F10 without worked type", 349, base, A::None, F::None, 0, false},
        {"F10", 349, with([](KeyContext& c) { c.hasWorkedTypeBox = true; c.workedTypeCount = 3; }), A::SelectWorkedType, F::None, 0, false},
        {"F12", 351, with([](KeyContext& c) { c.hasWorkedTypeBox = true; c.workedTypeCount = 3; }), A::SelectWorkedType, F::None, 2, false},
        {"F12 with two items", 351, with([](KeyContext& c) { c.hasWorkedTypeBox = true; c.workedTypeCount = 2; }), A::None, F::None, 0, false},
        {"unknown code", 65, base, A::None, F::None, 0, false},
        {"nothing queued", 0, base, A::None, F::None, 0, false},
    };
    for (const auto& c : cases) {
        const KeyStep s = DecidePendingKey(c.code, c.ctx);
        EXPECT_EQ(s.action, c.action) << c.what;
        EXPECT_EQ(s.target, c.target) << c.what;
        // item has a meaning only for the two selecting actions; the 0 in other rows is filler and
        // isn't compared.
        if (c.action == A::SelectBand || c.action == A::SelectWorkedType) {
            EXPECT_EQ(s.item, c.item) << c.what;
        }
        EXPECT_EQ(s.caretToEnd, c.caretToEnd) << c.what;
    }
}
