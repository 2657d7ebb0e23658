/*
 * Keeps the window in step with the settings file the design belongs to. designLoadedFrom() and
 * designSavedTo() share one path: make the file absolute, mark the document saved, remember its
 * folder and its place in the recent list, rebuild 最近使った設定 and retitle; the title also follows the
 * document's modifiedChanged signal. The saved notice's label, its opacity effect and its timer
 * are built on the first notice and reused after. Commands run through runCommand() with errors_,
 * so a thrown TallymintError, such as openRecentDesign()'s missing file, ends as a message instead
 * of leaving the command half done.
 */
#include "MainWindow.h"

#include "BaseSettingsPanel.h"
#include "CharacterPanel.h"
#include "ColorChooser.h"
#include "ControlTips.h"
#include "CounterCheckPanel.h"
#include "EffectsPanel.h"
#include "ErrorReporter.h"
#include "FontSettingsPanel.h"
#include "MainWindowDocumentTexts.h"
#include "MainWindowTexts.h"
#include "MotionPanel.h"
#include "document/DesignDocument.h"
#include "settings/DialogFolder.h"
#include "settings/PanelRanges.h"
#include "settings/RecentDesigns.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

// Keeping the user's work: the file the design belongs to and whether it is saved (shown in
// the title), 上書き保存, 最近使った設定, the question before quitting with unsaved changes,
// the short notice after a save or an export, and the notice of loaded values the panels
// cannot show.

namespace T = MainWindowDocumentTexts;

namespace {
constexpr QRect SavedNoticeRect(104, 4, 721, 22); // right of 標準 and 拡大, in zoomButtons
// A plain notice stays 4000 ms and then fades over 800 ms; one offering フォルダを開く stays three times
// as long, 12000 ms.
constexpr int NoticeShownMs = 4000;
constexpr int NoticeFadeMs = 800;
} // namespace

// Uses fileMenu, fileMenuSeparator and the load, save and exit actions, so the menus must already
// be built; Ctrl+S goes to 上書き保存 and Ctrl+Shift+S to 設定の保存.
void MainWindow::createDocumentCommands() {
  loadDesignAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  saveDesignAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  saveInPlaceAction = new QAction(T::SaveInPlace, this);
  saveInPlaceAction->setObjectName(QStringLiteral("saveInPlaceAction"));
  saveInPlaceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  // NoRole keeps Qt on macOS from moving the item into the application menu because of its text.
  saveInPlaceAction->setMenuRole(QAction::NoRole);
  connect(saveInPlaceAction, &QAction::triggered, this,
          [this] { runCommand(errors_, [this] { saveDesignInPlace(); }); });
  recentDesignsMenu = new QMenu(T::RecentDesigns, fileMenu);
  recentDesignsMenu->setObjectName(QStringLiteral("recentDesignsMenu"));
  // Beside 設定の保存, before the separator and 終了.
  fileMenu->insertAction(fileMenuSeparator, saveInPlaceAction);
  fileMenu->insertMenu(fileMenuSeparator, recentDesignsMenu);
  fillRecentDesignsMenu();

  connect(document_, &tallymint::DesignDocument::modifiedChanged, this, &MainWindow::updateTitle);
  // Sets the title once now; later changes arrive through modifiedChanged.
  updateTitle();
}

void MainWindow::updateTitle() {
  // Qt builds "name.TLM_Setting[*]" from the file path and the window manager adds
  // " — Tallymint"; a new design is "Tallymint", with its mark in front.
  setWindowFilePath(currentFile_);
  // A new design gets "[*]" plus the caption, where setWindowModified() shows or hides the mark;
  // with a file, an empty title lets Qt build the title from the window file path.
  setWindowTitle(currentFile_.isEmpty() ? QStringLiteral("[*]") + MainWindowTexts::Caption
                                        : QString());
  setWindowModified(document_->isModified());
}

void MainWindow::saveDesignInPlace() {
  // With no file yet, 上書き保存 becomes the dialog of 設定の保存.
  if (currentFile_.isEmpty()) {
    saveDesign();
    return;
  }
  // If the write throws, designSavedTo() is skipped, so the design stays unsaved;
  // mayDiscardChanges() depends on this.
  tallymint::saveDesignFile(document_->design(), currentFile_);
  designSavedTo(currentFile_);
}

void MainWindow::designLoadedFrom(const QString &path) {
  // An absolute path, so the title, the dialog folder and the recent list all hold the same form
  // of one file.
  currentFile_ = QFileInfo(path).absoluteFilePath();
  document_->markSaved();
  tallymint::rememberDialogFolder(tallymint::FileKind::Design, currentFile_);
  tallymint::rememberRecentDesign(currentFile_);
  fillRecentDesignsMenu();
  updateTitle();
  // After a load, values that the panels cannot show are reported.
  showOutOfRangeNotice();
}

void MainWindow::designSavedTo(const QString &path) {
  currentFile_ = QFileInfo(path).absoluteFilePath();
  document_->markSaved();
  tallymint::rememberDialogFolder(tallymint::FileKind::Design, currentFile_);
  tallymint::rememberRecentDesign(currentFile_);
  fillRecentDesignsMenu();
  updateTitle();
  showSavedNotice(currentFile_);
}

// An export leaves currentFile_ and the saved state alone; only the image folder is remembered,
// and the notice offers the folder that holds the file.
void MainWindow::exportedTo(const QString &path) {
  tallymint::rememberDialogFolder(tallymint::FileKind::CounterImage, path);
  const QFileInfo written(path);
  showSavedNotice(written.absoluteFilePath(), written.absolutePath());
}

void MainWindow::showSavedNotice(const QString &path, const QString &openFolder) {
  // The first notice builds the label and the timer; each timeout starts a fade owned by the
  // label, deleted when it stops, which hides the label when it ends.
  if (!savedNotice) {
    savedNotice = new QLabel(zoomButtons);
    savedNotice->setObjectName(QStringLiteral("savedNotice"));
    savedNotice->setGeometry(SavedNoticeRect);
    placeZoomRow(); // left of the preview's own controls
    savedNotice->setGraphicsEffect(new QGraphicsOpacityEffect(savedNotice));
    connect(savedNotice, &QLabel::linkActivated, this, [this] {
      if (!noticeFolder_.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(noticeFolder_));
    });
    noticeTimer_ = new QTimer(this);
    noticeTimer_->setSingleShot(true);
    connect(noticeTimer_, &QTimer::timeout, this, [this] {
      auto *fade = new QPropertyAnimation(savedNotice->graphicsEffect(), "opacity", savedNotice);
      fade->setDuration(NoticeFadeMs);
      fade->setEndValue(0.0);
      connect(fade, &QPropertyAnimation::finished, savedNotice, &QWidget::hide);
      fade->start(QAbstractAnimation::DeleteWhenStopped);
    });
  }
  // A new notice replaces one still fading.
  for (auto *fade : savedNotice->findChildren<QPropertyAnimation *>())
    fade->stop();
  // Stopping the running fades first keeps an old fade from lowering the new notice's opacity
  // again.
  static_cast<QGraphicsOpacityEffect *>(savedNotice->graphicsEffect())->setOpacity(1.0);
  const QString name = QFileInfo(path).fileName();
  noticeFolder_ = openFolder;
  if (openFolder.isEmpty()) {
    // Plain text, elided in the middle to the label's width, so a long name keeps its start and
    // its extension.
    savedNotice->setTextFormat(Qt::PlainText);
    savedNotice->setText(savedNotice->fontMetrics().elidedText(T::Saved.arg(name), Qt::ElideMiddle,
                                                               savedNotice->width()));
  } else {
    // The link's room is kept within the notice (left of the preview's own controls): the
    // name gives way first.
    const QString link = T::OpenFolder.text();
    // The two spaces match the two &nbsp; before the link. With the 721-pixel label and a link
    // that is 100 pixels wide with its spaces, the saved text is elided to 621 pixels.
    const int linkWidth = savedNotice->fontMetrics().horizontalAdvance(link + QStringLiteral("  "));
    savedNotice->setTextFormat(Qt::RichText);
    savedNotice->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    // Both parts are HTML-escaped, so a file name holding < or & shows as text.
    savedNotice->setText(QStringLiteral("%1&nbsp;&nbsp;<a href=\"folder\">%2</a>")
                             .arg(savedNotice->fontMetrics()
                                      .elidedText(T::Saved.arg(name), Qt::ElideMiddle,
                                                  savedNotice->width() - linkWidth)
                                      .toHtmlEscaped(),
                                  link.toHtmlEscaped()));
  }
  // The full path sits in the tooltip, because the shown name may be elided.
  savedNotice->setToolTip(QDir::toNativeSeparators(path));
  savedNotice->show();
  // A notice with a link stays long enough to reach it.
  noticeTimer_->start(openFolder.isEmpty() ? NoticeShownMs : 3 * NoticeShownMs);
}

void MainWindow::fillRecentDesignsMenu() {
  // Rebuilt from the stored list each time; an empty list shows one disabled entry.
  recentDesignsMenu->clear();
  const QStringList recent = tallymint::recentDesigns();
  if (recent.isEmpty()) {
    recentDesignsMenu->addAction(T::RecentNone)->setEnabled(false);
    return;
  }
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent.at(i);
    // "&1", "&2" and so on give each entry its number as a keyboard mnemonic.
    QAction *entry = recentDesignsMenu->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
    entry->setData(path);
    // The path is captured by value, so each entry opens its own file.
    connect(entry, &QAction::triggered, this,
            [this, path] { runCommand(errors_, [this, path] { openRecentDesign(path); }); });
  }
}

void MainWindow::openRecentDesign(const QString &path) {
  // A file that has gone is removed from the list and the menu is rebuilt before the throw reaches
  // the entry's runCommand().
  if (!QFileInfo(path).isFile()) {
    tallymint::forgetRecentDesign(path);
    fillRecentDesignsMenu();
    throw tallymint::TallymintError(T::RecentMissing.arg(QDir::toNativeSeparators(path)));
  }
  // The chooser is closed through keepAndClose() before the loaded design replaces the current
  // one, as 保存 below does before saving.
  chooser_->keepAndClose();
  openDesignFile(path);
}

bool MainWindow::mayDiscardChanges() {
  // An unchanged design closes without asking.
  if (!document_->isModified())
    return true;
  QMessageBox box(QMessageBox::Question, MainWindowTexts::Caption, T::QuitQuestion,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("QuitQuestion"));
  box.button(QMessageBox::Save)->setText(T::QuitSave);
  box.button(QMessageBox::Discard)->setText(T::QuitDiscard);
  box.button(QMessageBox::Cancel)->setText(T::QuitCancel);
  // Enter saves and Esc cancels.
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
  case QMessageBox::Save: {
    // A colour being chosen is part of what is saved.
    chooser_->keepAndClose();
    runCommand(errors_, [this] { saveDesignInPlace(); });
    return !document_->isModified(); // a cancelled dialog or a failed write keeps the window
  }
  case QMessageBox::Discard:
    return true;
  // Cancel, or any other result, keeps the window open.
  default:
    return false;
  }
}

void MainWindow::showOutOfRangeNotice() {
  const std::vector<tallymint::OutOfRangeValue> outside =
      tallymint::valuesOutsidePanels(document_->design());
  // With nothing out of range, no message is shown.
  if (outside.empty())
    return;
  QStringList lines;
  for (const tallymint::OutOfRangeValue &value : outside)
    lines
        << T::OutOfRangeLine.arg(value.key).arg(value.value).arg(value.minimum).arg(value.maximum);
  errors_.reportError(T::OutOfRange.arg(lines.join(QLatin1Char('\n'))));
}

void MainWindow::applyWindowTips() {
  // Tips go to the window and these three panels, which are built at start-up; this call does not
  // reach the effects and motion panels.
  applyControlTips(this, ControlTips::mainWindow());
  applyControlTips(baseSettingsPanel, ControlTips::baseSettings());
  applyControlTips(fontSettingsPanel, ControlTips::fontSettings());
  applyControlTips(counterCheckPanel, ControlTips::counterCheck());
}
