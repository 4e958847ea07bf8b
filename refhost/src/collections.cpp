// Collections with their members.
#include "comrt/unicode.h"
#include "internal.h"
#include "refhost/items.h"

namespace refhost {

// Member receives the trace text, the lambda that stores the value and the argument itself; the
// field is set only inside the lambda.
HRESULT DDCollectionMember::put_Name(BSTR value) {
    return Member(
        "IDDCollectionMember.Name put", [&] { name_ = BStr::keep(value); }, value);
}

HRESULT DDCollectionMember::put_Description(BSTR value) {
    return Member(
        "IDDCollectionMember.Description put", [&] { description_ = BStr::keep(value); }, value);
}

HRESULT DDCollectionMember::put_Help(BSTR value) {
    return Member(
        "IDDCollectionMember.Help put", [&] { help_ = BStr::keep(value); }, value);
}

// Stores whatever interface pointer arrives, and Dump below writes the Reference key whether or
// not one was ever put.
HRESULT DDCollectionMember::putref_Reference(IDDReference* value) {
    return Member(
        "IDDCollectionMember.Reference putref", [&] { reference_ = ComPtr<IDDReference>(value); }, value);
}

HRESULT DDCollectionMember::get_Name(BSTR* result) {
    return Get("IDDCollectionMember.Name get", result, [&] { return CopyOut(name_); });
}

HRESULT DDCollectionMember::get_Reference(IDDReference** result) {
    return Get("IDDCollectionMember.Reference get", result, [&] { return reference_.copy(); });
}

// Name, Description and Help appear only once put; Reference is always written, from whatever
// pointer is held.
nlohmann::ordered_json DDCollectionMember::Dump() const {
    nlohmann::ordered_json j;
    if (name_) j["Name"] = TextJson(*name_);
    if (description_) j["Description"] = TextJson(*description_);
    if (help_) j["Help"] = TextJson(*help_);
    j["Reference"] = ReferenceJson(reference_.get());
    return j;
}

std::string DDCollectionMember::Describe() const {
    // An unnamed member describes itself without a name.
    return name_ ? "<DDCollectionMember " + comrt::ToUtf8(name_->view()) + ">" : "<DDCollectionMember>";
}

// The caller passes a pointer to an interface pointer; Deref reads it, Need must accept the
// result, and the member goes to the end, since this list has no Before or After position.
HRESULT DDCollectionMemberList::Add(IDDCollectionMember** member) {
    return Member(
        "IDDCollectionMemberList.Add",
        [&] { members_.push_back(ComPtr<IDDCollectionMember>(comrt::Need(Deref(member)))); }, member);
}

HRESULT DDCollectionMemberList::get_Count(std::int32_t* result) {
    return Get("IDDCollectionMemberList.Count get", result, [&] { return static_cast<std::int32_t>(members_.size()); });
}

// Indexes are one-based: with three members, index 1 gives members_[0] and 3 gives members_[2],
// while 0, a negative number or 4 fail with E_INVALIDARG.
HRESULT DDCollectionMemberList::get_Item(std::int32_t index, IDDCollectionMember** result) {
    return Get(
        "IDDCollectionMemberList.Item get", result,
        [&] {
            if (index < 1 || static_cast<std::size_t>(index) > members_.size()) comrt::Throw(E_INVALIDARG);
            return members_[static_cast<std::size_t>(index) - 1].copy();
        },
        index);
}

// Builds a host member and appends it directly, without going through Add.
void DDCollectionMemberList::Append(std::u16string_view name, ComPtr<IDDReference> reference) {
    auto m = DDCollectionMember::CreateObject();
    m->Set(name, std::move(reference));
    members_.push_back(ComPtr<IDDCollectionMember>(std::move(m)));
}

// A member of the host's own class dumps its attributes; a member from another implementation of
// the interface is shown by DescribeObject.
nlohmann::ordered_json DDCollectionMemberList::Dump() const {
    auto list = nlohmann::ordered_json::array();
    for (const auto& m : members_) {
        if (auto* own = HostCast<DDCollectionMember>(m))
            list.push_back(own->Dump());
        else
            list.push_back(DescribeObject(m.get()));
    }
    return list;
}

// The collection starts with an empty host list, so get_Members has a list to hand out before any
// putref.
DDCollection::DDCollection() : members_(DDCollectionMemberList::CreateObject()) {}

HRESULT DDCollection::get_Members(IDDCollectionMemberList** result) {
    return Get("IDDCollection.Members get", result, [&] { return members_.copy(); });
}

// membersPut_ records a list the component put, so DumpAttributes shows that list even when it is
// empty.
HRESULT DDCollection::putref_Members(IDDCollectionMemberList* value) {
    return PutRequired("IDDCollection.Members putref", value, members_, membersPut_);
}

HRESULT DDCollection::put_Label(BSTR value) {
    return Member(
        "IDDCollection.Label put", [&] { label_ = BStr::keep(value); }, value);
}

HRESULT DDCollection::put_Help(BSTR value) {
    return Member(
        "IDDCollection.Help put", [&] { help_ = BStr::keep(value); }, value);
}

// Null when the held list is not the host's own class; AddMember, ForEachMember and DumpAttributes
// each check for that.
DDCollectionMemberList* DDCollection::MemberList() const noexcept { return HostCast<DDCollectionMemberList>(members_); }

// Calls f for each host member in list order with its name, or an empty view when unnamed; f
// returning true stops the walk.
template <class F>
void DDCollection::ForEachMember(F&& f) const {
    // Only the host's own members are looked up; a foreign list has none.
    if (const DDCollectionMemberList* list = MemberList())
        for (const auto& face : list->Entries())
            if (auto* m = HostCast<DDCollectionMember>(face))
                if (f(*m, m->Name() ? m->Name()->view() : std::u16string_view())) return;
}

// Returns false so that every host member is collected.
std::vector<CollectionMember> DDCollection::Members() const {
    std::vector<CollectionMember> out;
    ForEachMember([&](const DDCollectionMember& m, std::u16string_view name) {
        out.push_back({std::u16string(name), m.Reference()});
        return false;
    });
    return out;
}

// Returns the first member whose name comprComp::SameText matches, stopping there, so a later
// duplicate name is never found; null when none matches.
const DDCollectionMember* DDCollection::FindMember(std::u16string_view name) const noexcept {
    const DDCollectionMember* found = nullptr;
    ForEachMember([&](const DDCollectionMember& m, std::u16string_view n) {
        if (comrt::SameText(n, name)) found = &m;
        return found != nullptr;
    });
    return found;
}

// Does nothing when the list is not the host's own.
void DDCollection::AddMember(std::u16string_view name, ComPtr<IDDReference> reference) {
    if (DDCollectionMemberList* list = MemberList()) list->Append(name, std::move(reference));
}

// Renew sees membersPut_ before it is cleared, together with a test for an empty list, so the flag
// must stay set until that call returns.
void DDCollection::ResetAttributes() {
    label_.reset();
    help_.reset();
    Renew<DDCollectionMemberList>(members_, membersPut_, [](const auto& list) { return list.Entries().empty(); });
    membersPut_ = false;
}

void DDCollection::DumpAttributes(nlohmann::ordered_json& out) const {
    if (label_) out["Label"] = TextJson(*label_);
    if (help_) out["Help"] = TextJson(*help_);
    // A list the component put shows even when empty.
    if (auto* own = MemberList()) {
        // The default list appears only when it holds entries.
        if (membersPut_ || !own->Entries().empty()) out["Members"] = own->Dump();
    } else {
        // A list from another implementation is only described, never walked.
        out["Members"] = DescribeObject(members_.get());
    }
}

}  // namespace refhost
