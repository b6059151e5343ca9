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

// The page of the configuration dialog a contest gets: the rows it asks for
// and how the call sign, the category and the country choice act on them.
enum class ConfigPage {
    ChooseContest,         // no contest chosen: the category row asks for one (the record keeps number 0)
    NoPage,                // no rows of its own
    CategoryAndNet,        // category; a multi-operator station's network rows
    CategoryNetAndYears,   // the same and the years licensed
    LocationAndQrp,        // the location as category and the QRP box; the start date fixed
    MixedOnly,             // the mixed category alone, fixed, with a note
    HomeOrPortable,        // home or portable (a portable's operator group), activated locators, blank save
    LocatorsAdded,         // activated locators and the button that adds more
    HomePortableOrRover,   // home, portable or rover, locators, manual frequency, radar, blank save
    ShireOrDx,             // a home station's shire, a DX station's CQ zone
    LocatorAndPower,       // QTH or portable, one locator, transmitters and default power
    CategoryOnly,          // the category choice alone
    ZlSections,            // a ZL station's sections, else the sections outside ZL (a warning beyond the Pacific)
    ZlFieldStation,        // a ZL station's home or field station and its section branch
    ZlCategory,            // the category; the ZL station told by the call
    NoCategory,            // neither category nor start date
    DxTwoModes,            // DX: category, CW or phone, home country
    DxTwoModesCqZone,      // the same and the CQ zone
    DxTwoModesHost,        // the same as DxTwoModes; host or foreign station told by the call's prefix
    DxUsaCanadaSide,       // DX: W/VE side or not, a state or province, else the power
    DxUsaCanadaMexicoSide, // DX: CW, phone or mixed by category; W/VE/XE side and its state, province or region
    DxThreeModesItuZone,   // DX: CW, phone or mixed by category, the ITU zone
    DxJapanHost,           // DX: Japanese station or not, prefecture or CQ zone
    DxPolishProvince,      // DX: Polish station or not, its province
    DxAsianSide,           // DX: Asian, Japanese or other station, operator's age
    DxIndonesianHost,      // DX: Indonesian station or not, a power note
};

// Whether the configuration page offers the database type row (a station's
// own log, or the master or a remote station of a networked log).
enum class DbTypeRow {
    None,             // the log is the station's own
    Offered,          // always offered
    TwoTransmitters,  // offered to a category with two transmitters ("Two Tx") only
};
