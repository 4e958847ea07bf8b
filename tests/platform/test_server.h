// The interface and class of the test server module.
#pragma once

#include "comrt/types.h"

struct ITestThing : IUnknown {
    static constexpr IID iid = MakeGuid("{6E0C52A1-3F7B-4C2D-9A51-0B7E4D1C2F30}");
    virtual HRESULT GetValue(std::int32_t* value) = 0;

protected:
    ~ITestThing() = default;
};

constexpr CLSID CLSID_TestThing = MakeGuid("{6E0C52A2-3F7B-4C2D-9A51-0B7E4D1C2F30}");

// Resources of the test server: the icon group is the icon that
// comrt::test::MakeIcon makes of these images.
constexpr std::uint32_t kTestIconId = 1;
constexpr std::uint32_t kTestTextId = 7;
constexpr char kTestText[] = "module text";
