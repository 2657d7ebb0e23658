#include "CounterCheckPanel.h"
#include "ui_CounterCheckPanel.h"

#include "ColorChooser.h"
#include "CounterCheckTexts.h"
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
  connect(ui->paddingBox, &NumberBox::valueChanged, this, &CounterCheckPanel::showSample);
  // The page colour is the page's, not the design's: no binding and no step name, so a
  // chooser session on it stays out of the document's undo history.
  connect(ui->pageColorButton, &ColorButton::valueChanged, this, &CounterCheckPanel::showSample);
  connect(ui->pageColorButton, &QAbstractButton::clicked, chooser,
          [this, chooser] { chooser->edit(ui->pageColorButton); });
  connect(ui->pageTransparentSwitch, &Switch::valueChanged, this, [this](bool transparent) {
    ui->pageColorButton->setEnabled(!transparent);
    showSample();
  });
  connect(ui->fitFontSizeButton, &QPushButton::clicked, this, &CounterCheckPanel::fitFontSize);
  connect(ui->fitEachCharacterButton, &QPushButton::clicked, this,
          &CounterCheckPanel::fitEachCharacter);
  connect(&motionTimer_, &QTimer::timeout, this, [this] {
    motionFrame_ = (motionFrame_ + 1) % motionFrameCount_;
    showSample();
  });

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
    sample = motionStack_.isNull()
                 ? tallymint::composeSample(*renderer_, options)
                 : tallymint::composeSample(
                       tallymint::stackedFrame(motionStack_, motionFrameCount_, motionFrame_),
                       motionStack_.width() / tallymint::CharacterCount, options);
    if (ui->sampleMessageLabel->text() == CounterCheckTexts::SampleTooLarge)
      ui->sampleMessageLabel->clear();
  } catch (const tallymint::TallymintError &) {
    // A sample beyond the render limits (a long padding of wide cells at 2x) shows nothing.
    ui->sampleMessageLabel->setText(CounterCheckTexts::SampleTooLarge);
  }
  ui->sampleImage->setImage(sample, !options.page.has_value());
}

void CounterCheckPanel::onDesignChanged(tallymint::DesignDocument::Parts parts) {
  // A failed fit's message holds until the design changes.
  ui->fitMessageLabel->clear();
  if (motionPlaying_) {
    rebuildMotionFrames();
    showSample();
  }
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

void CounterCheckPanel::setMotionPlaying(bool playing) {
  if (playing == motionPlaying_)
    return;
  motionPlaying_ = playing;
  rebuildMotionFrames();
  showSample();
}

void CounterCheckPanel::rebuildMotionFrames() {
  motionTimer_.stop();
  motionStack_ = QImage();
  motionFrameCount_ = 1;
  if (!motionPlaying_)
    return;
  const tallymint::Design &design = document_->design();
  if (!design.motion.isAnimated() || !tallymint::motionProblem(design.motion).isEmpty())
    return;
  try {
    motionStack_ = tallymint::motionFrameStack(design, tallymint::CharacterCount);
    motionFrameCount_ = design.motion.frames;
  } catch (const tallymint::TallymintError &) {
    motionStack_ = QImage(); // a design that cannot be drawn: the still sample says so
    return;
  }
  motionFrame_ %= motionFrameCount_;
  motionTimer_.start(design.motion.delay);
}
