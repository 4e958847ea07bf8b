// Resets of a variable's flags, called by the variable procedures before they
// set their own: every procedure clears the class flags, and a procedure that
// declares a handling clears both handling flags first.
#pragma once

#include "server/catalogue.h"

namespace ddk {

using hosttypes::IDDClassSet;

// Puts Flag(0) to Flag(12) of Classes to False, one host call each, in
// ascending order. Classes is the caller's set, just read from IDDVariable.Class.
void ClearVariableClasses(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                          IDDClassSet*& Classes);

// Puts Handling(Write) and then Handling(Read) of Obj to False.
void ClearVariableHandling(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                           IDDVariable*& Obj);

}  // namespace ddk
