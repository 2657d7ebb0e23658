// The interface's language: English on request leaves no Japanese text and every caption fits
// its control; without a request the interface is Japanese whatever the locale.

#include "Application.h"
#include "ColorChooser.h"
#include "ExportDialog.h"
#include "FontSettingsPanel.h"
#include "InterfaceLanguage.h"
#include "MainWindow.h"
#include "MainWindowTexts.h"
#include "Program.h"
#include "WidgetByName.h"
#include "controls/FontListBox.h"
#include "document/DesignDocument.h"
#include "export/ExportFileNames.h"
#include "inspect/CellFit.h"
#include "inspect/CounterSample.h"
#include "render/StripGeometry.h"
#include "settings/DesignKeys.h"
#include "settings/FileErrorCause.h"
#include "settings/FontFile.h"
#include "settings/TallymintError.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDevice>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cerrno>
#include <memory>

namespace {

/// Hiragana, Katakana (with the half-width forms), CJK ideographs and the full-width forms and
/// punctuation a Japanese text brings along.
bool hasJapanese(const QString &text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) ||
        (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}

/// One caption of the interface and the width it has to fit in (-1: no width to check).
struct Caption {
  QString where;
  QString text;
  int advance = 0;
  int available = -1;
};

int advanceOf(const QWidget *widget, const QString &text) {
  return widget->fontMetrics().horizontalAdvance(text);
}

QString nameOf(const QWidget *widget) {
  return QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
}

/// The width a button's text has: the style's contents rectangle for the standard buttons,
/// the button's width less what its size hint needs beyond the text for the others (the
/// custom switch draws its knob before the text).
int buttonTextWidth(QAbstractButton *button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  QStyle *style = button->style();
  if (qobject_cast<QPushButton *>(button))
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  if (qobject_cast<QCheckBox *>(button))
    return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
  if (qobject_cast<QRadioButton *>(button))
    return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
  return button->width() - (button->sizeHint().width() - advanceOf(button, button->text()));
}

int comboTextWidth(QComboBox *combo) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  return combo->style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
      .width();
}

void collectMenu(QMenu *menu, QList<Caption> &captions) {
  captions << Caption{QStringLiteral("menu ") + menu->objectName(), menu->title()};
  for (QAction *action : menu->actions()) {
    if (action->menu())
      collectMenu(action->menu(), captions);
    else if (!action->isSeparator())
      captions << Caption{QStringLiteral("action ") + action->objectName(), action->text()};
  }
}

/// Every caption `root` and its children show: labels, buttons, group titles, tab texts,
/// combo and list entries, menus and their actions, window titles.
QList<Caption> captionsOf(QWidget *root) {
  QList<Caption> captions;
  QList<QWidget *> widgets = root->findChildren<QWidget *>();
  widgets.prepend(root);
  for (QWidget *widget : widgets) {
    // Qt's own file dialogs carry Qt's texts (Qt's English translation), not Tallymint's.
    if (widget->window()->inherits("QFileDialog"))
      continue;
    const QString where = nameOf(widget);
    if (widget->isWindow())
      captions << Caption{where + QStringLiteral(" title"), widget->windowTitle()};
    if (auto *label = qobject_cast<QLabel *>(widget)) {
      const bool plain = !Qt::mightBeRichText(label->text());
      const int width = label->wordWrap() || !plain ? -1 : label->contentsRect().width();
      captions << Caption{where, label->text(), advanceOf(label, label->text()), width};
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
      if (button->text().isEmpty() || button->parent()->inherits("QTabBar"))
        continue;
      captions << Caption{where, button->text(), advanceOf(button, button->text()),
                          buttonTextWidth(button)};
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
      captions << Caption{where, group->title(), advanceOf(group, group->title()), group->width()};
    } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
      // A hidden tab (the space character's) has no width; its caption is still checked
      // for Japanese.
      for (int i = 0; i < bar->count(); ++i)
        captions << Caption{where + QStringLiteral(" tab %1").arg(i), bar->tabText(i),
                            advanceOf(bar, bar->tabText(i)),
                            bar->isTabVisible(i) ? bar->tabRect(i).width() : -1};
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
      for (int i = 0; i < combo->count(); ++i)
        captions << Caption{where + QStringLiteral(" item %1").arg(i), combo->itemText(i),
                            advanceOf(combo, combo->itemText(i)), comboTextWidth(combo)};
    } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
      // The font list shows the installed faces' names: data, not captions.
      if (qobject_cast<FontListBox *>(list))
        continue;
      for (int i = 0; i < list->count(); ++i) {
        const QString text = list->item(i)->text();
        captions << Caption{where + QStringLiteral(" item %1").arg(i), text,
                            list->fontMetrics().horizontalAdvance(text), list->viewport()->width()};
      }
    } else if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
      for (QAction *entry : menuBar->actions())
        if (entry->menu())
          collectMenu(entry->menu(), captions);
    }
  }
  return captions;
}

} // namespace

class TestTranslation : public QObject {
  Q_OBJECT

private slots:
  void languageChoice_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("rest");
    const QString ja = InterfaceLanguage::Japanese;
    const QString en = InterfaceLanguage::English;
    QTest::newRow("nothing asked") << QStringList() << ""
                                   << "" << ja << QStringList();
    QTest::newRow("option") << QStringList{"--lang", "en", "a.TLM_Setting"} << ""
                            << "" << en << QStringList{"a.TLM_Setting"};
    QTest::newRow("option with =") << QStringList{"a.TLM_Setting", "--lang=EN"} << ""
                                   << "" << en << QStringList{"a.TLM_Setting"};
    QTest::newRow("option before environment") << QStringList{"--lang", "ja"} << "en"
                                               << "en" << ja << QStringList();
    QTest::newRow("environment") << QStringList() << "en"
                                 << "" << en << QStringList();
    QTest::newRow("environment before menu") << QStringList() << "ja"
                                             << "en" << ja << QStringList();
    QTest::newRow("menu") << QStringList() << ""
                          << "en" << en << QStringList();
    QTest::newRow("unknown language") << QStringList() << "fr"
                                      << "" << ja << QStringList();
    QTest::newRow("system locale name") << QStringList() << "en_GB.UTF-8"
                                        << "" << ja << QStringList();
    QTest::newRow("option without value") << QStringList{"--lang"} << "en"
                                          << "" << en << QStringList{"--lang"};
  }
  void languageChoice() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, remembered);
    QFETCH(QString, language);
    QFETCH(QStringList, rest);
    QCOMPARE(InterfaceLanguage::choose(arguments, environment, remembered), language);
    QCOMPARE(arguments, rest);
  }

  // Runs before the English translator is installed: the system locale must not make the
  // interface English, neither by the choice made at start-up nor by the window's texts.
  void japaneseWhateverTheLocale() {
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
      QLocale::setDefault(locale);
      QStringList arguments;
      QCOMPARE(InterfaceLanguage::choose(arguments, QString(), QString()),
               InterfaceLanguage::Japanese);
      Program program;
      QCOMPARE(program.window->fileMenu->title(), QStringLiteral("ファイル"));
      QCOMPARE(program.window->japaneseAction->isChecked(), true);
      QCOMPARE(widget<QGroupBox>(program.window->fontSettingsPanel, "fontGroup")->title(),
               QStringLiteral("フォント設定"));
    }
    QLocale::setDefault(QLocale::c());
  }

  // The menu remembers the choice for the next start and says so; the window stays as it is.
  void menuRemembersTheLanguage() {
    Program program;
    QCOMPARE(InterfaceLanguage::remembered(), QString());
    QString note;
    QTimer::singleShot(0, [&] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        note = box->text();
        box->accept();
      }
    });
    program.window->englishAction->trigger();
    QCOMPARE(note, QString(MainWindowTexts::LanguageNextStart));
    QCOMPARE(InterfaceLanguage::remembered(), InterfaceLanguage::English);
    QCOMPARE(program.window->fileMenu->title(), QStringLiteral("ファイル"));
    QStringList arguments;
    QCOMPARE(InterfaceLanguage::choose(arguments, QString(), InterfaceLanguage::remembered()),
             InterfaceLanguage::English);
    InterfaceLanguage::remember(InterfaceLanguage::Japanese);
  }

  void englishLeavesNoJapaneseAndEveryCaptionFits() {
    QVERIFY(InterfaceLanguage::install(InterfaceLanguage::English));
    Program program;
    MainWindow *window = program.window.get();
    window->finishStartup(); // every panel built, so that every caption is checked
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->englishAction->isChecked());
    ExportDialog dialog(window->renderer(), window->colorChooser(), *program.errors, window);
    dialog.show();
    window->colorChooser()->show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<Caption> captions = captionsOf(window);
    captions << captionsOf(window->colorChooser()) << captionsOf(&dialog);
    QVERIFY(captions.size() > 100);

    QStringList japanese;
    QStringList tooWide;
    for (const Caption &caption : captions) {
      if (hasJapanese(caption.text))
        japanese << caption.where + QStringLiteral(": ") + caption.text;
      if (caption.available >= 0 && caption.advance > caption.available)
        tooWide << QStringLiteral("%1: \"%2\" %3 > %4")
                       .arg(caption.where, caption.text)
                       .arg(caption.advance)
                       .arg(caption.available);
    }
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1Char('\n'))));
  }

  // The messages the core composes (shown in the window's message boxes and report) are
  // English too once the English translator is installed; the command-line tool installs
  // none and keeps them Japanese.
  void englishCoreMessages_data() {
    QVERIFY(InterfaceLanguage::install(InterfaceLanguage::English));
    QTest::addColumn<QString>("message");
    tallymint::Design empty = tallymint::resetDesign(tallymint::defaultInterfaceFace());
    empty.cellWidth = 0;
    tallymint::Design huge = empty;
    huge.cellWidth = 1 << 20;
    huge.cellHeight = 1 << 20;
    QTest::newRow("empty design") << tallymint::designRenderProblem(empty);
    QTest::newRow("design too large") << tallymint::designRenderProblem(huge);
    QTest::newRow("out of memory") << tallymint::outOfMemoryMessage(4000, 3000);
    QTest::newRow("disk full") << tallymint::cannotWriteMessage(QStringLiteral("a.png"),
                                                                tallymint::errnoCause(ENOSPC));
    QTest::newRow("fit report, nothing clipped") << tallymint::fitReportLines({}).join('\n');
    QTest::newRow("fit report, clipped")
        << tallymint::fitReportLines({tallymint::CharacterFit{3, 1, 2, 0, 4}}).join('\n');
    QTest::newRow("sample text") << tallymint::invalidSampleTextMessage();
    QTest::newRow("name pattern") << tallymint::namePatternProblem(QStringLiteral("x.png"));
    QString fontMessage;
    try {
      tallymint::ensureFontFileLoaded(QStringLiteral("/nonexistent/face.ttf"));
    } catch (const tallymint::TallymintError &error) {
      fontMessage = error.message();
    }
    QTest::newRow("missing font file") << fontMessage;
  }
  void englishCoreMessages() {
    QFETCH(QString, message);
    QVERIFY(!message.isEmpty());
    QVERIFY2(!hasJapanese(message), qPrintable(message));
  }
};

int main(int argc, char **argv) {
  // The remembered language goes to a private configuration folder, not the user's.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  Application app(argc, argv);
  Application::setQuitOnLastWindowClosed(false);
  TestTranslation test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Translation.moc"
