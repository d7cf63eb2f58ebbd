/*
 * Keeps a random id in the data directory: a stored id is returned only if its form is valid,
 * otherwise a new one is made and written out. A failed write is logged and the new id is still
 * returned.
 */
#include "engine/platform/device_id.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/log.h"

namespace evo {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kIdLength = 32;
}  // namespace

bool IsValidDeviceId(const std::string& id) {
    // isxdigit also accepts A to F, hence the extra upper-case test.
    return id.size() == kIdLength &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

std::string MakeDeviceId(Random& random) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int word = 0; word < 2; ++word) {
        std::uint64_t bits = random.NextU64();
        // Takes the lowest four bits first, so a word ending in 0x3a starts with "a3"; two words
        // of 16 digits give kIdLength.
        for (int i = 0; i < 16; ++i, bits >>= 4) id += kHex[bits & 0xf];
    }
    return id;
}

std::string LoadOrCreateDeviceId(const std::string& dataDirectory, Random& random) {
    const fs::path path = fs::path(dataDirectory) / "device_id";
    {
        std::ifstream in(path);
        std::string stored;
        if (in && std::getline(in, stored) && IsValidDeviceId(stored)) return stored;
    }
    const std::string id = MakeDeviceId(random);
    // Written beside and renamed over, so a crash never leaves half an id.
    const fs::path temporary = path.string() + ".new";
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) error = std::make_error_code(std::errc::io_error);
    }
    // The block above has closed the file by now. A failed write skips the rename, so whatever was
    // at path stays.
    if (!error) fs::rename(temporary, path, error);
    if (error) Log::Warning("cannot store the device id in '" + path.string() + "' (" + error.message() + ")");
    return id;
}

}  // namespace evo
