// Variables: the item itself with its class set, handling flags, texts,
// type object, edit actions and live value.
#include "refhost/variables.h"

#include "internal.h"

namespace refhost {

// ------------------------------------------------------------ DDClassSet

HRESULT DDClassSet::get_Flag(std::int32_t* index, VARIANT_BOOL* result) {
    // The flag index arrives by pointer, and ReadFlag does the lookup in flags.
    return Get("IDDClassSet.Flag get", result, [&] { return ReadFlag(flags, index); }, index);
}

HRESULT DDClassSet::put_Flag(std::int32_t* index, VARIANT_BOOL value) {
    // The written value is wrapped in Flag for the Member argument list.
    return Member("IDDClassSet.Flag put", [&] { WriteFlag(flags, index, value); }, index, Flag{value});
}

// ------------------------------------------------------------ DDVariable

DDVariable::DDVariable() : classSet_(DDClassSet::CreateObject()), varType_(DDVarType::CreateObject()) {}

HRESULT DDVariable::get_Class(IDDClassSet** result) {
    // Hands out the class set made in the constructor, so flag writes through the result change
    // this variable.
    return Get("IDDVariable.Class get", result, [&] { return classSet_.copy(); });
}

HRESULT DDVariable::get_ConstantUnit(BSTR* result) {
    // ConstantUnit, Help and Label each store the BSTR through BStr::keep and copy it out on read.
    return Get("IDDVariable.ConstantUnit get", result, [&] { return CopyOut(constantUnit_); });
}

HRESULT DDVariable::put_ConstantUnit(BSTR value) {
    return Member("IDDVariable.ConstantUnit put", [&] { constantUnit_ = BStr::keep(value); }, value);
}

HRESULT DDVariable::get_Help(BSTR* result) {
    return Get("IDDVariable.Help get", result, [&] { return CopyOut(help_); });
}

HRESULT DDVariable::put_Help(BSTR value) {
    return Member("IDDVariable.Help put", [&] { help_ = BStr::keep(value); }, value);
}

HRESULT DDVariable::get_Label(BSTR* result) {
    return Get("IDDVariable.Label get", result, [&] { return CopyOut(label_); });
}

HRESULT DDVariable::put_Label(BSTR value) {
    return Member("IDDVariable.Label put", [&] { label_ = BStr::keep(value); }, value);
}

HRESULT DDVariable::get_VarType(IDDVarType** result) {
    return Get("IDDVariable.VarType get", result, [&] { return varType_.copy(); });
}

HRESULT DDVariable::putref_VarType(IDDVarType* value) {
    // varTypeReplaced_ makes DumpAttributes dump the type even when it holds nothing.
    return PutRequired("IDDVariable.VarType putref", value, varType_, varTypeReplaced_);
}

HRESULT DDVariable::get_Handling(std::int32_t* index, VARIANT_BOOL* result) {
    return Get("IDDVariable.Handling get", result, [&] { return ReadFlag(handling_, index); }, index);
}

HRESULT DDVariable::put_Handling(std::int32_t* index, VARIANT_BOOL value) {
    return Member("IDDVariable.Handling put", [&] { WriteFlag(handling_, index, value); }, index, Flag{value});
}

HRESULT DDVariable::get_EditActions(IDDReferenceList** result) {
    // Null until EditActions is put. A put of null is kept apart from never put, and only the put
    // case appears in the dump.
    return Get("IDDVariable.EditActions get", result,
               [&] { return editActions_ ? editActions_->copy() : nullptr; });
}

HRESULT DDVariable::putref_EditActions(IDDReferenceList* value) {
    return Member("IDDVariable.EditActions putref", [&] { editActions_ = ComPtr<IDDReferenceList>(value); }, value);
}

HRESULT DDVariable::get_Value(VARIANT* result) {
    return Get("IDDVariable.Value get", result, [&] { return CopyOut(value_); });
}

HRESULT DDVariable::put_Value(VARIANT value) {
    return Member(
        "IDDVariable.Value put",
        [&] {
            value_ = StoreVariant(&value);
            // ResetAttributes touches neither value_ nor valueWritten_, so a written value
            // survives a reset.
            valueWritten_ = true;
        },
        value);
}

void DDVariable::ResetAttributes() {
    // The class set has no putref, so false is passed as its put flag.
    Renew<DDClassSet>(classSet_, false, [](const DDClassSet& set) { return !set.flags.Written(); });
    Renew<DDVarType>(varType_, varTypeReplaced_, [](const DDVarType& type) { return !type.Written(); });
    // Cleared after Renew, which received the old value.
    varTypeReplaced_ = false;
    label_.reset();
    help_.reset();
    constantUnit_.reset();
    // The handling flags go back to unwritten, so the dump drops Handling.
    handling_ = {};
    editActions_.reset();
}

void DDVariable::DumpAttributes(nlohmann::ordered_json& out) const {
    if (label_) out["Label"] = TextJson(*label_);
    if (help_) out["Help"] = TextJson(*help_);
    if (constantUnit_) out["ConstantUnit"] = TextJson(*constantUnit_);
    if (auto* set = HostCast<DDClassSet>(classSet_)) {
        // Only indexes whose flag is true are listed, and only once some flag has been written.
        if (set->flags.Written()) out["Class"] = set->flags.TrueIndexes();
    }
    if (handling_.Written()) out["Handling"] = handling_.TrueIndexes();
    if (auto* type = HostCast<DDVarType>(varType_)) {
        // A host type is dumped when it was replaced or any field was set, and an untouched
        // constructor type is left out. A foreign replacement is described instead of dumped.
        if (varTypeReplaced_ || type->Written()) out["VarType"] = type->Dump();
    } else if (varTypeReplaced_) {
        out["VarType"] = DescribeObject(varType_.get());
    }
    if (editActions_) out["EditActions"] = ReferenceListJson(editActions_->get());
    if (valueWritten_) out["Value"] = VariantJson(*value_);
}

}  // namespace refhost
