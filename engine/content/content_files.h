#pragma once
// ContentFiles: the files behind resource paths. A resource path is relative to
// the content root, "/"-separated, without extension ("Maps/Map0"); it names
// <root>/Maps/Map0.<ext> for the first extension of AssetTypes::Extensions()
// that exists. Paths that could leave the root are refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evo {

// One file found for a resource path.
struct ContentFile {
    std::filesystem::path full;  // where it is on disk
    std::string name;            // content-relative with extension, for messages ("Maps/Map0.json")
    std::string extension;       // without the dot ("json")
};

class ContentFiles {
public:
    explicit ContentFiles(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    // The file for `path`, or nothing when none exists. Throws ContentError for a
    // path that is empty, absolute, or has empty, "." or ".." parts or a backslash.
    std::optional<ContentFile> Find(std::string_view path) const;
    // The whole file; throws ContentError when it cannot be read.
    std::string Read(const ContentFile& file) const;
    // Resource paths of every loadable file below the folder `folder` (all
    // depths), sorted, each once. A missing folder gives none.
    std::vector<std::string> List(std::string_view folder) const;
    // Why `path` is no safe resource path (see Find), or "" when it is one.
    static std::string PathProblem(std::string_view path);
    // Throws ContentError unless `path` is a safe resource path.
    static void CheckPath(std::string_view path);

private:
    std::filesystem::path root_;
};

// The last part of a resource path ("Maps/Map0" -> "Map0").
std::string_view ResourceStem(std::string_view path);

}  // namespace evo
