/*
 * Holds one process-wide configuration, created with its defaults on first use and overwritten in
 * place.
 */
#include "core/configuration.h"

namespace quorix {
namespace {

Configuration& current() {
  static Configuration config;
  return config;
}

}  // namespace

const Configuration& configuration() { return current(); }
void setConfiguration(const Configuration& config) { current() = config; }

}  // namespace quorix
