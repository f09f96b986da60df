/*
 * Finds fixed message texts by number. The numbers jump from 17 to 75, so the table is searched
 * from its start instead of being indexed. Some texts hold printf-style places (%d, %s), which are
 * returned unfilled.
 */
#include "ui/message_boxes.h"

namespace quorix {

namespace {

struct StringEntry {
  int number;
  const char* text;
};

constexpr StringEntry kStrings[] = {
    {0, "Save changes in this file?"},
    {1, "Insufficient Memory"},
    {2, "for This Operation"},
    {3, "Operation Successful"},
    {4, "Abandon This Operation?"},
    {5, "Cannot reopen the original program file.  Call Zarvon"},
    {6, "\nOOps, in a no op!!, Line number is %d"},
    {7, "This printer is not responding."},
    {8, "What do you want to do?"},
    {9, "\nNo error data file. Error number is %d."},
    {10, "Enter the Line Number:"},
    {11, "Only Four Windows"},
    {12, "At Once Please!!"},
    {13, "Delete the Selected Text First?"},
    {14, "Press <Esc> to Abort"},
    {15, "No Matching Files!"},
    {16, "Searching :"},
    {17, "Target -%s- Not Found in Any Matching Files!"},
    {75, "Packing File %s"},
    {76, "Sorting File %s"},
    {77, "Index %s to %s"},
};

}  // namespace

// An unknown number such as 18 gives an empty text, never null. The result points to a literal and
// must not be freed.
const char* stringTableText(int number) {
  for (const StringEntry& entry : kStrings)
    if (entry.number == number) return entry.text;
  return "";
}

}  // namespace quorix
