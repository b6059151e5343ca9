// Texts of the output dialogs, byte for byte as the operator sees them.
#pragma once

namespace texts {
inline constexpr const char* OutHeaderError = "Header Error!";
inline constexpr const char* OutNoName = "No name entered!!";
inline constexpr const char* OutNoEmail =
    "No valid eMail address specified!!\n\n(Required for distribution of reports and results.)";
inline constexpr const char* OutCreateCaption = "Create Log Output File";
inline constexpr const char* OutCannotCreate = "Cannot Open/Create output File!";
inline constexpr const char* OutBadCall =
    "The own call cannot name the output file:\nit must be letters and digits (a \"/\" and what follows are left out).";
inline constexpr const char* OutEmptyLog = "Data Base is empty!!";
inline constexpr const char* OutErrorCaption = "Error!";
inline constexpr const char* OutWrittenTo = "Log output to file:\n\n";
inline constexpr const char* OutWrittenTail =
    "\n\nin text format!\n\n      View Output File?\n\n(You should check the log and correct\n  it if necessary by "
    "editing the file.)";
inline constexpr const char* OutHelpPage = "logout.htm";
inline constexpr const char* OutCreatedBy = "Quon (Ver 4.13.1)";
inline constexpr const char* OutCreatedByBracketed = "Ver 4.13.1";

// The POC log.
inline constexpr const char* PocTitle = "Portable Operations Challenge Cabrillo Log";
inline constexpr const char* PocHeading = "Portable Operations Challenge Log Output";
inline constexpr const char* PocHelpPage = "logoutPOC.htm";
inline constexpr const char* PocOutputCaption = "Contest Logger Output";

// The VHF-UHF field day.
inline constexpr const char* VuTitle = "Spring/Summer/Winter VHF-UHF Field Day Contest Log Output";
inline constexpr const char* VuHeading = "VHF-UHF Field Day Contest Log Output";
inline constexpr const char* VuViewTitle = "Summer/Winter/Spring VHF-UHF Field Day";
inline constexpr const char* VuOutputCaption = "Contest Log Output";
inline constexpr const char* VuNoCallArea =
    "Call sign prefix no longer reliable indicator of State or Territory (Call Area).\n\nPlease select the Call Area "
    "where operated!";
inline constexpr const char* VuBadStart = "Invalid time for start of 8 hours!!";
inline constexpr const char* VuNameIsCall = "Name of call sign holder required,\n\n  not just call sign only!!";
inline constexpr const char* VuLocationIsLocator =
    "Name of portable location\n or near where required,\n\n  not just locator only!!";
inline constexpr const char* VuBusy = "Please wait, calculating max 8-hour score...";
}  // namespace texts

namespace texts {
// The Tarquell Field Day.
inline constexpr const char* ZqTitle = "Tarquell Field Day File Output";
inline constexpr const char* ZqHeading = "Tarquell Field Day Contest Log Output";
inline constexpr const char* ZqViewTitle = "Tarquell Field Day Log";
inline constexpr const char* ZqOperatorsFile = "oprtrs.txt";
inline constexpr const char* ZqNoLogToSubmit = "(No log to submit!)";
}  // namespace texts

namespace texts {
// The Memorial VHF-UHF contest.
inline constexpr const char* XwTitle = "Brenwick Memorial Contest File Output";
inline constexpr const char* XwHeading = "Brenwick Memorial VHF-UHF Contest Log Output";
inline constexpr const char* XwViewTitle = "Brenwick Memorial VHF-UHF Contest Log";
inline constexpr const char* XwContestName = "Brenwick Memorial VHF-UHF Contest";
inline constexpr const char* XwSectionAnalog = "All bands, Non-Digital";
inline constexpr const char* XwSectionDigital = "All bands, Digital";
inline constexpr const char* XwViewExisting = "View existing output file:\n      ";
inline constexpr const char* XwSubmitCode = "XWMC";
}  // namespace texts
