#include "statements/get_control_binding.h"

#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/value_type.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"
#include "vm/variables.h"

namespace quorix {
namespace {

constexpr int kPlaceGet = 11;  // a GET's variable is the statement's target

class GetControlBinding : public ControlBinding {
 public:
  GetControlBinding(Runtime& rt, const GetEntry& entry) : rt_(rt), entry_(entry) {}

  void assignLogical(bool value) override {
    storeLogical(rt_, variable(), value);
    validate();
  }
  void assignText(const std::string& value) override {
    storeCharacter(rt_, variable(), value.data(), value.size());
    validate();
  }

 private:
  VariableRecord* variable() {
    return resolveReference(rt_, entry_.reference, kPlaceGet, false, kErrTypeNotAcceptedOrNoTarget);
  }
  // A choice cannot be refused, so the condition's result only has to be
  // a Logical; it runs for what it does.
  void validate() {
    if (!entry_.valid) return;
    // The block lives in the image that issued the GET.
    if (entry_.generation != rt_.programGeneration) raiseError(kErrNotEvaluatedOrNotLogical);
    StackEntry result{};
    EvaluateBlock(rt_, entry_.valid, &result);
    if (result.type != kTypeLogical) raiseError(kErrNotEvaluatedOrNotLogical);
  }

  Runtime& rt_;
  GetEntry entry_;
};

}  // namespace

std::shared_ptr<ControlBinding> makeGetControlBinding(Runtime& rt, const GetEntry& entry) {
  return std::make_shared<GetControlBinding>(rt, entry);
}

}  // namespace quorix
