#include "core/db_identity.h"

#include <wx/wxsqlite3.h>

DbOwner ReadDbOwner(wxSQLite3Database& db)
{
    const int id = db.ExecuteScalar(wxT("PRAGMA application_id;"));
    if (id == QuonApplicationId)
        return DbOwner::Ours;
    return id == 0 ? DbOwner::Unmarked : DbOwner::Foreign;
}

void MarkDbOurs(wxSQLite3Database& db)
{
    db.ExecuteUpdate(wxString::Format(wxT("PRAGMA application_id = %d;"), static_cast<int>(QuonApplicationId)));
}
