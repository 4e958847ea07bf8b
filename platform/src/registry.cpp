// The file-backed registry. The file is plain text, one section per key in
// the order of creation:
//
//   [CLSID\{...}\InprocServer32]
//   @="/path/to/module.so"
//   "ThreadingModel"="Apartment"
//
// Names are compared without regard to ASCII letter case and keep the case
// they were created with. Comment lines ('#' or ';') and blank lines stay
// where they were, with the key or value that follows them. Every call reads
// the file; every change is written to a temporary file beside it that is
// renamed over the old one, under an advisory lock so that changes of two
// processes never overwrite each other. A registry path that is a symbolic
// link is written through to the link's target, whose mode is kept.
#include "comrt/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string_view>
#include <system_error>

#include "comrt/comptr.h"

namespace comrt {

namespace {

namespace fs = std::filesystem;

// Comment and blank lines of the file, kept with what follows them.
using Notes = std::vector<std::string>;

struct Value {
    std::string name;  // "" = default value
    std::string data;
    Notes notes;
};

struct Key {
    std::string name;
    std::vector<Value> values;
    std::vector<std::unique_ptr<Key>> children;
    Notes notes;  // before the key's line; the root's: the head of the file
    Notes tail;   // the root's: after the last key
};

// Why the last registry call that could not read or write the file failed.
thread_local std::string lastError;

[[noreturn]] void Fail(HRESULT hr, std::string why) {
    lastError = std::move(why);
    Throw(hr);
}

std::string SystemError(int error) { return std::generic_category().message(error); }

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

void WriteNotes(const Notes& notes, std::ostream& out) {
    for (const auto& n : notes) out << n << '\n';
}

void Write(const Key& k, const std::string& path, std::ostream& out) {
    if (!path.empty() || !k.values.empty()) {
        if (!path.empty()) WriteNotes(k.notes, out);
        out << '[' << path << "]\n";
        for (const auto& v : k.values) {
            WriteNotes(v.notes, out);
            out << (v.name.empty() ? std::string("@") : Quote(v.name)) << '=' << Quote(v.data) << '\n';
        }
    }
    for (const auto& c : k.children) Write(*c, path.empty() ? c->name : path + '\\' + c->name, out);
}

std::string Text(const Key& root) {
    std::ostringstream out;
    WriteNotes(root.notes, out);
    Write(root, "", out);
    WriteNotes(root.tail, out);
    return out.str();
}

// Reads the file's text into root; a line that is no key, value or comment
// fails with the file and line named.
void Parse(std::istream& in, Key* root, const std::string& file) {
    std::string line;
    Key* current = root;
    std::vector<std::string> parts;
    Notes notes;
    bool head = true;  // no key or value yet: notes belong to the file's head
    std::size_t number = 0;
    auto damaged = [&](const char* what) {
        Fail(REGDB_E_READREGDB, file + ": line " + std::to_string(number) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line[0] == ';') {
            notes.push_back(line);
            continue;
        }
        if (head) {
            // The file's head ends at its last blank line; the comments after
            // it belong to the first key.
            auto blank = std::find(notes.rbegin(), notes.rend(), std::string());
            root->notes.assign(notes.begin(), blank.base());
            notes.erase(notes.begin(), blank.base());
            head = false;
        }
        if (line[0] == '[') {
            if (line.back() != ']' || !SplitPath(line.substr(1, line.size() - 2), &parts))
                damaged("not a key name in [ ]");
            current = Create(root, parts);
            current->notes.insert(current->notes.end(), notes.begin(), notes.end());
            notes.clear();
            continue;
        }
        std::string name, data;
        std::size_t pos = 0;
        if (line[0] == '@') {
            pos = 1;
        } else if (!Unquote(line, pos, &name) || name.empty()) {
            damaged("not a value name in quotes, nor @");
        }
        if (pos >= line.size() || line[pos] != '=') damaged("no = after the value name");
        ++pos;
        if (!Unquote(line, pos, &data) || pos != line.size()) damaged("not one quoted text after =");
        Value* value = nullptr;
        for (auto& v : current->values)
            if (SameName(v.name, name)) value = &v;
        if (value)
            value->data = std::move(data);
        else
            value = &current->values.emplace_back(Value{std::move(name), std::move(data), {}});
        value->notes.insert(value->notes.end(), notes.begin(), notes.end());
        notes.clear();
    }
    if (in.bad()) Fail(REGDB_E_READREGDB, file + ": cannot read: " + SystemError(errno));
    (head ? root->notes : root->tail) = std::move(notes);
}

// ------------------------------------------------------------ the file

// Serialises the changes of this process's threads, and (with flock on a
// lock file beside the registry) those of other processes.
std::mutex& ProcessMutex() {
    static auto* m = new std::mutex;  // never destroyed: usable in exit handlers
    return *m;
}

// The file that holds the registry: `path` itself, or where its chain of
// symbolic links ends (the target need not exist yet).
std::string Target(const std::string& path) {
    fs::path p = path;
    for (int links = 0;; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
        if (links == 40) Fail(REGDB_E_READREGDB, path + ": too many symbolic links");
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) Fail(REGDB_E_READREGDB, p.string() + ": cannot read the link: " + ec.message());
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
}

class FileLock {
public:
    explicit FileLock(const std::string& file) {
        const std::string path = file + ".lock";
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) Fail(REGDB_E_WRITEREGDB, path + ": cannot open the lock file: " + SystemError(errno));
        int rc = 0;
        while ((rc = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (rc != 0) {
            const int error = errno;
            ::close(fd_);
            Fail(REGDB_E_WRITEREGDB, path + ": cannot lock: " + SystemError(error));
        }
    }
    ~FileLock() { ::close(fd_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

void Load(const std::string& file, Key* root) {
    if (file.empty()) return;  // no place for a registry: nothing registered
    std::error_code ec;
    auto status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) {
        // Never written yet: a new file starts with a head of its own, which
        // a file that already has one never gets again.
        root->notes = {"# comrt registry", ""};
        return;
    }
    if (ec) Fail(REGDB_E_READREGDB, file + ": " + ec.message());
    if (status.type() != fs::file_type::regular) Fail(REGDB_E_READREGDB, file + " is no plain file");
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(REGDB_E_READREGDB, file + ": cannot read: " + SystemError(errno));
    Parse(in, root, file);
}

// Makes a finished rename survive a crash; a file system that cannot sync a
// folder (EINVAL) has nothing to make durable.
void SyncFolder(const std::string& file) {
    const fs::path folder = fs::path(file).has_parent_path() ? fs::path(file).parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail(REGDB_E_WRITEREGDB, folder.string() + ": cannot open the folder: " + SystemError(errno));
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (rc != 0 && error != EINVAL) Fail(REGDB_E_WRITEREGDB, folder.string() + ": cannot sync: " + SystemError(error));
}

void Save(const std::string& file, const Key& root) {
    // A file without write permission stays as it is, and an existing file
    // keeps its mode.
    mode_t mode = 0600;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        if ((st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0)
            Fail(REGDB_E_WRITEREGDB, file + " is read-only");
        mode = st.st_mode & 07777;
    }
    const std::string data = Text(root);
    static std::atomic<unsigned> counter{0};
    const std::string temp = file + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) Fail(REGDB_E_WRITEREGDB, temp + ": cannot create: " + SystemError(errno));
    std::size_t done = 0;
    int error = 0;
    while (done < data.size() && error == 0) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            error = errno;
        else if (n == 0)
            error = EIO;
    }
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail(REGDB_E_WRITEREGDB, file + ": cannot write: " + SystemError(error));
    }
    SyncFolder(file);
}

// Runs `change` on the tree read from the file and writes the tree back when
// the change returns S_OK (S_FALSE: nothing changed, nothing written).
template <class F>
HRESULT Modify(F&& change) {
    HRESULT result = S_OK;
    HRESULT hr = Guarded([&] {
        const std::string path = RegistryPath();
        if (path.empty()) Fail(REGDB_E_WRITEREGDB, "no registry file: neither COMRT_REGISTRY nor HOME is set");
        std::lock_guard guard(ProcessMutex());
        const std::string file = Target(path);
        std::error_code ec;
        if (fs::path(file).has_parent_path()) fs::create_directories(fs::path(file).parent_path(), ec);
        FileLock lock(file);
        Key root;
        Load(file, &root);
        result = check(change(root));
        if (result == S_OK) Save(file, root);
    });
    return FAILED(hr) ? hr : result;
}

template <class F>
HRESULT Read(F&& query) {
    return Guarded([&] {
        Key root;
        const std::string path = RegistryPath();
        if (!path.empty()) Load(Target(path), &root);
        check(query(root));
    });
}

}  // namespace

std::string RegLastError() { return lastError; }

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
            if (SameName(v.name, valueName)) {
                v.data = data;
                return S_OK;
            }
        k->values.push_back(Value{valueName, data, {}});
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
                if (SameName(v.name, valueName)) {
                    *data = v.data;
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
            if (SameName(it->name, valueName)) {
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
