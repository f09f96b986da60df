/*
 * Turns a port number into a device path or queue name, reading the environment anew on each call.
 */
#include "statements/printer_port_route.h"

#include <cstdlib>
#include <cstring>

namespace quorix {

PrinterPortRoute printerPortRoute(int port) {
  // Settings count from 1 but default devices from 0: port 2 reads QUORIX_LPT3 and falls back to
  // /dev/lp2.
  const std::string setting = "QUORIX_LPT" + std::to_string(port + 1);
  const char* value = std::getenv(setting.c_str());
  PrinterPortRoute route;
  if (value && std::strncmp(value, kPrintQueuePrefix, std::strlen(kPrintQueuePrefix)) == 0)
    route.queue = value + std::strlen(kPrintQueuePrefix);
  else if (value && *value)
    route.device = value;
  else
    route.device = "/dev/lp" + std::to_string(port);
  return route;
}

}  // namespace quorix
