// Texts of the band, mode, option and serial-number rules the main window's
// commands call: the serial warning, the labels the band and mode rules
// compare against, and the debug names of their refresh requests.  Copied
// exactly, blanks included.  shell/command_texts.h adds the windows' own.
#pragma once

namespace command_texts {

// The serial-number warning.
inline constexpr const char* SerialWarning =
    "WARNING: The entered number is less than the last number used!!\n\n"
    "There will be duplicate sent numbers in your log.\n\nContinue?";
inline constexpr const char* SerialWarningCaption = "Set Serial Number Warning!";

// A contact refused because its sequence has sent its last number.
inline constexpr const char* SerialsUsedUp =
    "The serial number 2147483647 has already been sent: it is the last one.\n\n"
    "This contact is not logged. Set a serial number (it will be sent again) "
    "or log the contact in a new contest folder.";
inline constexpr const char* SerialsUsedUpCaption = "Serial Numbers Used Up";

// Band and mode labels.
inline constexpr const char* EchoLinkBand = " E/Lnk";
inline constexpr const char* VoipMode = "VoIP";
inline constexpr const char* DigMode = "DIG";

// Debug names of refresh requests made by the band, mode and option rules.
inline constexpr const char* RefreshRadioRange = "QuonFrame::OnRadioBox 1";
inline constexpr const char* RefreshRadioBand = "QuonFrame::OnRadioBox BAND";
inline constexpr const char* RefreshRadioModeRdc = "QuonFrame::OnRadioBox MODE RDC";
inline constexpr const char* RefreshRadioModeOther = "QuonFrame::OnRadioBox MODE Othr";
inline constexpr const char* RefreshRadioModeAadx = "QuonFrame::OnRadioBox MODE AADX";
inline constexpr const char* RefreshCheckBox1 = "QuonFrame::OnCheckBox 1";
inline constexpr const char* RefreshCheckBox2 = "QuonFrame::OnCheckBox 2";
inline constexpr const char* RefreshCheckBoxEchoLink = "QuonFrame::OnCheckBox ELnk";
inline constexpr const char* RefreshShireChoice = "QuonFrame::OnShireChoice";
inline constexpr const char* RefreshSpListChoice = "QuonFrame::OnSPListChoice";

}  // namespace command_texts
