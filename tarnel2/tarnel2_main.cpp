// tarnel2: the SQL link. A DDE server through which a client logs in to a
// database, sends commands and fetches rows as text.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/paths.h"
#include "platform/dde_transport.h"
#include "tarnel2/batch_loop.h"
#include "tarnel2/dde_spreadsheet.h"
#include "tarnel2/link_server.h"
#include "tarnel2/link_session.h"
#include "tarnel2/main_window.h"
#include "tarnel2/sqlite_backend.h"
#include "tarnel2/sqlserver_backend.h"
#include "tarnel2/status_view.h"

namespace {

const char kHelp[] =
    "Usage: tarnel2 [--batch] [--backend sqlite|sqlserver] [--data-dir DIR]\n"
    "               [--unscramble-shift N]\n"
    "\n"
    "Serves DDE application SQL_Ombrelux, topic SQL: clients poke UserName, Pswd,\n"
    "Server, Dbase and Xstr1 to Xstr8, and request the database steps (Connect,\n"
    "Dbcmd, Dbsqlexec, Dbresults, Row, ...; see docs/tarnel2.md).\n"
    "\n"
    "  --batch               no window: serve until SIGTERM or SIGINT and write\n"
    "                        what the window would show to stdout\n"
    "  --backend sqlite      the embedded database (default): database X is X.db\n"
    "                        in the data directory\n"
    "  --backend sqlserver   SQL Server: Server names a configured server or\n"
    "                        HOST:PORT\n"
    "  --data-dir DIR        the embedded databases' directory (default: the\n"
    "                        tarnel2 folder of the data directory, with pubs.db)\n"
    "  --unscramble-shift N  what Xstr7's characters are lowered by into Xstr8 (3)\n"
    "\n"
    "The DDE sockets are in $QUORIX_DDE_DIR, else $XDG_RUNTIME_DIR/quorix-dde,\n"
    "else /tmp/quorix-dde-UID.\n"
    "Exit status: 0 after a normal end, 1 when it cannot serve, 2 for wrong use.\n";

// Returns the exit status for wrong use, so main can print the reason and leave in one statement.
int usage(const std::string& why) {
  std::fprintf(stderr, "tarnel2: %s (see tarnel2 --help)\n", why.c_str());
  return 2;
}

// Accepts decimal digits only, so a sign or a space is refused.
bool readShift(const std::string& text, int& out) {
  // At most three digits reach stoi, which therefore cannot overflow or throw. "300" passes this
  // test and is refused by the range check below, after `out` has been set.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  out = std::stoi(text);
  return out <= 255;
}

}  // namespace

// Reads the options, finds the DDE directory, builds the session and the server over it, listens,
// and then runs one of the two loops until it ends. Failures before the loop return at once with 1
// or 2.
int main(int argc, char** argv) {
  bool batch = false;
  std::string backend = "sqlite";
  std::string dataDirectory;
  int shift = quorix::kDefaultUnscrambleShift;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // An option that needs a value but comes last matches no branch below, so it is reported as an
    // unexpected argument.
    const bool hasValue = i + 1 < argc;
    // Options are handled from left to right: a wrong one before --help ends the program first.
    if (option == "--help") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (option == "--batch") {
      batch = true;
    } else if (option == "--backend" && hasValue) {
      backend = argv[++i];
      if (backend != "sqlite" && backend != "sqlserver")
        return usage("unknown backend \"" + backend + "\"");
    } else if (option == "--data-dir" && hasValue) {
      dataDirectory = argv[++i];
    } else if (option == "--unscramble-shift" && hasValue) {
      if (!readShift(argv[++i], shift)) return usage("--unscramble-shift needs 0 to 255");
    } else {
      return usage("unexpected argument \"" + option + "\"");
    }
  }
  if (dataDirectory.empty()) dataDirectory = quorix::systemDirectory() + "tarnel2";

  std::string error;
  const std::string ddeDirectory = quorix::ddeDirectory(error);
  if (ddeDirectory.empty()) {
    std::fprintf(stderr, "tarnel2: %s\n", error.c_str());
    return 1;
  }
  // These locals are destroyed in reverse order, so the server goes before the session and the
  // spreadsheet it was given.
  quorix::LinkSettings settings;
  settings.unscrambleShift = shift;
  // The spreadsheet has ten seconds for each answer.
  quorix::DdeSpreadsheet spreadsheet(ddeDirectory, 10000);
  // Captures `backend` and `dataDirectory` by reference; both live until main returns, longer than
  // the session that gets the factory.
  const quorix::BackendFactory factory = [&](quorix::DbMessageSink& sink) {
    return backend == "sqlite" ? quorix::makeSqliteBackend(dataDirectory, sink)
                               : quorix::makeSqlServerBackend(sink);
  };
  quorix::LinkSession session(settings, factory, spreadsheet);
  quorix::LinkServer server(settings, session, spreadsheet);
  // Listening comes before either loop, so a directory that cannot be served ends with status 1
  // and no window or output lines.
  if (!server.listen(ddeDirectory, error)) {
    std::fprintf(stderr, "tarnel2: %s\n", error.c_str());
    return 1;
  }
  // Built after the session, which supplies the backend's description.
  const std::string banner = std::string("SQL Ombrelux: DDE ") + quorix::kLinkApplication + " " +
                             quorix::kLinkTopic + " on the " + session.backendDescription();
  // Builds the lines anew on each call, so they show the settings and reply of that moment.
  const auto lines = [&] { return quorix::statusLines(settings, session.lastReply(), banner); };
  int status;
  if (batch) {
    // One printer serves the whole batch run, because it remembers what it has printed; a new one
    // per call would repeat every line.
    quorix::StatusPrinter printer;
    status = quorix::runBatch(server, [&] { printer.print(lines()); });
  } else {
    status = quorix::runWindow(argc, argv, server, lines);
  }
  // Both loops come through here, so the session is shut down before the locals are destroyed, and
  // the loop's status is still what main returns.
  session.shutDown();
  return status;
}
