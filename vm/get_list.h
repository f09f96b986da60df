// The pending GETs of @ ... GET and the state of the READ that edits them.
// The runtime holds one list; READ, CLEAR GETS and the GET functions share
// it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vm/evaluation_stack.h"

namespace quorix {

constexpr int kGetMax = 128;             // pending GETs at one time
constexpr int kGetJumpEnd = 254;         // the jump register value that ends the READ
constexpr int kGetJumpNone = INT32_MIN;  // a jump may be negative: back to an earlier GET

struct GetEntry {
  int row = 0;
  int col = 0;
  int width = 0;
  StackEntry reference{};  // the variable, as a slot reference
  int element = -1;        // an array element: its index among the array's elements
  int fieldArea = -1;      // a field named by `name` in this work area (0..9), not a reference
  std::string name;        // the variable's name, for GETVAR and READVAR
  std::string picture;     // empty when none
  std::string message;     // shown while the field is edited
  const int16_t* valid = nullptr;
  const int16_t* when = nullptr;
  uint32_t generation = 0;  // the program image the conditions belong to
  bool control = false;     // a check box, radio group or list box: READ skips it
  bool hasRange = false;
  double low = 0;
  double high = 0;
};

struct GetList {
  std::vector<GetEntry> entries;
  int bytes = 0;    // picture and message bytes the entries hold
  int current = 0;  // the GET being edited, from 1; 0 outside READ
  int jump = kGetJumpNone;
  bool exitOnArrow = false;  // READEXIT
  bool reading = false;
  bool formatPlacing = false;  // a format routine is placing GETs: CLEAR keeps them

  void clear() {
    entries.clear();
    bytes = 0;
  }
};

}  // namespace quorix
