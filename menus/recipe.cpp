/*
 * Implements the runtime half of the menu recipe: the VARIANT operations that condition
 * expressions reduce to, and the MenuAttrs steps that fill a menu object. A procedure builds one
 * MenuAttrs over its Obj, puts the label, puts a fresh item list, then calls Add once per entry.
 * Each Add creates a menu item and a reference carrying the entry's name. If the entry is a path,
 * EntryReference walks it. Add then sets the qualifiers and appends the item to the list Obj
 * currently holds. The header's Evaluate template reads live variables through ReadLive and
 * combines them with the Condition functions here, and Holds passes the final value to
 * ConditionHolds. A failing host call throws through check, so an entry that fails partway is
 * never appended.
 */
#include "menus/recipe.h"

#include <cmath>

#include "hosttypes/ids.h"
#include "server/host_calls.h"

namespace ddk {

using comrt::BStr;
using comrt::check;
using comrt::CreateInstance;
using comrt::Need;
using comrt::Throw;
using comrt::Variant;

namespace {

// Passed as both position arguments of IDDMenuItemList.Add, the same for every entry.
constexpr std::int32_t AppendAtEnd = 0;

// The collection face of an item, for the next member look-up.
ComPtr<IDDCollection> CollectionFace(const ComPtr<IDDItem>& item) {
    ComPtr<IDDCollection> collection;
    // get_AsCollection can succeed and still give a null collection. Callers either test for that
    // or let ResolveMember's Need reject it.
    check(Need(item)->get_AsCollection(collection.put()));
    return collection;
}

// Asks the kernel for the named member of the collection. A null result comes back as a null item,
// and the caller decides whether that is reported or fatal. A null collection fails at once in
// Need.
ComPtr<IDDItem> ResolveMember(IDDKernel* kernel, ComPtr<IDDCollection> collection, Text member) {
    Need(collection);
    Variant name = Variant::Str(member);
    ComPtr<IDispatch> found;
    check(kernel->ResolveMember(collection.addressof(), name.get(), found.put()));
    return TakeAs<IDDItem>(found);
}

// ---------------------------------------------------------------- values

enum class Class : std::uint8_t { Null, Empty, Text, Number };

// Byref strings count as text too. Every other type falls to Number, including Booleans, byref
// numbers and anything unusual, and is later converted with VariantChangeType, which throws if it
// cannot convert.
Class Classify(const Variant& v) {
    switch (v.vt()) {
        case VT_NULL: return Class::Null;
        case VT_EMPTY: return Class::Empty;
        case VT_BSTR:
        case VT_BSTR | VT_BYREF: return Class::Text;
        default: return Class::Number;
    }
}

Variant Boolean(bool b) { return Variant::Bool(b); }

// Empty gives 0 without any conversion, so empty == 0 holds. A Boolean true converts to -1.0, so
// it equals -1 and not 1.
double AsDouble(const Variant& v) {
    if (Classify(v) == Class::Empty) return 0.0;
    Variant number;
    check(VariantChangeType(number.get(), v.get(), 0, VT_R8));
    return number->dblVal;
}

// The integer of an And/Or/Not operand: empty is 0, numbers round to
// integers, a text must read as a number.
std::int32_t AsInteger(const Variant& v) {
    if (Classify(v) == Class::Empty) return 0;
    Variant number;
    const HRESULT hr = VariantChangeType(number.get(), v.get(), 0, VT_I4);
    // An out-of-range value such as 3e9 keeps DISP_E_OVERFLOW. Every other failure, such as the
    // text "abc", becomes DISP_E_TYPEMISMATCH.
    if (FAILED(hr)) Throw(hr == DISP_E_OVERFLOW ? hr : DISP_E_TYPEMISMATCH);
    return number->lVal;
}

// The byref flag is masked off first, so a byref Boolean also counts as Boolean.
bool IsBoolean(const Variant& v) { return (v.vt() & ~VT_BYREF) == VT_BOOL; }

// Null is checked before any conversion, so null == null is null, not true. Two texts compare
// exactly after VariantCopyInd dereferences byref strings. Numbers compare as doubles, so I2 6
// equals I4 6. The equal flag inverts the result for !=.
Variant Equality(const Variant& a, const Variant& b, bool equal) {
    const Class ca = Classify(a);
    const Class cb = Classify(b);
    if (ca == Class::Null || cb == Class::Null) return Variant::Null();
    bool same;
    if (ca == Class::Text && cb == Class::Text) {
        Variant ta, tb;
        check(VariantCopyInd(ta.get(), a.get()));
        check(VariantCopyInd(tb.get(), b.get()));
        same = comrt::View(ta->bstrVal) == comrt::View(tb->bstrVal);
    } else if (ca == Class::Text || cb == Class::Text) {
        same = false;  // a text never equals a number
    } else {
        same = AsDouble(a) == AsDouble(b);
    }
    return Boolean(same == equal);
}

Variant Bitwise(const Variant& a, const Variant& b, bool isAnd) {
    // The result is Boolean only when both sides are Boolean. A Boolean paired with an integer
    // goes bitwise: true & 1 is -1 & 1, which gives I4 1. 0x48 & 64 gives 64.
    if (IsBoolean(a) && IsBoolean(b)) {
        const bool x = AsInteger(a) != 0;
        const bool y = AsInteger(b) != 0;
        return Boolean(isAnd ? (x && y) : (x || y));
    }
    const std::int32_t x = AsInteger(a);
    const std::int32_t y = AsInteger(b);
    return Variant::I4(isAnd ? (x & y) : (x | y));
}

// Null with an operand that alone decides (0 for And, not 0 for Or) gives
// that operand's result; null otherwise.
Variant WithNull(const Variant& other, bool isAnd) {
    // Examples: null And 0 is I4 0, null And false is false, and null Or 5 is I4 5. null And 3 and
    // null Or 0 stay null.
    if (Classify(other) == Class::Null) return Variant::Null();
    const std::int32_t x = AsInteger(other);
    if (isAnd && x == 0) return IsBoolean(other) ? Boolean(false) : Variant::I4(0);
    if (!isAnd && x != 0) return IsBoolean(other) ? Boolean(true) : Variant::I4(x);
    return Variant::Null();
}

}  // namespace

Variant ConditionEqual(const Variant& a, const Variant& b) { return Equality(a, b, true); }

Variant ConditionNotEqual(const Variant& a, const Variant& b) { return Equality(a, b, false); }

// Either null operand hands the decision to the other one through WithNull, so null And null stays
// null.
Variant ConditionAnd(const Variant& a, const Variant& b) {
    if (Classify(a) == Class::Null) return WithNull(b, true);
    if (Classify(b) == Class::Null) return WithNull(a, true);
    return Bitwise(a, b, true);
}

Variant ConditionOr(const Variant& a, const Variant& b) {
    if (Classify(a) == Class::Null) return WithNull(b, false);
    if (Classify(b) == Class::Null) return WithNull(a, false);
    return Bitwise(a, b, false);
}

// On an integer this is a bitwise complement, not a logical one: Not 0 is -1, and Not 1 is -2,
// which still holds. Only a Boolean operand gives its Boolean opposite.
Variant ConditionNot(const Variant& a) {
    if (Classify(a) == Class::Null) return Variant::Null();
    if (IsBoolean(a)) return Boolean(AsInteger(a) == 0);
    return Variant::I4(~AsInteger(a));
}

// Texts go through the I4 conversion and numbers through the double one. So the text "0.4" rounds
// to 0 and does not hold, while the number 0.4 does.
bool ConditionHolds(const Variant& value) {
    switch (Classify(value)) {
        case Class::Null:
        case Class::Empty: return false;
        case Class::Text: return AsInteger(value) != 0;
        case Class::Number: break;
    }
    return AsDouble(value) != 0.0;
}

// ---------------------------------------------------------------- recipe

MenuAttrs::MenuAttrs(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel, IDDMenu*& Obj)
    : kernel_(Kernel), model_(ComponentModel), obj_(Obj) {
    // obj_ refers to the caller's pointer itself, so that pointer must outlive this object. A null
    // Obj fails here, before any host call.
    Need(obj_);
}

// Need runs again on the current value of the caller's pointer, which obj_ refers to.
ComPtr<IDDMenu> MenuAttrs::Result() const { return ComPtr<IDDMenu>(Need(obj_)); }

void MenuAttrs::Label(Text text) { check(obj_->put_Label(comrt::TextArg(text).get())); }

// The list is not kept. Add fetches IDDMenu.Items again for every entry, so each item lands in
// whatever list Obj holds at that moment.
void MenuAttrs::NewList() {
    const auto list = CreateInstance<IDDMenuItemList>(hosttypes::CLSID_DDMenuItemList);
    check(obj_->putref_Items(list.get()));
}

// No variable, or no value face: the condition cannot be decided
// (E_POINTER, E_NOINTERFACE).
Variant MenuAttrs::ReadLive(Text variableName) { return LiveValue(kernel_, variableName); }

// Errors go to the component model, not the kernel.
void MenuAttrs::Report(Text text) const { ReportError(model_, text); }

// Plain entries pass the named reference through untouched. Only the three path forms make further
// host calls.
ComPtr<IDDReference> MenuAttrs::EntryReference(const MenuEntryDef& entry, ComPtr<IDDReference> named) {
    switch (entry.form) {
        case EntryForm::Variable:
        case EntryForm::Menu:
        case EntryForm::Method: return named;
        case EntryForm::GuardedPath:
        case EntryForm::PartlyGuardedPath:
        case EntryForm::UnguardedPath: break;
    }
    IDDKernel* kernel = Need(kernel_);

    // The collection itself is never tested: without it the path fails.
    ComPtr<IDispatch> resolved;
    // Resolves the reference Add created with the collection's name. Failures here and in the two
    // conversions below throw rather than report.
    check(kernel->ResolveCollection(named.addressof(), resolved.put()));
    const auto collection = resolved.as<IDDCollection>();
    ComPtr<IDDItem> collectionItem;
    check(collection->get_AsItem(collectionItem.put()));
    ComPtr<IDDItem> x = ResolveMember(kernel, CollectionFace(collectionItem), entry.first);

    // An unguarded path stops after one hop and takes the member's reference as it is. A missing
    // member fails in Need instead of being reported.
    if (entry.form == EntryForm::UnguardedPath) {
        ComPtr<IDDReference> reference;
        check(Need(x)->get_Reference(reference.put()));
        return reference;
    }

    if (entry.form == EntryForm::GuardedPath) {
        if (!x) {
            // Reported here and, as hop 2 is skipped, once more below.
            Report(entry.texts.nothing);
        } else {
            // An item that is no collection reaches nothing on hop 2.
            const auto next = CollectionFace(x);
            x = next ? ResolveMember(kernel, next, entry.second) : ComPtr<IDDItem>();
        }
        // Every guarded failure ends here with a null reference. Add still puts that null
        // reference into the item and appends the item.
        if (!x) {
            Report(entry.texts.nothing);
            return {};
        }
    } else {
        // For a partly guarded path, only hop 1 is reported. A failure on the second lookup throws
        // out of Add, so that entry is never appended.
        if (!x) {
            Report(entry.texts.nothing);
            return {};
        }
        // Hop 2 is relied on untested: reaching no item fails the call.
        x = ResolveMember(kernel, CollectionFace(x), entry.second);
        Need(x);
    }

    ComPtr<IDDReference> reference;
    check(x->get_Reference(reference.put()));
    // Only guarded and partly guarded paths reach this point.
    if (!reference) {
        // An item without a reference names nothing an entry could show.
        Report(entry.texts.nothing);
        return {};
    }
    // The kind is read for each of the four comparisons.
    bool shown = false;
    // The entry passes if its kind matches any of the four. A collection or any other kind reports
    // the kind text and yields null.
    for (std::int32_t accepted : {hosttypes::ItemKind_Variable, hosttypes::ItemKind_Menu,
                                  hosttypes::ItemKind_EditDisplay, hosttypes::ItemKind_Method}) {
        std::int32_t kind = -1;
        check(reference->get_Kind(&kind));
        shown = shown || kind == accepted;
    }
    if (!shown) {
        Report(entry.texts.kind);
        return {};
    }
    return reference;
}

void MenuAttrs::Add(const MenuEntryDef& entry) {
    // The new item and reference replace the previous entry's objects in item_ and reference_,
    // releasing them.
    item_ = CreateInstance<IDDMenuItem>(hosttypes::CLSID_DDMenuItem);
    std::int32_t kind = hosttypes::ItemKind_Variable;
    switch (entry.form) {
        case EntryForm::Variable: kind = hosttypes::ItemKind_Variable; break;
        case EntryForm::Menu: kind = hosttypes::ItemKind_Menu; break;
        case EntryForm::Method: kind = hosttypes::ItemKind_Method; break;
        case EntryForm::GuardedPath:
        case EntryForm::PartlyGuardedPath:
        // A path starts from a reference made with the collection's name and the collection kind.
        // EntryReference then swaps it for the reference of the member it reaches.
        case EntryForm::UnguardedPath: kind = hosttypes::ItemKind_Collection; break;
    }
    reference_ = NewReference(entry.name, kind);
    reference_ = EntryReference(entry, reference_);

    // May be null after a reported path. The item still gets added, with an empty reference.
    check(item_->putref_Reference(reference_.get()));
    // DisplayValue is put for both non-empty qualifier sets, and ReadOnly follows only for
    // DisplayValueReadOnly, so DisplayValue always comes first.
    if (entry.qualifiers != Qualifiers::None) {
        std::int32_t code = hosttypes::MenuItemQualifier_DisplayValue;
        check(item_->put_Qualifier(&code, VARIANT_TRUE));
    }
    if (entry.qualifiers == Qualifiers::DisplayValueReadOnly) {
        std::int32_t code = hosttypes::MenuItemQualifier_ReadOnly;
        check(item_->put_Qualifier(&code, VARIANT_TRUE));
    }
    ComPtr<IDDMenuItemList> list;
    // Read anew for each entry rather than taken from NewList.
    check(obj_->get_Items(list.put()));
    std::int32_t before = AppendAtEnd;
    std::int32_t after = AppendAtEnd;
    check(Need(list)->Add(item_.addressof(), &before, &after));
}

// An exception from any entry stops the loop. Entries already added stay in the list.
void MenuAttrs::Add(std::span<const MenuEntryDef> entries) {
    for (const MenuEntryDef& entry : entries) Add(entry);
}

// The whole recipe for a menu with fixed entries. An empty span leaves the menu with its label and
// an empty list.
ComPtr<IDDMenu> MenuRecipe(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                           IDDMenu*& Obj, Text label, std::span<const MenuEntryDef> entries) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(label);
    m.NewList();
    m.Add(entries);
    return m.Result();
}

}  // namespace ddk
