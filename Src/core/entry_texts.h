// Texts of the entry-field and logging-window rules: warnings, the debug
// names of refresh requests, and the lines about other contacts.  Copied
// exactly, blanks included.
#pragma once

namespace texts {

// Warnings of the VK Shires received exchange.
inline constexpr const char* WarnShireRequired = "WARNING: [RS(T)] + Shire required!";
inline constexpr const char* WarnInvalidReport = "WARNING: Invalid RS(T)!";
inline constexpr const char* WarnInvalidZone = "WARNING: Invalid CQ Zone!";
inline constexpr const char* WarnInvalidReportOrZone = "WARNING: Invalid RS(T)  or CQ Zone!";
inline constexpr const char* WarnZoneRequired = "WARNING: [RS(T)] + CQ Zone required!";

// Debug names of refresh requests made by the entry handlers.
inline constexpr const char* RefreshOnCallSign = "QuonFrame::OnCallSign";
inline constexpr const char* RefreshOnTextEnter = "QuonFrame::OnTextEnter";
inline constexpr const char* RefreshOnButtonSave = "QuonFrame::OnButtonSave";
inline constexpr const char* RefreshNmbRcvdRdc = "QuonFrame::OnNmbRcvd RDC";
inline constexpr const char* RefreshNmbRcvdArrl = "QuonFrame::OnNmbRcvd ARRL";
inline constexpr const char* RefreshNmbRcvdArrl10 = "QuonFrame::OnNmbRcvd ARRL10";
inline constexpr const char* RefreshNmbRcvdSpdx = "QuonFrame::OnNmbRcvd SPDX";
inline constexpr const char* RefreshNmbRcvdUadx = "QuonFrame::OnNmbRcvd UADX";
inline constexpr const char* RefreshNmbRcvdDflt = "QuonFrame::OnNmbRcvd DFLT";
inline constexpr const char* RefreshNameLocator = "QuonFrame::OnNameCmnt 2";
inline constexpr const char* RefreshNameCategory = "QuonFrame::OnNameCmnt 1a";
inline constexpr const char* RefreshLgngOnSize = "LgngChild::OnSize";

// The logging window's lines about other contacts.
inline constexpr const char* OtherContactsFor = "Other Contacts for:  ";
inline constexpr const char* OtherContactsCount = "  (%d)";
inline constexpr const char* OtherContactsHeader = "Band     Mode  Time    Sent   Rcvd";
inline constexpr const char* OtherLocatorLine = "Lctr:  %s  (Brng: %s)\n";
inline constexpr const char* OtherCommentLead = "Cmnt: ";
inline constexpr const char* CanWorkInTitle = "Can Work on Bands (in):";
inline constexpr const char* CanWorkTitle = "Can Work on Bands:";
inline constexpr const char* CanWorkNow = "%s(now) ";
inline constexpr const char* CanWorkIn = "%s(%d) ";

}  // namespace texts
