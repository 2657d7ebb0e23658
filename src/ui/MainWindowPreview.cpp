// What the main preview shows: the strips as they are exported, or the count on its page as a
// visitor sees it (a light and dark pair side by side when a dark design is set); the window's
// one 再生, whose frames every view shares; and the detail the preview is drawn at on a screen
// whose scale is above 1, so a design shows sharp instead of blown up.

#include "CounterCheckPanel.h"
#include "CounterPreview.h"
#include "MainWindow.h"
#include "MotionPlayer.h"
#include "MotionTexts.h"
#include "PreviewImage.h"
#include "PreviewTexts.h"
#include "document/DesignDocument.h"
#include "export/ExportOptions.h"
#include "inspect/CounterSample.h"
#include "render/DesignRenderer.h"
#include "render/ScaledDesign.h"
#include "settings/DesignKeys.h"
#include "settings/FontFile.h"
#include "settings/Preferences.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

#include <cmath>

namespace {
/// The preview row's own controls, right-aligned in it.
constexpr QSize ModeBoxSize(150, 22);
constexpr QSize PlayBoxSize(70, 22);
constexpr int RowTop = 4;
constexpr int RowGap = 8;
/// Where 保存しました starts in the row, right of 標準 and 拡大.
constexpr int NoticeLeft = 104;
/// The sample view lies where the checkerboard would, below the group box's caption.
constexpr QMargins SampleMargins(8, 16, 8, 8);

QString storedPage(std::optional<QRgb> page) {
  return page ? QColor::fromRgba(*page).name(QColor::HexArgb) : QStringLiteral("none");
}

std::optional<QRgb> readPage(const QString &stored) {
  if (stored == QLatin1String("none"))
    return std::nullopt;
  const QColor colour = QColor::fromString(stored);
  return colour.isValid() ? colour.rgba() : 0xFFFFFFFFu; // none stored yet, or unreadable
}
} // namespace

void MainWindow::createPreviewModes() {
  motionPlayer = new MotionPlayer(document_, this);

  previewModeBox = new QComboBox(zoomButtons);
  previewModeBox->setObjectName(QStringLiteral("previewModeBox"));
  for (const UiText &mode : PreviewTexts::Modes)
    previewModeBox->addItem(mode);
  previewModeBox->setToolTip(PreviewTexts::ModeTip);
  previewPlayBox = new QCheckBox(MotionTexts::Play, zoomButtons);
  previewPlayBox->setObjectName(QStringLiteral("previewPlayBox"));
  previewPlayBox->setToolTip(PreviewTexts::PlayTip);

  counterPreview = new CounterPreview(exportImageGroup);
  counterPreview->setObjectName(QStringLiteral("counterPreview"));
  counterPreview->hide();

  connect(previewModeBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { setPreviewMode(PreviewMode(index)); });
  connect(previewPlayBox, &QCheckBox::toggled, motionPlayer, &MotionPlayer::setPlaying);
  connect(motionPlayer, &MotionPlayer::playingChanged, previewPlayBox, [this](bool playing) {
    const QSignalBlocker quiet(previewPlayBox);
    previewPlayBox->setChecked(playing);
    showPreview();
  });
  connect(motionPlayer, &MotionPlayer::frameChanged, this, [this] {
    if (motionPlayer->hasFrames() || motionPlayer->isPlaying())
      showPreview();
  });

  // The page colour comes back from the last run (white the first time).
  page_ = readPage(tallymint::Preferences().text(tallymint::Pref::PageColor));
}

void MainWindow::setPreviewMode(PreviewMode mode) {
  if (previewModeBox->currentIndex() != int(mode)) {
    previewModeBox->setCurrentIndex(int(mode)); // comes back here
    return;
  }
  const bool sample = mode == PreviewMode::Sample;
  stripScrollArea->setVisible(!sample);
  counterPreview->setVisible(sample);
  showPreview();
}

MainWindow::PreviewMode MainWindow::previewMode() const {
  return PreviewMode(std::max(0, previewModeBox->currentIndex()));
}

void MainWindow::setPageColor(std::optional<QRgb> page) {
  page_ = page;
  tallymint::Preferences().setValue(tallymint::Pref::PageColor, storedPage(page));
  if (counterCheckPanel->sampleOptions().page != page)
    counterCheckPanel->setPage(page);
  showSamplePreview();
}

void MainWindow::setDarkDesignFile(const QString &path, QRgb darkPage) {
  darkFile_ = path.trimmed();
  darkPage_ = darkPage | 0xFF000000u;
  darkDesign_.reset();
  darkRenderer_.reset();
  if (!darkFile_.isEmpty()) {
    try {
      const QString face = tallymint::defaultInterfaceFace();
      auto design = std::make_unique<tallymint::Design>(tallymint::resetDesign(face));
      if (tallymint::loadDesignFile(*design, darkFile_, face) ==
          tallymint::SettingsFileRead::Read) {
        tallymint::applyDesignFontFile(*design);
        darkDesign_ = std::move(design);
      }
    } catch (const tallymint::TallymintError &) {
      darkDesign_.reset(); // the export dialog, where it was chosen, says why
    }
  }
  renderDetail();
}

int MainWindow::wantedDetail() const {
  // Past 拡大 the preview shows the design's pixels enlarged (pixel zoom); at 標準 and 拡大 a
  // screen with more pixels than the design gets the design drawn at that size.
  const qreal ratio = devicePixelRatioF();
  const int zoom = previewScale();
  if (ratio <= 1.0 || zoom > 2)
    return 1;
  return std::min(tallymint::MaxExportScale, int(std::ceil(zoom * ratio - 0.001)));
}

void MainWindow::renderDetail() {
  detail_ = wantedDetail();
  if (detail_ > 1 && renderer_->renderedDesign()) {
    if (!detailRenderer_)
      detailRenderer_ = std::make_unique<tallymint::DesignRenderer>();
    try {
      detailRenderer_->render(tallymint::scaledDesign(document_->design(), detail_));
    } catch (const tallymint::TallymintError &) {
      detailRenderer_.reset();
    }
    if (detailRenderer_ && detailRenderer_->textStrip().isNull())
      detailRenderer_.reset(); // too large at this detail: the design's own pixels then
  } else {
    detailRenderer_.reset();
  }
  if (counterCheckPanel) // built after the preview
    counterCheckPanel->setDetailRenderer(detailRenderer_.get(), detail_);
  if (motionPlayer) // the frames follow the detail, drawn once for every view
    motionPlayer->setDetail(detailRenderer_ ? detail_ : 1);
  if (darkDesign_) {
    if (!darkRenderer_)
      darkRenderer_ = std::make_unique<tallymint::DesignRenderer>();
    try {
      darkRenderer_->render(detail_ > 1 ? tallymint::scaledDesign(*darkDesign_, detail_)
                                        : *darkDesign_);
    } catch (const tallymint::TallymintError &) {
      darkRenderer_.reset();
    }
  }
  showPreview();
}

void MainWindow::showPreview() {
  showStrips();
  showSamplePreview();
}

void MainWindow::showStrips() {
  if (!previewModeBox)
    return; // still being built
  if (motionPlayer->hasFrames()) {
    // Playing: the shared frame, text over background as the animated export composes it.
    backgroundStripImage->setBitmap(QImage());
    textStripImage->setBitmap(
        motionPlayer->currentFrame().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        motionPlayer->detail());
  } else if (detailRenderer_) {
    backgroundStripImage->setBitmap(detailRenderer_->backgroundStrip(), detail_);
    textStripImage->setBitmap(detailRenderer_->textStrip(), detail_);
  } else {
    backgroundStripImage->setBitmap(renderer_->backgroundStrip());
    textStripImage->setBitmap(renderer_->textStrip());
  }
}

void MainWindow::showSamplePreview() {
  if (!counterPreview || !counterPreview->isVisibleTo(exportImageGroup))
    return;
  tallymint::SampleOptions options = counterCheckPanel->sampleOptions();
  options.scale = 1;
  options.page = page_;
  QList<CounterPreview::Page> pages;
  CounterPreview::Page light{{}, page_, 1};
  try {
    if (motionPlayer->hasFrames()) {
      light.count = tallymint::composeSample(motionPlayer->currentFrame(),
                                             motionPlayer->cellWidth(), options);
      light.detail = motionPlayer->detail();
    } else if (detailRenderer_) {
      light.count = tallymint::composeSample(*detailRenderer_, options);
      light.detail = detail_;
    } else if (!renderer_->textStrip().isNull()) {
      light.count = tallymint::composeSample(*renderer_, options);
    }
  } catch (const tallymint::TallymintError &) {
    light.count = QImage(); // beyond the render limits: the page alone
  }
  pages << light;
  if (darkRenderer_ && !darkRenderer_->textStrip().isNull()) {
    CounterPreview::Page dark{{}, darkPage_, detail_};
    options.page = darkPage_;
    try {
      dark.count = tallymint::composeSample(*darkRenderer_, options);
    } catch (const tallymint::TallymintError &) {
      dark.count = QImage();
    }
    pages << dark;
  }
  counterPreview->setPages(pages, previewScale());
}

void MainWindow::placeZoomRow() {
  const int width = zoomButtons->width();
  const QRect mode(QPoint(width - RowGap - ModeBoxSize.width(), RowTop), ModeBoxSize);
  previewModeBox->setGeometry(mode);
  const QRect play(QPoint(mode.left() - RowGap - PlayBoxSize.width(), RowTop), PlayBoxSize);
  previewPlayBox->setGeometry(play);
  if (savedNotice)
    savedNotice->setGeometry(NoticeLeft, RowTop, std::max(0, play.left() - RowGap - NoticeLeft),
                             savedNotice->height());
  counterPreview->setGeometry(
      QRect(QPoint(0, 0), exportImageGroup->size()).marginsRemoved(SampleMargins));
}
