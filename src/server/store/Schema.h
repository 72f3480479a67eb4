// The store's tables.
#pragma once

namespace mirrowen::server {

class Database;

// Makes the tables in an empty database. Throws StoreError for one of another version.
void prepareSchema(Database& database);

} // namespace mirrowen::server
