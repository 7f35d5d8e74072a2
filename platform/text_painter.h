// Texts drawn onto images glyph by glyph, from layouts made once and kept, through a painter kept open.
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

// A font as Qt draws it, with its pen and the height of one of its lines in field pixels.
struct TKeptFont {
    TFont font;
    QFont qtFont;
    QPen pen;
    std::int32_t height = 0;
    std::uint64_t lastUse = 0;
};

// One glyph (the UTF-8 bytes of one character) laid out in a face and size.
struct TKeptGlyph {
    std::string glyph;  // at most four bytes: never on the heap
    std::string face;   // as the game names it, short enough to stay off the heap too
    std::int32_t size = 0;
    QStaticText layout;
    std::int32_t advance = 0;  // whole field pixels to the next glyph, so that every glyph
                               // sits on a whole pixel and Qt keeps one picture of it
    TRect ink{};  // the field pixels its drawing may change, from the top-left of its cell
    std::uint64_t lastUse = 0;
};

// Laying out a text allocates, so texts are drawn from glyphs laid out once: a count whose
// digits change draws from the same ten layouts. Fonts and glyphs not used for longest give
// way to new ones.
class TTextPainter {
public:
    // Lays out the text's glyphs in the font where that was not done yet, and draws each once
    // onto `scratch`, so that Qt has their pixels at hand for images of its format and density.
    void Prepare(std::string_view text, const TFont& font, QImage& scratch);
    // The text's cell in field pixels: the sum of its glyphs' advances, and a line's height.
    std::int32_t Width(std::string_view text, const TFont& font);
    std::int32_t Height(const TFont& font);
    // Every field pixel that drawing the text at (x, y), on its cell, may change.
    TRect Bounds(std::string_view text, const TFont& font, std::int32_t x, std::int32_t y);
    // The text onto `image` with its top-left corner at (x, y).
    void Draw(QImage& image, std::string_view text, const TFont& font, std::int32_t x, std::int32_t y);
    // Ends painting on the image drawn on, since it may be about to go.
    void Forget();

private:
    TKeptFont& KeptFont(const TFont& font);
    TKeptGlyph& KeptGlyph(std::string_view glyph, const TKeptFont& font);
    QPainter& PainterOn(QImage& image);

    // Kept open on the image drawn on last: beginning a painter allocates.
    QPainter painter_;
    const QImage* paintedImage_ = nullptr;
    std::array<TKeptFont, 4> fonts_;
    std::array<TKeptGlyph, 64> glyphs_;
    std::uint64_t uses_ = 0;
};
