/*
 * Tests copy, clear, copy-through-reference and type conversion of VARIANTs. Small builders fill a
 * raw VARIANT and hand it to Variant::attach, so the wrapper owns and later clears it. SameValue
 * compares two variants by type and value, reading strings by content and arrays element by
 * element, so results can be checked against expected Variants. ChangeCases lists conversions with
 * their expected HRESULT and result, and ChangeTypeTable runs each of them. The fixture checks
 * Probe::live at teardown to catch leaked references.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "comrt/safearray.h"
#include "test_support.h"

namespace {

using comrt::BStr;
using comrt::ComPtr;
using comrt::Variant;
using comrt::test::Probe;

class VariantTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Probe::live, 0) << "a probe leaked"; }
};

// VariantInit first puts the VARIANT in the empty state before the type and code are set and
// ownership passes to attach.
Variant Error(HRESULT code) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ERROR;
    v.scode = code;
    return Variant::attach(v);
}

Variant UI1(std::uint8_t x) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_UI1;
    v.bVal = x;
    return Variant::attach(v);
}

// A VT_BSTR with no string assigned, used for the null-string cases, which differ from empty text.
Variant NullString() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    return Variant::attach(v);
}

// The pointed-to storage stays with the caller; the variant only records the address.
Variant ByRef(VARTYPE vt, void* p) {
    VARIANT v;
    VariantInit(&v);
    v.vt = static_cast<VARTYPE>(VT_BYREF | vt);
    v.byref = p;
    return Variant::attach(v);
}

// The resulting Variant takes over sa, so its clear destroys the array and callers do not destroy
// sa themselves.
Variant ArrayOf(SAFEARRAY* sa, VARTYPE elem) {
    VARIANT v;
    VariantInit(&v);
    v.vt = static_cast<VARTYPE>(VT_ARRAY | elem);
    v.parray = sa;
    return Variant::attach(v);
}

// Equal type and equal value; strings by content, arrays by elements.
::testing::AssertionResult SameValue(const VARIANT& a, const VARIANT& b) {
    // Differing types never compare equal, even for equal numbers.
    if (a.vt != b.vt) return ::testing::AssertionFailure() << "vt " << a.vt << " vs " << b.vt;
    bool same = true;
    // By-reference variants compare by the address they hold, not by the referenced value.
    if (a.vt & VT_BYREF) {
        same = a.byref == b.byref;
    } else if (a.vt & VT_ARRAY) {
        std::int32_t la = 0, ua = 0, lb = 0, ub = 0;
        SafeArrayGetLBound(a.parray, 1, &la);
        SafeArrayGetUBound(a.parray, 1, &ua);
        SafeArrayGetLBound(b.parray, 1, &lb);
        SafeArrayGetUBound(b.parray, 1, &ub);
        // Arrays match when bounds and element sizes match and every element is equal; only
        // dimension 1 is read.
        same = la == lb && ua == ub && a.parray->cbElements == b.parray->cbElements;
        for (std::int32_t i = la; same && i <= ua; ++i) {
            VARIANT x, y;
            VariantInit(&x);
            VariantInit(&y);
            // Variant elements are fetched whole. Other elements are read into the union at lVal,
            // which shares its address with every member, and tagged with the element type so the
            // recursive call reads the right member.
            if ((a.vt & VT_TYPEMASK) == VT_VARIANT) {
                SafeArrayGetElement(a.parray, &i, &x);
                SafeArrayGetElement(b.parray, &i, &y);
            } else {
                x.vt = y.vt = a.vt & VT_TYPEMASK;
                SafeArrayGetElement(a.parray, &i, &x.lVal);
                SafeArrayGetElement(b.parray, &i, &y.lVal);
            }
            same = static_cast<bool>(SameValue(x, y));
            // Frees whatever get copied out, such as strings or object references.
            VariantClear(&x);
            VariantClear(&y);
        }
    } else {
        switch (a.vt) {
            case VT_EMPTY: case VT_NULL: break;
            case VT_UI1: same = a.bVal == b.bVal; break;
            case VT_I2: same = a.iVal == b.iVal; break;
            case VT_BOOL: same = a.boolVal == b.boolVal; break;
            case VT_I4: same = a.lVal == b.lVal; break;
            case VT_ERROR: same = a.scode == b.scode; break;
            // NaN never equals itself, so two NaNs are treated as the same value.
            case VT_R4: same = a.fltVal == b.fltVal || (std::isnan(a.fltVal) && std::isnan(b.fltVal)); break;
            case VT_R8: same = a.dblVal == b.dblVal || (std::isnan(a.dblVal) && std::isnan(b.dblVal)); break;
            case VT_BSTR:
                // A null and an empty string differ here even though both view as empty text.
                same = (a.bstrVal == nullptr) == (b.bstrVal == nullptr) && comrt::View(a.bstrVal) == comrt::View(b.bstrVal);
                break;
            case VT_DISPATCH: case VT_UNKNOWN: same = a.punkVal == b.punkVal; break;
            // Any other type counts as a mismatch.
            default: same = false;
        }
    }
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "values differ (vt " << a.vt << ")";
}

// ------------------------------------------------------------ copy and clear

TEST_F(VariantTest, CopyAndClearOfEveryOwningAndPlainType) {
    auto probe = Probe::CreateObject();
    // These arrays go into variants below, which own and destroy them.
    SAFEARRAY* ints = SafeArrayCreateVector(VT_I4, 0, 2);
    std::int32_t i0 = 0, seven = 7;
    SafeArrayPutElement(ints, &i0, &seven);
    SAFEARRAY* strings = SafeArrayCreateVector(VT_BSTR, 1, 1);
    std::int32_t i1 = 1;
    BStr s(u"elem");
    SafeArrayPutElement(strings, &i1, s.get());
    SAFEARRAY* variants = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    Variant obj = Variant::Object(ComPtr<IDispatch>(probe.get()));
    // The variant array's element takes its own reference to the probe.
    SafeArrayPutElement(variants, &i0, obj.get());

    std::vector<std::pair<const char*, Variant>> values;
    values.emplace_back("empty", Variant());
    values.emplace_back("null", Variant::Null());
    values.emplace_back("i2", Variant::I2(-3));
    values.emplace_back("i4", Variant::I4(100000));
    values.emplace_back("r4", Variant::R4(1.25f));
    values.emplace_back("r8", Variant::R8(-2.5));
    values.emplace_back("bool", Variant::Bool(true));
    values.emplace_back("ui1", UI1(200));
    values.emplace_back("error", Error(DISP_E_PARAMNOTFOUND));
    values.emplace_back("bstr", Variant::Str(u"text"));
    values.emplace_back("empty bstr", Variant::Str(u""));
    values.emplace_back("null bstr", NullString());
    values.emplace_back("dispatch", Variant::Object(ComPtr<IDispatch>(probe.get())));
    values.emplace_back("unknown", Variant::Object(ComPtr<IUnknown>(probe.get())));
    values.emplace_back("array i4", ArrayOf(ints, VT_I4));
    values.emplace_back("array bstr", ArrayOf(strings, VT_BSTR));
    values.emplace_back("array variant", ArrayOf(variants, VT_VARIANT));
    // Drops obj's reference, so only the values and the array element still hold the probe.
    obj = Variant();
    const ULONG baseRefs = probe->Refs();  // probe + dispatch + unknown + array element

    for (auto& [name, v] : values) {
        Variant copy;
        // copy starts empty, so VariantCopy has nothing of its own to release first.
        ASSERT_EQ(VariantCopy(copy.get(), v.get()), S_OK) << name;
        EXPECT_TRUE(SameValue(*copy, *v)) << name;
        if (v.vt() == VT_BSTR && v->bstrVal) {
            EXPECT_NE(copy->bstrVal, v->bstrVal) << name << ": strings are duplicated";
        }
        if (v.vt() & VT_ARRAY) {
            EXPECT_NE(copy->parray, v->parray) << name << ": arrays are duplicated";
        }
        // Only these three hold the probe, directly or through an element, so only their copies
        // add one reference.
        const bool holdsProbe = v.vt() == VT_DISPATCH || v.vt() == VT_UNKNOWN || v.vt() == (VT_ARRAY | VT_VARIANT);
        EXPECT_EQ(probe->Refs(), baseRefs + (holdsProbe ? 1 : 0)) << name << ": objects are AddRef'ed";
        // Clear must release exactly what the copy added and leave the type VT_EMPTY.
        ASSERT_EQ(VariantClear(copy.get()), S_OK) << name;
        EXPECT_EQ(copy.vt(), VT_EMPTY) << name;
        EXPECT_EQ(probe->Refs(), baseRefs) << name << ": clear releases";
    }
    // Destroying the originals releases the remaining references, including the one inside the
    // variant array.
    values.clear();
    EXPECT_EQ(probe->Refs(), 1u);
}

TEST_F(VariantTest, CopyReleasesWhatTheDestinationHeld) {
    auto probe = Probe::CreateObject();
    Variant dest = Variant::Object(ComPtr<IDispatch>(probe.get()));
    EXPECT_EQ(probe->Refs(), 2u);
    Variant src = Variant::Str(u"new");
    // Copying over dest clears its object first, so the probe drops back to its own reference.
    ASSERT_EQ(VariantCopy(dest.get(), src.get()), S_OK);
    EXPECT_EQ(probe->Refs(), 1u);
    EXPECT_EQ(comrt::View(dest->bstrVal), u"new");
}

TEST_F(VariantTest, CopyOntoItselfChangesNothing) {
    Variant v = Variant::Str(u"same");
    BSTR before = v->bstrVal;
    // A self-copy must not free the string before duplicating it. The unchanged pointer shows that
    // no copy was made.
    ASSERT_EQ(VariantCopy(v.get(), v.get()), S_OK);
    EXPECT_EQ(v->bstrVal, before);
    EXPECT_EQ(comrt::View(v->bstrVal), u"same");
}

TEST_F(VariantTest, ByReferenceVariantsOwnNothing) {
    auto probe = Probe::CreateObject();
    IDispatch* raw = probe.get();
    BSTR text = SysAllocString(u"owned by caller");
    std::int32_t number = 5;
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, 3);
    Variant inner = Variant::Str(u"inner");
    struct Ref {
        VARTYPE vt;
        void* p;
    };
    // One reference per kind: object, string, number, array and variant, each pointing at
    // caller-owned storage.
    const Ref refs[] = {{VT_DISPATCH, &raw}, {VT_BSTR, &text}, {VT_I4, &number}, {VT_ARRAY | VT_I4, &array},
                        {VT_VARIANT, inner.get()}};
    for (const auto& r : refs) {
        Variant v = ByRef(r.vt, r.p);
        // For by-reference types the copy holds the same pointer and takes no ownership.
        Variant copy(*v);
        EXPECT_EQ(copy.vt(), v.vt());
        EXPECT_EQ(copy->byref, r.p) << "a by-reference copy is the same reference";
        // Clearing either the copy or the original must leave the referenced storage untouched, as
        // checked after the loop.
        EXPECT_EQ(VariantClear(copy.get()), S_OK);
        EXPECT_EQ(VariantClear(v.get()), S_OK);
    }
    // Everything referred to is still alive and unchanged.
    EXPECT_EQ(probe->Refs(), 1u);
    EXPECT_EQ(comrt::View(text), u"owned by caller");
    // The caller still owns array and text and frees them here.
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
    SysFreeString(text);
    EXPECT_EQ(comrt::View(inner->bstrVal), u"inner");
}

TEST_F(VariantTest, CopyIndCopiesTheReferencedValue) {
    auto probe = Probe::CreateObject();
    IDispatch* raw = probe.get();
    BSTR text = SysAllocString(u"abc");
    std::int16_t small = -4;
    double real = 2.75;
    VARIANT_BOOL flag = VARIANT_TRUE;
    SAFEARRAY* array = SafeArrayCreateVector(VT_I2, 0, 2);
    Variant inner = Variant::I4(9);
    Variant byRefInner = ByRef(VT_I2, &small);

    Variant out;
    // The temporary by-reference variant lives to the end of the statement, so text is valid
    // during the call. The result is a new string.
    ASSERT_EQ(VariantCopyInd(out.put(), ByRef(VT_BSTR, &text).get()), S_OK);
    EXPECT_EQ(out.vt(), VT_BSTR);
    EXPECT_NE(out->bstrVal, text);
    EXPECT_EQ(comrt::View(out->bstrVal), u"abc");

    ASSERT_EQ(VariantCopyInd(out.put(), ByRef(VT_DISPATCH, &raw).get()), S_OK);
    EXPECT_EQ(out.vt(), VT_DISPATCH);
    // Following an object pointer adds a reference for out, making 2; assigning an empty Variant
    // below releases it.
    EXPECT_EQ(probe->Refs(), 2u);
    out = Variant();
    EXPECT_EQ(probe->Refs(), 1u);

    ASSERT_EQ(VariantCopyInd(out.put(), ByRef(VT_I2, &small).get()), S_OK);
    EXPECT_TRUE(SameValue(*out, *Variant::I2(-4)));
    ASSERT_EQ(VariantCopyInd(out.put(), ByRef(VT_R8, &real).get()), S_OK);
    EXPECT_TRUE(SameValue(*out, *Variant::R8(2.75)));
    ASSERT_EQ(VariantCopyInd(out.put(), ByRef(VT_BOOL, &flag).get()), S_OK);
    EXPECT_TRUE(SameValue(*out, *Variant::Bool(true)));
    ASSERT_EQ(VariantCopyInd(out.put(), ByRef(VT_VARIANT, inner.get()).get()), S_OK);
    EXPECT_TRUE(SameValue(*out, *Variant::I4(9)));
    // byRefInner refers to small, so one by-reference variant inside a VT_VARIANT reference is
    // followed, giving -4.
    ASSERT_EQ(VariantCopyInd(out.put(), ByRef(VT_VARIANT, byRefInner.get()).get()), S_OK);
    EXPECT_TRUE(SameValue(*out, *Variant::I2(-4))) << "a variant holding a reference is followed";
    ASSERT_EQ(VariantCopyInd(out.put(), ByRef(VT_ARRAY | VT_I2, &array).get()), S_OK);
    EXPECT_EQ(out.vt(), VT_ARRAY | VT_I2);
    EXPECT_NE(out->parray, array);

    Variant nested = ByRef(VT_VARIANT, inner.get());
    // Here the referenced variant is itself a variant reference, so two variant references in a
    // row are refused with E_INVALIDARG.
    EXPECT_EQ(VariantCopyInd(out.put(), ByRef(VT_VARIANT, nested.get()).get()), E_INVALIDARG);
    // A by-reference variant with a null pointer gives E_POINTER.
    EXPECT_EQ(VariantCopyInd(out.put(), ByRef(VT_I4, nullptr).get()), E_POINTER);

    // A by-value source is a plain copy; the source may be the destination.
    Variant self = ByRef(VT_BSTR, &text);
    // In place, self's reference is replaced by its own copy of "abc"; text stays with the caller
    // and is freed below.
    ASSERT_EQ(VariantCopyInd(self.get(), self.get()), S_OK);
    EXPECT_EQ(self.vt(), VT_BSTR);
    EXPECT_EQ(comrt::View(self->bstrVal), u"abc");

    // out's array copy is dropped before the caller frees array and text.
    out = Variant();
    SafeArrayDestroy(array);
    SysFreeString(text);
}

TEST_F(VariantTest, UnknownTypesAreRefused) {
    // Each of these is refused alike by copy, copy-through-reference and clear, including a bare
    // VT_VARIANT, which other tests use only with VT_BYREF or VT_ARRAY.
    const VARTYPE bad[] = {7, VT_VARIANT, VT_BYREF | VT_EMPTY, VT_BYREF | VT_NULL, VT_ARRAY | VT_EMPTY,
                           VT_ARRAY | VT_ERROR, 0x8000 | VT_I4, VT_BYREF | 7};
    for (VARTYPE vt : bad) {
        VARIANT v;
        VariantInit(&v);
        v.vt = vt;
        Variant out;
        EXPECT_EQ(VariantCopy(out.get(), &v), DISP_E_TYPEMISMATCH) << vt;
        EXPECT_EQ(VariantCopyInd(out.get(), &v), DISP_E_TYPEMISMATCH) << vt;
        EXPECT_EQ(VariantClear(&v), DISP_E_TYPEMISMATCH) << vt;
        // A refusing clear does not reset vt, so the raw VARIANT needs no cleanup.
        EXPECT_EQ(v.vt, vt) << "a refused variant is left alone";
    }
    // A null destination gives E_POINTER for both clear and copy.
    EXPECT_EQ(VariantClear(nullptr), E_POINTER);
    EXPECT_EQ(VariantCopy(nullptr, Variant().get()), E_POINTER);
}

TEST_F(VariantTest, ClearOfALockedArrayFailsAndKeepsTheArray) {
    SAFEARRAY* sa = SafeArrayCreateVector(VT_I4, 0, 1);
    Variant v = ArrayOf(sa, VT_I4);
    ASSERT_EQ(SafeArrayLock(sa), S_OK);
    // Clear fails while the array is locked and keeps the pointer. After the unlock below, the
    // Variant's destructor can free the array.
    EXPECT_EQ(VariantClear(v.get()), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(v->parray, sa);
    ASSERT_EQ(SafeArrayUnlock(sa), S_OK);
}

// ------------------------------------------------------------ change type

struct ChangeCase {
    const char* name;
    // src is converted to vt; hr is the expected result, and expected is compared only on success.
    Variant src;
    VARTYPE vt;
    HRESULT hr;
    Variant expected;
};

std::vector<ChangeCase> ChangeCases() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<ChangeCase> c;
    // expected defaults to an empty Variant for failing cases, where it is never read.
    auto add = [&](const char* name, Variant src, VARTYPE vt, HRESULT hr, Variant expected = Variant()) {
        c.push_back(ChangeCase{name, std::move(src), vt, hr, std::move(expected)});
    };
    // numbers <-> numbers
    add("i4 to i2", Variant::I4(-32768), VT_I2, S_OK, Variant::I2(-32768));
    // 40000 is above the I2 maximum of 32767.
    add("i4 to i2 overflow", Variant::I4(40000), VT_I2, DISP_E_OVERFLOW);
    add("i4 to ui1", Variant::I4(255), VT_UI1, S_OK, UI1(255));
    add("i4 to ui1 overflow", Variant::I4(256), VT_UI1, DISP_E_OVERFLOW);
    add("negative to ui1", Variant::I2(-1), VT_UI1, DISP_E_OVERFLOW);
    add("ui1 to i4", UI1(250), VT_I4, S_OK, Variant::I4(250));
    add("i2 to r8", Variant::I2(-5), VT_R8, S_OK, Variant::R8(-5));
    // 16777216 is 2 to the 24th, exactly representable as a float.
    add("i4 to r4", Variant::I4(16777216), VT_R4, S_OK, Variant::R4(16777216.0f));
    add("r8 to r4", Variant::R8(1.5), VT_R4, S_OK, Variant::R4(1.5f));
    // 1e39 is beyond the largest float, about 3.4e38, yet infinities convert as infinities.
    add("r8 to r4 overflow", Variant::R8(1e39), VT_R4, DISP_E_OVERFLOW);
    add("infinity to r4", Variant::R8(inf), VT_R4, S_OK, Variant::R4(std::numeric_limits<float>::infinity()));
    add("-infinity to r4", Variant::R8(-inf), VT_R4, S_OK, Variant::R4(-std::numeric_limits<float>::infinity()));
    add("r4 to r8", Variant::R4(0.25f), VT_R8, S_OK, Variant::R8(0.25));
    // float -> integer rounds half to even
    add("2.5 to i4", Variant::R8(2.5), VT_I4, S_OK, Variant::I4(2));
    add("3.5 to i4", Variant::R8(3.5), VT_I4, S_OK, Variant::I4(4));
    add("-2.5 to i4", Variant::R8(-2.5), VT_I4, S_OK, Variant::I4(-2));
    add("-3.5 to i2", Variant::R8(-3.5), VT_I2, S_OK, Variant::I2(-4));
    // Only exact halves round to even; 2.4999 and 2.5001 go to the nearest integer.
    add("2.4999 to i4", Variant::R8(2.4999), VT_I4, S_OK, Variant::I4(2));
    add("2.5001 to i4", Variant::R8(2.5001), VT_I4, S_OK, Variant::I4(3));
    add("0.5 to ui1", Variant::R4(0.5f), VT_UI1, S_OK, UI1(0));
    // 255.5 rounds to the even 256, one over the UI1 maximum.
    add("255.5 to ui1", Variant::R8(255.5), VT_UI1, DISP_E_OVERFLOW);
    // 2147483647.5 rounds to 2147483648, one past INT32_MAX, so the range is checked after
    // rounding.
    add("rounding up past i4", Variant::R8(2147483647.5), VT_I4, DISP_E_OVERFLOW);
    // -2147483648.4 rounds to INT32_MIN and fits.
    add("i4 minimum", Variant::R8(-2147483648.4), VT_I4, S_OK, Variant::I4(INT32_MIN));
    // 32767.5 rounds to 32768, one past the I2 maximum.
    add("32767.5 to i2", Variant::R8(32767.5), VT_I2, DISP_E_OVERFLOW);
    add("nan to i4", Variant::R8(nan), VT_I4, DISP_E_OVERFLOW);
    add("infinity to i2", Variant::R8(inf), VT_I2, DISP_E_OVERFLOW);
    // Booleans
    add("true to i2", Variant::Bool(true), VT_I2, S_OK, Variant::I2(-1));
    add("true to i4", Variant::Bool(true), VT_I4, S_OK, Variant::I4(-1));
    add("true to r8", Variant::Bool(true), VT_R8, S_OK, Variant::R8(-1));
    add("true to ui1", Variant::Bool(true), VT_UI1, S_OK, UI1(255));
    add("false to i4", Variant::Bool(false), VT_I4, S_OK, Variant::I4(0));
    add("0 to bool", Variant::I4(0), VT_BOOL, S_OK, Variant::Bool(false));
    add("7 to bool", Variant::I4(7), VT_BOOL, S_OK, Variant::Bool(true));
    // Any nonzero value, however small or negative, becomes true.
    add("-0.1 to bool", Variant::R8(-0.1), VT_BOOL, S_OK, Variant::Bool(true));
    add("ui1 to bool", UI1(1), VT_BOOL, S_OK, Variant::Bool(true));
    // numbers -> text
    add("i4 to text", Variant::I4(-12), VT_BSTR, S_OK, Variant::Str(u"-12"));
    add("ui1 to text", UI1(200), VT_BSTR, S_OK, Variant::Str(u"200"));
    add("1.5 to text", Variant::R8(1.5), VT_BSTR, S_OK, Variant::Str(u"1.5"));
    add("2.0 to text", Variant::R8(2.0), VT_BSTR, S_OK, Variant::Str(u"2"));
    add("-0.25 to text", Variant::R8(-0.25), VT_BSTR, S_OK, Variant::Str(u"-0.25"));
    add("0.1 to text", Variant::R8(0.1), VT_BSTR, S_OK, Variant::Str(u"0.1"));
    // Doubles print with 15 significant digits, and large magnitudes switch to an exponent with a
    // capital E.
    add("third to text", Variant::R8(1.0 / 3), VT_BSTR, S_OK, Variant::Str(u"0.333333333333333"));
    add("1e20 to text", Variant::R8(1e20), VT_BSTR, S_OK, Variant::Str(u"1E+20"));
    add("r4 0.1 to text", Variant::R4(0.1f), VT_BSTR, S_OK, Variant::Str(u"0.1"));
    // Floats print with 7 significant digits, so 123456789 becomes 1.234568E+08.
    add("r4 large to text", Variant::R4(123456789.0f), VT_BSTR, S_OK, Variant::Str(u"1.234568E+08"));
    add("true to text", Variant::Bool(true), VT_BSTR, S_OK, Variant::Str(u"True"));
    add("false to text", Variant::Bool(false), VT_BSTR, S_OK, Variant::Str(u"False"));
    // text -> numbers and Booleans
    add("text to r8", Variant::Str(u"1.5"), VT_R8, S_OK, Variant::R8(1.5));
    // Blanks around the number and a leading plus are accepted. The text is parsed as a number and
    // then rounded, so "1e3" gives 1000 and "2.5" gives 2.
    add("text with blanks", Variant::Str(u" 42 "), VT_I4, S_OK, Variant::I4(42));
    add("text with plus", Variant::Str(u"+3"), VT_I4, S_OK, Variant::I4(3));
    add("text exponent", Variant::Str(u"1e3"), VT_I2, S_OK, Variant::I2(1000));
    add("text rounds", Variant::Str(u"2.5"), VT_I4, S_OK, Variant::I4(2));
    add("text i2 overflow", Variant::Str(u"70000"), VT_I2, DISP_E_OVERFLOW);
    add("text r8 overflow", Variant::Str(u"1e400"), VT_R8, DISP_E_OVERFLOW);
    // Underflow yields zero, while overflow is DISP_E_OVERFLOW.
    add("text underflow", Variant::Str(u"1e-400"), VT_R8, S_OK, Variant::R8(0));
    add("negative text to ui1", Variant::Str(u"-1"), VT_UI1, DISP_E_OVERFLOW);
    add("letters", Variant::Str(u"abc"), VT_I4, DISP_E_TYPEMISMATCH);
    add("empty text", Variant::Str(u""), VT_I4, DISP_E_TYPEMISMATCH);
    add("null text", NullString(), VT_R8, DISP_E_TYPEMISMATCH);
    // A decimal comma and the word "inf" are both mismatches, since only point notation with
    // digits is read.
    add("decimal comma", Variant::Str(u"1,5"), VT_R8, DISP_E_TYPEMISMATCH);
    add("infinity text", Variant::Str(u"inf"), VT_R8, DISP_E_TYPEMISMATCH);
    add("double sign", Variant::Str(u"--1"), VT_I4, DISP_E_TYPEMISMATCH);
    add("trailing junk", Variant::Str(u"12abc"), VT_I4, DISP_E_TYPEMISMATCH);
    // The words true and false in any case, or numeric text, convert to bool. Other words fail,
    // and the words do not convert to integers.
    add("TRUE to bool", Variant::Str(u"TRUE"), VT_BOOL, S_OK, Variant::Bool(true));
    add("false to bool", Variant::Str(u"false"), VT_BOOL, S_OK, Variant::Bool(false));
    add("tRuE to bool", Variant::Str(u"tRuE"), VT_BOOL, S_OK, Variant::Bool(true));
    add("0 text to bool", Variant::Str(u"0"), VT_BOOL, S_OK, Variant::Bool(false));
    add("2 text to bool", Variant::Str(u"2"), VT_BOOL, S_OK, Variant::Bool(true));
    add("yes to bool", Variant::Str(u"yes"), VT_BOOL, DISP_E_TYPEMISMATCH);
    add("True to i4", Variant::Str(u"True"), VT_I4, DISP_E_TYPEMISMATCH);
    add("text to text", Variant::Str(u"same"), VT_BSTR, S_OK, Variant::Str(u"same"));
    // Empty and Null
    add("empty to i4", Variant(), VT_I4, S_OK, Variant::I4(0));
    add("empty to r8", Variant(), VT_R8, S_OK, Variant::R8(0));
    add("empty to text", Variant(), VT_BSTR, S_OK, Variant::Str(u""));
    add("empty to bool", Variant(), VT_BOOL, S_OK, Variant::Bool(false));
    add("empty to null", Variant(), VT_NULL, S_OK, Variant::Null());
    add("null to null", Variant::Null(), VT_NULL, S_OK, Variant::Null());
    add("null to i4", Variant::Null(), VT_I4, DISP_E_TYPEMISMATCH);
    add("null to text", Variant::Null(), VT_BSTR, DISP_E_TYPEMISMATCH);
    add("null to bool", Variant::Null(), VT_BOOL, DISP_E_TYPEMISMATCH);
    add("null to empty", Variant::Null(), VT_EMPTY, DISP_E_TYPEMISMATCH);
    add("i4 to null", Variant::I4(1), VT_NULL, DISP_E_TYPEMISMATCH);
    // a null object stays null between the object kinds
    add("null unknown to dispatch", Variant::Object(ComPtr<IUnknown>()), VT_DISPATCH, S_OK,
        Variant::Object(ComPtr<IDispatch>()));
    add("null dispatch to unknown", Variant::Object(ComPtr<IDispatch>()), VT_UNKNOWN, S_OK,
        Variant::Object(ComPtr<IUnknown>()));
    // what does not convert
    add("error to i4", Error(DISP_E_PARAMNOTFOUND), VT_I4, DISP_E_TYPEMISMATCH);
    add("error to error", Error(E_FAIL), VT_ERROR, S_OK, Error(E_FAIL));
    add("i4 to array", Variant::I4(1), VT_ARRAY | VT_I4, DISP_E_TYPEMISMATCH);
    add("i4 to by-reference", Variant::I4(1), VT_BYREF | VT_I4, DISP_E_TYPEMISMATCH);
    add("i4 to bad type", Variant::I4(1), 7, DISP_E_TYPEMISMATCH);
    return c;
}

TEST_F(VariantTest, ChangeTypeTable) {
    for (auto& c : ChangeCases()) {
        Variant out = Variant::Str(u"untouched");
        HRESULT hr = VariantChangeType(out.get(), c.src.get(), 0, c.vt);
        EXPECT_EQ(hr, c.hr) << c.name;
        if (SUCCEEDED(c.hr)) {
            EXPECT_TRUE(SameValue(*out, *c.expected)) << c.name;
        } else {
            // The preset string survives a failure, so the destination is not cleared before the
            // conversion succeeds.
            EXPECT_TRUE(SameValue(*out, *Variant::Str(u"untouched"))) << c.name << ": a failure leaves dest alone";
        }
    }
}

TEST_F(VariantTest, ChangeTypeFollowsReferences) {
    std::int32_t n = 7;
    Variant out;
    // A by-reference source is read through its pointer before conversion.
    ASSERT_EQ(VariantChangeType(out.get(), ByRef(VT_I4, &n).get(), 0, VT_BSTR), S_OK);
    EXPECT_TRUE(SameValue(*out, *Variant::Str(u"7")));
    Variant inner = Variant::Str(u"12");
    ASSERT_EQ(VariantChangeType(out.get(), ByRef(VT_VARIANT, inner.get()).get(), 0, VT_I2), S_OK);
    EXPECT_TRUE(SameValue(*out, *Variant::I2(12)));
    EXPECT_EQ(VariantChangeType(out.get(), ByRef(VT_I4, nullptr).get(), 0, VT_I2), E_POINTER);
}

TEST_F(VariantTest, ChangeTypeInPlace) {
    Variant v = Variant::Str(u"12");
    // In place, the source string is read before the destination is overwritten.
    ASSERT_EQ(VariantChangeType(v.get(), v.get(), 0, VT_I4), S_OK);
    EXPECT_TRUE(SameValue(*v, *Variant::I4(12)));
    ASSERT_EQ(VariantChangeType(v.get(), v.get(), 0, VT_BSTR), S_OK);
    EXPECT_TRUE(SameValue(*v, *Variant::Str(u"12")));
    // In place through a reference: the referenced variable stays as it was.
    std::int32_t n = 3;
    Variant ref = ByRef(VT_I4, &n);
    // The reference itself is replaced by a by-value R8, so n is only read.
    ASSERT_EQ(VariantChangeType(ref.get(), ref.get(), 0, VT_R8), S_OK);
    EXPECT_TRUE(SameValue(*ref, *Variant::R8(3)));
    EXPECT_EQ(n, 3);
}

TEST_F(VariantTest, ChangeTypeReleasesTheOldDestination) {
    auto probe = Probe::CreateObject();
    Variant dest = Variant::Object(ComPtr<IDispatch>(probe.get()));
    // The destination's object is released before the string is stored.
    ASSERT_EQ(VariantChangeType(dest.get(), Variant::I4(5).get(), 0, VT_BSTR), S_OK);
    EXPECT_EQ(probe->Refs(), 1u);
}

TEST_F(VariantTest, ObjectsConvertOnlyBetweenObjectKinds) {
    auto probe = Probe::CreateObject();
    Variant unk = Variant::Object(ComPtr<IUnknown>(probe.get()));
    Variant out;
    ASSERT_EQ(VariantChangeType(out.get(), unk.get(), 0, VT_DISPATCH), S_OK);
    EXPECT_EQ(out.vt(), VT_DISPATCH);
    // 3 = the probe's own reference, unk and out.
    EXPECT_EQ(probe->Refs(), 3u);
    // Objects do not convert to numbers or text; only the object kinds are accepted.
    EXPECT_EQ(VariantChangeType(out.get(), unk.get(), 0, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VariantChangeType(out.get(), unk.get(), 0, VT_BSTR), DISP_E_TYPEMISMATCH);
}

TEST_F(VariantTest, TextUsesThePointWhateverTheLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied now because a later setlocale call may overwrite the returned string.
    std::string saved = old ? old : "C";
    // Tries two common comma locales and skips when neither is installed.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    Variant out;
    EXPECT_EQ(VariantChangeType(out.get(), Variant::R8(1.5).get(), 0, VT_BSTR), S_OK);
    EXPECT_TRUE(SameValue(*out, *Variant::Str(u"1.5")));
    EXPECT_EQ(VariantChangeType(out.get(), Variant::Str(u"2.25").get(), 0, VT_R8), S_OK);
    EXPECT_TRUE(SameValue(*out, *Variant::R8(2.25)));
    // Restores the saved locale so later tests keep the original numeric settings.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
