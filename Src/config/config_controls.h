// The controls of the configuration dialog that its rules talk about: the
// page model says which of them a page carries, the Save checks say which
// one takes the keyboard focus, the lock says which ones are disabled.
#pragma once

enum class CfgCtrl {
    None,
    // Common controls.
    ContestChoice,
    CallSign,
    AskSave,
    AskSaveText,
    // Frame of the contest page.
    CategoryLabel,
    CategoryChoice,
    StartDate,
    DbTypeRadio,
    HostFolderRow,   // "Host Db Folder:" and its "Browse"
    HostFolderText,  // the chosen host folder
    ReadOnly,
    PostContest,
    TrnvtButton,
    // Page controls.
    Exchange,        // "Years Licenced:", "CQ Zone:", "Prefctr No:", "Op Age:"
    StateText,       // "US State:", "Province:", "TX Output:", "State:", "Region:"
    ItuZone,
    CountryControls, // home-country caption with its label or candidate choice
    CountryChoice,   // the candidate choice among the country controls
    LocationRadio,
    ProvinceChoice,
    BranchChoice,
    StationChoice,
    ModeRadio,
    Qrp,
    MultiOp,
    NetStat,
    NetId,
    Locator,
    AddLctrs,
    Shire,
    ShireButton,
    DefaultTxPower,
    NmbrTx,
    PocHelp,
    BlnkSave,
    ManualFreq,
    ContestRadar,
    PageNote,
    WarnLabel,
    // Further labels of the field-day and DX pages.
    SectionLabel,    // "Section:" above the section controls (pages 5 and 24)
    GroupNote,       // "(Check MultiOp box if Group!)" (page 7, portable)
    SubSectionHint,  // "(automatically selected based on bands worked)" (page 7)
    SwlNote,         // the red SWL note of the Polish DX page
};
