#pragma once
// Device id: a random id made once per installation and kept in the data directory.

#include <string>

#include "engine/core/random.h"

namespace evo {

// The id stored in `<dataDirectory>/device_id`, made from `random` and stored
// when missing or unreadable (the new id still serves this run if it cannot be stored).
std::string LoadOrCreateDeviceId(const std::string& dataDirectory, Random& random);

}  // namespace evo
