// A small TDS 7.x responder over the embedded database, for testing the
// SQL Server backend without a server: prelogin without encryption, a
// login accepted or refused (error 18456), batches answered with column
// metadata, rows and done, USE answered with an environment change. It
// listens on 127.0.0.1 only and writes the port it got to --port-file.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tarnel2/dblib_types.h"
#include "tarnel2/sqlite_values.h"
#include "ui/code_page.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The kPacket values are the first byte of a packet header; serve chooses its action by them, and
// send marks its packets with kPacketReply.
constexpr unsigned char kPacketBatch = 0x01;
constexpr unsigned char kPacketReply = 0x04;
constexpr unsigned char kPacketAttention = 0x06;
constexpr unsigned char kPacketLogin = 0x10;
constexpr unsigned char kPacketPrelogin = 0x12;
constexpr unsigned char kEncryptNotSupported = 0x02;
// Latin1_General_CI_AS: Windows-1252 text.
constexpr unsigned char kCollation[5] = {0x09, 0x04, 0xD0, 0x00, 0x34};

// Shared by all connection threads and not changed once main starts accepting. The directory and
// port file are required; a user or password not given stays empty and is compared as such.
struct Options {
  std::string dataDirectory;
  std::string user;
  std::string password;
  std::string portFile;
};

// Low byte first, whatever the host's order: 0x1234 is written as 34 12.
void put16(Bytes& out, unsigned v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
void put32(Bytes& out, std::uint32_t v) {
  for (int s = 0; s < 32; s += 8) out.push_back(static_cast<unsigned char>((v >> s) & 0xFF));
}
void put64(Bytes& out, std::uint64_t v) {
  for (int s = 0; s < 64; s += 8) out.push_back(static_cast<unsigned char>((v >> s) & 0xFF));
}
void putBytes(Bytes& out, const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  out.insert(out.end(), p, p + size);
}
// The index is not checked here, so callers make sure that at + 1 lies inside the buffer.
unsigned get16(const Bytes& in, std::size_t at) { return in[at] | (in[at + 1] << 8); }
std::uint32_t get32(const Bytes& in, std::size_t at) {
  return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) |
         (static_cast<std::uint32_t>(in[at + 3]) << 24);
}

// UTF-16LE from UTF-8 (characters beyond 16 bits become "?").
Bytes ucs2(const std::string& utf8) {
  Bytes out;
  // decodeUtf8 moves i past what it read, so the loop has no step of its own. A negative result,
  // like a character above 0xFFFF, is written as "?".
  for (std::size_t i = 0; i < utf8.size();) {
    const long ch = quorix::decodeUtf8(utf8, i);
    put16(out, ch < 0 || ch > 0xFFFF ? '?' : static_cast<unsigned>(ch));
  }
  return out;
}

std::string fromUcs2(const Bytes& in, std::size_t at, std::size_t chars) {
  std::string out;
  // Stops at the end of the buffer even if chars asks for more, and leaves out an odd last byte.
  for (std::size_t i = 0; i < chars && at + 2 * i + 1 < in.size(); ++i)
    quorix::appendUtf8(out, get16(in, at + 2 * i));
  return out;
}

void putBVarchar(Bytes& out, const std::string& utf8) {
  const Bytes text = ucs2(utf8);
  // The count is in 16-bit units, not bytes, and has one byte, so the text may have at most 255
  // units. "abc" becomes 3 followed by six bytes.
  out.push_back(static_cast<unsigned char>(text.size() / 2));
  putBytes(out, text.data(), text.size());
}

void putUsVarchar(Bytes& out, const std::string& utf8) {
  const Bytes text = ucs2(utf8);
  // The same form with a two-byte count, for texts such as error messages that may pass 255 units.
  put16(out, static_cast<unsigned>(text.size() / 2));
  putBytes(out, text.data(), text.size());
}

// A token with a 2-byte length after its type.
void putToken(Bytes& out, unsigned char type, const Bytes& body) {
  // The length comes before the body and counts bytes, so callers build the whole body first.
  out.push_back(type);
  put16(out, static_cast<unsigned>(body.size()));
  putBytes(out, body.data(), body.size());
}

// One client's session, run from start to end on its own thread. It owns the socket and the open
// database and closes both when destroyed, while the options are borrowed and must outlive it.
class Connection {
 public:
  Connection(int fd, const Options& options) : fd_(fd), options_(options) {}
  ~Connection() {
    if (db_ != nullptr) sqlite3_close(db_);
    ::close(fd_);
  }

  void serve() {
    unsigned char type = 0;
    Bytes message;
    // Every way out of this loop ends the connection: a closed socket, a malformed packet, a
    // refused login, a batch before login or an unknown packet type.
    while (readMessage(type, message)) {
      if (type == kPacketPrelogin) {
        prelogin();
      } else if (type == kPacketLogin) {
        if (!login(message)) return;
      } else if (type == kPacketBatch && loggedIn_) {
        batch(message);
      } else if (type == kPacketAttention) {
        // Messages are handled one after another, so a cancel is read after the running batch has
        // been answered in full; what remains is to acknowledge it with status 0x20.
        Bytes out;
        done(out, 0x20, 0);
        send(out);
      } else {
        return;
      }
    }
  }

 private:
  bool readAll(unsigned char* data, std::size_t size) {
    while (size > 0) {
      // recv may deliver less than was asked for, so this goes on until the size is met. End of
      // stream and an error both count as failure.
      const ssize_t got = ::recv(fd_, data, size, 0);
      if (got <= 0) return false;
      data += got;
      size -= static_cast<std::size_t>(got);
    }
    return true;
  }

  // One message: its packets up to the one marked last.
  bool readMessage(unsigned char& type, Bytes& message) {
    message.clear();
    for (;;) {
      unsigned char header[8];
      if (!readAll(header, sizeof header)) return false;
      // The packet length is high byte first, unlike the fields inside the payload, and includes
      // the 8 header bytes: 01 00 means 256, so 248 bytes of payload follow.
      const std::size_t length = (header[2] << 8) | header[3];
      // A smaller value would wrap around in the unsigned subtractions below.
      if (length < 8) return false;
      type = header[0];
      const std::size_t at = message.size();
      // Each packet's payload is appended, so a message split over several packets comes out in
      // one piece.
      message.resize(at + length - 8);
      if (!readAll(message.data() + at, length - 8)) return false;
      if ((header[1] & 0x01) != 0) return true;
    }
  }

  void send(const Bytes& payload) {
    const std::size_t chunk = 4096 - 8;
    std::size_t at = 0;
    // Splits the reply into packets of at most 4096 bytes. A payload of 5000 goes out as 4088 and
    // 912 bytes with header lengths 4096 and 920, and the second is marked last. Testing at the
    // end lets an empty payload still produce one closing packet.
    do {
      const std::size_t size = std::min(chunk, payload.size() - at);
      const bool last = at + size == payload.size();
      // The packet number is raised before use, so the first packet carries 1; it runs on across
      // replies and wraps from 255 to 0.
      Bytes packet{kPacketReply,
                   static_cast<unsigned char>(last ? 1 : 0),
                   static_cast<unsigned char>((size + 8) >> 8),
                   static_cast<unsigned char>((size + 8) & 0xFF),
                   0,
                   0,
                   ++packetId_,
                   0};
      packet.insert(packet.end(), payload.begin() + static_cast<std::ptrdiff_t>(at),
                    payload.begin() + static_cast<std::ptrdiff_t>(at + size));
      // Without MSG_NOSIGNAL, a client that has hung up would raise SIGPIPE and end the whole
      // process with all its other connections.
      if (::send(fd_, packet.data(), packet.size(), MSG_NOSIGNAL) < 0) return;
      at += size;
    } while (at < payload.size());
  }

  void prelogin() {
    // VERSION, ENCRYPTION, INSTOPT, THREADID, MARS, then their values.
    const unsigned char tokens[] = {0, 1, 2, 3, 4};
    const unsigned sizes[] = {6, 1, 1, 4, 1};
    Bytes out;
    // The values start after five 5-byte entries and the end mark, at 26. Adding the sizes gives
    // offsets 26, 32, 33, 34 and 38.
    unsigned offset = 5 * 5 + 1;
    for (int i = 0; i < 5; ++i) {
      out.push_back(tokens[i]);
      out.push_back(static_cast<unsigned char>(offset >> 8));
      out.push_back(static_cast<unsigned char>(offset & 0xFF));
      out.push_back(0);
      out.push_back(static_cast<unsigned char>(sizes[i]));
      offset += sizes[i];
    }
    out.push_back(0xFF);
    // These 13 bytes must follow the order and the sizes listed above, 6 + 1 + 1 + 4 + 1, or the
    // offsets already written point at the wrong value.
    const unsigned char values[] = {15, 0, 0x07, 0xD0, 0, 0, kEncryptNotSupported,
                                    0,  0, 0,    0,    0, 0};
    putBytes(out, values, sizeof values);
    send(out);
  }

  // field is the place of a pair in the fixed part of the message: the text's offset, then its
  // length in characters, hence the doubling. A pair that reaches past the message gives an empty
  // text.
  std::string loginText(const Bytes& in, std::size_t field, bool password) const {
    const std::size_t offset = get16(in, field);
    const std::size_t chars = get16(in, field + 2);
    if (offset + 2 * chars > in.size()) return {};
    if (!password) return fromUcs2(in, offset, chars);
    Bytes plain(in.begin() + static_cast<std::ptrdiff_t>(offset),
                in.begin() + static_cast<std::ptrdiff_t>(offset + 2 * chars));
    // The client swaps the halves of each byte and then applies XOR 0xA5, so this undoes the steps
    // in reverse order: 0xB3 becomes 0x16 and then 0x61, the letter "a".
    for (unsigned char& b : plain) {
      b ^= 0xA5;
      b = static_cast<unsigned char>((b << 4) | (b >> 4));
    }
    return fromUcs2(plain, 0, chars);
  }

  bool login(const Bytes& in) {
    // Guarantees that the fixed positions read below, the version at 4 and the pairs at 40 and 44,
    // are present.
    if (in.size() < 94) return false;
    // LOGIN7 carries the version little-endian; the login acknowledgement
    // gives it back in network order.
    version_ = get32(in, 4);
    const std::string user = loginText(in, 40, false);
    const std::string password = loginText(in, 44, true);
    Bytes out;
    // The refusal is sent before returning false, which makes serve hang up; the client thus
    // learns the reason before the connection closes.
    if (user != options_.user || password != options_.password) {
      error(out, 18456, 14, "Login failed for user '" + user + "'.");
      done(out, 0x02, 0);
      send(out);
      return false;
    }
    // A login starts in an empty database.
    sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr);
    // database_ is still empty here, so the change is reported as one from no name to master. That
    // name is not tied to a file: the open database is the one in memory.
    databaseChange(out, "master");
    Bytes collation{7, 5};
    putBytes(collation, kCollation, sizeof kCollation);
    collation.push_back(0);
    putToken(out, 0xE3, collation);
    Bytes ack{1};
    // Takes the highest byte first, so 0x74000004 is sent as 74 00 00 04.
    for (int s = 24; s >= 0; s -= 8) ack.push_back(static_cast<unsigned char>(version_ >> s));
    putBVarchar(ack, "Test responder");
    const unsigned char programVersion[] = {1, 0, 0, 0};
    putBytes(ack, programVersion, sizeof programVersion);
    putToken(out, 0xAD, ack);
    Bytes size{4};
    putBVarchar(size, "4096");
    putBVarchar(size, "4096");
    putToken(out, 0xE3, size);
    done(out, 0, 0);
    send(out);
    // Batches are accepted from here on, when version_ and the database are both in place.
    loggedIn_ = true;
    return true;
  }

  // The client's version decides several field widths: the count in done, the last number in
  // error, the field before each column's flags, and whether a batch begins with a header block.
  // Reply builders must ask this, as a wrong width shifts everything after it.
  bool modern() const { return version_ >= 0x72090002; }

  // Closes one result. The status is a set of bits: callers here pass 0x02 after an error, 0x10
  // when the count is meaningful and 0x01 when another result follows.
  void done(Bytes& out, unsigned status, std::uint64_t count) {
    out.push_back(0xFD);
    put16(out, status);
    put16(out, 0xC1);
    if (modern())
      put64(out, count);
    else
      put32(out, static_cast<std::uint32_t>(count));
  }

  void error(Bytes& out, std::uint32_t number, unsigned char severity, const std::string& text) {
    Bytes body;
    put32(body, number);
    body.push_back(1);
    body.push_back(severity);
    putUsVarchar(body, text);
    putBVarchar(body, "responder");
    putBVarchar(body, "");
    if (modern())
      put32(body, 1);
    else
      put16(body, 1);
    putToken(out, 0xAA, body);
  }

  // The message holds the new name and then the old one, so database_ is updated after both are
  // written.
  void databaseChange(Bytes& out, const std::string& name) {
    Bytes body{1};
    putBVarchar(body, name);
    putBVarchar(body, database_);
    database_ = name;
    putToken(out, 0xE3, body);
  }

  void batch(const Bytes& in) {
    std::size_t at = 0;
    // The first four bytes give the length of the header block, themselves included, which makes
    // it the offset of the SQL text. With 22 there, the text starts at byte 22. If the length
    // passes the end, the min below leaves zero characters.
    if (modern() && in.size() >= 4) at = get32(in, 0);  // the headers
    const std::string sql = fromUcs2(in, at, (in.size() - std::min(at, in.size())) / 2);
    Bytes out;
    std::string name;
    // USE and SET are picked out before SQLite sees the text, because it has neither statement.
    if (quorix::parseUseStatement(sql, name)) {
      use(out, name);
    } else if (sessionSetting(sql)) {
      done(out, 0, 0);  // the session's options do not matter here
    } else {
      run(out, sql);
    }
    send(out);
  }

  static bool sessionSetting(const std::string& sql) {
    std::size_t at = sql.find_first_not_of(" \t\r\n");
    // Leading blanks are skipped and something must follow the word. It is matched in all lower or
    // all upper case, so "Set " is passed on to SQLite.
    return at != std::string::npos && sql.size() > at + 4 &&
           (sql.compare(at, 4, "set ") == 0 || sql.compare(at, 4, "SET ") == 0);
  }

  void use(Bytes& out, const std::string& name) {
    sqlite3* opened = nullptr;
    const std::string path = quorix::databaseFile(options_.dataDirectory, name);
    // The name is checked before the file is touched. Opening without SQLITE_OPEN_CREATE makes an
    // unknown database an error and not a new empty file.
    if (!quorix::validDatabaseName(name) ||
        sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      // SQLite can hand back a handle even when opening fails, and it must be closed; closing the
      // null left by a rejected name does nothing.
      sqlite3_close(opened);
      error(out, 911, 16, quorix::unusableDatabaseText(name));
      done(out, 0x02, 0);
      return;
    }
    // The old database is given up once the new one is open, so a refused USE leaves the session
    // where it was.
    sqlite3_close(db_);
    db_ = opened;
    databaseChange(out, name);
    done(out, 0, 0);
  }

  void run(Bytes& out, const std::string& sql) {
    const char* rest = sql.c_str();
    while (*rest != '\0') {
      sqlite3_stmt* statement = nullptr;
      const char* tail = nullptr;
      // Compiles one statement at a time and continues at tail. A later statement can therefore
      // use a table that an earlier one in the same batch created, and results produced before an
      // error are still sent.
      if (sqlite3_prepare_v2(db_, rest, -1, &statement, &tail) != SQLITE_OK) {
        error(out, 102, 16, sqlite3_errmsg(db_));
        done(out, 0x02, 0);
        return;
      }
      rest = tail;
      // Blank text or a comment compiles to no statement and gives no result.
      if (statement == nullptr) continue;
      const bool ok = result(out, statement, *rest != '\0');
      sqlite3_finalize(statement);
      if (!ok) return;
    }
    // A batch without any statement still needs a closing token, or the client would have no
    // result to read.
    if (out.empty()) done(out, 0, 0);
  }

  // One statement's result; false after an error, which ends the batch.
  bool result(Bytes& out, sqlite3_stmt* statement, bool more) {
    // The first step comes before the metadata because the column types may be taken from the
    // first row's values. It also means that a statement failing at once sends an error and no
    // column list.
    int stepped = sqlite3_step(statement);
    const int columns = sqlite3_column_count(statement);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) {
      error(out, 50000, 16, sqlite3_errmsg(db_));
      done(out, 0x02, 0);
      return false;
    }
    std::vector<int> types;
    for (int i = 0; i < columns; ++i)
      types.push_back(quorix::sqliteColumnDatatype(statement, i, stepped == SQLITE_ROW));
    // Statements such as INSERT have no columns and send their count alone.
    if (columns > 0) metadata(out, statement, types);
    std::uint64_t rows = 0;
    while (stepped == SQLITE_ROW) {
      out.push_back(0xD1);
      for (int i = 0; i < columns; ++i)
        value(out, types[static_cast<std::size_t>(i)],
              quorix::sqliteColumnValue(statement, i, types[static_cast<std::size_t>(i)]));
      ++rows;
      stepped = sqlite3_step(statement);
    }
    // An error part way leaves the rows already written in the reply and adds the error after
    // them, with the number of rows that came through.
    if (stepped != SQLITE_DONE) {
      error(out, 50000, 16, sqlite3_errmsg(db_));
      done(out, 0x02, rows);
      return false;
    }
    // Queries report the rows sent, other statements the rows SQLite changed. The status is 0x11
    // when more text follows and 0x10 otherwise.
    done(out, 0x10 | (more ? 0x01 : 0), columns > 0 ? rows : sqlite3_changes(db_));
    return true;
  }

  // Describes the columns in the order value will write them. The type chosen here also fixes how
  // a client reads each length: one byte for the numeric, money and datetime forms, two bytes for
  // text.
  void metadata(Bytes& out, sqlite3_stmt* statement, const std::vector<int>& types) {
    out.push_back(0x81);
    put16(out, static_cast<unsigned>(types.size()));
    for (std::size_t i = 0; i < types.size(); ++i) {
      if (modern())
        put32(out, 0);
      else
        put16(out, 0);
      put16(out, 0x0001);  // nullable
      switch (types[i]) {
        case quorix::kSqlInt1: out.insert(out.end(), {0x26, 1}); break;
        case quorix::kSqlInt2: out.insert(out.end(), {0x26, 2}); break;
        case quorix::kSqlInt4: out.insert(out.end(), {0x26, 4}); break;
        case quorix::kSqlMoney: out.insert(out.end(), {0x6E, 8}); break;
        case quorix::kSqlDatetime: out.insert(out.end(), {0x6F, 8}); break;
        case quorix::kSqlFlt8: out.insert(out.end(), {0x6D, 8}); break;
        default:
          out.push_back(0xA7);
          // The largest length a client should expect, in bytes; value cuts longer text to the
          // same 8000.
          put16(out, 8000);
          putBytes(out, kCollation, sizeof kCollation);
      }
      const char* name = sqlite3_column_name(statement, static_cast<int>(i));
      putBVarchar(out, name != nullptr ? name : "");
    }
  }

  void value(Bytes& out, int type, const quorix::ColumnValue& v) {
    if (type == quorix::kSqlChar) {
      const std::size_t size = std::min<std::size_t>(v.bytes.size(), 8000);
      // 0xFFFF marks null, which keeps it apart from an empty text with length 0. For the other
      // types below, length 0 itself means null.
      put16(out, v.null ? 0xFFFF : static_cast<unsigned>(size));
      if (!v.null) putBytes(out, v.bytes.data(), size);
      return;
    }
    // The binary forms are the host's little-endian ones, as on the wire;
    // money and datetime keep their high (days) part first.
    out.push_back(static_cast<unsigned char>(v.null ? 0 : v.bytes.size()));
    if (!v.null) putBytes(out, v.bytes.data(), v.bytes.size());
  }

  int fd_;
  // Refers to main's object, which lives as long as the process.
  const Options& options_;
  sqlite3* db_ = nullptr;
  // The name last reported to the client, kept so that the next change can state the old one.
  std::string database_;
  // Zero until login, so modern() is false before then.
  std::uint32_t version_ = 0;
  bool loggedIn_ = false;
  unsigned char packetId_ = 0;
};

const char kHelp[] =
    "Usage: tds_responder --data-dir DIR --user NAME --password TEXT --port-file FILE\n"
    "Answers TDS 7.x logins and batches on 127.0.0.1 over the databases DIR/NAME.db\n"
    "until killed; the port it listens on is written to FILE.\n";

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    // An option at the very end with no value stops the parsing; unknown words are passed over.
    if (i + 1 >= argc) break;
    if (option == "--data-dir")
      options.dataDirectory = argv[++i];
    else if (option == "--user")
      options.user = argv[++i];
    else if (option == "--password")
      options.password = argv[++i];
    else if (option == "--port-file")
      options.portFile = argv[++i];
  }
  if (options.dataDirectory.empty() || options.portFile.empty()) {
    std::fputs(kHelp, stderr);
    return 2;
  }
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  // The port stays zero, so the system picks a free one at bind, and getsockname then reads back
  // which it was.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener < 0 ||
      ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 8) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    std::perror("tds_responder");
    return 1;
  }
  {
    // The port is written under another name and then renamed, so a test polling for the file
    // finds it complete or not at all. The unnamed stream is destroyed at the end of its
    // statement, which flushes it before the rename. The socket is already listening, so the
    // reader can connect at once.
    const std::string temporary = options.portFile + ".new";
    std::ofstream(temporary) << ntohs(address.sin_port) << "\n";
    std::rename(temporary.c_str(), options.portFile.c_str());
  }
  for (;;) {
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // The Connection lives inside the thread and closes the socket when serve returns. Capturing
    // options by reference is valid because main does not leave this loop.
    std::thread([fd, &options] { Connection(fd, options).serve(); }).detach();
  }
}
