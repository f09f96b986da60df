// Raw jobs on a print queue of the system's print server: the bytes go to
// the printer as they are, as they would to a parallel port. The server is
// the one the environment names (CUPS_SERVER, the client configuration).
#pragma once
#include <string>

namespace quorix::platform {

// Whether the server knows the queue; false too when it cannot be reached.
bool printQueueExists(const std::string& queue);

// Sends the file at `path` to the queue as one raw job; false with the
// server's reason when it refuses or cannot be reached.
bool printQueueSubmit(const std::string& queue, const std::string& path, const std::string& title,
                      std::string* why);

}  // namespace quorix::platform
