// SINT86 and NINT86: DOS software interrupts, as far as the platform's
// DOS services answer them. SINT86(intno [, ax [, bx [, cx [, s [, sel
// [, dx]]]]]]) loads the registers (0 when not given), copies s into a
// 256-byte buffer whose offset goes into DX, SI or DI for sel 1, 2 or 3,
// and runs the service. SINT86 gives the buffer's text afterwards, NINT86
// the AX register. A selector outside 1 to 3 (with s given) makes no call:
// NINT86 gives -1 and SINT86 s unchanged. A service the platform does not
// answer gives the same results and leaves "Function not available" for
// ERROR().
#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "library/builtin_functions.h"
#include "platform/dos_interrupts.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"

namespace quorix {

namespace {

using platform::BufferRegister;
using platform::DosRegisters;

constexpr int kBufferArgument = 5;  // s; the others are numbers

struct InterruptOutcome {
  bool called = false;
  DosRegisters regs;
  std::string buffer;  // empty when no s was given
};

InterruptOutcome runInterrupt(Runtime& rt, int count) {
  int numbers[8] = {};
  InterruptOutcome out;
  bool haveBuffer = false;
  // The last argument is on top.
  for (int i = count; i >= 1; --i) {
    if (i == kBufferArgument) {
      out.buffer.assign(popTextArgument(rt));
      haveBuffer = true;
    } else {
      numbers[i] = popCountArgument(rt);
    }
  }
  if (haveBuffer) {
    if (out.buffer.size() > kTemporaryLength) out.buffer.resize(kTemporaryLength);
    out.buffer.resize(kTemporarySize, '\0');
  }
  out.regs.ax = static_cast<uint16_t>(numbers[2]);
  out.regs.bx = static_cast<uint16_t>(numbers[3]);
  out.regs.cx = static_cast<uint16_t>(numbers[4]);
  out.regs.dx = static_cast<uint16_t>(numbers[7]);
  BufferRegister where = BufferRegister::None;
  if (haveBuffer) {
    // The buffer sits at offset 0 of its own segment.
    switch (numbers[6]) {
      case 1: where = BufferRegister::Dx, out.regs.dx = 0; break;
      case 2: where = BufferRegister::Si, out.regs.si = 0; break;
      case 3: where = BufferRegister::Di, out.regs.di = 0; break;
      default: return out;  // no interrupt
    }
  }
  out.called = platform::dosInterrupt(numbers[1], out.regs, where, out.buffer);
  if (!out.called) setLastError(kErrFunctionNotAvailable);
  return out;
}

void fnSint86(Runtime& rt, int count) {
  InterruptOutcome out = runInterrupt(rt, count);
  pushTextCopy(rt, out.buffer.c_str());
}

void fnNint86(Runtime& rt, int count) {
  InterruptOutcome out = runInterrupt(rt, count);
  pushInteger(rt.stack, out.called ? static_cast<int16_t>(out.regs.ax) : int16_t(-1));
}

}  // namespace

void registerInterruptFunctions() {
  setBuiltinByName("SINT86", fnSint86);
  setBuiltinByName("NINT86", fnNint86);
}

}  // namespace quorix
