// End to end, for what the programs folder's driver cannot set up: damaged
// memory files made before the run, and the printer file that the
// environment names. The programs in tests/variables/programs run with
// quorix --batch; their console output is compared with the .out file
// beside them, the error boxes they raise are counted, and the files they
// write are compared byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace quorix {
namespace {

using test::ProcessResult;

const std::string kCases = QUORIX_VARIABLE_PROGRAMS;

struct Box {
  const char* text;  // a line of the error box on stderr
  int count;
};

struct FileCheck {
  const char* name;       // written by the program, in its directory
  std::string expected;   // its bytes
};

std::string caseFile(const std::string& name) { return test::readText(kCases + "/" + name); }

struct Case {
  const char* program;
  std::vector<Box> boxes;
  std::vector<FileCheck> files;
  std::function<void(const std::string& dir)> setUp;
};

// A memory-file record: name, type, width, decimals; pointer members zero.
std::string memoryRecord(const char* name, int type, int width, int decimals = 0,
                         uint32_t value = 0) {
  std::string r(44, '\0');
  std::memcpy(&r[0], name, std::strlen(name));
  r[11] = static_cast<char>(type);
  r[12] = static_cast<char>(width & 0xFF);
  r[13] = static_cast<char>(width >> 8);
  r[14] = static_cast<char>(decimals);
  r[17] = 11;
  r[34] = r[35] = static_cast<char>(0xFF);
  for (int i = 0; i < 4; ++i) r[36 + i] = static_cast<char>(value >> (8 * i));
  return r;
}

const std::string kSignature("\x0F\xFF\xFF\xFF", 4);
const std::string kEnd("\0\0", 2);

void writeDamagedMemoryFiles(const std::string& dir) {
  auto write = [&](const char* name, const std::string& bytes) {
    test::writeText(dir + "/" + name, bytes);
  };
  const std::string seven = "                7";
  write("BADSIG.MEM", std::string("\x0F\xFF\xFF\xFE", 4) + memoryRecord("N", 5, 17) + seven + kEnd);
  // Width 100, but only ten bytes follow.
  write("SHORTVAL.MEM", kSignature + memoryRecord("TXT", 9, 100) + "only ten..");
  // Arrays are never saved.
  write("BADTYPE.MEM", kSignature + memoryRecord("ARR", 13, 3) + "abc" + kEnd);
  // A name that fills all eleven bytes has no terminator.
  std::string noName = memoryRecord("X", 9, 1);
  std::memcpy(&noName[0], "ABCDEFGHIJK", 11);
  write("NONAME.MEM", kSignature + noName + "x" + kEnd);
  write("HUGEPIC.MEM", kSignature + memoryRecord("PIC", 16, 0, 0, 0x7FFFFFFF) + "tiny" + kEnd);
  write("BADNUM.MEM", kSignature + memoryRecord("NUM", 5, 17) + "not a number here" + kEnd);
  // One good entry, then a Numeric of a width no variable has.
  write("GOODBAD.MEM", kSignature + memoryRecord("N", 5, 17) + seven +
                           memoryRecord("BAD", 8, 30) + std::string(30, 'x') + kEnd);
  // The file ends inside the second record: the first one counts.
  write("CUT.MEM", kSignature + memoryRecord("M", 9, 5) + "hello" +
                       memoryRecord("LOST", 9, 3).substr(0, 20));
}

void writeTextFile(const std::string& dir) {
  // The first line is 250 characters: TYPE shows it in pieces of 99, 99
  // and 52; the last line has no line end.
  test::writeText(dir + "/NOTES.TXT", std::string(99, 'a') + std::string(99, 'b') +
                                          std::string(52, 'c') +
                                          "\r\nsecond line\r\n\r\nlast line without end");
}

std::string printedFile() {
  return "\r\n" + std::string(99, 'a') + "\n" + std::string(99, 'b') + "\n" +
         std::string(52, 'c') + "\nsecond line\n\nlast line without end\n" +
         "\r\nVar     Field Name  Type            Width   Dec   Contents"
         "\r\n1       AMOUNT      Numeric            17     2              12.50        "
         "\nTotal of strings ......   -0-.\n\n\n"
         "\r\nprinted\f" + "\r\n\r\n\r\n" + std::string(10, ' ') + "x";
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"restore_damaged",
       {{"Memory file has a wrong signature or a damaged entry.", 7}, {": damaged entry", 6},
        {"File, record or procedure not found, or rename/delete failed.", 1}, {"Var:KEEP:", 1}},
       {}, writeDamagedMemoryFiles},
      {"printer_channel", {}, {{"printer.txt", printedFile()}, {"ALT.TXT", ""}}, writeTextFile},
  };
  return all;
}

std::string shellQuote(const std::string& s) { return "'" + s + "'"; }

ProcessResult runIn(const std::string& dir, const std::string& command) {
  return test::runProcess({"/bin/sh", "-c", "cd " + shellQuote(dir) + " && " + command}, "",
                          {"QUORIX_PRINTER_FILE=" + dir + "/printer.txt"});
}

int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class VariableProgram : public ::testing::TestWithParam<size_t> {};

TEST_P(VariableProgram, PrintsWhatItsOutFileSays) {
  const Case& c = cases()[GetParam()];
  const std::string dir = test::makeTempDir();
  const std::string bin = test::binDir();
  if (c.setUp) c.setUp(dir);
  const std::string program = std::string(c.program) + ".prg";
  test::writeText(dir + "/" + program, caseFile(program));
  // Every error box is answered Ignore, so the program goes on.
  std::string answers = "ignore";
  for (int i = 0; i < 12; ++i) answers += ",ignore";
  ProcessResult r =
      runIn(dir, shellQuote(bin + "/quorix") + " --batch --answer " + answers + " " + program);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, caseFile(std::string(c.program) + ".out")) << r.err;
  for (const Box& b : c.boxes)
    EXPECT_EQ(occurrences(r.err, b.text), b.count) << b.text << "\n" << r.err;
  for (const FileCheck& f : c.files)
    EXPECT_EQ(test::readText(dir + "/" + f.name), f.expected) << f.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, VariableProgram, ::testing::Range<size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(cases()[info.param].program);
                         });

}  // namespace
}  // namespace quorix
