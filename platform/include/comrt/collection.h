// The platform's standard keyed collection: ordered items, optional unique
// string keys (compared without regard to letter case), 1-based indexes.
#pragma once

#include "comrt/types.h"

constexpr CLSID CLSID_Collection = MakeGuid("{A4C4671C-499F-101B-BB78-00AA00383CBB}");

struct _Collection : IDispatch {
    static constexpr IID iid = MakeGuid("{A4C46780-499F-101B-BB78-00AA00383CBB}");
    // Index: a 1-based number or a key string. CTL_E_SUBSCRIPTOUTOFRANGE when absent.
    virtual HRESULT Item(VARIANT* Index, VARIANT* result) = 0;
    // Key, Before and After are optional (VT_EMPTY or VT_ERROR = missing).
    // Before/After: a 1-based index or a key; giving both is CTL_E_ILLEGALFUNCTIONCALL.
    // A key already in use gives CTL_E_KEYALREADYUSED and adds nothing.
    virtual HRESULT Add(VARIANT* Item, VARIANT* Key, VARIANT* Before, VARIANT* After) = 0;
    virtual HRESULT Count(std::int32_t* count) = 0;
    virtual HRESULT Remove(VARIANT* Index) = 0;
    // An IEnumVARIANT over the items in order.
    virtual HRESULT _NewEnum(IUnknown** enumerator) = 0;

protected:
    ~_Collection() = default;
};

namespace comrt {
// A new empty collection (the class is also in the class table under CLSID_Collection).
COMRT_API HRESULT CreateCollection(_Collection** out);
}  // namespace comrt
