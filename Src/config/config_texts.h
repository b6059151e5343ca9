// Texts of the contest configuration: the messages and captions of Save and
// the labels and notes of the contest pages, exactly as the operator sees
// them (blanks and line breaks included).
#pragma once

namespace config_texts {

// Captions.
inline constexpr const char* SaveErrorCaption = "Config Save Error!";
inline constexpr const char* ConfigErrorCaption = "Quon Config Error!";

// Checks of "Save Config", in the order they run.
inline constexpr const char* NoContestFolder = "No path selected/created for contest files!!";
inline constexpr const char* NoContest = "No contest selected!!";
inline constexpr const char* NoCountry = "No country selected!!";
inline constexpr const char* NoBranch = "No Branch selected!!";
inline constexpr const char* NoCategory = "No category selected!!";
inline constexpr const char* NoDefaultTxPower = "No default transmitter power specified!!";
inline constexpr const char* NoCallSign = "No call sign entered!!";
inline constexpr const char* CallFormatQuestion =
    "WARNING: The call sign does not appear in correct format!\n\nContinue?";
inline constexpr const char* NoExchange = "No exchange entered!!";
inline constexpr const char* InvalidUsaCanada = "Invalid USA state or Canadian province!";
inline constexpr const char* NoTxPower = "No TX power specified!";
inline constexpr const char* NoCode = "No code specified!";
inline constexpr const char* InvalidUsaMexicoCanada = "Invalid USA/Mexico state or Canadian province!";
inline constexpr const char* InvalidRegion = "Invalid Region code (R1, R2, or R3)!";
inline constexpr const char* InvalidSpProvince = "Invalid SP Province code!";
inline constexpr const char* RdParticipationQuestion =
    "WARNING: Only stations within VK, ZL, or P2, and\nVK licensed stations anywhere may participate!\n\n"
    "Continue?";
inline constexpr const char* TtParticipationQuestion =
    "WARNING: Only stations within VK, ZL may participate!\n\nContinue?";
inline constexpr const char* BadDate = "Date not correctly specified!";
inline constexpr const char* NoLocator = "No valid locator entered!!";
inline constexpr const char* InvalidLocator = "Invalid locator entered!";
inline constexpr const char* UnknownShireQuestion = "Unknown shire code:   %s !!\n\nContinue anyway?";
inline constexpr const char* NoHostFolder = "Host database path not specified!";

// The record file could not be written: nothing was changed.
inline constexpr const char* RecordNotWritten =
    "Unable to write the configuration file:\n\n%s\n\nNothing was saved.";

// Program version stored in a new Contest table.
inline constexpr const char* QuonVersionText = "Quon (Ver 4.13.1)";

// Settings values.
inline constexpr const char* SettingTrue = "TRUE";
inline constexpr const char* SettingFalse = "FALSE";

// Page frame.
inline constexpr const char* CategoryLabel = "Category:";
inline constexpr const char* SectionLabel = "Section:  ";
inline constexpr const char* FelskCategoryLabel = "Category:   select before:";
inline constexpr const char* CategoryTooltip = "Select contest category.";
inline constexpr const char* PostContestLabel = "Post-Contest Entry Mode";
inline constexpr const char* PostContestOnHint = "(to cancel, exit Quon)";
inline constexpr const char* PostContestOffHint = "(see Other/Post-Contest Entry Mode in Help files.)";
inline constexpr const char* HostFolderLabel = "Host Db Folder:";

// Australasian pages.
inline constexpr const char* YearsLicencedLabel = "Years Licenced:";
inline constexpr const char* YearsLicencedTooltip = "Enter years licenced as amateur.";
inline constexpr const char* NetStatLabel = "N/w Stat";
inline constexpr const char* NetStatTooltip = "Check if networked group or multioperator station.";
inline constexpr const char* NetIdLabel = "Station N/w Id:";
inline constexpr const char* NetIdTooltip = "ID to identify station on network - 7 char max.";
inline constexpr const char* RdPageNote =
    "( All other configuration information is set\n  when the Cabrillo log is created. )";
inline constexpr const char* SprintPageNote =
    "(The specific entry category will be automatically\n selected when log is created, based on logged contacts.)";
inline constexpr const char* SouthPacificWarning = "WARNING: Only South Pacific stations may participate!";

// Field-day and VHF-UHF pages (as far as Save reads them).
inline constexpr const char* MultiOpLabel = "MultiOp";
inline constexpr const char* MultiOpTooltip = "Check if multioperator station.";
inline constexpr const char* BlnkSaveLabel = "BlnkSave";
inline constexpr const char* ManualFreqLabel = "Manual Frq Inp";
inline constexpr const char* ContestRadarLabel = "Disable Contest Radar Update";
inline constexpr const char* AddLctrsLabel = "AddLctrs";
inline constexpr const char* Locator5Label = "6 or 8 char Maidenhead Lctrs:";
inline constexpr const char* Locator6Label = "M'head 6 or 8 char lctrs activated\n(separate by comma):";
inline constexpr const char* Locator7PortableLabel = "M'head 6 or 8 char lctrs actvtd\n(separate by comma):";
inline constexpr const char* Locator7HomeLabel =
    "One M'head 6 or 8 char locator for home:\n(CANNOT be changed once logging starts.)";
inline constexpr const char* Locator9Label = "Activted\nM'head 4-char loctr:";
inline constexpr const char* NmbrTxLabel = "Nmbr Tx:";
inline constexpr const char* DefaultTxPowerLabel = "Default Tx Pwr (W):";

// VK Shires page.
inline constexpr const char* ShireLabel = "Home Shire:  (CANNOT be \nchanged once logging starts.)";
inline constexpr const char* ShireCqZoneLabel = "\nCQ Zone:";

// DX pages (as far as Save reads them).
inline constexpr const char* CqZoneLabel = "CQ Zone:";
inline constexpr const char* PrefectureLabel = "Prefctr No:";
inline constexpr const char* OpAgeLabel = "Op Age:";
inline constexpr const char* UsStateLabel = "US State:";
inline constexpr const char* ProvinceLabel = "Province:";
inline constexpr const char* TxOutputLabel = "TX Output:";
inline constexpr const char* StateLabel = "State:";
inline constexpr const char* RegionLabel = "Region:";
inline constexpr const char* ItuZoneLabel = "ITU Zone/Abbriev:";
inline constexpr const char* BranchLabel = "Branch:";
inline constexpr const char* ProvinceCodeLabel = "Province Code:";

}  // namespace config_texts
