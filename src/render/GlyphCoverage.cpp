#include "render/GlyphCoverage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tallymint {

int characterPixelSize(const Design &design, int index) {
  const CharacterSettings &ch = design.characters[size_t(index)];
  const double size = ch.ownSizeEnabled ? double(ch.ownSize) : design.font.size();
  if (!(size >= MinFontPixelSize)) // also NaN
    return MinFontPixelSize;
  return int(std::lround(std::min(size, double(MaxFontPixelSize))));
}

QFont characterFont(const DesignFont &baseFont, int pixelSize) {
  QFont font(baseFont.family);
  font.setPixelSize(std::clamp(pixelSize, MinFontPixelSize, MaxFontPixelSize));
  font.setBold(baseFont.bold);
  font.setItalic(baseFont.italic);
  font.setUnderline(baseFont.underline);
  font.setStrikeOut(baseFont.strikeOut);
  // The mask is read by brightness: colour fringes of sub-pixel rendering would be noise.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  // Unhinted outlines look the same whatever hinting the desktop asks for, so the program
  // and the command-line tool draw identical glyphs.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void drawGlyphCoverage(QImage &canvas, const QString &text, const QFont &font) {
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // Qt centres a single line by its natural width and by ascent + descent, and clips
  // to the canvas, which is exactly the text rectangle.
  painter.drawText(QRectF(0, 0, canvas.width(), canvas.height()),
                   Qt::AlignCenter | Qt::TextSingleLine, text);
}

const QImage &CoverageCache::coverage(int slot, const QString &text, const QFont &font,
                                      const QSize &size) {
  Entry &entry = entries_[slot];
  const QString fontKey = font.toString();
  if (!entry.canvas.isNull() && entry.canvas.size() == size && entry.text == text &&
      entry.fontKey == fontKey)
    return entry.canvas;

  const bool keep = qint64(size.width()) * size.height() <= MaxCachedCellPixels;
  entry = Entry(); // never leave a stale key beside a redrawn canvas
  QImage &canvas = keep ? entry.canvas : uncached_;
  if (canvas.size() != size)
    canvas = QImage(size, QImage::Format_ARGB32_Premultiplied);
  if (canvas.isNull())
    return canvas;
  drawGlyphCoverage(canvas, text, font);
  if (keep) {
    entry.text = text;
    entry.fontKey = fontKey;
  }
  return canvas;
}

} // namespace tallymint
