#pragma once
// Calendar days (UTC) as day numbers since 1970-01-01, and their stored text.
// The text is one fixed, culture-independent form, "yyyy-MM-dd"; reading also
// accepts the locale short dates older installs stored ("M/d/yyyy",
// "dd/MM/yyyy", "dd.MM.yyyy", "yyyy/MM/dd", "d-M-yyyy").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace evo {

// The UTC day of `unixSeconds`.
std::int64_t DayOf(std::int64_t unixSeconds);
// "yyyy-MM-dd" of `day`.
std::string FormatDay(std::int64_t day);
// The day `text` names, in the stored form or an older locale form; nullopt when unreadable.
std::optional<std::int64_t> ParseDay(std::string_view text);
// Whether `text` is already in the stored form.
bool IsStoredDayForm(std::string_view text);

}  // namespace evo
