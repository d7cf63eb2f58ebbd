// Models as content loads them: the header is checked at load, the file is
// read on first use of its parts, skeleton or clips, and only once.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/errors.h"
#include "engine/render/glb_model.h"
#include "engine/render/glb_reader.h"
#include "tests/engine/render/glb_edit.h"

namespace evo {
namespace {

using test::BentBarBytes;
using test::GlbEdit;

// The bar whose mesh names an accessor it does not have: its header is sound.
std::string BarWithAMissingAccessor() {
    GlbEdit file = GlbEdit::Split(BentBarBytes());
    // The edit is in the JSON alone and Pack writes fresh lengths, so the header checks pass and
    // the fault shows when the mesh is read.
    file.json["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = 99;
    return file.Pack();
}

// Runs `use` and expects a ContentError whose message starts with the file's path and contains
// `says`. FAIL records a failure and returns rather than throwing, so the catch cannot hide it; an
// exception of another type escapes and fails the test.
void ExpectRefusedNamingTheFile(const std::function<void()>& use, const std::string& says) {
    try {
        use();
        FAIL() << "a broken file was accepted";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        // Searching backwards from position 0 can match at the start and nowhere else, which makes
        // this a prefix test.
        EXPECT_EQ(message.rfind("Models/Broken.glb: ", 0), 0u) << message;
        EXPECT_NE(message.find(says), std::string::npos) << message;
    }
}

TEST(GlbModel, ReadsNothingUntilFirstUseAndThenWhatTheReaderReads) {
    const auto model = GlbModel("Models/Bar.glb", BentBarBytes());
    EXPECT_FALSE(model->IsRead());
    ASSERT_NE(model->FindPart("Bar"), nullptr);
    EXPECT_TRUE(model->IsRead());
    // A direct read of the same bytes serves as the reference for what the lazy model returns.
    const auto read = ReadGlb("Models/Bar.glb", BentBarBytes());
    EXPECT_EQ(model->GetMesh().Vertices(), read->GetMesh().Vertices());
    EXPECT_EQ(model->GetSkeleton().Size(), read->GetSkeleton().Size());
    ASSERT_EQ(model->Clips().size(), read->Clips().size());
    EXPECT_NE(model->FindClip("Bend"), nullptr);
}

// Gives each accessor a turn as the first use of a fresh model, so one that skipped the read would
// leave the count at 0. Running all the uses afterwards, the first one included, shows that none
// reads again.
TEST(GlbModel, EachWayOfUseReadsTheFileAndReadsItOnce) {
    const std::function<void(const Model&)> uses[] = {
        [](const Model& m) { (void)m.Parts(); },    [](const Model& m) { (void)m.FindPart("Bar"); },
        [](const Model& m) { (void)m.GetMesh(); },  [](const Model& m) { (void)m.GetSkeleton(); },
        [](const Model& m) { (void)m.Clips(); },    [](const Model& m) { (void)m.FindClip("Idle"); },
    };
    for (std::size_t first = 0; first < std::size(uses); ++first) {
        // Declared before the model because the model's read function holds a reference to it.
        int reads = 0;
        const Model model([&reads] {
            ++reads;
            return ReadGlb("Models/Bar.glb", BentBarBytes());
        });
        EXPECT_EQ(reads, 0);
        uses[first](model);
        EXPECT_EQ(reads, 1) << "use " << first;
        for (const auto& use : uses) use(model);
        EXPECT_EQ(reads, 1) << "use " << first << " then every other";
    }
}

TEST(GlbModel, ABrokenFileLoadsAndIsRefusedOnFirstUseEachTimeItIsUsed) {
    const auto model = GlbModel("Models/Broken.glb", BarWithAMissingAccessor());
    ExpectRefusedNamingTheFile([&] { (void)model->Parts(); }, "no accessor 99");
    // A failed read leaves the model unread, so the next use throws the same error instead of
    // returning a null or empty part.
    EXPECT_FALSE(model->IsRead());
    ExpectRefusedNamingTheFile([&] { (void)model->FindPart("Bar"); }, "no accessor 99");
}

TEST(GlbModel, ReadNowReadsAtOnceAndRefusesABrokenFile) {
    const auto model = GlbModel("Models/Bar.glb", BentBarBytes());
    model->ReadNow();
    EXPECT_TRUE(model->IsRead());
    const auto broken = GlbModel("Models/Broken.glb", BarWithAMissingAccessor());
    ExpectRefusedNamingTheFile([&] { broken->ReadNow(); }, "no accessor 99");
}

// The bar with its header's little-endian word at `at` set to `value`.
std::string BarWithHeaderWord(std::size_t at, std::uint32_t value) {
    std::string bytes = BentBarBytes();
    // Writes the lowest byte first whatever the machine's byte order: the value 1 at offset 4
    // becomes 01 00 00 00.
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

// One header fault. `make` is a function so that the bytes, some of them large, are built when the
// case runs and not while the table is set up; `says` is a piece of the expected message.
struct BadHeader {
    const char* name;
    std::function<std::string()> make;
    const char* says;
};

const BadHeader kBadHeaders[] = {
    {"NotGlbAtAll", [] { return std::string("{\"asset\": 1}"); }, "no glTF header"},
    {"Empty", [] { return std::string(); }, "no glTF header"},
    {"AnotherVersion", [] { return BarWithHeaderWord(4, 1); }, "version 1"},
    {"LengthNotTheFiles", [] { return BarWithHeaderWord(8, static_cast<std::uint32_t>(BentBarBytes().size() + 4)); },
     "its header says"},
    {"Truncated", [] { return BentBarBytes().substr(0, BentBarBytes().size() / 2); }, "its header says"},
    {"LargerThanAModelMayBe",
     [] {
         // The header's length word is left alone, so this file is wrong in both size and stated
         // length. The expected text shows that the size limit is the fault reported.
         std::string bytes = BentBarBytes();
         bytes.resize(kMaxGlbBytes + 4, ' ');
         return bytes;
     },
     "more than a model may have"},
};

class GlbModelRefusesAtLoad : public ::testing::TestWithParam<BadHeader> {};

TEST_P(GlbModelRefusesAtLoad, WithAMessageNamingTheFile) {
    // Nothing is asked of the model here: making it must be enough to throw.
    ExpectRefusedNamingTheFile([] { GlbModel("Models/Broken.glb", GetParam().make()); }, GetParam().says);
}

// The row name becomes part of the test name, so it has to be letters, digits or underscores, and
// unique in the table.
INSTANTIATE_TEST_SUITE_P(Cases, GlbModelRefusesAtLoad, ::testing::ValuesIn(kBadHeaders),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace evo
