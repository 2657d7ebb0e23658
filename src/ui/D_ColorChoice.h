#pragma once
/// The pop-up colour chooser. Created once after the main window, hidden until a colour
/// button asks for it, and reached through Dialog_ColorChoice. It is not modal: it edits the
/// colour of the calling button live, writing every colour it passes through into the
/// button; "決定" keeps the colour, "キャンセル" or a loss of activation gives the button
/// back the colour it had when the chooser opened. The chooser has no path into the model
/// other than the button's colour.

#include <QPointF>
#include <QPointer>
#include <QRgb>
#include <QWidget>

#include <memory>

class TColorButton;
namespace Ui {
class Form_ColorChoice;
}

class TDialog_ColorChoice : public QWidget {
  Q_OBJECT
public:
  /// The window's client area whenever it is shown: one page and the row of buttons.
  static constexpr QSize ShownClientSize{266, 270};

  explicit TDialog_ColorChoice(QWidget *parent = nullptr);
  ~TDialog_ColorChoice() override;

  /// Opens the chooser below `TargetObject` and returns at once. For a colour button the
  /// chooser edits that button's colour; for anything else it edits nothing. When already
  /// open for a button, that button first gets its opening colour back.
  void ColorChoiceShow(QObject *TargetObject);

  /// The 8 hex digits of a colour, alpha first, upper case: opaque red is "FFFF0000".
  static QString HexText(QRgb color);

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private slots:
  void FormShow();
  void FormClose();
  void FormDeactivate();
  void Button_OKClick();
  void Button_CancelClick();
  void Button_PanelChangeClick();
  void ColorPanel1Change();
  void Edit_ColorValueChange();
  void ComboTrackBar_Color_AlphaChange();
  void ColorListBox1Change();

private:
  /// Screen position of `control`'s top-left corner, or of its lower-left corner when
  /// `addHeight` is set: the positions of the control and its ancestors summed up to the
  /// window, then mapped from the window's client area to the screen.
  QPointF GetPopupPoint(const QWidget *control, bool addHeight) const;
  void ShowEditingPage();

  std::unique_ptr<Ui::Form_ColorChoice> ui;
  /// The colour written back into the calling button when the chooser closes.
  QRgb tempBackupColor = 0xFF000000;
  /// The button being edited; cleared by Qt should the button go away first.
  QPointer<TColorButton> tempCallingObject;
  /// Set once the window has been active since it was last shown: a loss of activation
  /// that arrives before that belongs to an earlier opening and is ignored.
  bool activatedSinceShow = false;
};

/// The one chooser of the application; null until start-up creates it.
extern TDialog_ColorChoice *Dialog_ColorChoice;
