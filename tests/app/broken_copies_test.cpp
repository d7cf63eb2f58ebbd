// Copies of the game's content broken one way each, as a mod, a bad download
// or a damaged disk leaves them: the checker names the file (and the line or
// field) of every fault, and the game on the copy exits cleanly or plays on;
// it never dies of a signal.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/content_check.h"
#include "tests/engine/platform/temp_dir.h"

namespace evo::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameContent = EVO_SOURCE_DIR "/content";
// Longer than any fault needs to be told; a message quoting a whole bad value is not.
constexpr std::size_t kLongestLine = 400;
// Deeper than the readers' limit, as deep as the nesting that overflowed the stack.
constexpr int kDeepNesting = 30000;
// A value of two million characters.
constexpr int kHugeArray = 1000000;

// A PNG made of its signature and the given chunks (CRCs are not checked by the decoder).
std::string Png(std::initializer_list<std::pair<std::string, std::string>> chunks) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    for (const auto& [type, data] : chunks) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((data.size() >> shift) & 0xff);
        png += type + data + std::string(4, '\0');
    }
    return png;
}

// The header of an 8-bit picture of PNG colour type `colour` (0 grey, 6 RGBA).
std::string Header(std::uint32_t width, std::uint32_t height, char colour = 6) {
    std::string data;
    for (const std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) data += static_cast<char>((v >> shift) & 0xff);
    }
    return data + '\x08' + colour + std::string(3, '\0');
}

// A zlib stream whose one deflate block is of the reserved type 3.
const std::string kReservedBlock("\x78\x01\x07", 3);

std::string Repeat(const std::string& part, int times) {
    std::string text;
    text.reserve(part.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

struct BrokenCopy {
    const char* name;
    const char* file;
    // Replaces the first `find` in the file; an empty `find` replaces the whole file.
    const char* find;
    std::function<std::string()> replace;
    // What the checker's line for it says, after the file name.
    const char* says;
    // Whether the line names the line number of the replaced text.
    bool namesLine;
};

void PrintTo(const BrokenCopy& c, std::ostream* os) { *os << c.name; }

const BrokenCopy kCopies[] = {
    {"PngWithAReservedDeflateBlock", "Sprites/Atlas.png", "",
     [] { return Png({{"IHDR", Header(1, 1)}, {"IDAT", kReservedBlock}, {"IEND", ""}}); }, "not a readable PNG", false},
    {"PngClaimingAHugePicture", "Sprites/Atlas.png", "",
     // Under the decoder's own limit, which counts the file's channels, not the
     // four it decodes to: 3.6 GB of pixels.
     [] { return Png({{"IHDR", Header(30000, 30000, 0)}, {"IDAT", kReservedBlock}, {"IEND", ""}}); },
     "at most 4096 on a side", false},
    {"PngWithAnEmptyDataChunk", "Sprites/Atlas.png", "",
     [] { return Png({{"IHDR", Header(4, 4)}, {"IDAT", ""}, {"IEND", ""}}); }, "an empty IDAT chunk", false},
    {"NumberPastTheDoubleRange", "Maps/Map0.json", R"("difficulty": 0)", [] { return R"("difficulty": 1e400)"; },
     "malformed JSON: number overflow", true},
    {"ChildrenNestedTooDeep", "Maps/Map0.json", R"("children": [)",
     [] {
         return R"("children": [)" + Repeat(R"({"name": "Deep", "children": [)", kDeepNesting) +
                Repeat("]}", kDeepNesting) + ",";
     },
     "nest deeper than 128 levels", true},
    {"ValueOfTwoMillionCharacters", "Maps/Map0.json", R"("difficulty": 0)",
     [] { return R"("difficulty": [)" + Repeat("0,", kHugeArray) + "0]"; }, "field 'difficulty': expected an integer",
     false},
    {"WrongType", "Maps/Map0.json", R"("difficulty": 0)", [] { return R"("difficulty": "hard")"; },
     "field 'difficulty': expected an integer, got a string", false},
    {"MissingField", "Maps/Map0.json", "\"fightBox\": {\n    \"object\": \"FightBox\"\n   }",
     [] { return R"("fightBox": null)"; }, "field 'fightBox': not set", false},
    {"CycleOfNestedTemplates", "Track/Gem.json", R"("children": [)",
     [] { return R"("children": [{"template": "Maps/Map0"}, )"; }, "template cycle", false},
    {"TextThatIsNotUtf8", "I18n/EN.json", "Your privacy", [] { return std::string("Your \xff\xfe privacy"); },
     "malformed JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 byte", true},
};

int LineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// A copy of the game's content with one file broken; `line` is where.
class ContentCopy {
public:
    explicit ContentCopy(const BrokenCopy& c) : root_(dir_.Path() / "content") {
        fs::copy(kGameContent, root_, fs::copy_options::recursive);
        const fs::path file = root_ / c.file;
        std::string text;
        if (*c.find != '\0') {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream read;
            read << in.rdbuf();
            text = read.str();
            const std::size_t at = text.find(c.find);
            if (at == std::string::npos) throw std::runtime_error(std::string("'") + c.find + "' is not in " + c.file);
            line_ = LineOf(text, at);
            text.replace(at, std::string_view(c.find).size(), c.replace());
        } else {
            text = c.replace();
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    std::string Root() const { return root_.string(); }
    std::string DataDir() const { return (dir_.Path() / "data").string(); }
    int Line() const { return line_; }

private:
    TempDir dir_;
    fs::path root_;
    int line_ = 0;
};

// Runs the game headless with the bot on `copy` for a level at most; its wait status.
int RunGame(const ContentCopy& copy) {
    const std::string content = copy.Root();
    const std::string data = copy.DataDir();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(EVO_EVORUN, EVO_EVORUN, "--headless", "--autoplay", "--levels", "1", "--frames", "3000", "--content",
              content.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

class BrokenCopies : public ::testing::TestWithParam<BrokenCopy> {};

TEST_P(BrokenCopies, TheCheckerNamesTheFaultAndTheGameNeverDiesOfASignal) {
    const BrokenCopy& c = GetParam();
    const ContentCopy copy(c);

    std::ostringstream out;
    EXPECT_GE(CheckContent(copy.Root(), out), 1);
    std::string place = c.file;
    if (c.namesLine) place += ":" + std::to_string(copy.Line());
    bool found = false;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), kLongestLine) << line.substr(0, kLongestLine);
        found = found || (line.rfind(place, 0) == 0 && line.find(c.says) != std::string::npos);
    }
    EXPECT_TRUE(found) << "no line starting with '" << place << "' saying '" << c.says << "' in:\n"
                       << out.str().substr(0, 4000);

    const int status = RunGame(copy);
    EXPECT_TRUE(WIFEXITED(status)) << "the game died of signal " << WTERMSIG(status);
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenCopies, ::testing::ValuesIn(kCopies),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace evo::test
