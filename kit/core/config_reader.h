#pragma once
// ConfigReader: writes the flat fields of a Reflect function (bool, int, float,
// text, lists of those) from JSON values found by name. A value may be the
// JSON type itself or its text form ("true", "12", "a,b" for a list), so the
// same reader applies the content file and the text of kit settings.
// Errors name the source and the field, never the value.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/reflect.h"

namespace evo {

class ConfigReader final : public Reflector {
public:
    // The value of a field, or nullptr when the source does not set it.
    using Lookup = std::function<const nlohmann::json*(std::string_view field)>;

    // `source` names where the values come from in errors ("content/QZConfigData.json").
    ConfigReader(std::string source, Lookup lookup) : source_(std::move(source)), lookup_(std::move(lookup)) {}

    void Value(std::string_view name, bool& v) override;
    void Value(std::string_view name, int& v) override;
    void Value(std::string_view name, float& v) override;
    void Value(std::string_view name, std::string& v) override;
    void Value(std::string_view name, Vec2& v) override;
    void Value(std::string_view name, Vec3& v) override;
    void Value(std::string_view name, Vec4& v) override;
    void Value(std::string_view name, Quat& v) override;
    void Value(std::string_view name, Color& v) override;
    void Enum(std::string_view name, int& v, std::span<const std::string_view> names) override;
    void Reference(std::string_view name, ObjectHandle& handle, const RefTarget& target) override;
    void List(std::string_view name, ListAccess& list) override;
    void Struct(std::string_view name, StructAccess& s) override;

private:
    // The value for `name` (the current list element inside a list), or nullptr.
    const nlohmann::json* Find(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view name, std::string_view expected) const;

    std::string source_;
    Lookup lookup_;
    std::string listName_;
    const nlohmann::json* element_ = nullptr;
};

}  // namespace evo
