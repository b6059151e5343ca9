// Builds the country database "DXCC.db3" from a country file in cty.dat form.
//
// The country file holds one block per entity: a header line
//   Name:  CQ:  ITU:  Cont:  Lat:  Lon:  UTC:  PrimaryPrefix:
// followed by a comma-separated alias list ended by ';'.  An alias is a
// prefix, or a whole call when it starts with '='; it may carry the marks
// "(cq)" and "[itu]" (zone overrides), "<lat/lon>", "{cont}" (continent
// override) and "~tz~".
//
// Each alias becomes one row of dxccTbl: the prefix or call (without '='),
// the entity name, the continent ("Eu", "Oc", "As", "Af", "An" in mixed case;
// "NA" and "SA" as they are), the ITU and CQ zone of the alias (an override
// wins over the entity's; two digits) and the supplied-row type "1".
//
// A lookup takes the longest match of prefixes and whole calls alike, so a
// whole-call row also answers for every longer call that begins with it.  A
// whole-call row is therefore written only where the prefixes do not already
// give its entity, continent and zones, when no prefix row is spelled the
// same, and when it has at least five characters; whole calls holding '/'
// are never looked up and are left out.
//
// Entities whose primary prefix starts with '*' are on the WAE or CQ lists
// only, not DXCC entities: they are left out, so a call of theirs falls back
// by longest prefix (or by its whole-call row, which the country file also
// lists under the DXCC entity) to the DXCC entity it belongs to.
#pragma once

#include <string>

// Reads `ctyPath` and writes the database at `dbPath`, marked as this
// program's: it is built in a temporary file beside the target and renamed
// over it.  On failure the
// target is left as it was, false is returned and `error` (when given)
// receives a one-line reason.
bool BuildDxccDatabase(const std::string& ctyPath, const std::string& dbPath, std::string* error);

// The entity name as the program spells it: the country file's name mapped
// where the program relies on another spelling, '(' and ')' turned into
// '[' and ']'.
std::string DxccEntityName(const std::string& countryFileName);

// A continent code of the country file or of ADIF ("EU", "OC", "AS", "AF",
// "AN", "NA", "SA", blanks around it allowed) as the program stores it in
// `continent`; false for any other text.
bool StoredContinent(const std::string& code, std::string& continent);
