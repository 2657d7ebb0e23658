#include "FontSettingsPanel.h"

#include "FillListBinding.h"

#include "ColorChooser.h"
#include "DesignBindings.h"
#include "ErrorReport.h"
#include "FillModeNames.h"
#include "FontEnumeration.h"
#include "controls/ColorButton.h"
#include "controls/FontListBox.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "settings/DialogFolder.h"
#include "FileDialogRun.h"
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
      {GroupBox1, T::FontSetting},        {GroupBox_FontName, T::FontSelect},
      {GroupBox_FontStyle, T::FontStyle}, {GroupBox_FontSize, T::FontSize},
      {GroupBox_FontColor, T::FontColor}, {GroupBox_OuterLine, T::OuterLine}};
  for (const auto &[group, title] : groups)
    group->setTitle(ImageFontSettingTexts::text(title));
  const std::pair<QLabel *, const char *> labels[] = {
      {Label_FontName, T::FontName},
      {Label_GradientColor_BaseColor, T::BaseColor},
      {Label_GradientColor_AddColor, T::AddColor},
      {Label_OuterLineColor, T::OuterLineColor},
      {Label_OuterLineTickness, T::OuterLineTickness}};
  for (const auto &[label, text] : labels)
    label->setText(ImageFontSettingTexts::text(text));
  PopupBox_FontCharSet->addItems({ImageFontSettingTexts::text(T::ShiftJisCharSet),
                                  ImageFontSettingTexts::text(T::AnsiCharSet)});
  PopupBox_GradientType->addItems(fillModeNames());

  // The caption keeps its designed width unless the window's font would cut it off; then it
  // grows, and the face name after it starts that much later and keeps its right edge.
  const int captionGrowth =
      std::max(0, Label_FontName->sizeHint().width() - Label_FontName->width());
  Label_FontName->resize(Label_FontName->width() + captionGrowth, Label_FontName->height());
  Label_NowUseFontName->setGeometry(
      Label_NowUseFontName->geometry().adjusted(captionGrowth, 0, 0, 0));

  // Each style caption is drawn in the style it names, beside its switch and centred on its
  // height. A sibling rather than a child of the switch, which would clip it to 32 pixels.
  const std::tuple<QLabel *, const char *, void (QFont::*)(bool)> styleCaptions[] = {
      {Label3, T::Bold, &QFont::setBold},
      {Label4, T::Italic, &QFont::setItalic},
      {Label5, T::UnderLine, &QFont::setUnderline},
      {Label6, T::StrikeOut, &QFont::setStrikeOut}};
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
  Action_FontFile = new QAction(ImageFontSettingTexts::text(T::FromFile), this);
  Action_FontFile->setObjectName(QStringLiteral("Action_FontFile"));
  ListBox_FontList->setContextMenuPolicy(Qt::ActionsContextMenu);
  ListBox_FontList->addAction(Action_FontFile);
  Button_FontFile = new QPushButton(ImageFontSettingTexts::text(T::FromFile), GroupBox1);
  Button_FontFile->setObjectName(QStringLiteral("Button_FontFile"));
  Button_FontFile->setGeometry(480, 20, 105, 22);
  connect(Button_FontFile, &QPushButton::clicked, Action_FontFile, &QAction::trigger);
  connect(Action_FontFile, &QAction::triggered, this,
          [this] { runCommand([this] { chooseFontFile(); }); });
  FontFileDialog = new QFileDialog(this);
  FontFileDialog->setObjectName(QStringLiteral("FontFileDialog"));

  connect(PopupBox_FontCharSet, &PopupBox::valueChanged, this,
          &FontSettingsPanel::onCharacterSetChanged);
  connect(ListBox_FontList, &FontListBox::faceClicked, this, &FontSettingsPanel::onFaceClicked);
  for (ColorButton *button :
       {ColorButton_GradientBaseColor, ColorButton_GradientAddColor, ColorButton_OuterLineColor})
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

  QObject::connect(document, &tallymint::DesignDocument::changed, Label_NowUseFontName,
                   [this] { showCurrentFace(); });
  showCurrentFace();

  bindNumberBox(
      NumberBox_FontSize, document, [](const Design &d) { return d.font.size(); },
      [document, name](int size) { document->setFontSize(size, name(T::FontSize)); });
  // The style always equals the four switches, whichever of them changed.
  const std::pair<Switch *, const char *> switches[] = {{Switch_FontStyle_Bold, T::Bold},
                                                        {Switch_FontStyle_Italic, T::Italic},
                                                        {Switch_FontStyle_UnderLine, T::UnderLine},
                                                        {Switch_FontStyle_StrikeOut, T::StrikeOut}};
  for (const auto &[control, caption] : switches) {
    const int bit = control == Switch_FontStyle_Bold        ? tallymint::StyleBold
                    : control == Switch_FontStyle_Italic    ? tallymint::StyleItalic
                    : control == Switch_FontStyle_UnderLine ? tallymint::StyleUnderline
                                                            : tallymint::StyleStrikeOut;
    const QString stepName = name(T::FontStyle, caption);
    bindSwitch(
        control, document, [bit](const Design &d) { return (d.font.styleBits() & bit) != 0; },
        [this, document, stepName](bool) {
          const int bits =
              (Switch_FontStyle_Bold->isChecked() ? tallymint::StyleBold : 0) |
              (Switch_FontStyle_Italic->isChecked() ? tallymint::StyleItalic : 0) |
              (Switch_FontStyle_UnderLine->isChecked() ? tallymint::StyleUnderline : 0) |
              (Switch_FontStyle_StrikeOut->isChecked() ? tallymint::StyleStrikeOut : 0);
          document->setFontStyleBits(bits, stepName);
        });
  }
  // The five two-colour fills, then the gradient and image fills with their 編集… button.
  bindFillList(
      PopupBox_GradientType, FillLayer::Text, document,
      [document, name](int mode) { document->setTextFillMode(mode, name(T::FontColor)); },
      [this] { return chooser_; }, GroupBox1)
      ->setGeometry(272, 256, 137, 24);
  const QString baseName = name(T::FontColor, T::BaseColor);
  bindColorButton(
      ColorButton_GradientBaseColor, document,
      [](const Design &d) { return QRgb(d.textBaseColor); },
      [document, baseName](QRgb color) { document->setTextBaseColor(color, baseName); }, baseName);
  const QString addedName = name(T::FontColor, T::AddColor);
  bindColorButton(
      ColorButton_GradientAddColor, document,
      [](const Design &d) { return QRgb(d.textAddedColor); },
      [document, addedName](QRgb color) { document->setTextAddedColor(color, addedName); },
      addedName);
  const QString outlineName = name(T::OuterLine, T::OuterLineColor);
  bindColorButton(
      ColorButton_OuterLineColor, document, [](const Design &d) { return QRgb(d.outlineColor); },
      [document, outlineName](QRgb color) { document->setOutlineColor(color, outlineName); },
      outlineName);
  // Unsigned: a stored 4294967295 shows as 2, not as 0.
  bindNumberBox(
      NumberBox_OuterLineTickness, document,
      [](const Design &d) { return double(d.outlineThickness); },
      [document, name](int thickness) {
        document->setOutlineThickness(quint32(thickness), name(T::OuterLine, T::OuterLineTickness));
      });
}

void FontSettingsPanel::resetCharacterSet() {
  // The character set is applied as its own handler would, whether the index changed or
  // not; the handler is kept out of it so that the list is built once.
  {
    const QSignalBlocker quiet(PopupBox_FontCharSet);
    PopupBox_FontCharSet->setItemIndex(0);
  }
  characterSet_ = ShiftJisCharSet;
  makeFontList();
}

void FontSettingsPanel::makeFontList() {
  const QStringList names = enumerateFontNames(characterSet_, true);
  if (names.isEmpty())
    return;
  ListBox_FontList->setFaceNames(names);
}

void FontSettingsPanel::onCharacterSetChanged() {
  switch (PopupBox_FontCharSet->itemIndex()) {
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
  if (ListBox_FontList->count() == 0 || ListBox_FontList->selectedItems().isEmpty())
    return;
  const QString face = ListBox_FontList->selectedFaceName();
  Label_NowUseFontName->setText(face);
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
  Label_NowUseFontName->setText(
      font.file.isEmpty() ? font.family
                          : ImageFontSettingTexts::text(ImageFontSettingTexts::FaceFromFile)
                                .arg(font.family, QFileInfo(font.file).fileName()));
}

void FontSettingsPanel::loadFontFile(const QString &path) {
  const QStringList families = tallymint::ensureFontFileLoaded(path);
  makeFontList();
  const QList<QListWidgetItem *> shown =
      ListBox_FontList->findItems(families.first(), Qt::MatchExactly);
  if (!shown.isEmpty())
    ListBox_FontList->setCurrentItem(shown.first());
  if (!document_)
    return;
  tallymint::Design design = document_->design();
  design.font.family = families.first();
  design.font.file = QFileInfo(path).absoluteFilePath();
  document_->replaceDesign(design, ImageFontSettingTexts::text(ImageFontSettingTexts::FontSelect));
  showCurrentFace();
}

void FontSettingsPanel::chooseFontFile() {
  namespace T = ImageFontSettingTexts;
  FontFileDialog->setAcceptMode(QFileDialog::AcceptOpen);
  FontFileDialog->setFileMode(QFileDialog::ExistingFile);
  FontFileDialog->setDirectory(tallymint::InitialDialogFolder(tallymint::FileKind::FontFile));
  FontFileDialog->setWindowTitle(ImageFontSettingTexts::text(T::FontFileTitle));
  FontFileDialog->setNameFilter(ImageFontSettingTexts::text(T::FontFileFilter));
  FontFileDialog->setDefaultSuffix(QString());
  if (runFileDialog(FontFileDialog) != QDialog::Accepted)
    return;
  const QStringList chosen = FontFileDialog->selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty())
    return;
  loadFontFile(chosen.first()); // throws for a file that is no font: nothing remembered then
  tallymint::RememberDialogFolder(tallymint::FileKind::FontFile, chosen.first());
}
