#pragma once
/// The pop-up colour chooser. One lives beside the main window, hidden until a colour button
/// asks for it. It is not modal: it edits the colour of the calling button live, writing
/// every colour the user passes through into the button once; "決定" keeps the colour,
/// "キャンセル" or a loss of activation gives the button back the colour it had when the
/// chooser opened. Handed the design document, it makes one opening one interactive edit,
/// so a whole session ending in 決定 is one undo step and a cancelled one leaves none. The
/// chooser reaches the design only through the button's colour.

#include <QPointer>
#include <QRgb>
#include <QWidget>

#include <memory>

class ColorButton;
namespace tallymint {
class DesignDocument;
}
namespace Ui {
class ColorChooser;
}

class ColorChooser : public QWidget {
  Q_OBJECT
public:
  /// The window's client area whenever it is shown: one page and the row of buttons.
  static constexpr QSize ShownClientSize{266, 270};

  /// `document` (whose interactive edits the sessions are) outlives the chooser.
  explicit ColorChooser(tallymint::DesignDocument *document, QWidget *parent = nullptr);
  ~ColorChooser() override;

  /// Opens the chooser below `button` to edit its colour and returns at once. A button bound
  /// to the design passes the name of the undo step its session leaves; a view setting (a
  /// sample's page colour) passes none and leaves the undo stack alone. When already open
  /// for a button, that button first gets its opening colour back.
  void edit(ColorButton *button, const QString &stepName = QString());
  /// Opens the chooser below `anchor`, editing no colour.
  void showBelow(QWidget *anchor);

  /// Closes an open chooser as 決定 does, keeping the colour: an undo or redo while it is
  /// open first makes its session a step of its own.
  void keepAndClose();

  /// Builds the chooser's controls, which it otherwise builds when it first opens (or shows):
  /// a window starts sooner without them. Does nothing the second time.
  void buildForm();
  void setVisible(bool visible) override;

  /// The 8 hex digits of a colour, alpha first, upper case: opaque red is "FFFF0000".
  static QString hexText(QRgb color);

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  /// Escape: キャンセル.
  void keyPressEvent(QKeyEvent *event) override;
  void changeEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private slots:
  void onDeactivated();
  void onOkClicked();
  void onCancelClicked();
  void onPageButtonClicked();
  void onPanelChanged();
  void onHexCommitted();
  void onNumberFieldChanged();
  void onListChanged();

private:
  void open(QWidget *anchor, ColorButton *button, const QString &stepName);
  void showEditingPage();
  /// Shows `color` in every field without any of them reporting back, then hands it to the
  /// calling button: one colour per user change, however many fields follow it.
  void showColor(QRgb color);
  /// Ends the open session of the document, if any, naming it after the calling button.
  void endSession();

  /// Null until buildForm().
  std::unique_ptr<Ui::ColorChooser> ui;
  /// The colour written back into the calling button when the chooser closes.
  QRgb openingColor_ = 0xFF000000;
  /// The button being edited; cleared by Qt should the button go away first.
  QPointer<ColorButton> callingButton_;
  /// Set once the window has been active since it was last shown: a loss of activation
  /// that arrives before that belongs to an earlier opening and is ignored.
  bool activatedSinceShow_ = false;
  tallymint::DesignDocument *document_;
  /// The undo step the open session leaves; empty for a view setting's button.
  QString stepName_;
  bool sessionOpen_ = false;
};
