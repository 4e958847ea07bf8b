// Transcript pieces that the parameter methods share.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host_support.h"
#include "methods_support.h"

namespace ddk::testing {

// The closing text and the normal return.
inline std::string Closing(std::string_view keys) {
    return Text({Locals(keys), R"(["Acknowledge","Return loop to automatic control.",0])", Check, Return});
}

// Low flow cutoff, trigger level and filter settings read back.
inline const std::string FilterSettingsReads =
    Text({R"(["SendCommand",138])", Check, R"(["SendCommand",145])", Check, R"(["SendCommand",207])", Check});

// A sweep over a method body run from `script`: every failure must reach
// the host with nothing leaked and no abort method run.
inline SweepTarget BodySweepTarget(std::string method, std::string script) {
    SweepTarget target;
    target.title = method;
    target.prepare = [](refhost::Host& host) { ASSERT_EQ(host.InitAll(), S_OK); };
    target.run = [method, script](refhost::Host& host) {
        return host.RunMethod(method, refhost::MethodScript::FromJson(nlohmann::json::parse(script))).result;
    };
    target.check = [](refhost::Host&, std::size_t) {
        std::size_t contexts = 0;
        for (const std::string& line : refhost::Trace::Lines())
            contexts += line.starts_with("IDDComponentModel.GetMethodContext");
        EXPECT_LE(contexts, 1u) << "an abort method ran";
    };
    return target;
}

}  // namespace ddk::testing
