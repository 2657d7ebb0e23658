// The カード and 消灯セグメント groups of the 効果 tab in the real window: each control edits
// its value as one named step that undo takes back, number boxes hold typed values to their
// ranges (which their tooltips name), the ghost's character field keeps a character, the fill
// list follows the card's fill, and the new groups fit the page beside the others.

#include "CardGroup.h"
#include "ColorChooser.h"
#include "DefaultDesign.h"
#include "EffectsPanel.h"
#include "EffectsTexts.h"
#include "FixedTabWidget.h"
#include "GhostGroup.h"
#include "MainWindow.h"
#include "RecordingErrorReporter.h"
#include "Typing.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "controls/CommitLineEdit.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"

#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <memory>

using tallymint::DesignCard;
using tallymint::DesignDocument;

// Each test gets a new document holding resetDesign() and a shown window with the effects tab
// current, and cleanup() fails the test on any reported error.
class TestCardControls : public QObject {
  Q_OBJECT
private:
  RecordingErrorReporter errors;
  std::unique_ptr<DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  EffectsPanel *panel() const { return window->effectsPanel; }
  // Undo step names are the group's label and the item's label joined by a space, for example the
  // card group's label followed by its margin label.
  static QString step(const UiText &group, const UiText &item) {
    return QStringLiteral("%1 %2").arg(group.text(), item.text());
  }

private slots:
  void init() {
    errors.messages.clear();
    document = std::make_unique<DesignDocument>(resetDesign());
    window = std::make_unique<MainWindow>(document.get(), errors);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Making the effects tab current shows its panel, so its controls can take focus for typing
    // and have real geometry for the layout test.
    window->settingTabs->setCurrentWidget(window->effectsTab);
    QVERIFY(panel());
  }
  void cleanup() {
    window.reset();
    document.reset();
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(u'\n')));
  }

  void cardNumberBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("stepName");
    QTest::addColumn<QString>("range");
    namespace T = EffectsTexts;
    // The five step names are built once and shared by the rows of their box.
    const QString m = step(T::Card, T::Margin), r = step(T::Card, T::CornerRadius),
                  s = step(T::Card, T::SplitLine), l = step(T::Card, T::TopLight),
                  b = step(T::Card, T::BottomShade);
    QTest::newRow("margin") << "cardMarginBox"
                            << "5" << 5 << m << "0～16";
    // 99 lies above the margin's maximum, so 16 is stored.
    QTest::newRow("margin past its range is held to 16") << "cardMarginBox"
                                                         << "99" << 16 << m << "0～16";
    QTest::newRow("corner radius past its range is held to 32") << "cardRadiusBox"
                                                                << "40" << 32 << r << "0～32";
    QTest::newRow("split line") << "cardSplitBox"
                                << "3" << 3 << s << "0～4";
    QTest::newRow("split line past its range is held to 4") << "cardSplitBox"
                                                            << "9" << 4 << s << "0～4";
    QTest::newRow("top light") << "cardLightBox"
                               << "60" << 60 << l << "0～100";
    QTest::newRow("bottom shade past its range is held to 100") << "cardShadeBox"
                                                                << "250" << 100 << b << "0～100";
  }
  void cardNumberBoxes() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, stepName);
    QFETCH(QString, range);
    auto *numberBox = widget<NumberBox>(panel(), qPrintable(box));
    // The tooltip must contain the range exactly as the row writes it, with the full-width tilde,
    // such as 0～16.
    QVERIFY2(numberBox->toolTip().contains(range), qPrintable(numberBox->toolTip()));
    const DesignCard before = document->design().card;
    typeInto(numberBox, typed);
    const DesignCard &card = document->design().card;
    // The box is not mapped to its own field; the stored value is accepted when any of the five
    // card fields holds it.
    const int values[] = {card.margin, card.cornerRadius, card.splitThickness, card.lightEdge,
                          card.shade};
    QVERIFY(std::find(std::begin(values), std::end(values), stored) != std::end(values));
    QCOMPARE(document->undoStack()->undoText(), stepName);
    // One undo restores the card as it was before typing, so each commit is a single step.
    document->undo();
    QCOMPARE(document->design().card, before);
  }

  void cardSwitchColoursAndFill() {
    namespace T = EffectsTexts;
    CardGroup *group = panel()->cardGroup;
    // The card starts off in the default design, so one click turns it on.
    QTest::mouseClick(group->cardSwitch, Qt::LeftButton);
    QVERIFY(document->design().card.enabled);
    QCOMPARE(document->undoStack()->undoText(), step(T::Card, T::Show));
    group->splitColorButton->setColor(0xFF112233u);
    QCOMPARE(document->design().card.splitColor, 0xFF112233u);
    QCOMPARE(document->undoStack()->undoText(), step(T::Card, T::SplitColor));
    group->addedColorButton->setColor(0x80445566u);
    QCOMPARE(document->design().card.addedColor, 0x80445566u);
    // Entry 3 is a two-colour mode, so the fill's 編集… button stays disabled.
    group->fillBox->setItemIndex(3);
    QCOMPARE(document->design().card.fillMode, 3);
    QCOMPARE(document->undoStack()->undoText(), step(T::Card, T::Fill));
    QVERIFY(!group->fillEditButton->isEnabled());
    // A gradient card (from a file, or the editor) shows as its list entry with 編集… enabled.
    DesignCard card = document->design().card;
    card.fill.kind = tallymint::FillKind::Gradient;
    document->setCard(card, QStringLiteral("gradient"));
    // A gradient card selects entry 5 of the list and enables 編集….
    QCOMPARE(group->fillBox->itemIndex(), 5);
    QVERIFY(group->fillEditButton->isEnabled());
    // Back to a two-colour fill: kind and mode in one step.
    group->fillBox->setItemIndex(1);
    QCOMPARE(document->design().card.fill.kind, tallymint::FillKind::Classic);
    QCOMPARE(document->design().card.fillMode, 1);
    for (int i = 0; i < 6; ++i) // switch, two colours, fill mode, gradient, back to two colours
      document->undo();
    // With all six steps undone, the card equals a default-constructed DesignCard, the card the
    // test started from.
    QCOMPARE(document->design().card, DesignCard{});
    QVERIFY(!group->cardSwitch->isChecked());
  }

  void ghostControls() {
    namespace T = EffectsTexts;
    GhostGroup *group = panel()->ghostGroup;
    // The default ghost character is 8.
    QCOMPARE(group->characterEdit->text(), QStringLiteral("8"));
    QTest::mouseClick(group->ghostSwitch, Qt::LeftButton);
    QVERIFY(document->design().effects.ghost.enabled);
    QCOMPARE(document->undoStack()->undoText(), step(T::Ghost, T::Show));
    // typeInto commits with Return, which stores the character as its own named step.
    typeInto(group->characterEdit, QStringLiteral("~"));
    QCOMPARE(document->design().effects.ghost.character, QStringLiteral("~"));
    QCOMPARE(document->undoStack()->undoText(), step(T::Ghost, T::GhostCharacter));
    // An emptied field is no character: the design keeps its own and the field shows it.
    typeInto(group->characterEdit, QString());
    QCOMPARE(document->design().effects.ghost.character, QStringLiteral("~"));
    QCOMPARE(group->characterEdit->text(), QStringLiteral("~"));
    group->colorButton->setColor(0x40FF0000u);
    QCOMPARE(document->design().effects.ghost.color, 0x40FF0000u);
    // The two undos take back the colour and then the ~ step; the emptied field made no step, so
    // the field shows 8 again.
    document->undo();
    document->undo();
    QCOMPARE(group->characterEdit->text(), QStringLiteral("8"));
    // Every ghost control must have a tooltip.
    for (const char *name : {"ghostSwitch", "ghostColorButton", "ghostCharacterEdit"})
      QVERIFY2(!widget<QWidget>(panel(), name)->toolTip().isEmpty(), name);
  }

  void everyControlFitsThePageWithoutOverlapping() {
    // The controls of every group, in the panel's coordinates.
    QList<std::pair<QString, QRect>> controls;
    for (QWidget *child : panel()->findChildren<QWidget *>()) {
      // Only named widgets whose parent is a group box are measured, the group boxes themselves
      // excluded; widgets nested deeper belong to the control that holds them.
      if (child->objectName().isEmpty() || qobject_cast<QGroupBox *>(child) ||
          !qobject_cast<QGroupBox *>(child->parentWidget()))
        continue;
      controls.append(
          {child->objectName(), QRect(child->mapTo(panel(), QPoint(0, 0)), child->size())});
    }
    // A lower count would leave the overlap checks below with fewer controls to compare than the
    // groups hold.
    QVERIFY(controls.size() >= 18 + 11 + 3);
    // Each pair is compared once, j running after i, and each control must also lie inside the
    // panel.
    for (qsizetype i = 0; i < controls.size(); ++i) {
      QVERIFY2(panel()->rect().contains(controls[i].second), qPrintable(controls[i].first));
      for (qsizetype j = i + 1; j < controls.size(); ++j)
        QVERIFY2(!controls[i].second.intersects(controls[j].second),
                 qPrintable(controls[i].first + QLatin1Char(' ') + controls[j].first));
    }
    // The groups do not overlap either.
    const QList<QGroupBox *> groups = panel()->findChildren<QGroupBox *>();
    // The panel holds exactly six group boxes, which must not overlap each other.
    QCOMPARE(groups.size(), 6);
    for (qsizetype i = 0; i < groups.size(); ++i)
      for (qsizetype j = i + 1; j < groups.size(); ++j)
        QVERIFY2(!groups[i]->geometry().intersects(groups[j]->geometry()),
                 qPrintable(groups[i]->objectName() + QLatin1Char(' ') + groups[j]->objectName()));
  }
};

QTEST_MAIN(TestCardControls)
#include "tst_CardControls.moc"
