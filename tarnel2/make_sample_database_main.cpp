// Builds a database file from an SQL script: make_sample_database SCRIPT DB.
// The file is made afresh, so a changed script never meets old tables.
#include <sqlite3.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Returns 0 when the database is in place, 1 when reading, building or renaming failed, and 2 for
// a wrong argument count.
int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::puts(
        "Usage: make_sample_database SCRIPT DATABASE\nRuns the SQL script into a new database "
        "file.");
    return 0;
  }
  if (argc != 3) {
    std::fputs("Usage: make_sample_database SCRIPT DATABASE\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "make_sample_database: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream script;
  script << in.rdbuf();
  const std::string target = argv[2];
  // The script runs on a side file that takes the target's name at the end, so a failing script
  // leaves an existing database as it was.
  const std::string building = target + ".new";
  // SQLite would open a leftover side file with its tables still in it.
  std::remove(building.c_str());
  sqlite3* db = nullptr;
  char* error = nullptr;
  const bool ok = sqlite3_open(building.c_str(), &db) == SQLITE_OK &&
                  sqlite3_exec(db, script.str().c_str(), nullptr, nullptr, &error) == SQLITE_OK;
  // The message must be printed before the close, as sqlite3_errmsg reads from the connection. If
  // the open failed, error is still null.
  if (!ok) std::fprintf(stderr, "make_sample_database: %s\n", error ? error : sqlite3_errmsg(db));
  sqlite3_free(error);
  sqlite3_close(db);
  if (!ok || std::rename(building.c_str(), target.c_str()) != 0) {
    std::remove(building.c_str());
    return 1;
  }
  return 0;
}
