#include "ExportDialog.h"

#include "ColorChooser.h"
#include "ErrorReport.h"
#include "ExportDialogTexts.h"
#include "export/ExportOptionsStore.h"
#include "export/LayoutExport.h"
#include "render/DesignRenderer.h"
#include "settings/DialogFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>
#include <utility>

using tallymint::ExportImageType;
using tallymint::ExportLayout;
using tallymint::ExportOptions;

namespace {

const QString TargetsGroup = QStringLiteral("ExportInOtherFormTargets");
const QString FolderKey = QStringLiteral("folder");
const QString FileKey = QStringLiteral("file");

constexpr ExportLayout Layouts[] = {ExportLayout::Digits,  ExportLayout::Strip10,
                                    ExportLayout::Strip15, ExportLayout::Zelko2,
                                    ExportLayout::WebKit,  ExportLayout::GameKit};

const QString SettingsOwner = QString::fromLatin1(ExportDialog::SettingsOwner);

bool usesPalette(ExportImageType type) { return type != ExportImageType::Png; }

} // namespace

ExportDialog::ExportDialog(const tallymint::DesignRenderer *renderer, ColorChooser *chooser,
                           QWidget *parent)
    : QDialog(parent), renderer_(renderer), chooser_(chooser),
      targetDialog_(new QFileDialog(this)) {
  setupUi(this);
  targetDialog_->setObjectName(QStringLiteral("TargetDialog"));
  namespace T = ExportDialogTexts;
  setWindowTitle(T::Title);
  const std::pair<QLabel *, QString> captions[] = {{layoutLabel, T::Layout},
                                                   {imageTypeLabel, T::ImageType},
                                                   {coloursLabel, T::Colours},
                                                   {matteLabel, T::Matte},
                                                   {scaleLabel, T::Scale},
                                                   {scaleUnitLabel, T::ScaleUnit},
                                                   {namePatternLabel, T::NamePattern},
                                                   {allCharactersLabel, T::AllCharacters}};
  for (const auto &[label, caption] : captions)
    label->setText(caption);
  coloursCheckBox->setText(T::LimitColours);
  namePatternEdit->setPlaceholderText(T::NamePatternHint);
  browseButton->setText(T::Browse);
  previewGroup->setTitle(T::Preview);
  exportButton->setText(T::Export);
  cancelButton->setText(T::Cancel);
  for (ExportLayout layout : Layouts)
    layoutCombo->addItem(T::layoutText(layout));
  coloursBox->setRange(tallymint::MinPaletteColours, tallymint::MaxPaletteColours);
  coloursBox->setValue(tallymint::MaxPaletteColours);
  scaleBox->setRange(tallymint::MinExportScale, tallymint::MaxExportScale);
  // The preview is the exported pixels, one screen pixel each.
  previewLabel->setScaledContents(false);

  loadChoices();

  connect(layoutCombo, &PopupBox::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(imageTypeCombo, &PopupBox::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(coloursCheckBox, &QCheckBox::toggled, this, &ExportDialog::onChoiceChanged);
  connect(coloursBox, &QSpinBox::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(matteButton, &ColorButton::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(scaleBox, &QSpinBox::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(namePatternEdit, &QLineEdit::textChanged, this, &ExportDialog::onChoiceChanged);
  connect(allCharactersSwitch, &Switch::valueChanged, this, &ExportDialog::onChoiceChanged);
  connect(targetEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
    (showingFolder_ ? folderTarget_ : fileTarget_) = text;
    showFileNames(); // a one-file name follows the target's extension and suffix
  });
  // The matte is the dialog's own colour: the chooser edits the button, and the button is
  // bound to nothing of the design, so a session leaves the design and its undo stack alone.
  connect(matteButton, &ColorButton::clicked, this, [this] {
    if (chooser_)
      chooser_->showFor(matteButton);
  });
  connect(browseButton, &QPushButton::clicked, this,
          [this] { runCommand([this] { browseTarget(); }); });
  connect(exportButton, &QPushButton::clicked, this, &ExportDialog::exportFiles);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

ExportDialog::~ExportDialog() = default;

ExportOptions ExportDialog::options() const {
  ExportOptions options;
  options.layout = Layouts[std::max(0, layoutCombo->currentIndex())];
  const ExportImageType type = imageTypeCombo->currentIndex() < 0
                                   ? tallymint::defaultImageType(options.layout)
                                   : ExportImageType(imageTypeCombo->currentData().toInt());
  options.imageType = type;
  if (usesPalette(type) && coloursCheckBox->isChecked())
    options.colours = coloursBox->value();
  options.matte = matteButton->color() | 0xFF000000u;
  options.scale = scaleBox->value();
  options.namePattern = namePatternEdit->text();
  options.allCharacters = allCharactersSwitch->isChecked();
  return options;
}

void ExportDialog::setOptions(const ExportOptions &options) {
  filling_ = true;
  layoutCombo->setItemIndex(
      int(std::find(std::begin(Layouts), std::end(Layouts), options.layout) - std::begin(Layouts)));
  fillImageTypes(options.layout, tallymint::effectiveImageType(options));
  coloursCheckBox->setChecked(options.colours.has_value());
  coloursBox->setValue(options.colours.value_or(tallymint::MaxPaletteColours));
  matteButton->setColor(options.matte | 0xFF000000u);
  scaleBox->setValue(options.scale);
  namePatternEdit->setText(options.namePattern);
  allCharactersSwitch->setChecked(options.allCharacters);
  filling_ = false;
  onChoiceChanged();
}

QString ExportDialog::target() const { return targetEdit->text(); }

void ExportDialog::setTarget(const QString &target) { targetEdit->setText(target); }

QString ExportDialog::problem() const { return problemLabel->text(); }

void ExportDialog::onChoiceChanged() {
  if (filling_)
    return;
  filling_ = true;
  // The type list follows the layout: a type the new layout cannot take gives way to the
  // layout's default.
  const ExportLayout layout = Layouts[std::max(0, layoutCombo->currentIndex())];
  fillImageTypes(layout, tallymint::effectiveImageType(options()));
  filling_ = false;
  updateEnabledControls();
  showTargetKind();
  updatePreview();
}

void ExportDialog::fillImageTypes(ExportLayout layout, ExportImageType wanted) {
  const QList<ExportImageType> allowed = tallymint::allowedImageTypes(layout);
  if (!allowed.contains(wanted))
    wanted = tallymint::defaultImageType(layout);
  const QSignalBlocker quiet(imageTypeCombo);
  imageTypeCombo->clear();
  for (ExportImageType type : allowed)
    imageTypeCombo->addItem(ExportDialogTexts::imageTypeText(type), int(type));
  imageTypeCombo->setCurrentIndex(int(allowed.indexOf(wanted)));
}

void ExportDialog::updateEnabledControls() {
  const ExportOptions chosen = options();
  const bool palette = usesPalette(tallymint::effectiveImageType(chosen));
  coloursCheckBox->setEnabled(palette);
  coloursBox->setEnabled(palette && coloursCheckBox->isChecked());
  const bool digits = chosen.layout == ExportLayout::Digits;
  namePatternEdit->setEnabled(digits);
  allCharactersSwitch->setEnabled(digits);
}

void ExportDialog::showTargetKind() {
  const bool folder = tallymint::writesFolder(options().layout);
  targetLabel->setText(folder ? ExportDialogTexts::TargetFolder : ExportDialogTexts::TargetFile);
  if (folder == showingFolder_)
    return;
  showingFolder_ = folder;
  const QSignalBlocker quiet(targetEdit);
  targetEdit->setText(folder ? folderTarget_ : fileTarget_);
}

void ExportDialog::updatePreview() {
  const ExportOptions chosen = options();
  QString problem;
  builtNames_.clear();
  preview_ = QImage();
  try {
    const QList<tallymint::ExportFile> files = tallymint::buildExport(*renderer_, chosen);
    preview_ = tallymint::exportPreview(files, chosen.matte);
    for (const tallymint::ExportFile &file : files)
      builtNames_ << file.name;
  } catch (...) {
    problem = currentExceptionMessage();
  }
  previewLabel->setPixmap(QPixmap::fromImage(preview_));
  problemLabel->setText(problem);
  showFileNames();
}

void ExportDialog::showFileNames() {
  namespace T = ExportDialogTexts;
  const ExportOptions chosen = options();
  QStringList names = builtNames_;
  // One file: the name it really gets, the extension rule and the scale suffix applied.
  if (!names.isEmpty() && !tallymint::writesFolder(chosen.layout) && !target().trimmed().isEmpty())
    names = QStringList{QFileInfo(tallymint::exportTarget(target(), chosen)).fileName()};
  filesLabel->setText(names.isEmpty() ? QString() : T::Files.arg(names.join(T::FileSeparator)));
  exportButton->setEnabled(!target().trimmed().isEmpty());
}

void ExportDialog::browseTarget() {
  namespace T = ExportDialogTexts;
  const ExportOptions chosen = options();
  const bool folder = tallymint::writesFolder(chosen.layout);
  const QFileInfo current(target());
  QString start = tallymint::defaultDialogFolder();
  if (!target().trimmed().isEmpty())
    start = folder && current.isDir() ? current.absoluteFilePath() : current.absolutePath();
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
    dialog->setNameFilter(T::ImageFilter.arg(extension.mid(1).toUpper(), extension));
    dialog->setDefaultSuffix(extension.mid(1));
    if (!current.fileName().isEmpty() && !current.isDir())
      dialog->selectFile(current.fileName());
  }
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return;
  setTarget(QDir::toNativeSeparators(dialog->selectedFiles().first()));
}

void ExportDialog::exportFiles() {
  bool written = false;
  runCommand([&] {
    written_ = tallymint::writeExport(*renderer_, options(), target());
    written = true;
  });
  if (!written)
    return;
  storeChoices();
  accept();
}

void ExportDialog::done(int result) {
  // A chooser still open on the matte button would outlive the button it edits.
  if (chooser_ && chooser_->isVisible())
    chooser_->close();
  QDialog::done(result);
}

void ExportDialog::loadChoices() {
  QSettings settings(SettingsOwner, SettingsOwner);
  settings.beginGroup(TargetsGroup);
  folderTarget_ = settings.value(FolderKey).toString();
  fileTarget_ = settings.value(FileKey).toString();
  settings.endGroup();
  const ExportOptions remembered = tallymint::loadExportOptions(settings);
  showingFolder_ = !tallymint::writesFolder(remembered.layout); // forces the first showing
  setOptions(remembered);
}

void ExportDialog::storeChoices() const {
  QSettings settings(SettingsOwner, SettingsOwner);
  tallymint::storeExportOptions(settings, options());
  settings.beginGroup(TargetsGroup);
  settings.setValue(FolderKey, folderTarget_);
  settings.setValue(FileKey, fileTarget_);
  settings.endGroup();
}
