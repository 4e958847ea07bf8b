/*
 * Gives each item family a named attribute dispatcher and runs method bodies by name. Each
 * attribute function pairs its family's catalogue with the row column to call, usually procedure,
 * and hands both to DispatchAttributes in dispatch.h. That template finds the row by exact name,
 * calls the column only when it is set, and leaves the result in the caller's Obj. Kernel and
 * ComponentModel arrive by value and are moved on, so no extra reference is taken along the way.
 */
#include "server/dispatch.h"

namespace ddk {

// Worked case: a name found with its procedure set replaces Obj with that procedure's result and
// returns a new reference to it. An unknown name returns a reference to the untouched Obj, which
// is an empty ComPtr when Obj was null.
ComPtr<IDDVariable> DispatchVarAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDVariable*& Obj) {
    return DispatchAttributes<&VariableEntry::procedure>(Rows(VariableCatalogue), std::move(Kernel),
                                                         std::move(ComponentModel), Name, Obj);
}

ComPtr<IDDCommand> DispatchCmdAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                    IDDCommand*& Obj) {
    return DispatchAttributes<&CommandEntry::procedure>(Rows(CommandCatalogue), std::move(Kernel),
                                                        std::move(ComponentModel), Name, Obj);
}

ComPtr<IDDMenu> DispatchMenuAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                  IDDMenu*& Obj) {
    return DispatchAttributes<&MenuEntry::procedure>(Rows(MenuCatalogue), std::move(Kernel), std::move(ComponentModel),
                                                     Name, Obj);
}

ComPtr<IDDEditDisplay> DispatchEditDisplayAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                BSTR& Name, IDDEditDisplay*& Obj) {
    return DispatchAttributes<&EditDisplayEntry::procedure>(Rows(EditDisplayCatalogue), std::move(Kernel),
                                                            std::move(ComponentModel), Name, Obj);
}

// Methods use the attributes column rather than procedure; the body column of the same rows is
// what DispatchMethodBody runs.
ComPtr<IDDMethod> DispatchMethodAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                      IDDMethod*& Obj) {
    return DispatchAttributes<&MethodEntry::attributes>(Rows(MethodCatalogue), std::move(Kernel),
                                                        std::move(ComponentModel), Name, Obj);
}

ComPtr<IDDRefreshRelation> DispatchRefreshSpecifier(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    BSTR& Name, IDDRefreshRelation*& Obj) {
    return DispatchAttributes<&RefreshRelationEntry::procedure>(Rows(RefreshRelationCatalogue), std::move(Kernel),
                                                                std::move(ComponentModel), Name, Obj);
}

ComPtr<IDDUnitRelation> DispatchUnitSpecifier(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              BSTR& Name, IDDUnitRelation*& Obj) {
    return DispatchAttributes<&UnitRelationEntry::procedure>(Rows(UnitRelationCatalogue), std::move(Kernel),
                                                             std::move(ComponentModel), Name, Obj);
}

ComPtr<IDDWriteAsOneRelation> DispatchWriteAsOneSpecifier(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                                          IDDWriteAsOneRelation*& Obj) {
    return DispatchAttributes<&WriteAsOneRelationEntry::procedure>(Rows(WriteAsOneRelationCatalogue), std::move(Kernel),
                                                                   std::move(ComponentModel), Name, Obj);
}

ComPtr<IDDArray> DispatchArrayAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                    IDDArray*& Obj) {
    return DispatchAttributes<&ArrayEntry::procedure>(Rows(ArrayCatalogue), std::move(Kernel),
                                                      std::move(ComponentModel), Name, Obj);
}

ComPtr<IDDCollection> DispatchCollectionAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              BSTR& Name, IDDCollection*& Obj) {
    return DispatchAttributes<&CollectionEntry::procedure>(Rows(CollectionCatalogue), std::move(Kernel),
                                                           std::move(ComponentModel), Name, Obj);
}

void DispatchMethodBody(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name, IDDItem*& Obj,
                        VARIANT_BOOL& InAbort) {
    // FindEntry keeps one static name index per row type, and this call passes the same
    // Rows(MethodCatalogue) as DispatchMethodAttrs, so both look-ups share that index.
    const MethodEntry* entry = FindEntry(Rows(MethodCatalogue), Name);
    // An unknown name, or a row without a body, returns at once, before any Need. Null arguments
    // then pass unchecked, and InAbort and Obj keep their values.
    if (!entry || !entry->body) return;
    comrt::Need(Kernel);
    comrt::Need(ComponentModel);
    comrt::Need(Obj);
    // Name, Obj and InAbort go on as references, so whatever the body writes to them lands in the
    // caller's variables; Kernel and ComponentModel are moved in.
    entry->body(std::move(Kernel), std::move(ComponentModel), Name, Obj, InAbort);
}

}  // namespace ddk
