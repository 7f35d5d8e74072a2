// The mouse buttons and the report's answers as a recording's files store them, one table for
// each in both directions.
#pragma once

#include <cstdint>

#include "game/window_services.h"
#include "platform/vocabulary.h"

// How many codes each has: left, right and middle; Yes, No and closed.
inline constexpr std::uint8_t MouseButtonCodes = 3;
inline constexpr std::uint8_t ReportAnswerCodes = 3;

std::uint8_t MouseButtonCode(TMouseButton button);
TMouseButton MouseButtonOf(std::uint8_t code);
std::uint8_t ReportAnswerCode(TReportAnswer answer);
TReportAnswer ReportAnswerOf(std::uint8_t code);
