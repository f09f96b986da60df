/*
 * Makes the shared error hook throw RaisedError during a scope, restoring the previous hook when
 * the scope ends.
 */
#include "compiler/raised_errors.h"

namespace quorix {
namespace {

[[noreturn]] void throwRaised(int number) { throw RaisedError{number, takeErrorDescription()}; }

}  // namespace

RaisedErrorScope::RaisedErrorScope() : previous_(errorHook()) { setErrorHook(throwRaised); }

RaisedErrorScope::~RaisedErrorScope() { setErrorHook(previous_); }

}  // namespace quorix
