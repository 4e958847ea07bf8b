// Transcript pieces of the mode, burst and fluid method tests.
#pragma once

#include <string>
#include <string_view>

#include "methods_support.h"

namespace ddk::testing {

inline std::string Get(std::string_view variable) {
    return R"(["GetIntegerValue",")" + std::string(variable) + R"("])";
}
inline std::string Set(std::string_view variable, int value) {
    return R"(["SetIntegerValue",")" + std::string(variable) + R"(",)" + std::to_string(value) + "]";
}
inline std::string Gets(std::string_view variable, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += (i ? "," : "") + Get(variable);
    return text;
}
// A send and its check.
inline std::string Sent(int command) { return Text({R"(["Send",)" + std::to_string(command) + "]", Check}); }
// A response code shown and its check.
inline std::string Shown(int command, int code) {
    return Text({R"(["DisplayResponseCode",)" + std::to_string(command) + "," + std::to_string(code) + "]", Check});
}
// Prompts with the locals table `locals` before them and the check after.
inline std::string AckWith(const std::string& locals, std::string_view text) {
    return Text({locals, R"(["Acknowledge",")" + std::string(text) + R"(",0])", Check});
}
inline std::string EditWith(const std::string& locals, std::string_view prompt, std::string_view variable) {
    return Text({locals,
                 R"(["EditDeviceVariable",")" + std::string(prompt) + R"(",0,")" + std::string(variable) + R"("])",
                 Check});
}

// A reassignment that prompts: the helper preset to 0, the edit, the pick
// copied into the target.
inline std::string ReassignedWith(const std::string& locals, std::string_view target, std::string_view helper,
                                  std::string_view prompt, int pick) {
    return Text({Get(target), Set(helper, 0), EditWith(locals, prompt, helper), Get(helper), Set(target, pick)});
}

}  // namespace ddk::testing
