/*
 * Checks ColorChooser, the popup that edits a ColorButton's colour, in two settings. Most tests
 * run it alone over Harness, whose two buttons log each colour they are given and open the chooser
 * on a click; init builds a new chooser and harness for every test, and cleanup removes them.
 * Later tests use ProgramFixture, a MainWindow on a design document. There each user change must
 * write the bound design field once, re-render only the strip that shows it, and leave at most one
 * undo step per session. The last tests try ColorPanel, HexColorEdit and ComboTrackBar alone.
 */
#include "BaseSettingsPanel.h"
#include "ColorChooser.h"
#include "DesignText.h"
#include "FontSettingsPanel.h"
#include "MainWindow.h"
#include "RecordingErrorReporter.h"
#include "WidgetByName.h"
#include "controls/ColorBox.h"
#include "controls/ColorButton.h"
#include "controls/ColorListBox.h"
#include "controls/ColorPanel.h"
#include "controls/ComboTrackBar.h"
#include "controls/CommitLineEdit.h"
#include "controls/FilledRectangle.h"
#include "controls/HexColorEdit.h"
#include "document/DesignDocument.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QScreen>
#include <QTest>

#include <memory>

using Colors = QList<QRgb>;
using tallymint::ArgbColor;
using tallymint::Design;

/// Stands in for a settings panel: two colour buttons in a group, each logging every colour
/// it is given, and opening the chooser on a click as the panels do.
class Harness : public QWidget {
public:
  ColorButton *first;
  ColorButton *second;
  // Each colour a button reports, in order; tests clear the logs so that only what follows is
  // counted.
  Colors firstLog;
  Colors secondLog;

  // The buttons sit in a child group, so their lower-left corners, where the chooser opens, are
  // mapped through two parents to global coordinates.
  explicit Harness(ColorChooser &chooser) {
    setGeometry(120, 90, 300, 200);
    auto *group = new QWidget(this);
    group->setGeometry(16, 118, 153, 123);
    first = new ColorButton(group);
    first->move(72, 59);
    second = new ColorButton(group);
    second->move(72, 91);
    for (auto [button, log] : {std::pair{first, &firstLog}, std::pair{second, &secondLog}}) {
      connect(button, &ColorButton::valueChanged, this,
              [button, log] { log->append(button->color()); });
      // The chooser is captured by reference and must outlive the harness, which is why cleanup
      // resets the harness first.
      connect(button, &ColorButton::clicked, this, [button, &chooser] { chooser.edit(button); });
    }
  }
};

/// The chooser as the program runs it: a main window on a design document, whose panels bind
/// their colour buttons to the design and open the window's own chooser. Each strip's renders
/// are counted from the moment the fixture is made.
struct ProgramFixture {
  // Members are built in declaration order. The window needs the document and error reporter
  // declared before it, and the chooser pointer and render spies need the window.
  RecordingErrorReporter errors;
  tallymint::DesignDocument document{tallymint::resetDesign(tallymint::defaultInterfaceFace())};
  MainWindow window{&document, errors};
  ColorChooser *chooser = window.colorChooser();
  // The spies count from construction, so showing the window may already have rendered; tests
  // clear them after opening the chooser.
  QSignalSpy backgroundRenders{window.renderer(),
                               &tallymint::DesignRenderer::backgroundStripChanged};
  QSignalSpy textRenders{window.renderer(), &tallymint::DesignRenderer::textStripChanged};

  /// A colour button of the window, the design value it is bound to and the undo step its
  /// chooser session leaves.
  struct Bound {
    ColorButton *button = nullptr;
    // Points to the Design member the button edits; it is used to read that field and to set it in
    // a copied Design.
    ArgbColor Design::*field = nullptr;
    bool background = false; // else the text strip shows it
    QString stepName;
  };
  // Any string not matched by the first four tests falls through to the outline colour button, so
  // "outline" selects it by default.
  Bound bound(const QString &which) const {
    const auto *base = window.findChild<QWidget *>(QStringLiteral("baseSettingsPanel"));
    FontSettingsPanel *font = window.fontSettingsPanel;
    // An undo step name is a group label and an item label joined by a space, which is how each
    // session's step is expected to be named.
    const auto backgroundStep = [](const UiText &item) {
      return QStringLiteral("%1 %2").arg(ImageBaseSettingTexts::BGColor.text(), item.text());
    };
    const auto fontStep = [](const UiText &group, const UiText &item) {
      return QStringLiteral("%1 %2").arg(group.text(), item.text());
    };
    namespace F = ImageFontSettingTexts;
    if (which == QLatin1String("background base"))
      return {base->findChild<ColorButton *>(QStringLiteral("gradientBaseColorButton")),
              &Design::backgroundBaseColor, true, backgroundStep(ImageBaseSettingTexts::BaseColor)};
    if (which == QLatin1String("background added"))
      return {base->findChild<ColorButton *>(QStringLiteral("gradientAddColorButton")),
              &Design::backgroundAddedColor, true, backgroundStep(ImageBaseSettingTexts::AddColor)};
    if (which == QLatin1String("text base"))
      return {widget<ColorButton>(font, "gradientBaseColorButton"), &Design::textBaseColor, false,
              fontStep(F::FontColor, F::BaseColor)};
    if (which == QLatin1String("text added"))
      return {widget<ColorButton>(font, "gradientAddColorButton"), &Design::textAddedColor, false,
              fontStep(F::FontColor, F::AddColor)};
    return {widget<ColorButton>(font, "outlineColorButton"), &Design::outlineColor, false,
            fontStep(F::OuterLine, F::OuterLineColor)};
  }
  // qFatal stops the whole run, not just the current test, when the control is missing.
  template <typename T> T *part(const char *name) const {
    T *found = chooser->findChild<T *>(QString::fromLatin1(name));
    if (!found)
      qFatal("no control %s", name);
    return found;
  }

  /// The preview shows exactly what a renderer that never saw an earlier design draws.
  bool previewIsFresh() const {
    tallymint::DesignRenderer fresh;
    fresh.render(document.design());
    return window.renderer()->backgroundStrip() == fresh.backgroundStrip() &&
           window.renderer()->textStrip() == fresh.textStrip();
  }
};

/// Sends a mouse motion with the left button held, as a drag delivers it.
void dragTo(QWidget *widget, QPoint position) {
  // A move event carries no triggering button, so the button argument is NoButton while the
  // held-buttons state is LeftButton. sendEvent delivers it at once, with no event loop turn
  // between motions.
  QMouseEvent motion(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &motion);
}

class TestColorChoice : public QObject {
  Q_OBJECT

  /// The stand-alone chooser's document: the harness's buttons are bound to none of it.
  tallymint::DesignDocument document{tallymint::resetDesign(tallymint::defaultInterfaceFace())};
  // init rebuilds these for every test, so no state such as the visible page or the edited button
  // carries over; the document member is shared across tests.
  std::unique_ptr<ColorChooser> chooser;
  std::unique_ptr<Harness> harness;

  template <typename T> T *control(const char *name) const {
    T *control = chooser->findChild<T *>(QString::fromLatin1(name));
    if (!control)
      qFatal("no control %s", name);
    return control;
  }
  ColorPanel *panel() const { return control<ColorPanel>("colorPanel"); }
  HexColorEdit *edit() const { return control<HexColorEdit>("hexEdit"); }
  // Control names are the channel name in lower case followed by Field, so "Red" looks up
  // redField.
  ComboTrackBar *channelField(const char *channel) const {
    return control<ComboTrackBar>(
        qPrintable(QStringLiteral("%1Field").arg(QString::fromLatin1(channel).toLower())));
  }

  /// Sets a button's colour and opens the chooser for it, with an empty log.
  bool openFor(ColorButton *button, QRgb color) {
    // The colour is set before edit so the chooser opens on it. The logs are cleared after edit
    // because opening itself writes the colour to the button once.
    button->setColor(color);
    chooser->edit(button);
    harness->firstLog.clear();
    harness->secondLog.clear();
    // Returns false instead of failing, so callers wrap it in QVERIFY.
    return QTest::qWaitFor([&] { return chooser->isActiveWindow(); });
  }

  void typeInto(QLineEdit *field, const QString &text) {
    field->setFocus(Qt::MouseFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return field->hasFocus(); }));
    // Select-all then Delete empties the field, and each character is then sent as a key press, so
    // the field's filtering and length limit apply as for real typing. An empty text leaves the
    // field empty.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  /// Every view of the chooser shows `color`.
  void verifyShown(QRgb color) {
    // The panel, the preview box, the hex text and all four channel fields must agree with the
    // colour.
    QCOMPARE(panel()->color(), color);
    QCOMPARE(control<ColorBox>("colorBox")->color(), color);
    QCOMPARE(edit()->text(), ColorChooser::hexText(color));
    QCOMPARE(channelField("Alpha")->value(), qAlpha(color));
    QCOMPARE(channelField("Red")->value(), qRed(color));
    QCOMPARE(channelField("Green")->value(), qGreen(color));
    QCOMPARE(channelField("Blue")->value(), qBlue(color));
  }

  /// One change as the user makes it in `program`'s open chooser: "hex" commits a typed
  /// colour, "hex back" commits the colour the button had before, "channel" a typed red
  /// byte, "slider" moves the green slider, "list" picks a named colour, "field" and "alpha"
  /// click in the colour field and on the alpha bar, "drag" presses in the colour field and
  /// moves 50 times before letting go.
  void applyUserChange(ProgramFixture &program, const QString &input, QRgb opening) {
    auto *colorPanel = program.part<ColorPanel>("colorPanel");
    if (input == QLatin1String("hex") || input == QLatin1String("hex back")) {
      auto *hex = program.part<HexColorEdit>("hexEdit");
      typeInto(hex, input == QLatin1String("hex") ? QStringLiteral("80A0B0C0")
                                                  : ColorChooser::hexText(opening));
      QTest::keyClick(hex, Qt::Key_Return);
    } else if (input == QLatin1String("channel")) {
      auto *red = program.part<ComboTrackBar>("redField");
      // Typing 7 and confirming sets the red byte to 7 and leaves the other three bytes as they
      // were.
      typeInto(red->field(), QStringLiteral("7"));
      QTest::keyClick(red->field(), Qt::Key_Return);
    } else if (input == QLatin1String("slider")) {
      auto *green = program.part<ComboTrackBar>("greenField");
      green->showSlider();
      // The slider must be shown first; the value 0x42 becomes the green byte.
      green->slider()->setValue(0x42);
    } else if (input == QLatin1String("list")) {
      // The page button switches to the named colour list. The row is scrolled into view before
      // its centre is clicked, so that the click lands on the item.
      QTest::mouseClick(program.part<QPushButton>("pageButton"), Qt::LeftButton);
      auto *list = program.part<ColorListBox>("colorList");
      const int row = list->rowOf(QStringLiteral("navy"));
      list->scrollToItem(list->item(row));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(row)).center());
    } else if (input == QLatin1String("field")) {
      QTest::mouseClick(colorPanel, Qt::LeftButton, {}, colorPanel->fieldRect().center());
    } else if (input == QLatin1String("alpha")) {
      QTest::mouseClick(colorPanel, Qt::LeftButton, {}, colorPanel->alphaBarRect().center());
    } else if (input == QLatin1String("drag")) {
      // Diagonally up and right, one pixel each way per motion: every motion moves both
      // saturation and lightness.
      const QPoint start = colorPanel->fieldRect().topLeft() + QPoint(20, 100);
      // The press and each of the 50 motions write the button once, which gives the 51 writes
      // checked by sessionLeavesOneStepOrNone.
      QTest::mousePress(colorPanel, Qt::LeftButton, {}, start);
      for (int motion = 1; motion <= 50; ++motion)
        dragTo(colorPanel, start + QPoint(motion, -motion));
      // Releasing at the last motion's point adds no new position.
      QTest::mouseRelease(colorPanel, Qt::LeftButton, {}, start + QPoint(50, -50));
    } else {
      // QFAIL only returns from this helper, so each caller checks QTest::currentTestFailed
      // afterwards.
      QFAIL(qPrintable(QStringLiteral("unknown input ") + input));
    }
  }

  /// Opens the window's chooser with a click on `button`, as the user does.
  bool openInProgram(ProgramFixture &program, ColorButton *button) {
    // A real click goes through the panel's own clicked connection, not through a direct edit()
    // call.
    QTest::mouseClick(button, Qt::LeftButton);
    return QTest::qWaitFor([&] { return program.chooser->isActiveWindow(); });
  }

private slots:
  void init() {
    // buildForm creates the controls before the first edit, so tests can look them up before any
    // opening.
    chooser = std::make_unique<ColorChooser>(&document);
    chooser->buildForm(); // its controls, reached before it first opens
    harness = std::make_unique<Harness>(*chooser);
    harness->show();
    QVERIFY(QTest::qWaitForWindowExposed(harness.get()));
  }
  void cleanup() {
    // The harness goes first because its connections call into the chooser by reference.
    harness.reset();
    chooser.reset();
  }

  void layoutHasEveryControlInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    const QString window = QStringLiteral("ColorChooser");
    const QString page = QStringLiteral("colorPanelPage");
    // Each row names a control, its parent's object name and its geometry inside that parent once
    // the chooser is open.
    auto row = [](const char *name, const QString &parent, QRect geometry) {
      QTest::newRow(name) << QString::fromLatin1(name) << parent << geometry;
    };
    row("baseFrame", window, QRect(0, 0, 266, 270));
    row("colorPanelPage", window, QRect(8, 8, 250, 217));
    row("colorPanel", page, QRect(8, 8, 161, 153));
    row("colorBoxFrame", page, QRect(176, 15, 50, 50));
    row("colorBox", QStringLiteral("colorBoxFrame"), QRect(1, 1, 48, 48));
    row("hexEdit", page, QRect(176, 72, 65, 22));
    row("alphaField", page, QRect(8, 178, 53, 22));
    row("redField", page, QRect(68, 178, 53, 22));
    row("greenField", page, QRect(128, 178, 53, 22));
    row("blueField", page, QRect(188, 178, 53, 22));
    row("alphaLabel", page, QRect(12, 162, 49, 16));
    row("redLabel", page, QRect(72, 162, 49, 16));
    row("greenLabel", page, QRect(132, 162, 49, 16));
    row("blueLabel", page, QRect(192, 162, 49, 16));
    // The list page has exactly the editing page's geometry, so one covers the other;
    // switchShowsTheNamedColourPage depends on this.
    row("colorListPage", window, QRect(8, 8, 250, 217));
    row("colorList", QStringLiteral("colorListPage"), QRect(8, 8, 234, 201));
    row("pageButton", window, QRect(8, 240, 49, 22));
    row("okButton", window, QRect(104, 240, 72, 22));
    row("cancelButton", window, QRect(184, 240, 72, 22));
  }
  void layoutHasEveryControlInPlace() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QVERIFY(openFor(harness->first, 0xFF000000));
    const QWidget *control = chooser->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
  }

  void windowIsBorderlessAndButtonsTakeNoFocus() {
    QVERIFY(chooser->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(chooser->isWindow());
    // The three buttons take no focus, so a click on 決定 does not move focus out of a field being
    // typed in; typedValueAppliesWithoutEnter still expects the pending value to apply.
    for (const char *name : {"pageButton", "okButton", "cancelButton"})
      QCOMPARE(control<QPushButton>(name)->focusPolicy(), Qt::NoFocus);
    for (const char *name : {"colorPanel", "colorList"})
      QVERIFY(!(control<QWidget>(name)->focusPolicy() & Qt::TabFocus));
    // Eight hex digits are AARRGGBB.
    QCOMPARE(edit()->maxLength(), 8);
    QVERIFY(edit()->alignment() & Qt::AlignRight);
  }

  void openingShowsTheButtonColourEverywhere_data() {
    QTest::addColumn<QRgb>("color");
    QTest::newRow("opaque red") << QRgb(0xFFFF0000);
    QTest::newRow("fully transparent") << QRgb(0);
    QTest::newRow("translucent, every byte different") << QRgb(0x80123456);
    // Alpha 1 with small colour bytes would not survive a conversion through hue, so the chooser
    // must hold the ARGB value itself.
    QTest::newRow("a colour no hue round trip keeps") << QRgb(0x01020304);
  }
  void openingShowsTheButtonColourEverywhere() {
    QFETCH(QRgb, color);
    QVERIFY(openFor(harness->first, color));
    verifyShown(color);
    QCOMPARE(harness->first->color(), color);
    const QPoint lowerLeft = harness->first->mapToGlobal(QPoint(0, harness->first->height()));
    // The chooser opens with its top-left at the button's bottom-left corner, in global
    // coordinates.
    QCOMPARE(chooser->pos(), lowerLeft);
    QCOMPARE(chooser->size(), ColorChooser::ShownClientSize);
  }

  void openingWithTheColourThePanelHoldsAssignsItOnce() {
    // The panel starts opaque black, so it reports no change of its own: the chooser still
    // hands the button its colour exactly once more, as for any other opening colour.
    harness->first->setColor(0xFF000000);
    harness->firstLog.clear();
    // The write comes from edit itself, not from the panel changing, so it happens even when the
    // panel already holds the colour.
    chooser->edit(harness->first);
    QCOMPARE(harness->firstLog, (Colors{0xFF000000}));
    verifyShown(0xFF000000);
  }

  void everyOpeningIsShownAtItsSize() {
    QVERIFY(openFor(harness->first, 0xFF00FF00));
    // A size set during one session is dropped: the next opening is back at ShownClientSize and
    // placed under the new button.
    chooser->resize(553, 273);
    control<QPushButton>("cancelButton")->click();
    QVERIFY(chooser->isHidden());
    QVERIFY(openFor(harness->second, 0xFF00FF00));
    QCOMPARE(chooser->size(), ColorChooser::ShownClientSize);
    QCOMPARE(chooser->pos(), harness->second->mapToGlobal(QPoint(0, harness->second->height())));
  }

  void hexFieldCommit_data() {
    QTest::addColumn<QRgb>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("commitKey");
    QTest::addColumn<QRgb>("result");
    QTest::addColumn<QString>("shown");
    QTest::newRow("six digits give alpha 0")
        << QRgb(0xFF000000) << "FFFFFF" << int(Qt::Key_Return) << QRgb(0x00FFFFFF) << "00FFFFFF";
    QTest::newRow("lower case eight digits")
        << QRgb(0xFF000000) << "ff0000ff" << int(Qt::Key_Return) << QRgb(0xFF0000FF) << "FF0000FF";
    QTest::newRow("leaving the field commits")
        << QRgb(0xFF000000) << "80FF8000" << int(Qt::Key_Tab) << QRgb(0x80FF8000) << "80FF8000";
    // Only the hex digits 1 and 2 are accepted, giving 12. That is 0x00000012, shown padded to
    // eight digits.
    QTest::newRow("non-hex keys are refused")
        << QRgb(0xFFFFFFFF) << "G1Z2-x" << int(Qt::Key_Return) << QRgb(0x00000012) << "00000012";
    // The eight-digit limit drops the ninth key, and the keypad Enter key commits like Return.
    QTest::newRow("a ninth digit is refused")
        << QRgb(0xFFFFFFFF) << "123456789" << int(Qt::Key_Enter) << QRgb(0x12345678) << "12345678";
    QTest::newRow("the same colour again")
        << QRgb(0xFF112233) << "FF112233" << int(Qt::Key_Return) << QRgb(0xFF112233) << "FF112233";
  }
  void hexFieldCommit() {
    QFETCH(QRgb, start);
    QFETCH(QString, typed);
    QFETCH(int, commitKey);
    QFETCH(QRgb, result);
    QFETCH(QString, shown);
    QVERIFY(openFor(harness->first, start));
    typeInto(edit(), typed);
    // The log is checked before the commit key: typing alone writes nothing.
    QCOMPARE(harness->firstLog, Colors{}); // nothing happens while typing
    QTest::keyClick(edit(), Qt::Key(commitKey));
    QCOMPARE(edit()->text(), shown);
    verifyShown(result);
    QCOMPARE(harness->first->color(), result);
  }

  void typedValueAppliesWithoutEnter_data() {
    // A value typed and never confirmed with Enter still counts once the user moves on:
    // clicking into another field, or 決定 (whose button takes no focus).
    QTest::addColumn<QByteArray>("field"); // "hex" or a channel's name
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then"); // "click blue field" or "決定"
    QTest::addColumn<QRgb>("result");
    const QRgb opening = 0xFF204060;
    // From the opening colour 0xFF204060, typing 255 into red gives opening | 0xFF0000 =
    // 0xFFFF4060. 999 in alpha is held to 255, which equals the opening alpha, so the colour
    // stays. 16 in alpha gives 0x10204060.
    QTest::newRow("hex, then a click into another field") << QByteArray("hex") << "80A0B0C0"
                                                          << "click blue field" << QRgb(0x80A0B0C0);
    QTest::newRow("hex, then 決定") << QByteArray("hex") << "80A0B0C0"
                                    << "決定" << QRgb(0x80A0B0C0);
    QTest::newRow("red byte, then a click into another field")
        << QByteArray("Red") << "255"
        << "click blue field" << QRgb(opening | 0xFF0000);
    QTest::newRow("red byte, then 決定") << QByteArray("Red") << "255"
                                         << "決定" << QRgb(opening | 0xFF0000);
    QTest::newRow("alpha held to its range, then 決定") << QByteArray("Alpha") << "999"
                                                        << "決定" << QRgb(opening);
    QTest::newRow("alpha typed down, then 決定") << QByteArray("Alpha") << "16"
                                                 << "決定" << QRgb(0x10204060);
  }
  void typedValueAppliesWithoutEnter() {
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QFETCH(QRgb, result);
    QVERIFY(openFor(harness->first, 0xFF204060));
    // The hex edit is itself a QLineEdit, while a channel's editable part is reached through
    // field().
    QLineEdit *typedInto = field == "hex" ? static_cast<QLineEdit *>(edit())
                                          : channelField(field.constData())->field();
    typeInto(typedInto, typed);
    if (then == QStringLiteral("決定")) {
      QTest::mouseClick(control<QPushButton>("okButton"), Qt::LeftButton);
      // After 決定 the chooser hides, and the pending text must already have reached the button.
      QTRY_VERIFY(chooser->isHidden());
    } else {
      QLineEdit *blue = channelField("Blue")->field();
      QTest::mouseClick(blue, Qt::LeftButton);
      QTRY_VERIFY(blue->hasFocus());
      QVERIFY(chooser->isVisible());
      // The click into the blue field takes focus from the typed field, which commits it while the
      // chooser stays open.
      verifyShown(result);
    }
    QCOMPARE(harness->first->color(), result);
  }

  void emptyHexFieldChangesNothing() {
    QVERIFY(openFor(harness->first, 0xFF336699));
    typeInto(edit(), QString());
    QTest::keyClick(edit(), Qt::Key_Return);
    // An empty commit writes nothing and leaves every view on the opening colour, while the field
    // stays empty instead of being refilled.
    QCOMPARE(harness->firstLog, Colors{});
    QCOMPARE(panel()->color(), QRgb(0xFF336699));
    QCOMPARE(channelField("Blue")->value(), 0x99);
    QCOMPARE(edit()->text(), QString());
  }

  void aHexCommitWritesTheButtonOnce_data() {
    // However many fields follow the typed colour, the button is written once, with the
    // colour the commit ends in; the other button is never written.
    QTest::addColumn<QRgb>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QRgb>("received");
    QTest::newRow("black to transparent white, every byte changes")
        << QRgb(0xFF000000) << "FFFFFF" << QRgb(0x00FFFFFF);
    QTest::newRow("lower case typed, shown in upper case")
        << QRgb(0xFF102030) << "ff0000ff" << QRgb(0xFF0000FF);
    // Only the alpha byte changes, and there is still a single write.
    QTest::newRow("only the alpha byte") << QRgb(0xFF808080) << "80808080" << QRgb(0x80808080);
  }
  void aHexCommitWritesTheButtonOnce() {
    QFETCH(QRgb, start);
    QFETCH(QString, typed);
    QFETCH(QRgb, received);
    QVERIFY(openFor(harness->first, start));
    typeInto(edit(), typed);
    QTest::keyClick(edit(), Qt::Key_Return);
    // One write, even though the panel, the preview and the four channel fields all follow the new
    // colour.
    QCOMPARE(harness->firstLog, Colors{received});
    QCOMPARE(harness->secondLog, Colors{});
    verifyShown(received);
  }

  void numberFieldsSetTheirByte_data() {
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QRgb>("result");
    // From 0x80223344, 300 in red is held to 255, so the red byte becomes FF: 0x80FF3344.
    QTest::newRow("300 in red is held to 255") << QByteArray("Red") << "300" << QRgb(0x80FF3344);
    QTest::newRow("300 in alpha is held to 255")
        << QByteArray("Alpha") << "300" << QRgb(0xFF223344);
    QTest::newRow("0 in green") << QByteArray("Green") << "0" << QRgb(0x80220044);
    QTest::newRow("blue in range") << QByteArray("Blue") << "171" << QRgb(0x802233AB);
  }
  void numberFieldsSetTheirByte() {
    QFETCH(QByteArray, channel);
    QFETCH(QString, typed);
    QFETCH(QRgb, result);
    QVERIFY(openFor(harness->first, 0x80223344));
    ComboTrackBar *field = channelField(channel.constData());
    typeInto(field->field(), typed);
    QTest::keyClick(field->field(), Qt::Key_Return);
    // The field re-shows the held value, so a typed 300 reads back as 255.
    QCOMPARE(field->field()->text(), QString::number(field->value()));
    verifyShown(result);
    QCOMPARE(harness->firstLog, Colors{result});
  }

  void redSliderChangesOnlyTheRedByte() {
    QVERIFY(openFor(harness->first, 0x80C0FFEE));
    ComboTrackBar *red = channelField("Red");
    red->showSlider();
    QVERIFY(red->slider()->isVisible());
    for (int value : {0x10, 0x11, 0x7F}) {
      red->slider()->setValue(value);
      // Clears the red byte and puts the slider value there: 0x10 gives 0x8010FFEE.
      const QRgb expected = (0x80C0FFEE & 0xFF00FFFF) | QRgb(value) << 16;
      verifyShown(expected);
      QCOMPARE(harness->firstLog.last(), expected);
    }
    // Each of the three slider settings writes exactly once.
    QCOMPARE(harness->firstLog, (Colors{0x8010FFEE, 0x8011FFEE, 0x807FFFEE}));
  }

  void closing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QRgb>("kept");
    QTest::addColumn<Colors>("tail"); // the last colours the button receives
    const QRgb opening = 0xFF204060;
    const QRgb chosen = 0x80A0B0C0;
    // Each tail starts with the chosen colour because the test trims the log to its last entry
    // before closing. 決定 writes the chosen colour again, キャンセル writes the opening colour back, and
    // losing activation writes the opening colour back twice.
    QTest::newRow("決定 keeps the chosen colour and writes it once more")
        << "ok" << chosen << Colors{chosen, chosen};
    QTest::newRow("キャンセル writes back the opening colour")
        << "cancel" << opening << Colors{chosen, opening};
    QTest::newRow("another window becoming active writes it back twice")
        << "deactivate" << opening << Colors{chosen, opening, opening};
  }
  void closing() {
    QFETCH(QString, how);
    QFETCH(QRgb, kept);
    QFETCH(Colors, tail);
    QVERIFY(openFor(harness->first, 0xFF204060));
    typeInto(edit(), QStringLiteral("80A0B0C0"));
    QTest::keyClick(edit(), Qt::Key_Return);
    QCOMPARE(harness->first->color(), QRgb(0x80A0B0C0));
    // Keeps only the chosen colour's write, so tail compares just what closing adds.
    harness->firstLog = {harness->firstLog.last()};

    // Declared outside the branch, so it stays alive while the test waits for the chooser to
    // close.
    QWidget elsewhere;
    if (how == QLatin1String("ok"))
      QTest::mouseClick(control<QPushButton>("okButton"), Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
      QTest::mouseClick(control<QPushButton>("cancelButton"), Qt::LeftButton);
    else {
      elsewhere.show();
      // Activating another window is how the deactivate row closes the chooser.
      elsewhere.activateWindow();
    }
    QTRY_VERIFY(chooser->isHidden());
    QCOMPARE(harness->first->color(), kept);
    QCOMPARE(harness->firstLog, tail);
    QCOMPARE(harness->secondLog, Colors{});
  }

  void clickOnAnotherButtonRestoresTheFirst() {
    QVERIFY(openFor(harness->first, 0xFF111111));
    harness->second->setColor(0xFF222222);
    typeInto(edit(), QStringLiteral("FF999999"));
    QTest::keyClick(edit(), Qt::Key_Return);
    QCOMPARE(harness->first->color(), QRgb(0xFF999999));
    harness->firstLog.clear();
    harness->secondLog.clear();

    QTest::mouseClick(harness->second, Qt::LeftButton);
    QCOMPARE(harness->first->color(), QRgb(0xFF111111));
    // The first button gets its opening colour back before the chooser reopens for the second.
    QCOMPARE(harness->firstLog.first(), QRgb(0xFF111111)); // restored before the reopening
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->pos(), harness->second->mapToGlobal(QPoint(0, harness->second->height())));
    verifyShown(0xFF222222);

    harness->firstLog.clear();
    control<QPushButton>("cancelButton")->click();
    QCOMPARE(harness->first->color(), QRgb(0xFF111111));
    // Cancelling the second session writes only to the second button; the first button, already
    // restored, receives nothing.
    QCOMPARE(harness->firstLog, Colors{});
    QCOMPARE(harness->second->color(), QRgb(0xFF222222));
  }

  void openingForSomethingElseWritesNothingBack() {
    QVERIFY(openFor(harness->first, 0xFF445566));
    control<QPushButton>("okButton")->click();
    QLabel label(QStringLiteral("not a colour button"), harness.get());
    label.setGeometry(10, 20, 100, 17);
    harness->firstLog.clear();
    // showBelow opens under any widget without binding a button, so changes in this session reach
    // no button.
    chooser->showBelow(&label);
    QVERIFY(chooser->isVisible());
    // The top-left is at the label's bottom-left; the label is 17 pixels high.
    QCOMPARE(chooser->pos(), label.mapToGlobal(QPoint(0, 17)));
    verifyShown(0xFF445566); // the panel keeps the colour it last had
    channelField("Red")->setValue(0);
    control<QPushButton>("cancelButton")->click();
    QVERIFY(chooser->isHidden());
    // Neither the red change nor the cancel wrote to the button the previous session edited.
    QCOMPARE(harness->firstLog, Colors{});
  }

  void switchShowsTheNamedColourPage() {
    QVERIFY(openFor(harness->first, 0xFF000000));
    auto *list = control<FilledRectangle>("colorListPage");
    auto *page = control<FilledRectangle>("colorPanelPage");
    auto *toggle = control<QPushButton>("pageButton");
    // An opening starts on the editing page, with the list hidden.
    QVERIFY(!list->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(list->isVisible());
    QCOMPARE(list->geometry(), page->geometry());
    // Lying over the editing page, the list is what a click in the page reaches.
    QCOMPARE(chooser->childAt(page->geometry().center()),
             control<ColorListBox>("colorList")->viewport());
    for (const char *name : {"pageButton", "okButton", "cancelButton"})
      QVERIFY(control<QPushButton>(name)->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!list->isVisible());

    // Leaves the list showing when closing, so the next opening must reset it.
    QTest::mouseClick(toggle, Qt::LeftButton);
    control<QPushButton>("okButton")->click();
    QVERIFY(openFor(harness->first, 0xFF000000));
    QVERIFY(!list->isVisible()); // every opening starts on the editing page
  }

  void namedColourSetsTheColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("the transparent entry") << "transparent" << QRgb(0);
    QTest::newRow("red") << "red" << QRgb(0xFFFF0000);
    QTest::newRow("cornsilk") << "cornsilk" << QRgb(0xFFFFF8DC);
    QTest::newRow("lightgrey") << "lightgrey" << QRgb(0xFFD3D3D3);
  }
  void namedColourSetsTheColour() {
    QFETCH(QString, name);
    QFETCH(QRgb, color);
    QVERIFY(openFor(harness->first, 0x80FFFFFF));
    QTest::mouseClick(control<QPushButton>("pageButton"), Qt::LeftButton);
    auto *list = control<ColorListBox>("colorList");
    // rowOf returns a negative row for an unknown name.
    const int row = list->rowOf(name);
    QVERIFY(row >= 0);
    // Scrolling first gives the item a visible rect to click.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    QCOMPARE(list->color(), color);
    verifyShown(color);
    QCOMPARE(harness->first->color(), color);
  }

  void namedColoursAreTheCssKeywords() {
    ColorListBox list;
    // 147 keywords of CSS Color Module Level 3 and "transparent".
    QCOMPARE(list.count(), 148);
    for (const char *name : {"aliceblue", "darkslategray", "darkslategrey", "grey", "gray",
                             "lightgoldenrodyellow", "mediumvioletred", "yellowgreen", "black"})
      QVERIFY2(list.rowOf(QString::fromLatin1(name)) >= 0, name);
    // Every entry has an icon and stores its colour as an unsigned value under Qt::UserRole; only
    // transparent has alpha 0.
    for (int row = 0; row < list.count(); ++row) {
      const QListWidgetItem *item = list.item(row);
      QVERIFY(!item->icon().isNull());
      const bool transparent = item->text() == QLatin1String("transparent");
      QCOMPARE(qAlpha(item->data(Qt::UserRole).toUInt()), transparent ? 0 : 255);
    }
    QCOMPARE(list.color(), QRgb(0)); // nothing selected
  }

  void reopeningLetsTheSameNameBePickedAgain() {
    QVERIFY(openFor(harness->first, 0xFF000000));
    auto *list = control<ColorListBox>("colorList");
    list->setCurrentRow(list->rowOf(QStringLiteral("navy")));
    QCOMPARE(harness->first->color(), QRgb(0xFF000080));
    control<QPushButton>("okButton")->click();
    QVERIFY(openFor(harness->second, 0xFFFFFFFF));
    // Reopening clears the selection, so choosing the navy row again is a change of current row
    // and writes the colour.
    QCOMPARE(list->color(), QRgb(0)); // no entry selected, and nothing was changed by it
    QCOMPARE(harness->second->color(), QRgb(0xFFFFFFFF));
    list->setCurrentRow(list->rowOf(QStringLiteral("navy")));
    QCOMPARE(harness->second->color(), QRgb(0xFF000080));
  }

  // The chooser bound to a design document, as the program uses it.

  void eachUserChangeWritesOnceAndRendersOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    auto row = [](const char *name, const char *button, const char *input) {
      QTest::newRow(name) << QString::fromLatin1(button) << QString::fromLatin1(input);
    };
    row("hex commit, text base colour", "text base", "hex");
    row("typed red byte, outline colour", "outline", "channel");
    row("green slider, text added colour", "text added", "slider");
    row("named colour, background base colour", "background base", "list");
    row("click in the colour field, background added colour", "background added", "field");
    row("click on the alpha bar, text base colour", "text base", "alpha");
  }
  void eachUserChangeWritesOnceAndRendersOnce() {
    QFETCH(QString, button);
    QFETCH(QString, input);
    ProgramFixture program;
    program.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    // Bound gives the button, its Design field, the strip that shows it and the expected undo step
    // name.
    const ProgramFixture::Bound target = program.bound(button);
    const Design before = program.document.design();
    const int steps = program.document.undoStack()->count();
    QVERIFY(openInProgram(program, target.button));
    // The spy and the cleared render counts start after opening, so the opening's own write and
    // renders are not counted.
    QSignalSpy writes(target.button, &ColorButton::valueChanged);
    program.backgroundRenders.clear();
    program.textRenders.clear();

    applyUserChange(program, input, target.button->color());
    // A failure inside applyUserChange only returned from that helper, so the test stops here.
    if (QTest::currentTestFailed())
      return;

    QVERIFY(program.chooser->isVisible());
    QCOMPARE(writes.count(), 1);
    const QRgb chosen = target.button->color();
    // The input must really change the value; otherwise one write and one render would prove
    // nothing.
    QVERIFY(chosen != before.*target.field); // the input did change the colour
    QCOMPARE(program.document.design().*target.field, chosen);
    QCOMPARE(program.part<ColorPanel>("colorPanel")->color(), chosen);
    // Only the strip that shows the field renders, and only once.
    QCOMPARE(program.backgroundRenders.count(), target.background ? 1 : 0);
    QCOMPARE(program.textRenders.count(), target.background ? 0 : 1);
    QVERIFY(program.previewIsFresh());
    // Changes reach the document live, but no undo step is made until the session ends.
    QCOMPARE(program.document.undoStack()->count(), steps); // no step while the chooser is open
    // Cancel ends the session before the fixture goes out of scope.
    program.part<QPushButton>("cancelButton")->click();
  }

  void sessionLeavesOneStepOrNone_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs"); // applyUserChange inputs, in turn
    QTest::addColumn<QString>("ending");     // ok, cancel, outside, other button
    QTest::addColumn<bool>("step");
    auto row = [](const char *name, const char *button, QStringList inputs, const char *ending,
                  bool step) {
      QTest::newRow(name) << QString::fromLatin1(button) << inputs << QString::fromLatin1(ending)
                          << step;
    };
    const QStringList drag{"drag"};
    // For the "other button" row the target is text added and the outline button is clicked, so
    // the first session is restored and the second is closed unchanged, leaving no step. Typing a
    // colour and then the opening colour back ends on the opening value, which also leaves no
    // step.
    row("50-motion drag then 決定 is one step", "text base", drag, "ok", true);
    row("50-motion drag then キャンセル leaves none", "text base", drag, "cancel", false);
    row("50-motion drag then a click outside leaves none", "text base", drag, "outside", false);
    row("50-motion drag on the background then 決定", "background base", drag, "ok", true);
    row("several kinds of change then 決定 are one step", "outline", {"hex", "channel", "field"},
        "ok", true);
    row("named colour then a click outside", "background added", {"list"}, "outside", false);
    row("drag then a click on another colour button", "text added", drag, "other button", false);
    row("a colour typed and typed back then 決定 leaves none", "text base", {"hex", "hex back"},
        "ok", false);
    row("決定 without a change leaves none", "outline", {}, "ok", false);
  }
  void sessionLeavesOneStepOrNone() {
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QString, ending);
    QFETCH(bool, step);
    ProgramFixture program;
    program.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    // A step below the session's, which an undo must leave alone.
    program.document.setCellSize(40, 60, QStringLiteral("earlier step"));
    const ProgramFixture::Bound target = program.bound(button);
    QUndoStack *stack = program.document.undoStack();
    const Design before = program.document.design();
    const int steps = stack->count();
    // Read before opening, so it is the value that cancel or undo must restore.
    const QRgb opening = target.button->color();
    QVERIFY(openInProgram(program, target.button));
    QSignalSpy writes(target.button, &ColorButton::valueChanged);
    program.backgroundRenders.clear();
    program.textRenders.clear();

    for (const QString &input : inputs) {
      applyUserChange(program, input, opening);
      if (QTest::currentTestFailed())
        return;
    }
    // No step is pushed while the session is open.
    QCOMPARE(stack->count(), steps);
    if (inputs == QStringList{QStringLiteral("drag")}) {
      // The press and each motion write the button once; each new colour renders the strip
      // that shows it once, and only that strip.
      QCOMPARE(writes.count(), 51);
      // Counts writes whose colour differs from the one before, starting from the opening colour;
      // repeated colours render nothing, so the bound strip's renders must equal this count.
      int newColours = 0;
      QRgb last = opening;
      for (const QList<QVariant> &write : writes) {
        newColours += write.at(0).value<QRgb>() != last;
        last = write.at(0).value<QRgb>();
      }
      // Most diagonal motions must change the colour: fewer than 41 changes among the 51 writes
      // fails.
      QVERIFY2(newColours > 40, qPrintable(QString::number(newColours)));
      QCOMPARE((target.background ? program.backgroundRenders : program.textRenders).count(),
               newColours);
      QCOMPARE((target.background ? program.textRenders : program.backgroundRenders).count(), 0);
    }
    const QRgb chosen = target.button->color();
    // The design must differ from the one before only in the bound field.
    Design after = before;
    after.*target.field = chosen;
    QCOMPARE(program.document.design(), after);

    if (ending == QLatin1String("ok")) {
      program.part<QPushButton>("okButton")->click();
    } else if (ending == QLatin1String("cancel")) {
      program.part<QPushButton>("cancelButton")->click();
    } else if (ending == QLatin1String("outside")) {
      // Activating the main window takes activation from the chooser, which closes it as キャンセル
      // does.
      program.window.activateWindow();
    } else {
      ColorButton *other = program.bound(QStringLiteral("outline")).button;
      QTest::mouseClick(other, Qt::LeftButton);
      QVERIFY(program.chooser->isVisible());
      // Below the other button, moved left only as far as the screen's edge needs.
      const QPoint below = other->mapToGlobal(QPoint(0, other->height()));
      // Example: with the screen's right edge at 1919, a chooser 266 wide and the button at x
      // 1800, the chooser goes to min(1800, 1920 - 266) = 1654.
      const int right = other->screen()->availableGeometry().right();
      QCOMPARE(program.chooser->pos(),
               QPoint(std::min(below.x(), right + 1 - program.chooser->width()), below.y()));
      // Closing the second session unchanged must leave no step either.
      program.part<QPushButton>("okButton")->click();
    }
    QTRY_VERIFY(program.chooser->isHidden());
    // After any ending, the preview matches a fresh render of the document's design.
    QVERIFY(program.previewIsFresh());

    if (!step) {
      QCOMPARE(stack->count(), steps);
      // The earlier step is still on top, so the session added nothing.
      QCOMPARE(stack->undoText(), QStringLiteral("earlier step"));
      QCOMPARE(program.document.design(), before);
      QCOMPARE(target.button->color(), opening);
      return;
    }
    // A committed session is a single step, named after the group and item of the edited colour.
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(stack->undoText(), target.stepName);
    QVERIFY(!stack->undoText().isEmpty());
    QCOMPARE(program.document.design(), after);
    QCOMPARE(target.button->color(), chosen);

    // Undo restores both the design and the button, and leaves the earlier step next on the stack.
    program.document.undo();
    QCOMPARE(program.document.design(), before);
    QCOMPARE(target.button->color(), opening);
    QCOMPARE(stack->undoText(), QStringLiteral("earlier step"));
    QVERIFY(program.previewIsFresh());

    // Redo brings back the chosen colour in the design, the button and the preview.
    program.document.redo();
    QCOMPARE(program.document.design(), after);
    QCOMPARE(target.button->color(), chosen);
    QVERIFY(program.previewIsFresh());
  }

  // The chooser's own controls.

  void panelAssignmentRule() {
    ColorPanel panel;
    QSignalSpy changes(&panel, &ColorPanel::valueChanged);
    // Setting the colour the panel already holds emits nothing.
    panel.setColor(panel.color());
    QCOMPARE(changes.count(), 0);
    // Each colour differs from the one before, so each emits once, and each is read back to the
    // bit.
    for (const QRgb color : {0x01020304u, 0xFEFDFCFBu, 0x00FFFFFFu, 0u}) {
      panel.setColor(color);
      QCOMPARE(panel.color(), color);
    }
    QCOMPARE(changes.count(), 4);
  }

  void panelUserEditsRaiseChangeEveryTime() {
    ColorPanel panel;
    panel.resize(161, 153);
    panel.setColor(0x80FF0000);
    QSignalSpy changes(&panel, &ColorPanel::valueChanged);
    const QRect field = panel.fieldRect();
    // The top edge of the field is white whatever the saturation; alpha is kept.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(field.center().x(), field.top()));
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(field.center().x(), field.top()));
    QCOMPARE(changes.count(), 2);
    // The alpha of 0x80 set earlier survives the clicks in the field; only the alpha bar changes
    // it.
    QCOMPARE(panel.color(), QRgb(0x80FFFFFF));
    // Top of the alpha bar is opaque.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.alphaBarRect().topLeft());
    QCOMPARE(panel.color(), QRgb(0xFFFFFFFF));
    // Bottom-right of the field: black.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, field.bottomRight());
    QCOMPARE(panel.color(), QRgb(0xFF000000));
    QCOMPARE(changes.count(), 4);
  }

  void hexEditProgramAssignment_data() {
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    // setHexText drops non-hex characters, cuts the text to eight digits and emits only if the
    // result differs from the current FF000000.
    QTest::newRow("the same text raises nothing") << "FF000000"
                                                  << "FF000000" << 0;
    QTest::newRow("a different text raises once") << "FF000001"
                                                  << "FF000001" << 1;
    QTest::newRow("non-hex characters are dropped") << "#zz12-ab"
                                                    << "12ab" << 1;
    QTest::newRow("cut to eight digits") << "0123456789"
                                         << "01234567" << 1;
  }
  void hexEditProgramAssignment() {
    QFETCH(QString, assigned);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    HexColorEdit edit;
    edit.setHexText(QStringLiteral("FF000000"));
    QSignalSpy spy(&edit, &HexColorEdit::valueChanged);
    edit.setHexText(assigned);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(spy.count(), changes);
  }

  void numberFieldRaisesOnlyRealChanges() {
    ComboTrackBar field;
    field.setRange(0, 255);
    QSignalSpy changes(&field, &ComboTrackBar::valueChanged);
    // Neither 0 nor -4, which is held to 0, counts as a change.
    field.setValue(0);
    QCOMPARE(changes.count(), 0);
    field.setValue(-4);
    QCOMPARE(changes.count(), 0);
    // 1000 is held to 255, and together with the slider's 255 this makes exactly one counted
    // change.
    field.setValue(1000);
    QCOMPARE(field.value(), 255);
    field.slider()->setValue(255);
    QCOMPARE(changes.count(), 1);
    // Moving the slider updates the value and the field's text, and emits.
    field.slider()->setValue(3);
    QCOMPARE(field.value(), 3);
    QCOMPARE(field.field()->text(), QStringLiteral("3"));
    QCOMPARE(changes.count(), 2);
  }
};

// Creates the QApplication and runs each private slot as a test.
QTEST_MAIN(TestColorChoice)
#include "tst_ColorChoice.moc"
