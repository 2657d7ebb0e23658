/*
 * Implements the gradient editor dialog and two helpers that read or write one fill layer of a
 * design. The constructor keeps the layer's fill as original_ and a working copy fill_, builds the
 * controls and connects each one so that a change updates fill_ and calls applyToDocument. It then
 * opens an interactive edit on the document. applyToDocument redraws the swatch and, while the
 * session is open, writes fill_ into the document. accept, reject and the destructor all go
 * through finish, which closes the session only once and restores original_ unless told to keep.
 */
#include "GradientEditor.h"

#include "ColorChooser.h"
#include "FillTexts.h"
#include "controls/CheckerPattern.h"
#include "controls/ColorButton.h"
#include "controls/GradientStopsBar.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "document/DesignDocument.h"
#include "render/MultiStopGradient.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tallymint;

// The Text case breaks out of the switch, so the text layer returns design.fills.text.
const RichFill &richFillOf(const Design &design, FillLayer layer) {
  switch (layer) {
  case FillLayer::Background:
    return design.fills.background;
  case FillLayer::Card:
    return design.card.fill;
  case FillLayer::Text:
    break;
  }
  return design.fills.text;
}

// The card's fill lives inside DesignCard, so the whole card is copied and set again; background
// and text have setters of their own.
void setRichFillOf(DesignDocument *document, FillLayer layer, const RichFill &fill,
                   const QString &stepName) {
  if (layer == FillLayer::Background) {
    document->setBackgroundRichFill(fill, stepName);
  } else if (layer == FillLayer::Card) {
    DesignCard card = document->design().card;
    card.fill = fill;
    document->setCard(card, stepName);
  } else {
    document->setTextRichFill(fill, stepName);
  }
}

GradientEditor::GradientEditor(DesignDocument *document, FillLayer layer, ColorChooser *chooser,
                               QWidget *parent)
    : QDialog(parent), document_(document), layer_(layer), chooser_(chooser) {
  setObjectName(QStringLiteral("GradientEditor"));
  setWindowTitle(FillTexts::MultiStopGradient);
  setAttribute(Qt::WA_DeleteOnClose);
  const Design &design = document->design();
  original_ = richFillOf(design, layer);
  fill_ = original_;
  // A layer that has no gradient yet starts from two stops: the layer's base colour at 0 and its
  // added colour at 100, drawn linear at angle 90.
  if (fill_.kind != FillKind::Gradient) {
    fill_.kind = FillKind::Gradient;
    const bool background = layer == FillLayer::Background, card = layer == FillLayer::Card;
    fill_.stops = {{0, card         ? design.card.baseColor
                       : background ? design.backgroundBaseColor
                                    : design.textBaseColor},
                   {100, card         ? design.card.addedColor
                         : background ? design.backgroundAddedColor
                                      : design.textAddedColor}};
    fill_.shape = GradientShape::Linear;
    fill_.angle = 90;
  }

  stopsBar_ = new GradientStopsBar(this);
  stopsBar_->setObjectName(QStringLiteral("stopsBar"));
  stopColor_ = new ColorButton(this);
  stopColor_->setObjectName(QStringLiteral("stopColorButton"));
  stopColor_->setFixedSize(65, 22);
  presets_ = new PopupBox(this);
  presets_->setObjectName(QStringLiteral("presetBox"));
  for (const UiText &name : FillTexts::PresetNames)
    presets_->addItem(name);
  // Index -1 shows no preset as selected.
  presets_->setItemIndex(-1);
  shape_ = new PopupBox(this);
  shape_->setObjectName(QStringLiteral("shapeBox"));
  shape_->addItems({FillTexts::Linear, FillTexts::Radial});
  const auto numberBox = [this](const char *name, int low, int high) {
    auto *box = new NumberBox(this);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    return box;
  };
  // Angle runs from 0 to 359 and the centre boxes from 0 to 100; radius starts at 1, so it can
  // never be zero.
  angle_ = numberBox("angleBox", 0, 359);
  centerX_ = numberBox("centerXBox", 0, 100);
  centerY_ = numberBox("centerYBox", 0, 100);
  radius_ = numberBox("radiusBox", 1, 100);
  swatch_ = new QLabel(this);
  swatch_->setObjectName(QStringLiteral("swatch"));
  swatch_->setFixedSize(96, 96);

  auto *form = new QFormLayout;
  form->addRow(FillTexts::StopColor, stopColor_);
  form->addRow(FillTexts::Presets, presets_);
  form->addRow(FillTexts::Shape, shape_);
  form->addRow(FillTexts::Angle, angle_);
  form->addRow(FillTexts::CenterX, centerX_);
  form->addRow(FillTexts::CenterY, centerY_);
  form->addRow(FillTexts::Radius, radius_);
  auto *middle = new QHBoxLayout;
  middle->addLayout(form);
  middle->addWidget(swatch_, 0, Qt::AlignTop);
  auto *buttons = new QDialogButtonBox(this);
  buttons->addButton(FillTexts::Ok, QDialogButtonBox::AcceptRole)
      ->setObjectName(QStringLiteral("okButton"));
  buttons->addButton(FillTexts::Cancel, QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("cancelButton"));
  auto *hint = new QLabel(FillTexts::StopsHint, this);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(stopsBar_);
  layout->addWidget(hint);
  layout->addLayout(middle);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &GradientEditor::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &GradientEditor::reject);

  // The stops are set before stopsChanged is connected, so this first fill does not trigger
  // applyToDocument.
  stopsBar_->setStops(fill_.stops);
  connect(stopsBar_, &GradientStopsBar::stopsChanged, this, [this] {
    fill_.stops = stopsBar_->stops();
    applyToDocument();
  });
  // The colour button is enabled only while a stop is selected. The blocker stops setColor from
  // firing valueChanged, which would write the same colour back into the stop.
  connect(stopsBar_, &GradientStopsBar::selectionChanged, this, [this](int index) {
    stopColor_->setEnabled(index >= 0);
    if (index >= 0) {
      const QSignalBlocker blocker(stopColor_);
      stopColor_->setColor(stopsBar_->stops()[index].color);
    }
  });
  // Emitted by hand once, so the colour button starts enabled or disabled, and coloured, to match
  // the bar's current selection.
  emit stopsBar_->selectionChanged(stopsBar_->selectedIndex());
  connect(stopColor_, &ColorButton::valueChanged, this,
          [this](QRgb color) { stopsBar_->setSelectedColor(color); });
  // The chooser's session nests in the editor's own: the editor's step names the change.
  connect(stopColor_, &QAbstractButton::clicked, this,
          [this] { chooser_->edit(stopColor_, FillTexts::MultiStopGradient); });
  // Rejects -1 (no selection) and any index past the end of namedGradients().
  connect(presets_, &PopupBox::valueChanged, this, [this](int index) {
    if (index < 0 || index >= namedGradients().size())
      return;
    fill_.stops = namedGradients()[index].stops;
    stopsBar_->setStops(fill_.stops);
    applyToDocument();
  });
  connect(shape_, &PopupBox::valueChanged, this, [this](int index) {
    // Index 1 means Radial; any other index means Linear. showValues then enables only the boxes
    // that shape uses.
    fill_.shape = index == 1 ? GradientShape::Radial : GradientShape::Linear;
    showValues();
    applyToDocument();
  });
  // A pointer to a member lets one lambda serve all four boxes. For example, setting the angle box
  // to 45 stores 45 in fill_.angle and applies it.
  const auto follow = [this](NumberBox *box, int RichFill::*field) {
    connect(box, &QSpinBox::valueChanged, this, [this, field](int value) {
      fill_.*field = value;
      applyToDocument();
    });
  };
  follow(angle_, &RichFill::angle);
  follow(centerX_, &RichFill::centerX);
  follow(centerY_, &RichFill::centerY);
  follow(radius_, &RichFill::radius);

  // The edit begins before the first applyToDocument, so every write of fill_ falls inside this
  // one session.
  document_->beginInteractiveEdit(FillTexts::MultiStopGradient);
  showValues();
  applyToDocument();
}

// A dialog destroyed without accept acts like a cancel; if accept or reject has already run,
// finish does nothing.
GradientEditor::~GradientEditor() { finish(false); }

void GradientEditor::showValues() {
  // Signals are blocked while the boxes are loaded from fill_, so loading them neither writes back
  // to fill_ nor applies to the document once per box.
  for (QWidget *box : std::initializer_list<QWidget *>{shape_, angle_, centerX_, centerY_, radius_})
    box->blockSignals(true);
  shape_->setItemIndex(fill_.shape == GradientShape::Radial ? 1 : 0);
  angle_->setValue(fill_.angle);
  centerX_->setValue(fill_.centerX);
  centerY_->setValue(fill_.centerY);
  radius_->setValue(fill_.radius);
  for (QWidget *box : std::initializer_list<QWidget *>{shape_, angle_, centerX_, centerY_, radius_})
    box->blockSignals(false);
  // A linear gradient uses only the angle, and a radial one only the centre and radius; the unused
  // boxes are disabled.
  const bool radial = fill_.shape == GradientShape::Radial;
  angle_->setEnabled(!radial);
  centerX_->setEnabled(radial);
  centerY_->setEnabled(radial);
  radius_->setEnabled(radial);
}

void GradientEditor::applyToDocument() {
  // The swatch shows one cell of the design's size, scaled to fit, over the checkerboard.
  const Design &design = document_->design();
  // Both sides are at least 1. For example, a 40×60 cell fits a 96×96 swatch as 64×96, placed at
  // (16, 0).
  const QSize cell(std::max(1, design.cellWidth), std::max(1, design.cellHeight));
  QPixmap swatch(swatch_->size());
  QPainter painter(&swatch);
  painter.fillRect(swatch.rect(), checkerBrush(8));
  const QSize shown = cell.scaled(swatch.size(), Qt::KeepAspectRatio);
  const QRect target(
      QPoint((swatch.width() - shown.width()) / 2, (swatch.height() - shown.height()) / 2), shown);
  // With no stops, the swatch shows only the checkerboard.
  if (!fill_.stops.isEmpty())
    painter.drawImage(target, multiStopGradientCell(fill_, target.size()));
  painter.end();
  swatch_->setPixmap(swatch);
  // After finish, the swatch is still redrawn but the document is left alone, so a late signal
  // cannot change the design once the session has ended.
  if (!finished_)
    setRichFillOf(document_, layer_, fill_, FillTexts::MultiStopGradient);
}

void GradientEditor::finish(bool keep) {
  // Makes the method run once; for example, reject followed by the destructor ends the session
  // only once.
  if (finished_)
    return;
  finished_ = true;
  // The chooser may still be editing a stop's colour. It is closed with its colour kept, so its
  // nested session ends inside the editor's.
  if (chooser_->isVisible())
    chooser_->keepAndClose();
  // On cancel, original_ is written back before the edit ends.
  if (!keep)
    setRichFillOf(document_, layer_, original_, FillTexts::MultiStopGradient);
  document_->endInteractiveEdit(FillTexts::MultiStopGradient);
}

void GradientEditor::accept() {
  // finish comes first, so the destructor's later call does nothing.
  finish(true);
  QDialog::accept();
}

void GradientEditor::reject() {
  finish(false);
  QDialog::reject();
}
