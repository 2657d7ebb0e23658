/*
 * Ties a PopupBox fill list and its 編集… button to one fill layer of a DesignDocument, and provides
 * the two editors the list opens. entryOf turns the layer's fill into a list position, and the
 * show lambda writes that position back into the list whenever the document changes. Choosing one
 * of the two appended entries opens the gradient editor (not modal) or the image dialog (modal).
 * Choosing a two-colour entry goes through writeMode, or, when a gradient or image is in use,
 * replaces the design in one step. After each editor closes, the list is shown again from the
 * design.
 */
#include "FillListBinding.h"

#include "DesignBindings.h"
#include "ErrorReporter.h"
#include "FillTexts.h"
#include "controls/PopupBox.h"
#include "document/DesignDocument.h"
#include "render/ImageFill.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace tallymint;

namespace {
// These must match the positions the two entries appended in bindFillList take after the list's
// five two-colour modes.
constexpr int GradientEntry = 5;
constexpr int ImageEntry = 6;

// Returns 5 for a gradient and 6 for an image. For a classic fill it returns the layer's own mode,
// so card mode 3 gives entry 3 and mode 7 gives -1.
int entryOf(const Design &design, FillLayer layer) {
  const RichFill &fill = richFillOf(design, layer);
  if (fill.kind == FillKind::Gradient)
    return GradientEntry;
  if (fill.kind == FillKind::Image)
    return ImageEntry;
  const qint32 mode = layer == FillLayer::Background ? design.backgroundFillMode
                      : layer == FillLayer::Card     ? design.card.fillMode
                                                     : design.textFillMode;
  // A mode a settings file brought (below 0, 5 and above) has no entry of its own.
  return mode >= 0 && mode < GradientEntry ? mode : -1;
}
} // namespace

// The editor is parented for ownership but given its own window, and show() returns at once, so
// the caller keeps running while it is open.
GradientEditor *openGradientEditor(DesignDocument *document, FillLayer layer, ColorChooser *chooser,
                                   QWidget *parent) {
  auto *editor = new GradientEditor(document, layer, chooser, parent);
  editor->setWindowFlag(Qt::Window);
  editor->show();
  return editor;
}

// The dialog is built from a copy of the layer's fill, so a cancelled dialog leaves the document
// untouched.
void editImageFill(DesignDocument *document, FillLayer layer, ErrorReporter &errors,
                   QWidget *parent) {
  RichFill fill = richFillOf(document->design(), layer);
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ImageFillDialog"));
  dialog.setWindowTitle(FillTexts::Image);
  auto *path = new QLineEdit(fill.image, &dialog);
  path->setObjectName(QStringLiteral("imagePath"));
  path->setMinimumWidth(280);
  auto *browse = new QPushButton(FillTexts::Browse, &dialog);
  auto *placement = new QComboBox(&dialog);
  placement->setObjectName(QStringLiteral("imagePlacement"));
  placement->addItems({FillTexts::Stretch, FillTexts::Tile});
  placement->setCurrentIndex(fill.placement == ImagePlacement::Tile ? 1 : 0);
  auto *row = new QHBoxLayout;
  row->addWidget(path);
  row->addWidget(browse);
  auto *buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(FillTexts::Ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(FillTexts::Cancel, QDialogButtonBox::RejectRole);
  auto *form = new QFormLayout(&dialog);
  form->addRow(FillTexts::ImageFile, row);
  form->addRow(QString(), placement);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, path] {
    const QString chosen = QFileDialog::getOpenFileName(&dialog, FillTexts::ImageFile, path->text(),
                                                        FillTexts::ImageFilter);
    if (!chosen.isEmpty())
      path->setText(chosen);
  });
  // Queued, so the file chooser opens from inside exec's event loop, after the empty dialog is on
  // screen, rather than before it exists.
  if (fill.image.isEmpty())
    QMetaObject::invokeMethod(browse, &QPushButton::click, Qt::QueuedConnection);
  // A cancelled dialog or a blank path returns here, before any change or undo step.
  if (dialog.exec() != QDialog::Accepted || path->text().trimmed().isEmpty())
    return;
  fill.kind = FillKind::Image;
  // A relative path typed by hand is resolved against the current working directory, so the stored
  // path no longer depends on it.
  fill.image = QFileInfo(path->text().trimmed()).absoluteFilePath();
  fill.placement = placement->currentIndex() == 1 ? ImagePlacement::Tile : ImagePlacement::Stretch;
  // The design changes first, so an unreadable file is still kept as the layer's fill. The load
  // that follows only looks for a problem to report.
  setRichFillOf(document, layer, fill, FillTexts::Image);
  FillImages images;
  QString problem;
  images.image(fill.image, &problem);
  if (!problem.isEmpty())
    errors.reportError(problem);
}

QPushButton *bindFillList(PopupBox *box, FillLayer layer, DesignDocument *document,
                          std::function<void(int)> writeMode, ColorChooser *chooser,
                          ErrorReporter &errors, QWidget *buttonParent) {
  // Appended after the list's own mode entries, at indices 5 and 6.
  box->addItems({FillTexts::MultiStopGradient, FillTexts::Image});
  // The list keeps its place and width in the panel, which cuts the longer names short when
  // chosen; its open popup is wide enough to read them whole.
  box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 2 * box->view()->frameWidth() +
                               8);
  auto *edit = new QPushButton(FillTexts::Edit, buttonParent);
  edit->setObjectName(layer == FillLayer::Background ? QStringLiteral("backgroundFillEditButton")
                      : layer == FillLayer::Card     ? QStringLiteral("cardFillEditButton")
                                                     : QStringLiteral("textFillEditButton"));
  const auto show = [box, edit, layer](const Design &design) {
    // Blocked so that syncing the list to the design does not emit valueChanged and write the
    // design back.
    const QSignalBlocker blocker(box);
    // An entry of -1 leaves nothing selected for a mode that has no entry.
    box->setItemIndex(entryOf(design, layer));
    edit->setEnabled(richFillOf(design, layer).kind != FillKind::Classic);
  };
  show(document->design());
  // The box is the context, so this connection goes away with the list.
  QObject::connect(document, &DesignDocument::changed, box,
                   [document, show] { show(document->design()); });
  // A [=] lambda would copy the referenced ErrorReporter itself; capturing a pointer keeps every
  // lambda on the caller's reporter.
  ErrorReporter *reporter = &errors; // outlives the list, as the document does
  const auto openEditor = [=](int entry) {
    if (entry == GradientEntry) {
      // Picking entry 5 has already moved the list there, so the list is resynced when the editor
      // is destroyed, in case nothing was changed.
      GradientEditor *editor = openGradientEditor(document, layer, chooser, box->window());
      // Back to what the design holds when the session ends without a change.
      QObject::connect(editor, &QObject::destroyed, box,
                       [document, show] { show(document->design()); });
    } else {
      // runCommand takes the reporter, and the dialog itself reports an unreadable image to it.
      runCommand(*reporter, [&] { editImageFill(document, layer, *reporter, box->window()); });
      // This runs whether the dialog was accepted or cancelled. A cancel on a classic mode-2 layer
      // shows entry 2 again instead of 画像.
      show(document->design());
    }
  };
  QObject::connect(box, &PopupBox::valueChanged, document, [=](int entry) {
    if (entry == GradientEntry || entry == ImageEntry) {
      openEditor(entry);
      return;
    }
    // Reached when an entry is set to -1 for an unlisted mode; nothing is written.
    if (entry < 0)
      return;
    // Already a two-colour fill: only the mode changes, through the caller's own edit.
    if (richFillOf(document->design(), layer).kind == FillKind::Classic) {
      writeMode(entry);
      return;
    }
    // Back to a two-colour fill: the kind and the mode change as one step.
    Design design = document->design();
    // Example: a card with a gradient and entry 3 chosen gives card.fill.kind Classic and
    // card.fillMode 3 in the same copy.
    const bool background = layer == FillLayer::Background, card = layer == FillLayer::Card;
    (card         ? design.card.fill
     : background ? design.fills.background
                  : design.fills.text)
        .kind = FillKind::Classic;
    (card         ? design.card.fillMode
     : background ? design.backgroundFillMode
                  : design.textFillMode) = entry;
    // The undo step is named by the chosen entry's text.
    document->replaceDesign(design, box->itemText(entry));
  });
  // The button is disabled for two-colour fills. The entryOf check still keeps a classic fill from
  // opening anything.
  QObject::connect(edit, &QPushButton::clicked, box, [=] {
    const int entry = entryOf(document->design(), layer);
    if (entry == GradientEntry || entry == ImageEntry)
      openEditor(entry);
  });
  return edit;
}
