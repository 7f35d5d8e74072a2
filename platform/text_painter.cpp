// Texts drawn onto images glyph by glyph, from layouts made once and kept, through a painter kept open.
#include "platform/text_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>

#include "platform/color.h"
#include "platform/desktop/fonts.h"
#include "platform/qt_string.h"
#include "platform/vocabulary.h"

namespace {

// The UTF-8 bytes of the character that starts `text`.
std::string_view FirstGlyph(std::string_view text) {
    // Through unsigned char, because a plain char may be signed and a lead byte above 0x7F would
    // then compare as negative. The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE4 gives 3. A stray
    // continuation byte counts as one, and substr stops at the end of a text cut short.
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, length);
}

// Each glyph takes at least one byte, so the loop ends on malformed text too.
template <typename Visit>
void ForEachGlyph(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::string_view glyph = FirstGlyph(text);
        visit(glyph);
        text.remove_prefix(glyph.size());
    }
}

// Slots not yet used have lastUse 0, so they are filled before anything kept is replaced.
template <typename TKept, std::size_t Size>
TKept& LeastRecentlyUsed(std::array<TKept, Size>& kept) {
    return *std::min_element(kept.begin(), kept.end(),
                             [](const TKept& a, const TKept& b) { return a.lastUse < b.lastUse; });
}

}  // namespace

// The reference names a slot that a later call may refill for another font. KeptGlyph leaves the
// fonts alone, so callers can hold it through a loop over glyphs.
TKeptFont& TTextPainter::KeptFont(const TFont& font) {
    ++uses_;
    for (TKeptFont& kept : fonts_) {
        // A lastUse of 0 marks an empty slot, whose default font must not pass for a match.
        if (kept.lastUse != 0 && kept.font == font) {
            kept.lastUse = uses_;
            return kept;
        }
    }
    TKeptFont& slot = LeastRecentlyUsed(fonts_);
    slot.font = font;
    slot.qtFont = LookAlikeFont(font.Name, font.Size);
    slot.pen = QPen(ToQColor(font.Color));
    slot.height = QFontMetrics(slot.qtFont).height();
    slot.lastUse = uses_;
    return slot;
}

// Colour is not part of the key: the pen is set when drawing, so one layout serves a face and size
// in every colour.
TKeptGlyph& TTextPainter::KeptGlyph(std::string_view glyph, const TKeptFont& font) {
    ++uses_;
    for (TKeptGlyph& kept : glyphs_) {
        if (kept.lastUse != 0 && kept.glyph == glyph && kept.size == font.font.Size &&
            kept.face == font.font.Name) {
            kept.lastUse = uses_;
            return kept;
        }
    }
    TKeptGlyph& slot = LeastRecentlyUsed(glyphs_);
    slot.glyph = glyph;
    slot.face = font.font.Name;
    slot.size = font.font.Size;
    slot.layout = QStaticText(ToQString(glyph));
    slot.layout.setTextFormat(Qt::PlainText);
    slot.layout.setPerformanceHint(QStaticText::AggressiveCaching);
    // Laid out here with the font, since the size read next depends on it.
    slot.layout.prepare(QTransform(), font.qtFont);
    slot.advance = RoundToInt(slot.layout.size().width());
    // The glyph's ink from its baseline, a pixel wider all round for the blended edge.
    const QFontMetrics metrics(font.qtFont);
    const QRect ink = metrics.boundingRect(ToQString(glyph));
    const std::int32_t baseline = metrics.ascent();
    // Qt measures ink from the baseline, upwards negative; adding the ascent counts it from the
    // cell's top. With ascent 12 and ink at left 1, top -9, 6 wide and 9 high, this gives {0, 2,
    // 8, 13}, right and bottom exclusive.
    slot.ink = {ink.left() - 1, baseline + ink.top() - 1, ink.left() + ink.width() + 1,
                baseline + ink.top() + ink.height() + 1};
    slot.lastUse = uses_;
    return slot;
}

void TTextPainter::Prepare(std::string_view text, const TFont& font, QImage& scratch) {
    const TKeptFont& kept = KeptFont(font);
    QPainter painter(&scratch);
    painter.setFont(kept.qtFont);
    painter.setPen(kept.pen);
    ForEachGlyph(text, [&](std::string_view glyph) {
        painter.drawStaticText(QPointF(0, 0), KeptGlyph(glyph, kept).layout);
    });
}

std::int32_t TTextPainter::Width(std::string_view text, const TFont& font) {
    const TKeptFont& kept = KeptFont(font);
    std::int32_t width = 0;
    ForEachGlyph(text, [&](std::string_view glyph) { width += KeptGlyph(glyph, kept).advance; });
    return width;
}

std::int32_t TTextPainter::Height(const TFont& font) { return KeptFont(font).height; }

TRect TTextPainter::Bounds(std::string_view text, const TFont& font, std::int32_t x, std::int32_t y) {
    const TKeptFont& kept = KeptFont(font);
    TRect bounds{x, y, x, y + kept.height};
    std::int32_t left = x;
    ForEachGlyph(text, [&](std::string_view glyph) {
        const TKeptGlyph& laidOut = KeptGlyph(glyph, kept);
        bounds.Left = std::min(bounds.Left, left + laidOut.ink.Left);
        bounds.Top = std::min(bounds.Top, y + laidOut.ink.Top);
        bounds.Right = std::max(bounds.Right, left + laidOut.ink.Right);
        bounds.Bottom = std::max(bounds.Bottom, y + laidOut.ink.Bottom);
        left += laidOut.advance;
    });
    // A trailing space advances without ink, so the cell's full width is included separately.
    bounds.Right = std::max(bounds.Right, left);
    return bounds;
}

// Images are told apart by address alone, so Forget must come before the painted image goes.
QPainter& TTextPainter::PainterOn(QImage& image) {
    if (paintedImage_ != &image) {
        Forget();
        painter_.begin(&image);
        paintedImage_ = &image;
    }
    return painter_;
}

void TTextPainter::Draw(QImage& image, std::string_view text, const TFont& font, std::int32_t x,
                        std::int32_t y) {
    QPainter& painter = PainterOn(image);
    const TKeptFont& kept = KeptFont(font);
    // Setting even an equal font makes QPainter copy it; only a different one is set.
    if (painter.font() != kept.qtFont) painter.setFont(kept.qtFont);
    painter.setPen(kept.pen);
    std::int32_t left = x;
    ForEachGlyph(text, [&](std::string_view glyph) {
        const TKeptGlyph& laidOut = KeptGlyph(glyph, kept);
        painter.drawStaticText(QPointF(left, y), laidOut.layout);
        left += laidOut.advance;
    });
}

void TTextPainter::Forget() {
    // Ending a painter that is not active makes Qt warn; with this check Forget may be called at
    // any time.
    if (painter_.isActive()) painter_.end();
    paintedImage_ = nullptr;
}
