/*
 * Runs the export dialog: it turns its controls into ExportOptions, previews the files those
 * options build, and writes them on a worker thread behind a progress dialog. Every control change
 * goes through onChoiceChanged, which refills the image types for the layout, updates enabled
 * states and the target, and rebuilds the preview; filling_ stops that chain while setOptions or
 * onChoiceChanged itself set controls. Still previews are built on the interface thread; animated
 * ones run on previewPool_ and return through showAnimatedPreview, where previewGeneration_ drops
 * results made stale by a later change. Choices and per-layout targets are stored only after an
 * export succeeds.
 */
#include "ExportDialog.h"
#include "ui_ExportDialog.h"

#include "ColorChooser.h"
#include "ControlTips.h"
#include "ErrorReporter.h"
#include "ExportAnimationSection.h"
#include "ExportDialogTexts.h"
#include "FileDialogRun.h"
#include "export/AnimatedExport.h"
#include "export/CounterExport.h"
#include "export/ExportOptionsStore.h"
#include "export/LayoutExport.h"
#include "export/ThemeKit.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/DialogFolder.h"
#include "settings/FontFile.h"
#include "settings/Gallery.h"
#include "settings/Preferences.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <utility>

using tallymint::ExportImageType;
using tallymint::ExportLayout;
using tallymint::ExportOptions;

namespace {

// The layout combo's items in this order: an item's index is its position here, and options() and
// setOptions() both map through this array.
constexpr ExportLayout Layouts[] = {
    ExportLayout::Digits, ExportLayout::Strip10, ExportLayout::Strip15, ExportLayout::Zelko2,
    ExportLayout::WebKit, ExportLayout::GameKit, ExportLayout::Theme};

// Every type other than PNG and WebP is treated as palette-based, so the colour limit controls
// apply to it.
bool usesPalette(ExportImageType type) {
  return type != ExportImageType::Png && type != ExportImageType::Webp;
}

/// The animated type the still type of `options` stands for (the dialog offers GIF and WebP).
tallymint::AnimatedImageType animatedImageType(const ExportOptions &options) {
  // Any effective type other than WebP maps to animated GIF.
  return tallymint::effectiveImageType(options) == ExportImageType::Webp
             ? tallymint::AnimatedImageType::WebP
             : tallymint::AnimatedImageType::Gif;
}

} // namespace

// Sets up the form, labels it from ExportDialogTexts, adds the caps, dark-pair and animation rows,
// loads the remembered choices, and only then connects the form's own controls.
ExportDialog::ExportDialog(const tallymint::DesignRenderer *renderer, ColorChooser *chooser,
                           ErrorReporter &errors, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ExportDialogForm>()), renderer_(renderer),
      chooser_(chooser), errors_(errors), targetDialog_(new QFileDialog(this)) {
  ui->setupUi(this);
  targetDialog_->setObjectName(QStringLiteral("TargetDialog"));
  namespace T = ExportDialogTexts;
  setWindowTitle(T::Title);
  const std::pair<QLabel *, QString> captions[] = {{ui->layoutLabel, T::Layout},
                                                   {ui->imageTypeLabel, T::ImageType},
                                                   {ui->coloursLabel, T::Colours},
                                                   {ui->matteLabel, T::Matte},
                                                   {ui->scaleLabel, T::Scale},
                                                   {ui->scaleUnitLabel, T::ScaleUnit},
                                                   {ui->namePatternLabel, T::NamePattern},
                                                   {ui->allCharactersLabel, T::AllCharacters}};
  for (const auto &[label, caption] : captions)
    label->setText(caption);
  ui->coloursCheckBox->setText(T::LimitColours);
  ui->namePatternEdit->setPlaceholderText(T::NamePatternHint);
  ui->browseButton->setText(T::Browse);
  ui->previewGroup->setTitle(T::Preview);
  ui->exportButton->setText(T::Export);
  ui->cancelButton->setText(T::Cancel);
  for (ExportLayout layout : Layouts)
    ui->layoutCombo->addItem(T::layoutText(layout));
  ui->coloursBox->setRange(tallymint::MinPaletteColours, tallymint::MaxPaletteColours);
  // Starts at the largest palette; setOptions overwrites it with the remembered value.
  ui->coloursBox->setValue(tallymint::MaxPaletteColours);
  ui->scaleBox->setRange(tallymint::MinExportScale, tallymint::MaxExportScale);
  // The preview is the exported pixels, one screen pixel each.
  ui->previewLabel->setScaledContents(false);

  // One thread each, asked to run below the interface thread (where the system honours it;
  // Linux' normal scheduling has no such levels), so the window answers first.
  for (QThreadPool *pool : {&previewPool_, &exportPool_}) {
    pool->setMaxThreadCount(1);
    pool->setThreadPriority(QThread::LowPriority);
  }
  // Order matters: addPairControls creates capsSwitch and darkDesignEdit, which options() and
  // updateEnabledControls dereference, and addAnimationSection sets animationSection_, so both
  // must run before loadChoices, whose setOptions reaches them.
  applyControlTips(this, ControlTips::exportDialog());
  addPairControls();
  addAnimationSection();
  fitToScreen();
  loadChoices();

  // Connected after loadChoices, so filling in the remembered options does not run onChoiceChanged
  // once per control; setOptions runs it once at the end.
  connect(ui->layoutCombo, &PopupBox::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(ui->imageTypeCombo, &PopupBox::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(ui->coloursCheckBox, &QCheckBox::toggled, this, &ExportDialog::onChoiceChanged);
  connect(ui->coloursBox, &QSpinBox::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(ui->matteButton, &ColorButton::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(ui->scaleBox, &QSpinBox::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(ui->namePatternEdit, &QLineEdit::textChanged, this, &ExportDialog::onChoiceChanged);
  connect(ui->allCharactersSwitch, &Switch::valueChanged, this, &ExportDialog::onChoiceChanged);
  // An edited target is remembered twice: as the last folder or last file target, by the kind
  // being shown, and as the shown layout's own target, which showTargetKind restores when that
  // layout is chosen again.
  connect(ui->targetEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
    (showingFolder_ ? folderTarget_ : fileTarget_) = text;
    layoutTargets_[shownLayout_] = text;
    showFileNames(); // a one-file name follows the target's extension and suffix
  });
  // The matte is the dialog's own colour: the chooser edits the button, and the button is
  // bound to nothing of the design, so a session leaves the design and its undo stack alone.
  connect(ui->matteButton, &ColorButton::clicked, this,
          [this] { chooser_->edit(ui->matteButton); });
  connect(ui->browseButton, &QPushButton::clicked, this,
          [this] { runCommand(errors_, [this] { browseTarget(); }); });
  connect(ui->exportButton, &QPushButton::clicked, this, &ExportDialog::exportFiles);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Stops an animated preview still being drawn; a result it already queued is dropped because its
// QPointer to the dialog becomes null.
ExportDialog::~ExportDialog() { cancelAnimatedPreview(); }

ExportOptions ExportDialog::options() const {
  ExportOptions options;
  // A combo with no selection (index -1) reads as the first layout.
  options.layout = Layouts[std::max(0, ui->layoutCombo->currentIndex())];
  // Without a selected type the layout's default is used; otherwise the type comes from the item's
  // data, not its index, since fillImageTypes lists only the types the layout allows.
  const ExportImageType type = ui->imageTypeCombo->currentIndex() < 0
                                   ? tallymint::defaultImageType(options.layout)
                                   : ExportImageType(ui->imageTypeCombo->currentData().toInt());
  options.imageType = type;
  // colours stays empty unless the type takes a palette and the limit box is ticked, so a ticked
  // box has no effect with PNG or WebP.
  if (usesPalette(type) && ui->coloursCheckBox->isChecked())
    options.colours = ui->coloursBox->value();
  // The alpha byte is forced to full, so the matte is always opaque whatever colour the button
  // holds.
  options.matte = ui->matteButton->color() | 0xFF000000u;
  options.scale = ui->scaleBox->value();
  options.namePattern = ui->namePatternEdit->text();
  options.allCharacters = ui->allCharactersSwitch->isChecked();
  // caps is true only for the theme layout; for other layouts the switch keeps its state but is
  // ignored.
  options.caps = options.layout == ExportLayout::Theme && capsSwitch->isChecked();
  return options;
}

void ExportDialog::setOptions(const ExportOptions &options) {
  filling_ = true;
  ui->layoutCombo->setItemIndex(
      int(std::find(std::begin(Layouts), std::end(Layouts), options.layout) - std::begin(Layouts)));
  // fillImageTypes falls back to the layout's default when that layout cannot take the remembered
  // type.
  fillImageTypes(options.layout, tallymint::effectiveImageType(options));
  ui->coloursCheckBox->setChecked(options.colours.has_value());
  ui->coloursBox->setValue(options.colours.value_or(tallymint::MaxPaletteColours));
  ui->matteButton->setColor(options.matte | 0xFF000000u);
  ui->scaleBox->setValue(options.scale);
  ui->namePatternEdit->setText(options.namePattern);
  ui->allCharactersSwitch->setChecked(options.allCharacters);
  // filling_ is cleared before the call; otherwise onChoiceChanged would return at once. It then
  // refreshes everything once for the whole set.
  filling_ = false;
  onChoiceChanged();
}

QString ExportDialog::target() const { return ui->targetEdit->text(); }

void ExportDialog::setTarget(const QString &target) { ui->targetEdit->setText(target); }

QString ExportDialog::problem() const { return ui->problemLabel->text(); }

// Guards against re-entry: setting the type combo or another control during a refresh would
// otherwise come back here.
void ExportDialog::onChoiceChanged() {
  if (filling_)
    return;
  filling_ = true;
  // The type list follows the layout: a type the new layout cannot take gives way to the
  // layout's default.
  const ExportLayout layout = Layouts[std::max(0, ui->layoutCombo->currentIndex())];
  // options() still reads the old type from the combo, so the chosen type survives when the new
  // layout allows it; if the new layout does not list a chosen GIF, for example, GIF gives way to
  // defaultImageType(layout).
  fillImageTypes(layout, tallymint::effectiveImageType(options()));
  filling_ = false;
  // Runs after the types are settled, because the enabled states, the target kind and the preview
  // all read options(), which depends on the type combo.
  updateEnabledControls();
  showTargetKind();
  updatePreview();
}

void ExportDialog::fillImageTypes(ExportLayout layout, ExportImageType wanted) {
  const QList<ExportImageType> allowed = tallymint::allowedImageTypes(layout);
  if (!allowed.contains(wanted))
    wanted = tallymint::defaultImageType(layout);
  // Silences the combo while it is cleared and refilled, so its passing empty and first-item
  // states send no valueChanged.
  const QSignalBlocker quiet(ui->imageTypeCombo);
  ui->imageTypeCombo->clear();
  for (ExportImageType type : allowed)
    ui->imageTypeCombo->addItem(ExportDialogTexts::imageTypeText(type), int(type));
  // wanted was replaced by the default when it was not allowed, so indexOf finds it provided the
  // default is among the allowed types.
  ui->imageTypeCombo->setCurrentIndex(int(allowed.indexOf(wanted)));
}

void ExportDialog::updateEnabledControls() {
  const ExportOptions chosen = options();
  const bool palette = usesPalette(tallymint::effectiveImageType(chosen));
  ui->coloursCheckBox->setEnabled(palette);
  // The count box needs a palette type and a ticked box; the tick box itself stays enabled so the
  // limit can be switched on.
  ui->coloursBox->setEnabled(palette && ui->coloursCheckBox->isChecked());
  const bool digits = chosen.layout == ExportLayout::Digits;
  const bool theme = chosen.layout == ExportLayout::Theme;
  ui->namePatternEdit->setEnabled(digits);
  ui->allCharactersSwitch->setEnabled(digits || theme);
  capsSwitch->setEnabled(theme);
  darkDesignEdit->setEnabled(tallymint::takesDarkPair(chosen.layout));
  browseDarkButton->setEnabled(tallymint::takesDarkPair(chosen.layout));
  // Runs before the check below: exportsAnimated reads the section's availability, which this call
  // has just set for the current layout and type.
  updateAnimationAvailability();
  // An animated export writes no light and dark pair.
  if (exportsAnimated()) {
    darkDesignEdit->setEnabled(false);
    browseDarkButton->setEnabled(false);
  }
}

// The label always follows the layout's kind; the target text changes only when the layout itself
// changes.
void ExportDialog::showTargetKind() {
  const ExportLayout layout = options().layout;
  const bool folder = tallymint::writesFolder(layout);
  ui->targetLabel->setText(folder ? ExportDialogTexts::TargetFolder
                                  : ExportDialogTexts::TargetFile);
  const QString name = tallymint::layoutName(layout);
  // Same layout as last shown: the edit is left alone, so a typed path survives changes to the
  // other options.
  if (name == shownLayout_)
    return;
  shownLayout_ = name;
  // The layout's own last target; without one, the last target of its kind (a one-file
  // layout keeps the file it shows).
  const QString own = layoutTargets_.value(name);
  const bool kindChanged = folder != showingFolder_;
  showingFolder_ = folder;
  // No stored target for this layout and the same kind of target: the current text stays, so
  // switching between two one-file layouts keeps the file shown.
  if (own.isEmpty() && !kindChanged)
    return;
  // Blocked so the textChanged lambda does not run; the next line records the text under its kind,
  // and updatePreview refreshes the file names afterwards.
  const QSignalBlocker quiet(ui->targetEdit);
  // Priority: the layout's own target first, then the last folder target or last file target,
  // according to the new kind.
  ui->targetEdit->setText(!own.isEmpty() ? own : folder ? folderTarget_ : fileTarget_);
  (folder ? folderTarget_ : fileTarget_) = ui->targetEdit->text();
}

// The timer, the frames and any animated build are dropped first, so a stale animation cannot keep
// playing over the new preview.
void ExportDialog::updatePreview() {
  previewTimer_.stop();
  previewFrames_.clear();
  previewFrame_ = 0;
  cancelAnimatedPreview();
  if (exportsAnimated()) {
    updateAnimatedPreview();
    return;
  }
  const ExportOptions chosen = options();
  QString problem;
  builtNames_.clear();
  preview_ = QImage();
  try {
    // A dark design that failed to load stops the preview with its reason, but only for layouts
    // that take a dark pair.
    if (!darkProblem_.isEmpty() && tallymint::takesDarkPair(chosen.layout))
      throw tallymint::TallymintError(darkProblem_);
    const tallymint::DesignRenderer *dark =
        tallymint::takesDarkPair(chosen.layout) ? darkRenderer_.get() : nullptr;
    // Built on the interface thread; a throw lands in the catch below, and its message shows in
    // problemLabel beside an empty preview.
    const QList<tallymint::ExportFile> files = tallymint::buildExport(*renderer_, chosen, dark);
    preview_ = tallymint::exportPreview(files, chosen.matte);
    if (dark) {
      // The dark set under the light one, on its own page colour.
      const QImage darkPreview = tallymint::exportPreview(files, chosen.darkMatte, true);
      // The canvas is as wide as the wider preview and as tall as both stacked; white fills
      // whatever the narrower one leaves uncovered.
      QImage both(std::max(preview_.width(), darkPreview.width()),
                  preview_.height() + darkPreview.height(), QImage::Format_RGB32);
      both.fill(Qt::white);
      QPainter painter(&both);
      painter.drawImage(0, 0, preview_);
      painter.drawImage(0, preview_.height(), darkPreview);
      painter.end();
      preview_ = both;
    }
    for (const tallymint::ExportFile &file : files)
      builtNames_ << file.name;
  } catch (...) {
    problem = currentExceptionMessage();
  }
  // After a failure preview_ is still the null image, so the label shows no picture.
  ui->previewLabel->setPixmap(QPixmap::fromImage(preview_));
  ui->problemLabel->setText(problem);
  showFileNames();
}

void ExportDialog::showFileNames() {
  namespace T = ExportDialogTexts;
  const ExportOptions chosen = options();
  // builtNames_ is whatever the last preview, still or animated, produced; the steps below only
  // change how those names are shown.
  QStringList names = builtNames_;
  // One file: the name it really gets, the extension rule and the scale suffix applied.
  if (!names.isEmpty() && !tallymint::writesFolder(chosen.layout) && !target().trimmed().isEmpty())
    names = QStringList{QFileInfo(tallymint::exportTarget(target(), chosen)).fileName()};
  // A theme's previews go beside the folder, named after it (and after its dark twin); they
  // come first, so the one line shows where they go before it is cut short.
  if (chosen.layout == ExportLayout::Theme) {
    // cleanPath drops a trailing separator, so for a target "D:/out/kit/" fileName gives "kit"
    // instead of an empty string.
    const QString folder = QFileInfo(QDir::cleanPath(target().trimmed())).fileName();
    const QString darkPreview =
        QLatin1String(tallymint::DarkFolderSuffix) + QLatin1String(tallymint::ThemePreviewSuffix);
    // Each preview name becomes BesideFolder filled with the preview file name for the target
    // folder, with the dark suffix added when the built name ends in the dark preview suffix; with
    // a blank target the name is built from an empty folder name.
    for (QString &name : names)
      if (name.endsWith(QLatin1String(tallymint::ThemePreviewSuffix)))
        name = T::BesideFolder.arg(tallymint::themePreviewFileName(
            target().trimmed().isEmpty()
                ? QString()
                : folder + (name.endsWith(darkPreview) ? QLatin1String(tallymint::DarkFolderSuffix)
                                                       : QLatin1String(""))));
    // stable_partition moves the preview names to the front and keeps the order within each group.
    std::stable_partition(names.begin(), names.end(), [](const QString &name) {
      return name.contains(QLatin1String(tallymint::ThemePreviewSuffix));
    });
  }
  // One line whatever the list holds, so the rows below keep their places: the line is cut
  // short with an ellipsis and its tooltip lists every file.
  const QString files = names.isEmpty() ? QString() : T::Files.arg(names.join(T::FileSeparator));
  ui->filesLabel->setTextFormat(Qt::PlainText); // a name is never markup
  // At least 200 pixels, so that before layout, when the rect can be zero wide, the line is not
  // cut down to nothing.
  const int width = std::max(ui->filesLabel->contentsRect().width(), 200);
  ui->filesLabel->setText(ui->filesLabel->fontMetrics().elidedText(files, Qt::ElideRight, width));
  ui->filesLabel->setToolTip(names.isEmpty() ? QString() : names.join(QLatin1Char('\n')));
  // Export is possible only when the target holds more than whitespace.
  ui->exportButton->setEnabled(!target().trimmed().isEmpty());
}

// Opens in the remembered folder for the kind, or next to the current target; an existing folder
// target opens inside itself.
void ExportDialog::browseTarget() {
  namespace T = ExportDialogTexts;
  const ExportOptions chosen = options();
  const bool folder = tallymint::writesFolder(chosen.layout);
  const QFileInfo current(target());
  QString start = tallymint::initialDialogFolder(folder ? tallymint::FileKind::Kit
                                                        : tallymint::FileKind::CounterImage);
  if (!target().trimmed().isEmpty())
    start = folder && current.isDir() ? current.absoluteFilePath() : current.absolutePath();
  // The same dialog serves both modes, so each branch sets every property, including those the
  // other branch changes.
  QFileDialog *dialog = targetDialog_;
  dialog->setDirectory(start);
  if (folder) {
    dialog->setWindowTitle(T::ChooseFolderTitle);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setNameFilter(QString());
    dialog->setDefaultSuffix(QString());
  } else {
    const QString extension = tallymint::imageTypeExtension(tallymint::effectiveImageType(chosen));
    dialog->setWindowTitle(T::ChooseFileTitle);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::ShowDirsOnly, false);
    // mid(1) drops the extension's first character for the filter's title and the default suffix,
    // which the dialog adds to a name typed without one.
    dialog->setNameFilter(T::ImageFilter.arg(extension.mid(1).toUpper(), extension));
    dialog->setDefaultSuffix(extension.mid(1));
    if (!current.fileName().isEmpty() && !current.isDir())
      dialog->selectFile(current.fileName());
  }
  // A cancelled dialog or an empty selection leaves the target unchanged.
  if (runFileDialog(dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return;
  // Setting the edit runs its textChanged handler, which records the new target.
  setTarget(QDir::toNativeSeparators(dialog->selectedFiles().first()));
}

// Returns the first existing path this export would overwrite, or an empty string when there is
// none, so exportFiles asks at most one question.
QString ExportDialog::replacedTarget() const {
  const QString chosenTarget = target().trimmed();
  if (chosenTarget.isEmpty())
    return QString();
  const ExportOptions chosen = options();
  if (tallymint::writesFolder(chosen.layout)) {
    // The folder, and for a theme what goes beside it: its preview, and with a dark pair the
    // dark folder and its preview.
    const QString folder = QDir::cleanPath(QFileInfo(chosenTarget).absoluteFilePath());
    QStringList folders{folder}, besides;
    if (chosen.layout == ExportLayout::Theme) {
      const QDir parent = QFileInfo(folder).dir();
      const QString name = QFileInfo(folder).fileName();
      const QString dark = QLatin1String(tallymint::DarkFolderSuffix);
      besides << parent.filePath(tallymint::themePreviewFileName(name));
      if (darkRenderer_ && !exportsAnimated()) {
        folders << folder + dark;
        besides << parent.filePath(tallymint::themePreviewFileName(name + dark));
      }
    }
    // A folder counts only if it holds an entry, hidden and system entries included; an empty
    // existing folder is written into without a question.
    for (const QString &path : folders)
      if (QFileInfo(path).isDir() && !QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                         QDir::Hidden | QDir::System))
        return path;
    for (const QString &path : besides)
      if (QFileInfo::exists(path))
        return path;
    return QString();
  }
  QString path = tallymint::exportTarget(chosenTarget, chosen);
  // The path checked is the one the animated export writes: when it ends in the still type's
  // extension, that ending is replaced by the animated type's extension.
  if (exportsAnimated()) { // the moving file takes its own extension
    const QString still = tallymint::imageTypeExtension(tallymint::effectiveImageType(chosen));
    if (path.endsWith(still))
      path = path.chopped(still.size()) +
             tallymint::animatedImageTypeExtension(animatedImageType(chosen));
  }
  const QFileInfo file(path);
  return file.exists() ? file.absoluteFilePath() : QString();
}

// Cancel is both the default and the escape button, so Enter or Esc keeps the existing files; only
// an explicit Replace goes ahead.
bool ExportDialog::mayReplace(const QString &replaced) {
  namespace T = ExportDialogTexts;
  const bool folder = QFileInfo(replaced).isDir();
  QMessageBox box(QMessageBox::Warning, T::Title,
                  (folder ? T::ReplaceFolderQuestion : T::ReplaceFileQuestion)
                      .arg(QDir::toNativeSeparators(replaced)),
                  QMessageBox::Yes | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("ReplaceQuestion"));
  box.button(QMessageBox::Yes)->setText(T::Replace);
  box.button(QMessageBox::Cancel)->setText(T::ReplaceCancel);
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Yes;
}

void ExportDialog::exportFiles() {
  if (progress_)
    return; // one export at a time
  // Asked before the export starts: nothing is written while the question is open.
  if (const QString replaced = replacedTarget(); !replaced.isEmpty() && !mayReplace(replaced))
    return;
  namespace T = ExportDialogTexts;
  // Options and target are copied now, and the job lambdas capture these copies, so the worker
  // never reads the controls.
  ExportOptions chosen = options();
  // Another export writing into the same place is refused at once, with its reason: a wait
  // behind the progress dialog, with nothing said, would look like a hang.
  chosen.waitForOtherExport = false;
  const QString chosenTarget = target();
  std::function<QStringList(const tallymint::ExportWork &)> job;
  int steps = 0; // 0: no count, a busy bar
  try {
    if (exportsAnimated()) {
      const tallymint::Design design = animatedDesign();
      const tallymint::AnimatedImageType type = animatedImageType(chosen);
      // Progress steps: GIF counts each frame twice, other types once; 20 frames as GIF give 40
      // steps.
      steps = design.motion.frames * (type == tallymint::AnimatedImageType::Gif ? 2 : 1);
      job = [design, chosen, type, chosenTarget](const tallymint::ExportWork &work) {
        return tallymint::writeAnimatedExport(design, chosen, type, chosenTarget, work);
      };
    } else {
      if (!darkProblem_.isEmpty() && tallymint::takesDarkPair(chosen.layout))
        throw tallymint::TallymintError(darkProblem_);
      // Raw renderer pointers are captured; this function does not return until the job has
      // finished, and done() refuses to close while progress_ is set.
      const tallymint::DesignRenderer *renderer = renderer_;
      const tallymint::DesignRenderer *dark =
          tallymint::takesDarkPair(chosen.layout) ? darkRenderer_.get() : nullptr;
      // The still export builds and writes in one call: cancelling counts until it starts.
      job = [renderer, dark, chosen, chosenTarget](const tallymint::ExportWork &work) {
        work.stopIfCancelled();
        return tallymint::writeExport(*renderer, chosen, chosenTarget, dark);
      };
    }
  } catch (...) {
    // A failure while preparing, such as a dark design that could not be loaded or a design that
    // the counter export rejects, is reported and nothing starts.
    errors_.reportError(currentExceptionMessage());
    return;
  }
  // The export gets the processor: the preview waits.
  cancelAnimatedPreview();
  previewTimer_.stop();

  QProgressDialog progress(T::Exporting, T::Cancel, 0, steps, this);
  progress.setObjectName(QStringLiteral("exportProgress"));
  progress.setWindowTitle(T::Title);
  progress.setWindowModality(Qt::WindowModal);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(INT_MAX); // shown by the timer below, not by its own estimate
  progress.setValue(0);
  progress.hide();
  // progress_ marks a running export, so exportFiles and done() refuse while it is set; it points
  // at this stack object only until the loop below returns.
  progress_ = &progress;
  QTimer showLater;
  showLater.setSingleShot(true);
  connect(&showLater, &QTimer::timeout, &progress, &QWidget::show);
  // The progress dialog appears only if the export lasts longer than ProgressAfterMs, so a quick
  // export does not flash it.
  showLater.start(ProgressAfterMs);
  // The cancel flag and the outcome are shared_ptrs so the copies in the pooled lambda own them;
  // Cancel only sets the flag, and the job stops at its next check.
  auto cancel = std::make_shared<std::atomic_bool>(false);
  connect(&progress, &QProgressDialog::canceled, this, [cancel] { *cancel = true; });

  struct Outcome {
    QStringList written;
    QString error;
    bool cancelled = false;
  };
  auto outcome = std::make_shared<Outcome>();
  QEventLoop loop;
  QPointer<QProgressDialog> shown(&progress);
  // Runs on exportPool_'s single thread; capturing loop by reference holds because this function
  // blocks in loop.exec() until the job queues quit.
  exportPool_.start([job, cancel, outcome, shown, &loop] {
    tallymint::ExportWork work;
    work.cancel = cancel.get();
    // Progress goes back to the interface thread as a queued call on qApp; the QPointer drops
    // reports that arrive after the progress dialog is gone, and a cancelled dialog stops
    // updating.
    work.progress = [shown](int done, int total) {
      QMetaObject::invokeMethod(
          qApp,
          [shown, done, total] {
            if (shown && !shown->wasCanceled()) {
              shown->setMaximum(total);
              shown->setValue(done);
            }
          },
          Qt::QueuedConnection);
    };
    try {
      outcome->written = job(work);
    } catch (const tallymint::ExportCancelled &) {
      outcome->cancelled = true;
    } catch (...) {
      outcome->error = currentExceptionMessage();
    }
    // Queued, so quit runs on the loop's thread; a job that finishes before exec() starts still
    // leaves the quit waiting in the queue.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // A nested event loop: the window stays responsive and the progress dialog gets its events while
  // the export works.
  loop.exec();
  showLater.stop();
  progress_ = nullptr;
  progress.hide();

  if (outcome->cancelled) { // nothing written: the dialog stays, as it was
    updatePreview();
    return;
  }
  // A failed export is reported, and the dialog stays open with its preview rebuilt.
  if (!outcome->error.isEmpty()) {
    errors_.reportError(outcome->error);
    updatePreview();
    return;
  }
  // On success the written names are kept for the caller, the choices are stored for next time,
  // and the dialog is accepted.
  written_ = outcome->written;
  storeChoices();
  accept();
}

void ExportDialog::addPairControls() {
  namespace T = ExportDialogTexts;
  // Below the name pattern and the all-characters switch, above the target.
  const int row = ui->choicesLayout->rowCount() - 1;
  capsSwitch = new Switch(this);
  capsSwitch->setObjectName(QStringLiteral("capsSwitch"));
  auto *capsLabel = new QLabel(T::Caps, this);
  capsLabel->setObjectName(QStringLiteral("capsLabel"));
  auto *capsRow = new QHBoxLayout;
  capsRow->addWidget(capsSwitch);
  capsRow->addStretch();
  ui->choicesLayout->insertRow(row, capsLabel, capsRow);

  darkDesignEdit = new QLineEdit(this);
  darkDesignEdit->setObjectName(QStringLiteral("darkDesignEdit"));
  darkDesignEdit->setPlaceholderText(T::DarkPairHint);
  browseDarkButton = new QPushButton(T::Browse, this);
  browseDarkButton->setObjectName(QStringLiteral("browseDarkButton"));
  // Not auto-default, so it does not become the dialog's default button when it has focus.
  browseDarkButton->setAutoDefault(false);
  auto *darkLabel = new QLabel(T::DarkPair, this);
  darkLabel->setObjectName(QStringLiteral("darkPairLabel"));
  auto *darkRow = new QHBoxLayout;
  darkRow->addWidget(darkDesignEdit);
  darkRow->addWidget(browseDarkButton);
  ui->choicesLayout->insertRow(row + 1, darkLabel, darkRow);

  connect(capsSwitch, &Switch::valueChanged, this, &ExportDialog::onChoiceChanged);
  // editingFinished (Enter or focus leaving) reloads the dark design and refreshes; typing alone
  // loads nothing.
  connect(darkDesignEdit, &QLineEdit::editingFinished, this, [this] {
    loadDarkDesign();
    onChoiceChanged();
  });
  connect(browseDarkButton, &QPushButton::clicked, this,
          [this] { runCommand(errors_, [this] { browseDarkDesign(); }); });
}

// The previous dark design is dropped first, so a failure leaves no renderer and its reason in
// darkProblem_, and an empty path leaves both cleared.
void ExportDialog::loadDarkDesign() {
  darkRenderer_.reset();
  darkProblem_.clear();
  const QString path = darkDesignEdit->text().trimmed();
  // Emitted before loading, an empty path included, so listeners also hear when the dark pair is
  // cleared.
  emit darkDesignChosen(path, options().darkMatte);
  if (path.isEmpty())
    return;
  try {
    const QString face = tallymint::defaultInterfaceFace();
    tallymint::Design design = tallymint::resetDesign(face);
    // A settings file, or a gallery design by name ("flat-dark").
    if (tallymint::loadDesignFile(design, tallymint::designFileOrGalleryName(path), face) !=
        tallymint::SettingsFileRead::Read) {
      // An unsuccessful read is not an exception here; the reason is set directly and no renderer
      // is made.
      darkProblem_ = ExportDialogTexts::DarkUnreadable.arg(path);
      return;
    }
    tallymint::applyDesignFontFile(design);
    darkRenderer_ = std::make_unique<tallymint::DesignRenderer>();
    darkRenderer_->render(design);
  } catch (...) {
    // A throw after the renderer was created, from render for instance, must not leave that
    // renderer in use.
    darkRenderer_.reset();
    darkProblem_ = currentExceptionMessage();
  }
}

void ExportDialog::browseDarkDesign() {
  namespace T = ExportDialogTexts;
  // A local modal dialog, separate from targetDialog_, that opens in the default dialog folder
  // each time.
  QFileDialog dialog(this, T::ChooseDarkTitle, tallymint::defaultDialogFolder(), T::DesignFilter);
  dialog.setObjectName(QStringLiteral("DarkDesignDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  darkDesignEdit->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
  loadDarkDesign();
  onChoiceChanged();
}

void ExportDialog::done(int result) {
  // An export still running finishes or is cancelled in its progress dialog first.
  if (progress_)
    return;
  // A chooser still open on the matte button would outlive the button it edits.
  if (chooser_->isVisible())
    chooser_->close();
  QDialog::done(result);
}

void ExportDialog::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // Re-cuts the files line to the new width.
  showFileNames();
}

void ExportDialog::loadChoices() {
  const tallymint::Preferences preferences;
  folderTarget_ = preferences.text(tallymint::Pref::ExportFolder);
  fileTarget_ = preferences.text(tallymint::Pref::ExportFile);
  for (const QString &entry : preferences.list(tallymint::Pref::ExportTargets)) {
    // Each stored entry is "name=target"; equals > 0 skips entries that have no '=' or start with
    // one, and names that are not layouts are dropped as well.
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    if (equals > 0 && tallymint::layoutFromName(entry.left(equals)))
      layoutTargets_.insert(entry.left(equals), entry.mid(equals + 1));
  }
  const ExportOptions remembered = tallymint::loadExportOptions(preferences);
  showingFolder_ = !tallymint::writesFolder(remembered.layout); // forces the first showing
  setOptions(remembered);
}

void ExportDialog::storeChoices() const {
  tallymint::Preferences preferences;
  tallymint::storeExportOptions(preferences, options());
  tallymint::storeExportAnimation(preferences, animationSection_->choice());
  preferences.setValue(tallymint::Pref::ExportFolder, folderTarget_);
  preferences.setValue(tallymint::Pref::ExportFile, fileTarget_);
  // Each layout's target as it was last used; this export's layout gets the one written.
  QHash<QString, QString> targets = layoutTargets_;
  targets[tallymint::layoutName(options().layout)] = target();
  // Layouts with a blank target are not stored, so an emptied target falls back to its kind's last
  // target next time.
  targets.removeIf([](const auto &entry) { return entry.value().trimmed().isEmpty(); });
  QStringList entries;
  for (auto entry = targets.cbegin(); entry != targets.cend(); ++entry)
    entries << entry.key() + QLatin1Char('=') + entry.value();
  // Sorted so that the stored list has a stable order, since QHash iterates in no fixed order.
  entries.sort();
  preferences.setValue(tallymint::Pref::ExportTargets, entries);
  // The browse dialog of the next export of this kind opens where this one wrote.
  const bool folder = tallymint::writesFolder(options().layout);
  tallymint::rememberDialogFolder(folder ? tallymint::FileKind::Kit
                                         : tallymint::FileKind::CounterImage,
                                  folder ? QFileInfo(target()).absoluteFilePath() : target());
}

void ExportDialog::addAnimationSection() {
  animationSection_ = new ExportAnimationSection(this);
  animationSection_->setObjectName(QStringLiteral("animationGroup"));
  // Below the preview it plays in; the rows above keep their places and the dialog grows.
  ui->dialogLayout->insertWidget(ui->dialogLayout->indexOf(ui->previewGroup) + 1,
                                 animationSection_);
  // The dialog grows by exactly the inserted section's height plus one spacing of the layout.
  resize(width(), height() + animationSection_->sizeHint().height() + ui->dialogLayout->spacing());

  // The remembered choice, with the design's own motion when it has one.
  tallymint::ExportAnimationChoice choice =
      tallymint::loadExportAnimation(tallymint::Preferences());
  // The design's own motion replaces the remembered one only when it animates; its values are
  // clamped into the section's ranges, so frames above MaxFrames become MaxFrames.
  if (const auto &design = renderer_->renderedDesign(); design && design->motion.isAnimated()) {
    using tallymint::DesignMotion;
    const DesignMotion &motion = design->motion;
    choice.kind = motion.kind;
    choice.frames = std::clamp(motion.frames, DesignMotion::MinFrames, DesignMotion::MaxFrames);
    choice.delay = std::clamp(motion.delay, DesignMotion::MinDelay, DesignMotion::MaxDelay);
    choice.loops = std::clamp(motion.loops, DesignMotion::Forever, DesignMotion::MaxLoops);
  }
  {
    // setChoice emits choiceChanged; the blocker keeps this first fill silent.
    const QSignalBlocker quiet(animationSection_);
    animationSection_->setChoice(choice);
  }
  connect(animationSection_, &ExportAnimationSection::choiceChanged, this,
          &ExportDialog::onChoiceChanged);
  connect(&previewTimer_, &QTimer::timeout, this, [this] {
    if (previewFrames_.empty())
      return;
    // Each tick steps one frame and wraps: with 4 frames the index runs 0, 1, 2, 3, 0.
    previewFrame_ = (previewFrame_ + 1) % int(previewFrames_.size());
    showPreviewFrame();
  });
}

bool ExportDialog::exportsAnimated() const {
  // The null check covers calls made before the section exists.
  return animationSection_ && animationSection_->animates();
}

void ExportDialog::updateAnimationAvailability() {
  if (!animationSection_)
    return;
  const ExportOptions chosen = options();
  const ExportImageType type = tallymint::effectiveImageType(chosen);
  // The layout is checked before the type: a layout that cannot animate gives that reason even
  // when the type could.
  if (!tallymint::layoutTakesAnimation(chosen.layout))
    animationSection_->setAvailable(false, ExportDialogTexts::AnimationNeedsLayout);
  else if (type != ExportImageType::Gif && type != ExportImageType::Webp)
    animationSection_->setAvailable(false, ExportDialogTexts::AnimationNeedsType);
  else
    animationSection_->setAvailable(true, QString());
}

tallymint::Design ExportDialog::animatedDesign() const {
  // The counter-export problem is thrown as an error, so the preview and the export both show it
  // as their failure message.
  if (const QString problem = tallymint::counterExportProblem(*renderer_); !problem.isEmpty())
    throw tallymint::TallymintError(problem);
  // A copy of the rendered design in which only the motion is replaced by the section's choice;
  // the renderer's own design is left as it was.
  tallymint::Design design = *renderer_->renderedDesign();
  design.motion = animationSection_->choice().appliedTo(design.motion);
  return design;
}

void ExportDialog::cancelAnimatedPreview() {
  // Invalidates any animated preview: the flag stops a running build, and the new generation makes
  // showAnimatedPreview ignore a result already queued.
  if (previewCancel_)
    *previewCancel_ = true;
  previewCancel_.reset();
  ++previewGeneration_;
  previewBuilding_ = false;
}

void ExportDialog::updateAnimatedPreview() {
  const ExportOptions chosen = options();
  tallymint::Design design;
  try {
    design = animatedDesign();
  } catch (...) {
    // A failure before the build goes through the same path under the current generation, so it is
    // shown at once.
    showAnimatedPreview(previewGeneration_, {}, currentExceptionMessage());
    return;
  }
  auto cancel = std::make_shared<std::atomic_bool>(false);
  previewCancel_ = cancel;
  // The generation at the start; a later change increases previewGeneration_, and this result is
  // then discarded.
  const quint64 generation = previewGeneration_;
  previewBuilding_ = true;
  QPointer<ExportDialog> dialog(this);
  const tallymint::AnimatedImageType type = animatedImageType(chosen);
  // Drawn on the preview's thread; an older preview still being drawn stops at its next frame
  // and this one waits for it there.
  previewPool_.start([dialog, design, chosen, type, cancel, generation] {
    // A build cancelled while still waiting in the single-thread pool's queue returns without
    // starting.
    if (*cancel)
      return;
    tallymint::AnimatedPreview preview;
    QString problem;
    try {
      tallymint::ExportWork work;
      work.cancel = cancel.get();
      preview = tallymint::buildAnimatedPreview(design, chosen, type, PreviewBudgetBytes, work);
    } catch (const tallymint::ExportCancelled &) {
      // A cancelled build posts nothing; the dialog has already moved on to a newer preview or to
      // none.
      return;
    } catch (...) {
      problem = currentExceptionMessage();
    }
    // The result is sent back to the interface thread as a queued call; the QPointer makes it do
    // nothing once the dialog is gone.
    QMetaObject::invokeMethod(
        qApp,
        [dialog, generation, preview = std::move(preview), problem] {
          if (dialog)
            dialog->showAnimatedPreview(generation, preview, problem);
        },
        Qt::QueuedConnection);
  });
}

void ExportDialog::showAnimatedPreview(quint64 generation,
                                       const tallymint::AnimatedPreview &preview,
                                       const QString &problem) {
  // Also dropped when animation was switched off in the meantime, since the still preview owns the
  // label then.
  if (generation != previewGeneration_ || !exportsAnimated())
    return; // a change came after it
  previewBuilding_ = false;
  previewCancel_.reset();
  previewTimer_.stop();
  builtNames_ = preview.names;
  previewFrames_ = preview.frames;
  previewFrame_ = 0;
  showPreviewFrame();
  ui->problemLabel->setText(problem);
  showFileNames();
  // A single frame is shown still; the timer runs only with two or more frames, at the animation's
  // delay.
  if (previewFrames_.size() > 1) {
    previewTimer_.setInterval(preview.delay);
    previewTimer_.start();
  }
}

void ExportDialog::showPreviewFrame() {
  // An empty frame list shows a blank preview.
  preview_ = previewFrames_.empty() ? QImage() : previewFrames_[size_t(previewFrame_)];
  ui->previewLabel->setPixmap(QPixmap::fromImage(preview_));
}
