// The item catalogues: one ordered constant table of (item name, procedure)
// per item kind. The registry routine of a kind walks its names and the
// dispatcher of that kind scans the same table, so registration order and
// dispatch order are one list.
//
// A procedure that is not written yet is nullptr: its item is registered all
// the same, and dispatching to it calls nothing and succeeds. To add one,
// declare it in its subsystem's header, include that header in the
// catalogue_*.cpp of its kind and put its name in place of the nullptr.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "comrt/comptr.h"
#include "hosttypes/hosttypes.h"

namespace ddk {

using comrt::ComPtr;
using hosttypes::IDDArray;
using hosttypes::IDDCollection;
using hosttypes::IDDCommand;
using hosttypes::IDDComponentModel;
using hosttypes::IDDEditDisplay;
using hosttypes::IDDItem;
using hosttypes::IDDKernel;
using hosttypes::IDDMenu;
using hosttypes::IDDMethod;
using hosttypes::IDDRefreshRelation;
using hosttypes::IDDUnitRelation;
using hosttypes::IDDVariable;
using hosttypes::IDDWriteAsOneRelation;

// An attribute procedure: sets the attributes of its one item on Obj (the
// caller's variable) and returns Obj itself as a new reference. Kernel and
// ComponentModel are held by the procedure for its duration.
template <class Face>
using AttributeProcedure = ComPtr<Face> (*)(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            Face*& Obj);

using VarAttrsProcedure = AttributeProcedure<IDDVariable>;                       // VarAttrs_<item>
using CmdAttrsProcedure = AttributeProcedure<IDDCommand>;                        // CmdAttrs_<item>
using MenuAttrsProcedure = AttributeProcedure<IDDMenu>;                          // MenuAttrs_<item>
using EditDisplayAttrsProcedure = AttributeProcedure<IDDEditDisplay>;            // EditDisplayAttrs_<item>
using MethodAttrsProcedure = AttributeProcedure<IDDMethod>;                      // MethodAttrs_<item>
using RefreshSpecifierProcedure = AttributeProcedure<IDDRefreshRelation>;        // RefreshSpecifier_<item>
using UnitSpecifierProcedure = AttributeProcedure<IDDUnitRelation>;              // UnitSpecifier_<item>
using WriteAsOneSpecifierProcedure = AttributeProcedure<IDDWriteAsOneRelation>;  // WriteAsOneSpecifier_<item>
using ArrayAttrsProcedure = AttributeProcedure<IDDArray>;                        // ArrayAttrs_<item>
using CollectionAttrsProcedure = AttributeProcedure<IDDCollection>;              // CollectionAttrs_<item>

// A method body, MethodBody_<item>: runs the method through the method
// context. Name, Obj and InAbort are the caller's variables; a body changes
// none of them.
using MethodBodyProcedure = void (*)(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDItem*& Obj, VARIANT_BOOL& InAbort);

template <class Procedure>
struct CatalogueEntry {
    std::u16string_view name;
    Procedure procedure;
};

// A method has two procedures; one row holds both so that the attribute and
// body dispatchers cannot disagree on the names or their order.
struct MethodEntry {
    std::u16string_view name;
    MethodAttrsProcedure attributes;
    MethodBodyProcedure body;
};

using VariableEntry = CatalogueEntry<VarAttrsProcedure>;
using CommandEntry = CatalogueEntry<CmdAttrsProcedure>;
using MenuEntry = CatalogueEntry<MenuAttrsProcedure>;
using EditDisplayEntry = CatalogueEntry<EditDisplayAttrsProcedure>;
using RefreshRelationEntry = CatalogueEntry<RefreshSpecifierProcedure>;
using UnitRelationEntry = CatalogueEntry<UnitSpecifierProcedure>;
using WriteAsOneRelationEntry = CatalogueEntry<WriteAsOneSpecifierProcedure>;
using ArrayEntry = CatalogueEntry<ArrayAttrsProcedure>;
using CollectionEntry = CatalogueEntry<CollectionAttrsProcedure>;

// Description order. The sizes are part of the declarations, so a table that
// gains or loses a row does not compile.
extern const VariableEntry VariableCatalogue[321];                    // catalogue_variables.cpp
extern const CommandEntry CommandCatalogue[99];                       // catalogue_commands.cpp
extern const MenuEntry MenuCatalogue[130];                            // catalogue_menus.cpp
extern const MethodEntry MethodCatalogue[48];                         // catalogue_methods.cpp
extern const EditDisplayEntry EditDisplayCatalogue[1];                // catalogue_structure.cpp
extern const RefreshRelationEntry RefreshRelationCatalogue[23];       // catalogue_structure.cpp
extern const UnitRelationEntry UnitRelationCatalogue[23];             // catalogue_structure.cpp
extern const WriteAsOneRelationEntry WriteAsOneRelationCatalogue[1];  // catalogue_structure.cpp
extern const ArrayEntry ArrayCatalogue[5];                            // catalogue_structure.cpp
extern const CollectionEntry CollectionCatalogue[19];                 // catalogue_structure.cpp

// The rows of a catalogue.
template <class Entry, std::size_t N>
constexpr std::span<const Entry> Rows(const Entry (&table)[N]) {
    return std::span<const Entry>(table, N);
}

}  // namespace ddk
