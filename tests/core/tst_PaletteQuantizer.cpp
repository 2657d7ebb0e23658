// Palette exports keep what is transparent transparent at every palette size: PNG8 and GIF
// map every pixel of alpha 0 to one entry of alpha 0, an 8-bit BMP keeps the page colour
// exactly where the design is transparent, and no opaque pixel becomes transparent. The
// export dialog's preview is made of the same pixels.

#include "export/CounterExport.h"
#include "export/ImageTypes.h"
#include "export/LayoutExport.h"
#include "export/PaletteQuantizer.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QGuiApplication>
#include <QTest>

#include <malloc.h>

using namespace tallymint;

namespace {

constexpr ArgbColor Matte = 0xFF20C040; // no colour of the design

/// A red-to-blue gradient fill with a dark outline over `background`: edges of partial alpha
/// and more colours than a small palette holds.
Design designOn(ArgbColor background) {
  Design design = resetDesign(QStringLiteral("DejaVu Sans"));
  design.backgroundBaseColor = background;
  design.backgroundAddedColor = background;
  design.textFillMode = 1;
  design.textBaseColor = 0xFFFF0000;
  design.textAddedColor = 0xFF0000FF;
  design.outlineColor = 0xFF202020;
  design.outlineThickness = 1;
  return design;
}

} // namespace

class TestPaletteQuantizer : public QObject {
  Q_OBJECT
private slots:
  void transparencySurvivesEveryPaletteSize_data() {
    QTest::addColumn<ArgbColor>("background");
    QTest::addColumn<int>("colours");
    const std::pair<const char *, ArgbColor> backgrounds[] = {
        {"transparent", 0}, {"half-transparent", 0x80336699}, {"opaque", 0xFF336699}};
    for (const auto &[name, background] : backgrounds)
      for (int colours : {2, 4, 8, 16, 256})
        QTest::addRow("%s background, %d colours", name, colours) << background << colours;
  }
  void transparencySurvivesEveryPaletteSize() {
    QFETCH(ArgbColor, background);
    QFETCH(int, colours);
    DesignRenderer renderer;
    renderer.render(designOn(background));
    QVERIFY(renderer.problem().isEmpty());
    const QImage source = composeCounterImage(renderer, CounterFormat::ZelkoN);
    ExportOptions options;
    options.colours = colours;
    options.matte = Matte;

    const QImage png8 = prepareImage(source, ExportImageType::Png8, options);
    const QImage gif = prepareImage(source, ExportImageType::Gif, options);
    const QImage bmp = prepareImage(flattenOnMatte(source, Matte), ExportImageType::Bmp, options);
    for (const QImage *image : {&png8, &gif, &bmp}) {
      QCOMPARE(image->format(), QImage::Format_Indexed8);
      QVERIFY(image->colorCount() <= colours);
    }
    int gifTransparent = -1;
    for (int i = 0; i < gif.colorCount(); ++i)
      if (qAlpha(gif.color(i)) == 0) {
        QCOMPARE(gifTransparent, -1); // one transparent entry
        gifTransparent = i;
      }

    int transparentPixels = 0;
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < source.width(); ++x) {
        const int alpha = qAlpha(source.pixel(x, y));
        const QRgb written = png8.pixel(x, y);
        if (alpha == 0) {
          ++transparentPixels;
          QCOMPARE(qAlpha(written), 0);
          QCOMPARE(gif.pixelIndex(x, y), gifTransparent);
          QCOMPARE(bmp.pixel(x, y), Matte);
        } else {
          QVERIFY(gif.pixelIndex(x, y) != gifTransparent);
        }
        if (alpha == 255)
          QVERIFY2(qAlpha(written) != 0, qPrintable(QStringLiteral("opaque pixel %1,%2 made "
                                                                   "transparent")
                                                        .arg(x)
                                                        .arg(y)));
      }
    QCOMPARE(transparentPixels > 0, background == 0);
  }

  void aLargeImageLeavesNothingAllocatedBehind() {
    // Above about 4 million pixels the quantiser library keeps a buffer of 32 bytes a column
    // that destroying its objects does not free (67,600 bytes here); every export of that size
    // would lose it. The sanitizer build's leak check sees it at exit; the heap's own count
    // sees it here, in any build without a sanitizer's allocator.
    QImage image(2100, 2100, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, y, qRgba(x * 7, y * 3, (x ^ y) & 255, 255));
    quantizeToPalette(image, 256, std::nullopt); // the first may set up what later ones reuse
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 3; ++i)
      QCOMPARE(quantizeToPalette(image, 256, std::nullopt).colorCount(), 256);
    const size_t after = mallinfo2().uordblks;
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator keeps its own count; its leak check covers this");
#endif
    // Some 6 KB of the heap's own bookkeeping; the lost buffers were 100 KB and more.
    QVERIFY2(after < before + 40000,
             qPrintable(QStringLiteral("%1 bytes more in use after three quantisations")
                            .arg(qint64(after) - qint64(before))));
  }

  void previewShowsThePageWhereTheDesignIsTransparent() {
    DesignRenderer renderer;
    renderer.render(designOn(0));
    const QImage source = composeCounterImage(renderer, CounterFormat::ZelkoN);
    for (ExportImageType type : {ExportImageType::Png8, ExportImageType::Gif}) {
      ExportOptions options;
      options.layout = ExportLayout::Strip15;
      options.imageType = type;
      options.colours = 4;
      options.matte = Matte;
      const QImage preview = exportPreview(buildExport(renderer, options), Matte);
      for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
          if (qAlpha(source.pixel(x, y)) == 0)
            QCOMPARE(preview.pixel(x, y), Matte);
    }
  }
};

QTEST_MAIN(TestPaletteQuantizer)
#include "tst_PaletteQuantizer.moc"
