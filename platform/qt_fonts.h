// Qt fonts of the platform layer (for platform code only).
#pragma once
#include <QFont>

namespace quorix::platform {

const QFont& consoleQFont();
// The proportional font of dialogs and captions.
const QFont& dialogQFont();

}  // namespace quorix::platform
