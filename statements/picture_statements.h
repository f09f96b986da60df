// The statement that stores a picture file into a field or variable.
#pragma once

namespace quorix {

// Installs opcode 187 (the picture store).
void registerPictureStatements();

}  // namespace quorix
