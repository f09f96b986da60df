// The few DOS software-interrupt services that old programs call for the
// date, the time, the drive, disk space and the current directory,
// answered from the host system. There are no interrupts here: a service
// not listed is not run.
#pragma once
#include <cstdint>
#include <string>

namespace quorix::platform {

struct DosRegisters {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0;
};

// The register that holds the offset of the caller's buffer (its segment
// being DS), or none when no buffer is given.
enum class BufferRegister { None, Dx, Si, Di };

// Runs service AH of interrupt `number` on `regs`; a service that reads or
// writes DS:register uses `buffer` when it is in that register. Answered
// (interrupt 21h): 19h current drive, 2Ah date, 2Ch time, 30h version,
// 36h free disk space, 47h current directory. False, with nothing
// changed, for any other interrupt or service.
bool dosInterrupt(int number, DosRegisters& regs, BufferRegister where, std::string& buffer);

}  // namespace quorix::platform
