// The dynamic variables: each collection names, under DEVICE_VARIABLE, the
// device-variable collection that its code variable selects at the moment of
// the request; the primary variable also names its ranging and its analog
// output. The array lists the four collections by dynamic-variable slot.
#include "structure/arrays.h"
#include "structure/collections.h"
#include "structure/recipe.h"

namespace ddk {

namespace {

using hosttypes::ItemKind_Collection;

// Each site pairs a run-time path with the text that EvaluatePath reports when a step yields no
// item. For one evaluation that text can be reported more than once, because every later step
// checks again after a failure.
constexpr PathSite PrimaryDeviceVariable{ElementPath(u"deviceVariables", u"primary_variable_code"),
                                         u"5F2B0301main.ddl: 399, 57: reference evaluates to Nothing"};
// Same form as the primary site; only the code variable and the reported text differ.
constexpr PathSite SecondaryDeviceVariable{ElementPath(u"deviceVariables", u"secondary_variable_code"),
                                           u"5F2B0301main.ddl: 406, 57: reference evaluates to Nothing"};
constexpr PathSite TertiaryDeviceVariable{ElementPath(u"deviceVariables", u"tertiary_variable_code"),
                                          u"5F2B0301main.ddl: 413, 57: reference evaluates to Nothing"};
constexpr PathSite QuaternaryDeviceVariable{ElementPath(u"deviceVariables", u"quaternary_variable_code"),
                                            u"5F2B0301main.ddl: 420, 57: reference evaluates to Nothing"};

// DEVICE_VARIABLE has an empty target and a path site instead, so its item comes from evaluating
// that path. RANGING and DAQ are fixed references to the scaling and analog_io collections, which
// the other dynamic variables do not have.
constexpr MemberDef PrimaryVariableMembers[] = {
    {u"DEVICE_VARIABLE", {}, u"", u"", &PrimaryDeviceVariable},
    {u"RANGING", {u"scaling", ItemKind_Collection}, u"", u""},
    {u"DAQ", {u"analog_io", ItemKind_Collection}, u"", u""},
};
// Only DEVICE_VARIABLE, as in the tertiary and quaternary tables.
constexpr MemberDef SecondaryVariableMembers[] = {
    {u"DEVICE_VARIABLE", {}, u"", u"", &SecondaryDeviceVariable},
};
constexpr MemberDef TertiaryVariableMembers[] = {
    {u"DEVICE_VARIABLE", {}, u"", u"", &TertiaryDeviceVariable},
};
constexpr MemberDef QuaternaryVariableMembers[] = {
    {u"DEVICE_VARIABLE", {}, u"", u"", &QuaternaryDeviceVariable},
};

// The first number is the element index, which follows slot order from 0 to 3. The last field is a
// multi-language label in the same |code| form as the device-variable texts.
constexpr ElementDef DynamicVariableElements[] = {
    {0, {u"primary_variable", ItemKind_Collection}, u"PV|fr|VP|de|PV|kt|.b.PV.e."},
    {1, {u"secondary_variable", ItemKind_Collection}, u"SV|fr|SV|de|SV|kt|.b.SV.e."},
    {2, {u"tertiary_variable", ItemKind_Collection}, u"TV|fr|TV|de|TV|kt|.b.TV.e."},
    // No German section.
    {3, {u"quaternary_variable", ItemKind_Collection}, u"4V|fr|Var 4|kt|4.b.V.e."},
};

}  // namespace

// Passes no label or help, so the collection is defined by its member table alone.
ComPtr<IDDCollection> CollectionAttrs_primary_variable(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, PrimaryVariableMembers);
}

ComPtr<IDDCollection> CollectionAttrs_secondary_variable(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, SecondaryVariableMembers);
}

ComPtr<IDDCollection> CollectionAttrs_tertiary_variable(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, TertiaryVariableMembers);
}

ComPtr<IDDCollection> CollectionAttrs_quaternary_variable(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, QuaternaryVariableMembers);
}

// No array label is passed. The elements and their labels come from DynamicVariableElements.
ComPtr<IDDArray> ArrayAttrs_dynamic_variables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDArray*& Obj) {
    return ArrayRecipe(Kernel, ComponentModel, Obj, std::nullopt, DynamicVariableElements);
}

}  // namespace ddk
