// make_shire <shires.csv> <Shire.db3>
//
// Builds the shire reference database from a text list, one shire a line:
//   code,name,state
// The state is ACT, NSW, Vic, Qld, SA, WA, Tas or NT (any case).  Lines
// starting with '#', empty lines and a first line "code,name,state" are
// skipped; a field may be written in double quotes ("" inside for a quote).
// The database is written to a temporary file beside the target and renamed
// over it only when every line was good, so a bad list leaves the old file.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One accepted line of the list, with its texts already trimmed and its state replaced by the
// spelling and number from StateTexts.
struct Shire {
    std::string code, name, stateName;
    int stateId;
    int line;
};

// The state texts the program shows, in call-area order (VK1 .. VK8).
const char* const StateTexts[8] = {"ACT", "NSW", "Vic", "Qld", "SA ", "WA ", "Tas", "NT "};

// Also strips the carriage return that getline leaves on lines with Windows endings. Text made of
// blanks alone gives an empty string.
std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::string Upper(std::string s)
{
    // The character is taken as unsigned because toupper is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Splits one CSV line; false when a quoted field is not closed.
bool SplitCsv(const std::string& line, std::vector<std::string>& fields)
{
    fields.clear();
    std::string field;
    bool quoted = false;
    // Outside quotes a comma ends the field; inside them it is plain text. So VK1,"Upper,
    // ""Old""",ACT gives three fields, the second being: Upper, "Old".
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    // Steps over the second quote of the pair, which would otherwise be taken as
                    // the closing one.
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so it is added here. A line ending in a comma
    // therefore gets an empty last field.
    fields.push_back(field);
    return !quoted;
}

// Both sides are trimmed and put in upper case, so "sa" finds the padded "SA " at index 4. Gives
// -1 for an unknown state.
int StateIndex(const std::string& state)
{
    const std::string wanted = Upper(Trim(state));
    for (int i = 0; i < 8; ++i)
        if (Upper(Trim(StateTexts[i])) == wanted)
            return i;
    return -1;
}

// A bad line is reported and skipped but reading goes on, so one run shows the faults of the whole
// list. On false the vector may already hold the good lines, and the caller must not use it.
bool ReadList(const char* path, std::vector<Shire>& shires)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "make_shire: cannot read " << path << "\n";
        return false;
    }
    std::set<std::string> codes;
    std::string line;
    int number = 0;
    bool good = true;
    while (std::getline(in, line)) {
        // Counted before any line is skipped, so the numbers in the messages match the file.
        ++number;
        const std::string text = Trim(line);
        if (text.empty() || text[0] == '#')
            continue;
        std::vector<std::string> fields;
        if (!SplitCsv(text, fields) || fields.size() != 3) {
            std::cerr << path << ":" << number << ": expected code,name,state\n";
            good = false;
            continue;
        }
        // Has to come before the length check, which would reject "code" for its four characters.
        if (Upper(Trim(fields[0])) == "CODE" && Upper(Trim(fields[2])) == "STATE")
            continue;  // the header line
        Shire s;
        s.code = Trim(fields[0]);
        s.name = Trim(fields[1]);
        s.line = number;
        const int state = StateIndex(fields[2]);
        if (s.code.size() != 3) {
            std::cerr << path << ":" << number << ": the code must have 3 characters: " << s.code << "\n";
            good = false;
            continue;
        }
        if (s.name.empty()) {
            std::cerr << path << ":" << number << ": no name\n";
            good = false;
            continue;
        }
        if (state < 0) {
            std::cerr << path << ":" << number << ": unknown state: " << Trim(fields[2]) << "\n";
            good = false;
            continue;
        }
        // insert reports whether the code was new. Lines rejected above never get here, so their
        // codes do not count as listed.
        if (!codes.insert(s.code).second) {
            std::cerr << path << ":" << number << ": the code " << s.code << " is listed twice\n";
            good = false;
            continue;
        }
        s.stateName = StateTexts[state];
        // The number is the index plus one: Vic at index 2 is stored as 3. Reordering StateTexts
        // would change the numbers in the database.
        s.stateId = state + 1;
        shires.push_back(s);
    }
    return good;
}

bool Exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::cerr << "make_shire: " << (error ? error : "database error") << "\n";
        // SQLite allocates the message, so it must be released with sqlite3_free, which accepts
        // null.
        sqlite3_free(error);
        return false;
    }
    return true;
}

// Expects a path without an earlier database, since CREATE TABLE fails if the table exists; main
// removes the temporary file first. On false a partial file may remain for the caller to delete.
bool WriteDatabase(const std::string& path, const std::vector<Shire>& shires)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::cerr << "make_shire: cannot create " << path << "\n";
        // A failed open can still leave a handle, which has to be closed too.
        sqlite3_close(db);
        return false;
    }
    // The chain stops at the first failing statement. BEGIN comes last, so the inserts share one
    // transaction instead of a commit for each row.
    bool good = Exec(db, "PRAGMA journal_mode = DELETE;") &&
                Exec(db,
                     "CREATE TABLE shireTbl ( shire_rowId INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "shire_shireCode TEXT, shire_shireName TEXT, shire_stateName TEXT, shire_stateId INTEGER );") &&
                Exec(db, "CREATE INDEX shire_Code_Idx ON shireTbl ( shire_shireCode );") && Exec(db, "BEGIN;");
    // Stays null when the setup or the prepare fails; finalizing null does nothing, so the
    // clean-up below serves both paths.
    sqlite3_stmt* insert = nullptr;
    if (good &&
        sqlite3_prepare_v2(db,
                           "INSERT INTO shireTbl ( shire_shireCode, shire_shireName, shire_stateName, shire_stateId ) "
                           "VALUES ( ?, ?, ?, ? );",
                           -1, &insert, nullptr) != SQLITE_OK)
        good = false;
    for (const Shire& s : shires) {
        if (!good)
            break;
        sqlite3_bind_text(insert, 1, s.code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, s.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, s.stateName.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 4, s.stateId);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            std::cerr << "make_shire: " << sqlite3_errmsg(db) << "\n";
            good = false;
        }
        // A statement that has been stepped must be reset before new values can be bound for the
        // next shire.
        sqlite3_reset(insert);
    }
    // Must come before the close, which fails with a busy error while a statement is still open.
    // After a failed insert COMMIT is skipped, and closing the database rolls the open transaction
    // back.
    sqlite3_finalize(insert);
    good = good && Exec(db, "COMMIT;");
    if (sqlite3_close(db) != SQLITE_OK)
        good = false;
    return good;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_shire <shires.csv> <Shire.db3>\n";
        return 2;
    }
    std::vector<Shire> shires;
    if (!ReadList(argv[1], shires))
        return 1;

    const std::string target = argv[2];
    // Placed beside the target so that both are on the same file system, which rename needs to
    // replace the old file in one step.
    const std::string temporary = target + ".tmp";
    // Clears what an interrupted run may have left. The result is ignored because normally there
    // is no such file.
    std::remove(temporary.c_str());
    if (!WriteDatabase(temporary, shires)) {
        std::remove(temporary.c_str());
        return 1;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::perror("make_shire: rename");
        std::remove(temporary.c_str());
        return 1;
    }
    std::cout << "make_shire: " << shires.size() << " shires written to " << target << "\n";
    return 0;
}
