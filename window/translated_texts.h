// The rules' Russian texts in the player's language, where the installed catalogue has them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The report as the catalogues know it: the rules' words, with %n for the kills and %1 for the
// share of rounds that hit.
extern const char* const ReportSource;

// The help box's caption or text, UTF-8 with CR LF line breaks like the Russian.
std::string TranslatedHelp(std::string_view russian);
// The report with its numbers in the catalogue's words; without a catalogue the rules' Russian
// as it stands.
std::string TranslatedReport(std::string_view russian, std::int32_t killCount,
                             std::int32_t hitPercent);
