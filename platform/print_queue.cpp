#include "platform/print_queue.h"

#include <cups/cups.h>

namespace quorix::platform {

bool printQueueExists(const std::string& queue) {
  if (queue.empty()) return false;
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (!dest) return false;
  cupsFreeDests(1, dest);
  return true;
}

bool printQueueSubmit(const std::string& queue, const std::string& path, const std::string& title,
                      std::string* why) {
  cups_option_t* options = nullptr;
  // Raw: the server passes the bytes on without filtering them.
  int count = cupsAddOption("raw", "true", 0, &options);
  const int job = cupsPrintFile(queue.c_str(), path.c_str(), title.c_str(), count, options);
  cupsFreeOptions(count, options);
  if (job == 0 && why) *why = cupsLastErrorString();
  return job != 0;
}

}  // namespace quorix::platform
