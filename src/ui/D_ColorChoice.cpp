/*
 * Runs the pop-up colour chooser. The colour panel is the hub: every input writes its colour into
 * the panel, and ColorPanel1Change passes the panel's colour on to the swatch, the calling button,
 * the hex field and, through Edit_ColorValueChange, the four sliders. ColorChoiceShow records the
 * button and its opening colour in tempBackupColor. Every close writes tempBackupColor back, so 決定
 * first replaces it with the panel's colour, while キャンセル and a loss of activation leave the
 * opening colour. activatedSinceShow is reset on each opening, so a late deactivation from an
 * earlier opening cannot close the new one.
 */
#include "D_ColorChoice.h"

#include "controls/ColorButton.h"
#include "ui_D_ColorChoice.h"

#include <QCloseEvent>

#include <cmath>

TDialog_ColorChoice *Dialog_ColorChoice = nullptr;

TDialog_ColorChoice::TDialog_ColorChoice(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), ui(new Ui::Form_ColorChoice) {
  ui->setupUi(this);
  // All four sliders lead to one slot, which rebuilds the whole ARGB value from their positions,
  // so moving one slider keeps the other three channels.
  for (TComboTrackBar *field : {ui->ComboTrackBar_Color_Alpha, ui->ComboTrackBar_Color_Red,
                                ui->ComboTrackBar_Color_Green, ui->ComboTrackBar_Color_Blue}) {
    field->SetRange(0, 255);
    connect(field, &TComboTrackBar::Change, this,
            &TDialog_ColorChoice::ComboTrackBar_Color_AlphaChange);
  }
  connect(ui->ColorPanel1, &TColorPanel::Change, this, &TDialog_ColorChoice::ColorPanel1Change);
  connect(ui->Edit_ColorValue, &THexColorEdit::Change, this,
          &TDialog_ColorChoice::Edit_ColorValueChange);
  connect(ui->ColorListBox1, &TColorListBox::Change, this,
          &TDialog_ColorChoice::ColorListBox1Change);
  connect(ui->Button_OK, &QPushButton::clicked, this, &TDialog_ColorChoice::Button_OKClick);
  connect(ui->Button_Cancel, &QPushButton::clicked, this, &TDialog_ColorChoice::Button_CancelClick);
  connect(ui->Button_PanelChange, &QPushButton::clicked, this,
          &TDialog_ColorChoice::Button_PanelChangeClick);
}

TDialog_ColorChoice::~TDialog_ColorChoice() = default;

QString TDialog_ColorChoice::HexText(QRgb color) {
  // The width of 8 with '0' fill keeps the leading zeros of a low alpha: 0x0000FF00 gives
  // "0000FF00", not "FF00".
  return QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

QPointF TDialog_ColorChoice::GetPopupPoint(const QWidget *control, bool addHeight) const {
  double x = 0;
  double y = 0;
  const QWidget *c = control;
  for (; c && !c->isWindow(); c = c->parentWidget()) {
    x += c->x();
    y += c->y();
  }
  if (addHeight)
    y += control->height();
  // If no ancestor is a window, the loop ends at null and the summed offsets are mapped from the
  // control itself.
  const QWidget *window = c ? c : control;
  return window->mapToGlobal(QPointF(x, y));
}

void TDialog_ColorChoice::ColorChoiceShow(QObject *TargetObject) {
  // Still open for another button (its loss of activation not yet delivered): give that
  // button its colour back and close first, so at most one button is edited at a time.
  if (!isHidden())
    FormDeactivate();

  if (const auto *control = qobject_cast<const QWidget *>(TargetObject)) {
    const QPointF P = GetPopupPoint(control, true);
    // The position is rounded down to whole pixels because move() takes integers.
    move(int(std::floor(P.x())), int(std::floor(P.y())));
  }
  tempCallingObject = nullptr;
  // This stays opaque black until a button supplies its colour; with no button it is never written
  // anywhere.
  tempBackupColor = 0xFF000000;
  if (auto *button = qobject_cast<TColorButton *>(TargetObject)) {
    tempCallingObject = button;
    tempBackupColor = button->Color();
    ui->ColorPanel1->SetColor(button->Color());
    // This is called directly so the fields and sliders show the button's colour at once; it also
    // writes that same colour into the button.
    ColorPanel1Change();
  }
  ShowEditingPage();
  // A highlighted name would not react to a click on it; every opening starts afresh.
  ui->ColorListBox1->ClearSelectionQuietly();
  // This is cleared before show(), so activation changes from here on belong to this opening.
  activatedSinceShow = false;
  show();
  activateWindow();
}

void TDialog_ColorChoice::ShowEditingPage() {
  // The list page sits over the colour panel, so Button_PanelChangeClick switches between the two
  // in the same place; each opening starts on the panel.
  ui->Rectangle_ColorList->hide();
  ui->Rectangle_ColorList->move(ui->Rectangle_ColorPanel->pos());
}

void TDialog_ColorChoice::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Only a show that the code asked for resets the size and the page; a spontaneous show from the
  // window system leaves them.
  if (!event->spontaneous())
    FormShow();
}

void TDialog_ColorChoice::FormShow() {
  resize(ShownClientSize);
  ShowEditingPage();
}

void TDialog_ColorChoice::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  ui->Rectangle_Base->setGeometry(rect());
}

void TDialog_ColorChoice::closeEvent(QCloseEvent *event) {
  FormClose();
  event->accept(); // hides the window; it lives on for the next use
}

void TDialog_ColorChoice::FormClose() {
  // This is the only write-back on close. After 決定, tempBackupColor holds the chosen colour;
  // otherwise it holds the opening one.
  if (tempCallingObject)
    tempCallingObject->SetColor(tempBackupColor);
}

void TDialog_ColorChoice::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange)
    return;
  // A deactivation counts only after this opening has been active; an earlier one is ignored.
  if (isActiveWindow())
    activatedSinceShow = true;
  else if (activatedSinceShow)
    FormDeactivate();
}

void TDialog_ColorChoice::FormDeactivate() {
  // Hiding the window also takes its activation; by then it is already marked hidden
  // (though still visible), and the close has written the colour back.
  if (isHidden())
    return;
  if (tempCallingObject)
    tempCallingObject->SetColor(tempBackupColor);
  close();
}

void TDialog_ColorChoice::Button_OKClick() {
  // Making the panel's colour the backup means the write-back in FormClose keeps it.
  tempBackupColor = ui->ColorPanel1->Color();
  close();
}

void TDialog_ColorChoice::Button_CancelClick() { close(); }

void TDialog_ColorChoice::Button_PanelChangeClick() {
  ui->Rectangle_ColorList->setVisible(!ui->Rectangle_ColorList->isVisible());
}

void TDialog_ColorChoice::ColorPanel1Change() {
  const QRgb color = ui->ColorPanel1->Color();
  ui->Rectangle_ColorPanel->update();
  ui->ColorBox1->SetColor(color);
  if (tempCallingObject)
    tempCallingObject->SetColor(color); // live preview: the button's owner stores and renders
  ui->Edit_ColorValue->SetText(HexText(color));
  Edit_ColorValueChange();
}

void TDialog_ColorChoice::Edit_ColorValueChange() {
  // An empty field is left as it is instead of being read as a colour.
  if (ui->Edit_ColorValue->text().isEmpty())
    return;
  ui->ColorPanel1->SetColor(ui->Edit_ColorValue->text().toUInt(nullptr, 16));
  // Read again: the assignment above can have rewritten the text through the chain.
  const QRgb v = ui->Edit_ColorValue->text().toUInt(nullptr, 16);
  // Splits the ARGB value into channels: 0x80FF4000 gives alpha 128, red 255, green 64 and blue 0.
  ui->ComboTrackBar_Color_Alpha->SetValue(v >> 24);
  ui->ComboTrackBar_Color_Red->SetValue((v >> 16) & 0xFF);
  ui->ComboTrackBar_Color_Green->SetValue((v >> 8) & 0xFF);
  ui->ComboTrackBar_Color_Blue->SetValue(v & 0xFF);
}

void TDialog_ColorChoice::ComboTrackBar_Color_AlphaChange() {
  const quint32 color = (quint32(ui->ComboTrackBar_Color_Alpha->Value()) << 24) +
                        (quint32(ui->ComboTrackBar_Color_Red->Value()) << 16) +
                        (quint32(ui->ComboTrackBar_Color_Green->Value()) << 8) +
                        quint32(ui->ComboTrackBar_Color_Blue->Value());
  ui->ColorPanel1->SetColor(color);
}

void TDialog_ColorChoice::ColorListBox1Change() {
  ui->ColorPanel1->SetColor(ui->ColorListBox1->Color());
}
