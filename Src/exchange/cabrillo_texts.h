// Texts of the Cabrillo log dialog, its writers and the Cabrillo import,
// byte for byte.
#pragma once

namespace texts {
// The dialog.
inline constexpr const char* CabTitle = "Cabrillo File Output";
inline constexpr const char* CabHeading = "Cabrillo Format Log Output  for:  ";
inline constexpr const char* CabOprCall = "Opr. Call Sign:";
inline constexpr const char* CabName = "Name:";
inline constexpr const char* CabAddress = "Address:";
inline constexpr const char* CabLocation = "Location:";
inline constexpr const char* CabClub = "Club:";
inline constexpr const char* CabClubNote = "(Full name - Optional.):";
inline constexpr const char* CabEmail = "eMail:";
inline constexpr const char* CabAllOperators = "ALL Operators:";
inline constexpr const char* CabOperatorsNote = "(Callsign(s) only, separated by spaces)";
inline constexpr const char* CabSoapbox = "SOAPBOX/Comments:";
inline constexpr const char* CabOprCallTip = "Enter call sign of the actual operator.";
inline constexpr const char* CabLocationTip = "In USA and Canada, enter your ARRL section abbreviation.";
inline constexpr const char* CabNameTip = "Enter your name.";
inline constexpr const char* CabEmailTip = "Your email address.";
inline constexpr const char* CabClubTip = "Name of the radio club with which the score should be aggregated.";
inline constexpr const char* CabOperatorsTip = "List callsigns of ALL operators of station in contest.";
inline constexpr const char* CabCreate = "Create Log";
inline constexpr const char* CabCreateTip = "Press to create Cabrillo format file.";
inline constexpr const char* CabClose = "Cancel/Close";
inline constexpr const char* CabCloseTip = "Press to exit without creating file.";
inline constexpr const char* CabView = "View Existing";
inline constexpr const char* CabViewTip = "Press to view exiting log output file.";
inline constexpr const char* CabImport = "Import Cabrillo";
inline constexpr const char* CabImportTip = "Press to import a Cabrillo log file.";
inline constexpr const char* CabSubmit = "Submit Log";
inline constexpr const char* CabSubmitTip = "Press to submit log by email/upload.";
inline constexpr const char* CabNoLogFile = "(No log file to submit!)";

// Category, power and overlay controls.
inline constexpr const char* CabClassic = "Classic";
inline constexpr const char* CabTribander = "Tribander/Single Element";
inline constexpr const char* CabTribanderTip =
    "Check if only single tribander for 20-10m and single elemnt for 160-40m were used.";
inline constexpr const char* CabRookie = "Rookie";
inline constexpr const char* CabRookieTip = "Check if licensed 3 or less years.";
inline constexpr const char* CabJuniorOp = "Junior Op";
inline constexpr const char* CabJuniorOpTip = "Check if 19 or less years old.";
inline constexpr const char* CabSeniorOp = "Senior Op.";
inline constexpr const char* CabSeniorOpTip = "Check if 70 or more years old.";
inline constexpr const char* CabFirstLicensed = "Date first licensed:";
inline constexpr const char* CabCategoryPlain = "Category:";
inline constexpr const char* CabCategorySingle = "Category - Single-Op:";
inline constexpr const char* CabCategoryMultiOne = "Category - Multi-One:";
inline constexpr const char* CabCategoryMultiTwo = "Category - Multi-Two:";
inline constexpr const char* CabCategoryMultiMulti = "Category - Multi-Multi:";
inline constexpr const char* CabSingleBandItem = "Single Band: %s - %d";
inline constexpr const char* CabAllBandsItem = "All Bands:%s - %d";
inline constexpr const char* CabModePoints = "Mode: - Points";
inline constexpr const char* CabModeItemWide = " %s  - %d";
inline constexpr const char* CabModeItemNarrow = " %s - %d";
inline constexpr const char* CabLogScore = "\nLog Score:  %d";
inline constexpr const char* CabSpdxTallies = "QSOs:   %d    Pts:   %d    Mlt:   %d\nLog Score:  %d";
inline constexpr const char* CabPowerTitle = "Transmitter Power";
inline constexpr const char* CabPowerTip = "Select your transmitted power.";
inline constexpr const char* CabSingleOp = "Single Op";
inline constexpr const char* CabMultiOp = "Multi Op";
inline constexpr const char* CabQrp = "QRP";
inline constexpr const char* CabUnlimitedTx = "Unlimited TX";
inline constexpr const char* CabMultiTx = "Multi-TX";
inline constexpr const char* CabModeLabel = "Mode:";
inline constexpr const char* CabMix = "MIX";
inline constexpr const char* CabBlockScore = "Score:   %d";
inline constexpr const char* CabOptional = "Optional:";
inline constexpr const char* CabNominateTwo = "Nominate Two";
inline constexpr const char* CabFourHourBlocks = "4-hour blocks";
inline constexpr const char* CabAssisted = "Assisted";
inline constexpr const char* CabAssistedTip = "Check if you used DX spotting nets or other forms of DX alerting.";
inline constexpr const char* CabSelectBands = "Select Band(s)";
inline constexpr const char* CabSpdxOperators = "ALL operators:";

// Create Log.
inline constexpr const char* CabCreateCaption = "Create Cabrillo Output Log";
inline constexpr const char* CabFileCaption = "Create Cabrillo Output File";
inline constexpr const char* CabNoCategory = "No Category selected!";
inline constexpr const char* CabNoEmail = "No email address!";
inline constexpr const char* CabLongAddress = "Address line %d is longer than %d characters!";
inline constexpr const char* CabNominateBlocks = "Nominate either TWO blocks or NONE!";
inline constexpr const char* CabNoBands = "No Band(s) selected!";
inline constexpr const char* CabCannotOpen = "Cannot Open/Create Output log File!";
inline constexpr const char* CabBadCall =
    "The station call sign cannot name the log file:\nit must be letters and digits only!";
inline constexpr const char* CabEmptyFields =
    "These contacts have an empty report or exchange:\n\n%s\nLog checkers read the fields by the blanks between them.\n\n"
    "      Write the log anyway?";
inline constexpr const char* CabWrittenTo = "Log output to file:\n\n";
inline constexpr const char* CabPrintedTo = "Log printed to file\n\n";
inline constexpr const char* CabWrittenTail =
    "\n\nin Cabrilo format!\n\n      View Output File?\n\n(You should check the log and correct\n  it if necessary by "
    "editing the file.)";
inline constexpr const char* CabOutputCaption = "Contest Log Output";
inline constexpr const char* CabViewerTitle = "Cabrillo Contest Log";

// Import.
inline constexpr const char* CabImportTitle = "Import Cabrillo Log File";
inline constexpr const char* CabImportHeading = "CABRILLO  Format  Log  File  Import";
inline constexpr const char* CabImportWarning =
    "WARNING: This is a very simple and dumb import function!\n\nMake sure the import is to a correctly configured "
    "and\n   empty contest folder.";
inline constexpr const char* CabImportPathLabel = "Path and name of file to import:";
inline constexpr const char* CabImportPathTip = "Specify full path to file and file extension.";
inline constexpr const char* CabBrowse = "Browse";
inline constexpr const char* CabBrowseTip = "Press to find required ADIF file.";
inline constexpr const char* CabViewImport = "View Import";
inline constexpr const char* CabViewImportTip = "Press to view intended import file.";
inline constexpr const char* CabImportFile = "Import File";
inline constexpr const char* CabImportFileTip = "Press to import specified ADIF file.";
inline constexpr const char* CabCancel = "Cancel";
inline constexpr const char* CabSelectImport = "Select Import File";
inline constexpr const char* CabImportFilter = "CABRILLO files (*.log)|*.log|All Files (*.*)|*.*";
inline constexpr const char* CabImportViewTitle = "CABRILLO Import File Display";
inline constexpr const char* CabVerifyCaption = "Import Verification:";
inline constexpr const char* CabVerifyLog = "The log being imported is for '%s' contest!\n\n";
inline constexpr const char* CabVerifyEvaluated = "It can be imported, but will be evaluated as for '%s' contest.\n\n";
inline constexpr const char* CabVerifyContinue = "             Continue?";
inline constexpr const char* CabUnknownContest = "UNKNOWN";
inline constexpr const char* CabImportBadLines = "The file %s was not imported:\n\n%s";
inline constexpr const char* CabImportCannotRead = "Cannot read the file %s!";
inline constexpr const char* CabImportNoContacts = "The file %s holds no contacts to import.";
inline constexpr const char* CabImportCaption = "Import Cabrillo Log File";
inline constexpr const char* CabImportLineTooLong = "line too long";
}  // namespace texts
