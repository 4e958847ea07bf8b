#include "server/variable_flags.h"

#include <cstdint>

namespace ddk {

using comrt::check;
using comrt::Need;

void ClearVariableClasses(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                          IDDClassSet*& Classes) {
    Need(Classes);
    // The whole range, index 6 included: the host is not asked how many flags it keeps.
    for (std::int32_t index = 0; index < hosttypes::VariableClassCount; ++index) {
        std::int32_t flag = index;
        check(Classes->put_Flag(&flag, VARIANT_FALSE));
    }
}

void ClearVariableHandling(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                           IDDVariable*& Obj) {
    Need(Obj);
    for (std::int32_t index : {hosttypes::HandlingFlag_Write, hosttypes::HandlingFlag_Read}) {
        std::int32_t flag = index;
        check(Obj->put_Handling(&flag, VARIANT_FALSE));
    }
}

}  // namespace ddk
