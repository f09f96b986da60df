#include "language/variable_arguments.h"

namespace quorix {
namespace {

struct VariableArguments {
  int implementation;
  unsigned positions;  // bit n: argument n
};

constexpr VariableArguments kVariableArguments[] = {
    {67, 0x3},   // ACOPY(source, target, ...)
    {70, 0xF},   // AFIELDS(names, types, widths, decimals)
    {71, 0x1},   // AFILL(array, ...)
    {133, 0x1},  // AGETFIELDS(array, ...)
    {178, 0x1},  // ASCAN(array, ...)
    {179, 0x2},  // ADIR(mask, array)
    {261, 0x1},  // GETINT(buffer, offset)
    {262, 0x1},  // GETNUM
    {263, 0x1},  // GETLONG
    {264, 0x1},  // PUTINT(buffer, value, offset)
    {265, 0x1},  // PUTNUM
    {266, 0x1},  // PUTLONG
};

}  // namespace

bool takesVariable(int implementation, int position) {
  if (position < 0 || position >= 32) return false;
  for (const VariableArguments& v : kVariableArguments)
    if (v.implementation == implementation) return (v.positions >> position) & 1u;
  return false;
}

}  // namespace quorix
