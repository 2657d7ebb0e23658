#pragma once
/// The カウンタ確認 page: a count composed from the exported cells as a visitor's page shows
/// it, over a page colour or a see-through page, at the preview's scale; the report of the
/// characters whose ink the cell cuts off; and フォントサイズを合わせる. Handed the document
/// and the renderer, it follows every edit (the sample and the report's text while the page is
/// on screen; a hidden page catches up when it shows). The sample text, padding and page colour are
/// the page's own view settings, not part of the design: they never become an edit or an undo step.

#include "document/DesignDocument.h"
#include "inspect/CounterSample.h"

#include <QFrame>
#include <QImage>
#include <QList>
#include <QTimer>

#include <memory>
#include <optional>

class ColorChooser;
class MotionPlayer;
namespace tallymint {
class DesignRenderer;
} // namespace tallymint

namespace Ui {
class CounterCheckPanelForm;
}

class CounterCheckPanel : public QFrame {
  Q_OBJECT
public:
  static constexpr QRgb DefaultPageColor = 0xFFFFFFFF;

  /// Reports on `document`'s design from the first ensureFitChecked() on and after every change;
  /// composes the sample from `renderer`'s strips whenever it redraws one; the page colour
  /// button opens `chooser`.
  /// All three outlive the panel.
  CounterCheckPanel(tallymint::DesignDocument *document, const tallymint::DesignRenderer *renderer,
                    ColorChooser *chooser, QWidget *parent = nullptr);
  ~CounterCheckPanel() override;
  /// The preview's display scale, 1 or 2; the sample is composed at it.
  void setScale(int scale);

  /// What the sample is composed from: the last accepted text, padding, page and scale.
  tallymint::SampleOptions sampleOptions() const;
  /// The characters the cell cuts off in the document's design, in table order; none until
  /// the first check.
  const QList<int> &clippedIndexes() const { return clipped_; }
  /// Measures which characters the cell cuts off (drawing all 15 glyphs whole) and reports
  /// them, unless that has been done already. The window asks for the first measurement once
  /// it has been painted, so that it shows sooner; every change that can move ink is measured
  /// as it is made.
  void ensureFitChecked();

  /// フォントサイズを合わせる: one undoable step, or a message when no size fits.
  void fitFontSize();
  /// 文字ごとに合わせる: own sizes for the characters cut off, one undoable step; a message
  /// names the characters no size fits.
  void fitEachCharacter();

  /// The window's 再生: while it plays the design's motion, the sample shows its frames.
  void setMotionPlayer(const MotionPlayer *player);
  bool isMotionPlaying() const;
  /// The motion's frame the sample shows, 0-based; and how many it plays (1 when still).
  int shownMotionFrame() const;
  int motionFrameCount() const;

  /// The design rendered again at `detail` times its size for a screen whose scale is above
  /// 1 (null or 1: none): the still sample is composed from it and shown at its design size,
  /// sharp on such a screen. The renderer outlives the panel or is replaced before it goes.
  void setDetailRenderer(const tallymint::DesignRenderer *renderer, int detail);

  /// The page colour and whether the page is see-through: the window's one page setting,
  /// which the preview and the export dialog share.
  void setPage(std::optional<QRgb> page);

signals:
  /// The set of clipped characters changed (also to empty).
  void clippedCharactersChanged(const QList<int> &indexes);
  /// The user chose another page colour or switched 透過 (not sent by setPage()).
  void pageChanged(std::optional<QRgb> page);
  /// The sample text or padding changed: what a view of the sample composes.
  void sampleTextChanged();

protected:
  /// Catches up with what changed while the page was hidden.
  void showEvent(QShowEvent *event) override;

private:
  /// The parts of a design the fit report reads. Effects are among them whole: an effect's
  /// colour decides, through its alpha, which of its pixels count as ink.
  static constexpr tallymint::DesignDocument::Parts ReportParts{
      tallymint::DesignDocument::CellSize | tallymint::DesignDocument::GlyphShapes |
      tallymint::DesignDocument::Outline | tallymint::DesignDocument::Effects};

  void onDesignChanged(tallymint::DesignDocument::Parts parts);
  void onSampleTextEdited(const QString &text);
  void showSample();
  void checkFit();
  /// Whether the page is on screen: a hidden tab's (or a hidden window's) sample and report
  /// text wait until it shows (composing the sample costs more than the render of an edit).
  bool isOnScreen() const;

  std::unique_ptr<Ui::CounterCheckPanelForm> ui;
  tallymint::DesignDocument *document_;
  const tallymint::DesignRenderer *renderer_;
  QString sampleText_;
  int scale_ = 1;
  QList<int> clipped_;
  /// The report's text while the page is hidden, for the page's field when it shows.
  QString reportText_;
  bool sampleStale_ = false;
  bool reportTextStale_ = false;
  bool fitChecked_ = false;
  const MotionPlayer *player_ = nullptr;
  const tallymint::DesignRenderer *detailRenderer_ = nullptr;
  int detail_ = 1;
};
