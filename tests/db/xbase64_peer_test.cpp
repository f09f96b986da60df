// xbase64 (Debian libxbase64-dev) reads the tables and memos the engine
// writes with the same values. Built only where the library is installed.
// Its version 3.1.2 misreads every memo longer than one block, whoever
// wrote it (a 1000-byte memo of python3-dbf comes back wrong from byte
// 488), so the memos here fit one block: 510 bytes and their terminator.
#include <string>

#include "db/day_number.h"
#include "db_test_support.h"

#ifdef QUORIX_PEER_XBASE64
#include <xbase64/xbase64.h>
#endif

namespace quorix::dbtest {
namespace {

class Xbase64PeerTest : public EngineTest {};

TEST_F(Xbase64PeerTest, ReadsWhatTheEngineWrote) {
#ifndef QUORIX_PEER_XBASE64
  GTEST_SKIP()
      << "xbase64 comparison not in this build (libxbase64-dev missing, or a sanitizer build)";
#else
  WorkArea& w = create("XB.DBF", {{"NAME", 'C', 12, 0},
                                  {"QTY", 'N', 6, 0},
                                  {"PRICE", 'N', 10, 2},
                                  {"OK", 'L', 1, 0},
                                  {"BORN", 'D', 8, 0},
                                  {"NOTES", 'M', 10, 0}});
  const std::string longNote(510, 'n');
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "NAME", std::string("Widget"));
  put(w, "QTY", -12);
  put(w, "PRICE", 1234.5);
  putLogical(w, "OK", true);
  putDate(w, "BORN", dayNumberFromYmd(1990, 7, 4));
  put(w, "NOTES", longNote);
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "NAME", std::string("Gadget"));
  put(w, "NOTES", std::string("short"));
  ASSERT_EQ(setDeleted(w, true), 0);
  ASSERT_EQ(closeTable(db_, 0), 0);

  xbXBase x;
  xbDbf d(&x);
  d.AutoLockOff();
  ASSERT_EQ(d.OpenDatabase(path("XB.DBF").c_str()), XB_NO_ERROR);
  EXPECT_EQ(d.NoOfRecords(), 2);
  ASSERT_EQ(d.GetFirstRecord(), XB_NO_ERROR);
  EXPECT_EQ(trimmed(d.GetStringField("NAME")), "Widget");
  EXPECT_EQ(d.GetLongField("QTY"), -12);
  EXPECT_DOUBLE_EQ(d.GetDoubleField("PRICE"), 1234.5);
  EXPECT_TRUE(d.GetLogicalField("OK"));
  EXPECT_EQ(std::string(d.GetStringField("BORN")), "19900704");
  xbShort notes = d.GetFieldNo("NOTES");
  ASSERT_EQ(d.GetMemoFieldLen(notes), static_cast<xbLong>(longNote.size()));
  std::string text(longNote.size(), '\0');
  ASSERT_EQ(d.GetMemoField(notes, static_cast<xbLong>(text.size()), text.data(), F_SETLKW),
            XB_NO_ERROR);
  EXPECT_EQ(text, longNote);
  EXPECT_FALSE(d.RecordDeleted());
  ASSERT_EQ(d.GetNextRecord(), XB_NO_ERROR);
  EXPECT_EQ(trimmed(d.GetStringField("NAME")), "Gadget");
  EXPECT_TRUE(d.RecordDeleted());
  EXPECT_EQ(d.GetMemoFieldLen(notes), 5);
  d.CloseDatabase();
#endif
}

}  // namespace
}  // namespace quorix::dbtest
