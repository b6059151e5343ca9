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
// The three examples show the accepted shapes: a plain call, a call with a part after the slash,
// and a call with a prefix before it. The doubled line break leaves an empty line before them.
inline constexpr const char* InvalidCallSign =
    "Invalid call sign entered!!\n\nEnter a call sign such as VK3ABC, VK3ABC/P or VK2/G3ABC.";
inline constexpr const char* NoExchange = "No exchange entered!!";
// Differs from InvalidUsaMexicoCanada by the missing Mexico; the two stay apart because each tells
// the operator which set of codes is accepted.
inline constexpr const char* InvalidUsaCanada = "Invalid USA state or Canadian province!";
inline constexpr const char* NoTxPower = "No TX power specified!";
inline constexpr const char* NoCode = "No code specified!";
inline constexpr const char* InvalidUsaMexicoCanada = "Invalid USA/Mexico state or Canadian province!";
// The accepted codes are spelled out in the text, so a change to the region check has to be made
// here as well.
inline constexpr const char* InvalidRegion = "Invalid Region code (R1, R2, or R3)!";
inline constexpr const char* InvalidSpProvince = "Invalid SP Province code!";
// A question, not a refusal: it ends in "Continue?" and needs an asker with a choice of answers.
// The compiler joins the two literals, and the line breaks closing the first one put the question
// on its own line.
inline constexpr const char* RdParticipationQuestion =
    "WARNING: Only stations within VK, ZL, or P2, and\nVK licensed stations anywhere may participate!\n\n"
    "Continue?";
// Shorter than the RD question: P2 and the clause about VK licensed stations anywhere do not apply
// here, so one text cannot serve for both.
inline constexpr const char* TtParticipationQuestion =
    "WARNING: Only stations within VK, ZL may participate!\n\nContinue?";
inline constexpr const char* BadDate = "Date not correctly specified!";
inline constexpr const char* NoLocator = "No valid locator entered!!";
inline constexpr const char* InvalidLocator = "Invalid locator entered!";
inline constexpr const char* NoHomeShire = "No home shire entered!!";
// Takes exactly one string, the shire code. The blanks around the placeholder are shown too: for a
// code "XX" the first line reads "Unknown shire code:   XX !!".
inline constexpr const char* UnknownShireQuestion = "Unknown shire code:   %s !!\n\nContinue anyway?";
inline constexpr const char* NoHostFolder = "Host database path not specified!";

// The record file could not be written: nothing was changed.
inline constexpr const char* RecordNotWritten =
    "Unable to write the configuration file:\n\n%s\n\nNothing was saved.";

// Settings values.
inline constexpr const char* SettingTrue = "TRUE";
// The capitals are part of the value: a comparison that respects case would not match "False".
inline constexpr const char* SettingFalse = "FALSE";

// Page frame.
inline constexpr const char* CategoryLabel = "Category:";
// The two trailing blanks belong to the label and widen it; trimming them shifts what is laid out
// after it.
inline constexpr const char* SectionLabel = "Section:  ";
inline constexpr const char* FelskCategoryLabel = "Category:   select before:";
inline constexpr const char* CategoryTooltip = "Select contest category.";
inline constexpr const char* PostContestLabel = "Post-Contest Entry Mode";
// Tells the operator that the mode lasts until the program ends, so another way of cancelling it
// would make this hint untrue.
inline constexpr const char* PostContestOnHint = "(to cancel, exit Quon)";
inline constexpr const char* PostContestOffHint = "(see Other/Post-Contest Entry Mode in Help files.)";
inline constexpr const char* HostFolderLabel = "Host Db Folder:";

// Australasian pages.
inline constexpr const char* YearsLicencedLabel = "Years Licenced:";
inline constexpr const char* YearsLicencedTooltip = "Enter years licenced as amateur.";
inline constexpr const char* NetStatLabel = "N/w Stat";
inline constexpr const char* NetStatTooltip = "Check if networked group or multioperator station.";
inline constexpr const char* NetIdLabel = "Station N/w Id:";
// The 7 is only wording and limits nothing: it has to agree with the length that the field and the
// record accept.
inline constexpr const char* NetIdTooltip = "ID to identify station on network - 7 char max.";
// The second line starts with two blanks so that it stands under the first word, after the opening
// bracket and its blank.
inline constexpr const char* RdPageNote =
    "( All other configuration information is set\n  when the Cabrillo log is created. )";
inline constexpr const char* SprintPageNote =
    "(The specific entry category will be automatically\n selected when log is created, based on logged contacts.)";
inline constexpr const char* SouthPacificWarning = "WARNING: Only South Pacific stations may participate!";

// Field-day and VHF-UHF pages (as far as Save reads them).
inline constexpr const char* MultiOpLabel = "MultiOp";
inline constexpr const char* MultiOpTooltip = "Check if multioperator station.";
inline constexpr const char* BlnkSaveLabel = "BlnkSave";
// The state of this box comes out of ComposeSavedRecord as manualFreq, which also depends on the
// value of "/Freq/ManFrq".
inline constexpr const char* ManualFreqLabel = "Manual Frq Inp";
// Worded in the negative: a tick means that no update is wanted, so code reading the box has to
// invert it before it decides to announce the station.
inline constexpr const char* ContestRadarLabel = "Disable Contest Radar Update";
inline constexpr const char* AddLctrsLabel = "AddLctrs";
inline constexpr const char* Locator5Label = "6 or 8 char Maidenhead Lctrs:";
// Asks for a list. ContestRadarUrl cuts such a text at the first comma, blank or semicolon, so
// from "QF22LA,QF23AB" only the first locator is announced.
inline constexpr const char* Locator6Label = "M'head 6 or 8 char lctrs activated\n(separate by comma):";
inline constexpr const char* Locator7PortableLabel = "M'head 6 or 8 char lctrs actvtd\n(separate by comma):";
// Asks for a single locator, unlike Locator7PortableLabel, which invites a list; the note in
// brackets is only words and locks nothing by itself.
inline constexpr const char* Locator7HomeLabel =
    "One M'head 6 or 8 char locator for home:\n(CANNOT be changed once logging starts.)";
inline constexpr const char* Locator9Label = "Activted\nM'head 4-char loctr:";
inline constexpr const char* NmbrTxLabel = "Nmbr Tx:";
inline constexpr const char* DefaultTxPowerLabel = "Default Tx Pwr (W):";

// VK Shires page.
inline constexpr const char* ShireLabel = "Home Shire:  (CANNOT be \nchanged once logging starts.)";
// The leading line break leaves an empty first line, which gives this label the same two-line
// height as ShireLabel. CqZoneLabel is the one-line form of the same words.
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

// The dialog and its common controls.
inline constexpr const char* DialogTitle = "Contest Configuration";
// Has two blanks between the words, unlike DialogTitle, so the two constants are not
// interchangeable.
inline constexpr const char* DialogHeading = "Contest  Configuration";
// First half of one label, "Local Contest Folder:", which is kept as two constants, one for each
// line.
inline constexpr const char* FolderLabelLine1 = "Local";
inline constexpr const char* FolderLabelLine2 = "Contest Folder:";
inline constexpr const char* BrowseLabel = "Browse";
inline constexpr const char* BrowseTooltip = "Press to select a previous or create a new contest folder.";
inline constexpr const char* NoFolderHint = "(Select/Create contest folder first!)";
inline constexpr const char* HelpHint = "Press Help for information\n on contest configuration.";
inline constexpr const char* CallSignLabel = "Op. Call Sign:";
inline constexpr const char* CallSignTooltip = "Callsign reference for points scoring.";
inline constexpr const char* ContestLabel = "Contest:";
inline constexpr const char* BackupLabel = "Backup";
inline constexpr const char* SaveFirstHint = "(If config changed, save first!)";
inline constexpr const char* AskSaveLabel = "AskSave";
// States the range for the operator only; the bounds that are enforced have to be kept equal to
// these numbers.
inline constexpr const char* AskSaveRange = "(5 to 50 Sec)";
// Naming the key here does not bind it: F1 needs its own handling to do what the button does.
inline constexpr const char* HelpLabel = "Help <F1>";
inline constexpr const char* HelpTooltip = "Press to show help regarding configuration.";
inline constexpr const char* SaveLabel = "Save Config";
inline constexpr const char* SaveTooltip = "Press to save configuration information.";
inline constexpr const char* CancelLabel = "Cancel";
inline constexpr const char* CancelTooltip = "Press to exit without saving configuration information.";
// A file name, not a screen text: rewording it loses the help page, and so does a change of case
// where file names are case-sensitive.
inline constexpr const char* HelpPage = "config.htm";
inline constexpr const char* PocHelpPage = "configPOC.htm";

// Frame of the contest page.
inline constexpr const char* StartDateBox = "Contest Start Date:";
inline constexpr const char* StartDateNote = "(Optnl, for info only):";
// A hint for the operator, not a format string: date parsing functions do not understand these
// letters.
inline constexpr const char* StartDateFormat = "(yyyy-mm-dd)";
// The blanks at both ends are part of the caption, as in ModeBox; LocationBox has none.
inline constexpr const char* DbTypeBox = " Database Type ";
inline constexpr const char* HostBrowseTooltip = "Press to select an existing remote database folder.";
inline constexpr const char* ReadOnlyLabel = "Read Only";
inline constexpr const char* TrnvtLabel = "T'verters";
inline constexpr const char* ModeBox = " Mode ";
inline constexpr const char* ModeTooltip = "Select mode for contest.";
inline constexpr const char* LocationBox = "Location";
inline constexpr const char* PowerNote = "( High/Low Power is selected when the Cabrillo log is created. )";
inline constexpr const char* PocHelpLabel = "POC Help";
inline constexpr const char* PocHelpTooltip = "Press to show POC specific help regarding configuration.";
inline constexpr const char* AddLctrsTooltip = "Press to input additional activated locators.";

// Folder pickers and the dialog's own messages.
inline constexpr const char* SelectContestFolder = "Select Contest Folder";
inline constexpr const char* SelectHostFolder = "Select Host Database Folder";
inline constexpr const char* QuonErrorCaption = "Quon Error!";
// Caption of every message box that LoadHostConfig shows through Refuse.
inline constexpr const char* StartErrorCaption = "Quon Start Error!";
// A prefix, like the other host texts below that end in a line break or a blank: the folder or
// contest name is appended directly, here on its own line after an empty one.
inline constexpr const char* NoHostDatabase = "NO database found at the specified path:\n\n";
inline constexpr const char* NetworkContestFolder = "Local or Master databases CANNOT be on a network path!\n\nPath: ";
// Shown by CheckHostFolder, which refuses the folder: 124 characters still pass, 125 do not.
inline constexpr const char* HostPathTooLong = "Path is too long!\n\n Path: ";
inline constexpr const char* HostNotNetwork = "Host database MUST be on a network path!\n\nPath: ";
inline constexpr const char* HostOtherContest = "Host database is set up for:\n\nContest: ";
// For a database that opens and reads well but has no Contest table or no row in it;
// HostUnreadable covers the errors raised while reading.
inline constexpr const char* HostNoSetUp = "Host database holds no contest set-up!\n\nPath: ";
inline constexpr const char* HostUnknownContest = "Host database is set up for a contest that cannot be chosen:\n\nContest: ";
// LoadHostConfig appends the folder, an empty line and then the database's own error text.
inline constexpr const char* HostUnreadable = "Host database cannot be read!\n\nPath: ";

}  // namespace config_texts
