// The local display selection over the live values of processFluid and
// transmitter_mode: which bits the device variable offers, in which order it
// reads the values, and what a failed or empty read does.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host_support.h"

namespace ddk::testing {
namespace {

using comrt::Variant;
using Json = nlohmann::ordered_json;

// The three expected bit orders. Thirteen is Twelve with 256 placed after 1, and Fourteen is
// Thirteen with 512 placed after 8192. In the cases below, 256 appears only when transmitter_mode
// matches 1, and 512 appears only when processFluid is also 2 or 3.
const std::vector<int> Twelve{4, 8192, 2048, 32, 2, 1, 1024, 16, 4096, 8, 64, 128};
const std::vector<int> Thirteen{4, 8192, 2048, 32, 2, 1, 256, 1024, 16, 4096, 8, 64, 128};
const std::vector<int> Fourteen{4, 8192, 512, 2048, 32, 2, 1, 256, 1024, 16, 4096, 8, 64, 128};

// Builds a VT_UI1 Variant so that a mode stored as an unsigned byte can be tried; the cases expect
// byte 1 to match just as I2 1 does.
Variant Byte(std::uint8_t x) {
    VARIANT raw;
    VariantInit(&raw);
    raw.vt = VT_UI1;
    raw.bVal = x;
    return Variant::attach(raw);
}

// Resolves the variable through the kernel and drops the result, so the variable is computed
// before any trace starts. A failing ASSERT here ends only this helper, not the calling test,
// though gtest still records the failure.
void Prime(refhost::Host& host, std::u16string_view name) {
    ComPtr<IDispatch> resolved;
    auto reference = refhost::MakeReference(name, hosttypes::ItemKind_Variable);
    ASSERT_EQ(host.KernelObject().ResolveVariable(reference.addressof(), resolved.put()), S_OK);
}

// Lists the Value of each BitEntry in dump order, so a comparison with Twelve, Thirteen or
// Fourteen checks the order as well as which bits are present.
std::vector<int> BitValues(const Json& item) {
    std::vector<int> values;
    for (const auto& bit : item["VarType"]["BitEntry"]) values.push_back(bit["Value"]);
    return values;
}

class LocalDisplay : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        ASSERT_EQ(host().InitAll(), S_OK);
        // Computed now, not in the middle of a traced compute that reads them.
        Prime(host(), u"processFluid");
        Prime(host(), u"transmitter_mode");
    }

    // Clears the trace and records only this one compute, so Trace::Lines and Trace::Entries
    // afterwards hold its calls alone; tracing is switched off again whatever hr is.
    HRESULT Compute(const std::string& name) {
        refhost::Trace::Clear();
        refhost::Trace::On();
        const HRESULT hr = host().Compute(name);
        refhost::Trace::Off();
        return hr;
    }

    Json Item(const std::string& name) { return host().FindItem(name)->Dump(); }
};

TEST_F(LocalDisplay, TheConditionalBitsFollowTheLiveValues) {
    struct Case {
        const char* title;
        std::optional<Variant> fluid;  // nullopt: never set (empty)
        std::optional<Variant> mode;
        const std::vector<int>& bits;
    };
    // Outcomes to note: an empty or null fluid, fluid 2.5 and the text "2" all give Thirteen, so
    // none of them counts as 2 or 3. The mode matches only a numeric 1 of any width (byte, I4, R8
    // 1.0). True, which is stored as -1, and empty, null and the text "1" all give Twelve.
    const Case cases[] = {
        {"default live values", std::nullopt, std::nullopt, Twelve},
        {"sat steam with sensor", Variant::I2(2), Variant::I2(1), Fourteen},
        {"comp liquid with sensor", Variant::I2(3), Variant::I2(1), Fourteen},
        {"liquid with sensor", Variant::I2(0), Variant::I2(1), Thirteen},
        {"gas with sensor", Variant::I2(1), Variant::I2(1), Thirteen},
        {"sat steam without sensor", Variant::I2(2), Variant::I2(0), Twelve},
        {"comp liquid without sensor", Variant::I2(3), Variant::I2(0), Twelve},
        {"mode as a byte", Variant::I2(2), Byte(1), Fourteen},
        {"mode as 32 bits", Variant::I2(3), Variant::I4(1), Fourteen},
        {"mode as 1.0", Variant::I2(2), Variant::R8(1.0), Fourteen},
        {"fluid as 3.0", Variant::R4(3.0f), Variant::I2(1), Fourteen},
        {"fluid 2.5 is neither", Variant::R8(2.5), Variant::I2(1), Thirteen},
        {"mode True is -1, not 1", Variant::I2(2), Variant::Bool(true), Twelve},
        {"empty mode", Variant::I2(2), Variant(), Twelve},
        {"empty fluid compares as 0", Variant(), Variant::I2(1), Thirteen},
        {"null fluid", Variant::Null(), Variant::I2(1), Thirteen},
        {"null mode", Variant::I2(2), Variant::Null(), Twelve},
        {"fluid as text", Variant::Str(u"2"), Variant::I2(1), Thirteen},
        {"mode as text", Variant::I2(3), Variant::Str(u"1"), Twelve},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Restart gives each case a fresh host, so values set by an earlier case do not carry into
        // the next one.
        Restart();
        ASSERT_EQ(host().InitAll(), S_OK);
        // A nullopt value is never set, so the variable keeps what InitAll gave it.
        if (c.fluid) {
            ASSERT_EQ(host().SetValue("processFluid", *c.fluid), S_OK);
        }
        if (c.mode) {
            ASSERT_EQ(host().SetValue("transmitter_mode", *c.mode), S_OK);
        }
        // Primed after the values are set, so the traced compute below only reads the two
        // variables and does not compute them.
        Prime(host(), u"processFluid");
        Prime(host(), u"transmitter_mode");

        ASSERT_EQ(Compute("displayInstallation"), S_OK);
        const Json item = Item("displayInstallation");
        EXPECT_EQ(BitValues(item), c.bits);
        // MaxBitValue stays 8192 for all three lists, even when 512 or 256 is absent.
        EXPECT_EQ(item["VarType"]["MaxBitValue"], 8192) << "whatever the conditions give";
        // All four reads take place, nothing is cut short.
        const auto lines = refhost::Trace::Lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "IDDVariable.Value get"), 4);

        // The _local twin ignores the live values: it gives Twelve in every case and never asks
        // the kernel to resolve a variable.
        ASSERT_EQ(Compute("displayInstallation_local"), S_OK);
        EXPECT_EQ(BitValues(Item("displayInstallation_local")), Twelve);
        for (const auto& call : refhost::Trace::Entries()) EXPECT_NE(call.member, "IDDKernel.ResolveVariable");
    }
}

TEST_F(LocalDisplay, ReadsAreInterleavedWithTheBitsWhereTheConditionsStand) {
    ASSERT_EQ(host().SetValue("processFluid", Variant::I2(2)), S_OK);
    ASSERT_EQ(host().SetValue("transmitter_mode", Variant::I2(1)), S_OK);
    ASSERT_EQ(Compute("displayInstallation"), S_OK);
    std::vector<std::string> seen;
    // Keeps only target settings, bit puts and value reads; rfind with position 0 is a prefix
    // test.
    for (const auto& line : refhost::Trace::Lines())
        if (line.rfind("IDDReference.SetTarget", 0) == 0 || line.rfind("IDDVarType.BitEntry putref", 0) == 0 ||
            line == "IDDVariable.Value get")
            seen.push_back(line);
    auto bit = [](int v) { return "IDDVarType.BitEntry putref(" + std::to_string(v) + ", <DDBitEntry>)"; };
    const std::string fluid = "IDDReference.SetTarget(\"processFluid\", 0)";
    const std::string mode = "IDDReference.SetTarget(\"transmitter_mode\", 0)";
    const std::string value = "IDDVariable.Value get";
    // With fluid 2 and mode 1, bits 4 and 8192 come first. Then processFluid is read twice and
    // transmitter_mode once before 512 is put, and transmitter_mode is read again just before 256.
    // These are the four reads counted in the first test.
    EXPECT_EQ(seen, (std::vector<std::string>{bit(4),     bit(8192), fluid,     value,    fluid,   value,
                                              mode,       value,     bit(512),  bit(2048), bit(32), bit(2),
                                              bit(1),     mode,      value,     bit(256), bit(1024), bit(16),
                                              bit(4096),  bit(8),    bit(64),   bit(128)}));
}

TEST_F(LocalDisplay, EveryBitIsPlainWithItsText) {
    ASSERT_EQ(host().SetValue("processFluid", Variant::I2(3)), S_OK);
    ASSERT_EQ(host().SetValue("transmitter_mode", Variant::I2(1)), S_OK);
    ASSERT_EQ(Compute("displayInstallation"), S_OK);
    // Fluid 3 with mode 1 gives all fourteen bits, so this list covers every text, in the order of
    // Fourteen.
    const std::vector<std::pair<int, const char*>> texts{
        {4, "Analog Output"},       {8192, "Corrected Volume Flow"}, {512, "Calculated Process Density"},
        {2048, "Electronics Temperature"}, {32, "Mass Flow"},        {2, "Percent of Range"},
        {1, "Primary Variable"},    {256, "Process Temperature"},    {1024, "Pulse Frequency"},
        {16, "Shedding Frequency"}, {4096, "Signal Strength"},       {8, "Total"},
        {64, "Velocity Flow"},      {128, "Volume Flow"}};
    const Json bits = Item("displayInstallation")["VarType"]["BitEntry"];
    ASSERT_EQ(bits.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(bits[i], Json({{"Value", texts[i].first},
                                 {"Description", texts[i].second},
                                 {"Help", ""},
                                 {"Class", nullptr},
                                 {"StatusClass", nullptr},
                                 {"Action", nullptr}}));
    const auto lines = refhost::Trace::Lines();
    // StatusClass is put null once per bit, and no status-class object is ever created.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "IDDBitEntry.StatusClass putref(null)"), 14);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "new DDStatusClass"), 0);
}

TEST_F(LocalDisplay, AFailedReadEndsTheComputeAfterTheBitsBeforeIt) {
    struct Case {
        const char* member;
        std::vector<int> kept;
    };
    // Whichever of the three calls fails first, only 4 and 8192, the bits put before the first
    // read, remain.
    const Case cases[] = {
        {"IDDKernel.ResolveVariable", {4, 8192}},
        {"IDDVariable.Value get", {4, 8192}},
        {"IDDReference.SetTarget", {4, 8192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        ASSERT_EQ(host().SetValue("transmitter_mode", Variant::I2(1)), S_OK);
        // Arms a failure for the first call to c.member; Pending being false afterwards shows that
        // the compute did reach that call.
        refhost::Faults::FailFirst(c.member, SweepFailure);
        EXPECT_EQ(Compute("displayInstallation"), SweepFailure);
        EXPECT_FALSE(refhost::Faults::Pending());
        const Json item = Item("displayInstallation");
        EXPECT_EQ(BitValues(item), c.kept);
        // Label, Class and MaxBitValue still hold their values after the failure.
        EXPECT_EQ(item["Label"], "Local Display");
        EXPECT_EQ(item["Class"], Json({3}));
        EXPECT_EQ(item["VarType"]["MaxBitValue"], 8192);
        // The failure code goes back to the caller without any entry in the host's error log.
        EXPECT_TRUE(host().Log().Texts().empty());
    }
}

TEST_F(LocalDisplay, TheTwinResolvesNothing) {
    // A fault armed on ResolveVariable stays pending after the twin runs, which proves it made no
    // resolution; Reset disarms it so it cannot hit a later call.
    refhost::Faults::FailFirst("IDDKernel.ResolveVariable", SweepFailure);
    EXPECT_EQ(Compute("displayInstallation_local"), S_OK);
    EXPECT_TRUE(refhost::Faults::Pending()) << "no resolution was tried";
    refhost::Faults::Reset();
    EXPECT_EQ(BitValues(Item("displayInstallation_local")), Twelve);
}

// A host whose kernel knows no item: every resolution succeeds with no object.
TEST(LocalDisplayWithoutItems, AResolutionWithoutObjectIsEPointer) {
    // Counts live host objects first. The inner scope destroys the host and everything made in it,
    // so the count at the end must come back to this baseline.
    const std::size_t baseline = refhost::LiveObjects();
    {
        auto host = NewHost();
        struct Case {
            const char* name;
            HRESULT code;
            std::vector<int> bits;
        };
        const Case cases[] = {
            {"displayInstallation", E_POINTER, {4, 8192}},
            {"displayInstallation_local", S_OK, Twelve},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // obj carries a detached reference into ComputeVarAttrs through &obj. Attaching
            // afterwards hands whatever obj then holds to a temporary that releases it, so the
            // live-object count balances.
            auto variable = refhost::DDVariable::CreateObject();
            IDDVariable* obj = ComPtr<IDDVariable>(variable.get()).detach();
            ComPtr<IDDVariable> result;
            comrt::BStr name(comrt::ToUtf16(c.name));
            // displayInstallation returns E_POINTER when a resolution succeeds without an object,
            // and keeps the two bits put before that point; the _local twin resolves nothing and
            // gives Twelve.
            EXPECT_EQ(host->DataModel()->ComputeVarAttrs(host->Kernel().get(), host->ComponentModel().get(),
                                                         name.addressof(), &obj, result.put()),
                      c.code);
            ComPtr<IDDVariable>::attach(obj);
            EXPECT_EQ(BitValues(variable->Dump()), c.bits);
        }
    }
    EXPECT_EQ(refhost::LiveObjects(), baseline);
}

}  // namespace
}  // namespace ddk::testing
