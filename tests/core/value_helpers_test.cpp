/*
 * Pins down the small value helpers: time text, shuffling, copying arrays without an element or
 * without disabled scripts, and arrays as JSON text. The shuffles of longer arrays use generators
 * with a fixed seed, so their results repeat from run to run. The in-place shuffle is told from
 * the copying one by the address it returns, and the copying one by a source that stays as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/json_utility_array.h"
#include "core/qz_array_extensions.h"
#include "core/qz_float_extensions.h"
#include "engine/core/scene.h"

namespace evo {
namespace {

struct TimeCase {
    float seconds;
    const char* text;
};

class ToStringTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ToStringTime, FormatsWholeMinutesAndSeconds) {
    EXPECT_EQ(QzFloatExtensions::ToStringTime(GetParam().seconds), GetParam().text);
}

// Fractions are dropped, not rounded: 65.9 becomes 65, which is 1 minute and 5 seconds. Minutes
// grow past two digits instead of rolling into hours. For -65 both parts carry the sign, as
// integer division gives -1 and the remainder -5.
INSTANTIATE_TEST_SUITE_P(Seconds, ToStringTime,
                         ::testing::Values(TimeCase{65.9f, "01:05"}, TimeCase{6000, "100:00"}, TimeCase{0, "00:00"},
                                           TimeCase{59.99f, "00:59"}, TimeCase{600, "10:00"},
                                           TimeCase{-65, "-01:-05"}, TimeCase{std::nanf(""), "00:00"}));

TEST(ToStringTime, OutOfRangeSecondsAreClampedNotUndefined) {
    // 2147483648 is 2^31, one more than a 32-bit int holds, so both inputs lie past the range and
    // must give the same text.
    EXPECT_EQ(QzFloatExtensions::ToStringTime(1e30f), QzFloatExtensions::ToStringTime(2147483648.0f));
}

TEST(RandomSelf, GivesEveryOrderEquallyOften) {
    // A biased swap range (j over the whole array, or j < i only) skews or drops orders.
    Random random(42);
    std::map<std::vector<int>, int> seen;
    constexpr int kShuffles = 6000;
    for (int n = 0; n < kShuffles; ++n) {
        std::vector<int> a{0, 1, 2};
        QzArrayExtensions::RandomSelf(a, random);
        ++seen[a];
    }
    // Three distinct elements have 3! = 6 orders.
    ASSERT_EQ(seen.size(), 6u);
    // Each order is expected 6000 / 6 = 1000 times; chance alone gives a standard deviation of
    // about 29, far inside the 150 allowed.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kShuffles / 6, 150);
}

TEST(RandomSelf, ShufflesInPlaceAndReturnsTheSameArray) {
    Random random(7);
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int>& result = QzArrayExtensions::RandomSelf(a, random);
    EXPECT_EQ(&result, &a);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(RandomCopy, LeavesTheSourceAlone) {
    Random random(3);
    const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> copy = QzArrayExtensions::Random(source, random);
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The source is ascending, so the sorted copy equals it just when no element was lost or
    // doubled.
    std::sort(copy.begin(), copy.end());
    EXPECT_EQ(copy, source);
}

TEST(RandomSelf, EmptyAndSingleArraysAreFine) {
    std::vector<int> none;
    std::vector<int> one{9};
    QzArrayExtensions::RandomSelf(none);
    QzArrayExtensions::RandomSelf(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{9});
}

struct RemoveAtCase {
    std::size_t index;
    std::vector<int> expected;
};

class RemoveAt : public ::testing::TestWithParam<RemoveAtCase> {};

TEST_P(RemoveAt, CopiesWithoutTheElement) {
    const std::vector<int> source{1, 2, 3};
    EXPECT_EQ(QzArrayExtensions::RemoveAt(source, GetParam().index), GetParam().expected);
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(Indexes, RemoveAt,
                         ::testing::Values(RemoveAtCase{0, {2, 3}}, RemoveAtCase{1, {1, 3}}, RemoveAtCase{2, {1, 2}}));

TEST(RemoveAt, AnIndexPastTheEndIsAnError) {
    // Index 3 equals the size, the first one out of range.
    EXPECT_THROW(QzArrayExtensions::RemoveAt(std::vector<int>{1, 2, 3}, 3), IndexError);
    EXPECT_THROW(QzArrayExtensions::RemoveAt(std::vector<int>{}, 0), IndexError);
}

class Toggle : public Script {
    EVO_TYPE(Toggle)
};

TEST(RemoveDisable, KeepsEnabledScriptsInOrder) {
    Scene scene;
    std::vector<Toggle*> all;
    for (int i = 0; i < 4; ++i) all.push_back(&scene.CreateObject("T" + std::to_string(i)).AddComponent<Toggle>());
    all[1]->SetEnabled(false);
    all[3]->SetEnabled(false);
    EXPECT_EQ(QzArrayExtensions::RemoveDisable(all), (std::vector<Toggle*>{all[0], all[2]}));
    std::vector<Ref<Toggle>> refs(all.begin(), all.end());
    EXPECT_EQ(QzArrayExtensions::RemoveDisable(refs).size(), 2u);
    all.push_back(nullptr);
    // A null entry raises an error instead of being dropped like a disabled script.
    EXPECT_THROW(QzArrayExtensions::RemoveDisable(all), DeadReferenceError);
}

TEST(JsonUtilityArray, GivesTheBareArrayTextAndReadsItBack) {
    EXPECT_EQ(JsonUtilityArray::ToJson(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(JsonUtilityArray::FromJson<int>("[1,2]"), (std::vector<int>{1, 2}));
    const std::vector<std::string> words{"a \"quoted\" word", "}"};
    EXPECT_EQ(JsonUtilityArray::FromJson<std::string>(JsonUtilityArray::ToJson(words)), words);
    EXPECT_EQ(JsonUtilityArray::ToJson(std::vector<int>{}), "[]");
}

TEST(JsonUtilityArray, RejectsTextThatIsNotAnArrayOfTheType) {
    // The third text, pasted into a {"data": ...} wrapper, would close it early and open a second
    // one; the last is a well-formed array of the wrong type.
    for (const char* text : {"", "{\"data\":[1]}", "[1]}, {\"data\":[2]", "[1,", "[\"a\"]"}) {
        EXPECT_THROW(JsonUtilityArray::FromJson<int>(text), ContentError) << text;
    }
}

}  // namespace
}  // namespace evo
