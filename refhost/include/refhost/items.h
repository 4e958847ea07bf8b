// Items: the part every item class shares (its reference, its generic face
// IDDItem, its compute state) and the item classes whose faces carry only
// the registration members, plus arrays with their elements and collections
// with their members.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "hosttypes/faces.h"
#include "hosttypes/items.h"
#include "refhost/base.h"
#include "refhost/references.h"

namespace refhost {

using hosttypes::IDDArray;
using hosttypes::IDDArrayElement;
using hosttypes::IDDArrayElementList;
using hosttypes::IDDCollection;
using hosttypes::IDDCollectionMember;
using hosttypes::IDDCollectionMemberList;
using hosttypes::IDDCommand;
using hosttypes::IDDEditDisplay;
using hosttypes::IDDItem;
using hosttypes::IDDMenu;
using hosttypes::IDDMethod;
using hosttypes::IDDRefreshRelation;
using hosttypes::IDDUnitRelation;
using hosttypes::IDDVariable;
using hosttypes::IDDWriteAsOneRelation;
using hosttypes::ItemKind;

// "Variable", "Command", ..., "Collection"; empty for an unknown code.
std::string_view ItemKindName(std::int32_t kind) noexcept;

enum class ComputeState { Never, Computing, Computed };

class ItemBase : public HostObject {
public:
    ItemKind ClassKind() const noexcept { return kind_; }
    const ComPtr<IDDReference>& Reference() const noexcept { return reference_; }
    // The reference when it is the host's own, else null.
    const DDReference* OwnReference() const noexcept { return ownReference_; }
    // Read from the reference; absent before registration.
    std::optional<std::u16string> Name() const;
    // The reference's kind, or the class's kind when there is no reference.
    std::int32_t Kind() const;
    std::string NameUtf8() const;
    // The reference names `name` (and `kind`, when given).
    bool Matches(std::u16string_view name, std::optional<std::int32_t> kind) const;

    ComPtr<IDDItem> ItemFace() noexcept;
    // The object's IUnknown, without a reference added.
    IUnknown* Identity() noexcept { return Outer(); }
    // The face of the item's own kind (IDDVariable for a variable, ...).
    virtual ComPtr<IDispatch> TypedFace() noexcept = 0;

    // Back to the attribute state of a new item; object and reference stay.
    virtual void ResetAttributes() {}
    // {"name", "kind", attributes...}.
    nlohmann::ordered_json Dump() const;

    ComputeState computeState = ComputeState::Never;

    std::string Describe() const override;
    IUnknown* ExtraFace(REFIID riid) noexcept override;
    ItemBase* AsItem() noexcept final { return this; }

protected:
    ItemBase(const char* className, ItemKind kind) noexcept : HostObject(className), kind_(kind), face_(*this) {}

    void SetReference(IDDReference* reference) {
        reference_ = ComPtr<IDDReference>(reference);
        ownReference_ = HostCast<DDReference>(reference);
        if (ownReference_) ownReference_->MarkItemKey();
        detail::ItemKeysChanged();
    }
    virtual IUnknown* Outer() noexcept = 0;
    virtual void DumpAttributes(nlohmann::ordered_json&) const {}

private:
    // The generic face, a part of the item that shares its reference count.
    class GenericFace final : public IDDItem {
    public:
        explicit GenericFace(ItemBase& owner) noexcept : owner_(owner) {}
        virtual ~GenericFace() = default;
        GenericFace(const GenericFace&) = delete;
        GenericFace& operator=(const GenericFace&) = delete;

        HRESULT QueryInterface(REFIID riid, void** ppv) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT GetTypeInfoCount(std::uint32_t* pctinfo) override;
        HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo** pp) override;
        HRESULT GetIDsOfNames(REFIID, OLECHAR**, std::uint32_t, LCID, DISPID*) override;
        HRESULT Invoke(DISPID, REFIID, LCID, std::uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*, std::uint32_t*) override;

        HRESULT get_Reference(IDDReference** result) override;
        HRESULT get_AsVariable(IDDVariable** result) override;
        HRESULT get_AsCommand(IDDCommand** result) override;
        HRESULT get_AsMenu(IDDMenu** result) override;
        HRESULT get_AsEditDisplay(IDDEditDisplay** result) override;
        HRESULT get_AsMethod(IDDMethod** result) override;
        HRESULT get_AsRefreshRelation(IDDRefreshRelation** result) override;
        HRESULT get_AsUnitRelation(IDDUnitRelation** result) override;
        HRESULT get_AsWriteAsOneRelation(IDDWriteAsOneRelation** result) override;
        HRESULT get_AsArray(IDDArray** result) override;
        HRESULT get_AsCollection(IDDCollection** result) override;

    private:
        template <class Face>
        HRESULT As(std::string_view member, ItemKind kind, Face** result);
        ItemBase& owner_;
    };

    ItemKind kind_;
    ComPtr<IDDReference> reference_;
    DDReference* ownReference_ = nullptr;  // reference_ when it is the host's own
    GenericFace face_;
};

template <class Face>
struct FaceTraits;
#define REFHOST_FACE(Face, Class, Kind)                                    \
    template <>                                                            \
    struct FaceTraits<Face> {                                              \
        static constexpr const char* name = #Face;                         \
        static constexpr const char* className = #Class;                   \
        static constexpr ItemKind kind = hosttypes::ItemKind_##Kind;       \
    }
REFHOST_FACE(IDDVariable, DDVariable, Variable);
REFHOST_FACE(IDDCommand, DDCommand, Command);
REFHOST_FACE(IDDMenu, DDMenu, Menu);
REFHOST_FACE(IDDEditDisplay, DDEditDisplay, EditDisplay);
REFHOST_FACE(IDDMethod, DDMethod, Method);
REFHOST_FACE(IDDRefreshRelation, DDRefreshRelation, RefreshRelation);
REFHOST_FACE(IDDUnitRelation, DDUnitRelation, UnitRelation);
REFHOST_FACE(IDDWriteAsOneRelation, DDWriteAsOneRelation, WriteAsOneRelation);
REFHOST_FACE(IDDArray, DDArray, Array);
REFHOST_FACE(IDDCollection, DDCollection, Collection);
#undef REFHOST_FACE

// An item class: its typed face (with the registration members every face
// starts with) and the generic face.
template <class Derived, class Face>
class ItemClass : public HostClass<Derived, ItemBase, Face> {
public:
    using Traits = FaceTraits<Face>;

    HRESULT putref_Reference(IDDReference** reference) override {
        static const std::string member = std::string(Traits::name) + ".Reference putref";
        return this->Member(member, [&] { this->SetReference(Deref(reference)); }, reference);
    }
    HRESULT get_Reference(IDDReference** result) override {
        static const std::string member = std::string(Traits::name) + ".Reference get";
        return this->Get(member, result, [&] { return this->Reference().copy(); });
    }
    HRESULT get_AsItem(IDDItem** result) override {
        static const std::string member = std::string(Traits::name) + ".AsItem get";
        return this->Get(member, result, [&] { return this->ItemFace().detach(); });
    }
    ComPtr<IDispatch> TypedFace() noexcept override { return ComPtr<IDispatch>(static_cast<Face*>(this)); }

protected:
    ItemClass() noexcept : HostClass<Derived, ItemBase, Face>(Traits::className, Traits::kind) {}
    IUnknown* Outer() noexcept override { return static_cast<Face*>(this); }
};

// Items whose faces carry nothing beyond registration yet.
#define REFHOST_PLAIN_ITEM(Class, Face)                         \
    class Class final : public ItemClass<Class, Face> {         \
    public:                                                     \
        Class() noexcept = default;                             \
    }
// Commands: refhost/commands.h; relations and the edit display:
// refhost/relations.h; methods: refhost/methods.h; menus: refhost/menus.h.
#undef REFHOST_PLAIN_ITEM

// ------------------------------------------------------------ arrays

class DDArrayElement final : public HostClass<DDArrayElement, HostObject, IDDArrayElement> {
public:
    DDArrayElement() noexcept : HostClass("DDArrayElement") {}

    // An index never put reads as 0.
    HRESULT get_Index(std::int16_t* result) override;
    HRESULT put_Index(std::int16_t value) override;
    HRESULT put_Description(BSTR value) override;
    HRESULT put_Help(BSTR value) override;
    // A null reference is kept: the element then names nothing.
    HRESULT putref_Reference(IDDReference* value) override;
    HRESULT get_Reference(IDDReference** result) override;

    const std::optional<std::int16_t>& Index() const noexcept { return index_; }
    const std::optional<BStr>& Description() const noexcept { return description_; }
    const std::optional<BStr>& Help() const noexcept { return help_; }
    const ComPtr<IDDReference>& Reference() const noexcept { return reference_; }
    // Sets index and reference without tracing (for the host and tests).
    void Set(std::int16_t index, ComPtr<IDDReference> reference) {
        index_ = index;
        reference_ = std::move(reference);
    }
    // {"Index", "Description", "Help", "Reference"}; texts only where put,
    // the reference null where none was put.
    nlohmann::ordered_json Dump() const;
    std::string Describe() const override;

private:
    std::optional<std::int16_t> index_;
    std::optional<BStr> description_;
    std::optional<BStr> help_;
    ComPtr<IDDReference> reference_;
};

// The ordered elements of an array, in the order of Add; enumerated as objects.
class DDArrayElementList final : public HostClass<DDArrayElementList, HostObject, IDDArrayElementList> {
public:
    DDArrayElementList() noexcept : HostClass("DDArrayElementList") {}

    // Positions as IDDReferenceList.Add; a null element is E_POINTER.
    HRESULT Add(IDDArrayElement** element, std::int32_t* Before, std::int32_t* After) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDArrayElement** result) override;
    HRESULT get__NewEnum(IUnknown** result) override;

    const List<ComPtr<IDDArrayElement>>& Elements() const noexcept { return elements_; }
    // Appends without tracing.
    void Append(ComPtr<IDDArrayElement> element) { elements_.push_back(std::move(element)); }
    // Appends a new element of that index and reference (host side, not traced).
    void Append(std::int16_t index, ComPtr<IDDReference> reference);
    nlohmann::ordered_json Dump() const;

private:
    List<ComPtr<IDDArrayElement>> elements_;
};

class DDArray final : public ItemClass<DDArray, IDDArray> {
public:
    // Starts with an empty element list of its own.
    DDArray();

    HRESULT put_Help(BSTR value) override;
    HRESULT get_Elements(IDDArrayElementList** result) override;
    // The list put is the list got back; a null list is E_POINTER.
    HRESULT putref_Elements(IDDArrayElementList* value) override;

    const std::optional<BStr>& Help() const noexcept { return help_; }
    // The element list, when it is one of the host's own (else null).
    DDArrayElementList* ElementList() const noexcept;
    // No help and a new empty element list.
    void ResetAttributes() override;

protected:
    void DumpAttributes(nlohmann::ordered_json& out) const override;

private:
    std::optional<BStr> help_;
    ComPtr<IDDArrayElementList> elements_;
    bool elementsPut_ = false;
};

// ------------------------------------------------------------ collections

class DDCollectionMember final : public HostClass<DDCollectionMember, HostObject, IDDCollectionMember> {
public:
    DDCollectionMember() noexcept : HostClass("DDCollectionMember") {}

    HRESULT put_Name(BSTR value) override;
    HRESULT put_Description(BSTR value) override;
    HRESULT put_Help(BSTR value) override;
    // A null reference is kept: the member then names nothing.
    HRESULT putref_Reference(IDDReference* value) override;
    // A name never put reads as a null string.
    HRESULT get_Name(BSTR* result) override;
    HRESULT get_Reference(IDDReference** result) override;

    const std::optional<BStr>& Name() const noexcept { return name_; }
    const std::optional<BStr>& Description() const noexcept { return description_; }
    const std::optional<BStr>& Help() const noexcept { return help_; }
    const ComPtr<IDDReference>& Reference() const noexcept { return reference_; }
    // Sets name and reference without tracing (for the host and tests).
    void Set(std::u16string_view name, ComPtr<IDDReference> reference) {
        name_ = BStr(name);
        reference_ = std::move(reference);
    }
    // {"Name", "Description", "Help", "Reference"}; texts only where put,
    // the reference null where none was put.
    nlohmann::ordered_json Dump() const;
    std::string Describe() const override;

private:
    std::optional<BStr> name_;
    std::optional<BStr> description_;
    std::optional<BStr> help_;
    ComPtr<IDDReference> reference_;
};

// The ordered members of a collection, in the order of Add.
class DDCollectionMemberList final
    : public HostClass<DDCollectionMemberList, HostObject, IDDCollectionMemberList> {
public:
    DDCollectionMemberList() noexcept : HostClass("DDCollectionMemberList") {}

    // Appends; a null member is E_POINTER.
    HRESULT Add(IDDCollectionMember** member) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDCollectionMember** result) override;

    const List<ComPtr<IDDCollectionMember>>& Entries() const noexcept { return members_; }
    // Appends a new member of that name and reference (host side, not traced).
    void Append(std::u16string_view name, ComPtr<IDDReference> reference);
    nlohmann::ordered_json Dump() const;

private:
    List<ComPtr<IDDCollectionMember>> members_;
};

// A member as the host looks it up: its name and what it refers to.
struct CollectionMember {
    std::u16string name;
    ComPtr<IDDReference> reference;
};

class DDCollection final : public ItemClass<DDCollection, IDDCollection> {
public:
    // Starts with an empty member list of its own.
    DDCollection();

    HRESULT get_Members(IDDCollectionMemberList** result) override;
    // The list put is the list got back; a null list is E_POINTER.
    HRESULT putref_Members(IDDCollectionMemberList* value) override;
    HRESULT put_Label(BSTR value) override;
    HRESULT put_Help(BSTR value) override;

    const std::optional<BStr>& Label() const noexcept { return label_; }
    const std::optional<BStr>& Help() const noexcept { return help_; }
    // The member list, when it is one of the host's own (else null).
    DDCollectionMemberList* MemberList() const noexcept;
    // The host's own members of the current list, in order (a member whose
    // name was never put has the empty name); empty for a foreign list.
    std::vector<CollectionMember> Members() const;
    // The first of those members named `name`, or null.
    const DDCollectionMember* FindMember(std::u16string_view name) const noexcept;
    // Appends to the current list without tracing (for the host and tests).
    void AddMember(std::u16string_view name, ComPtr<IDDReference> reference);
    // No label, no help and a new empty member list.
    void ResetAttributes() override;

protected:
    void DumpAttributes(nlohmann::ordered_json& out) const override;

private:
    // Calls f(member, name) for each of the host's own members until f says stop.
    template <class F>
    void ForEachMember(F&& f) const;

    std::optional<BStr> label_;
    std::optional<BStr> help_;
    ComPtr<IDDCollectionMemberList> members_;
    bool membersPut_ = false;
};

}  // namespace refhost
