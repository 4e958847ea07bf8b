// The registry: a tree of keys, each with named string values (the unnamed
// value is the key's default), kept in one file. Paths use '\\' between
// keys, for example "CLSID\\{...}\\InprocServer32". The file is
// $COMRT_REGISTRY if set, otherwise $XDG_CONFIG_HOME/comrt/registry or
// $HOME/.config/comrt/registry. Every call reads the file afresh and every
// change is written back atomically, so two processes see each other's work.
// A path that is a symbolic link is written through to its target; a file
// without write permission is not changed (REGDB_E_WRITEREGDB).
#pragma once

#include <string>
#include <vector>

#include "comrt/types.h"

namespace comrt {
// The file this process uses.
COMRT_API std::string RegistryPath();
// Why the last call of this thread that failed with REGDB_E_READREGDB or
// REGDB_E_WRITEREGDB failed, naming the file (and the line of a damaged
// file); empty when none has.
COMRT_API std::string RegLastError();
// Creates the key and its parents as needed. Empty value name = default value.
COMRT_API HRESULT RegSetValue(const std::string& key, const std::string& valueName, const std::string& data);
// REGDB_E_KEYMISSING when the key or value is absent.
COMRT_API HRESULT RegGetValue(const std::string& key, const std::string& valueName, std::string* data);
COMRT_API bool RegKeyExists(const std::string& key);
COMRT_API HRESULT RegCreateKey(const std::string& key);
// Removes the key with all it holds; S_FALSE when there was no such key.
COMRT_API HRESULT RegDeleteTree(const std::string& key);
COMRT_API HRESULT RegDeleteValue(const std::string& key, const std::string& valueName);
// Direct sub-key names in the order of their creation.
COMRT_API HRESULT RegEnumKeys(const std::string& key, std::vector<std::string>* names);
}  // namespace comrt
