// The fake component: registration and a few variable procedures made of the
// host calls the real recipes make.
#include "fake_component.h"

#include <array>
#include <utility>

#include "comrt/comptr.h"
#include "comrt/picture.h"

namespace fake {

namespace {

using comrt::BStr;
using comrt::check;
using comrt::Need;
using comrt::Variant;

// Returns the object behind p, throwing E_POINTER through comrt::Throw when p is null.
template <class T>
T& Deref(T* p) {
    if (!p) comrt::Throw(E_POINTER);
    return *p;
}

// ------------------------------------------------------------ registration

struct ItemRow {
    // The item's name, which becomes both the reference target and the key the host finds the item
    // by.
    std::u16string_view name;
    // The item kind that is stored in the reference next to the name.
    ItemKind kind;
};

// The registration step: item, reference, target, list, reference put,
// item table, generic face, add.
template <class Face>
void RegisterItem(IDDComponentModel* cm, IDDReferenceList* list, const ItemRow& row, REFCLSID clsid) {
    // The steps run in a fixed order: set the reference's target, optionally add it to a list, put
    // it on the item, then add the item to the model's table through its generic IDDItem face. Any
    // failing HRESULT throws through check.
    Need(cm);
    auto item = comrt::CreateInstance<Face>(clsid);
    auto reference = comrt::CreateInstance<IDDReference>(CLSID_DDReference);
    BStr name(row.name);
    std::int32_t kind = row.kind;
    check(reference->SetTarget(name.addressof(), &kind));
    if (list) {
        std::int32_t before = 0, after = 0;
        // List Add takes the address of a pointer, so a separately held copy is passed. Whatever
        // the callee does with that slot then leaves reference intact for putref_Reference.
        ComPtr<IDDReference> hold = reference;
        check(list->Add(hold.addressof(), &before, &after));
    }
    {
        ComPtr<IDDReference> hold = reference;
        check(item->putref_Reference(hold.addressof()));
    }
    ComPtr<IDDItemTable> table;
    check(cm->get_Items(table.put()));
    Need(table);
    ComPtr<IDDItem> face;
    check(item->get_AsItem(face.put()));
    Need(face);
    check(table->Add(face.addressof()));
}

// Registers the rows in order inside Guarded, so a throw becomes the returned HRESULT.
// Registration stops at the failing row, and rows already added stay in the table.
template <class Face, std::size_t N>
HRESULT RegisterAll(IDDComponentModel* cm, IDDReferenceList* list, const std::array<ItemRow, N>& rows,
                    REFCLSID clsid) {
    return comrt::Guarded([&] {
        for (const auto& row : rows) RegisterItem<Face>(cm, list, row, clsid);
    });
}

// This order sets the order of the variables in the item table. code_table comes first, which the
// compute failure test relies on.
constexpr std::array<ItemRow, 7> kVariables{{{u"code_table", ItemKind_Variable},
                                             {u"dev_var", ItemKind_Variable},
                                             {u"float_var", ItemKind_Variable},
                                             {u"self_ref", ItemKind_Variable},
                                             {u"ping", ItemKind_Variable},
                                             {u"pong", ItemKind_Variable},
                                             {u"lost_ref", ItemKind_Variable}}};
constexpr std::array<ItemRow, 2> kCommands{{{u"cmd_a", ItemKind_Command}, {u"cmd_b", ItemKind_Command}}};
constexpr std::array<ItemRow, 1> kMenus{{{u"menu_a", ItemKind_Menu}}};
constexpr std::array<ItemRow, 1> kEditDisplays{{{u"edit_a", ItemKind_EditDisplay}}};
constexpr std::array<ItemRow, 1> kMethods{{{u"meth_a", ItemKind_Method}}};
constexpr std::array<ItemRow, 1> kArrays{{{u"arr_a", ItemKind_Array}}};
constexpr std::array<ItemRow, 1> kCollections{{{u"coll_a", ItemKind_Collection}}};

// ------------------------------------------------------------ variable recipe

ComPtr<IDDVarType> TypeOf(IDDVariable* obj) {
    // Fetches the variable's current type anew on every call, so the helpers below always write to
    // whatever type the variable holds at that moment.
    ComPtr<IDDVarType> type;
    check(obj->get_VarType(type.put()));
    Need(type);
    return type;
}

void Label(IDDVariable* obj, std::u16string_view text) { check(obj->put_Label(BStr(text).get())); }
void Help(IDDVariable* obj, std::u16string_view text) { check(obj->put_Help(BStr(text).get())); }

void ClearVariableClasses(IDDClassSet* set) {
    // Clears every variable class flag from 0 up to VariableClassCount - 1 before any are set.
    for (std::int32_t i = 0; i < VariableClassCount; ++i) check(Need(set)->put_Flag(&i, VARIANT_FALSE));
}

// Clears all class flags and then sets only the given ones, so flags left over from an earlier
// write do not survive. The class set is fetched again for each flag.
void Classes(IDDVariable* obj, std::initializer_list<std::int32_t> classes) {
    {
        ComPtr<IDDClassSet> set;
        check(obj->get_Class(set.put()));
        ClearVariableClasses(set.get());
    }
    for (std::int32_t c : classes) {
        ComPtr<IDDClassSet> set;
        check(obj->get_Class(set.put()));
        check(Need(set)->put_Flag(&c, VARIANT_TRUE));
    }
}

void Handling(IDDVariable* obj, std::initializer_list<std::int32_t> flags) {
    // Clears both write and read handling first, so only the flags passed in end up true.
    for (std::int32_t i : {HandlingFlag_Write, HandlingFlag_Read}) check(obj->put_Handling(&i, VARIANT_FALSE));
    for (std::int32_t f : flags) check(obj->put_Handling(&f, VARIANT_TRUE));
}

void Kind(IDDVariable* obj, std::int32_t kind) { check(TypeOf(obj)->put_Kind(&kind)); }
void Size(IDDVariable* obj, std::int16_t size) { check(TypeOf(obj)->put_Size(&size)); }
void MaxEnumValue(IDDVariable* obj, std::int32_t value) { check(TypeOf(obj)->put_MaxEnumValue(&value)); }

void PutEntry(IDDVariable* obj, std::int32_t value, ComPtr<IDDEnumEntry>& entry) {
    check(TypeOf(obj)->putref_EnumEntry(value, entry.addressof()));
}

// An entry whose texts live in this variable: the given description and an empty Help.
void OwnEntry(IDDVariable* obj, std::int32_t value, std::u16string_view description) {
    auto entry = comrt::CreateInstance<IDDEnumEntry>(CLSID_DDEnumEntry);
    check(entry->put_Value(value));
    check(entry->put_Description(BStr(description).get()));
    check(entry->put_Help(BStr(u"").get()));
    PutEntry(obj, value, entry);
}

// The borrowed-text chain: the table is reached only through the kernel.
void BorrowedEntry(IDDKernel* kernel, IDDVariable* obj, std::int32_t value, std::u16string_view table) {
    auto entry = comrt::CreateInstance<IDDEnumEntry>(CLSID_DDEnumEntry);
    check(entry->put_Value(value));
    auto reference = comrt::CreateInstance<IDDReference>(CLSID_DDReference);
    BStr name(table);
    std::int32_t kind = ItemKind_Variable;
    check(reference->SetTarget(name.addressof(), &kind));
    ComPtr<IDispatch> resolved;
    check(Need(kernel)->ResolveVariable(reference.addressof(), resolved.put()));
    auto variable = resolved.as<IDDVariable>();
    ComPtr<IDDItem> item;
    check(variable->get_AsItem(item.put()));
    ComPtr<IDDVariable> asVariable;
    check(Need(item)->get_AsVariable(asVariable.put()));
    ComPtr<IDispatch> found;
    check(TypeOf(Need(asVariable))->get_EnumEntry(value, found.put()));
    auto source = found.as<IDDEnumEntry>();
    BStr text;
    check(source->get_Description(text.put()));
    check(entry->put_Description(text.get()));
    check(entry->put_Help(BStr(u"").get()));
    PutEntry(obj, value, entry);
}

// Resolves a variable by name through the kernel and returns the result unchanged, which may be
// null. VarAttrs_lost_ref tests that null.
ComPtr<IDispatch> Resolve(IDDKernel* kernel, std::u16string_view target) {
    auto reference = comrt::CreateInstance<IDDReference>(CLSID_DDReference);
    BStr name(target);
    std::int32_t kind = ItemKind_Variable;
    check(reference->SetTarget(name.addressof(), &kind));
    ComPtr<IDispatch> resolved;
    check(Need(kernel)->ResolveVariable(reference.addressof(), resolved.put()));
    return resolved;
}

// Three own entries, values 0 to 2, with MaxEnumValue 2 matching the highest of them.
void VarAttrs_code_table(IDDKernel*, IDDComponentModel*, IDDVariable* obj) {
    Label(obj, u"Codes");
    Classes(obj, {VariableClass_Local});
    Kind(obj, VarTypeKind_Enumerated);
    Size(obj, 1);
    MaxEnumValue(obj, 2);
    OwnEntry(obj, 0, u"Zero");
    OwnEntry(obj, 1, u"One|fr|Un");
    OwnEntry(obj, 2, u"Two");
}

// Entry 1 is borrowed from code_table and entry 5 is its own, and MaxEnumValue 5 is the highest
// value. This makes dev_var's compute depend on resolving another variable.
void VarAttrs_dev_var(IDDKernel* kernel, IDDComponentModel*, IDDVariable* obj) {
    Label(obj, u"Dev id|fr|Id instrument");
    Help(obj, u"Device identification");
    Classes(obj, {VariableClass_Device});
    Handling(obj, {HandlingFlag_Read});
    Kind(obj, VarTypeKind_Enumerated);
    Size(obj, 1);
    MaxEnumValue(obj, 5);
    BorrowedEntry(kernel, obj, 1, u"code_table");
    OwnEntry(obj, 5, u"Five");
}

void VarAttrs_float_var(IDDKernel*, IDDComponentModel*, IDDVariable* obj) {
    {
        // A new VarType is put before any attribute is written, and each later write fetches it
        // again through TypeOf.
        auto type = comrt::CreateInstance<IDDVarType>(CLSID_DDVarType);
        check(obj->putref_VarType(type.get()));
    }
    Kind(obj, VarTypeKind_Float);
    Variant one = Variant::I2(1);
    check(TypeOf(obj)->put_ScalingFactor(one.get()));
    BStr format(u"%G");
    check(TypeOf(obj)->put_DisplayFormat(format.addressof()));
    check(TypeOf(obj)->put_EditFormat(format.addressof()));
    std::int16_t option = 0;
    check(TypeOf(obj)->put_ArithmeticOption(&option));
    // Range index 0 is used for both bounds, so the dump keys MinValue and MaxValue by "0".
    std::int32_t range = 0;
    Variant lo = Variant::Int(3), hi = Variant::Int(16777215);
    check(TypeOf(obj)->put_MinValue(&range, lo.get()));
    check(TypeOf(obj)->put_MaxValue(&range, hi.get()));
}

void VarAttrs_self_ref(IDDKernel* kernel, IDDComponentModel*, IDDVariable* obj) {
    // Resolves its own name while it is itself being computed.
    Resolve(kernel, u"self_ref").as<IDDVariable>();
    Label(obj, u"Self");
}

// ping and pong each resolve the other during their compute.
void VarAttrs_ping(IDDKernel* kernel, IDDComponentModel*, IDDVariable* obj) {
    Resolve(kernel, u"pong").as<IDDVariable>();
    Label(obj, u"Ping");
}

void VarAttrs_pong(IDDKernel* kernel, IDDComponentModel*, IDDVariable* obj) {
    Resolve(kernel, u"ping").as<IDDVariable>();
    Label(obj, u"Pong");
}

// Resolves a name that is never registered. When the result is null, it reports one fixed line to
// the model's error log, so each compute of lost_ref adds exactly one entry.
void VarAttrs_lost_ref(IDDKernel* kernel, IDDComponentModel* cm, IDDVariable* obj) {
    if (!Resolve(kernel, u"no_such_table")) {
        ComPtr<IDDErrorLog> log;
        check(Need(cm)->get_ErrorLog(log.put()));
        BStr text(u"fake.ddl:  12, 34: reference evaluates to Nothing");
        check(Need(log)->ReportError(text.addressof()));
    }
    Label(obj, u"Lost");
}

using VarProcedure = void (*)(IDDKernel*, IDDComponentModel*, IDDVariable*);
// Looked up by item name in ComputeVarAttrs. A variable without a row here is computed without any
// attributes being written.
constexpr std::pair<std::u16string_view, VarProcedure> kVarProcedures[] = {
    {u"code_table", VarAttrs_code_table}, {u"dev_var", VarAttrs_dev_var}, {u"float_var", VarAttrs_float_var},
    {u"self_ref", VarAttrs_self_ref},     {u"ping", VarAttrs_ping},       {u"pong", VarAttrs_pong},
    {u"lost_ref", VarAttrs_lost_ref},
};

}  // namespace

// Uses find so that asking about a name never computed returns 0 without adding it to the map.
int FakeDataModel::Computed(std::u16string_view name) const {
    auto it = computeCalls.find(std::u16string(name));
    return it == computeCalls.end() ? 0 : it->second;
}

// Hands back an empty collection, and E_POINTER when there is no place to put it.
HRESULT FakeDataModel::GetCompilerAttrs(_Collection** result) {
    if (!result) return E_POINTER;
    return comrt::CreateCollection(result);
}

// Variables are registered without being added to either list.
HRESULT FakeDataModel::InitVariables(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) {
    return RegisterAll<IDDVariable>(cm, nullptr, kVariables, CLSID_DDVariable);
}
// Commands go into the command list passed in, and a null list is refused with E_POINTER.
HRESULT FakeDataModel::InitCommands(IDDComponentModel* cm, IDDReferenceList* cl, IDDReferenceList*) {
    if (!cl) return E_POINTER;
    return RegisterAll<IDDCommand>(cm, cl, kCommands, CLSID_DDCommand);
}
HRESULT FakeDataModel::InitCollections(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) {
    return RegisterAll<IDDCollection>(cm, nullptr, kCollections, CLSID_DDCollection);
}
HRESULT FakeDataModel::InitMenus(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) {
    return RegisterAll<IDDMenu>(cm, nullptr, kMenus, CLSID_DDMenu);
}
HRESULT FakeDataModel::InitEditDisplays(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) {
    return RegisterAll<IDDEditDisplay>(cm, nullptr, kEditDisplays, CLSID_DDEditDisplay);
}
HRESULT FakeDataModel::InitMethods(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) {
    return RegisterAll<IDDMethod>(cm, nullptr, kMethods, CLSID_DDMethod);
}
// unit_a and refresh_a are added to the relation list while wao_a is not, which is why the dump's
// relation list names only two relations.
HRESULT FakeDataModel::InitRelations(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList* rl) {
    if (!rl) return E_POINTER;
    return comrt::Guarded([&] {
        RegisterItem<IDDUnitRelation>(cm, rl, {u"unit_a", ItemKind_UnitRelation}, CLSID_DDUnitRelation);
        RegisterItem<IDDWriteAsOneRelation>(cm, nullptr, {u"wao_a", ItemKind_WriteAsOneRelation},
                                            CLSID_DDWriteAsOneRelation);
        RegisterItem<IDDRefreshRelation>(cm, rl, {u"refresh_a", ItemKind_RefreshRelation}, CLSID_DDRefreshRelation);
    });
}
HRESULT FakeDataModel::InitArrays(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) {
    return RegisterAll<IDDArray>(cm, nullptr, kArrays, CLSID_DDArray);
}

// Clears result first so a failed call leaves it null. It then counts the call under the item's
// name and hands back the object it was given, without touching its attributes.
template <class Face>
HRESULT FakeDataModel::Counted(BSTR* name, Face** obj, Face** result) {
    if (result) *result = nullptr;
    if (!name || !obj || !result) return E_POINTER;
    ++computeCalls[std::u16string(comrt::View(*name))];
    *result = ComPtr<Face>(*obj).detach();
    return S_OK;
}

HRESULT FakeDataModel::ComputeArrayAttrs(IDDKernel*, IDDComponentModel*, BSTR* name, IDDArray** obj,
                                         IDDArray** result) {
    return Counted(name, obj, result);
}
HRESULT FakeDataModel::ComputeCmdAttrs(IDDKernel*, IDDComponentModel*, BSTR* name, IDDCommand** obj,
                                       IDDCommand** result) {
    return Counted(name, obj, result);
}
HRESULT FakeDataModel::ComputeCollectionAttrs(IDDKernel*, IDDComponentModel*, BSTR* name, IDDCollection** obj,
                                              IDDCollection** result) {
    return Counted(name, obj, result);
}
HRESULT FakeDataModel::ComputeEditDisplayAttrs(IDDKernel*, IDDComponentModel*, BSTR* name, IDDEditDisplay** obj,
                                               IDDEditDisplay** result) {
    return Counted(name, obj, result);
}
HRESULT FakeDataModel::ComputeMenuAttrs(IDDKernel*, IDDComponentModel*, BSTR* name, IDDMenu** obj,
                                        IDDMenu** result) {
    return Counted(name, obj, result);
}
HRESULT FakeDataModel::ComputeMethodAttrs(IDDKernel*, IDDComponentModel*, BSTR* name, IDDMethod** obj,
                                          IDDMethod** result) {
    return Counted(name, obj, result);
}
HRESULT FakeDataModel::ComputeRefreshSpecifier(IDDKernel*, IDDComponentModel*, BSTR* name, IDDRefreshRelation** obj,
                                               IDDRefreshRelation** result) {
    return Counted(name, obj, result);
}
HRESULT FakeDataModel::ComputeUnitSpecifier(IDDKernel*, IDDComponentModel*, BSTR* name, IDDUnitRelation** obj,
                                            IDDUnitRelation** result) {
    return Counted(name, obj, result);
}
HRESULT FakeDataModel::ComputeWriteAsOneSpecifier(IDDKernel*, IDDComponentModel*, BSTR* name,
                                                  IDDWriteAsOneRelation** obj, IDDWriteAsOneRelation** result) {
    return Counted(name, obj, result);
}

// The call is counted before the procedure runs, so a failing procedure still counts. If the
// procedure throws, Guarded returns the error and result stays null. A name with no procedure just
// hands the variable back.
HRESULT FakeDataModel::ComputeVarAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDVariable** obj,
                                       IDDVariable** result) {
    if (result) *result = nullptr;
    if (!name || !obj || !result) return E_POINTER;
    const std::u16string n(comrt::View(*name));
    ++computeCalls[n];
    ComPtr<FakeDataModel> self = ComPtr<FakeDataModel>(this);  // held for the call like the real entry frame
    return comrt::Guarded([&] {
        for (const auto& [itemName, procedure] : kVarProcedures)
            if (itemName == n) {
                procedure(k, cm, Need(*obj));
                break;
            }
        *result = ComPtr<IDDVariable>(*obj).detach();
    });
}

HRESULT FakeDataModel::ExecuteMethodBody(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDItem** obj,
                                         VARIANT_BOOL* inAbort) {
    // With no method body installed, execution succeeds without doing anything.
    if (!methodBody) return S_OK;
    return comrt::Guarded([&] { methodBody(k, cm, name, obj, inAbort); });
}
// Every method is reported valid.
HRESULT FakeDataModel::ComputeMethodValidity(IDDKernel*, IDDComponentModel*, BSTR*, IDDMethod**,
                                             VARIANT_BOOL* result) {
    if (!result) return E_POINTER;
    *result = VARIANT_TRUE;
    return S_OK;
}
// Runs the whole attribute procedure, so this call is counted under the same name as
// ComputeVarAttrs.
HRESULT FakeDataModel::ComputeVarType(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDVariable** obj,
                                      IDDVariable** result) {
    return ComputeVarAttrs(k, cm, name, obj, result);
}
// Every variable is reported valid.
HRESULT FakeDataModel::ComputeVarValidity(IDDKernel*, IDDComponentModel*, BSTR*, IDDVariable**,
                                          VARIANT_BOOL* result) {
    if (!result) return E_POINTER;
    *result = VARIANT_TRUE;
    return S_OK;
}

// ------------------------------------------------------------ identity

namespace {

// A null text yields a null BSTR, while an empty text yields an allocated empty one, so callers
// can tell the two apart.
HRESULT Answer(BSTR* result, const char16_t* text) {
    if (!result) return E_POINTER;
    *result = text ? BStr(text).detach() : nullptr;
    return S_OK;
}

}  // namespace

// Builds the icon file image once in a function-local static and returns it with its size, 6 + 16
// + 176 bytes. u16 and u32 write little-endian values at a byte offset.
const std::uint8_t* IconFile(std::size_t* size) {
    static const auto bytes = [] {
        std::array<std::uint8_t, 6 + 16 + 176> b{};
        auto u16 = [&](std::size_t at, std::uint16_t v) {
            b[at] = static_cast<std::uint8_t>(v);
            b[at + 1] = static_cast<std::uint8_t>(v >> 8);
        };
        auto u32 = [&](std::size_t at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        };
        u16(2, 1);  // icon
        u16(4, 1);  // one image
        b[6] = 16;
        b[7] = 16;
        b[8] = 2;
        u16(10, 1);
        u16(12, 1);
        u32(14, 176);
        // The image data starts at 22, right after the 6-byte header and the 16-byte directory
        // entry, and is 176 bytes long.
        u32(18, 22);
        u32(22, 40);  // BITMAPINFOHEADER
        u32(26, 16);
        u32(30, 32);
        u16(34, 1);
        u16(36, 1);
        // This is the second palette entry, 4 bytes past the 40-byte header. The first stays zero
        // because the array is zero-initialised.
        u32(22 + 40 + 4, 0x00FFFFFF);  // palette: black, white
        return b;
    }();
    *size = bytes.size();
    return bytes.data();
}

// Clears result before reporting that this icon is not implemented.
HRESULT FakeKernelInformation::get_ManufacturerIcon(IPictureDisp** result) {
    if (result) *result = nullptr;
    return E_NOTIMPL;
}
HRESULT FakeKernelInformation::get_ManufacturerName(BSTR* result) { return Answer(result, u"Fake maker"); }
// Turns the generated icon bytes into a picture object through comrt.
HRESULT FakeKernelInformation::get_DeviceIcon(IPictureDisp** result) {
    if (!result) return E_POINTER;
    std::size_t size = 0;
    const std::uint8_t* data = IconFile(&size);
    return comrt::CreateIconPicture(data, size, result);
}
HRESULT FakeKernelInformation::get_DeviceName(BSTR* result) { return Answer(result, u"FAKE V01"); }
HRESULT FakeKernelInformation::get_DeviceDescription(BSTR* result) { return Answer(result, u"Fake()"); }
HRESULT FakeKernelInformation::get_ExternalHelpFile(BSTR* result) { return Answer(result, u""); }
// Id 1 names menu_a, ids 2 to 12 give empty strings, and every other id gives a null BSTR.
HRESULT FakeKernelInformation::StdMenuEntry(std::int32_t id, BSTR* result) {
    if (id == 1) return Answer(result, u"menu_a");
    if (id >= 2 && id <= 12) return Answer(result, u"");
    return Answer(result, nullptr);
}
// Always answers with a null BSTR.
HRESULT FakeKernelInformation::ExtMenuEntry(std::int32_t*, BSTR* result) { return Answer(result, nullptr); }
// Returns S_OK without writing to any of its outputs.
HRESULT FakeKernelInformation::GetExtMenuDescription(std::int32_t*, std::int32_t*, BSTR*, BSTR*) { return S_OK; }
HRESULT FakeKernelInformation::get_ServerPath(BSTR* result) { return Answer(result, u"/fake"); }
HRESULT FakeKernelInformation::get_ServerName(BSTR* result) { return Answer(result, u"fake.dll"); }
HRESULT FakeKernelInformation::GetLocalVersion(BSTR* result) { return Answer(result, u" 0.0.1"); }

}  // namespace fake
