// Helpers shared by the platform tests: a counted probe object, a temporary
// registry file and the paths of the test modules.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "comrt/comptr.h"
#include "comrt/object.h"
#include "icon_file.h"

namespace comrt::test {

// Counts live instances; Refs() reads the reference count.
class Probe final : public ComObject<Probe, IDispatch> {
public:
    Probe() { ++live; }
    ~Probe() override { --live; }
    ULONG Refs() {
        AddRef();
        return Release();
    }
    static inline int live = 0;
};

// A fresh directory and a registry file in it for the length of a test.
class TempRegistry {
public:
    TempRegistry() {
        std::string pattern = (std::filesystem::temp_directory_path() / "comrt-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
        dir_ = pattern;
        file_ = (dir_ / "sub" / "registry").string();
        setenv("COMRT_REGISTRY", file_.c_str(), 1);
    }
    ~TempRegistry() {
        unsetenv("COMRT_REGISTRY");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;
    const std::string& file() const { return file_; }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::string file_;
};

inline const char* TestServerPath() { return COMRT_TEST_SERVER_PATH; }
inline const char* TestPlainModulePath() { return COMRT_TEST_PLAIN_PATH; }

}  // namespace comrt::test
