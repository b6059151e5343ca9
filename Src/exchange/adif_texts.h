// Messages, captions, labels and file lines of the ADIF export and import,
// exactly as the operator and the file see them.
#pragma once

namespace texts {

// The dialog.
inline constexpr const char* AdifTitle = "ADIF File I/O";
inline constexpr const char* AdifHeading = "ADIF  Format  File  Import/Export";
inline constexpr const char* AdifImportHeading = "Import from ADIF File";
inline constexpr const char* AdifImportFrom = "Import from?:";
inline constexpr const char* AdifMatchingShort = "Matching records?:";
inline constexpr const char* AdifMatchingLong = "Records matching call sign,\n band, date, and time?:";
inline constexpr const char* AdifImportPath = "Path and name of file to import:";
inline constexpr const char* AdifImportPathTip = "Specify full path to file and file extension.";
inline constexpr const char* AdifBrowse = "Browse";
inline constexpr const char* AdifBrowseTip = "Press to find required ADIF file.";
inline constexpr const char* AdifViewImport = "View Import";
inline constexpr const char* AdifViewImportTip = "Press to view intended import file.";
inline constexpr const char* AdifImportButton = "Import File";
inline constexpr const char* AdifImportButtonTip = "Press to import specified ADIF file.";
inline constexpr const char* AdifExportHeading = "Export to ADIF File";
inline constexpr const char* AdifExportName = "File Name for Export:";
inline constexpr const char* AdifExportNameDefault = "ADIFEXP";
inline constexpr const char* AdifExportNameTip = "Specify file name for export.";
inline constexpr const char* AdifOverwriteNote = "(Any existing ADIF file by that name will be over-written!)";
inline constexpr const char* AdifCreateButton = "Create File";
inline constexpr const char* AdifCreateButtonTip = "Press to create ADIF export file.";
inline constexpr const char* AdifExportAllNote =
    "Check this check box to export ALL\ncontacts. Otherwise only contacts not\nexported previously will be exported "
    "this\ntime OR ALL contacts from specified\ndate (inclusive) if present.";
inline constexpr const char* AdifExportAll = "Export ALL Contacts";
inline constexpr const char* AdifExportAllTip = "Check to export ALL contacts.";
inline constexpr const char* AdifExportFromDate = "Export from date (YYYY-MM-DD):";
inline constexpr const char* AdifWarning =
    "WARNING: DO NOT use this export\nas log submission for any contest!\n\nIt is NOT in appropriate format for\nany "
    "contest and does not contain\nall the necessary information\nfor a submission log.";
inline constexpr const char* AdifPurpose =
    "This export is intended for transfer of contact data to a\nmaster log for a multi station group\nAND/OR to your "
    "normal station log if you want it to also\ninclude your contest contacts.";
inline constexpr const char* AdifCancel = "Cancel";
inline constexpr const char* AdifCancelTip = "Press to exit without creating file.";
inline constexpr const char* AdifSelectImport = "Select Import File";
inline constexpr const char* AdifWildcard = "ADIF files (*.adi;*.ADI)|*.adi;*.ADI|All Files (*.*)|*.*";
inline constexpr const char* AdifImportView = "Import File Display";
inline constexpr const char* AdifExportView = "Exported ADIF File";
inline constexpr const char* AdifSettingsGroup = "/Import%d/";
inline constexpr const char* AdifHelpPage = "adif.htm";

// The export.
inline constexpr const char* AdifBadStartDate = "Invalid Start Date specification!";
inline constexpr const char* AdifExportCaption = "Export Verification:";
inline constexpr const char* AdifCannotCreate = "Cannot Open/Create ADIF Export File!";
inline constexpr const char* AdifCreateCaption = "Create ADIF Export File";
inline constexpr const char* AdifExportDone = "Export to file\n\n";
inline constexpr const char* AdifExportDoneTail = "\n\nin ADIF format!";
inline constexpr const char* AdifViewQuestion = "\n\n      View Export File?";
inline constexpr const char* AdifExportDoneCaption = "Contest ADIF Export";
inline constexpr const char* AdifExportedMark = "Exp";
inline constexpr const char* AdifDefaultName = "ADIEXP";
inline constexpr const char* AdifExtension = ".ADI";

// Header lines of the export file ("\n" becomes CR LF in the file).
inline constexpr const char* AdifHeaderProgram = "ADIF Export from: %s\n\n";
inline constexpr const char* AdifHeaderCount = "Exported  %d  records from\n   logbook source:  %s\n   on (UTC): %s  %.02d:%.02d\n\n";
inline constexpr const char* AdifHeaderRights = "Copyright (C) the Quon developers; free to pass on with the contacts it holds.\n";
inline constexpr const char* AdifHeaderContact = "Support: %s   Web: %s\n\n";

// The import.
inline constexpr const char* AdifOtherContest = "The file being imported is for '%s' contest!\n\n";
inline constexpr const char* AdifOtherContestEval = "%sIt can be imported, but will be evaluated as for '%s' contest.\n\n";
inline constexpr const char* AdifContinue = "             Continue?";
inline constexpr const char* AdifImportCaption = "Import Verification:";
inline constexpr const char* AdifNoHeader = "No <End of Header> found - no log data to import!";
inline constexpr const char* AdifNoHeaderCaption = "Import Verification.";
inline constexpr const char* AdifImporting = "Please wait, importing...";
inline constexpr const char* AdifCounts =
    "Number of Records:\n\nin File: %d,  Rejected: %d,  Duplicate: %d,  Imported; %d,  Replaced: %d,  Unknown Data: %d";
inline constexpr const char* AdifCountsCaption = "Import Confirmation.";
inline constexpr const char* AdifUnknownContest = "UNKNOWN";
inline constexpr const char* AdifImportedMark = "Imp";
// %s the file as typed.
inline constexpr const char* AdifCannotOpen = "Cannot open the ADIF file\n\n%s\n\nNothing was imported.";
inline constexpr const char* AdifCannotOpenCaption = "Import Verification.";

// The list of rejected records under the counts.
inline constexpr const char* AdifRejectedHeading = "\n\nRejected records:";
// Record number, line, call (may be empty), reason.
inline constexpr const char* AdifRejectedLine = "\n  record %d (line %d)  %s  %s";
inline constexpr const char* AdifRejectedMore = "\n  ... and %d more";
inline constexpr const char* AdifNoCall = "no call";
inline constexpr const char* AdifNoBand = "no known band or frequency";
inline constexpr const char* AdifNoDate = "no qso_date";
inline constexpr const char* AdifBadDate = "bad qso_date";
inline constexpr const char* AdifNoTime = "no time_on";
inline constexpr const char* AdifBadTimeOn = "bad time_on";
inline constexpr const char* AdifBadTimeOff = "bad time_off";
inline constexpr const char* AdifNoEnd = "record not ended by <eor>";
inline constexpr const char* AdifValueTooLong = "a value too long to store";

}  // namespace texts
