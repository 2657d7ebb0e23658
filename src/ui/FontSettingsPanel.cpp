/*
 * Builds the font panel from its form, adds the controls the form lacks (the file button with its
 * context-menu action, and the search field), and ties every control to the design document.
 * Values flow from the document's changed signal into the face label, the list selection and the
 * bound controls. Each user edit goes back as one document call, named from the group and item
 * captions. The list is rebuilt from enumerateFontNames when the character set changes or a font
 * file is loaded; the design's face is then selected and the search filter applied again.
 * resizeEvent adds any extra panel height to the heights the form was laid out with.
 */
#include "FontSettingsPanel.h"
#include "ui_FontSettingsPanel.h"

#include "FillListBinding.h"

#include "ColorChooser.h"
#include "DesignBindings.h"
#include "ErrorReporter.h"
#include "FileDialogRun.h"
#include "FillModeNames.h"
#include "FontEnumeration.h"
#include "controls/ColorButton.h"
#include "controls/FontListBox.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "settings/DialogFolder.h"
#include "settings/FontFile.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
/// The switches of the form are this size; their captions centre on them.
constexpr QSize SwitchSize(32, 21);
/// The panel's height on a settings page of the default size: what its form is laid out for.
constexpr int LaidOutHeight = 306;
/// The search field, in the font group under the face groups, where the form left a gap.
constexpr QRect FontSearchRect(16, 267, 249, 22);
} // namespace

FontSettingsPanel::FontSettingsPanel(tallymint::DesignDocument *document, ColorChooser *chooser,
                                     ErrorReporter &errors, QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::FontSettingsPanelForm>()), document_(document),
      errors_(errors) {
  // setupUi must run first, because every line below reads, moves or fills widgets the form
  // creates.
  ui->setupUi(this);
  // Captured before any resize, so these stay the designed heights that resizeEvent adds growth
  // to. Read after a resize, they would already hold growth, and it would be counted twice.
  formHeights_ = {ui->fontGroup->height(), ui->fontNameGroup->height(), ui->fontList->height()};
  namespace T = ImageFontSettingTexts;
  const std::pair<QGroupBox *, UiText> groups[] = {
      {ui->fontGroup, T::FontSetting},    {ui->fontNameGroup, T::FontSelect},
      {ui->fontStyleGroup, T::FontStyle}, {ui->fontSizeGroup, T::FontSize},
      {ui->fontColorGroup, T::FontColor}, {ui->outlineGroup, T::OuterLine}};
  for (const auto &[group, title] : groups)
    group->setTitle(QString(title));
  const std::pair<QLabel *, UiText> labels[] = {{ui->fontNameLabel, T::FontName},
                                                {ui->gradientBaseColorLabel, T::BaseColor},
                                                {ui->gradientAddColorLabel, T::AddColor},
                                                {ui->outlineColorLabel, T::OuterLineColor},
                                                {ui->outlineThicknessLabel, T::OuterLineTickness}};
  for (const auto &[label, text] : labels)
    label->setText(QString(text));
  // The item order sets the meaning of each index: 0 is Shift-JIS and 1 is ANSI, as
  // onCharacterSetChanged and resetCharacterSet map them.
  ui->characterSetCombo->addItems({QString(T::ShiftJisCharSet), QString(T::AnsiCharSet)});
  ui->gradientTypeCombo->addItems(fillModeNames());

  // The caption keeps its designed width unless the window's font would cut it off; then it
  // grows, and the face name after it starts that much later and keeps its right edge.
  const int captionGrowth =
      std::max(0, ui->fontNameLabel->sizeHint().width() - ui->fontNameLabel->width());
  // For example, a caption 80 wide whose text needs 92 gives a growth of 12. The caption becomes
  // 92 wide, and the face label's left edge moves 12 to the right.
  ui->fontNameLabel->resize(ui->fontNameLabel->width() + captionGrowth,
                            ui->fontNameLabel->height());
  ui->currentFontLabel->setGeometry(
      ui->currentFontLabel->geometry().adjusted(captionGrowth, 0, 0, 0));

  // Each style caption is drawn in the style it names, beside its switch and centred on its
  // height. A sibling rather than a child of the switch, which would clip it to 32 pixels.
  const std::tuple<QLabel *, UiText, void (QFont::*)(bool)> styleCaptions[] = {
      {ui->boldLabel, T::Bold, &QFont::setBold},
      {ui->italicLabel, T::Italic, &QFont::setItalic},
      {ui->underlineLabel, T::UnderLine, &QFont::setUnderline},
      {ui->strikeOutLabel, T::StrikeOut, &QFont::setStrikeOut}};
  for (const auto &[caption, text, setFlag] : styleCaptions) {
    caption->setText(QString(text));
    caption->setWordWrap(false);
    QFont font = caption->font();
    (font.*setFlag)(true);
    caption->setFont(font);
    // adjustSize fits the caption to its restyled text, so the height used for centring is the
    // text's own height.
    caption->adjustSize();
    const int switchTop = caption->y();
    // The caption's y starts at the switch's top. A caption 15 high moves down (21 - 15) / 2 = 3
    // pixels; one taller than 21 moves up.
    caption->move(caption->x(), switchTop + (SwitchSize.height() - caption->height()) / 2);
  }

  // ファイルから… sits at the right end of the current-face row, which is free; the list's
  // context menu offers it too. Neither moves a control of the form.
  fontFileAction = new QAction(QString(T::FromFile), this);
  fontFileAction->setObjectName(QStringLiteral("fontFileAction"));
  // ActionsContextMenu makes a right-click on the list show the list's actions, here
  // fontFileAction.
  ui->fontList->setContextMenuPolicy(Qt::ActionsContextMenu);
  ui->fontList->addAction(fontFileAction);
  fontFileButton = new QPushButton(QString(T::FromFile), ui->fontGroup);
  fontFileButton->setObjectName(QStringLiteral("fontFileButton"));
  fontFileButton->setGeometry(480, 20, 105, 22);
  // The button only triggers the action, so the button and the context menu both run the single
  // handler below.
  connect(fontFileButton, &QPushButton::clicked, fontFileAction, &QAction::trigger);
  // Running through runCommand with errors_ hands a font file that loadFontFile rejects to the
  // error reporter, so the failure does not escape the slot.
  connect(fontFileAction, &QAction::triggered, this,
          [this] { runCommand(errors_, [this] { chooseFontFile(); }); });

  fontSearchEdit = new QLineEdit(ui->fontGroup);
  fontSearchEdit->setObjectName(QStringLiteral("fontSearchEdit"));
  fontSearchEdit->setGeometry(FontSearchRect);
  fontSearchEdit->setPlaceholderText(QString(T::FontSearch));
  fontSearchEdit->setClearButtonEnabled(true);
  // Every change of the text runs the filter over the whole list again.
  connect(fontSearchEdit, &QLineEdit::textChanged, this, &FontSettingsPanel::filterFontList);
  // Places the added field directly after the list in the tab chain.
  setTabOrder(ui->fontList, fontSearchEdit);

  connect(ui->characterSetCombo, &PopupBox::valueChanged, this,
          &FontSettingsPanel::onCharacterSetChanged);
  connect(ui->fontList, &FontListBox::faceClicked, this, &FontSettingsPanel::onFaceClicked);
  // Fills the list once, with Shift-JIS, before the bindings exist. The reset blocks the combo's
  // signal, so the handler connected above does not build the list a second time.
  resetCharacterSet();
  bindControls(chooser);
}

FontSettingsPanel::~FontSettingsPanel() = default;

void FontSettingsPanel::bindControls(ColorChooser *chooser) {
  namespace T = ImageFontSettingTexts;
  using namespace DesignBindings;
  using tallymint::Design;
  // A local copy lets the lambdas capture the document pointer by value instead of capturing this.
  tallymint::DesignDocument *document = document_;
  // Builds the name of a document edit: the group's text alone, or the group and item texts joined
  // by one space.
  auto name = [](const UiText &group, std::optional<UiText> item = std::nullopt) {
    return item ? QStringLiteral("%1 %2").arg(group.text(), item->text()) : group.text();
  };

  // With currentFontLabel as the context object, the connection ends when the label is destroyed.
  QObject::connect(document, &tallymint::DesignDocument::changed, ui->currentFontLabel, [this] {
    showCurrentFace();
    showCurrentFaceInList();
  });
  // Called directly, because no changed signal has arrived yet to fill the label.
  showCurrentFace();

  bindNumberBox(
      ui->fontSizeBox, document, [](const Design &d) { return d.font.size(); },
      [document, name](int size) { document->setFontSize(size, name(T::FontSize)); });
  // The style always equals the four switches, whichever of them changed.
  const std::pair<Switch *, UiText> switches[] = {{ui->boldSwitch, T::Bold},
                                                  {ui->italicSwitch, T::Italic},
                                                  {ui->underlineSwitch, T::UnderLine},
                                                  {ui->strikeOutSwitch, T::StrikeOut}};
  for (const auto &[control, caption] : switches) {
    // The pairs carry only captions, so each switch is matched to its style bit by comparing
    // pointers.
    const int bit = control == ui->boldSwitch        ? tallymint::StyleBold
                    : control == ui->italicSwitch    ? tallymint::StyleItalic
                    : control == ui->underlineSwitch ? tallymint::StyleUnderline
                                                     : tallymint::StyleStrikeOut;
    const QString stepName = name(T::FontStyle, caption);
    bindSwitch(
        control, document, [bit](const Design &d) { return (d.font.styleBits() & bit) != 0; },
        [this, document, stepName](bool) {
          // The bits are rebuilt from all four switches, whichever one fired. For example, bold
          // and underline on give StyleBold | StyleUnderline, whatever was stored before.
          const int bits = (ui->boldSwitch->isChecked() ? tallymint::StyleBold : 0) |
                           (ui->italicSwitch->isChecked() ? tallymint::StyleItalic : 0) |
                           (ui->underlineSwitch->isChecked() ? tallymint::StyleUnderline : 0) |
                           (ui->strikeOutSwitch->isChecked() ? tallymint::StyleStrikeOut : 0);
          document->setFontStyleBits(bits, stepName);
        });
  }
  // The five two-colour fills, then the gradient and image fills with their 編集… button.
  bindFillList(
      ui->gradientTypeCombo, FillLayer::Text, document,
      [document, name](int mode) { document->setTextFillMode(mode, name(T::FontColor)); }, chooser,
      errors_, ui->fontGroup)
      ->setGeometry(272, 256, 137, 24);
  // Each colour's step name is built once and shared by the setter and the button binding.
  const QString baseName = name(T::FontColor, T::BaseColor);
  bindColorButton(
      ui->gradientBaseColorButton, document, chooser,
      [](const Design &d) { return QRgb(d.textBaseColor); },
      [document, baseName](QRgb color) { document->setTextBaseColor(color, baseName); }, baseName);
  const QString addedName = name(T::FontColor, T::AddColor);
  bindColorButton(
      ui->gradientAddColorButton, document, chooser,
      [](const Design &d) { return QRgb(d.textAddedColor); },
      [document, addedName](QRgb color) { document->setTextAddedColor(color, addedName); },
      addedName);
  const QString outlineName = name(T::OuterLine, T::OuterLineColor);
  bindColorButton(
      ui->outlineColorButton, document, chooser,
      [](const Design &d) { return QRgb(d.outlineColor); },
      [document, outlineName](QRgb color) { document->setOutlineColor(color, outlineName); },
      outlineName);
  // Unsigned: a stored 4294967295 shows as 2, not as 0.
  bindNumberBox(
      ui->outlineThicknessBox, document, [](const Design &d) { return double(d.outlineThickness); },
      [document, name](int thickness) {
        document->setOutlineThickness(quint32(thickness), name(T::OuterLine, T::OuterLineTickness));
      });
}

void FontSettingsPanel::resetCharacterSet() {
  // The character set is applied as its own handler would, whether the index changed or
  // not; the handler is kept out of it so that the list is built once.
  {
    // The blocker lives only inside this block, so valueChanged is silenced just while the index
    // is set.
    const QSignalBlocker quiet(ui->characterSetCombo);
    ui->characterSetCombo->setItemIndex(0);
  }
  // Set here because the blocked handler never ran to set it.
  characterSet_ = ShiftJisCharSet;
  makeFontList();
}

void FontSettingsPanel::makeFontList() {
  // Always sorted: the list is shown in collation order, with names that compare equal dropped.
  const QStringList names = enumerateFontNames(characterSet_, true);
  // A code with no faces returns nothing, and then the old items, selection and filter stay as
  // they were.
  if (names.isEmpty())
    return;
  ui->fontList->setFaceNames(names);
  // The items must exist before the design's face can be selected. Filtering comes last so that it
  // can scroll to the selection if the filter leaves it visible.
  showCurrentFaceInList();
  filterFontList();
}

void FontSettingsPanel::showCurrentFaceInList() {
  ui->fontList->showCurrentFace(document_->design().font.family,
                                QString(ImageFontSettingTexts::FaceNotInCharacterSet));
}

void FontSettingsPanel::filterFontList() {
  // Trimmed, so text made only of spaces matches every face, just as empty text does, since every
  // name contains the empty string.
  const QString wanted = fontSearchEdit->text().trimmed();
  for (int i = 0; i < ui->fontList->count(); ++i) {
    QListWidgetItem *item = ui->fontList->item(i);
    // Compares against FontListBox::faceOf(item) with case ignored; for example, "serif" keeps
    // "Sans Serif".
    item->setHidden(!FontListBox::faceOf(item).contains(wanted, Qt::CaseInsensitive));
  }
  // Hidden items stay in the list, so the current item can be hidden. It is scrolled to only when
  // it is visible.
  if (QListWidgetItem *current = ui->fontList->currentItem(); current && !current->isHidden())
    ui->fontList->scrollToItem(current);
}

void FontSettingsPanel::resizeEvent(QResizeEvent *event) {
  QFrame::resizeEvent(event);
  // A panel 356 high gives a growth of 50: the three heights each gain 50 and the search field
  // moves 50 down. Below 306, the form's sizes stay as they are.
  const int growth = std::max(0, height() - LaidOutHeight);
  ui->fontGroup->resize(ui->fontGroup->width(), formHeights_[0] + growth);
  ui->fontNameGroup->resize(ui->fontNameGroup->width(), formHeights_[1] + growth);
  ui->fontList->resize(ui->fontList->width(), formHeights_[2] + growth);
  fontSearchEdit->move(FontSearchRect.topLeft() + QPoint(0, growth));
}

void FontSettingsPanel::onCharacterSetChanged() {
  switch (ui->characterSetCombo->itemIndex()) {
  case 0:
    characterSet_ = ShiftJisCharSet;
    break;
  case 1:
    characterSet_ = AnsiCharSet;
    break;
  // Any other index keeps the previous character set, and the list is still rebuilt for it.
  default:
    break;
  }
  makeFontList();
}

void FontSettingsPanel::onFaceClicked() {
  // Guards against an empty list and a click that left nothing selected, so selectedFaceName is
  // read only when there is a selection.
  if (ui->fontList->count() == 0 || ui->fontList->selectedItems().isEmpty())
    return;
  const QString face = ui->fontList->selectedFaceName();
  ui->currentFontLabel->setText(face);
  const QString stepName = QString(ImageFontSettingTexts::FontSelect);
  // Another face of the list is an installed one (or one added by name): the design no
  // longer takes its face from the file.
  tallymint::Design design = document_->design();
  // With no font file, or with the design's own face clicked again, only the family is set.
  // Otherwise the family is set and the file cleared in one replaceDesign, as a single named edit.
  if (design.font.file.isEmpty() || design.font.family == face) {
    document_->setFontFamily(face, stepName);
    return;
  }
  design.font.family = face;
  design.font.file.clear();
  document_->replaceDesign(design, stepName);
}

void FontSettingsPanel::showCurrentFace() {
  const tallymint::DesignFont &font = document_->design().font;
  // A face from a file shows through FaceFromFile, with the file name but not its folder.
  ui->currentFontLabel->setText(font.file.isEmpty()
                                    ? font.family
                                    : QString(ImageFontSettingTexts::FaceFromFile)
                                          .arg(font.family, QFileInfo(font.file).fileName()));
}

void FontSettingsPanel::loadFontFile(const QString &path) {
  // Runs first, so a file that cannot be used stops the method here by throwing, before the list
  // or the design changes.
  const QStringList families = tallymint::ensureFontFileLoaded(path);
  // The list is rebuilt first so the newly added family can be found among the listed faces.
  makeFontList();
  const QList<QListWidgetItem *> shown =
      ui->fontList->findItems(families.first(), Qt::MatchExactly);
  // The family can be absent from the list under the current character set; then no item is made
  // current.
  if (!shown.isEmpty())
    ui->fontList->setCurrentItem(shown.first());
  tallymint::Design design = document_->design();
  design.font.family = families.first();
  // Stored as an absolute path, so the stored file does not depend on the working folder.
  design.font.file = QFileInfo(path).absoluteFilePath();
  document_->replaceDesign(design, QString(ImageFontSettingTexts::FontSelect));
  showCurrentFace();
}

void FontSettingsPanel::createFontFileDialog() {
  // Only the first call builds the dialog; later calls keep the existing dialog.
  if (fontFileDialog)
    return;
  fontFileDialog = new QFileDialog(this);
  fontFileDialog->setObjectName(QStringLiteral("fontFileDialog"));
}

void FontSettingsPanel::chooseFontFile() {
  namespace T = ImageFontSettingTexts;
  createFontFileDialog();
  // Every setting is applied again on each run, so a reused dialog always opens for one existing
  // font file, in the folder that initialDialogFolder returns.
  fontFileDialog->setAcceptMode(QFileDialog::AcceptOpen);
  fontFileDialog->setFileMode(QFileDialog::ExistingFile);
  fontFileDialog->setDirectory(tallymint::initialDialogFolder(tallymint::FileKind::FontFile));
  fontFileDialog->setWindowTitle(QString(T::FontFileTitle));
  fontFileDialog->setNameFilter(QString(T::FontFileFilter));
  fontFileDialog->setDefaultSuffix(QString());
  if (runFileDialog(fontFileDialog) != QDialog::Accepted)
    return;
  const QStringList chosen = fontFileDialog->selectedFiles();
  // Guards against a dialog that was accepted with no file or with an empty path.
  if (chosen.isEmpty() || chosen.first().isEmpty())
    return;
  loadFontFile(chosen.first()); // throws for a file that is no font: nothing remembered then
  tallymint::rememberDialogFolder(tallymint::FileKind::FontFile, chosen.first());
}
