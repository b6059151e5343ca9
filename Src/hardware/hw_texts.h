// Texts of the station hardware (I/O boards, transverters, aerial relay and
// rotator port) exactly as the operator sees them, and their settings keys.
#pragma once

namespace hwtexts {

// Transverter table settings.
inline constexpr const char* TransverterKeyFormat = "/Transverters/Trvtr%d";
// A word, not a flag, and it is case-sensitive when compared: "inverted" is a different value.
inline constexpr const char* PolarityInverted = "Inverted";
inline constexpr const char* PolarityNormal = "Normal";
// The trailing blanks belong to the text. Both labels are seven characters long, and a comparison
// without the blanks fails.
inline constexpr const char* Rig1Label = "Rx1    ";
inline constexpr const char* Rig2Label = "Rx2    ";
// A word in capitals, not a C++ bool: "true" does not compare equal to it.
inline constexpr const char* FmOnlyTrue = "TRUE";
inline constexpr const char* FmOnlyFalse = "FALSE";

// Transverter save checks.
inline constexpr const char* NoOffset = "No offset frequency specified for Transverter %d.";
// Holds no %d, unlike the row messages around it, so it takes no row number.
inline constexpr const char* NoTransverter = "At least one transverter must be configured!!";
// An offset that is no number of MHz within range (%d the row).
inline constexpr const char* BadOffset =
    "The offset frequency of Transverter %d must be a number of MHz from -1000000 to 1000000.";
// The limits in this text equal MaxOffsetTenths of rig_convert.h: 1000000 MHz is 10000000000 units
// of 100 Hz. Changing that constant means changing the wording here and in BadOffset.
inline constexpr const char* BadStoredOffset =
    "The offset frequency stored for Transverter %d is not a number of MHz from -1000000 to 1000000.\n\n"
    "That transverter is left out until its offset is set again.";
// The same for an offset written with a decimal comma ("144,5").
inline constexpr const char* BadOffsetComma =
    "The offset frequency of Transverter %d has a decimal comma:\nwrite it with a point (144.5, not 144,5).";
// The adjoining literals join into one string with a single %d for the row. Written with the
// point, 144.5 MHz stands for 1445000 units of 100 Hz.
inline constexpr const char* BadStoredOffsetComma =
    "The offset frequency stored for Transverter %d has a decimal comma:\nit must be written with a point "
    "(144.5, not 144,5).\n\n"
    "That transverter is left out until its offset is set again.";
inline constexpr const char* ConfigErrorCaption = "Configuration Error!";

// Numato board discovery.
inline constexpr const char* PortsFile = "ports.txt";
inline constexpr const char* NumatoMaker = "Numato";
// Shown when ports.txt cannot be opened or written. A written list without a Numato line is no
// failure: discovery then returns an empty port name and adds no note.
inline constexpr const char* UnableToList = "Unable to list COM ports!";
// The port name is appended directly, so the trailing blank is the separator.
inline constexpr const char* NumatoFoundOn = "Numato GPIO Board found on: ";
// SetUpGPIO8Board uses this text twice: for the red note in the dialog and for ReportSysError,
// together with the port's own error.
inline constexpr const char* UnableToOpenPort = "Unable to open port!";
inline constexpr const char* UnableToGetOpenCom = "Unable to get open COM port!";
// Answers PortSetup::CannotRead, and the next text answers CannotSet, so the operator can tell
// which half of the line set-up failed.
inline constexpr const char* UnableToGetConfig = "Unable to get port configuration!";
inline constexpr const char* UnableToSetConfig = "Unable to set port configuration!";
// Discovery reports a failed write with this text. PollGPIO8Board gives no message in that case
// and simply tries again at the next poll.
inline constexpr const char* UnableToWrite = "Unable to write to port!";
// Means that the answer to "ver" was empty when the read ended; a partial answer does not raise
// it.
inline constexpr const char* UnableToRead = "Unable to read from port!";
inline constexpr const char* VersionPrefix = "Ver:   ";
// Also a return value: SetUpGPIO8Board gives it in place of a port name, so a caller has to test
// for it before opening the result as a port.
inline constexpr const char* DiscoveryError = "Error";
inline constexpr const char* DiscoverySource = "SetUpGPIO8Board";

// Numato commands.
inline constexpr const char* NumatoVer = "ver\r";
// FF is hexadecimal for eight set bits, one for each line of the board, and the carriage return
// ends the command.
inline constexpr const char* NumatoIoMask = "gpio iomask FF\r";
// A set bit makes its line an input, so FF turns the eight lines into inputs.
inline constexpr const char* NumatoIoDir = "gpio iodir FF\r";
// PollGPIO8Board parses the answer to this command, while PrepareGPIO8Board sends it with readBack
// and drops the answer.
inline constexpr const char* NumatoReadAll = "gpio readall\r";

// Board library names (the shared library standing for each is named in
// the README) and the names their operations are bound by.
inline constexpr const char* Top16LibraryName = "top16.dll";
inline constexpr const char* RelayLibraryName = "super4.dll";

// Aerial relay set-up.
inline constexpr const char* AntennaGroup = "/Antenna/";
// The file name is written out here and does not follow a change of RelayLibraryName.
inline constexpr const char* RelayLoadFailed = "Loading of super4.dll library failed.";
inline constexpr const char* RelayLinkList = "Linking to ListRelays routine failed ";
inline constexpr const char* RelayLinkSet = "Linking to SetRelays routine failed. ";
inline constexpr const char* RelayLinkVersion = "Linking to dllVersion routine failed.";
inline constexpr const char* RelayAborted = "\n\n Aerial polarisation switching aborted!\n\n";
inline constexpr const char* RelayNotFound = "Super4 USB Relay board not found or not working!";
// The same words as RelayAborted, but indented by six blanks instead of one.
inline constexpr const char* RelayNotFoundAborted = "\n\n      Aerial polarisation switching aborted!\n\n";
inline constexpr const char* RelayErrorCaption = "Antenna Switching Initialisation Error!";
inline constexpr const char* AerialVert = "Aerial: Vert";
inline constexpr const char* AerialHoriz = "Aerial: Horiz";

// The transverter dialog.
inline constexpr const char* TrnvtTitle = "Transverter Configuration";
inline constexpr const char* BoardTop16 = "TcTec Top16 IO";
inline constexpr const char* BoardNumato = "Numato GPIO 8-bit";
inline constexpr const char* AutoStart = "Auto Start";
// First line of a two-line heading, with HeadTop16B below it. The blanks place the words over
// their columns, so trimming them shifts the heading.
inline constexpr const char* HeadTop16A = "             Inp     Out      FM";
inline constexpr const char* HeadTop16B = "Trvtr    Code   Code   Only";
inline constexpr const char* HeadNumatoA = "             Inp";
inline constexpr const char* HeadNumatoB = "Trvtr    Code";
inline constexpr const char* HeadRightA = "                    Offset (MHz)           Band/Notes";
// A negative offset makes HzToKilohertz invert the dial: 28.5 MHz with an offset of -173 MHz gives
// 144.5 MHz.
inline constexpr const char* HeadRightB = "Radio       (-ve for DownConv)      (for ref)";
inline constexpr const char* InpCode = "Inp.Code";
inline constexpr const char* PolarityLabel = "   Polarity:";
inline constexpr const char* NormalBox = "Normal:";
inline constexpr const char* NormalNote = "   5v -> 1\n   0v -> 0";
inline constexpr const char* InvertedBox = "Inverted:";
inline constexpr const char* InvertedNote = "   0v -> 1\n   5v -> 0";
inline constexpr const char* SaveOnly = "Save Only";
inline constexpr const char* SaveOnlyTip = "Press to only save configuration.";
// In a wxWidgets label a doubled ampersand shows as one; a single one would mark a shortcut key.
inline constexpr const char* SaveEnable = "Save && Enable";
inline constexpr const char* SaveEnableTip = "Press to save config and start transverter control.";
inline constexpr const char* Disable = "Disable";
inline constexpr const char* DisableTip = "Press to end transverter control.";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* CancelTip = "Press to cancel configuration.";
inline constexpr const char* NoRigServer = "OmniRig is not operational!";
inline constexpr const char* Rig2Note = "Make sure all used radios are setup in OmniRig!";
inline constexpr const char* NoNumato = "No Numato GPIO Board found on any COM Port!";
inline constexpr const char* NoNumatoHelp = "Make sure that the board has been installed correctly (press <F1> key for help)";
inline constexpr const char* NoNumatoUsb = "AND that it is connected to a USB port!";
// Needs two int arguments, while Top16Library::dllversion returns a single int.
inline constexpr const char* DllVersion = "DLL Version:  %d.%d";
inline constexpr const char* Top16InUse = "Top16 IO Module in use:";
inline constexpr const char* ShouldBe = "It Should be:";
inline constexpr const char* RestartQuon = "Re-start Quon and repeat transverter configuration!";
inline constexpr const char* NoTop16 = "NO Top16 IO Module found!";
inline constexpr const char* Top16NotLoaded = "Top16 .dll library could not be loaded!";
// The sentence runs on through the next two texts, so the three make sense only in this order.
inline constexpr const char* Top16NotLoaded2 = "IF the library was supposed to be found,";
inline constexpr const char* Top16NotLoaded3 = "make sure that the drivers for the FTDI USB chip have been installed";
inline constexpr const char* Top16NotLoaded4 = "AND that the 'top16.dll' file is present in the  Quon install folder!";
inline constexpr const char* Top16Found = "Top16 IO Module(s) found:";
inline constexpr const char* NoTop16a = "IF a module was supposed to be found,";
inline constexpr const char* NoTop16b = "make sure that the module is connected to a USB port.";
inline constexpr const char* TrnvtHelpPage = "trnsvrtr.htm";

// The aerial dialog.
inline constexpr const char* ApscoTitle = "Antenna Polarisarion Switching Configuration";
inline constexpr const char* Select = "Select";
inline constexpr const char* Interface = "Interface";
inline constexpr const char* Usb = "USB";
inline constexpr const char* SelectVertical = "Select Vertical";
inline constexpr const char* PolarisationModes = "Polarisation Modes";
// Has no trailing blank, unlike the label "FM " from RigModeOf, so the two do not compare equal.
// "DIG" is the same in both places.
inline constexpr const char* Fm = "FM";
inline constexpr const char* Dig = "DIG";
inline constexpr const char* Frequencies = "Frequencies (KHz)";
inline constexpr const char* FrequenciesNote = "(Separate with spaces or commas.)";
inline constexpr const char* Save = "Save";
inline constexpr const char* SaveTip = "Press to save configuration.";
inline constexpr const char* CancelExitTip = "Press to exit without saving.";

// Start-up.
inline constexpr const char* RestartingXvtr = "Please wait, restarting Transverter mapping...";

// Rotator port.
inline constexpr const char* BearingFile = "bearing.cfg";
inline constexpr const char* UnableToOpenCom = "Unable to open COM port!";
// Carries the path through %s, whereas UnableToOpenCom is complete as it stands.
inline constexpr const char* UnableToOpenComPath = "Unable to open COM port:  <%s>";
inline constexpr const char* BearingSource = "CnfgBrgPort";

}  // namespace hwtexts
