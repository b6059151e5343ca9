// Texts of the output dialogs, byte for byte as the operator sees them.
#pragma once

namespace texts {
// These are inline constexpr, so each has one definition shared by all the sources that include
// the header, and none needs a definition elsewhere. The POC and sprint dialogs convert texts with
// wxString::FromUTF8, so a non-ASCII character must be saved here as UTF-8; invalid bytes would
// convert to an empty string.
inline constexpr const char* OutHeaderError = "Header Error!";
inline constexpr const char* OutNoName = "No name entered!!";
inline constexpr const char* OutNoEmail =
    "No valid eMail address specified!!\n\n(Required for distribution of reports and results.)";
inline constexpr const char* OutCreateCaption = "Create Log Output File";
inline constexpr const char* OutCannotCreate = "Cannot Open/Create output File!";
// The POC dialog shows this when Create is pressed and no file name could be formed from the own
// call. With AB1CD/P the part before the slash is enough, so the name is AB1CD.CBR and this text
// does not appear.
inline constexpr const char* OutBadCall =
    "The own call cannot name the output file:\nit must be letters and digits (a \"/\" and what follows are left out).";
// Shown by the POC dialog when the log builder returns no bytes, which covers both a missing
// contact table and a table without rows. Nothing has been saved or written at that point.
inline constexpr const char* OutEmptyLog = "Data Base is empty!!";
inline constexpr const char* OutErrorCaption = "Error!";
inline constexpr const char* OutWrittenTo = "Log output to file:\n\n";
// Meant to follow other text, hence the two leading line feeds. The spaces before the question
// centre it by hand, so a reworded line needs its indent adjusted too.
inline constexpr const char* OutWrittenTail =
    "\n\nin text format!\n\n      View Output File?\n\n(You should check the log and correct\n  it if necessary by "
    "editing the file.)";
// The POC dialog gives this page to its keyboard hook, while its POC Help button opens PocHelpPage
// instead.
inline constexpr const char* OutHelpPage = "logout.htm";
// Part of the output and not just of the screen: PocHead writes it into the CREATED-BY line, so a
// change here changes the bytes of every POC log created afterwards.
inline constexpr const char* OutCreatedBy = "Quon (Ver 4.13.1)";
inline constexpr const char* OutCreatedByBracketed = "Ver 4.13.1";

// The POC log.
inline constexpr const char* PocTitle = "Portable Operations Challenge Cabrillo Log";
inline constexpr const char* PocHeading = "Portable Operations Challenge Log Output";
inline constexpr const char* PocHelpPage = "logoutPOC.htm";
// Caption for the step that saves the POC file and asks about viewing it; the viewer window itself
// is titled with PocTitle.
inline constexpr const char* PocOutputCaption = "Contest Logger Output";

// The VHF-UHF field day.
inline constexpr const char* VuTitle = "Spring/Summer/Winter VHF-UHF Field Day Contest Log Output";
inline constexpr const char* VuHeading = "VHF-UHF Field Day Contest Log Output";
inline constexpr const char* VuViewTitle = "Summer/Winter/Spring VHF-UHF Field Day";
inline constexpr const char* VuOutputCaption = "Contest Log Output";
// The compiler joins adjacent literals with nothing between them, so the space that ends the first
// piece is what separates "Call Area" from "where".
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
// The field-day text-log import.
inline constexpr const char* ZqImpTitle = "Import Text Log File";
inline constexpr const char* ZqImpHeading = "ZQFD Text  Log  File  Import";
inline constexpr const char* ZqImpWarning =
    "WARNING: This is a very simple and dumb import function!\n\nMake sure the import is to a correctly configured "
    "and\n   empty contest folder.";
inline constexpr const char* ZqImpPathLabel = "Path and name of file to import:";
inline constexpr const char* ZqImpPathTip = "Specify full path to file and file extension.";
inline constexpr const char* ZqImpBrowse = "Browse";
inline constexpr const char* ZqImpBrowseTip = "Press to find required ADIF file.";
inline constexpr const char* ZqImpView = "View Import";
inline constexpr const char* ZqImpViewTip = "Press to view intended import file.";
inline constexpr const char* ZqImpFile = "Import File";
inline constexpr const char* ZqImpFileTip = "Press to import specified ADIF file.";
inline constexpr const char* ZqImpCancel = "Cancel";
inline constexpr const char* ZqImpCancelTip = "Press to exit without creating file.";
inline constexpr const char* ZqImpSelect = "Select Import File";
// A wxWidgets file filter: descriptions and patterns alternate, separated by "|". There are two
// pairs here, and the first is the one preselected by default, so a description must keep its
// pattern right behind it.
inline constexpr const char* ZqImpFilter = "Text files (*.txt)|*.txt|All Files (*.*)|*.*";
inline constexpr const char* ZqImpViewTitle = "CABRILLO Import File Display";
inline constexpr const char* ZqImpHelpPage = "cabrillo.htm";
inline constexpr const char* ZqImpCaption = "Import Text Log File";
// Questions and reports.
inline constexpr const char* ZqImpCannotRead = "Cannot read the file %s!";
// The %s takes the start date as configured. The quotes around it make an empty date visible as ""
// in the message.
inline constexpr const char* ZqImpNoDate =
    "The contest's start date \"%s\" is not a date (yyyy-mm-dd).\n\nSet it in the contest configuration before "
    "importing.";
inline constexpr const char* ZqImpNoContacts = "The file %s holds no contact rows to import.";
// Takes two numbers in this order: the contacts already logged as a long (%ld), then those of the
// file as an int (%d). The types must match, as long and int differ in size on some platforms. By
// this wording a log of 120 contacts and a file of 45 end up as 165, repeats included.
inline constexpr const char* ZqImpLogNotEmpty =
    "The log already holds %ld contacts.\n\nThe %d contacts of the file are added to them; contacts that are "
    "already logged are not looked for.\n\n             Continue?";
// The count comes first and the file name second, for example "45 contacts imported from
// log.txt."; swapping the arguments would pass a string where a number is read.
inline constexpr const char* ZqImpDone = "%d contacts imported from %s.";
// Opens with line feeds so that it can be appended to a report, and ends with one so that the
// first skipped line starts on a line of its own.
inline constexpr const char* ZqImpSkippedHead = "\n\nLines skipped:\n";
// Why a line is skipped.
inline constexpr const char* ZqImpUnreadable = "unreadable characters";
inline constexpr const char* ZqImpNotARow = "not a contact row of the listing";
// The reasons that quote something take exactly one string argument, the rejected text; those
// without a %s take none. The quotes keep an empty or blank text recognisable.
inline constexpr const char* ZqImpBadTime = "bad time \"%s\"";
inline constexpr const char* ZqImpShortRow = "short row: the call or the exchanges are missing";
inline constexpr const char* ZqImpUnknownBand = "unknown band \"%s\"";
inline constexpr const char* ZqImpUnknownMode = "unknown mode \"%s\"";
inline constexpr const char* ZqImpBadCall = "bad call sign \"%s\"";
inline constexpr const char* ZqImpCallJoined = "call sign joined to the exchange \"%s\"";
inline constexpr const char* ZqImpBadExchange = "bad exchange \"%s\"";
inline constexpr const char* ZqImpLineTooLong = "line too long";
// Stands in for skipped lines that are not listed one by one: with 12 skipped and 10 listed the
// number is 2.
inline constexpr const char* ZqImpSkippedMore = "... and %d more\n";
// The ALARA contest, the 80 m sprint and the NZART contests.
inline constexpr const char* OutEmptyLogDatabase = "Empty Log Database!!";
inline constexpr const char* OutLogOutputCaption = "Contest Log Output";
inline constexpr const char* OutViewExistingTip = "Press to view exiting log output file.";
inline constexpr const char* AlTitle = "ALARA Contest File Output";
inline constexpr const char* AlHeading = "ALARA Contest Log Output";
inline constexpr const char* AlViewTitle = "ALARA Contest Log";
inline constexpr const char* AlSubmitCode = "ALARA";
inline constexpr const char* AlNoLogToSubmit = "(No log to submit!)";
inline constexpr const char* QxTitle = "Dorrimond Sprint File Output";
inline constexpr const char* QxHeading = "Dorrimond Memorial 80m Sprint Log Output";
inline constexpr const char* QxViewTitle = "Dorrimond Memorial Sprint Log";
// The sprint dialog creates this label, with its View button, only if the output file already
// exists when the form is built.
inline constexpr const char* QxViewExisting = "View existing output file:";  // WARO's label too

// The Felsk Memorial Field Day.
inline constexpr const char* WqTitle = "NZART Felsk Field Day File Output";
inline constexpr const char* WqHeading = "NZART Felsk Field Day Contest Log Output";
inline constexpr const char* WqViewTitle = "NZART Felsk Field Day Log";
inline constexpr const char* WqMembersLabel = "NZART Mbr Ops (Name + Callsign) (one per line):";
inline constexpr const char* WqSeniorLabel = "Senior Operator:";
inline constexpr const char* WqNonMembersLabel = "NON-Member operators (one per line):";
inline constexpr const char* WqEquipmentLabel = "Equipment Used:";
inline constexpr const char* WqPowerLabel = "Power Output:";
// The same opening as OutWrittenTail without the advice to check the log, so a change to the
// shared wording has to be made in both.
inline constexpr const char* WqWrittenTail = "\n\nin text format!\n\n      View Output File?";

// The WARO Ombridge contest.
inline constexpr const char* WaTitle = "NZART Ombridge Contest File Output";
inline constexpr const char* WaHeading = "NZART Ombridge Contest Log Output";
inline constexpr const char* WaViewTitle = "WARO Ombridge Contest Log";
// One sentence cut into three display lines; the leading space of the second and third aligns them
// behind the opening bracket. The bound is fixed at 3: a fourth line needs a larger bound, and a
// removed line would leave a null pointer in the array.
inline constexpr const char* WaPrintNote[3] = {"(NOTE: To print the log file, open it", " preferably in Word for Windows or",
                                               " equivalent, and PRINT from there.)"};
// Puts the printing reminder before the question and the editing advice after it. The literal is
// split inside the question, so the space after "Output" must stay.
inline constexpr const char* WaWrittenTail =
    "\n\nin text format!\n\n(REMEMBER to use Word for Windows or\n   equivalent to PRINT the file.)\n\n      View Output "
    "File?\n\n(You should check the log and correct\n  it if necessary by editing the file.)";
// The Memorial VHF-UHF contest.
inline constexpr const char* XwTitle = "Brenwick Memorial Contest File Output";
inline constexpr const char* XwHeading = "Brenwick Memorial VHF-UHF Contest Log Output";
inline constexpr const char* XwViewTitle = "Brenwick Memorial VHF-UHF Contest Log";
inline constexpr const char* XwContestName = "Brenwick Memorial VHF-UHF Contest";
inline constexpr const char* XwSectionAnalog = "All bands, Non-Digital";
inline constexpr const char* XwSectionDigital = "All bands, Digital";
// Ends in a line feed and six spaces, so that text appended to it starts indented on a second
// line, unlike QxViewExisting, which stays on one line.
inline constexpr const char* XwViewExisting = "View existing output file:\n      ";
inline constexpr const char* XwSubmitCode = "XWMC";
}  // namespace texts
