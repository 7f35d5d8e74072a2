// The mouse buttons and the report's answers, each at the place of its code in files, so that
// writing and reading a code go by one table.
#include "replay/codes.h"

#include <algorithm>
#include <cstddef>

namespace {

// Do not reorder: files store these places.
constexpr TMouseButton Buttons[MouseButtonCodes] = {TMouseButton::mbLeft, TMouseButton::mbRight,
                                                    TMouseButton::mbMiddle};
constexpr TReportAnswer Answers[ReportAnswerCodes] = {TReportAnswer::Yes, TReportAnswer::No,
                                                      TReportAnswer::Closed};

template <typename T, std::size_t Size>
std::uint8_t CodeIn(const T (&table)[Size], T value) {
    return static_cast<std::uint8_t>(std::find(table, table + Size, value) - table);
}

}  // namespace

std::uint8_t MouseButtonCode(TMouseButton button) { return CodeIn(Buttons, button); }

TMouseButton MouseButtonOf(std::uint8_t code) { return Buttons[code % MouseButtonCodes]; }

std::uint8_t ReportAnswerCode(TReportAnswer answer) { return CodeIn(Answers, answer); }

TReportAnswer ReportAnswerOf(std::uint8_t code) { return Answers[code % ReportAnswerCodes]; }
