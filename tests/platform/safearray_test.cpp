/*
 * Exercises the SAFEARRAY functions on one-dimensional vectors: creation with chosen lower bounds,
 * bounds checks, element put and get for numbers, strings, objects and variants, deep copy,
 * locking and resizing. Array owns each created array and expects its destruction to succeed, so
 * an array left locked fails at scope end. Reference counts are read with Probe::Refs, where the
 * test's own pointer accounts for one. TearDown checks Probe::live, so any reference an array
 * function fails to release shows up as a leak.
 */
#include <gtest/gtest.h>

#include <limits>

#include "comrt/safearray.h"
#include "test_support.h"

namespace {

using comrt::BStr;
using comrt::ComPtr;
using comrt::Variant;
using comrt::test::Probe;

// Owns an array for the length of a test.
struct Array {
    // Takes over p without checking it; a null p is fine because destroying null succeeds.
    explicit Array(SAFEARRAY* p) : sa(p) {}
    // Destruction runs when the scope ends, which is when the element objects are released in
    // ObjectsAreCountedByTheArray.
    ~Array() { EXPECT_EQ(SafeArrayDestroy(sa), S_OK); }
    // A copy would destroy the same array twice.
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;
    SAFEARRAY* sa;
};

class SafeArrayTest : public ::testing::Test {
protected:
    // Runs after the test body's locals are destroyed, so every Array and ComPtr has released its
    // probe by then.
    void TearDown() override { EXPECT_EQ(Probe::live, 0) << "a probe leaked"; }
};

TEST_F(SafeArrayTest, CreatesZeroedVectorsOfEverySupportedType) {
    const VARTYPE types[] = {VT_I2, VT_I4, VT_R4, VT_R8, VT_BOOL, VT_UI1, VT_BSTR, VT_VARIANT, VT_UNKNOWN, VT_DISPATCH};
    for (VARTYPE vt : types) {
        // Lower bound -2 and four elements give an upper bound of -2 + 4 - 1 = 1, checked below.
        Array a(SafeArrayCreateVector(vt, -2, 4));
        ASSERT_NE(a.sa, nullptr) << vt;
        VARTYPE got = 0;
        EXPECT_EQ(SafeArrayGetVartype(a.sa, &got), S_OK);
        EXPECT_EQ(got, vt);
        EXPECT_EQ(SafeArrayGetDim(a.sa), 1u);
        std::int32_t lo = 0, hi = 0;
        EXPECT_EQ(SafeArrayGetLBound(a.sa, 1, &lo), S_OK);
        EXPECT_EQ(SafeArrayGetUBound(a.sa, 1, &hi), S_OK);
        EXPECT_EQ(lo, -2);
        EXPECT_EQ(hi, 1);
        void* data = nullptr;
        ASSERT_EQ(SafeArrayAccessData(a.sa, &data), S_OK);
        const auto* bytes = static_cast<const unsigned char*>(data);
        // 4 * cbElements spans all elements in bytes, so zero here means null strings, null
        // pointers and empty variants alike.
        for (std::size_t i = 0; i < 4 * a.sa->cbElements; ++i) ASSERT_EQ(bytes[i], 0) << vt;
        // Unaccess pairs with Access. Without it the array stays locked and Array's destructor
        // check fails.
        EXPECT_EQ(SafeArrayUnaccessData(a.sa), S_OK);
    }
}

TEST_F(SafeArrayTest, RefusesWhatCannotBeMade) {
    // VT_EMPTY and VT_ERROR are refused as element types, as is any by-reference type.
    EXPECT_EQ(SafeArrayCreateVector(VT_EMPTY, 0, 1), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_ERROR, 0, 1), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_I4 | VT_BYREF, 0, 1), nullptr);
    // The upper bound would not fit 32 bits.
    EXPECT_EQ(SafeArrayCreateVector(VT_I4, std::numeric_limits<std::int32_t>::max(), 2), nullptr);
}

TEST_F(SafeArrayTest, EmptyArrayHasUpperBoundBelowLowerBound) {
    // Lower bound 1 with no elements gives an upper bound of 1 + 0 - 1 = 0, one below the lower,
    // so index 1 is out of range.
    Array a(SafeArrayCreateVector(VT_I4, 1, 0));
    std::int32_t lo = 0, hi = 0;
    EXPECT_EQ(SafeArrayGetLBound(a.sa, 1, &lo), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(a.sa, 1, &hi), S_OK);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 0);
    std::int32_t i = 1, v = 0;
    EXPECT_EQ(SafeArrayGetElement(a.sa, &i, &v), DISP_E_BADINDEX);
}

TEST_F(SafeArrayTest, BoundsAreChecked) {
    // The bounds are 5..7 (5 + 3 - 1). Indices 4 and 8 sit just outside, and INT32_MIN minus the
    // lower bound 5 would overflow a 32-bit subtraction, yet it must still be refused.
    Array a(SafeArrayCreateVector(VT_I4, 5, 3));
    std::int32_t value = 11;
    for (std::int32_t i : {5, 6, 7}) EXPECT_EQ(SafeArrayPutElement(a.sa, &i, &value), S_OK) << i;
    for (std::int32_t i : {4, 8, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(SafeArrayPutElement(a.sa, &i, &value), DISP_E_BADINDEX) << i;
        EXPECT_EQ(SafeArrayGetElement(a.sa, &i, &value), DISP_E_BADINDEX) << i;
    }
    std::int32_t lo = 0;
    // Dimensions count from 1, so 2 is past the only dimension and 0 is below it.
    EXPECT_EQ(SafeArrayGetLBound(a.sa, 2, &lo), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetUBound(a.sa, 0, &lo), DISP_E_BADINDEX);
    std::int32_t i = 6;
    EXPECT_EQ(SafeArrayGetElement(a.sa, &i, nullptr), E_POINTER);
    EXPECT_EQ(SafeArrayGetElement(a.sa, nullptr, &value), E_POINTER);
    // A null array gives E_INVALIDARG, while a null index or value pointer gives E_POINTER.
    EXPECT_EQ(SafeArrayGetElement(nullptr, &i, &value), E_INVALIDARG);
}

TEST_F(SafeArrayTest, NumbersArePutAndGotByValue) {
    Array a(SafeArrayCreateVector(VT_R8, 0, 2));
    std::int32_t i = 1;
    double in = 3.25, out = 0;
    ASSERT_EQ(SafeArrayPutElement(a.sa, &i, &in), S_OK);
    // For numbers, put reads from the pointed-to value and get writes into it.
    ASSERT_EQ(SafeArrayGetElement(a.sa, &i, &out), S_OK);
    EXPECT_EQ(out, 3.25);
    EXPECT_EQ(SafeArrayPutElement(a.sa, &i, nullptr), E_POINTER);
}

TEST_F(SafeArrayTest, StringsAreCopiedInAndOut) {
    Array a(SafeArrayCreateVector(VT_BSTR, 0, 2));
    std::int32_t i = 0;
    BStr in(u"text");
    // String elements are passed as the BSTR itself, not as a pointer to it.
    ASSERT_EQ(SafeArrayPutElement(a.sa, &i, in.get()), S_OK);
    BStr out;
    ASSERT_EQ(SafeArrayGetElement(a.sa, &i, out.put()), S_OK);
    EXPECT_EQ(out.view(), u"text");
    // Get hands back a fresh copy, which out then owns and frees.
    EXPECT_NE(out.get(), in.get());
    // Overwriting frees the old copy; a null string stays null.
    ASSERT_EQ(SafeArrayPutElement(a.sa, &i, nullptr), S_OK);
    ASSERT_EQ(SafeArrayGetElement(a.sa, &i, out.put()), S_OK);
    EXPECT_TRUE(out.is_null());
    BStr empty(u"");
    ASSERT_EQ(SafeArrayPutElement(a.sa, &i, empty.get()), S_OK);
    ASSERT_EQ(SafeArrayGetElement(a.sa, &i, out.put()), S_OK);
    // An empty string comes back non-null, so null and empty stay distinct.
    EXPECT_FALSE(out.is_null());
}

TEST_F(SafeArrayTest, ObjectsAreCountedByTheArray) {
    auto probe = Probe::CreateObject();
    {
        Array a(SafeArrayCreateVector(VT_DISPATCH, 0, 2));
        std::int32_t i = 0, j = 1;
        // Objects are also passed as the interface pointer itself, and each put adds a reference.
        ASSERT_EQ(SafeArrayPutElement(a.sa, &i, static_cast<IDispatch*>(probe.get())), S_OK);
        ASSERT_EQ(SafeArrayPutElement(a.sa, &j, static_cast<IDispatch*>(probe.get())), S_OK);
        // 3 = the probe's own reference plus one per filled slot.
        EXPECT_EQ(probe->Refs(), 3u);
        ComPtr<IDispatch> out;
        ASSERT_EQ(SafeArrayGetElement(a.sa, &i, out.put()), S_OK);
        EXPECT_EQ(out.get(), probe.get());
        // Get adds a reference for the caller. Releasing out and nulling slot j then drop two,
        // leaving 2.
        EXPECT_EQ(probe->Refs(), 4u);
        out = nullptr;
        // Putting null into a slot releases the object it held.
        ASSERT_EQ(SafeArrayPutElement(a.sa, &j, nullptr), S_OK);
        EXPECT_EQ(probe->Refs(), 2u);
    }
    EXPECT_EQ(probe->Refs(), 1u) << "destroying the array releases its objects";
}

TEST_F(SafeArrayTest, VariantsAreCopiedInAndOut) {
    auto probe = Probe::CreateObject();
    {
        Array a(SafeArrayCreateVector(VT_VARIANT, 0, 2));
        std::int32_t i = 0;
        // in holds one reference, making 2. The array's copy of the variant adds the third.
        Variant in = Variant::Object(ComPtr<IDispatch>(probe.get()));
        ASSERT_EQ(SafeArrayPutElement(a.sa, &i, in.get()), S_OK);
        EXPECT_EQ(probe->Refs(), 3u);
        Variant out;
        ASSERT_EQ(SafeArrayGetElement(a.sa, &i, out.put()), S_OK);
        EXPECT_EQ(out.vt(), VT_DISPATCH);
        EXPECT_EQ(probe->Refs(), 4u);
        // Overwriting a variant element clears the old one. That drops the array's reference,
        // leaving probe, in and out: 3.
        ASSERT_EQ(SafeArrayPutElement(a.sa, &i, Variant::Str(u"replaced").get()), S_OK);
        EXPECT_EQ(probe->Refs(), 3u);
    }
    // After the block, in, out and the array have each given up their reference.
    EXPECT_EQ(probe->Refs(), 1u);
}

TEST_F(SafeArrayTest, CopyIsDeep) {
    auto probe = Probe::CreateObject();
    // Lower bound 3, so the two elements are at indices 3 and 4.
    Array a(SafeArrayCreateVector(VT_VARIANT, 3, 2));
    std::int32_t i = 3, j = 4;
    ASSERT_EQ(SafeArrayPutElement(a.sa, &i, Variant::Str(u"x").get()), S_OK);
    // The temporary Variant releases its reference at the end of the statement, leaving the probe
    // plus the array element: 2.
    ASSERT_EQ(SafeArrayPutElement(a.sa, &j, Variant::Object(ComPtr<IUnknown>(probe.get())).get()), S_OK);
    SAFEARRAY* raw = nullptr;
    ASSERT_EQ(SafeArrayCopy(a.sa, &raw), S_OK);
    Array copy(raw);
    // The copy's element takes its own reference, making 3.
    EXPECT_EQ(probe->Refs(), 3u);
    std::int32_t lo = 0;
    SafeArrayGetLBound(copy.sa, 1, &lo);
    EXPECT_EQ(lo, 3);
    // Changing the copy leaves the original's "x", so element strings were duplicated, not shared.
    ASSERT_EQ(SafeArrayPutElement(copy.sa, &i, Variant::Str(u"y").get()), S_OK);
    Variant original;
    ASSERT_EQ(SafeArrayGetElement(a.sa, &i, original.put()), S_OK);
    EXPECT_EQ(comrt::View(original->bstrVal), u"x");
    // A non-null marker; copying a null array must still overwrite it with null and succeed.
    SAFEARRAY* none = reinterpret_cast<SAFEARRAY*>(1);
    EXPECT_EQ(SafeArrayCopy(nullptr, &none), S_OK);
    EXPECT_EQ(none, nullptr);
}

TEST_F(SafeArrayTest, LockedArrayCannotBeDestroyedOrResized) {
    // Handled by hand, not by Array, because destruction fails while the array is locked.
    SAFEARRAY* sa = SafeArrayCreateVector(VT_I4, 0, 2);
    void* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(sa, &data), S_OK);
    // AccessData hands out the raw data pointer and counts as one lock.
    EXPECT_EQ(data, sa->pvData);
    // Locks nest: the access plus this lock make two.
    ASSERT_EQ(SafeArrayLock(sa), S_OK);
    SAFEARRAYBOUND b{5, 0};
    EXPECT_EQ(SafeArrayDestroy(sa), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayRedim(sa, &b), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnlock(sa), S_OK);
    // One unlock leaves the access lock in place, so destroy still fails.
    EXPECT_EQ(SafeArrayDestroy(sa), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnaccessData(sa), S_OK);
    // The lock count is now zero, and a further unlock fails instead of going below zero.
    EXPECT_EQ(SafeArrayUnlock(sa), E_UNEXPECTED) << "unlocking an unlocked array";
    EXPECT_EQ(SafeArrayDestroy(sa), S_OK);
    // Destroying a null array returns S_OK.
    EXPECT_EQ(SafeArrayDestroy(nullptr), S_OK);
}

TEST_F(SafeArrayTest, RedimKeepsElementsAndReleasesTheDropped) {
    auto probe = Probe::CreateObject();
    // Three slots at indices 1..3, each given the probe below: 4 references in all.
    Array a(SafeArrayCreateVector(VT_UNKNOWN, 1, 3));
    for (std::int32_t i = 1; i <= 3; ++i)
        ASSERT_EQ(SafeArrayPutElement(a.sa, &i, static_cast<IUnknown*>(probe.get())), S_OK);
    EXPECT_EQ(probe->Refs(), 4u);
    // SAFEARRAYBOUND is {count, lower bound}. The 99 has no effect, as the lower-bound check below
    // shows.
    SAFEARRAYBOUND shrink{1, 99};
    ASSERT_EQ(SafeArrayRedim(a.sa, &shrink), S_OK);
    // Shrinking to one element releases the two dropped slots: 4 - 2 = 2.
    EXPECT_EQ(probe->Refs(), 2u);
    std::int32_t lo = 0, hi = 0;
    SafeArrayGetLBound(a.sa, 1, &lo);
    SafeArrayGetUBound(a.sa, 1, &hi);
    EXPECT_EQ(lo, 1) << "the lower bound is kept";
    EXPECT_EQ(hi, 1);
    SAFEARRAYBOUND grow{4, 1};
    // Growing to four keeps slot 1's object and zero-fills new slots, so index 4 reads back null.
    ASSERT_EQ(SafeArrayRedim(a.sa, &grow), S_OK);
    ComPtr<IUnknown> first, last;
    std::int32_t i1 = 1, i4 = 4;
    ASSERT_EQ(SafeArrayGetElement(a.sa, &i1, first.put()), S_OK);
    ASSERT_EQ(SafeArrayGetElement(a.sa, &i4, last.put()), S_OK);
    EXPECT_EQ(first.get(), static_cast<IUnknown*>(probe.get()));
    EXPECT_EQ(last.get(), nullptr);
    first = nullptr;
    SAFEARRAYBOUND none{0, 1};
    // A count of zero releases the last slot, leaving only the probe's own reference.
    ASSERT_EQ(SafeArrayRedim(a.sa, &none), S_OK);
    EXPECT_EQ(probe->Refs(), 1u);
}

}  // namespace
