// A call sign as the operator typed it, split into its parts.
#pragma once

#include <wx/string.h>

class arCall {
public:
    arCall() = default;
    explicit arCall(const wxString& text) { ParseCall(text); }
    arCall& operator=(const wxString& text);
    arCall& operator=(const char* text);  // null counts as empty
    arCall(const arCall& other);
    arCall& operator=(const arCall& other);

    wxString GetCallSign() const { return callSign; }
    wxString GetCall() const { return call; }
    wxString GetBaseCall() const { return baseCall; }
    wxString GetPrefix() const { return prefix; }
    bool IsEmpty() const { return call.empty(); }

    void ParseCall(const wxString& text);
    bool IsValid() const;
    wxString WpxPrefix();
    wxString VkCallArea() const;
    bool IsVk() const;
    bool IsZl() const;
    bool IsVkZlPacific();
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
