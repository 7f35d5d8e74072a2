// Texts drawn onto an image through one QPainter kept open, each laid out once and kept.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QStaticText>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas.h"

// A text with its font and colour, ready to draw again without laying it out anew.
struct TLaidOutText {
    std::string text;
    TFont font;
    QFont qtFont;
    QPen pen;
    QStaticText layout;
    std::int32_t width = 0;   // the text cell in field pixels: the advance of the text,
    std::int32_t height = 0;  // and the height of a line of the font
    std::uint64_t lastUse = 0;
};

// Keeps the few texts of recent frames (the pause text, the kill count), so that drawing them
// again allocates nothing; a new text replaces the one unused for longest.
class TTextPainter {
public:
    explicit TTextPainter(QImage& image);

    const TLaidOutText& LaidOut(std::string_view text, const TFont& font);
    void Draw(const TLaidOutText& text, std::int32_t x, std::int32_t y);

private:
    void LayOut(TLaidOutText& slot, std::string_view text, const TFont& font);

    QPainter painter_;
    std::array<TLaidOutText, 8> texts_;
    std::uint64_t uses_ = 0;
};
