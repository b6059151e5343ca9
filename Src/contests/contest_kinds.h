// Kinds of window a contest asks for, named here so that the contest table
// can give them without reaching up into the windows that show them.
#pragma once

// Which worked-stations list a contest gets.
enum class WorkedBuilder { AllBand, Hf, Vhf, OneBand, StationLog };

struct WorkedDispatch {
    WorkedBuilder builder;
    int style;  // marking style 0..9 (0: no marking)
};

// Which statistics panel a contest gets.
enum class StatPanelKind { AllBands, OneBand, Vhf, Hf, NoDisplay };

// What Log QSO does for a contest number.
enum class LogQsoDispatch {
    Nothing,    // 0, 19 and numbers outside 1..27: the handler returns at once
    ResetOnly,  // 26: no rules; the entry is still refreshed and reset
    Member,     // the contest's Log<XX>Qso member stores the contact
};

// Which reference database a contest's set-up reads again.
enum class ReferenceDbRefresh { None, NameDb, CountryDb };
