// The menu recipe: every MenuAttrs_<menu> procedure puts its label, puts a
// new entry list and appends its entries in description order through one
// MenuAttrs; each entry is a constant MenuEntryDef, and each condition an
// expression that is only evaluated when the recipe reaches it.
//
//   constexpr MenuEntryDef RootTail[] = {MenuRef(u"Configure_hh"), MenuRef(u"Service_Tools_hh")};
//
//   ComPtr<IDDMenu> MenuAttrs_root_menu(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
//                                       IDDMenu*& Obj) {
//       MenuAttrs m(Kernel, ComponentModel, Obj);
//       m.Label(u"Online");
//       m.NewList();
//       if (!m.Holds(TransmitterMode == 1)) m.Add(MenuRef(u"Overview_hh_nonQRV"));
//       if (m.Holds((TransmitterMode == 1) & (PrimaryVariableCode != 6))) m.Add(...);
//       m.Add(RootTail);
//       return m.Result();
//   }
//
// A menu without conditions is one call:
//
//   return MenuRecipe(Kernel, ComponentModel, Obj, u"Service Tools", ServiceToolsEntries);
//
// Conditions. Live{name} is the current value of a variable, read anew (a new
// DDReference, IDDKernel.ResolveVariable, the IDDVariable face by query,
// IDDVariable.Value) every time evaluation reaches it; an int is a 16-bit
// integer constant. `==` and `!=` compare two values (a Boolean, or null when
// an operand is null; empty counts as 0; a text never equals a number); `&`
// and `|` are the VARIANT And and Or (bitwise on integers, logical on
// Booleans; null And 0 is 0, null Or x is x for x not 0, otherwise null); `!`
// is the VARIANT Not. Both operands of every operator are evaluated, left
// before right: nothing short-circuits. C++ binds `==` and `!=` before `&`
// and `|`; write the parentheses of the description anyway.
//
//   constexpr Live Status2{u"device_specific_status_2"};
//   m.Holds((TransmitterMode == 1) & (PrimaryVariableCode != 6))
//   m.Holds(0 == TransmitterMode)
//   m.Holds((Status2 & 64) != 0)
//   m.Holds((Status1 & 0x01) | (Status0 & 0x08))       // OR of masked values
//   m.Holds(PrimaryVariableCode == SecondaryVariableCode)
//
// Holds(c) is true when c's value is neither null nor zero. An ELSE branch,
// or a second IF that adds when a condition "does not hold", is
// `if (!m.Holds(c))`: a null result goes to it.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>

#include "server/catalogue.h"
#include "variables/recipe.h"

namespace ddk {

using hosttypes::IDDMenuItem;
using hosttypes::IDDMenuItemList;
using hosttypes::IDDReference;

// ------------------------------------------------------------ entries

// How an entry finds the reference it shows.
enum class EntryForm : std::uint8_t {
    Variable,           // a new reference, kind 0
    Menu,               // a new reference, kind 2
    Method,             // a new reference, kind 4
    GuardedPath,        // collection.first.second, each hop tested, kind checked
    PartlyGuardedPath,  // collection.first.second, only the first hop tested, kind checked
    UnguardedPath,      // collection.first, nothing tested
};

// The qualifier sets in use; each set is put in this order: DisplayValue (0)
// before ReadOnly (1).
enum class Qualifiers : std::uint8_t { None, DisplayValue, DisplayValueReadOnly };
inline constexpr Qualifiers NoQualifiers = Qualifiers::None;
inline constexpr Qualifiers DisplayOnly = Qualifiers::DisplayValue;
inline constexpr Qualifiers DisplayReadOnly = Qualifiers::DisplayValueReadOnly;

// The two reference-error texts of a guarded or partly guarded path, stored
// whole, e.g. "5F2B0301basic_menu.dd:  35, 40: reference evaluates to Nothing"
// and "5F2B0301basic_menu.dd:  35, 40: reference must evaluate to variables,
// menus, edit displays, or methods " (ending in one blank).
struct PathTexts {
    Text nothing;
    Text kind;
};

struct MenuEntryDef {
    EntryForm form;
    Text name;    // the item's name; for a path, the collection's name
    Text first;   // paths: first member
    Text second;  // guarded and partly guarded paths: second member
    Qualifiers qualifiers;
    PathTexts texts;  // guarded and partly guarded paths only
};

constexpr MenuEntryDef VariableRef(Text name, Qualifiers q = NoQualifiers) {
    return {EntryForm::Variable, name, {}, {}, q, {}};
}
constexpr MenuEntryDef MenuRef(Text name) { return {EntryForm::Menu, name, {}, {}, NoQualifiers, {}}; }
constexpr MenuEntryDef MethodRef(Text name) { return {EntryForm::Method, name, {}, {}, NoQualifiers, {}}; }
constexpr MenuEntryDef GuardedPath(Text collection, Text first, Text second, PathTexts texts,
                                   Qualifiers q = NoQualifiers) {
    return {EntryForm::GuardedPath, collection, first, second, q, texts};
}
constexpr MenuEntryDef PartlyGuardedPath(Text collection, Text first, Text second, PathTexts texts,
                                         Qualifiers q = NoQualifiers) {
    return {EntryForm::PartlyGuardedPath, collection, first, second, q, texts};
}
constexpr MenuEntryDef UnguardedPath(Text collection, Text member, Qualifiers q = NoQualifiers) {
    return {EntryForm::UnguardedPath, collection, member, {}, q, {}};
}

// ------------------------------------------------------------ conditions

namespace menu_condition {

struct Node {};  // marks condition expressions

template <class T>
concept Expression = std::derived_from<T, Node>;
template <class T>
concept Operand = Expression<T> || std::integral<T>;

struct Const : Node {
    constexpr explicit Const(std::int16_t v) : value(v) {}
    std::int16_t value;
};

enum class Op : std::uint8_t { Equal, NotEqual, And, Or };

template <Op O, class L, class R>
struct Binary : Node {
    constexpr Binary(L l, R r) : left(l), right(r) {}
    L left;
    R right;
};

template <class E>
struct Negation : Node {
    constexpr explicit Negation(E e) : operand(e) {}
    E operand;
};

template <Operand T>
constexpr auto Lift(T t) {
    if constexpr (Expression<T>)
        return t;
    else
        return Const(static_cast<std::int16_t>(t));
}

template <Op O, Operand L, Operand R>
    requires(Expression<L> || Expression<R>)
constexpr auto Make(L l, R r) {
    return Binary<O, decltype(Lift(l)), decltype(Lift(r))>(Lift(l), Lift(r));
}

}  // namespace menu_condition

// The current value of a variable, read at every occurrence.
struct Live : menu_condition::Node {
    constexpr explicit Live(Text n) : name(n) {}
    Text name;
};

template <menu_condition::Operand L, menu_condition::Operand R>
    requires(menu_condition::Expression<L> || menu_condition::Expression<R>)
constexpr auto operator==(L l, R r) {
    return menu_condition::Make<menu_condition::Op::Equal>(l, r);
}
template <menu_condition::Operand L, menu_condition::Operand R>
    requires(menu_condition::Expression<L> || menu_condition::Expression<R>)
constexpr auto operator!=(L l, R r) {
    return menu_condition::Make<menu_condition::Op::NotEqual>(l, r);
}
template <menu_condition::Operand L, menu_condition::Operand R>
    requires(menu_condition::Expression<L> || menu_condition::Expression<R>)
constexpr auto operator&(L l, R r) {
    return menu_condition::Make<menu_condition::Op::And>(l, r);
}
template <menu_condition::Operand L, menu_condition::Operand R>
    requires(menu_condition::Expression<L> || menu_condition::Expression<R>)
constexpr auto operator|(L l, R r) {
    return menu_condition::Make<menu_condition::Op::Or>(l, r);
}
template <menu_condition::Expression E>
constexpr auto operator!(E e) {
    return menu_condition::Negation<E>(e);
}

// The VARIANT operations of conditions (see the top of this file).
comrt::Variant ConditionEqual(const comrt::Variant& a, const comrt::Variant& b);
comrt::Variant ConditionNotEqual(const comrt::Variant& a, const comrt::Variant& b);
comrt::Variant ConditionAnd(const comrt::Variant& a, const comrt::Variant& b);
comrt::Variant ConditionOr(const comrt::Variant& a, const comrt::Variant& b);
comrt::Variant ConditionNot(const comrt::Variant& a);
// Neither null nor zero. A text that is no number fails with
// DISP_E_TYPEMISMATCH, as it would in And and Or.
bool ConditionHolds(const comrt::Variant& value);

// ------------------------------------------------------------ the recipe

class MenuAttrs {
public:
    // Obj must hold a menu (E_POINTER otherwise).
    MenuAttrs(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel, IDDMenu*& Obj);

    // IDDMenu.Label put. A label that depends on values is put more than
    // once, every put before NewList.
    void Label(Text text);
    // A new DDMenuItemList put into IDDMenu.Items; the recipe keeps no hold
    // on it.
    void NewList();
    // One entry: a new DDMenuItem; a new DDReference with the entry's name
    // and kind (9 and the collection's name for a path); the path evaluated;
    // IDDMenuItem.Reference put (empty after a reported path); its
    // qualifiers put true in order; IDDMenu.Items got anew and
    // IDDMenuItemList.Add(entry, 0, 0).
    void Add(const MenuEntryDef& entry);
    // The entries in order.
    void Add(std::span<const MenuEntryDef> entries);

    // Evaluates the condition once, operands in written order, and tells
    // whether it holds.
    template <menu_condition::Expression C>
    bool Holds(const C& condition) {
        return ConditionHolds(Evaluate(condition));
    }
    // The value of a condition, for a test of its own.
    template <menu_condition::Expression C>
    comrt::Variant Evaluate(const C& condition);

    // The live value of a variable, read as a condition operand reads it.
    comrt::Variant ReadLive(Text variableName);

    // A new reference to Obj, the procedure's result.
    ComPtr<IDDMenu> Result() const;

private:
    // The reference an entry receives; null after a reported path.
    ComPtr<IDDReference> EntryReference(const MenuEntryDef& entry, ComPtr<IDDReference> named);
    void Report(Text text) const;

    ComPtr<IDDKernel> kernel_;
    ComPtr<IDDComponentModel> model_;
    IDDMenu*& obj_;
    // The last entry's objects, kept until the next entry or the end.
    ComPtr<IDDMenuItem> item_;
    ComPtr<IDDReference> reference_;
};

// A menu without conditions: label, new list, entries. Returns Obj.
ComPtr<IDDMenu> MenuRecipe(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                           IDDMenu*& Obj, Text label, std::span<const MenuEntryDef> entries);

// ------------------------------------------------------------ evaluation

template <menu_condition::Expression C>
comrt::Variant MenuAttrs::Evaluate(const C& condition) {
    using namespace menu_condition;
    if constexpr (std::same_as<C, Live>) {
        return ReadLive(condition.name);
    } else if constexpr (std::same_as<C, Const>) {
        return comrt::Variant::I2(condition.value);
    } else if constexpr (requires { condition.operand; }) {
        comrt::Variant a = Evaluate(condition.operand);
        return ConditionNot(a);
    } else {
        // Left before right, in separate statements: both are always read.
        comrt::Variant a = Evaluate(condition.left);
        comrt::Variant b = Evaluate(condition.right);
        return [&]<Op O, class L, class R>(const Binary<O, L, R>&) {
            if constexpr (O == Op::Equal) return ConditionEqual(a, b);
            if constexpr (O == Op::NotEqual) return ConditionNotEqual(a, b);
            if constexpr (O == Op::And) return ConditionAnd(a, b);
            if constexpr (O == Op::Or) return ConditionOr(a, b);
        }(condition);
    }
}

// Live values that conditions of both menu families read.
inline constexpr Live TransmitterMode{u"transmitter_mode"};
inline constexpr Live ProcessFluid{u"processFluid"};
inline constexpr Live PrimaryVariableCode{u"primary_variable_code"};

}  // namespace ddk
