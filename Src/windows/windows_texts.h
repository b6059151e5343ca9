// Captions, labels, messages and file lines of the log windows (statistics,
// all-log and worked-stations windows), exactly as the operator sees them.
#pragma once

namespace wintexts {

// --- Statistics window ------------------------------------------------------
inline constexpr const char* StatTitle = "Statistics Window";
// A control label in wxWidgets takes a single ampersand as the mark of a keyboard mnemonic, so the
// doubled one here is what makes the label show one "&".
inline constexpr const char* StatHeadingScaled = "Contacts(Red) && Scaled Points(Green) per Hour";
inline constexpr const char* StatHeadingMults = "Contacts(Red) && Multipliers(Green) per Hour";
inline constexpr const char* StatHeadingOperating = "Contacts(Red) && Points(Green) per OPERATING hour";
inline constexpr const char* StatHeadingPoints = "Contacts(Red) && Points(Green) per Hour";
inline constexpr const char* StatBandsBox = "Bands on Display";
inline constexpr const char* StatOneBandBox = "Band on Display";
inline constexpr const char* StatScaleCheck = "\"All\" Score Scale";
inline constexpr const char* StatNoDisplay = "No Useful Display Available";
inline constexpr const char* StatBandHf = "HF";
inline constexpr const char* StatBandVhf = "VHF+";
inline constexpr const char* StatBandAll = "All";

// The chart.
inline constexpr const char* ChartCaptionDays = "Days of contest underlined in blue.";
inline constexpr const char* ChartCaptionActive = "Active hours underlined in blue.";
inline constexpr const char* ChartCaptionHours = "Hours of active contest underlined in blue.";
inline constexpr const char* ChartContacts = "Contacts";
// Not doubled as in the headings above: a lone "&" suits text that is drawn, while as a control
// label it would be taken for a mnemonic mark.
inline constexpr const char* ChartAmpersand = "&";
inline constexpr const char* ChartPoints = "Points";
inline constexpr const char* ChartMults = "Mlts";
inline constexpr const char* ChartScore = "Score";
// Label k reads 4 * k, padded with blanks to three characters: index 6 is " 24" and index 12, the
// last, is " 48". The array has a fixed size, so an entry taken out without lowering the 13 would
// leave a null pointer at the end.
inline constexpr const char* const ChartBinLabels[13] = {"  0", "  4", "  8", " 12", " 16", " 20", " 24",
                                                         " 28", " 32", " 36", " 40", " 44", " 48"};

// --- All-log window ----------------------------------------------------------
inline constexpr const char* VLogTitle = "All Log Window";
inline constexpr const char* VLogBandsBox = "Bands on Display";
inline constexpr const char* VLogModeBox = "Mode on Display";
inline constexpr const char* VLogOrderBox = "List order";
inline constexpr const char* VLogAll = "All";
inline constexpr const char* VLogHf = "HF";
inline constexpr const char* VLogVhf = "VHF+";
inline constexpr const char* VLogSelected = "Selected";
inline constexpr const char* VLogLog = "Log";
// VLogChoices writes its defaults as literals, "Phone" for the mode and "Time" for the order. A
// text changed here or in VLogOrderItems has to be changed there too, or the default matches no
// item.
inline constexpr const char* VLogModeItems[4] = {"CW", "Digital", "Phone", "All"};
inline constexpr const char* VLogOrderItems[3] = {"Call", "Band", "Time"};
// The trailing blanks belong to the text, so a comparison with a trimmed contest name would not
// match it.
inline constexpr const char* NoContestName = "(Select Contest)         ";

// Column labels of the all-log grid.
inline constexpr const char* ColDate = "Date";
inline constexpr const char* ColTime = "Time";
// The line break splits the label over two lines of the grid header; VLogGrid sets its column
// label height to 30.
inline constexpr const char* ColFreqBand = "Freq/\nBand";
inline constexpr const char* ColMode = "Mode";
inline constexpr const char* ColCallSign = "Call\nSign";
inline constexpr const char* ColExchSent = "Exch\nSent";
inline constexpr const char* ColExchRcvd = "Ecvh\nRcvd";
inline constexpr const char* ColRstSent = "RS(T)\nSent";
inline constexpr const char* ColRstRcvd = "RS(T)\nRcvd";
inline constexpr const char* ColPoints = "Pts";
inline constexpr const char* ColNameComment = "Name/Comment";
inline constexpr const char* ColNewPrefix = "New\nPrfx";
inline constexpr const char* ColDistBrngZq = "Dist/\nBrng";
inline constexpr const char* ColWLctr = "W Lctr/Cmnt";
// Differs from ColDistBrng's near twin ColDistBrngZq only in where the line breaks: here the slash
// opens the second line, there it closes the first.
inline constexpr const char* ColDistBrng = "Dist\n/Brng";
inline constexpr const char* ColALctr = "A Lctr";
inline constexpr const char* ColTxPower = "Tx Pwr";
inline constexpr const char* ColNewShire = "New\nShire";
inline constexpr const char* ColNewZone = "New\nZone";
inline constexpr const char* ColNewCtry = "New\nCtry";
inline constexpr const char* ColNewOblast = "New\nOblast";
inline constexpr const char* ColNewState = "New\nSate";
inline constexpr const char* ColNewCountry = "New\nCountry";
inline constexpr const char* ColNewProvince = "New\nProvince";
inline constexpr const char* ColNewStatProv = "New\nStat/Prov";
inline constexpr const char* ColContinent = "Cont";
inline constexpr const char* ColMult = "Mult";
inline constexpr const char* ColTimeOn = "Time\nOn";
inline constexpr const char* ColTimeOff = "Time\nOff";
inline constexpr const char* ColComments = "Comments";
inline constexpr const char* RussiaAntarctic = "Russia [Antarctic]";
inline constexpr const char* Antarctica = "Antarctica";

// --- Worked-stations window -------------------------------------------------
inline constexpr const char* WrkdTitle = "Worked Stations List";
inline constexpr const char* WrkdBandsBox = "Bands on Display";
inline constexpr const char* WrkdModesBox = "Modes on Display";
// The station log's mode box.
inline constexpr const char* WrkdModeBox = "Mode on Display";
inline constexpr const char* WrkdCanWork = "CanWrk";
inline constexpr const char* WrkdExport = "Export";
inline constexpr const char* WrkdCallSign = "Call Sign";
// The choices of this window are values as well as labels. ModeFilter and BandFilter in
// worked_model.cpp compare the chosen item with literals such as "Except", "Phone" or "VHF+", and
// a choice they do not know filters nothing. A text changed here alone would therefore list all
// contacts without any error.
inline constexpr const char* WrkdAll = "All";
inline constexpr const char* WrkdHf = "HF";
inline constexpr const char* WrkdVhf = "VHF+";
inline constexpr const char* WrkdExcept = "Except";
inline constexpr const char* WrkdSelected = "Selected";
// Serves two boxes: as a mode choice it means the main window's mode, and as the single band item
// of the one-band list it means the main window's band.
inline constexpr const char* WrkdLog = "Log";
inline constexpr const char* WrkdCw = "CW";
inline constexpr const char* WrkdSsb = "SSB";
inline constexpr const char* WrkdPhone = "Phone";
inline constexpr const char* WrkdFm = "FM";
inline constexpr const char* WrkdDig = "DIG";

// Marking legends by style (index = style; empty = none).
inline constexpr const char* MarkingLegends[10] = {
    "",
    "(..)  Worked in this half hour",
    "(..)  Worked in this hour",
    "(..)  Worked in these 2 hours",
    "(..)  Wrkd in current 3 hour block",
    "",
    "(..)  Wrkd less than 1 hour ago",
    "(..)  Wrkd less than 2 hours ago",
    "(..)  Wrkd less than 3 hours ago",
    "(..)  Worked today",
};
// Takes the place of the legend when the list has no rule for the marking style asked for
// (BuilderImplementsStyle); nothing is marked then.
inline constexpr const char* MarkingNotImplemented = "Marking style not implemented!";

// The export.
inline constexpr const char* WorkedTextFile = "worked.txt";
inline constexpr const char* WorkedCsvFile = "worked.csv";
// The two failure messages repeat the file names as plain text, so renaming WorkedTextFile or
// WorkedCsvFile means changing the message too.
inline constexpr const char* WorkedTextFailed = "Cannot Open/Create output file!: worked.txt";
inline constexpr const char* WorkedCsvFailed = "Cannot Open/Create output file!: worked.csv";
inline constexpr const char* WorkedOutputCaption = "Worked List Output";

}  // namespace wintexts
