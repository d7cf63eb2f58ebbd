#include "engine/platform/log.h"

int main() {
    evo::Log::Info("Evo Run");
    return 0;
}
