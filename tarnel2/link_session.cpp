/*
 * Turns a requested item name into a database or spreadsheet step and returns its reply as text.
 * perform hands the name to performStep, whose steps take their arguments from the settings, not
 * from the request, so a client pokes those first. Messages from the backend land in the same
 * settings until Msgmsg, Dblmsg or Sysmsg takes them. Connect makes the login record that Dbopen
 * needs, and Getexcel must open the spreadsheet and set the start cell before Txtdump can send
 * rows there.
 */
#include "tarnel2/link_session.h"

#include <cctype>

#include <cstdlib>
#include "tarnel2/item_names.h"

#include "tarnel2/dblib_types.h"
#include "tarnel2/value_text.h"

namespace quorix {

namespace {

constexpr char kDatabase[] = "pubs";
constexpr char kEndOfRows[] = "\x1a";

std::string yesNo(bool ok) { return ok ? "T" : "F"; }

// "R<row>C<column>" after the "!" of a spreadsheet reference.
bool parseCell(std::string_view cell, int& row, int& column) {
  // Reads one letter and its digits, moving `at` past them. Six digits at most keep the number
  // within an int; a seventh is left over and fails the next check. "R12C3" gives row 12 and
  // column 3, while "R12C3:R4C5" is refused because text remains.
  const auto number = [&](char letter, std::size_t& at, int& out) {
    if (at >= cell.size() || std::toupper(static_cast<unsigned char>(cell[at])) != letter)
      return false;
    const std::size_t start = ++at;
    while (at < cell.size() && std::isdigit(static_cast<unsigned char>(cell[at])) && at - start < 6)
      ++at;
    if (at == start) return false;
    out = std::atoi(std::string(cell.substr(start, at - start)).c_str());
    return true;
  };
  std::size_t at = 0;
  return number('R', at, row) && number('C', at, column) && at == cell.size();
}

}  // namespace

LinkSession::LinkSession(LinkSettings& settings, const BackendFactory& makeBackend,
                         Spreadsheet& spreadsheet)
    : settings_(settings), backend_(makeBackend(*this)), spreadsheet_(spreadsheet) {
  backend_->initialise();
}

LinkSession::~LinkSession() { shutDown(); }

void LinkSession::shutDown() {
  if (backend_->initialised()) backend_->exitLibrary();
}

void LinkSession::serverMessage(const std::string& text) {
  settings_.userMessage = fitBuffer(text, kMessageSize);
}

void LinkSession::libraryError(const std::string& text, const std::string& systemText) {
  settings_.libraryError = fitBuffer(text, kMessageSize);
  // An error without a system cause leaves the earlier system text in place, so Sysmsg may return
  // the text of an older error than Dblmsg does.
  if (!systemText.empty()) settings_.systemError = fitBuffer(systemText, kMessageSize);
}

std::string LinkSession::perform(std::string_view item) {
  reply_ = fitBuffer(performStep(item), kReplySize);
  return reply_;
}

// Steps call this before they touch the connection. On failure it also leaves a text for Dblmsg,
// so the client can learn why it got a plain "F" or 0.
bool LinkSession::needConnection() {
  if (backend_->connected()) return true;
  libraryError("No connection is open.", "");
  return false;
}

std::string LinkSession::performStep(std::string_view item) {
  // Item names match in any case; a name that matches none of the steps falls through to the final
  // "0".
  const auto is = [&](std::string_view name) { return sameItemName(item, name); };
  const auto xstr = [&](int number) { return settings_.xstr(number); };
  if (is("Test")) return "Test";
  if (is("Connect")) return connect();
  if (is("Dbopen")) return openConnection();
  if (is("Dbuse")) return yesNo(needConnection() && backend_->use(kDatabase));
  if (is("Dbcmd")) return yesNo(needConnection() && backend_->addCommand(xstr(1)));
  if (is("Dbsqlexec")) return yesNo(needConnection() && backend_->execute());
  if (is("Dbresults")) return std::to_string(needConnection() ? backend_->results() : kDbFail);
  if (is("Dbrows")) return std::to_string(needConnection() ? backend_->returnsRows() : kDbFail);
  if (is("Dbnextrow")) return std::to_string(needConnection() ? backend_->nextRow() : kDbFail);
  // Without a connection the count is -1, which keeps it apart from a count of 0 rows.
  if (is("Dbcount")) return std::to_string(needConnection() ? backend_->rowCount() : -1);
  if (is("Dbfreebuf")) {
    if (backend_->connected()) backend_->freeBuffer();
    return "T";
  }
  if (is("SetOpt"))
    return yesNo(needConnection() &&
                 backend_->setOption(std::atoi(xstr(1).c_str()), settings_.xstr(2)));
  if (is("Dbconvert")) return convertColumn();
  if (is("Row")) return row();
  if (is("Fastins")) return fastInsert();
  if (is("Getexcel")) return getSpreadsheet();
  if (is("Txtdump")) return dumpToSpreadsheet();
  if (is("Dbexit")) {
    // Ending the library's use drops its connections; the next Connect
    // starts it again.
    if (backend_->initialised()) backend_->exitLibrary();
    return "T";
  }
  if (is("Msgmsg")) return takeMessage(settings_.userMessage);
  if (is("Dblmsg")) return takeMessage(settings_.libraryError);
  if (is("Sysmsg")) return takeMessage(settings_.systemError);
  if (is("Clearmsg")) {
    settings_.userMessage.clear();
    settings_.libraryError.clear();
    settings_.systemError.clear();
    return "0";
  }
  return "0";
}

std::string LinkSession::takeMessage(std::string& buffer) {
  // The text is copied before the buffer is cleared, so a message is handed out once and a second
  // request gets an empty reply.
  std::string text = buffer;
  buffer.clear();
  return text;
}

// The reply tells how far it got: "F" for no library or login record, "1" when the server could
// not be opened, "2" when the database could not be selected, "T" when all went well. After "2"
// the connection is not closed here.
std::string LinkSession::connect() {
  if (!backend_->initialised() && !backend_->initialise()) return "F";
  if (backend_->connected()) backend_->close();
  // The new login record replaces (and frees) the last one.
  if (!backend_->newLogin()) return "F";
  backend_->setLoginField(kLoginUser, settings_.userName);
  backend_->setLoginField(kLoginPassword, settings_.password);
  if (!backend_->open(settings_.server)) return "1";
  return backend_->use(kDatabase) ? "T" : "2";
}

std::string LinkSession::openConnection() {
  // Without a login record there is nothing to open a connection with.
  if (!backend_->initialised() || !backend_->hasLogin()) {
    libraryError("No login record: Connect first.", "");
    return "F";
  }
  if (backend_->connected()) backend_->close();
  return yesNo(backend_->open(settings_.xstr(1)));
}

std::string LinkSession::convertColumn() {
  const int type = datatypeOfName(settings_.xstr(2));
  // The type name is checked first, so an unknown one gives "0" even without a connection; a known
  // one without a connection gives an empty text.
  if (type == 0) return "0";
  if (!needConnection()) return "";
  const int column = std::atoi(settings_.xstr(1).c_str());
  return valueText(type, backend_->columnData(column), backend_->columnLength(column));
}

std::string LinkSession::rowText() {
  std::string text;
  const int columns = backend_->columnCount();
  for (int column = 1; column <= columns; ++column) {
    const int type = backend_->columnType(column);
    // Columns of other types have no text here.
    if (convertibleDatatype(type)) {
      const std::string value =
          valueText(type, backend_->columnData(column), backend_->columnLength(column));
      text.append(value, 0, kColumnTextLimit);
    }
    // The tab follows each column, the last and the unconvertible ones too, so positions stay
    // aligned: "a", an unconvertible column and "b" give a, two tabs, b and a tab.
    text += '\t';
  }
  return text;
}

std::string LinkSession::row() {
  if (!needConnection()) return kEndOfRows;
  // A failed fetch ends the client's row loop as the last row does; the
  // cause is left for "Dblmsg".
  if (backend_->nextRow() != kDbRegularRow) return kEndOfRows;
  return rowText();
}

std::string LinkSession::fastInsert() {
  if (!needConnection()) return "F";
  const bool sent = backend_->addCommand(settings_.xstr(1)) && backend_->execute();
  if (!sent) return "F";
  const int result = backend_->results();
  // Rows the command returns are read and dropped until nextRow gives something other than a
  // regular row.
  while (backend_->nextRow() == kDbRegularRow) {
  }
  return yesNo(result > 0);
}

std::string LinkSession::getSpreadsheet() {
  const std::string& reference = settings_.xstr(1);
  const std::size_t bang = reference.find('!');
  int row = 0, column = 0;
  // The order of the tests matters: the text after "!" is cut out only once a "!" is known to
  // exist with a name before it. "Sheet1!R2C3" opens the topic "Sheet1" and starts at row 2,
  // column 3.
  if (bang == std::string::npos || bang == 0 ||
      !parseCell(std::string_view(reference).substr(bang + 1), row, column))
    return "F";
  if (!spreadsheet_.open(reference.substr(0, bang))) return "F";
  startRow_ = row;
  startColumn_ = column;
  return "0";
}

std::string LinkSession::dumpToSpreadsheet() {
  if (!spreadsheet_.isOpen()) return "F";
  if (!needConnection()) {
    // The conversation is ended here as it is after a dump, so each Txtdump that finds it open
    // needs a new Getexcel afterwards.
    spreadsheet_.end();
    return "F";
  }
  const int columns = backend_->columnCount();
  std::string chunk;
  int rows = 0;
  bool ok = true;
  const auto send = [&] {
    // The end corner lies one row and one column past the data, as each line ends in a tab and a
    // line break. Ten rows of three columns from R5C2 go to R5C2:R15C5, and the next chunk starts
    // at row 15.
    const std::string range = "R" + std::to_string(startRow_) + "C" + std::to_string(startColumn_) +
                              ":R" + std::to_string(startRow_ + rows) + "C" +
                              std::to_string(startColumn_ + columns);
    ok = spreadsheet_.poke(range, chunk);
    startRow_ += rows;
    rows = 0;
    chunk.clear();
  };
  // A failed fetch stops the loop just as the last row does, so the reply depends on the pokes
  // alone.
  while (ok && backend_->nextRow() == kDbRegularRow) {
    const std::string line = rowText() + "\r\n";
    // Sent before it would grow past the chunk, so no poke exceeds it
    // unless one row alone does.
    if (!chunk.empty() && chunk.size() + line.size() > kSpreadsheetChunk) send();
    // A refused poke ends the dump; the row just fetched is not sent.
    if (!ok) break;
    chunk += line;
    ++rows;
  }
  // Sends the rows still gathered when the fetching ends. With no rows at all nothing is poked and
  // the reply is "T".
  if (ok && !chunk.empty()) send();
  spreadsheet_.end();
  return yesNo(ok);
}

}  // namespace quorix
