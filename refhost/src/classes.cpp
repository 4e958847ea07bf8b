// The host's creatable classes in the class table. A creation through the
// class table is a traced call ("new DDVarType") that fault injection can
// fail like any other.
#include <vector>

#include "comrt/classtable.h"
#include "hosttypes/ids.h"
#include "internal.h"
#include "refhost/commands.h"
#include "refhost/items.h"
#include "refhost/menus.h"
#include "refhost/methods.h"
#include "refhost/relations.h"
#include "refhost/variables.h"

namespace refhost {

namespace {

// Pairs a class identifier with the function that creates it; the creator is a plain function
// pointer, so only lambdas without captures fit, as the macro below produces.
struct CreatableClass {
    CLSID clsid;
    HRESULT (*create)(REFIID riid, void** ppv);
};

// The one name is pasted into three places: the type given to CreateTraced, the hosttypes::CLSID_
// constant and the traced call text, so an entry needs a matching CLSID constant and a class of
// exactly that name.
#define REFHOST_CLASS(Class)                                                                    \
    CreatableClass {                                                                            \
        hosttypes::CLSID_##Class, [](REFIID riid, void** ppv) {                  \
            return CreateTraced<Class>("new " #Class, riid, ppv);                                \
        }                                                                                       \
    }

// RegisterHostClasses registers these in array order, so the cookies it returns follow this order.
const CreatableClass kClasses[] = {
    REFHOST_CLASS(DDVariable),         REFHOST_CLASS(DDCommand),
    REFHOST_CLASS(DDMenu),             REFHOST_CLASS(DDEditDisplay),
    REFHOST_CLASS(DDMethod),           REFHOST_CLASS(DDRefreshRelation),
    REFHOST_CLASS(DDUnitRelation),     REFHOST_CLASS(DDWriteAsOneRelation),
    REFHOST_CLASS(DDArray),            REFHOST_CLASS(DDCollection),
    REFHOST_CLASS(DDReference),        REFHOST_CLASS(DDReferenceList),
    REFHOST_CLASS(DDVarType),          REFHOST_CLASS(DDEnumEntry),
    REFHOST_CLASS(DDBitEntry),         REFHOST_CLASS(DDStatusClass),
    REFHOST_CLASS(DDOutputClassList),  REFHOST_CLASS(DDOutputClass),
    REFHOST_CLASS(DDIndexList),        REFHOST_CLASS(DDArrayElement),
    REFHOST_CLASS(DDArrayElementList), REFHOST_CLASS(DDCollectionMemberList),
    REFHOST_CLASS(DDCollectionMember),
    REFHOST_CLASS(DDRelationItemList), REFHOST_CLASS(DDWriteAsOneItemList),
    REFHOST_CLASS(DDWriteAsOneItem),   REFHOST_CLASS(DDEditDisplayItemList),
    REFHOST_CLASS(DDEditDisplayItem),  REFHOST_CLASS(DDCharArray),
    REFHOST_CLASS(DDTransaction),      REFHOST_CLASS(DDDataItemList),
    REFHOST_CLASS(DDDataItem),         REFHOST_CLASS(DDResponseCodeList),
    REFHOST_CLASS(DDResponseCode),
    REFHOST_CLASS(DDMenuItemList),     REFHOST_CLASS(DDMenuItem),
};
#undef REFHOST_CLASS

}  // namespace

// Wraps each creator in a class factory and registers it; on the first failure the cookies
// gathered so far are revoked before the HRESULT is thrown, so a failed call leaves no class of
// this table registered.
std::vector<std::uint32_t> RegisterHostClasses() {
    std::vector<std::uint32_t> cookies;
    for (const auto& c : kClasses) {
        auto factory = comrt::ClassFactory::Create(c.create);
        std::uint32_t cookie = 0;
        const HRESULT hr = CoRegisterClassObject(c.clsid, factory.get(), &cookie);
        if (FAILED(hr)) {
            RevokeHostClasses(cookies);
            comrt::Throw(hr);
        }
        // A cookie is kept only after its registration succeeded, so RevokeHostClasses never sees
        // the zero it started from.
        cookies.push_back(cookie);
    }
    return cookies;
}

// Revocation results are ignored and nothing throws, so this can run from the failure path above
// and from teardown alike.
void RevokeHostClasses(const std::vector<std::uint32_t>& cookies) noexcept {
    for (std::uint32_t cookie : cookies) CoRevokeClassObject(cookie);
}

}  // namespace refhost
