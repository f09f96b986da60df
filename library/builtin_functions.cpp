/*
 * Makes the library's built-in functions available by running one registration routine for each
 * group. The array, bit and buffer routines bind function names to their handlers through
 * setBuiltinByName(), and a group takes part only if its routine is called here.
 */
#include "library/builtin_functions.h"

#include "library/key_functions.h"
#include "library/library_procedure_calls.h"
#include "library/program_state_functions.h"
#include "library/work_area_functions.h"
#include "vm/runtime.h"

namespace quorix {

void registerBuiltinFunctions() {
  // Keep this call ahead of the others unless it is certain that no name it registers is bound
  // again by a group below.
  registerUnavailableFunctions();
  registerDateFunctions();
  registerTextFunctions();
  registerTextEditingFunctions();
  registerWordFunctions();
  registerConversionFunctions();
  registerNumberFunctions();
  registerBitFunctions();
  registerProgramStateFunctions();
  registerKeyFunctions();
  registerWorkAreaFunctions();
  registerLockFunctions();
  registerNetworkFunctions();
  registerLibraryProcedureCalls();
  registerInterruptFunctions();
  registerArrayFunctions();
  registerBufferFunctions();
  registerFieldArrayFunctions();
  registerFileListFunction();
  registerDialogFunctions();
  registerFileFunctions();
  registerMemoTextFunctions();
  registerEnvironmentFunctions();
  registerColorFunctions();
  registerIndexFunctions();
  registerSoundFunctions();
  registerConsoleFunctions();
  registerRectangleFunctions();
  registerPictureFunctions();
  registerPictureSizeFunction();
  registerPictureExpandFunction();
  registerRoundRectangleFunction();
  registerGetFunctions();
  registerMemoEditFunction();
}

}  // namespace quorix
