// The gallery command of the File menu and the report of image fills that cannot be read.

#include "MainWindow.h"

#include "ColorChooser.h"
#include "ErrorReporter.h"
#include "FillTexts.h"
#include "GalleryDialog.h"
#include "document/DesignDocument.h"
#include "render/DesignRenderer.h"
#include "settings/Gallery.h"

#include <QMenu>

void MainWindow::addGalleryCommand() {
  galleryAction = new QAction(FillTexts::ChooseFromGallery, this);
  galleryAction->setObjectName(QStringLiteral("galleryAction"));
  galleryAction->setMenuRole(QAction::NoRole);
  connect(galleryAction, &QAction::triggered, this,
          [this] { runCommand(errors_, [this] { openGallery(); }); });
  // After the file commands, before the separator that sets off 終了.
  fileMenu->insertAction(fileMenuSeparator, galleryAction);
}

void MainWindow::openGallery() {
  chooser_->keepAndClose();
  GalleryDialog dialog(document_, tallymint::userGalleryFolder(), errors_, this);
  dialog.exec();
}

void MainWindow::connectFillProblems() {
  // Said once per image that cannot be read, after the render that fell back to its base
  // colour, and again only once the problem has gone and come back.
  connect(renderer_, &tallymint::DesignRenderer::backgroundStripChanged, this,
          &MainWindow::reportFillProblems, Qt::QueuedConnection);
  connect(renderer_, &tallymint::DesignRenderer::textStripChanged, this,
          &MainWindow::reportFillProblems, Qt::QueuedConnection);
}

void MainWindow::reportFillProblems() {
  const QStringList problems = renderer_->fillProblems();
  for (const QString &problem : problems)
    if (!reportedFillProblems_.contains(problem))
      errors_.reportError(problem);
  reportedFillProblems_ = problems;
}
