// What a check box, radio group or list box of a GET assigns its variable
// through.
#pragma once
#include <memory>

#include "ui/controls.h"
#include "vm/get_list.h"
#include "vm/runtime.h"

namespace quorix {

// Assigns the GET's variable and runs its VALID condition, if any.
std::shared_ptr<ControlBinding> makeGetControlBinding(Runtime& rt, const GetEntry& entry);

}  // namespace quorix
