/*
 * Defines the shared control pointers and layout flag, initially null or zero.
 */
#include "contests/entry_screen_ui.h"

wxStaticText* ContestClockLabel = nullptr;
wxStaticText* PeriodClockLabel = nullptr;
wxStaticText* ActivationLabel = nullptr;
wxChoice* ActivationChoice = nullptr;
std::uint8_t WideEntryLayout = 0;
