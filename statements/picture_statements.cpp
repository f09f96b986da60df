#include "statements/picture_statements.h"

#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "platform/picture_file.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/variables.h"

namespace quorix {
namespace {

constexpr int kPlaceTarget = 11;  // the store's place number in error texts

// Opcode 187: the file in the file-name register, the target reference on
// the stack. A picture that cannot be loaded leaves the target as it was.
int opPictureStore(Runtime& rt) {
  const std::string path = rt.regs.fileName;
  StackEntry target = popEntry(rt.stack);
  std::vector<uint8_t> block;
  if (platform::loadPictureFile(path, block) != platform::PictureLoad::Loaded)
    raiseErrorWithText("Picture " + path + " cannot be loaded", kErrPictureNotLoaded);
  VariableRecord* v =
      resolveReference(rt, target, kPlaceTarget, true, kErrOperandMissingOrWrongKind);
  StackEntry value{};
  value.type = kTypePicture;
  value.picture = block.data();
  assignValue(rt, v, value, 0);
  return 0;
}

}  // namespace

void registerPictureStatements() { setStatementHandler(kStmtPictureStore, opPictureStore); }

}  // namespace quorix
