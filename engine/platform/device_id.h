#pragma once
// Device id: a random id made once per installation and kept in the data directory.

#include <string>

#include "engine/core/random.h"

namespace evo {

// The id stored in `<dataDirectory>/device_id`, made from `random` and stored
// when missing or unreadable (the new id still serves this run if it cannot be stored).
std::string LoadOrCreateDeviceId(const std::string& dataDirectory, Random& random);

// A new id: 32 lower-case hex digits from `random`.
std::string MakeDeviceId(Random& random);
// Whether `id` has the form MakeDeviceId gives.
bool IsValidDeviceId(const std::string& id);

}  // namespace evo
