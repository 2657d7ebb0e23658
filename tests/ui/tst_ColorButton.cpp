/*
 * Checks ColorButton on its own. Each setColor call must be reported through valueChanged after
 * the new colour is stored, and a click must be reported only as a click. The painting tests grab
 * the button into an ARGB32 image and probe single pixels. They compare each pixel with a colour
 * worked out by the local helpers, which allow one unit of rounding per channel. The last test
 * puts the button in a window beside a plain push button, so keyboard focus can be moved onto it,
 * then checks that the pressed and focused looks differ while the swatch stays the same.
 */
#include "controls/CheckerPattern.h"
#include "controls/ColorButton.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
/// Channels may differ by one unit where a translucent colour is blended.
bool nearlyEqual(QRgb a, QRgb b) {
  // Compares all four channels, alpha included; a difference of exactly one passes, a difference
  // of two fails.
  return qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 &&
         qAbs(qBlue(a) - qBlue(b)) <= 1 && qAbs(qAlpha(a) - qAlpha(b)) <= 1;
}

// Blends an unpremultiplied top colour onto an opaque one using the top's alpha, rounding to
// nearest through the +127. The result is always opaque because qRgb sets alpha 255. Example: a
// channel of 255 at alpha 128 over 0 gives (255*128 + 0 + 127) / 255 = 128.
QRgb over(QRgb top, QRgb below) {
  const int a = qAlpha(top);
  auto mix = [a](int t, int b) { return (t * a + b * (255 - a) + 127) / 255; };
  return qRgb(mix(qRed(top), qRed(below)), mix(qGreen(top), qGreen(below)),
              mix(qBlue(top), qBlue(below)));
}

// Renders the button into a pixmap and fixes the format, so pixel() returns unpremultiplied ARGB
// values that compare directly with QRgb constants.
QImage buttonFace(ColorButton &button) {
  return button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class TestColorButton : public QObject {
  Q_OBJECT
private slots:
  void everyAssignmentIsReported_data() {
    QTest::addColumn<QRgb>("first");
    QTest::addColumn<QRgb>("second");
    // A repeat of the same colour, opaque or fully transparent, must be reported again rather than
    // filtered out; the last row checks that odd translucent bytes come back unchanged.
    QTest::newRow("a different colour") << QRgb(0xFFFFFFFF) << QRgb(0xFFADD8E6);
    QTest::newRow("the same colour again") << QRgb(0xFFFF0000) << QRgb(0xFFFF0000);
    QTest::newRow("fully transparent, twice") << QRgb(0) << QRgb(0);
    QTest::newRow("translucent kept to the bit") << QRgb(0x01020304) << QRgb(0x7F80FE01);
  }
  void everyAssignmentIsReported() {
    QFETCH(QRgb, first);
    QFETCH(QRgb, second);
    ColorButton button;
    QList<QRgb> seen;
    QList<QRgb> held; // what the button holds when it reports
    // Records both the signal's argument and the button's stored colour at the moment of the
    // report, so the second comparison fails if the signal goes out before setColor stores the
    // colour.
    connect(&button, &ColorButton::valueChanged, [&](QRgb color) {
      seen << color;
      held << button.color();
    });
    button.setColor(first);
    button.setColor(second);
    QCOMPARE(seen, (QList<QRgb>{first, second}));
    QCOMPARE(held, seen);
  }

  void clickIsReportedAsClickNotAsChange() {
    ColorButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &ColorButton::clicked);
    QSignalSpy changes(&button, &ColorButton::valueChanged);
    // A click must emit clicked once and no valueChanged, and must leave the button at its fixed
    // face size.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(button.size(), ColorButton::FaceSize);
  }

  void swatchShowsColourOverCheckerboard_data() {
    // The swatch lies at (6, 5)-(58, 16); its outline takes the outer pixel ring and the
    // 8 x 8 checkerboard starts at its top-left corner.
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QRgb>("expected");
    const QRgb grey = ColorButtonCheckerGrey;
    const QRgb white = CheckerWhite;
    const QRgb outline = ColorButton::SwatchOutline;
    // With squares four pixels wide counted from (6, 5), the point (7, 6) lies in the first
    // square. (10, 6) and (7, 9) lie one square to the right or below it, and (15, 14) two squares
    // along each way, so the colours alternate as the rows list.
    QTest::newRow("transparent shows grey at a tile's top-left") << QRgb(0) << QPoint(7, 6) << grey;
    QTest::newRow("transparent shows white at a tile's top-right")
        << QRgb(0) << QPoint(10, 6) << white;
    QTest::newRow("transparent shows white at a tile's bottom-left")
        << QRgb(0) << QPoint(7, 9) << white;
    QTest::newRow("transparent shows grey at a tile's bottom-right")
        << QRgb(0) << QPoint(10, 9) << grey;
    QTest::newRow("the next tile starts grey again") << QRgb(0) << QPoint(15, 14) << grey;
    QTest::newRow("opaque red covers the checkerboard")
        << QRgb(0xFFFF0000) << QPoint(10, 9) << QRgb(0xFFFF0000);
    // Expected values for translucent colours come from over(), and the pixel check allows one
    // unit per channel for the renderer's own rounding.
    QTest::newRow("half-transparent blue over grey")
        << QRgb(0x800000FF) << QPoint(7, 6) << over(0x800000FF, grey);
    QTest::newRow("half-transparent blue over white")
        << QRgb(0x800000FF) << QPoint(10, 6) << over(0x800000FF, white);
    QTest::newRow("outline at the swatch's top-left")
        << QRgb(0xFF000000) << QPoint(6, 5) << outline;
    QTest::newRow("outline at the swatch's bottom-right")
        << QRgb(0xFF000000) << QPoint(58, 16) << outline;
    QTest::newRow("outline over a transparent colour") << QRgb(0) << QPoint(30, 16) << outline;
  }
  void swatchShowsColourOverCheckerboard() {
    QFETCH(QRgb, color);
    QFETCH(QPoint, probe);
    QFETCH(QRgb, expected);
    ColorButton button;
    button.setColor(color);
    const QImage face = buttonFace(button);
    // The grab must be exactly FaceSize, so every probe point lies inside the image.
    QCOMPARE(face.size(), ColorButton::FaceSize);
    const QRgb pixel = face.pixel(probe);
    QVERIFY2(nearlyEqual(pixel, expected),
             qPrintable(QStringLiteral("%1 instead of %2").arg(pixel, 8, 16).arg(expected, 8, 16)));
  }

  void faceAroundTheSwatchIsTheButtonLook() {
    // Outside the inset the platform's button face shows, never the colour.
    ColorButton button;
    button.setColor(0xFFFF0000);
    const QImage face = buttonFace(button);
    // One probe lies to the left, one above, one to the right and one below the swatch; opaque red
    // would show at any of them if the colour spread past the inset.
    for (const QPoint probe : {QPoint(3, 11), QPoint(32, 2), QPoint(61, 11), QPoint(32, 19)})
      QVERIFY2(face.pixel(probe) != 0xFFFF0000,
               qPrintable(QStringLiteral("at %1,%2").arg(probe.x()).arg(probe.y())));
  }

  void pressedAndFocusedLooksDifferFromNormal() {
    QWidget window;
    auto *before = new QPushButton(QStringLiteral("before"), &window);
    auto *button = new ColorButton(&window);
    button->move(0, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Focus starts on the other button, so the normal image has no focus look.
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    const QImage normal = buttonFace(*button);
    button->setDown(true);
    const QImage pressed = buttonFace(*button);
    // Releasing before the Tab keeps the pressed look out of the focused image.
    button->setDown(false);
    // Styles draw the focus look once the keyboard has moved the focus.
    QTest::keyClick(&window, Qt::Key_Tab);
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = buttonFace(*button);
    QVERIFY(pressed != normal);
    QVERIFY(focused != normal);
    // The swatch itself does not change with the state.
    const QRect swatch = button->swatchRect();
    // Only pressed and normal are compared over the swatch; the focused image is checked just for
    // differing from normal.
    QCOMPARE(pressed.copy(swatch), normal.copy(swatch));
  }
};

// Creates the QApplication and runs each private slot as a test.
QTEST_MAIN(TestColorButton)
#include "tst_ColorButton.moc"
