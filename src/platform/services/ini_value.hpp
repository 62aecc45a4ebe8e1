#pragma once
// How one value looks in an ini file: reals in their shortest exact form, strings in double quotes.
// Reading is forgiving (hand-edited files), writing refuses text that would not read back as written.

#include <string>
#include <string_view>

namespace velmo::services::ini {

// Space, tab and a stray carriage return around names, '=' and values are not part of them.
std::string_view trim(std::string_view text);

// The shortest text that reads back to exactly this number ("5", "1.05", "-0.25").
std::string formatReal(double value);
// The longest leading number after trimming and dropping one pair of quotes; 0 when there is none.
double parseReal(std::string_view valueText);

std::string quote(std::string_view text);
// Trims and drops one pair of surrounding double quotes.
std::string_view unquote(std::string_view valueText);

// Whether a name or string can be written on one line and read back exactly.
bool isWritableSection(std::string_view section);
bool isWritableKey(std::string_view key);
bool isWritableString(std::string_view text);

}  // namespace velmo::services::ini
