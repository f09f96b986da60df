// Installing the built-in functions of this folder. Each registration
// lives beside the functions it installs.
#pragma once

namespace quorix {

// Everything below, once at start-up (before the first program runs).
void registerBuiltinFunctions();

void registerDateFunctions();
void registerTextFunctions();
void registerConversionFunctions();
void registerNumberFunctions();
void registerBitFunctions();
void registerUnavailableFunctions();  // the trap entries and indexes 12, 162
void registerLockFunctions();         // RELOCK, SLOCK, RETRYCNT, TIMEOUT
void registerNetworkFunctions();      // NETERR, USERNAME, STATION
void registerIndexFunctions();        // NDX, INDEXKEY, INDEXORD, SEEK(), BSEARCH

}  // namespace quorix
