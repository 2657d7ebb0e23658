#include "ColorChooser.h"

#include "ControlTips.h"
#include "controls/ColorButton.h"
#include "controls/CommitLineEdit.h"
#include "document/DesignDocument.h"
#include "ui_ColorChooser.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>

ColorChooser::ColorChooser(tallymint::DesignDocument *document, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), document_(document) {
  setObjectName(QStringLiteral("ColorChooser"));
}

void ColorChooser::buildForm() {
  if (ui)
    return;
  ui = std::make_unique<Ui::ColorChooser>();
  ui->setupUi(this);
  for (ComboTrackBar *field : {ui->alphaField, ui->redField, ui->greenField, ui->blueField}) {
    field->setRange(0, 255);
    connect(field, &ComboTrackBar::valueChanged, this, &ColorChooser::onNumberFieldChanged);
  }
  connect(ui->colorPanel, &ColorPanel::valueChanged, this, &ColorChooser::onPanelChanged);
  connect(ui->hexEdit, &HexColorEdit::valueChanged, this, &ColorChooser::onHexCommitted);
  connect(ui->colorList, &ColorListBox::valueChanged, this, &ColorChooser::onListChanged);
  connect(ui->okButton, &QPushButton::clicked, this, &ColorChooser::onOkClicked);
  connect(ui->cancelButton, &QPushButton::clicked, this, &ColorChooser::onCancelClicked);
  connect(ui->pageButton, &QPushButton::clicked, this, &ColorChooser::onPageButtonClicked);
  applyControlTips(this, ControlTips::colorChooser());
}

void ColorChooser::setVisible(bool visible) {
  if (visible)
    buildForm();
  QWidget::setVisible(visible);
}

ColorChooser::~ColorChooser() = default;

QString ColorChooser::hexText(QRgb color) {
  return QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

void ColorChooser::edit(ColorButton *button, const QString &stepName) {
  open(button, button, stepName);
}

void ColorChooser::showBelow(QWidget *anchor) { open(anchor, nullptr, QString()); }

void ColorChooser::open(QWidget *anchor, ColorButton *button, const QString &stepName) {
  // Still open for another button (its loss of activation not yet delivered): give that
  // button its colour back and close first, so at most one button is edited at a time.
  if (!isHidden())
    onDeactivated();

  // The chooser opens just below the control, its left edges in line.
  buildForm();
  // On a small screen it goes above the control when there is no room below, and never past
  // the screen's edges.
  QRect placed(anchor->mapToGlobal(QPoint(0, anchor->height())), ShownClientSize);
  if (const QScreen *shown = anchor->screen()) {
    const QRect available = shown->availableGeometry();
    if (placed.bottom() > available.bottom())
      placed.moveBottom(anchor->mapToGlobal(QPoint(0, 0)).y() - 1);
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
  }
  move(placed.topLeft());
  callingButton_ = button;
  openingColor_ = button ? button->color() : 0xFF000000;
  stepName_ = stepName;
  if (button) {
    // Only a button bound to the design (it has a step name) makes a session of the
    // document; a view setting such as the sample's page colour leaves the undo stack alone.
    if (!stepName.isEmpty()) {
      document_->beginInteractiveEdit(stepName);
      sessionOpen_ = true;
    }
    showColor(button->color());
  }
  showEditingPage();
  // A highlighted name would not react to a click on it; every opening starts afresh.
  ui->colorList->clearSelectionQuietly();
  activatedSinceShow_ = false;
  show();
  activateWindow();
}

void ColorChooser::showEditingPage() {
  ui->colorListPage->hide();
  ui->colorListPage->move(ui->colorPanelPage->pos());
}

void ColorChooser::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (event->spontaneous())
    return;
  resize(ShownClientSize);
  showEditingPage();
}

void ColorChooser::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (ui)
    ui->baseFrame->setGeometry(rect());
}

void ColorChooser::keyPressEvent(QKeyEvent *event) {
  // Escape is キャンセル, wherever the focus is inside the chooser: no control uses the key,
  // so it reaches the chooser.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    onCancelClicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ColorChooser::closeEvent(QCloseEvent *event) {
  // Closing without 決定 gives the button back its opening colour (決定 made that the
  // colour it has now).
  if (callingButton_)
    callingButton_->setColor(openingColor_);
  endSession();
  event->accept(); // hides the window; it lives on for the next use
}

void ColorChooser::endSession() {
  if (!sessionOpen_)
    return;
  sessionOpen_ = false;
  document_->endInteractiveEdit(stepName_);
}

void ColorChooser::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange)
    return;
  if (isActiveWindow())
    activatedSinceShow_ = true;
  else if (activatedSinceShow_)
    onDeactivated();
}

void ColorChooser::onDeactivated() {
  // Hiding the window also takes its activation; by then it is already marked hidden
  // (though still visible), and the close has written the colour back.
  if (isHidden())
    return;
  if (callingButton_)
    callingButton_->setColor(openingColor_);
  close();
}

void ColorChooser::keepAndClose() {
  if (isHidden())
    return;
  onOkClicked();
}

void ColorChooser::onOkClicked() {
  // The buttons take no focus, so a value typed into a field and not yet confirmed with
  // Enter is still in its field: 決定 means the colour the user sees, so it is committed
  // first.
  if (auto *typing = qobject_cast<CommitLineEdit *>(focusWidget()))
    typing->commit();
  openingColor_ = ui->colorPanel->color();
  close();
}

void ColorChooser::onCancelClicked() { close(); }

void ColorChooser::onPageButtonClicked() {
  ui->colorListPage->setVisible(!ui->colorListPage->isVisible());
}

void ColorChooser::showColor(QRgb color) {
  {
    const QSignalBlocker panel(ui->colorPanel), hex(ui->hexEdit), alpha(ui->alphaField),
        red(ui->redField), green(ui->greenField), blue(ui->blueField);
    ui->colorPanel->setColor(color);
    ui->hexEdit->setHexText(hexText(color));
    ui->alphaField->setValue(qAlpha(color));
    ui->redField->setValue(qRed(color));
    ui->greenField->setValue(qGreen(color));
    ui->blueField->setValue(qBlue(color));
  }
  ui->colorPanelPage->update();
  ui->colorBox->setColor(color);
  if (callingButton_)
    callingButton_->setColor(color); // live preview: the button's binding stores it
}

void ColorChooser::onPanelChanged() { showColor(ui->colorPanel->color()); }

void ColorChooser::onHexCommitted() {
  if (ui->hexEdit->text().isEmpty())
    return;
  showColor(ui->hexEdit->text().toUInt(nullptr, 16));
}

void ColorChooser::onNumberFieldChanged() {
  showColor((quint32(ui->alphaField->value()) << 24) + (quint32(ui->redField->value()) << 16) +
            (quint32(ui->greenField->value()) << 8) + quint32(ui->blueField->value()));
}

void ColorChooser::onListChanged() { showColor(ui->colorList->color()); }
