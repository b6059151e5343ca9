// Exchange parsers: small value classes whose constructors split and check
// the received (or sent) exchange of one contact.  They report nothing
// themselves; the caller reads `ok` (or IsValid) and the normalised parts.
//
// The mode argument is the operating-mode label of the contact ("CW ", "DIG",
// "SSB", "FM " ...).  CW and digital contacts carry three-digit reports
// (default "599"), every other mode two-digit ones (default "59").  A number
// is a text of decimal digits with an optional leading sign; "trimmed" means
// without trailing white space.
#pragma once

#include <wx/string.h>

// Signal report followed by a serial number, padded to `width` digits.
class RptSerial {
public:
    // Report and serial typed together ("599123", "12").
    RptSerial(const wxString& text, const wxString& mode, int width);
    // Report and serial in separate fields.
    RptSerial(const wxString& reportText, const wxString& serialText, const wxString& mode, int width);

    wxString GetReport() const { return report; }
    wxString GetSerial() const { return serial; }

    bool ok = false;
    wxString report;
    wxString serial;
    int isCwDig = 0;
};

// Report, serial and a category suffix ("P", "M", "Q" or any two characters).
class RptSerialCat {
public:
    RptSerialCat(const wxString& text, const wxString& mode, int width);
    // Separate fields; "Q" alone is not a suffix here.
    RptSerialCat(const wxString& reportText, const wxString& serialWithSuffix, const wxString& mode, int width);

    wxString GetReport() const { return report; }
    wxString GetExchange() const { return exchange; }

    bool ok = false;
    wxString report;
    wxString exchange;  // padded serial followed by the suffix
};

// Report and serial, then a branch after '/', ',' or a blank.
class RptSerialBranch {
public:
    RptSerialBranch(const wxString& text, const wxString& mode, int width);

    wxString GetReport() const { return report; }
    wxString GetSerial() const { return serial; }
    wxString GetBranch() const { return branch; }

    bool ok = false;
    bool hasBranch = false;
    wxString report;
    wxString serial;
    wxString branch;  // two characters; a number is printed with two digits
};

// A typed code or exchange as the rules see it: blanks around it removed,
// upper case ("ma " is "MA").
wxString TypedCode(const wxString& text);
// The code after the report's leading digits, without the blanks around it
// ("599 MA" gives "MA").
wxString CodeAfterReport(const wxString& exchange);

// ARRL DX and ARRL 10 m: a state or province for the American side, a power
// (or serial) for DX stations.  The exchange is taken as TypedCode gives it,
// and a code counts only as a whole code of its list ("EI" or "NW" are none).
class ArrlExch {
public:
    ArrlExch(const wxString& countryName, const wxString& exchangeText, const wxString& mode, bool tenMetre);

    bool IsValid() const;
    wxString GetReport() const;
    wxString GetNumber() const;

    wxString country;
    wxString exchange;
    int isCwDig = 0;
    int side = 0;  // 0 DX; 1 USA or Canada; 2 USA, Canada, Alaska, Hawaii or Mexico (10 m)
};

// Report followed by a zone, a society abbreviation or a VK shire code.
class RptZone {
public:
    // IARU: ITU zone 1..75 or a society abbreviation.
    RptZone(const wxString& text, const wxString& mode);
    // CQ zone (1..40 with the limit flag) or any number without it.
    RptZone(const wxString& text, const wxString& mode, bool cqZoneLimit);
    // VK Shires: a shire code (flag set) or a CQ zone (flag clear).  Only
    // "CW " counts as a three-digit mode here.
    RptZone(bool shire, const wxString& text, const wxString& mode);

    wxString GetReport() const { return reportText; }
    wxString GetZone() const { return zoneText; }

    bool ok = false;
    int report = 0;
    int zone = 0;
    wxString reportText;
    wxString zoneText;
    int isCwDig = 0;
};

// JIDX: report followed by a prefecture (1..40 at home) or CQ zone (1..50).
class JidxExch {
public:
    JidxExch(const wxString& text, const wxString& mode);

    wxString GetReport() const { return reportText; }
    wxString GetNumber() const { return numberText; }

    bool ok = false;
    int report = 0;
    int number = 0;
    wxString reportText;
    wxString numberText;
    int isCwDig = 0;
};

// SP DX: a serial number, or a Polish province letter.
class SpdxExch {
public:
    SpdxExch(int numericSide, const wxString& text, const wxString& mode);

    bool IsValid() const;
    wxString GetReport() const;
    wxString GetNumber() const;

    int numeric = 0;
    wxString exchange;
    int isCwDig = 0;
};
