// The memory an import leaves behind, given back before the re-score that
// follows it.
#pragma once

class wxSQLite3Database;

// Empties the pages `db` keeps of the log (read again as they are needed),
// so that the re-score that follows takes their memory for its own.
void GiveBackImportMemory(wxSQLite3Database& db);
