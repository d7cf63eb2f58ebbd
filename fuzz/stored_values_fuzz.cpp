// The preference store as an edited or damaged file leaves it: any int, float
// or string under the keys the game and its kit read. The main scene then
// starts on it and the bot plays for a few seconds; it must run, whatever was stored.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <sstream>

#include "app/bot/autoplay_bot.h"
#include "app/bot/bot_finger.h"
#include "engine/content/resources.h"
#include "engine/input/input_system.h"
#include "fuzz/game_scene.h"

namespace {

// The stored keys the game reads (the logical key with its version digit).
constexpr std::string_view kKeys[] = {
    "LEVEL1", "PLAYERGEMS1", "CAMROT1", "SENSIVITY1", "HEROINDEX1", "CHARACTERUNLOCK1", "Boss1", "Boss11",
    "H01", "H11", "H21", "H31", "H41", "H51", "H61", "H71", "PSEUDO1", "NUMCHARACTER1",
    "BONUSEvolution", "BONUSFast Tap", "BONUSDouble Up", "BONUSMagnet", "BONUSNo Saws",
    "QZ_PLAYER_LAUNCH_COUNT", "QZ_PLAYER_GAME_COUNT", "QZ_PLAYER_FIRST_DAY", "QZ_PLAYER_RETENTION_D1",
    "QZ_PLAYER_SAMPLE", "TIMESTAMP1", "VIBRATION1", "SOUNDEFFECT1", "SOUNDMUSIC1", "LANGUAGE1", "GDPR_ADS1",
    "GDPR_ANALYTICS1", "INTERSTITIALS_NB1", "REWARDEDS_NB1", "LEVEL_PLAYED1", "ADVERTISING_ID1",
};
// The home screen, a start, and some seconds of the bot's running.
constexpr int kFrames = 600;

// Reads records of [key, kind, four bytes] (a string takes the four bytes as
// its length, then that many) into `store`.
void Fill(evo::MemoryStore& store, const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at + 6 <= size) {
        const std::string key(kKeys[data[at] % std::size(kKeys)]);
        const std::uint8_t kind = data[at + 1] % 3;
        std::uint32_t bits = 0;
        std::memcpy(&bits, data + at + 2, sizeof bits);
        at += 6;
        if (kind == 0) {
            store.SetInt(key, static_cast<int>(bits));
        } else if (kind == 1) {
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            store.SetFloat(key, value);
        } else {
            const std::size_t length = std::min<std::size_t>(bits % 64, size - at);
            store.SetString(key, std::string(reinterpret_cast<const char*>(data + at), length));
            at += length;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    evo::MemoryStore store;
    Fill(store, data, size);
    evo::fuzz::GameScene game(evo::fuzz::GameContent(), store);
    auto finger = std::make_unique<evo::BotFinger>();
    evo::BotFinger& held = *finger;
    game.scene->FindSystem<evo::InputSystem>()->SetSource(std::move(finger));
    std::ostringstream report;
    game.scene->AddSystem<evo::AutoplayBot>(held, evo::BotSkill::Good, 1, report);
    evo::Resources::Of(*game.scene).LoadScene("Scenes/Main");
    game.Tick(kFrames);
    return 0;
}
