// AFIELDS and AGETFIELDS: the structure and the current record of a work
// area's table, element by element into arrays.
#include <algorithm>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/value_type.h"
#include "db/field_text.h"
#include "db/work_area.h"
#include "library/builtin_functions.h"
#include "library/variable_argument.h"
#include "library/work_area_functions.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"

namespace quorix {
namespace {

constexpr int kStructureArrays = 4;  // names, types, widths, decimals

const WorkArea& openTableIn(const Runtime& rt, int area) {
  const WorkArea* w = workArea(rt.database, area);
  if (!w) raiseError(kErrTableIndexOrMemoNotOpen);
  return *w;
}

const char* typeLetter(uint8_t type) {
  switch (type) {
    case kTypeCharacter: return "C";
    case kTypeNumeric: return "N";
    case kTypeLogical: return "L";
    case kTypeDate: return "D";
    case kTypeMemo: return "M";
    case kTypePicture: return "P";
    default: return "?";
  }
}

// AFIELDS(names [, types [, widths [, decimals]]]): each field's name,
// type letter, width and decimals into the arrays given, up to the end of
// the shortest; the number of fields described.
void fnAfields(Runtime& rt, int count) {
  VariableRecord* arrays[kStructureArrays] = {};
  const int given = std::clamp(count, 0, kStructureArrays);
  for (int i = given - 1; i >= 0; --i) arrays[i] = popArrayArgument(rt);
  const WorkArea& w = openTableIn(rt, expressionArea(rt));
  long fields = w.fieldCount();
  for (int i = 0; i < given; ++i) fields = std::min<long>(fields, arrayElementCount(*arrays[i]));
  for (long f = 0; f < fields; ++f) {
    const VariableRecord& field = w.fields[static_cast<size_t>(f)];
    if (arrays[0]) {
      VariableRecord* e = &arrayElements(arrays[0])[f];
      storeCharacter(rt, e, field.name, std::char_traits<char>::length(field.name));
    }
    if (arrays[1]) storeCharacter(rt, &arrayElements(arrays[1])[f], typeLetter(field.type), 1);
    if (arrays[2]) storeNumeric(rt, &arrayElements(arrays[2])[f], field.width, 0);
    if (arrays[3]) storeNumeric(rt, &arrayElements(arrays[3])[f], field.decimals, 0);
  }
  pushWideInteger(rt, fields);
}

// One field's value into an element, with the field's width; Memo and
// Picture fields leave the element as it is.
void storeFieldInto(Runtime& rt, const VariableRecord& field, VariableRecord* e) {
  switch (field.type) {
    case kTypeCharacter: {
      const std::string text = fieldText(field);
      storeCharacter(rt, e, text.c_str(), text.size());
      return;
    }
    case kTypeNumeric:
      storeNumeric(rt, e, fieldNumber(field), field.decimals);
      e->width = field.width;
      return;
    case kTypeLogical: storeLogical(rt, e, fieldLogical(field)); return;
    case kTypeDate: storeDate(rt, e, fieldDate(field)); return;
    default: return;
  }
}

// AGETFIELDS(array [, area]): the current record's fields into the array,
// one element per field; the area is counted from 0 here. The number of
// fields processed, skipped ones included.
void fnAgetfields(Runtime& rt, int count) {
  int area = -1;
  if (count >= 2) {
    area = popCountArgument(rt);
    if (area < 0 || area >= kUserAreas) raiseError(kErrNotLogicalOrInvalidArgument);
  }
  VariableRecord* array = popArrayArgument(rt);
  const WorkArea& w = openTableIn(rt, area < 0 ? expressionArea(rt) : area);
  const long fields = std::min<long>(w.fieldCount(), arrayElementCount(*array));
  for (long f = 0; f < fields; ++f)
    storeFieldInto(rt, w.fields[static_cast<size_t>(f)], &arrayElements(array)[f]);
  pushWideInteger(rt, fields);
}

}  // namespace

void registerFieldArrayFunctions() {
  setBuiltinByName("AFIELDS", fnAfields);
  setBuiltinByName("AGETFIELDS", fnAgetfields);
}

}  // namespace quorix
