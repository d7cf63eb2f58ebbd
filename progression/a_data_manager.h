#pragma once
// ADataManager: typed access to the preference store under keys of its own.
// The stored key of a logical key is prefix + key + version (decimal, no
// separators), so managers keep their keys apart and can abandon every old value
// by raising their version. Every read goes to the store; every write is immediate.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/qz_behaviour.h"

namespace evo {

class ADataManager : public QZBehaviour {
    EVO_TYPE(ADataManager)

public:
    // The stored key of `key`.
    std::string GetKey(std::string_view key) const;
    // Whether the store holds the stored key of `key`.
    bool HasKey(std::string_view key) const;
    // Removes the stored key of `key`.
    void DeleteKey(std::string_view key);
    // Empties the whole store, every writer's keys, but only when `forceDeletion`.
    void DeleteAll(bool forceDeletion);
    // Writes the store to disk now.
    void ForceSave();

    // Integer value, `defaultValue` when absent.
    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    // Stored as 1 or 0; true only for exactly 1.
    bool GetBool(std::string_view key, bool defaultValue) const;
    void SetBool(std::string_view key, bool value);
    // Float value, `defaultValue` when absent.
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetFloat(std::string_view key, float value);
    // `value` is the default when absent.
    std::string GetString(std::string_view key, std::string_view value) const;
    void SetString(std::string_view key, std::string_view value);

protected:
    // Keys of this manager are stored as `p` + key + `v`.
    ADataManager(std::string p, int v) : prefix_(std::move(p)), version_(v) { keyBuffer_.reserve(kKeyRoom); }

private:
    // The stored key of `key` in a buffer kept between calls (reads and writes
    // happen mid-level); valid until the next call.
    std::string_view StoredKey(std::string_view key) const;
    // Characters the key buffer has room for from the start: a longer key read
    // for the first time mid-level then grows nothing.
    static constexpr std::size_t kKeyRoom = 128;

    std::string prefix_;
    int version_ = 1;
    mutable std::string keyBuffer_;
};

}  // namespace evo
