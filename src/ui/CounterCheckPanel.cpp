#include "CounterCheckPanel.h"

#include "ColorChooser.h"
#include "CounterCheckTexts.h"
#include "document/DesignDocument.h"
#include "inspect/CellFit.h"
#include "inspect/FitCommands.h"
#include "render/DesignRenderer.h"
#include "settings/TallymintError.h"

#include <QSignalBlocker>

namespace {
constexpr QSize PanelSize(833, 306);
const QString MessageStyle = QStringLiteral("color: #C00000;");
} // namespace

CounterCheckPanel::CounterCheckPanel(QWidget *parent)
    : QFrame(parent), sampleText_(QString::fromLatin1(tallymint::DefaultSampleText)) {
  setupUi(this);
  setFixedSize(PanelSize);
  namespace T = CounterCheckTexts;
  GroupBox_Sample->setTitle(T::SampleGroup);
  Label_SampleText->setText(T::SampleText);
  Label_Padding->setText(T::Padding);
  Label_PageColor->setText(T::PageColor);
  Label_PageTransparent->setText(T::Transparent);
  GroupBox_Report->setTitle(T::ReportGroup);
  Button_FitFontSize->setText(T::FitFontSize);
  Label_SampleMessage->setStyleSheet(MessageStyle);
  Label_FitMessage->setStyleSheet(MessageStyle);
  NumberBox_Padding->setRange(0, tallymint::MaxSamplePadding);
  Edit_SampleText->setText(sampleText_);
  ColorButton_PageColor->setColor(DefaultPageColor);

  connect(Edit_SampleText, &QLineEdit::textEdited, this, &CounterCheckPanel::onSampleTextEdited);
  connect(NumberBox_Padding, &NumberBox::valueChanged, this, &CounterCheckPanel::showSample);
  // The page colour is the page's, not the design's: no binding and no step name, so a
  // chooser session on it stays out of the document's undo history.
  connect(ColorButton_PageColor, &ColorButton::valueChanged, this, &CounterCheckPanel::showSample);
  connect(ColorButton_PageColor, &QAbstractButton::clicked, this, [this] {
    if (chooser_)
      chooser_->showFor(ColorButton_PageColor);
  });
  connect(Switch_PageTransparent, &Switch::valueChanged, this, [this](bool transparent) {
    ColorButton_PageColor->setEnabled(!transparent);
    showSample();
  });
  connect(Button_FitFontSize, &QPushButton::clicked, this, &CounterCheckPanel::fitFontSize);
}

void CounterCheckPanel::setColorChooser(ColorChooser *chooser) { chooser_ = chooser; }

void CounterCheckPanel::setDocument(tallymint::DesignDocument *document) {
  document_ = document;
  connect(document_, &tallymint::DesignDocument::changed, this, &CounterCheckPanel::showReport);
  showReport();
}

void CounterCheckPanel::setRenderer(const tallymint::DesignRenderer *renderer) {
  renderer_ = renderer;
  // Either strip may change alone; the sample shows both.
  connect(renderer_, &tallymint::DesignRenderer::backgroundStripChanged, this,
          &CounterCheckPanel::showSample);
  connect(renderer_, &tallymint::DesignRenderer::textStripChanged, this,
          &CounterCheckPanel::showSample);
  showSample();
}

void CounterCheckPanel::setScale(int scale) {
  if (scale == scale_)
    return;
  scale_ = scale;
  showSample();
}

tallymint::SampleOptions CounterCheckPanel::sampleOptions() const {
  tallymint::SampleOptions options;
  options.text = sampleText_;
  options.padding = NumberBox_Padding->value();
  if (Switch_PageTransparent->isChecked())
    options.page.reset();
  else
    options.page = ColorButton_PageColor->color();
  options.scale = scale_;
  return options;
}

void CounterCheckPanel::onSampleTextEdited(const QString &text) {
  if (!tallymint::isSampleText(text)) {
    // Refused: the field goes back to the last good text, the caret where it was before
    // the refused keystroke, and says why.
    const int caret =
        qMax(0, Edit_SampleText->cursorPosition() - (text.size() - sampleText_.size()));
    const QSignalBlocker quiet(Edit_SampleText);
    Edit_SampleText->setText(sampleText_);
    Edit_SampleText->setCursorPosition(qMin(caret, int(sampleText_.size())));
    Label_SampleMessage->setText(CounterCheckTexts::InvalidSampleText);
    return;
  }
  Label_SampleMessage->clear();
  sampleText_ = text;
  showSample();
}

void CounterCheckPanel::showSample() {
  // Nothing to compose before the renderer's first render.
  if (!renderer_ || renderer_->textStrip().isNull())
    return;
  const tallymint::SampleOptions options = sampleOptions();
  QImage sample;
  try {
    sample = tallymint::composeSample(*renderer_, options);
    if (Label_SampleMessage->text() == CounterCheckTexts::SampleTooLarge)
      Label_SampleMessage->clear();
  } catch (const tallymint::TTallymintError &) {
    // A sample beyond the render limits (a long padding of wide cells at 2x) shows nothing.
    Label_SampleMessage->setText(CounterCheckTexts::SampleTooLarge);
  }
  Image_Sample->setImage(sample, !options.page.has_value());
}

void CounterCheckPanel::showReport() {
  if (!document_)
    return;
  // A failed fit's message holds until the design changes.
  Label_FitMessage->clear();
  const QList<tallymint::CharacterFit> fits = tallymint::clippedCharacters(document_->design());
  Text_FitReport->setPlainText(tallymint::fitReportLines(fits).join(QLatin1Char('\n')));
  QList<int> indexes;
  for (const tallymint::CharacterFit &fit : fits)
    indexes << fit.index;
  if (indexes == clipped_)
    return;
  clipped_ = indexes;
  emit clippedCharactersChanged(clipped_);
}

void CounterCheckPanel::fitFontSize() {
  if (!document_)
    return;
  if (tallymint::fitFontSizeToCells(*document_))
    Label_FitMessage->clear();
  else
    Label_FitMessage->setText(CounterCheckTexts::NoFittingSize);
}
