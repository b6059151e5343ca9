// A call sign as the operator typed it, split into its parts: the call
// without portable, mobile and QRP designators, the home call, a portable
// prefix and the mobile and QRP flags.  A small value built on the stack;
// it never rejects a text (IsValid is the shape test).  The country
// database tells a portable prefix written before the call (VK9N/W1ABC)
// from a home call (W1ABC/VK2); without it, or when it cannot be read (which
// it reports once), the whole text stays the call.
#pragma once

#include <wx/string.h>

#include <string_view>

// Whether a text can be a call sign at all: blanks around it aside, a home
// call of the shape IsValid tests, made of letters and digits and ending
// with a letter (a suffix ends with a letter: VK3ABC, 9M2XX, 4U1UN, but not
// "VK123", "DL1", "12A3", "AB" or "123"; a suffix longer than four
// characters is letters only: VK100WIA, but not two calls run together as
// "VK123DL1AB"), with at most a portable prefix
// before it ("DL/VK3ABC") and portable parts after it ("VK3ABC/P",
// "VK3ABC/4", "W1ABC/VK2"), each of letters and digits.  Log QSO of every
// contest refuses any other call, and the re-score marks a stored one as a
// contact that does not count.  The second form reads stored UTF-8 bytes.
bool IsPossibleCallSign(const wxString& text);
bool IsPossibleCallSignUtf8(std::string_view bytes);

class arCall {
public:
    arCall() = default;
    explicit arCall(const wxString& text) { ParseCall(text); }
    arCall& operator=(const wxString& text);
    arCall& operator=(const char* text);  // null counts as empty
    // Copies the parts and flags, not the working fields.
    arCall(const arCall& other);
    arCall& operator=(const arCall& other);

    wxString GetCallSign() const { return callSign; }
    wxString GetCall() const { return call; }
    wxString GetBaseCall() const { return baseCall; }
    wxString GetPrefix() const { return prefix; }
    bool IsEmpty() const { return call.empty(); }

    void ParseCall(const wxString& text);
    bool IsValid() const;         // baseCall has the shape of a call sign
    wxString WpxPrefix();         // of prefix, else baseCall (trims baseCall)
    wxString VkCallArea() const;  // "VK" and the call area of an Australian call
    // An Australian call: of the call areas 1 to 8, or also of the external
    // territories (VK9, VK0) where `territoriesCount` (the contest's
    // descriptor says so: ContestDescriptor::vkTerritoriesAreVk).
    bool IsVk(bool territoriesCount = false) const;
    bool IsZl() const;
    bool IsVkZlPacific(bool vkTerritoriesCount = false);
    bool IsVkZlP29();

    static const char* const VkPrefixes;
    static const char* const ZlPrefixes;
    static const char* const PacificPrefixes;
    static const char* const ZlOtherPrefixes;

    wxString callSign;
    wxString call;
    wxString baseCall;
    wxString prefix;
    wxString firstPart;
    wxString secondPart;
    bool isMobile = false;
    bool isQrp = false;
};
