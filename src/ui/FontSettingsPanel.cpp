#include "FontSettingsPanel.h"

#include "FillListBinding.h"

#include "ColorChooser.h"
#include "DesignBindings.h"
#include "ErrorReport.h"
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
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {
/// The switches of the form are this size; their captions centre on them.
constexpr QSize SwitchSize(32, 21);
} // namespace

FontSettingsPanel::FontSettingsPanel(QWidget *parent) : QFrame(parent) {
  setupUi(this);
  namespace T = ImageFontSettingTexts;
  const std::pair<QGroupBox *, const char *> groups[] = {
      {fontGroup, T::FontSetting},  {fontNameGroup, T::FontSelect}, {fontStyleGroup, T::FontStyle},
      {fontSizeGroup, T::FontSize}, {fontColorGroup, T::FontColor}, {outlineGroup, T::OuterLine}};
  for (const auto &[group, title] : groups)
    group->setTitle(ImageFontSettingTexts::text(title));
  const std::pair<QLabel *, const char *> labels[] = {
      {fontNameLabel, T::FontName},
      {gradientBaseColorLabel, T::BaseColor},
      {gradientAddColorLabel, T::AddColor},
      {outlineColorLabel, T::OuterLineColor},
      {outlineThicknessLabel, T::OuterLineTickness}};
  for (const auto &[label, text] : labels)
    label->setText(ImageFontSettingTexts::text(text));
  characterSetCombo->addItems({ImageFontSettingTexts::text(T::ShiftJisCharSet),
                               ImageFontSettingTexts::text(T::AnsiCharSet)});
  gradientTypeCombo->addItems(fillModeNames());

  // The caption keeps its designed width unless the window's font would cut it off; then it
  // grows, and the face name after it starts that much later and keeps its right edge.
  const int captionGrowth = std::max(0, fontNameLabel->sizeHint().width() - fontNameLabel->width());
  fontNameLabel->resize(fontNameLabel->width() + captionGrowth, fontNameLabel->height());
  currentFontLabel->setGeometry(currentFontLabel->geometry().adjusted(captionGrowth, 0, 0, 0));

  // Each style caption is drawn in the style it names, beside its switch and centred on its
  // height. A sibling rather than a child of the switch, which would clip it to 32 pixels.
  const std::tuple<QLabel *, const char *, void (QFont::*)(bool)> styleCaptions[] = {
      {boldLabel, T::Bold, &QFont::setBold},
      {italicLabel, T::Italic, &QFont::setItalic},
      {underlineLabel, T::UnderLine, &QFont::setUnderline},
      {strikeOutLabel, T::StrikeOut, &QFont::setStrikeOut}};
  for (const auto &[caption, text, setFlag] : styleCaptions) {
    caption->setText(ImageFontSettingTexts::text(text));
    caption->setWordWrap(false);
    QFont font = caption->font();
    (font.*setFlag)(true);
    caption->setFont(font);
    caption->adjustSize();
    const int switchTop = caption->y();
    caption->move(caption->x(), switchTop + (SwitchSize.height() - caption->height()) / 2);
  }

  // ファイルから… sits at the right end of the current-face row, which is free; the list's
  // context menu offers it too. Neither moves a control of the form.
  fontFileAction = new QAction(ImageFontSettingTexts::text(T::FromFile), this);
  fontFileAction->setObjectName(QStringLiteral("fontFileAction"));
  fontList->setContextMenuPolicy(Qt::ActionsContextMenu);
  fontList->addAction(fontFileAction);
  fontFileButton = new QPushButton(ImageFontSettingTexts::text(T::FromFile), fontGroup);
  fontFileButton->setObjectName(QStringLiteral("fontFileButton"));
  fontFileButton->setGeometry(480, 20, 105, 22);
  connect(fontFileButton, &QPushButton::clicked, fontFileAction, &QAction::trigger);
  connect(fontFileAction, &QAction::triggered, this,
          [this] { runCommand([this] { chooseFontFile(); }); });

  connect(characterSetCombo, &PopupBox::valueChanged, this,
          &FontSettingsPanel::onCharacterSetChanged);
  connect(fontList, &FontListBox::faceClicked, this, &FontSettingsPanel::onFaceClicked);
  for (ColorButton *button : {gradientBaseColorButton, gradientAddColorButton, outlineColorButton})
    connect(button, &ColorButton::clicked, this, [this, button] {
      if (chooser_)
        chooser_->showFor(button);
    });
  resetCharacterSet();
}

void FontSettingsPanel::setColorChooser(ColorChooser *chooser) { chooser_ = chooser; }

void FontSettingsPanel::setDocument(tallymint::DesignDocument *document) {
  namespace T = ImageFontSettingTexts;
  using namespace DesignBindings;
  using tallymint::Design;
  document_ = document;
  auto name = [](const char *group, const char *item = nullptr) {
    return item ? QStringLiteral("%1 %2").arg(ImageFontSettingTexts::text(group),
                                              ImageFontSettingTexts::text(item))
                : ImageFontSettingTexts::text(group);
  };

  QObject::connect(document, &tallymint::DesignDocument::changed, currentFontLabel,
                   [this] { showCurrentFace(); });
  showCurrentFace();

  bindNumberBox(
      fontSizeBox, document, [](const Design &d) { return d.font.size(); },
      [document, name](int size) { document->setFontSize(size, name(T::FontSize)); });
  // The style always equals the four switches, whichever of them changed.
  const std::pair<Switch *, const char *> switches[] = {{boldSwitch, T::Bold},
                                                        {italicSwitch, T::Italic},
                                                        {underlineSwitch, T::UnderLine},
                                                        {strikeOutSwitch, T::StrikeOut}};
  for (const auto &[control, caption] : switches) {
    const int bit = control == boldSwitch        ? tallymint::StyleBold
                    : control == italicSwitch    ? tallymint::StyleItalic
                    : control == underlineSwitch ? tallymint::StyleUnderline
                                                 : tallymint::StyleStrikeOut;
    const QString stepName = name(T::FontStyle, caption);
    bindSwitch(
        control, document, [bit](const Design &d) { return (d.font.styleBits() & bit) != 0; },
        [this, document, stepName](bool) {
          const int bits = (boldSwitch->isChecked() ? tallymint::StyleBold : 0) |
                           (italicSwitch->isChecked() ? tallymint::StyleItalic : 0) |
                           (underlineSwitch->isChecked() ? tallymint::StyleUnderline : 0) |
                           (strikeOutSwitch->isChecked() ? tallymint::StyleStrikeOut : 0);
          document->setFontStyleBits(bits, stepName);
        });
  }
  // The five two-colour fills, then the gradient and image fills with their 編集… button.
  bindFillList(
      gradientTypeCombo, FillLayer::Text, document,
      [document, name](int mode) { document->setTextFillMode(mode, name(T::FontColor)); },
      [this] { return chooser_; }, fontGroup)
      ->setGeometry(272, 256, 137, 24);
  const QString baseName = name(T::FontColor, T::BaseColor);
  bindColorButton(
      gradientBaseColorButton, document, [](const Design &d) { return QRgb(d.textBaseColor); },
      [document, baseName](QRgb color) { document->setTextBaseColor(color, baseName); }, baseName);
  const QString addedName = name(T::FontColor, T::AddColor);
  bindColorButton(
      gradientAddColorButton, document, [](const Design &d) { return QRgb(d.textAddedColor); },
      [document, addedName](QRgb color) { document->setTextAddedColor(color, addedName); },
      addedName);
  const QString outlineName = name(T::OuterLine, T::OuterLineColor);
  bindColorButton(
      outlineColorButton, document, [](const Design &d) { return QRgb(d.outlineColor); },
      [document, outlineName](QRgb color) { document->setOutlineColor(color, outlineName); },
      outlineName);
  // Unsigned: a stored 4294967295 shows as 2, not as 0.
  bindNumberBox(
      outlineThicknessBox, document, [](const Design &d) { return double(d.outlineThickness); },
      [document, name](int thickness) {
        document->setOutlineThickness(quint32(thickness), name(T::OuterLine, T::OuterLineTickness));
      });
}

void FontSettingsPanel::resetCharacterSet() {
  // The character set is applied as its own handler would, whether the index changed or
  // not; the handler is kept out of it so that the list is built once.
  {
    const QSignalBlocker quiet(characterSetCombo);
    characterSetCombo->setItemIndex(0);
  }
  characterSet_ = ShiftJisCharSet;
  makeFontList();
}

void FontSettingsPanel::makeFontList() {
  const QStringList names = enumerateFontNames(characterSet_, true);
  if (names.isEmpty())
    return;
  fontList->setFaceNames(names);
}

void FontSettingsPanel::onCharacterSetChanged() {
  switch (characterSetCombo->itemIndex()) {
  case 0:
    characterSet_ = ShiftJisCharSet;
    break;
  case 1:
    characterSet_ = AnsiCharSet;
    break;
  default:
    break;
  }
  makeFontList();
}

void FontSettingsPanel::onFaceClicked() {
  if (fontList->count() == 0 || fontList->selectedItems().isEmpty())
    return;
  const QString face = fontList->selectedFaceName();
  currentFontLabel->setText(face);
  if (!document_)
    return;
  const QString stepName = ImageFontSettingTexts::text(ImageFontSettingTexts::FontSelect);
  // Another face of the list is an installed one (or one added by name): the design no
  // longer takes its face from the file.
  tallymint::Design design = document_->design();
  if (design.font.file.isEmpty() || design.font.family == face) {
    document_->setFontFamily(face, stepName);
    return;
  }
  design.font.family = face;
  design.font.file.clear();
  document_->replaceDesign(design, stepName);
}

void FontSettingsPanel::showCurrentFace() {
  if (!document_)
    return;
  const tallymint::DesignFont &font = document_->design().font;
  currentFontLabel->setText(font.file.isEmpty()
                                ? font.family
                                : ImageFontSettingTexts::text(ImageFontSettingTexts::FaceFromFile)
                                      .arg(font.family, QFileInfo(font.file).fileName()));
}

void FontSettingsPanel::loadFontFile(const QString &path) {
  const QStringList families = tallymint::ensureFontFileLoaded(path);
  makeFontList();
  const QList<QListWidgetItem *> shown = fontList->findItems(families.first(), Qt::MatchExactly);
  if (!shown.isEmpty())
    fontList->setCurrentItem(shown.first());
  if (!document_)
    return;
  tallymint::Design design = document_->design();
  design.font.family = families.first();
  design.font.file = QFileInfo(path).absoluteFilePath();
  document_->replaceDesign(design, ImageFontSettingTexts::text(ImageFontSettingTexts::FontSelect));
  showCurrentFace();
}

void FontSettingsPanel::createFontFileDialog() {
  if (FontFileDialog)
    return;
  FontFileDialog = new QFileDialog(this);
  FontFileDialog->setObjectName(QStringLiteral("FontFileDialog"));
}

void FontSettingsPanel::chooseFontFile() {
  namespace T = ImageFontSettingTexts;
  createFontFileDialog();
  FontFileDialog->setAcceptMode(QFileDialog::AcceptOpen);
  FontFileDialog->setFileMode(QFileDialog::ExistingFile);
  FontFileDialog->setDirectory(tallymint::initialDialogFolder(tallymint::FileKind::FontFile));
  FontFileDialog->setWindowTitle(ImageFontSettingTexts::text(T::FontFileTitle));
  FontFileDialog->setNameFilter(ImageFontSettingTexts::text(T::FontFileFilter));
  FontFileDialog->setDefaultSuffix(QString());
  if (runFileDialog(FontFileDialog) != QDialog::Accepted)
    return;
  const QStringList chosen = FontFileDialog->selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty())
    return;
  loadFontFile(chosen.first()); // throws for a file that is no font: nothing remembered then
  tallymint::rememberDialogFolder(tallymint::FileKind::FontFile, chosen.first());
}
