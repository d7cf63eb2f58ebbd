/*
 * Turns resource paths into files under the root and back again. Find and List first check the
 * path's parts, then use the extensions known to AssetTypes: Find tries them in order, and List
 * strips them from the files it meets. Read takes the ContentFile that Find returned and loads its
 * bytes. Loaders should therefore be registered before either search, or their files are passed
 * over.
 */
#include "engine/content/content_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/content/asset_types.h"
#include "engine/core/errors.h"

namespace evo {

namespace {

bool IsKnownExtension(std::string_view extension) {
    const auto& all = AssetTypes::Get().Extensions();
    return std::find(all.begin(), all.end(), extension) != all.end();
}

// Returns the end of a sentence that starts with the path, or an empty string when the path is
// fine; the callers add the front.
std::string PartsProblem(std::string_view path, bool allowEmpty) {
    if (path.empty()) return allowEmpty ? std::string() : "is empty";
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        return "has a backslash or a colon";
    }
    if (path.front() == '/') return "is absolute";
    std::size_t start = 0;
    // The <= lets a trailing slash be caught. "Maps/" has size 5: after "Maps" start is 5, the
    // loop runs once more and finds an empty part. "Maps/Map0" has size 9 and ends with start at
    // 10.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return "has an empty, '.' or '..' part";
        start = slash + 1;
    }
    return {};
}

void CheckParts(std::string_view path, bool allowEmpty) {
    if (std::string problem = PartsProblem(path, allowEmpty); !problem.empty()) {
        throw ContentError("resource path '" + std::string(path) + "' " + problem);
    }
}

}  // namespace

std::string_view ResourceStem(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string ContentFiles::PathProblem(std::string_view path) {
    std::string problem = PartsProblem(path, false);
    return problem.empty() ? problem : "resource path '" + std::string(path) + "' " + problem;
}

void ContentFiles::CheckPath(std::string_view path) { CheckParts(path, false); }

std::optional<ContentFile> ContentFiles::Find(std::string_view path) const {
    CheckPath(path);
    std::error_code error;
    // The extension is appended, not swapped in, so a path "a.b" looks for "a.b.json". The first
    // match wins.
    for (const std::string& extension : AssetTypes::Get().Extensions()) {
        std::string name = std::string(path) + "." + extension;
        std::filesystem::path full = root_ / name;
        // With the error argument a failed check does not throw; it counts as no such file, and
        // the next extension is tried.
        if (std::filesystem::is_regular_file(full, error)) return ContentFile{std::move(full), std::move(name), extension};
    }
    return std::nullopt;
}

std::string ContentFiles::Read(const ContentFile& file) const {
    // In one piece, into a string of the file's size: through a stream's
    // buffer, reading was a good part of loading the scene.
    const int fd = ::open(file.full.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    std::string bytes;
    bool read = fd >= 0 && ::fstat(fd, &status) == 0;
    // The size is fixed here: bytes added to the file later are not read. An empty file skips the
    // loop and gives an empty string.
    if (read) bytes.resize(static_cast<std::size_t>(status.st_size));
    for (std::size_t done = 0; read && done < bytes.size();) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before it read anything; trying again loses nothing.
        if (got < 0 && errno == EINTR) continue;
        // read may return fewer bytes than asked for, so the loop goes on from done. A 0 before
        // the full size means the file got shorter, and that is a failure, not a short result.
        read = got > 0;
        if (read) done += static_cast<std::size_t>(got);
    }
    // Closed before the throw below, so a failed read does not leak the descriptor.
    if (fd >= 0) ::close(fd);
    if (!read) throw ContentError(file.name + ": cannot be read");
    return bytes;
}

std::vector<std::string> ContentFiles::List(std::string_view folder) const {
    // Here an empty folder is allowed and means the whole root.
    CheckParts(folder, true);
    std::vector<std::string> paths;
    std::error_code error;
    const std::filesystem::path base = root_ / std::string(folder);
    if (!std::filesystem::is_directory(base, error)) return paths;
    // An error while walking ends the loop without throwing; the paths found so far are still
    // returned.
    for (auto it = std::filesystem::recursive_directory_iterator(base, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const std::filesystem::path& file = it->path();
        const std::string extension = file.extension().string();
        // extension() includes the dot, so a size below 2 means no extension or a bare dot.
        if (extension.size() < 2 || !IsKnownExtension(std::string_view(extension).substr(1))) continue;
        std::filesystem::path relative = file.lexically_relative(root_);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    // Map0.json and Map0.png both become "Map0"; unique drops neighbours alone, so it needs the
    // sort before it.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

}  // namespace evo
