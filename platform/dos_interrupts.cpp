/*
 * Answers a handful of interrupt 21h services by rewriting the caller's register block. The
 * dispatcher picks the service from AH, and each answer goes back in the registers where DOS
 * programs look for it, with byte pairs packed into one word. The clock services take the host's
 * local time, while the disk and directory services first check the drive number in DL.
 */
#include "platform/dos_interrupts.h"

#include <sys/statvfs.h>
#include <sys/time.h>

#include <algorithm>
#include <ctime>

#include "platform/dos_services.h"

namespace quorix::platform {

namespace {

constexpr int kDosInterrupt = 0x21;
constexpr int kDriveC = 3;  // DOS drive numbers: 0 the default, 1 A:, 2 B:, 3 C:

uint8_t high(uint16_t r) { return static_cast<uint8_t>(r >> 8); }
uint8_t low(uint16_t r) { return static_cast<uint8_t>(r & 0xFF); }
uint16_t word(unsigned hi, unsigned lo) {
  return static_cast<uint16_t>((hi & 0xFF) << 8 | (lo & 0xFF));
}

// Only DL counts. Drive 0, the default, is also C here.
bool driveIsC(uint16_t dx) { return low(dx) == 0 || low(dx) == kDriveC; }

void localNow(std::tm& now, int& hundredths) {
  timeval tv{};
  ::gettimeofday(&tv, nullptr);
  const time_t seconds = tv.tv_sec;
  ::localtime_r(&seconds, &now);
  // Microseconds to hundredths: 987654 / 10000 gives 98, so the value stays within 0 to 99.
  hundredths = static_cast<int>(tv.tv_usec / 10000);
}

// 36h: the counts in 32 KB clusters of 512-byte sectors, each held to the
// 16 bits a register has.
void freeDiskSpace(DosRegisters& regs) {
  struct statvfs fs {};
  if (!driveIsC(regs.dx) || ::statvfs(".", &fs) != 0) {
    // FFFFh in AX is the failure answer of this service; the other registers keep their values.
    regs.ax = 0xFFFF;
    return;
  }
  constexpr unsigned long long kSectorsPerCluster = 64, kBytesPerSector = 512;
  constexpr unsigned long long kCluster = kSectorsPerCluster * kBytesPerSector;
  // The block counts are in f_frsize units; f_bsize stands in when that is reported as zero.
  const unsigned long long unit = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
  auto clusters = [&](unsigned long long blocks) {
    // With 4096-byte blocks, 80 blocks are 327680 / 32768 = 10 clusters. The limit of 65535 keeps
    // a large disk from wrapping round to a small count.
    return static_cast<uint16_t>(std::min<unsigned long long>(blocks * unit / kCluster, 0xFFFF));
  };
  regs.ax = kSectorsPerCluster;
  regs.bx = clusters(fs.f_bavail);
  regs.cx = kBytesPerSector;
  regs.dx = clusters(fs.f_blocks);
}

// 47h: the directory without the drive and the leading backslash, with
// backslashes for separators, into the buffer at DS:SI.
void currentDirectoryInto(DosRegisters& regs, BufferRegister where, std::string& buffer) {
  if (!driveIsC(regs.dx)) {
    regs.ax = 0x000F;  // invalid drive
    return;
  }
  if (where != BufferRegister::Si) return;
  std::string dir = currentDirectory();
  if (!dir.empty() && dir[0] == '/') dir.erase(0, 1);
  std::replace(dir.begin(), dir.end(), '/', '\\');
  // One byte is kept for the terminator, so a buffer of 4 takes at most 3 characters; an empty
  // buffer takes none.
  if (dir.size() >= buffer.size()) dir.resize(buffer.empty() ? 0 : buffer.size() - 1);
  std::copy(dir.begin(), dir.end(), buffer.begin());
  if (dir.size() < buffer.size()) buffer[dir.size()] = '\0';
}

}  // namespace

bool dosInterrupt(int number, DosRegisters& regs, BufferRegister where, std::string& buffer) {
  if (number != kDosInterrupt) return false;
  std::tm now{};
  int hundredths = 0;
  switch (high(regs.ax)) {
    case 0x19: regs.ax = word(high(regs.ax), kDriveC - 1); return true;  // 0 is A:
    case 0x2A:
      localNow(now, hundredths);
      regs.ax = word(high(regs.ax), now.tm_wday);
      regs.cx = static_cast<uint16_t>(now.tm_year + 1900);
      regs.dx = word(now.tm_mon + 1, now.tm_mday);
      return true;
    case 0x2C:
      localNow(now, hundredths);
      regs.cx = word(now.tm_hour, now.tm_min);
      regs.dx = word(now.tm_sec, hundredths);
      return true;
    case 0x30:
      // The major version goes in AL and the minor in AH: 500 gives 5 and 0.
      regs.ax = word(dosVersion() % 100, dosVersion() / 100);
      regs.bx = 0;
      regs.cx = 0;
      return true;
    case 0x36: freeDiskSpace(regs); return true;
    case 0x47: currentDirectoryInto(regs, where, buffer); return true;
    default: return false;
  }
}

}  // namespace quorix::platform
