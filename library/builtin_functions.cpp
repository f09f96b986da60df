#include "library/builtin_functions.h"

#include "library/key_functions.h"
#include "library/program_state_functions.h"
#include "library/work_area_functions.h"
#include "vm/runtime.h"

namespace quorix {

void registerBuiltinFunctions() {
  registerUnavailableFunctions();
  registerDateFunctions();
  registerTextFunctions();
  registerConversionFunctions();
  registerNumberFunctions();
  registerBitFunctions();
  registerProgramStateFunctions();
  registerKeyFunctions();
  registerWorkAreaFunctions();
  registerLockFunctions();
  registerNetworkFunctions();
  registerIndexFunctions();
}

}  // namespace quorix
