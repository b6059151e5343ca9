// The memory an import leaves behind, given back before the re-score that
// follows it: the pass's large blocks are mappings of their own, so memory
// the import freed but the process still holds would be held beside them.
#pragma once

class wxSQLite3Database;

// Empties the pages `db` keeps of the log (read again as they are needed)
// and hands the freed memory of the process back to the system.
void GiveBackImportMemory(wxSQLite3Database& db);
