// What the host shows: the identity answers and the computed data model, as
// JSON for programs and as text for people. Reading host objects here is the
// host's own business and is not traced.
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "comrt/picture.h"
#include "comrt/safearray.h"
#include "comrt/unicode.h"
#include "comrt/variant.h"
#include "internal.h"
#include "refhost/host.h"

namespace refhost {

using Json = nlohmann::ordered_json;

// A null BSTR gives JSON null, while an empty one gives an empty string, so the two stay distinct.
Json TextJson(const BStr& text) {
    if (text.is_null()) return nullptr;
    return comrt::ToUtf8(text.view());
}

namespace {

// Floats as their shortest decimal form, so that 0.1f shows as 0.1.
double ShortestDouble(float f) {
    // to_chars on a float writes the shortest digits that read back as that float, so 0.1f gives
    // "0.1" and parses to the double 0.1 rather than 0.10000000149011612; if conversion fails, the
    // plain widened float is returned.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    if (ec != std::errc()) return f;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

// Only the first dimension is read; lo 0 and hi -1 make the loop run zero times if the bound
// queries fail, and the first element that cannot be read ends the list, keeping earlier elements.
Json ArrayJson(SAFEARRAY* sa) {
    Json list = Json::array();
    if (!sa) return list;
    std::int32_t lo = 0, hi = -1;
    SafeArrayGetLBound(sa, 1, &lo);
    SafeArrayGetUBound(sa, 1, &hi);
    for (std::int32_t i = lo; i <= hi; ++i) {
        Variant element;
        if (sa->vt == VT_VARIANT) {
            if (FAILED(SafeArrayGetElement(sa, &i, element.put()))) break;
        } else {
            VARIANT* v = element.put();
            // A non-variant element is copied to the start of the variant's value union and then
            // tagged with the array's element type, so an I4 array of bounds 0 to 2 yields three
            // VT_I4 values.
            if (FAILED(SafeArrayGetElement(sa, &i, &v->iVal))) break;
            v->vt = sa->vt;
        }
        list.push_back(VariantJson(*element));
    }
    return list;
}

}  // namespace

Json VariantJson(const VARIANT& v) {
    // A by-reference variant is copied through its pointer and dumped as its target; a null
    // pointer or a failed copy gives null.
    if (v.vt & VT_BYREF) {
        Variant target;
        if (!v.byref || FAILED(VariantCopyInd(target.put(), &v))) return nullptr;
        return VariantJson(*target);
    }
    // Checked before the switch because a type such as VT_ARRAY|VT_I4 matches no case below.
    if (v.vt & VT_ARRAY) return ArrayJson(v.parray);
    switch (v.vt) {
        case VT_EMPTY:
        case VT_NULL: return nullptr;
        case VT_I2: return v.iVal;
        case VT_I4: return v.lVal;
        case VT_UI1: return v.bVal;
        case VT_R4: return ShortestDouble(v.fltVal);
        case VT_R8: return v.dblVal;
        // Any value other than VARIANT_FALSE counts as true here, unlike BoolJson.
        case VT_BOOL: return v.boolVal != VARIANT_FALSE;
        case VT_BSTR: return comrt::ToUtf8(comrt::View(v.bstrVal));
        case VT_DISPATCH: return DescribeObject(v.pdispVal);
        case VT_UNKNOWN: return DescribeObject(v.punkVal);
        case VT_ERROR: return "ERROR " + HexCode(v.scode);
        default: return Format(v);
    }
}

// A null list gives null, a host list its dump and any other list its description.
Json ReferenceListJson(IDDReferenceList* list) {
    if (!list) return nullptr;
    if (auto* own = HostCast<DDReferenceList>(list)) return own->Dump();
    return DescribeObject(list);
}

// ------------------------------------------------------------ identity

namespace {

Json ErrorJson(HRESULT hr) { return Json{{"Error", HexCode(hr)}}; }

// Runs the getter into a fresh BStr; a failure becomes an Error object with the HRESULT in hex,
// and a null string becomes null.
template <class Call>
Json StringAnswer(Call call) {
    BStr s;
    const HRESULT hr = call(s.put());
    if (FAILED(hr)) return ErrorJson(hr);
    return TextJson(s);
}

// A success with no picture gives null, and a picture without IPicture gives an E_NOINTERFACE
// error.
template <class Call>
Json IconAnswer(Call call) {
    ComPtr<IPictureDisp> picture;
    HRESULT hr = call(picture.put());
    if (FAILED(hr)) return ErrorJson(hr);
    if (!picture) return nullptr;
    auto icon = picture.try_as<IPicture>();
    if (!icon) return ErrorJson(E_NOINTERFACE);
    std::int16_t type = 0;
    std::int32_t width = 0, height = 0, count = 0;
    // The chain stops at the first failing getter, and hr then holds the code that is reported.
    if (FAILED(hr = icon->get_Type(&type)) || FAILED(hr = icon->get_Width(&width)) ||
        FAILED(hr = icon->get_Height(&height)) || FAILED(hr = icon->get_ImageCount(&count)))
        return ErrorJson(hr);
    Json images = Json::array();
    for (std::int32_t i = 0; i < count; ++i) {
        IconImageInfo info{};
        // One failed image discards the whole answer, not just that image.
        if (FAILED(hr = icon->GetImageInfo(i, &info))) return ErrorJson(hr);
        images.push_back(Json{{"Width", info.width},
                              {"Height", info.height},
                              {"BitCount", info.bitCount},
                              {"ByteSize", info.byteSize}});
    }
    return Json{{"Type", type}, {"Width", width}, {"Height", height}, {"Images", std::move(images)}};
}

}  // namespace

// Without kernel information the result is an empty object, which IdentityBlock shows as no
// component information; each question is answered on its own, so one failure shows as an Error
// under its key only.
Json Host::IdentityJson() {
    Json j = Json::object();
    ComPtr<IKernelInformation> info = KernelInformation();
    if (!info) return j;
    IKernelInformation* k = info.get();
    j["ManufacturerIcon"] = IconAnswer([&](IPictureDisp** r) { return k->get_ManufacturerIcon(r); });
    j["ManufacturerName"] = StringAnswer([&](BSTR* r) { return k->get_ManufacturerName(r); });
    j["DeviceIcon"] = IconAnswer([&](IPictureDisp** r) { return k->get_DeviceIcon(r); });
    j["DeviceName"] = StringAnswer([&](BSTR* r) { return k->get_DeviceName(r); });
    j["DeviceDescription"] = StringAnswer([&](BSTR* r) { return k->get_DeviceDescription(r); });
    j["ExternalHelpFile"] = StringAnswer([&](BSTR* r) { return k->get_ExternalHelpFile(r); });
    Json menus = Json::object();
    // Standard menu entries 1 to 12 are asked, each keyed by its number as text.
    for (std::int32_t id = 1; id <= 12; ++id)
        menus[std::to_string(id)] = StringAnswer([&](BSTR* r) { return k->StdMenuEntry(id, r); });
    j["StdMenuEntry"] = std::move(menus);
    std::int32_t index = 1;
    // Only the external menu entry at index 1 is asked, and the index goes by pointer.
    j["ExtMenuEntry"] = StringAnswer([&](BSTR* r) { return k->ExtMenuEntry(&index, r); });
    j["ServerPath"] = StringAnswer([&](BSTR* r) { return k->get_ServerPath(r); });
    j["ServerName"] = StringAnswer([&](BSTR* r) { return k->get_ServerName(r); });
    j["GetLocalVersion"] = StringAnswer([&](BSTR* r) { return k->GetLocalVersion(r); });
    return j;
}

// ------------------------------------------------------------ the data model

namespace {

// One entry per reference in list order: the target's name, or null when it has none.
Json NamesOf(const DDReferenceList& list) {
    Json names = Json::array();
    for (const auto& r : list.Entries()) {
        Target t = ReadTarget(r.get());
        names.push_back(t.name ? Json(comrt::ToUtf8(*t.name)) : Json(nullptr));
    }
    return names;
}

}  // namespace

// Computes first; ComputedJson alone reports the model as it stands without computing.
Json Host::DumpJson() {
    ComputeAll();
    return ComputedJson();
}

Json Host::ComputedJson() {
    // Log texts before this mark are left out, so only entries from the last computation onward
    // appear.
    const std::size_t logged = ComputeLogMark();
    Json j;
    j["identity"] = IdentityJson();
    Json items = Json::array();
    // An entry with a host item dumps it; any other is described through its interface.
    for (const auto& e : ItemTable().Entries()) items.push_back(e.item ? e.item->Dump() : Json(DescribeObject(e.face.get())));
    j["items"] = std::move(items);
    j["commandList"] = NamesOf(Commands());
    j["relationList"] = NamesOf(Relations());
    Json log = Json::array();
    const auto& texts = Log().Texts();
    for (std::size_t i = logged; i < texts.size(); ++i) log.push_back(comrt::ToUtf8(texts[i]));
    j["errorLog"] = std::move(log);
    // The key appears only when there were failures, and DumpTextOf tests for it with contains.
    if (!ComputeFailures().empty()) {
        Json failures = Json::array();
        for (const auto& [name, hr] : ComputeFailures()) failures.push_back(Json{{"name", name}, {"code", HexCode(hr)}});
        j["computeFailures"] = std::move(failures);
    }
    return j;
}

namespace {

// The widest line a list is kept on; a longer list shows one entry a line.
constexpr std::size_t kListWidth = 100;

// An empty string shows as two quotes so it cannot be mistaken for a missing value; numbers use
// their JSON form.
std::string ScalarText(const Json& v) {
    if (v.is_null()) return "(null)";
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        return s.empty() ? "\"\"" : s;
    }
    return v.dump();
}

// A value that starts after `indent` plus its key: every further line of a
// multi-line text stands one level deeper than the attribute.
std::string IndentedText(const Json& v, const std::string& indent) {
    std::string text = ScalarText(v);
    if (!v.is_string() || text.find_first_of("\r\n") == std::string::npos) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR followed by LF counts as one break, so "a\r\nb" with indent "  " gives "a", a
        // newline, four spaces and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r')
            out += "\n" + indent + "  ";
        else
            out += text[i];
    }
    return out;
}

// An empty array counts as a list of scalars, which ListText shows as none.
bool IsScalarList(const Json& v) {
    if (!v.is_array()) return false;
    for (const auto& e : v)
        if (e.is_structured()) return false;
    return true;
}

// A list of scalars after "key:": on the line when it is short, else one
// entry a line below the key.
std::string ListText(const Json& v, const std::string& indent, std::size_t used) {
    // used is the width already taken on the line; with "Command list:" it is 13, so a list "A, B"
    // needs 13 + 1 + 4 = 18 columns and stays on the line.
    if (v.empty()) return " (none)\n";
    std::string line;
    bool multiLine = false;
    for (const auto& e : v) {
        if (!line.empty()) line += ", ";
        line += ScalarText(e);
        // An entry with a line break sends the whole list below the key, however short it is.
        multiLine = multiLine || ScalarText(e).find_first_of("\r\n") != std::string::npos;
    }
    if (!multiLine && used + 1 + line.size() <= kListWidth) return " " + line + "\n";
    std::string out = "\n";
    for (const auto& e : v) out += indent + "  - " + IndentedText(e, indent + "  ") + "\n";
    return out;
}

// Declared ahead because EmitValue and EmitObject call each other.
void EmitObject(std::string& out, const Json& object, const std::string& indent, std::string firstPrefix = {});

void EmitValue(std::string& out, const std::string& key, const Json& v, const std::string& indent,
               const std::string& prefix) {
    // A non-empty prefix replaces the indent, which puts a list dash before the first key of an
    // object in a list.
    out += prefix.empty() ? indent : prefix;
    out += key + ":";
    if (!v.is_structured()) {
        out += " " + IndentedText(v, indent) + "\n";
    } else if (IsScalarList(v)) {
        out += ListText(v, indent, indent.size() + key.size() + 1);
    } else if (v.is_object()) {
        // An empty object shows none; a non-empty one follows two spaces deeper.
        out += v.empty() ? " (none)\n" : "\n";
        EmitObject(out, v, indent + "  ");
    } else {
        out += "\n";
        for (const auto& e : v) {
            // The first key of each object goes after "- " and the rest are indented four, so they
            // line up under it; empty objects and nested arrays print as compact JSON.
            if (e.is_object() && !e.empty())
                EmitObject(out, e, indent + "    ", indent + "  - ");
            else
                out += indent + "  - " + (e.is_structured() ? e.dump() : IndentedText(e, indent + "  ")) + "\n";
        }
    }
}

void EmitObject(std::string& out, const Json& object, const std::string& indent, std::string firstPrefix) {
    for (const auto& [key, value] : object.items()) {
        EmitValue(out, key, value, indent, firstPrefix);
        // Cleared after the first key, so only the first line of an object carries the dash.
        firstPrefix.clear();
    }
}

std::string IdentityBlock(const Json& identity, const std::string& indent) {
    if (identity.empty()) return indent + "(no component information)\n";
    std::string out;
    EmitObject(out, identity, indent);
    return out;
}

}  // namespace

std::string Host::IdentityText() { return IdentityBlock(IdentityJson(), ""); }

namespace {

std::string DumpTextOf(const Json& j) {
    std::string out;
    out += "Identity\n";
    out += IdentityBlock(j["identity"], "  ");
    for (const auto& item : j["items"]) {
        out += "\n";
        // An item that could not be dumped arrives as its description and takes one line.
        if (!item.is_object()) {
            out += ScalarText(item) + "\n";
            continue;
        }
        // The kind and name form the item's heading and are erased from a copy, so they are not
        // repeated among the attributes.
        out += ScalarText(item["kind"]) + " " + ScalarText(item["name"]) + "\n";
        Json attributes = item;
        attributes.erase("kind");
        attributes.erase("name");
        EmitObject(out, attributes, "  ");
    }
    // The heading's length is the width already used, which decides whether the list stays on its
    // line.
    out += "\nCommand list:" + ListText(j["commandList"], "", std::strlen("Command list:"));
    out += "Relation list:" + ListText(j["relationList"], "", std::strlen("Relation list:"));
    out += "Error log:";
    if (j["errorLog"].empty()) out += " (empty)";
    out += "\n";
    for (const auto& text : j["errorLog"]) out += "  " + IndentedText(text, "  ") + "\n";
    if (j.contains("computeFailures")) {
        out += "Compute failures:\n";
        for (const auto& f : j["computeFailures"]) out += "  " + ScalarText(f["name"]) + ": " + ScalarText(f["code"]) + "\n";
    }
    return out;
}

}  // namespace

// Computes before rendering, while ComputedText renders what the last computation left.
std::string Host::DumpText() { return DumpTextOf(DumpJson()); }

std::string Host::ComputedText() { return DumpTextOf(ComputedJson()); }

}  // namespace refhost
