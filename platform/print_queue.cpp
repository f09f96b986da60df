/*
 * Talks to print queues through the CUPS client library, which is loaded at run time. Both public
 * functions first ask cups() for the table of bound functions and give up with false when there is
 * none.
 */
#include "platform/print_queue.h"

#include <cups/cups.h>

#include "platform/system_library.h"

namespace quorix::platform {
namespace {

// The print server's client, opened at the first use of a print queue.
struct Cups {
  std::unique_ptr<SharedLibrary> library;
  std::string error;
  // The types come from the CUPS header, so a bound pointer has the signature the header declares.
  decltype(&cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
  decltype(&cupsAddOption) addOption = nullptr;
  decltype(&cupsPrintFile) printFile = nullptr;
  decltype(&cupsFreeOptions) freeOptions = nullptr;
  decltype(&cupsLastErrorString) lastErrorString = nullptr;
};

// Null when the library does not open; `error` of the answer says why.
const Cups* cups(std::string* why = nullptr) {
  // Runs once, at the first call, and the outcome is kept: a failed load is not tried again. The
  // object is never deleted, so the library stays loaded for the whole process.
  static const Cups* const loaded = [] {
    auto* c = new Cups;
    c->library = openSystemLibrary(QUORIX_CUPS_SONAME, c->error);
    if (c->library && !(bindFunction(*c->library, c->getNamedDest, "cupsGetNamedDest") &&
                        bindFunction(*c->library, c->freeDests, "cupsFreeDests") &&
                        bindFunction(*c->library, c->addOption, "cupsAddOption") &&
                        bindFunction(*c->library, c->printFile, "cupsPrintFile") &&
                        bindFunction(*c->library, c->freeOptions, "cupsFreeOptions") &&
                        bindFunction(*c->library, c->lastErrorString, "cupsLastErrorString"))) {
      c->error = std::string(QUORIX_CUPS_SONAME) + " lacks a function the print queues use";
      // An empty library pointer is what marks the table as unusable, even if some functions were
      // bound.
      c->library.reset();
    }
    return c;
  }();
  if (loaded->library) return loaded;
  if (why) *why = loaded->error;
  return nullptr;
}

}  // namespace

bool printQueueExists(const std::string& queue) {
  if (queue.empty()) return false;
  const Cups* c = cups();
  if (!c) return false;
  cups_dest_t* dest = c->getNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (!dest) return false;
  c->freeDests(1, dest);
  return true;
}

bool printQueueSubmit(const std::string& queue, const std::string& path, const std::string& title,
                      std::string* why) {
  const Cups* c = cups(why);
  if (!c) return false;
  // addOption allocates the array and returns the new count; freeOptions needs both, whether or
  // not the job was accepted.
  cups_option_t* options = nullptr;
  // Raw: the server passes the bytes on without filtering them.
  int count = c->addOption("raw", "true", 0, &options);
  const int job = c->printFile(queue.c_str(), path.c_str(), title.c_str(), count, options);
  c->freeOptions(count, options);
  // A job number of 0 means failure, and only then is the reason written.
  if (job == 0 && why) *why = c->lastErrorString();
  return job != 0;
}

}  // namespace quorix::platform
