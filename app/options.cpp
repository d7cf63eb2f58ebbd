/*
 * Turns the command line into an Options value, or throws std::invalid_argument at the first
 * argument it can't accept. ParseOptions walks the arguments once from left to right and starts
 * from the defaults in Options, so an option that is not given keeps its default. Number texts go
 * through ParseNumber, which checks both form and lower bound, and ParseSize calls it once for
 * each side.
 */
#include "app/options.h"

#include <charconv>
#include <stdexcept>
#include <tuple>

namespace evo {

namespace {

// T sets the range as well as the type: a text too large for T is refused, not cut down. The
// message shows the option, the bound and the text as typed.
template <class T>
T ParseNumber(const std::string& option, const std::string& text, T min) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that doesn't fit, so the end must be compared too:
    // '12ab' reads 12 with no error but leaves ptr at 'a'. An empty text, a leading space or a
    // plus sign already fails in ec.
    if (ec != std::errc() || ptr != end || value < min) {
        throw std::invalid_argument(option + " needs a whole number of at least " + std::to_string(min) + ", not '" +
                                    text + "'");
    }
    return value;
}

// Splits at the first lowercase x: '540x1170' gives '540' and '1170'. In '540x1170x2' the second
// half is '1170x2', which ParseNumber refuses. Each side must be at least 64.
std::pair<int, int> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) throw std::invalid_argument("--size needs WIDTHxHEIGHT, not '" + text + "'");
    return {ParseNumber<int>("--size", text.substr(0, x), 64), ParseNumber<int>("--size", text.substr(x + 1), 64)};
}

}  // namespace

const char* UsageText() {
    return "usage: evorun [options]\n"
           "  --headless            no window and no sound; frames run as fast as possible\n"
           "  --frames N            quit after N frames\n"
           "  --seed S              seed of the game's random generator\n"
           "  --data-dir DIR        where saves and the log live\n"
           "  --content DIR         the content folder\n"
           "  --size WxH            window size in pixels (default 540x1170)\n"
           "  --fps N               cap the frame rate\n"
           "  --screenshot FILE     render offscreen, write a PNG and quit\n"
           "  --autoplay            let the bot play\n"
           "  --levels N            with --autoplay: quit once N levels are finished; a level is\n"
           "                        finished when won, or skipped after 3 lost attempts (lost\n"
           "                        attempts are retried and do not count)\n"
           "  --skill good|poor     with --autoplay: how well the bot plays\n"
           "  --realtime            headless: pace frames at 60 per second (default: as fast as possible)\n"
           "  --check-content       check every content file and reference, then quit\n"
           "  --verbose             show the trace lines on the terminal too (the log file keeps them)\n"
           "  --set NAME=VALUE      override a setting (also EVORUN_NAME in the environment)\n";
}

// The whole list is read even after --help, so a bad option behind it still throws. A
// single-valued option given twice keeps the later value.
Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one that starts with dashes, and
        // moves i on so that the loop doesn't read it again as an option. The name a is bound to
        // the option's own element, so messages still name the option after i has moved.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        // The lower bound 1 for --fps and --levels means that their default 0, which stands for no
        // limit, comes only from leaving the option out.
        if (a == "--headless") o.headless = true;
        else if (a == "--frames") o.frames = ParseNumber<long>(a, value(), 0);
        else if (a == "--seed") o.seed = ParseNumber<std::uint64_t>(a, value(), 0);
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--content") o.contentDir = value();
        else if (a == "--size") std::tie(o.width, o.height) = ParseSize(value());
        else if (a == "--fps") o.fpsCap = ParseNumber<int>(a, value(), 1);
        else if (a == "--screenshot") o.screenshot = value();
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--levels") o.levels = ParseNumber<int>(a, value(), 1);
        else if (a == "--skill") {
            const std::string& s = value();
            if (s == "good") o.skill = BotSkill::Good;
            else if (s == "poor") o.skill = BotSkill::Poor;
            else throw std::invalid_argument("--skill is good or poor, not '" + s + "'");
        } else if (a == "--realtime") o.realtime = true;
        else if (a == "--check-content") o.checkContent = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--web") o.web = true;
        else if (a == "--set") {
            const std::string& s = value();
            const auto eq = s.find('=');
            // An empty name is refused but an empty value is not: '=B' throws, while 'A=' sets A
            // to nothing.
            if (eq == std::string::npos || eq == 0) throw std::invalid_argument("--set needs NAME=VALUE, not '" + s + "'");
            // Only the first equals sign splits, so 'A=B=C' gives the name 'A' and the value
            // 'B=C'. Repeated settings are all kept, in the order given.
            o.settings.emplace_back(s.substr(0, eq), s.substr(eq + 1));
        } else if (a == "--help" || a == "-h") o.help = true;
        else throw std::invalid_argument("unknown option '" + a + "' (see --help)");
    }
    return o;
}

}  // namespace evo
