// Special keys of the entry fields.  A field does not act on Tab, Esc, the
// arrows or the function keys itself: it queues the key code in the shell's
// one-slot PendingKey and the action decided here is carried out, at once
// for the keys that move the focus or write the entry fields, by the next
// tick for the others; a key typed before that tick has the queued one
// acted on first, so that no key is lost and the keys act in the order
// typed.  The contest saves queue 343..347 after an error to move the focus
// to the field at fault.
#pragma once

#include "core/entry_rules.h"

#include <cstdint>

// Key codes, as the toolkit numbers them.
namespace keycode {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
inline constexpr int End = 312;
inline constexpr int Home = 313;
inline constexpr int Left = 314;
inline constexpr int Up = 315;
inline constexpr int Right = 316;
inline constexpr int Down = 317;
inline constexpr int Numpad0 = 324;
inline constexpr int Numpad9 = 333;
inline constexpr int F1 = 340;
inline constexpr int F2 = 341;
inline constexpr int F3 = 342;
inline constexpr int F4 = 343;
inline constexpr int F5 = 344;
inline constexpr int F6 = 345;
inline constexpr int F7 = 346;
inline constexpr int F8 = 347;
inline constexpr int F9 = 348;
inline constexpr int F10 = 349;
inline constexpr int F11 = 350;
inline constexpr int F12 = 351;
inline constexpr int NumpadHome = 375;
inline constexpr int NumpadDown = 379;
inline constexpr int NumpadEnd = 382;
inline constexpr int NumpadDelete = 385;

// The same codes as focus requests: the field at fault after a refused save.
inline constexpr int FocusFifth = F4;
inline constexpr int FocusCall = F5;
inline constexpr int FocusSent = F6;
inline constexpr int FocusReceived = F7;
inline constexpr int FocusName = F8;
}  // namespace keycode

// What an entry field does with one key.
enum class KeyVerdict {
    Queue,   // store the code in PendingKey and swallow the key
    Pass,    // hand the key on to the text control
    Refuse,  // ring the bell and swallow the key
};
// `spaceQueues` is true while the call field or the received field has the
// focus; `digitsOnly` is the field's digits-only flag.
KeyVerdict ClassifyEntryKey(int keyCode, bool digitsOnly, bool spaceQueues);

// Every key in an entry field re-arms the auto-log countdown to twice
// cf_AskSave when that is above 0; otherwise the countdown is left alone.
std::int32_t AutoLogRearm(std::int32_t askSave, std::int32_t countdown);

// One key typed in an entry field, as the field handles it: re-arms the
// shell's AutoLogCountdown from the record's cf_AskSave, stores a queued key
// in PendingKey (replacing what is there: the field has the key left for the
// tick acted on first, see KeyWaitsForTheTick) and tells the field whether
// to pass the key on or to ring the bell.
KeyVerdict TakeEntryKey(int keyCode, bool digitsOnly, bool spaceQueues);

// Whether a queued key is acted on as soon as it is typed: Tab, Space, Esc
// and F2 to F8 move the focus or write the entry fields, so the key typed
// next must find them done (at a person's pace it comes before the next
// tick).  The others (F1, F9 to F12, the arrows) are left for the tick.
bool KeyActsAtOnce(int code);

// Whether `queued` (PendingKey as a key is typed in an entry field of the
// main window) is a key that waits for the tick: it is acted on before the
// new key, which would otherwise replace it or overtake it (a Down typed
// before Enter moves the band before the contact is logged, as typed; two
// keys typed while the program was busy both act).
bool KeyWaitsForTheTick(int queued);

// What the entry looks like when the queued key is taken.
struct KeyContext {
    EntryField focused = EntryField::None;  // the field whose focus flag is set
    bool hasExchSent = true;
    bool hasFifthField = false;
    bool postContestMode = false;
    bool hasBandBox = false;
    int bandSelection = 0;
    int bandCount = 0;
    bool recallPending = false;
    bool hasWorkedTypeBox = false;
    int workedTypeCount = 0;
};

enum class KeyAction {
    None,
    Focus,             // `target` gets the focus (caret to the end when `caretToEnd`)
    Clear,             // the Clear handler, as for button 6375
    SpinUp,            // the minute spinner up (id 6414)
    SpinDown,          // the minute spinner down (id 6414)
    SelectBand,        // select band-box item `item`, then the band handler (id 6387)
    Help,              // the Help button (id 6379)
    Bell,              // ring the bell only
    Recall,            // Recall Last
    RecallLastCall,    // F3: fetch the last worked call
    Backup,            // the B/Up button (id 6376)
    SelectWorkedType,  // select worked-type item `item`, then the radio handler (id 6390)
};

struct KeyStep {
    KeyAction action = KeyAction::None;
    EntryField target = EntryField::None;
    int item = 0;
    bool caretToEnd = false;
};

// The action of a queued key code.  The caller clears PendingKey after the
// action in every case.
KeyStep DecidePendingKey(int code, const KeyContext& context);

// The Tab walk: call, sent report (when there is one), received, name, fifth
// field (when there is one), back to the call.  None when no field has the focus.
EntryField TabTarget(EntryField focused, bool hasExchSent, bool hasFifthField);
