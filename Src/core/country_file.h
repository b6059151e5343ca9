// The country database "DXCC.db3" of the working folder as lookups read it:
// read once into memory (every prefix and whole call with its entities in
// name order) and read again when it changes (another file in its place, a
// new last-write time or size, or an import of "Prefix.txt").  A missing
// file reads as none, without a report; a file that cannot be read (not a
// database, damaged, without the country table, or another program's) is
// reported once, naming the file and what is wrong.  Nothing here parses a
// call: the entities of a call are found by the country database (dxccdb.h).
#pragma once

#include <wx/string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class wxSQLite3Database;

// One entity row of a prefix: its candidate text without a zone, with the
// CQ zone and with the ITU zone ("Australia (Oc)", "Australia (Oc) 30"),
// in UTF-8 as stored, and its name as stored (the order of the entities of
// one key).  Many prefixes share these texts: the index keeps each once.
struct CountryEntry {
    const std::string* texts[3] = {};
    const std::string* name = nullptr;
};

// Every prefix and whole call of the file, exactly as stored, with its
// entity rows in name order (rows of one name in row order).
struct CountryIndex {
    std::unordered_map<std::string, std::vector<CountryEntry>> byKey;
    std::unordered_set<std::string> texts;  // what the entries point to

    CountryIndex() = default;
    CountryIndex(const CountryIndex&) = delete;
    CountryIndex& operator=(const CountryIndex&) = delete;

    const std::string* Keep(std::string text) { return &*texts.insert(std::move(text)).first; }

    const std::vector<CountryEntry>* Find(const std::string& key) const
    {
        const auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : &it->second;
    }
    const std::vector<CountryEntry>* Find(const wxString& key) const { return Find(std::string(key.utf8_str())); }

    // The entities of the longest prefix of `key` that has any, the key's
    // trailing white space left out at each length: VK3ABC tries VK3ABC,
    // VK3AB, VK3A, VK3 and VK.  Null when none has.
    const std::vector<CountryEntry>* FindLongest(wxString key) const
    {
        std::string bytes(key.utf8_str());
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
        if (ascii) {
            // One byte a character: shortened in place, no conversions.
            for (bytes.erase(bytes.find_last_not_of(" \t\n\v\f\r") + 1); !bytes.empty();
                 bytes.pop_back(), bytes.erase(bytes.find_last_not_of(" \t\n\v\f\r") + 1))
                if (const std::vector<CountryEntry>* entries = Find(bytes))
                    return entries;
            return nullptr;
        }
        for (key.Trim(true); !key.empty(); key.RemoveLast().Trim(true))
            if (const std::vector<CountryEntry>* entries = Find(key))
                return entries;
        return nullptr;
    }
};

// The index of "DXCC.db3" in the working folder as it is now; null when the
// file is missing or cannot be read.  A file that cannot be read is reported
// once for each state of it; without `tell` it is not, and is read again
// (and reported) by the next call.
std::shared_ptr<const CountryIndex> CurrentCountryIndex(bool tell = true);

// The file was written by an import: its rows are read again at the next
// lookup, even within the same tick of the file system's clock.
void NoteCountryFileImported();

// Tells the operator that the country file at `path` cannot be used: another
// program's (`foreign`, `what` its mark) or what is wrong with it.
void TellCountryFileUnreadable(const wxString& path, bool foreign, const wxString& what);

// The mark of a database as the operator is shown it ("0x...").
wxString ApplicationIdText(wxSQLite3Database& db);

// While one lives, every lookup uses the country file as it was when the
// first of them began, without asking the system again, and the country of
// a call asked again is not worked out again (up to a bound of calls
// remembered): a pass over the whole log sees one country file from its
// first contact to its last.  Holds may nest.
class CountryFileHold {
public:
    CountryFileHold();
    ~CountryFileHold();
    CountryFileHold(const CountryFileHold&) = delete;
    CountryFileHold& operator=(const CountryFileHold&) = delete;
};

// Whether a hold lives; the country found under it for a key (call and
// flags), and a country to remember for one.  Outside a hold nothing is
// found or remembered.
bool CountryFileHeld();
bool FoundUnderHold(const std::string& key, wxString& country);
void RememberUnderHold(const std::string& key, const wxString& country);

// Whether the country database in the working folder is there and can be
// read (a damaged one is reported once).
bool DxccAvailable();

// Reads the country database of the working folder through, as the start
// does on a thread of its own; the first lookup takes what it read when the
// file is unchanged (and waits for it when it is not read yet).  A file that
// cannot be read is left to the first lookup to read and report.
void ReadCountryIndex();

// "DXCC.db3" in the working folder.
wxString DxccDbPath();
