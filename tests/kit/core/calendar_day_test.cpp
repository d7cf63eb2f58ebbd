/*
 * Checks the conversion between seconds, day numbers and date texts. Days count from 1970-01-01,
 * which is day 0, so neighbouring dates differ by one. Reading accepts several layouts and gives
 * nullopt for text that is no real date, while a separate check recognises the one layout used for
 * storage.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/core/calendar_day.h"

namespace evo {
namespace {

// 2024-03-10 as a day number.
constexpr std::int64_t kMarch10 = 19792;

TEST(CalendarDay, DaysStartAtUtcMidnight) {
    EXPECT_EQ(DayOf(kMarch10 * 86400), kMarch10);
    // 86399 is the last second of the day, and one second before midnight belongs to the day
    // before.
    EXPECT_EQ(DayOf(kMarch10 * 86400 + 86399), kMarch10);
    EXPECT_EQ(DayOf(kMarch10 * 86400 - 1), kMarch10 - 1);
    EXPECT_EQ(FormatDay(kMarch10), "2024-03-10");
    EXPECT_EQ(FormatDay(0), "1970-01-01");
}

// `name` becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ParseCase {
    const char* name;
    const char* text;
    std::optional<std::int64_t> day;
};

class DayTexts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DayTexts, ReadBackToTheirDay) { EXPECT_EQ(ParseDay(GetParam().text), GetParam().day); }

// Slashes put the month first unless the first number exceeds 12, as in 25/03/2024; dots and
// dashes put the day first. February 29 is 10 days before March 10.
INSTANTIATE_TEST_SUITE_P(
    CalendarDay, DayTexts,
    ::testing::Values(ParseCase{"StoredForm", "2024-03-10", kMarch10},
                      ParseCase{"MonthFirstSlashes", "3/10/2024", kMarch10},
                      ParseCase{"InvariantSlashes", "03/10/2024", kMarch10},
                      ParseCase{"DayFirstWhenTheFirstCannotBeAMonth", "25/03/2024", kMarch10 + 15},
                      ParseCase{"DayFirstDots", "10.03.2024", kMarch10},
                      ParseCase{"DayFirstDashes", "10-3-2024", kMarch10},
                      ParseCase{"YearFirstSlashes", "2024/03/10", kMarch10},
                      ParseCase{"TwoDigitYear", "10.03.24", kMarch10},
                      ParseCase{"LeapDay", "2024-02-29", kMarch10 - 10},
                      ParseCase{"NoSuchDay", "2023-02-29", std::nullopt},
                      ParseCase{"NoSuchMonth", "13.13.2024", std::nullopt},
                      ParseCase{"MixedSeparators", "10.03/2024", std::nullopt},
                      ParseCase{"Words", "NoDate", std::nullopt},
                      ParseCase{"Empty", "", std::nullopt},
                      ParseCase{"TwoParts", "03/2024", std::nullopt}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(CalendarDay, OnlyTheFixedFormIsTheStoredForm) {
    EXPECT_TRUE(IsStoredDayForm("2024-03-10"));
    // ParseDay() and this check differ: the stored form needs the month padded to two digits.
    EXPECT_FALSE(IsStoredDayForm("2024-3-10"));
    EXPECT_FALSE(IsStoredDayForm("3/10/2024"));
}

}  // namespace
}  // namespace evo
