// The file-backed registry. The file is plain text, one section per key in
// the order of creation:
//
//   [CLSID\{...}\InprocServer32]
//   @="/path/to/module.so"
//   "ThreadingModel"="Apartment"
//
// Names are compared without regard to ASCII letter case and keep the case
// they were created with. Every call reads the file; every change is written
// to a temporary file that is renamed over the old one, under an advisory
// lock so that changes of two processes never overwrite each other.
#include "comrt/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string_view>

#include "comrt/comptr.h"

namespace comrt {

namespace {

namespace fs = std::filesystem;

struct Key {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;  // "" = default value
    std::vector<std::unique_ptr<Key>> children;
};

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Splits "A\\B\\C" into its names. Empty names and control characters are
// refused; the empty path is the root.
bool SplitPath(const std::string& path, std::vector<std::string>* parts) {
    parts->clear();
    if (path.empty()) return true;
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find('\\', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty()) return false;
        for (unsigned char c : part)
            if (c < 0x20 || c == 0x7F) return false;
        parts->push_back(std::move(part));
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

Key* Child(Key* k, std::string_view name) {
    for (auto& c : k->children)
        if (SameName(c->name, name)) return c.get();
    return nullptr;
}

Key* Find(Key* root, const std::vector<std::string>& parts) {
    Key* k = root;
    for (const auto& p : parts)
        if (!(k = Child(k, p))) return nullptr;
    return k;
}

Key* Create(Key* root, const std::vector<std::string>& parts) {
    Key* k = root;
    for (const auto& p : parts) {
        Key* c = Child(k, p);
        if (!c) {
            k->children.push_back(std::make_unique<Key>());
            c = k->children.back().get();
            c->name = p;
        }
        k = c;
    }
    return k;
}

// ------------------------------------------------------------ text form

std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[5];
                    std::snprintf(buf, sizeof buf, "\\x%02X", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// Reads a quoted string starting at line[pos] (the opening quote); pos ends
// after the closing quote.
bool Unquote(std::string_view line, std::size_t& pos, std::string* out) {
    if (pos >= line.size() || line[pos] != '"') return false;
    out->clear();
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c != '\\') {
            *out += c;
            continue;
        }
        if (++pos >= line.size()) return false;
        switch (line[pos]) {
            case '\\': *out += '\\'; break;
            case '"': *out += '"'; break;
            case 'n': *out += '\n'; break;
            case 'r': *out += '\r'; break;
            case 't': *out += '\t'; break;
            case 'x': {
                if (pos + 2 >= line.size()) return false;
                int hi = detail::HexDigit(line[pos + 1]), lo = detail::HexDigit(line[pos + 2]);
                if (hi < 0 || lo < 0) return false;
                *out += static_cast<char>(hi * 16 + lo);
                pos += 2;
                break;
            }
            default: return false;
        }
    }
    return false;
}

void Write(const Key& k, const std::string& path, std::ostream& out) {
    if (!path.empty() || !k.values.empty()) {
        out << '[' << path << "]\n";
        for (const auto& [name, data] : k.values) out << (name.empty() ? std::string("@") : Quote(name)) << '=' << Quote(data) << '\n';
    }
    for (const auto& c : k.children) Write(*c, path.empty() ? c->name : path + '\\' + c->name, out);
}

HRESULT Parse(std::istream& in, Key* root) {
    std::string line;
    Key* current = root;
    std::vector<std::string> parts;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line[0] == '[') {
            if (line.back() != ']' || !SplitPath(line.substr(1, line.size() - 2), &parts)) return REGDB_E_READREGDB;
            current = Create(root, parts);
            continue;
        }
        std::string name, data;
        std::size_t pos = 0;
        if (line[0] == '@') {
            pos = 1;
        } else if (!Unquote(line, pos, &name) || name.empty()) {
            return REGDB_E_READREGDB;
        }
        if (pos >= line.size() || line[pos] != '=') return REGDB_E_READREGDB;
        ++pos;
        if (!Unquote(line, pos, &data) || pos != line.size()) return REGDB_E_READREGDB;
        bool replaced = false;
        for (auto& v : current->values)
            if (SameName(v.first, name)) {
                v.second = data;
                replaced = true;
            }
        if (!replaced) current->values.emplace_back(std::move(name), std::move(data));
    }
    return in.bad() ? REGDB_E_READREGDB : S_OK;
}

// ------------------------------------------------------------ the file

// Serialises the changes of this process's threads, and (with flock on a
// lock file beside the registry) those of other processes.
std::mutex& ProcessMutex() {
    static auto* m = new std::mutex;  // never destroyed: usable in exit handlers
    return *m;
}

class FileLock {
public:
    explicit FileLock(const std::string& path) {
        fd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

HRESULT Load(const std::string& path, Key* root) {
    if (path.empty()) return S_OK;  // no place for a registry: nothing registered
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return S_OK;  // never written yet
    if (ec || status.type() != fs::file_type::regular) return REGDB_E_READREGDB;
    std::ifstream in(path, std::ios::binary);
    if (!in) return REGDB_E_READREGDB;
    return Parse(in, root);
}

HRESULT Save(const std::string& path, const Key& root) {
    std::ostringstream text;
    text << "# comrt registry\n";
    Write(root, "", text);
    const std::string data = text.str();

    static std::atomic<unsigned> counter{0};
    std::string temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return REGDB_E_WRITEREGDB;
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bool ok = done == data.size() && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return REGDB_E_WRITEREGDB;
    }
    return S_OK;
}

// Runs `change` on the tree read from the file and writes the tree back when
// the change returns S_OK (S_FALSE: nothing changed, nothing written).
template <class F>
HRESULT Modify(F&& change) {
    HRESULT result = S_OK;
    HRESULT hr = Guarded([&] {
        const std::string path = RegistryPath();
        if (path.empty()) Throw(REGDB_E_WRITEREGDB);
        std::lock_guard guard(ProcessMutex());
        std::error_code ec;
        if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
        FileLock lock(path);
        Key root;
        check(Load(path, &root));
        result = check(change(root));
        if (result == S_OK) check(Save(path, root));
    });
    return FAILED(hr) ? hr : result;
}

template <class F>
HRESULT Read(F&& query) {
    return Guarded([&] {
        Key root;
        check(Load(RegistryPath(), &root));
        check(query(root));
    });
}

}  // namespace

std::string RegistryPath() {
    if (const char* p = std::getenv("COMRT_REGISTRY"); p && *p) return p;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/comrt/registry";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.config/comrt/registry";
    return {};
}

HRESULT RegSetValue(const std::string& key, const std::string& valueName, const std::string& data) {
    std::vector<std::string> parts;
    if (!SplitPath(key, &parts)) return E_INVALIDARG;
    return Modify([&](Key& root) {
        Key* k = Create(&root, parts);
        for (auto& v : k->values)
            if (SameName(v.first, valueName)) {
                v.second = data;
                return S_OK;
            }
        k->values.emplace_back(valueName, data);
        return S_OK;
    });
}

HRESULT RegGetValue(const std::string& key, const std::string& valueName, std::string* data) {
    if (!data) return E_POINTER;
    std::vector<std::string> parts;
    if (!SplitPath(key, &parts)) return E_INVALIDARG;
    return Read([&](Key& root) {
        if (Key* k = Find(&root, parts))
            for (const auto& v : k->values)
                if (SameName(v.first, valueName)) {
                    *data = v.second;
                    return S_OK;
                }
        return REGDB_E_KEYMISSING;
    });
}

bool RegKeyExists(const std::string& key) {
    std::vector<std::string> parts;
    if (!SplitPath(key, &parts)) return false;
    return Read([&](Key& root) { return Find(&root, parts) ? S_OK : REGDB_E_KEYMISSING; }) == S_OK;
}

HRESULT RegCreateKey(const std::string& key) {
    std::vector<std::string> parts;
    if (!SplitPath(key, &parts)) return E_INVALIDARG;
    HRESULT hr = Modify([&](Key& root) {
        if (Find(&root, parts)) return S_FALSE;
        Create(&root, parts);
        return S_OK;
    });
    return hr == S_FALSE ? S_OK : hr;
}

HRESULT RegDeleteTree(const std::string& key) {
    std::vector<std::string> parts;
    if (!SplitPath(key, &parts) || parts.empty()) return E_INVALIDARG;
    return Modify([&](Key& root) {
        std::vector<std::string> parentPath(parts.begin(), parts.end() - 1);
        Key* parent = Find(&root, parentPath);
        if (!parent) return S_FALSE;
        for (auto it = parent->children.begin(); it != parent->children.end(); ++it)
            if (SameName((*it)->name, parts.back())) {
                parent->children.erase(it);
                return S_OK;
            }
        return S_FALSE;
    });
}

HRESULT RegDeleteValue(const std::string& key, const std::string& valueName) {
    std::vector<std::string> parts;
    if (!SplitPath(key, &parts)) return E_INVALIDARG;
    return Modify([&](Key& root) {
        Key* k = Find(&root, parts);
        if (!k) return S_FALSE;
        for (auto it = k->values.begin(); it != k->values.end(); ++it)
            if (SameName(it->first, valueName)) {
                k->values.erase(it);
                return S_OK;
            }
        return S_FALSE;
    });
}

HRESULT RegEnumKeys(const std::string& key, std::vector<std::string>* names) {
    if (!names) return E_POINTER;
    std::vector<std::string> parts;
    if (!SplitPath(key, &parts)) return E_INVALIDARG;
    return Read([&](Key& root) {
        Key* k = Find(&root, parts);
        if (!k) return REGDB_E_KEYMISSING;
        names->clear();
        for (const auto& c : k->children) names->push_back(c->name);
        return S_OK;
    });
}

}  // namespace comrt
