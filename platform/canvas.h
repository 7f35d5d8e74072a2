// Drawing onto a bitmap with pen, brush and font settings that stay on the canvas between calls.
#pragma once

#include <QRect>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/raster.h"
#include "platform/vocabulary.h"

class QImage;
class TTextPainter;

struct TPen {
    TColor Color = clBlack;  // lines and outlines, always one pixel wide
};

struct TBrush {
    TColor Color = clWhite;  // solid fills
};

struct TFont {
    std::string Name = "MS Sans Serif";  // see LookAlikeFont for the face it stands for
    std::int32_t Size = 8;               // points
    TColor Color = clBlack;
    bool operator==(const TFont&) const = default;
};

// Every bitmap has one; it draws onto the bitmap's pixels.
class TCanvas {
public:
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // The rectangle in the brush colour, no outline.
    void FillRect(const TRect& rect);
    // The rectangle outlined in the pen colour and filled with the brush colour.
    void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    // The ellipse inscribed in the rectangle, outlined in the pen colour, filled with the brush.
    void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    void MoveTo(std::int32_t x, std::int32_t y);
    // A line in the pen colour from the current point to (x, y), which becomes the current
    // point; the end point itself is not drawn.
    void LineTo(std::int32_t x, std::int32_t y);
    // UTF-8 text in the font, its top-left corner at (x, y), on a box of the brush colour. Its
    // glyphs blend with the box and may reach a little beyond it; while the canvas is clipped
    // the text is drawn only if its bounds meet the clip, and then the clip must hold them all.
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text);
    // Every field pixel that TextOut (x, y, text) in the font may change.
    TRect TextBounds(std::int32_t x, std::int32_t y, std::string_view text);

    // The device pixels of the bitmap that a rectangle of field pixels covers, in part or whole.
    QRect DevicePixels(const TRect& rect) const;
    // Every drawing from now on changes only the device pixels inside `devicePixels`, until
    // Unclip.
    void ClipTo(const QRect& devicePixels);
    void Unclip();
    // Lays out the characters of `text` in the font now, so that drawing them later, in any
    // order, allocates nothing at the bitmap's present density. Needs the application, which
    // the fonts come from.
    void PrepareText(std::string_view text);

private:
    friend class TBitmap;
    TCanvas();
    // Draw onto `image`, whose pixels stand for field pixels at `pixelRatio` device pixels each.
    void Attach(QImage& image, double pixelRatio);
    // The image is about to go.
    void Detach();
    // A field pixel's edge as a device pixel's edge; in the header so that it is inlined, since
    // it runs for every corner of every shape.
    int Device(std::int32_t fieldCoordinate) const {
        if (pixelRatio_ == 1.0) return fieldCoordinate;  // the same, without a rounding call
        return RoundToInt(fieldCoordinate * pixelRatio_);
    }
    void FillField(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                   TColor color);

    QImage* image_ = nullptr;
    QRect clip_;          // the device pixels drawing may change; none while unclipped
    double pixelRatio_ = 1.0;
    TRaster raster_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    TTextPainter& Texts();

    // Made at the first text, once the application (and with it the fonts) exists; its layouts
    // outlive the images the canvas draws on.
    std::unique_ptr<TTextPainter> textPainter_;
};
