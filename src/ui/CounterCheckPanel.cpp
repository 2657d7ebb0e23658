#include "CounterCheckPanel.h"
#include "ui_CounterCheckPanel.h"

#include "ColorChooser.h"
#include "CounterCheckTexts.h"
#include "MotionPlayer.h"
#include "document/DesignDocument.h"
#include "inspect/CellFit.h"
#include "inspect/FitCommands.h"
#include "render/DesignRenderer.h"
#include "render/MotionFrames.h"
#include "settings/TallymintError.h"

#include <QSignalBlocker>

namespace {
constexpr QSize PanelSize(833, 306);
const QString MessageStyle = QStringLiteral("color: #C00000;");
} // namespace

CounterCheckPanel::CounterCheckPanel(tallymint::DesignDocument *document,
                                     const tallymint::DesignRenderer *renderer,
                                     ColorChooser *chooser, QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::CounterCheckPanelForm>()), document_(document),
      renderer_(renderer), sampleText_(QString::fromLatin1(tallymint::DefaultSampleText)) {
  ui->setupUi(this);
  setFixedSize(PanelSize);
  namespace T = CounterCheckTexts;
  ui->sampleGroup->setTitle(T::SampleGroup);
  ui->sampleTextLabel->setText(T::SampleText);
  ui->paddingLabel->setText(T::Padding);
  ui->pageColorLabel->setText(T::PageColor);
  ui->pageTransparentLabel->setText(T::Transparent);
  ui->reportGroup->setTitle(T::ReportGroup);
  ui->fitFontSizeButton->setText(T::FitFontSize);
  ui->fitEachCharacterButton->setText(T::FitEachCharacter);
  ui->sampleMessageLabel->setStyleSheet(MessageStyle);
  ui->fitMessageLabel->setStyleSheet(MessageStyle);
  ui->paddingBox->setRange(0, tallymint::MaxSamplePadding);
  ui->sampleTextEdit->setText(sampleText_);
  ui->pageColorButton->setColor(DefaultPageColor);

  connect(ui->sampleTextEdit, &QLineEdit::textEdited, this, &CounterCheckPanel::onSampleTextEdited);
  connect(ui->paddingBox, &NumberBox::valueChanged, this, [this] {
    showSample();
    emit sampleTextChanged();
  });
  // The page colour is the page's, not the design's: no binding and no step name, so a
  // chooser session on it stays out of the document's undo history.
  connect(ui->pageColorButton, &ColorButton::valueChanged, this, [this] {
    showSample();
    emit pageChanged(sampleOptions().page);
  });
  connect(ui->pageColorButton, &QAbstractButton::clicked, chooser,
          [this, chooser] { chooser->edit(ui->pageColorButton); });
  connect(ui->pageTransparentSwitch, &Switch::valueChanged, this, [this](bool transparent) {
    ui->pageColorButton->setEnabled(!transparent);
    showSample();
    emit pageChanged(sampleOptions().page);
  });
  connect(ui->fitFontSizeButton, &QPushButton::clicked, this, &CounterCheckPanel::fitFontSize);
  connect(ui->fitEachCharacterButton, &QPushButton::clicked, this,
          &CounterCheckPanel::fitEachCharacter);

  connect(document_, &tallymint::DesignDocument::changed, this,
          &CounterCheckPanel::onDesignChanged);
  // Either strip may change alone; the sample shows both.
  connect(renderer_, &tallymint::DesignRenderer::backgroundStripChanged, this,
          &CounterCheckPanel::showSample);
  connect(renderer_, &tallymint::DesignRenderer::textStripChanged, this,
          &CounterCheckPanel::showSample);
  showSample();
}

CounterCheckPanel::~CounterCheckPanel() = default;

void CounterCheckPanel::setScale(int scale) {
  if (scale == scale_)
    return;
  scale_ = scale;
  showSample();
}

tallymint::SampleOptions CounterCheckPanel::sampleOptions() const {
  tallymint::SampleOptions options;
  options.text = sampleText_;
  options.padding = ui->paddingBox->value();
  if (ui->pageTransparentSwitch->isChecked())
    options.page.reset();
  else
    options.page = ui->pageColorButton->color();
  options.scale = scale_;
  return options;
}

void CounterCheckPanel::onSampleTextEdited(const QString &text) {
  if (!tallymint::isSampleText(text)) {
    // Refused: the field goes back to the last good text, the caret where it was before
    // the refused keystroke, and says why.
    const int caret =
        qMax(0, ui->sampleTextEdit->cursorPosition() - (text.size() - sampleText_.size()));
    const QSignalBlocker quiet(ui->sampleTextEdit);
    ui->sampleTextEdit->setText(sampleText_);
    ui->sampleTextEdit->setCursorPosition(qMin(caret, int(sampleText_.size())));
    ui->sampleMessageLabel->setText(CounterCheckTexts::InvalidSampleText);
    return;
  }
  ui->sampleMessageLabel->clear();
  sampleText_ = text;
  showSample();
  emit sampleTextChanged();
}

bool CounterCheckPanel::isOnScreen() const { return isVisible(); }

void CounterCheckPanel::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  ensureFitChecked();
  if (reportTextStale_) {
    reportTextStale_ = false;
    ui->fitReportText->setPlainText(reportText_);
  }
  if (sampleStale_)
    showSample();
}

void CounterCheckPanel::showSample() {
  // Nothing to compose before the renderer's first render.
  if (renderer_->textStrip().isNull())
    return;
  sampleStale_ = !isOnScreen();
  if (sampleStale_)
    return;
  const tallymint::SampleOptions options = sampleOptions();
  QImage sample;
  try {
    // While the motion plays, the counter image is its frame, composed as the export's is.
    if (player_ && player_->hasFrames() && player_->detail() > scale_) {
      // Frames drawn for the screen's pixels: composed as they are, shown at the design's size.
      tallymint::SampleOptions detailed = options;
      detailed.scale = 1;
      sample = tallymint::composeSample(player_->currentFrame(), player_->cellWidth(), detailed);
      sample.setDevicePixelRatio(qreal(player_->detail()) / scale_);
    } else if (player_ && player_->hasFrames()) {
      sample = tallymint::composeSample(player_->currentFrame(), player_->cellWidth(), options);
    } else if (detailRenderer_ && detail_ > scale_) {
      // Drawn for the screen's pixels: composed at the detail, shown at the design's size.
      tallymint::SampleOptions detailed = options;
      detailed.scale = 1;
      sample = tallymint::composeSample(*detailRenderer_, detailed);
      sample.setDevicePixelRatio(qreal(detail_) / scale_);
    } else {
      sample = tallymint::composeSample(*renderer_, options);
    }
    if (ui->sampleMessageLabel->text() == CounterCheckTexts::SampleTooLarge)
      ui->sampleMessageLabel->clear();
  } catch (const tallymint::TallymintError &) {
    // A sample beyond the render limits (a long padding of wide cells at 2x) shows nothing.
    ui->sampleMessageLabel->setText(CounterCheckTexts::SampleTooLarge);
  }
  ui->sampleImage->setImage(sample, options.page);
}

void CounterCheckPanel::onDesignChanged(tallymint::DesignDocument::Parts parts) {
  // A failed fit's message holds until the design changes.
  ui->fitMessageLabel->clear();
  // The ink of a character depends on its cell, its glyph, its outline and its effects only: a
  // fill or background colour never moves it, so it is not measured again (that draws all 15
  // glyphs).
  if (parts & ReportParts)
    checkFit();
}

void CounterCheckPanel::ensureFitChecked() {
  if (!fitChecked_)
    checkFit();
}

void CounterCheckPanel::checkFit() {
  fitChecked_ = true;
  const QList<tallymint::CharacterFit> fits = tallymint::clippedCharacters(document_->design());
  // The clipped characters are known at once: the preview frames them even while this page
  // is hidden. Only laying out the report's text waits for the page.
  reportText_ = tallymint::fitReportLines(fits).join(QLatin1Char('\n'));
  reportTextStale_ = !isOnScreen();
  if (!reportTextStale_)
    ui->fitReportText->setPlainText(reportText_);
  QList<int> indexes;
  for (const tallymint::CharacterFit &fit : fits)
    indexes << fit.index;
  if (indexes == clipped_)
    return;
  clipped_ = indexes;
  emit clippedCharactersChanged(clipped_);
}

void CounterCheckPanel::fitFontSize() {
  if (tallymint::fitFontSizeToCells(*document_))
    ui->fitMessageLabel->clear();
  else
    ui->fitMessageLabel->setText(CounterCheckTexts::NoFittingSize);
}

void CounterCheckPanel::fitEachCharacter() {
  QString unfitted;
  for (const tallymint::CharacterSizeFit &fit : tallymint::fitEachCharacterToCell(*document_))
    if (!fit.size)
      unfitted += QLatin1Char(tallymint::CounterCharacters[fit.index]);
  if (unfitted.isEmpty())
    ui->fitMessageLabel->clear();
  else
    ui->fitMessageLabel->setText(CounterCheckTexts::NoFittingCharacterSize.arg(unfitted));
}

void CounterCheckPanel::setMotionPlayer(const MotionPlayer *player) {
  player_ = player;
  connect(player_, &MotionPlayer::frameChanged, this, &CounterCheckPanel::showSample);
  showSample();
}

bool CounterCheckPanel::isMotionPlaying() const { return player_ && player_->isPlaying(); }

int CounterCheckPanel::shownMotionFrame() const { return player_ ? player_->frame() : 0; }

int CounterCheckPanel::motionFrameCount() const { return player_ ? player_->frameCount() : 1; }

void CounterCheckPanel::setDetailRenderer(const tallymint::DesignRenderer *renderer, int detail) {
  detailRenderer_ = detail > 1 ? renderer : nullptr;
  detail_ = detailRenderer_ ? detail : 1;
  showSample();
}

void CounterCheckPanel::setPage(std::optional<QRgb> page) {
  const QSignalBlocker quietSwitch(ui->pageTransparentSwitch);
  const QSignalBlocker quietButton(ui->pageColorButton);
  ui->pageTransparentSwitch->setChecked(!page.has_value());
  ui->pageColorButton->setEnabled(page.has_value());
  if (page)
    ui->pageColorButton->setColor(*page);
  showSample();
}
