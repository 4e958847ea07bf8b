// The method item, character arrays and locals tables.
#include "refhost/methods.h"

#include <algorithm>

#include "comrt/unicode.h"
#include "comrt/variant.h"
#include "internal.h"

namespace refhost {

// ------------------------------------------------------------ DDMethod

HRESULT DDMethod::put_Label(BSTR value) {
    // Each attribute stays unset until its setter runs, and DumpAttributes writes only the set
    // ones, so an unset label is left out of the JSON rather than written as empty text.
    return Member(
        "IDDMethod.Label put", [&] { label_ = BStr::keep(value); }, value);
}

HRESULT DDMethod::put_Help(BSTR value) {
    return Member(
        "IDDMethod.Help put", [&] { help_ = BStr::keep(value); }, value);
}

HRESULT DDMethod::put_Validity(VARIANT_BOOL value) {
    // Any nonzero VARIANT_BOOL counts as true, not only VARIANT_TRUE.
    return Member(
        "IDDMethod.Validity put", [&] { validity_ = value != VARIANT_FALSE; }, Flag{value});
}

// All three attributes go back to unset, so the next DumpAttributes writes none of them until a
// setter runs again.
void DDMethod::ResetAttributes() {
    label_.reset();
    help_.reset();
    validity_.reset();
}

void DDMethod::DumpAttributes(nlohmann::ordered_json& out) const {
    if (label_) out["Label"] = TextJson(*label_);
    if (help_) out["Help"] = TextJson(*help_);
    // Validity is written as a JSON boolean.
    if (validity_) out["Validity"] = *validity_;
}

// ------------------------------------------------------------ DDCharArray

HRESULT DDCharArray::put_Size(std::int32_t value) {
    return Member(
        "IDDCharArray.Size put",
        [&] {
            // A negative size is rejected before the cast, because casting it to size_t would ask
            // for a huge vector.
            if (value < 0) comrt::Throw(E_INVALIDARG);
            // Growing pads with zero bytes and shrinking cuts off the tail. text_ is not touched,
            // so TextValue keeps returning the text last put.
            elements_.resize(static_cast<std::size_t>(value), 0);
        },
        value);
}

HRESULT DDCharArray::get_Size(std::int32_t* result) {
    return Get("IDDCharArray.Size get", result, [&] { return Size(); });
}

HRESULT DDCharArray::get_Text(BSTR* result) {
    return Get("IDDCharArray.Text get", result, [&] { return BStr(TextValue()).detach(); });
}

HRESULT DDCharArray::put_Text(BSTR value) {
    return Member(
        "IDDCharArray.Text put",
        [&] {
            std::u16string text(comrt::View(value));
            // Clearing first means a shorter text leaves no old bytes behind. For example, size 5
            // with "ab" gives 'a','b',0,0,0.
            std::fill(elements_.begin(), elements_.end(), std::uint8_t{0});
            const std::size_t n = std::min(text.size(), elements_.size());
            // Only the low byte of each UTF-16 unit is kept, so U+0141 becomes 0x41. Units beyond
            // the array size are dropped from the bytes.
            for (std::size_t i = 0; i < n; ++i) elements_[i] = static_cast<std::uint8_t>(text[i] & 0xFF);
            // The full string is kept, so get_Text returns it unchanged, including parts that did
            // not fit or were narrowed.
            text_ = std::move(text);
        },
        value);
}

HRESULT DDCharArray::get_Element(std::int32_t index, std::uint8_t* result) {
    return Get(
        "IDDCharArray.Element get", result,
        [&] {
            // Element indexes are zero-based, unlike the one-based indexes of the item table and
            // error log.
            if (index < 0 || index >= Size()) comrt::Throw(E_INVALIDARG);
            return elements_[static_cast<std::size_t>(index)];
        },
        index);
}

// A stored text wins. Otherwise the bytes up to the first zero are widened one per unit, so
// {0x68,0x69,0,0x41} gives "hi".
std::u16string DDCharArray::TextValue() const {
    if (text_) return *text_;
    std::u16string text;
    for (std::uint8_t e : elements_) {
        if (e == 0) break;
        text.push_back(static_cast<char16_t>(e));
    }
    return text;
}

void DDCharArray::Fill(const std::vector<std::uint8_t>& bytes) {
    std::fill(elements_.begin(), elements_.end(), std::uint8_t{0});
    // Bytes beyond the array size are dropped, and a shorter input leaves the rest zero.
    std::copy_n(bytes.begin(), std::min(bytes.size(), elements_.size()), elements_.begin());
    // Dropping the stored text makes TextValue derive its result from the new bytes.
    text_.reset();
}

std::string DDCharArray::Describe() const { return "<DDCharArray " + std::to_string(elements_.size()) + ">"; }

// ------------------------------------------------------------ DDLocalsTable

namespace {

// An optional argument of the collection: by-reference forms dereferenced,
// VT_EMPTY and VT_ERROR (missing) as VT_EMPTY.
Variant Argument(const VARIANT* v) {
    Variant a;
    // A null pointer is treated the same as an omitted argument.
    if (!v) return a;
    comrt::check(VariantCopyInd(a.put(), v));
    if (a.vt() == VT_ERROR) return Variant();
    return a;
}

bool SameKey(std::u16string_view a, std::u16string_view b) {
    // Only ASCII A to Z are folded to lower case; every other unit must match exactly.
    auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace

// The inner collection is created when the table is constructed, and a failure throws from the
// constructor.
DDLocalsTable::DDLocalsTable() : HostClass("DDLocalsTable") { comrt::check(comrt::CreateCollection(inner_.put())); }

HRESULT DDLocalsTable::Item(VARIANT* Index, VARIANT* result) {
    return Member(
        "_Collection.Item",
        [&] {
            // The pointer is checked before VariantInit, which writes through it.
            if (!result) comrt::Throw(E_POINTER);
            VariantInit(result);
            comrt::check(inner_->Item(Index, result));
        },
        Index);
}

HRESULT DDLocalsTable::Add(VARIANT* Item, VARIANT* Key, VARIANT* Before, VARIANT* After) {
    return Member(
        "_Collection.Add",
        [&] {
            // The inner collection is updated first: if it rejects the call, the throw happens
            // before keys_ changes, so keys_ keeps one slot per inner item.
            comrt::check(inner_->Add(Item, Key, Before, After));
            // The keys follow the platform's placement of the item.
            const Variant key = Argument(Key), before = Argument(Before), after = Argument(After);
            // An item added without a string key still gets an empty slot, so slot positions line
            // up with item positions.
            std::optional<std::u16string> k;
            if (key.vt() == VT_BSTR) k = std::u16string(comrt::View(key->bstrVal));
            // A key argument maps to that key's zero-based slot plus shift, or to the end if no
            // key matches. A number is taken as one-based and clamped at zero, so After=2 gives
            // (2-1)+1=2 and the item becomes third.
            auto position = [&](const Variant& at, std::size_t shift) -> std::size_t {
                if (at.vt() == VT_BSTR) {
                    for (std::size_t i = 0; i < keys_.size(); ++i)
                        if (keys_[i] && SameKey(*keys_[i], comrt::View(at->bstrVal))) return i + shift;
                    return keys_.size();
                }
                Variant n;
                comrt::check(VariantChangeType(n.put(), at.get(), 0, VT_I4));
                return static_cast<std::size_t>(std::max(n->lVal - 1, 0)) + shift;
            };
            std::size_t at = keys_.size();
            if (before.vt() != VT_EMPTY)
                at = position(before, 0);
            else if (after.vt() != VT_EMPTY)
                at = position(after, 1);
            // Clamping keeps the insert inside the vector even when the computed position is past
            // the end.
            keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(std::min(at, keys_.size())), std::move(k));
        },
        Item, Key);
}

HRESULT DDLocalsTable::Count(std::int32_t* count) {
    return Get("_Collection.Count", count, [&] {
        std::int32_t n = 0;
        // The count comes from the inner collection, not from keys_.
        comrt::check(inner_->Count(&n));
        return n;
    });
}

HRESULT DDLocalsTable::Remove(VARIANT* Index) {
    return Member(
        "_Collection.Remove",
        [&] {
            // The inner collection removes first, so a rejected index leaves keys_ unchanged.
            comrt::check(inner_->Remove(Index));
            const Variant index = Argument(Index);
            if (index.vt() == VT_BSTR) {
                auto it = std::find_if(keys_.begin(), keys_.end(),
                                       [&](const auto& k) { return k && SameKey(*k, comrt::View(index->bstrVal)); });
                if (it != keys_.end()) keys_.erase(it);
                return;
            }
            Variant n;
            comrt::check(VariantChangeType(n.put(), index.get(), 0, VT_I4));
            // Numeric indexes are one-based, and values outside 1..size leave keys_ alone.
            if (n->lVal >= 1 && static_cast<std::size_t>(n->lVal) <= keys_.size())
                keys_.erase(keys_.begin() + (n->lVal - 1));
        },
        Index);
}

HRESULT DDLocalsTable::_NewEnum(IUnknown** enumerator) {
    return Get("_Collection._NewEnum", enumerator, [&] {
        ComPtr<IUnknown> e;
        comrt::check(inner_->_NewEnum(e.put()));
        return e.detach();
    });
}

std::vector<Variant> DDLocalsTable::Items() const {
    std::vector<Variant> items;
    std::int32_t n = 0;
    comrt::check(inner_->Count(&n));
    // Items are read through the inner collection by one-based I4 index, so the vector follows
    // collection order.
    for (std::int32_t i = 1; i <= n; ++i) {
        Variant index = Variant::I4(i);
        Variant item;
        comrt::check(inner_->Item(index.get(), item.put()));
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace refhost
