#pragma once
/// "Export in another form": a modal dialog that picks the layout, image type, palette size,
/// page (matte) colour, scale, file names and target of an export, previews exactly what
/// would be written (the files built in memory, joined over the matte colour) and writes it.
/// An animated preview is drawn off the interface thread from frames no larger than the
/// preview needs (never by building the export), a newer change cancelling the older one; the
/// export itself runs off the interface thread too, with a progress dialog (キャンセル leaves
/// every file as it was) once it takes longer than half a second.
/// It reads the design only through the window's renderer and never edits it, so exporting
/// leaves the undo stack alone; the matte colour is the dialog's own, not the design's. The
/// last successful choices are kept in the user's settings and come back at the next opening.
/// Widgets carry their names from the form (ExportDialog.ui) as objectNames.

#include "export/ExportOptions.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class ColorChooser;
class ErrorReporter;
class ExportAnimationSection;
class QFileDialog;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class Switch;
namespace tallymint {
class DesignRenderer;
struct AnimatedPreview;
} // namespace tallymint

namespace Ui {
class ExportDialogForm;
}

class ExportDialog : public QDialog {
  Q_OBJECT
public:
  /// `renderer` (whose design is exported), `chooser` (opened by the matte button) and
  /// `errors` (where a failed export is shown) outlive the dialog. The dialog opens with the
  /// choices of the last successful export.
  ExportDialog(const tallymint::DesignRenderer *renderer, ColorChooser *chooser,
               ErrorReporter &errors, QWidget *parent = nullptr);
  ~ExportDialog() override;

  /// The choices the controls show.
  tallymint::ExportOptions options() const;
  /// Shows `options`; a type the layout cannot take becomes the layout's default.
  void setOptions(const tallymint::ExportOptions &options);

  /// The file or folder (by the layout) the user chose, as typed or browsed.
  QString target() const;
  void setTarget(const QString &target);

  /// What the preview shows: exportPreview() of the files the choices build; null when they
  /// cannot be built, and then problem() says why.
  const QImage &previewImage() const { return preview_; }
  QString problem() const;
  /// The paths the last export wrote.
  const QStringList &writtenPaths() const { return written_; }
  /// The file or folder dialog of 参照….
  QFileDialog *targetDialog() const { return targetDialog_; }

  /// The アニメーション section: with its switch on (for a layout and type that can move),
  /// the dialog previews and writes the design's motion as writeAnimatedExport() writes it.
  ExportAnimationSection *animationSection() const { return animationSection_; }
  /// Whether the export is animated: the section is on and available.
  bool exportsAnimated() const;
  /// The frames the preview plays while exporting animated (none otherwise), and the one it
  /// shows now.
  int previewFrameCount() const { return int(previewFrames_.size()); }
  int shownPreviewFrame() const { return previewFrame_; }
  /// Whether the preview is playing (animated, more than one frame, the timer running).
  bool isPreviewPlaying() const { return previewTimer_.isActive(); }
  /// Whether an animated preview is being drawn (the one shown is of an earlier choice).
  bool isPreviewBuilding() const { return previewBuilding_; }
  /// The most bytes an animated preview's frames take: above it they are drawn at a smaller
  /// scale than the export's.
  static constexpr qint64 PreviewBudgetBytes = 48LL * 1024 * 1024;

  /// Writes the export to the target, off the interface thread, and returns when it is done;
  /// after half a second a progress dialog shows, whose キャンセル stops the export with every
  /// file as it was. On success remembers the choices and closes the dialog, on failure shows
  /// the error as the window shows errors and stays open; cancelled, it stays open. An existing
  /// file, or a kit folder that holds files, is replaced only after the user says so, asked
  /// before the export starts.
  void exportFiles();
  /// The existing file, or the folder holding files, that exporting now would write into
  /// (for a theme also the preview beside its folder, and the dark folder of a pair); empty
  /// when it would replace nothing.
  QString replacedTarget() const;
  /// The progress dialog of the export running now (null when none runs).
  QProgressDialog *progressDialog() const { return progress_; }
  /// How long an export runs before its progress dialog shows.
  static constexpr int ProgressAfterMs = 500;

  void done(int result) override;

  /// The window's page colour as the matte (a see-through page keeps the remembered matte)
  /// and the window's dark design in the dark-design field. The user's changes of either come
  /// back through matteChosen() and darkDesignChosen() (ExportDialogLayout.cpp).
  void sharePage(std::optional<QRgb> page, const QString &darkDesignFile);

signals:
  /// The user chose another matte colour.
  void matteChosen(QRgb matte);
  /// The dark-design field was confirmed or browsed (empty: no pair).
  void darkDesignChosen(const QString &path, QRgb darkPage);

protected:
  /// The file list is cut to the dialog's width: a new width cuts it again.
  void resizeEvent(QResizeEvent *event) override;

private:
  /// Brings the type list, the enabled controls, the target and the preview in line with
  /// the controls after the user changed one of them.
  void onChoiceChanged();
  void fillImageTypes(tallymint::ExportLayout layout, tallymint::ExportImageType wanted);
  void updateEnabledControls();
  void showTargetKind();
  /// Builds the files in memory: the preview, the names, or why they cannot be built.
  void updatePreview();
  void showFileNames();
  void browseTarget();
  void loadChoices();
  /// Asks 置き換える / キャンセル about `replaced` (replacedTarget()); true to go on.
  bool mayReplace(const QString &replaced);
  void storeChoices() const;
  /// Adds the theme's caps switch and the dark-design row to the form.
  void addPairControls();
  /// Adds the アニメーション section below the preview and fills it from the design's motion
  /// and the remembered choice.
  void addAnimationSection();
  /// Enables the section for a layout and type that can move, or says why not.
  void updateAnimationAvailability();
  /// The rendered design with the section's motion: what an animated export writes.
  tallymint::Design animatedDesign() const;
  /// Starts drawing the animated preview off the interface thread (cancelling one still
  /// being drawn); showAnimatedPreview() shows it when it comes.
  void updateAnimatedPreview();
  void showAnimatedPreview(quint64 generation, const tallymint::AnimatedPreview &preview,
                           const QString &problem);
  /// Stops the animated preview being drawn; its result, should it still come, is dropped.
  void cancelAnimatedPreview();
  /// Shows the preview frame previewFrame_.
  void showPreviewFrame();
  /// On a screen too short for the dialog, puts the preview and the アニメーション section
  /// beside the choices instead of below them (ExportDialogLayout.cpp).
  void fitToScreen();
  /// Renders the design of the dark-design field, or forgets it when the field is empty.
  void loadDarkDesign();
  void browseDarkDesign();

  std::unique_ptr<Ui::ExportDialogForm> ui;
  const tallymint::DesignRenderer *renderer_;
  ColorChooser *chooser_;
  ErrorReporter &errors_;
  QFileDialog *targetDialog_;
  QImage preview_;
  /// The names of the files the last build made, as buildExport() names them.
  QStringList builtNames_;
  QStringList written_;
  /// The last folder and the last file chosen: switching between a folder layout and a
  /// one-file layout brings back the target of that kind instead of reusing the other.
  QString folderTarget_;
  QString fileTarget_;
  bool showingFolder_ = false;
  /// The last target of each layout (by layoutName()); a layout without one shows the last
  /// target of its kind.
  QHash<QString, QString> layoutTargets_;
  QString shownLayout_;
  /// Set while the controls are filled from options: no preview per control.
  bool filling_ = false;
  Switch *capsSwitch = nullptr;
  QLineEdit *darkDesignEdit = nullptr;
  QPushButton *browseDarkButton = nullptr;
  ExportAnimationSection *animationSection_ = nullptr;
  /// Each frame of the animated export laid out as the still preview lays out its files.
  std::vector<QImage> previewFrames_;
  int previewFrame_ = 0;
  QTimer previewTimer_;
  /// The dark design of a light and dark pair, rendered; null without one.
  std::unique_ptr<tallymint::DesignRenderer> darkRenderer_;
  QString darkProblem_;
  /// The animated preview being drawn: its number (a result of another is dropped) and the
  /// flag that cancels it.
  quint64 previewGeneration_ = 0;
  std::shared_ptr<std::atomic_bool> previewCancel_;
  bool previewBuilding_ = false;
  QProgressDialog *progress_ = nullptr;
  /// One thread each: the preview and the export. Declared last, so they are destroyed (and
  /// wait for their work, cancelled by then) before anything that work reports to.
  QThreadPool previewPool_;
  QThreadPool exportPool_;
};
