#include "ColorChooser.h"

#include "controls/ColorButton.h"
#include "document/DesignDocument.h"
#include "ui_ColorChooser.h"

#include <QKeyEvent>
#include <QCloseEvent>
#include <QSignalBlocker>

#include <cmath>

ColorChooser::ColorChooser(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), ui(new Ui::ColorChooser) {
  ui->setupUi(this);
  for (ComboTrackBar *field : {ui->ComboTrackBar_Color_Alpha, ui->ComboTrackBar_Color_Red,
                               ui->ComboTrackBar_Color_Green, ui->ComboTrackBar_Color_Blue}) {
    field->setRange(0, 255);
    connect(field, &ComboTrackBar::valueChanged, this, &ColorChooser::onNumberFieldChanged);
  }
  connect(ui->ColorPanel1, &ColorPanel::valueChanged, this, &ColorChooser::onPanelChanged);
  connect(ui->Edit_ColorValue, &HexColorEdit::valueChanged, this, &ColorChooser::onHexCommitted);
  connect(ui->ColorListBox1, &ColorListBox::valueChanged, this, &ColorChooser::onListChanged);
  connect(ui->Button_OK, &QPushButton::clicked, this, &ColorChooser::Button_OKClick);
  connect(ui->Button_Cancel, &QPushButton::clicked, this, &ColorChooser::Button_CancelClick);
  connect(ui->Button_PanelChange, &QPushButton::clicked, this,
          &ColorChooser::Button_PanelChangeClick);
}

ColorChooser::~ColorChooser() = default;

QString ColorChooser::hexText(QRgb color) {
  return QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

QPointF ColorChooser::GetPopupPoint(const QWidget *control, bool addHeight) const {
  double x = 0;
  double y = 0;
  const QWidget *c = control;
  for (; c && !c->isWindow(); c = c->parentWidget()) {
    x += c->x();
    y += c->y();
  }
  if (addHeight)
    y += control->height();
  const QWidget *window = c ? c : control;
  return window->mapToGlobal(QPointF(x, y));
}

void ColorChooser::setDocument(tallymint::DesignDocument *document) { document_ = document; }

void ColorChooser::showFor(QObject *TargetObject) {
  // Still open for another button (its loss of activation not yet delivered): give that
  // button its colour back and close first, so at most one button is edited at a time.
  if (!isHidden())
    FormDeactivate();

  if (const auto *control = qobject_cast<const QWidget *>(TargetObject)) {
    const QPointF P = GetPopupPoint(control, true);
    move(int(std::floor(P.x())), int(std::floor(P.y())));
  }
  tempCallingObject = nullptr;
  tempBackupColor = 0xFF000000;
  if (auto *button = qobject_cast<ColorButton *>(TargetObject)) {
    tempCallingObject = button;
    tempBackupColor = button->color();
    // Only a button bound to the design (it has a step name) makes a session of the
    // document; a view setting such as the sample's page colour leaves the undo stack alone.
    if (document_ && button->property("stepName").isValid()) {
      document_->beginInteractiveEdit(button->property("stepName").toString());
      sessionOpen_ = true;
    }
    showColor(button->color());
  }
  ShowEditingPage();
  // A highlighted name would not react to a click on it; every opening starts afresh.
  ui->ColorListBox1->clearSelectionQuietly();
  activatedSinceShow = false;
  show();
  activateWindow();
}

void ColorChooser::ShowEditingPage() {
  ui->Rectangle_ColorList->hide();
  ui->Rectangle_ColorList->move(ui->Rectangle_ColorPanel->pos());
}

void ColorChooser::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (!event->spontaneous())
    FormShow();
}

void ColorChooser::FormShow() {
  resize(ShownClientSize);
  ShowEditingPage();
}

void ColorChooser::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  ui->Rectangle_Base->setGeometry(rect());
}

void ColorChooser::keyPressEvent(QKeyEvent *event) {
  // Escape is キャンセル, wherever the focus is inside the chooser: no control uses the key,
  // so it reaches the chooser.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Button_CancelClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ColorChooser::closeEvent(QCloseEvent *event) {
  FormClose();
  event->accept(); // hides the window; it lives on for the next use
}

void ColorChooser::FormClose() {
  if (tempCallingObject)
    tempCallingObject->setColor(tempBackupColor);
  endSession();
}

void ColorChooser::endSession() {
  if (!sessionOpen_)
    return;
  sessionOpen_ = false;
  const QString stepName =
      tempCallingObject ? tempCallingObject->property("stepName").toString() : QString();
  if (document_)
    document_->endInteractiveEdit(stepName);
}

void ColorChooser::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange)
    return;
  if (isActiveWindow())
    activatedSinceShow = true;
  else if (activatedSinceShow)
    FormDeactivate();
}

void ColorChooser::FormDeactivate() {
  // Hiding the window also takes its activation; by then it is already marked hidden
  // (though still visible), and the close has written the colour back.
  if (isHidden())
    return;
  if (tempCallingObject)
    tempCallingObject->setColor(tempBackupColor);
  close();
}

void ColorChooser::keepAndClose() {
  if (isHidden())
    return;
  Button_OKClick();
}

void ColorChooser::Button_OKClick() {
  tempBackupColor = ui->ColorPanel1->color();
  close();
}

void ColorChooser::Button_CancelClick() { close(); }

void ColorChooser::Button_PanelChangeClick() {
  ui->Rectangle_ColorList->setVisible(!ui->Rectangle_ColorList->isVisible());
}

void ColorChooser::showColor(QRgb color) {
  {
    const QSignalBlocker panel(ui->ColorPanel1), hex(ui->Edit_ColorValue),
        alpha(ui->ComboTrackBar_Color_Alpha), red(ui->ComboTrackBar_Color_Red),
        green(ui->ComboTrackBar_Color_Green), blue(ui->ComboTrackBar_Color_Blue);
    ui->ColorPanel1->setColor(color);
    ui->Edit_ColorValue->setHexText(hexText(color));
    ui->ComboTrackBar_Color_Alpha->setValue(qAlpha(color));
    ui->ComboTrackBar_Color_Red->setValue(qRed(color));
    ui->ComboTrackBar_Color_Green->setValue(qGreen(color));
    ui->ComboTrackBar_Color_Blue->setValue(qBlue(color));
  }
  ui->Rectangle_ColorPanel->update();
  ui->ColorBox1->setColor(color);
  if (tempCallingObject)
    tempCallingObject->setColor(color); // live preview: the button's binding stores it
}

void ColorChooser::onPanelChanged() { showColor(ui->ColorPanel1->color()); }

void ColorChooser::onHexCommitted() {
  if (ui->Edit_ColorValue->text().isEmpty())
    return;
  showColor(ui->Edit_ColorValue->text().toUInt(nullptr, 16));
}

void ColorChooser::onNumberFieldChanged() {
  showColor((quint32(ui->ComboTrackBar_Color_Alpha->value()) << 24) +
            (quint32(ui->ComboTrackBar_Color_Red->value()) << 16) +
            (quint32(ui->ComboTrackBar_Color_Green->value()) << 8) +
            quint32(ui->ComboTrackBar_Color_Blue->value()));
}

void ColorChooser::onListChanged() { showColor(ui->ColorListBox1->color()); }
