/*
 * Asks SQLite to free the cache memory this connection can spare.
 */
#include "core/import_memory.h"

#include "core/dbmngr.h"

#include <wx/wxsqlite3.h>
#include <sqlite3.h>

void GiveBackImportMemory(wxSQLite3Database& db) { sqlite3_db_release_memory(HandleOf(db)); }
