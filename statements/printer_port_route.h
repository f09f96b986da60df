// Where a printer port's output goes: QUORIX_LPT1 to QUORIX_LPT3 name a
// device (default /dev/lp0 to /dev/lp2), or with "cups:QUEUE" a queue of
// the print server that takes the output as raw jobs.
#pragma once
#include <string>

namespace quorix {

constexpr const char* kPrintQueuePrefix = "cups:";

struct PrinterPortRoute {
  std::string device;  // empty for a queue
  std::string queue;   // empty for a device
};

PrinterPortRoute printerPortRoute(int port);  // port 0 to 2

}  // namespace quorix
