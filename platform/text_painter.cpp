// Texts drawn onto an image through one QPainter kept open, each laid out once and kept.
#include "platform/text_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/vocabulary.h"

TTextPainter::TTextPainter(QImage& image) : painter_(&image) {}

const TLaidOutText& TTextPainter::LaidOut(std::string_view text, const TFont& font) {
    ++uses_;
    for (TLaidOutText& kept : texts_) {
        if (kept.lastUse != 0 && kept.text == text && kept.font == font) {
            kept.lastUse = uses_;
            return kept;
        }
    }
    TLaidOutText& oldest = *std::min_element(
        texts_.begin(), texts_.end(),
        [](const TLaidOutText& a, const TLaidOutText& b) { return a.lastUse < b.lastUse; });
    LayOut(oldest, text, font);
    return oldest;
}

void TTextPainter::LayOut(TLaidOutText& slot, std::string_view text, const TFont& font) {
    slot.text = text;
    slot.font = font;
    slot.qtFont = LookAlikeFont(font.Name, font.Size);
    slot.pen = QPen(ToQColor(font.Color));
    slot.layout = QStaticText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    slot.layout.setTextFormat(Qt::PlainText);
    slot.layout.setPerformanceHint(QStaticText::AggressiveCaching);
    slot.layout.prepare(QTransform(), slot.qtFont);
    slot.width = RoundToInt(slot.layout.size().width());
    slot.height = QFontMetrics(slot.qtFont).height();
    slot.lastUse = uses_;
}

void TTextPainter::Draw(const TLaidOutText& text, std::int32_t x, std::int32_t y) {
    // Setting even an equal font makes QPainter copy it; only a different one is set.
    if (painter_.font() != text.qtFont) painter_.setFont(text.qtFont);
    painter_.setPen(text.pen);
    painter_.drawStaticText(QPointF(x, y), text.layout);
}
