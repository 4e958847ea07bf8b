// A fresh reference host with the fake component attached, and checks that
// every host object is gone after the host.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "comrt/unicode.h"
#include "fake_component.h"
#include "refhost/refhost.h"

namespace refhost::testing {

using comrt::BStr;
using comrt::ComPtr;
using comrt::Variant;
using namespace hosttypes;

// An arbitrary failure code that no host or runtime path produces by itself.
inline constexpr HRESULT kInjected = MakeHResult(0x8004DD01u);

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        Trace::Off();
        Trace::Clear();
        Faults::Reset();
        baseline_ = LiveObjects();
        host = std::make_unique<Host>();
        model = fake::FakeDataModel::CreateObject();
        host->AttachModel(ComPtr<IDDDataModel>(model));
    }

    void TearDown() override {
        Trace::Off();
        Trace::Clear();
        Faults::Reset();
        host.reset();
        model = nullptr;
        EXPECT_EQ(LiveObjects(), baseline_) << "host objects outlived the host";
    }

    // Tracing from now on, with an empty trace.
    static void StartTrace() {
        Trace::Clear();
        Trace::On();
    }

    DDVariable& Variable(const char* name) const {
        auto* v = host->Find<DDVariable>(name);
        if (!v) throw std::runtime_error(std::string("no variable ") + name);
        return *v;
    }
    DDVarType& TypeOf(const char* name) const { return *HostCast<DDVarType>(Variable(name).VarType()); }

    std::unique_ptr<Host> host;
    ComPtr<fake::FakeDataModel> model;

private:
    std::size_t baseline_ = 0;
};

// The lines of the trace that name `member`.
inline std::vector<std::string> LinesOf(std::string_view member) {
    std::vector<std::string> lines;
    for (const auto& c : Trace::Entries())
        if (c.member == member) lines.push_back(Trace::Line(c));
    return lines;
}

}  // namespace refhost::testing
