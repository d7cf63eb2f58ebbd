/*
 * Mirrors the in-memory preferences into a storage area as tagged text. Construction decodes the
 * stored entries into memory; later changes only mark keys, and a commit writes the marked keys'
 * current values. A refused write leaves its key marked for a later commit, and the failure is
 * logged once until a commit succeeds.
 */
#include "engine/prefs/local_storage_store.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/log.h"

namespace evo {

namespace {

constexpr std::string_view kIntTag = "i:", kFloatTag = "f:", kStringTag = "s:";

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12a" stops at the 'a' and is refused, as is a value too
    // large for int.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// strtof, since not every standard library parses floats with from_chars.
std::optional<float> ParseFloat(std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    // Cleared first because strtof sets errno on a range error but does not reset it on success.
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

LocalStorageStore::LocalStorageStore(StorageArea& area, std::string prefix) : area_(area), prefix_(std::move(prefix)) {
    for (auto& [key, text] : area_.Entries(prefix_)) {
        std::string name = key.substr(prefix_.size());
        if (std::optional<Value> value = Decode(text)) {
            Load(std::move(name), std::move(*value));
        } else {
            Log::Warning("localStorage: key '" + key + "' holds no tagged int, float or string value; ignored");
        }
    }
}

std::string LocalStorageStore::Encode(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                return std::string(kIntTag) + std::to_string(v);
            } else if constexpr (std::is_same_v<T, float>) {
                // Nine significant digits give the same float back.
                char text[32];
                std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
                return std::string(kFloatTag) + text;
            } else {
                return std::string(kStringTag) + v;
            }
        },
        value);
}

std::optional<MemoryStore::Value> LocalStorageStore::Decode(std::string_view text) {
    // substr throws when the start lies past the end, so for a one-character text the body starts
    // at 1 and is empty.
    const std::string_view tag = text.substr(0, 2), body = text.substr(std::min<std::size_t>(2, text.size()));
    if (tag == kStringTag) return Value(std::string(body));
    if (tag == kIntTag) {
        if (const auto v = ParseInt(body)) return Value(*v);
    } else if (tag == kFloatTag) {
        if (const auto v = ParseFloat(body)) return Value(*v);
    }
    return std::nullopt;
}

// Only the key is kept: the value is looked up at commit, so several writes to one key store just
// the last.
void LocalStorageStore::OnChanged(std::string_view key, const Value*) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

// Earlier marks are dropped since the clear removes those keys anyway; later writes mark theirs
// again.
void LocalStorageStore::OnClearedAll() {
    dirty_.clear();
    clearAll_ = true;
}

bool LocalStorageStore::WriteChanges() {
    if (clearAll_) {
        // The clear runs before the writes, or it would remove values set after it. Resetting the
        // flag keeps a retry from wiping keys already written.
        for (const auto& entry : area_.Entries(prefix_)) area_.Remove(entry.first);
        clearAll_ = false;
    }
    // Written keys leave the dirty set one by one, so a refused write is retried alone.
    for (auto it = dirty_.begin(); it != dirty_.end();) {
        const std::string storedKey = prefix_ + *it;
        const auto found = Values().find(*it);
        if (found == Values().end()) {
            // A marked key with no value in memory was deleted, so its stored copy goes too.
            area_.Remove(storedKey);
        } else if (!area_.Set(storedKey, Encode(found->second))) {
            return false;
        }
        it = dirty_.erase(it);
    }
    return true;
}

void LocalStorageStore::Commit() {
    if (dirty_.empty() && !clearAll_) return;
    if (!WriteChanges()) {
        // Once until a commit succeeds again: a full storage must not flood the log every frame.
        if (!reportedFailure_) {
            Log::Error("localStorage: the browser refused to save the preferences (storage full or disabled); will retry");
        }
        reportedFailure_ = true;
        return;
    }
    reportedFailure_ = false;
    ++committed_;
}

}  // namespace evo
