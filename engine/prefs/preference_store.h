#pragma once
// PreferenceStore: the key/value store of ints, floats and strings under string
// keys that survives restarts. Writes apply in memory at once; a backend makes
// them durable on Commit (the frame's end) and Flush.

#include <string>
#include <string_view>

namespace evo {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write so far durable now.
    virtual void Flush() = 0;
    // Makes the writes since the last commit durable if there were any (called at the end of each frame).
    virtual void Commit() = 0;
};

// The game's store, set once at start-up by app/ (a memory store until then).
PreferenceStore& Preferences();
void SetPreferences(PreferenceStore* store);

}  // namespace evo
