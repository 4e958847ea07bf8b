/*
 * Creates one host item for each catalogue row and files it with the component model. RegisterItem
 * does the work for a single item. HostClass maps the item's face to the class to create and the
 * kind to put on its reference. The item's reference is built from the row's name, optionally
 * added to a reference list, attached to the item, and the item's generic face is then added to
 * the model's item table. RegisterRows applies RegisterItem over a span of rows. Each Build
 * routine registers one catalogue, and only commands and relations hand a reference list down.
 */
#include "server/registry.h"

#include <cstdint>

#include "server/host_calls.h"

namespace ddk {

namespace {

using comrt::check;
using comrt::Need;
using namespace hosttypes;

// The host class and kind code of each item face.
template <class Face>
struct HostClass;
// The primary template is only declared, so registering a face without a specialization here fails
// to compile.
template <>
struct HostClass<IDDVariable> {
    static constexpr CLSID clsid = CLSID_DDVariable;
    static constexpr ItemKind kind = ItemKind_Variable;
};
template <>
struct HostClass<IDDCommand> {
    static constexpr CLSID clsid = CLSID_DDCommand;
    static constexpr ItemKind kind = ItemKind_Command;
};
template <>
struct HostClass<IDDMenu> {
    static constexpr CLSID clsid = CLSID_DDMenu;
    static constexpr ItemKind kind = ItemKind_Menu;
};
template <>
struct HostClass<IDDEditDisplay> {
    static constexpr CLSID clsid = CLSID_DDEditDisplay;
    static constexpr ItemKind kind = ItemKind_EditDisplay;
};
template <>
struct HostClass<IDDMethod> {
    static constexpr CLSID clsid = CLSID_DDMethod;
    static constexpr ItemKind kind = ItemKind_Method;
};
template <>
struct HostClass<IDDRefreshRelation> {
    static constexpr CLSID clsid = CLSID_DDRefreshRelation;
    static constexpr ItemKind kind = ItemKind_RefreshRelation;
};
template <>
struct HostClass<IDDUnitRelation> {
    static constexpr CLSID clsid = CLSID_DDUnitRelation;
    static constexpr ItemKind kind = ItemKind_UnitRelation;
};
template <>
struct HostClass<IDDWriteAsOneRelation> {
    static constexpr CLSID clsid = CLSID_DDWriteAsOneRelation;
    static constexpr ItemKind kind = ItemKind_WriteAsOneRelation;
};
template <>
struct HostClass<IDDArray> {
    static constexpr CLSID clsid = CLSID_DDArray;
    static constexpr ItemKind kind = ItemKind_Array;
};
template <>
struct HostClass<IDDCollection> {
    static constexpr CLSID clsid = CLSID_DDCollection;
    static constexpr ItemKind kind = ItemKind_Collection;
};

// The registration step of one item, the same for every kind: item, reference,
// target, list entry (kinds with a list only), the item's reference, and the
// item's generic face into the item table (fetched anew for every item).
template <class Face>
void RegisterItem(IDDComponentModel* ComponentModel, IDDReferenceList* list, std::u16string_view name) {
    // The item is created before its reference, so a throw from NewReference comes after the host
    // object exists but before it reaches the item table.
    const ComPtr<Face> item = comrt::CreateInstance<Face>(HostClass<Face>::clsid);
    const ComPtr<IDDReference> reference = NewReference(name, HostClass<Face>::kind);
    // The host fills before and after, but nothing reads them after Add returns.
    if (list) {
        // Add and putref_Reference take the pointer's address, so each gets its own copy and the
        // const reference stays intact for the next use.
        ComPtr<IDDReference> hold(reference);
        std::int32_t before = 0;
        std::int32_t after = 0;
        check(list->Add(hold.addressof(), &before, &after));
    }
    {
        ComPtr<IDDReference> hold(reference);
        check(item->putref_Reference(hold.addressof()));
    }
    ComPtr<IDDItemTable> table;
    check(ComponentModel->get_Items(table.put()));
    // Need is applied to the fetched table, and to the face below, before either is dereferenced.
    Need(table);
    ComPtr<IDDItem> face;
    check(item->get_AsItem(face.put()));
    Need(face);
    check(table->Add(face.addressof()));
}

// Only row.name is read, so any entry type with a name works; an empty span registers nothing.
template <class Face, class Entry>
void RegisterRows(std::span<const Entry> rows, IDDComponentModel* ComponentModel, IDDReferenceList* list) {
    for (const Entry& row : rows) RegisterItem<Face>(ComponentModel, list, row.name);
}

}  // namespace

// Variables go on no reference list.
void RegisterVariable(ComPtr<IDDComponentModel> ComponentModel, std::u16string_view name) {
    RegisterItem<IDDVariable>(Need(ComponentModel), nullptr, name);
}

// Rows are registered one at a time through RegisterVariable, in catalogue order.
void BuildVariableRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                           ComPtr<IDDReferenceList> RelationList) {
    Need(ComponentModel);
    for (const VariableEntry& row : Rows(VariableCatalogue)) RegisterVariable(ComponentModel, row.name);
}

// Every command's reference is also appended to CommandList, in catalogue order.
void BuildCommandRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                          ComPtr<IDDReferenceList> RelationList) {
    RegisterRows<IDDCommand>(Rows(CommandCatalogue), Need(ComponentModel), Need(CommandList));
}

// Menus, edit displays, methods, arrays and collections all register without a list.
void BuildMenuRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                       ComPtr<IDDReferenceList> RelationList) {
    RegisterRows<IDDMenu>(Rows(MenuCatalogue), Need(ComponentModel), nullptr);
}

void BuildEditDisplayRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                              ComPtr<IDDReferenceList> RelationList) {
    RegisterRows<IDDEditDisplay>(Rows(EditDisplayCatalogue), Need(ComponentModel), nullptr);
}

void BuildMethodRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                         ComPtr<IDDReferenceList> RelationList) {
    RegisterRows<IDDMethod>(Rows(MethodCatalogue), Need(ComponentModel), nullptr);
}

// The description registers the write-as-one relation right after the first
// unit relation, then the other unit relations, then the refresh relations.
// Unit and refresh relations go on the relation list, the write-as-one
// relation on none.
void BuildRelationRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                           ComPtr<IDDReferenceList> RelationList) {
    // Example: with unit relations U1, U2, U3, write-as-one W and refresh R1, items are created
    // U1, W, U2, U3, R1, and RelationList receives U1, U2, U3, R1. first(1) and subspan(1) need at
    // least one unit relation row.
    IDDComponentModel* model = Need(ComponentModel);
    IDDReferenceList* relations = Need(RelationList);
    const auto units = Rows(UnitRelationCatalogue);
    RegisterRows<IDDUnitRelation>(units.first(1), model, relations);
    RegisterRows<IDDWriteAsOneRelation>(Rows(WriteAsOneRelationCatalogue), model, nullptr);
    RegisterRows<IDDUnitRelation>(units.subspan(1), model, relations);
    RegisterRows<IDDRefreshRelation>(Rows(RefreshRelationCatalogue), model, relations);
}

// Array items carry no list entry.
void BuildArrayRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                        ComPtr<IDDReferenceList> RelationList) {
    RegisterRows<IDDArray>(Rows(ArrayCatalogue), Need(ComponentModel), nullptr);
}

// Collection items carry no list entry.
void BuildCollectionRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                             ComPtr<IDDReferenceList> RelationList) {
    RegisterRows<IDDCollection>(Rows(CollectionCatalogue), Need(ComponentModel), nullptr);
}

}  // namespace ddk
