// The part every item shares, and arrays with their elements.
#include "refhost/items.h"

#include "comrt/unicode.h"
#include "internal.h"
#include "refhost/variables.h"

namespace refhost {

// Unknown kinds give an empty view; Dump uses that emptiness to fall back to the number.
std::string_view ItemKindName(std::int32_t kind) noexcept {
    switch (kind) {
        case hosttypes::ItemKind_Variable: return "Variable";
        case hosttypes::ItemKind_Command: return "Command";
        case hosttypes::ItemKind_Menu: return "Menu";
        case hosttypes::ItemKind_EditDisplay: return "EditDisplay";
        case hosttypes::ItemKind_Method: return "Method";
        case hosttypes::ItemKind_RefreshRelation: return "RefreshRelation";
        case hosttypes::ItemKind_UnitRelation: return "UnitRelation";
        case hosttypes::ItemKind_WriteAsOneRelation: return "WriteAsOneRelation";
        case hosttypes::ItemKind_Array: return "Array";
        case hosttypes::ItemKind_Collection: return "Collection";
        default: return {};
    }
}

// ------------------------------------------------------------ ItemBase

std::optional<std::u16string> ItemBase::Name() const { return ReadTarget(reference_.get()).name; }

// The kind recorded in the reference's target wins. kind_ is used when there is no reference or
// the target has no kind. storage must outlive the view, since the view may point into it.
std::int32_t ItemBase::Kind() const {
    Target storage;
    if (reference_)
        if (auto k = ViewTarget(reference_.get(), storage).kind) return *k;
    return kind_;
}

// An item without a reference never matches. The host's own reference is read directly; any other
// reference is read through ReadTarget. Names compare with SameText, a missing name never matches,
// and the kind is checked only when one is given.
bool ItemBase::Matches(std::u16string_view name, std::optional<std::int32_t> kind) const {
    if (!reference_) return false;
    if (ownReference_) {
        const auto n = ownReference_->Name();
        const auto& k = ownReference_->Kind();
        return n && comrt::SameText(*n, name) && (!kind || k == kind);
    }
    Target t = ReadTarget(reference_.get());
    return t.name && comrt::SameText(*t.name, name) && (!kind || t.kind == kind);
}

std::string ItemBase::NameUtf8() const {
    auto n = Name();
    // An unnamed item gives an empty string.
    return n ? comrt::ToUtf8(*n) : std::string();
}

// Hands out the embedded GenericFace, whose counting and QueryInterface go to the owning object.
ComPtr<IDDItem> ItemBase::ItemFace() noexcept { return ComPtr<IDDItem>(&face_); }

IUnknown* ItemBase::ExtraFace(REFIID riid) noexcept {
    // IDDItem is the only extra interface answered here; every other interface gives null.
    if (riid == IDDItem::iid) return &face_;
    return nullptr;
}

std::string ItemBase::Describe() const {
    // For example, "<Class Name>" for a named item, or just "<Class>" when the name is missing.
    std::string text = std::string("<") + ClassName();
    if (auto n = Name()) text += " " + comrt::ToUtf8(*n);
    return text + ">";
}

nlohmann::ordered_json ItemBase::Dump() const {
    nlohmann::ordered_json j;
    auto n = Name();
    // A missing name dumps as null, not an empty string.
    j["name"] = n ? nlohmann::ordered_json(comrt::ToUtf8(*n)) : nlohmann::ordered_json(nullptr);
    const auto kindName = ItemKindName(Kind());
    // An unknown kind, say 42, dumps as the number 42 instead of a name. DumpAttributes then adds
    // each class's own fields.
    j["kind"] = kindName.empty() ? nlohmann::ordered_json(Kind()) : nlohmann::ordered_json(std::string(kindName));
    DumpAttributes(j);
    return j;
}

// The generic face shares the item's count and identity.
HRESULT ItemBase::GenericFace::QueryInterface(REFIID riid, void** ppv) { return owner_.Outer()->QueryInterface(riid, ppv); }
// Forwarding to the outer object makes the face share the item's count and lifetime.
ULONG ItemBase::GenericFace::AddRef() { return owner_.Outer()->AddRef(); }
ULONG ItemBase::GenericFace::Release() { return owner_.Outer()->Release(); }

// No type information is offered, so GetTypeInfoCount reports 0 and the other dispatch calls
// return E_NOTIMPL; only direct interface calls work.
HRESULT ItemBase::GenericFace::GetTypeInfoCount(std::uint32_t* pctinfo) {
    if (pctinfo) *pctinfo = 0;
    return S_OK;
}
HRESULT ItemBase::GenericFace::GetTypeInfo(std::uint32_t, LCID, ITypeInfo** pp) {
    if (pp) *pp = nullptr;
    return E_NOTIMPL;
}
HRESULT ItemBase::GenericFace::GetIDsOfNames(REFIID, OLECHAR**, std::uint32_t, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT ItemBase::GenericFace::Invoke(DISPID, REFIID, LCID, std::uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                      std::uint32_t*) {
    return E_NOTIMPL;
}

HRESULT ItemBase::GenericFace::get_Reference(IDDReference** result) {
    return HostObject::Get("IDDItem.Reference get", result, [&] { return owner_.reference_.copy(); });
}

// Tests the stored kind_ and not Kind(). On a mismatch the lambda returns null without querying.
// On a match a failed QueryInterface throws through check.
template <class Face>
HRESULT ItemBase::GenericFace::As(std::string_view member, ItemKind kind, Face** result) {
    return HostObject::Get(member, result, [&]() -> Face* {
        if (owner_.kind_ != kind) return nullptr;
        Face* face = nullptr;
        comrt::check(owner_.Outer()->QueryInterface(Face::iid, reinterpret_cast<void**>(&face)));
        return face;
    });
}

HRESULT ItemBase::GenericFace::get_AsVariable(IDDVariable** r) {
    return As("IDDItem.AsVariable get", hosttypes::ItemKind_Variable, r);
}
HRESULT ItemBase::GenericFace::get_AsCommand(IDDCommand** r) {
    return As("IDDItem.AsCommand get", hosttypes::ItemKind_Command, r);
}
HRESULT ItemBase::GenericFace::get_AsMenu(IDDMenu** r) { return As("IDDItem.AsMenu get", hosttypes::ItemKind_Menu, r); }
HRESULT ItemBase::GenericFace::get_AsEditDisplay(IDDEditDisplay** r) {
    return As("IDDItem.AsEditDisplay get", hosttypes::ItemKind_EditDisplay, r);
}
HRESULT ItemBase::GenericFace::get_AsMethod(IDDMethod** r) {
    return As("IDDItem.AsMethod get", hosttypes::ItemKind_Method, r);
}
HRESULT ItemBase::GenericFace::get_AsRefreshRelation(IDDRefreshRelation** r) {
    return As("IDDItem.AsRefreshRelation get", hosttypes::ItemKind_RefreshRelation, r);
}
HRESULT ItemBase::GenericFace::get_AsUnitRelation(IDDUnitRelation** r) {
    return As("IDDItem.AsUnitRelation get", hosttypes::ItemKind_UnitRelation, r);
}
HRESULT ItemBase::GenericFace::get_AsWriteAsOneRelation(IDDWriteAsOneRelation** r) {
    return As("IDDItem.AsWriteAsOneRelation get", hosttypes::ItemKind_WriteAsOneRelation, r);
}
HRESULT ItemBase::GenericFace::get_AsArray(IDDArray** r) {
    return As("IDDItem.AsArray get", hosttypes::ItemKind_Array, r);
}
HRESULT ItemBase::GenericFace::get_AsCollection(IDDCollection** r) {
    return As("IDDItem.AsCollection get", hosttypes::ItemKind_Collection, r);
}

// ------------------------------------------------------------ arrays

HRESULT DDArrayElement::get_Index(std::int16_t* result) {
    // An index that was never set reads as 0.
    return Get("IDDArrayElement.Index get", result, [&] { return index_.value_or(std::int16_t{0}); });
}

HRESULT DDArrayElement::put_Index(std::int16_t value) {
    return Member("IDDArrayElement.Index put", [&] { index_ = value; }, value);
}

HRESULT DDArrayElement::put_Description(BSTR value) {
    return Member("IDDArrayElement.Description put", [&] { description_ = BStr::keep(value); }, value);
}

HRESULT DDArrayElement::put_Help(BSTR value) {
    return Member("IDDArrayElement.Help put", [&] { help_ = BStr::keep(value); }, value);
}

HRESULT DDArrayElement::putref_Reference(IDDReference* value) {
    return Member("IDDArrayElement.Reference putref", [&] { reference_ = ComPtr<IDDReference>(value); }, value);
}

HRESULT DDArrayElement::get_Reference(IDDReference** result) {
    return Get("IDDArrayElement.Reference get", result, [&] { return reference_.copy(); });
}

// Index, Description and Help appear only once set; Reference is always written.
nlohmann::ordered_json DDArrayElement::Dump() const {
    nlohmann::ordered_json j;
    if (index_) j["Index"] = *index_;
    if (description_) j["Description"] = TextJson(*description_);
    if (help_) j["Help"] = TextJson(*help_);
    j["Reference"] = ReferenceJson(reference_.get());
    return j;
}

std::string DDArrayElement::Describe() const {
    return index_ ? "<DDArrayElement " + std::to_string(*index_) + ">" : "<DDArrayElement>";
}

// The element is required to be non-null. Before and After are read through Deref. With 3 entries,
// Before 1 inserts at slot 0, After 2 at slot 2, and both 0 append at slot 3.
HRESULT DDArrayElementList::Add(IDDArrayElement** element, std::int32_t* Before, std::int32_t* After) {
    return Member(
        "IDDArrayElementList.Add",
        [&] {
            ComPtr<IDDArrayElement> entry(comrt::Need(Deref(element)));
            const std::size_t at = InsertPosition(Deref(Before), Deref(After), elements_.size());
            elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        },
        element, Before, After);
}

HRESULT DDArrayElementList::get_Count(std::int32_t* result) {
    return Get("IDDArrayElementList.Count get", result,
               [&] { return static_cast<std::int32_t>(elements_.size()); });
}

HRESULT DDArrayElementList::get_Item(std::int32_t index, IDDArrayElement** result) {
    return Get(
        "IDDArrayElementList.Item get", result,
        [&] {
            // The index is 1-based: 1 reads elements_[0], while 0 or anything above the count
            // gives E_INVALIDARG.
            if (index < 1 || static_cast<std::size_t>(index) > elements_.size()) comrt::Throw(E_INVALIDARG);
            return elements_[static_cast<std::size_t>(index) - 1].copy();
        },
        index);
}

HRESULT DDArrayElementList::get__NewEnum(IUnknown** result) {
    return Get("IDDArrayElementList._NewEnum get", result, [&] {
        // The enumerator gets its own vector of variants, so adding to the list later leaves an
        // existing enumerator unchanged.
        std::vector<Variant> items;
        for (const auto& e : elements_) items.push_back(Variant::Object(e));
        return static_cast<IUnknown*>(comrt::VariantEnumerator::Create(std::move(items)).detach());
    });
}

// Builds an element directly and appends it, without going through the traced Add member.
void DDArrayElementList::Append(std::int16_t index, ComPtr<IDDReference> reference) {
    auto e = DDArrayElement::CreateObject();
    e->Set(index, std::move(reference));
    elements_.push_back(ComPtr<IDDArrayElement>(std::move(e)));
}

nlohmann::ordered_json DDArrayElementList::Dump() const {
    auto list = nlohmann::ordered_json::array();
    for (const auto& e : elements_) {
        // Elements of another implementation cannot be dumped, so they are described instead.
        if (auto* own = HostCast<DDArrayElement>(e))
            list.push_back(own->Dump());
        else
            list.push_back(DescribeObject(e.get()));
    }
    return list;
}

// Each array starts with a host-owned, empty element list.
DDArray::DDArray() : elements_(DDArrayElementList::CreateObject()) {}

HRESULT DDArray::put_Help(BSTR value) {
    return Member("IDDArray.Help put", [&] { help_ = BStr::keep(value); }, value);
}

HRESULT DDArray::get_Elements(IDDArrayElementList** result) {
    return Get("IDDArray.Elements get", result, [&] { return elements_.copy(); });
}

HRESULT DDArray::putref_Elements(IDDArrayElementList* value) {
    return PutRequired("IDDArray.Elements putref", value, elements_, elementsPut_);
}

DDArrayElementList* DDArray::ElementList() const noexcept { return HostCast<DDArrayElementList>(elements_); }

// Runs before a fresh compute. help is cleared, and Renew gets the emptiness test for the list.
// elementsPut_ is then cleared, so a later dump shows an empty list only if the component puts one
// again.
void DDArray::ResetAttributes() {
    help_.reset();
    Renew<DDArrayElementList>(elements_, elementsPut_, [](const auto& list) { return list.Elements().empty(); });
    elementsPut_ = false;
}

void DDArray::DumpAttributes(nlohmann::ordered_json& out) const {
    // Help appears only once set.
    if (help_) out["Help"] = TextJson(*help_);
    // A list the component put shows even when empty.
    if (auto* own = ElementList()) {
        if (elementsPut_ || !own->Elements().empty()) out["Elements"] = own->Dump();
    } else {
        out["Elements"] = DescribeObject(elements_.get());
    }
}

}  // namespace refhost
