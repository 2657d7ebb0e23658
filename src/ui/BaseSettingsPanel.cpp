/*
 * Builds the base settings panel from its form, captions its widgets with translated texts and
 * fills the fill-mode list, then ties each control to the design document. Each binding reads its
 * value from the design and turns a user edit into one named document step; the fill list's 編集…
 * button is placed at a fixed spot. The transparent switch's enabled state is recomputed after
 * every document change.
 */
#include "BaseSettingsPanel.h"
#include "ui_BaseSettingsPanel.h"

#include "FillListBinding.h"

#include "ColorChooser.h"
#include "DesignBindings.h"
#include "FillModeNames.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "settings/TransparentBackground.h"

#include <QGroupBox>
#include <QLabel>

BaseSettingsPanel::BaseSettingsPanel(tallymint::DesignDocument *document, ColorChooser *chooser,
                                     ErrorReporter &errors, QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::BaseSettingsPanelForm>()) {
  ui->setupUi(this);
  namespace T = ImageBaseSettingTexts;
  const std::pair<QWidget *, UiText> captions[] = {
      {ui->backgroundGroup, T::BGSetting},      {ui->GroupBoxDigitSize, T::DigitSize},
      {ui->cellWidthLabel, T::DigitWidth},      {ui->cellHeightLabel, T::DigitHeight},
      {ui->backgroundColorGroup, T::BGColor},   {ui->gradientBaseColorLabel, T::BaseColor},
      {ui->gradientAddColorLabel, T::AddColor}, {ui->transparentLabel, T::Transparent}};
  // Group boxes take their caption as the title property, every other widget as text; qobject_cast
  // tells them apart at run time.
  for (const auto &[widget, caption] : captions)
    widget->setProperty(qobject_cast<QGroupBox *>(widget) ? "title" : "text", QString(caption));
  ui->gradientTypeCombo->addItems(fillModeNames());
  bindControls(document, chooser, errors);
}

// Defaulted here, where Ui::BaseSettingsPanelForm is a complete type, because the unique_ptr's
// deleter needs it.
BaseSettingsPanel::~BaseSettingsPanel() = default;

void BaseSettingsPanel::bindControls(tallymint::DesignDocument *document, ColorChooser *chooser,
                                     ErrorReporter &errors) {
  namespace T = ImageBaseSettingTexts;
  using namespace DesignBindings;
  using tallymint::Design;
  // Width and height are written together, as the box pair shows them.
  auto writeCellSize = [this, document](const UiText &stepName) {
    // The changed value is ignored and both boxes are read, so either edit writes the full size:
    // width set to 32 while height shows 48 gives setCellSize(32, 48, "1桁の幅").
    return [this, document, stepName](int) {
      document->setCellSize(ui->cellWidthBox->value(), ui->cellHeightBox->value(),
                            QString(stepName));
    };
  };
  bindNumberBox(
      ui->cellWidthBox, document, [](const Design &d) { return double(d.cellWidth); },
      writeCellSize(T::DigitWidth));
  bindNumberBox(
      ui->cellHeightBox, document, [](const Design &d) { return double(d.cellHeight); },
      writeCellSize(T::DigitHeight));
  // The five two-colour fills, then the gradient and image fills with their 編集… button.
  bindFillList(
      ui->gradientTypeCombo, FillLayer::Background, document,
      [document](int mode) { document->setBackgroundFillMode(mode, QString(T::BGColor)); }, chooser,
      errors, this)
      ->setGeometry(24, 272, 80, 24);
  // Step names join the group caption and the item caption, e.g. "画像背景色 基本色"; the same name is
  // also handed to the binding.
  const QString baseName = QStringLiteral("%1 %2").arg(QString(T::BGColor), QString(T::BaseColor));
  bindColorButton(
      ui->gradientBaseColorButton, document, chooser,
      [](const Design &d) { return QRgb(d.backgroundBaseColor); },
      [document, baseName](QRgb color) { document->setBackgroundBaseColor(color, baseName); },
      baseName);
  const QString addedName = QStringLiteral("%1 %2").arg(QString(T::BGColor), QString(T::AddColor));
  bindColorButton(
      ui->gradientAddColorButton, document, chooser,
      [](const Design &d) { return QRgb(d.backgroundAddedColor); },
      [document, addedName](QRgb color) { document->setBackgroundAddedColor(color, addedName); },
      addedName);

  // 透明 follows the colours (a colour typed with alpha 0 turns it on); an image fill has
  // no colours to clear, so there it is off and disabled.
  const QString transparentName =
      QStringLiteral("%1 %2").arg(QString(T::BGColor), QString(T::Transparent));
  // The switch shows hasTransparentBackground, so it turns on by itself once every background
  // colour reaches alpha 0, however that came about.
  bindSwitch(ui->transparentSwitch, document, tallymint::hasTransparentBackground,
             [document, transparentName](bool on) {
               document->setBackgroundTransparent(on, transparentName);
             });
  const auto enableTransparent = [this, document] {
    // Enabled only for a non-image fill; under an image fill hasTransparentBackground is false, so
    // the switch also reads off.
    ui->transparentSwitch->setEnabled(document->design().fills.background.kind !=
                                      tallymint::FillKind::Image);
  };
  // Recomputed after each document change, since the fill kind can change, and once now so the
  // first state matches the document.
  connect(document, &tallymint::DesignDocument::changed, this, enableTransparent);
  enableTransparent();
}
