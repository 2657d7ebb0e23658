// The export dialog on a short screen (a 1920 x 1080 one at scale 2 is 540 high): its rows,
// preview and animation section stacked do not fit, so the preview and the section go beside
// the choices. On a screen tall enough the dialog keeps its one column.

#include "ExportAnimationSection.h"
#include "ExportDialog.h"
#include "ui_ExportDialog.h"

#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace {
/// Room left for the title bar and frame the window manager adds.
constexpr int DialogFrameAllowance = 48;
} // namespace

void ExportDialog::fitToScreen() {
  const QScreen *shown = screen();
  if (!shown)
    return;
  const QRect available = shown->availableGeometry();
  const int room = available.height() - DialogFrameAllowance;
  if (std::max(height(), minimumSizeHint().height()) <= room)
    return;
  auto *choices = new QVBoxLayout;
  ui->dialogLayout->removeItem(ui->choicesLayout);
  ui->choicesLayout->setParent(nullptr);
  choices->addLayout(ui->choicesLayout);
  ui->dialogLayout->removeWidget(ui->filesLabel);
  choices->addWidget(ui->filesLabel);
  choices->addStretch();
  auto *preview = new QVBoxLayout;
  ui->dialogLayout->removeWidget(ui->previewGroup);
  preview->addWidget(ui->previewGroup, 1);
  ui->dialogLayout->removeWidget(animationSection_);
  preview->addWidget(animationSection_);
  auto *columns = new QHBoxLayout;
  columns->addLayout(choices, 1);
  columns->addLayout(preview, 1);
  ui->dialogLayout->insertLayout(0, columns, 1);
  const QSize wanted = sizeHint();
  resize(std::min(wanted.width(), available.width()), std::min(wanted.height(), room));
}

void ExportDialog::sharePage(std::optional<QRgb> page, const QString &darkDesignFile) {
  if (page) {
    const QSignalBlocker quiet(ui->matteButton);
    ui->matteButton->setColor(*page | 0xFF000000u);
  }
  if (!darkDesignFile.isEmpty()) {
    const QSignalBlocker quiet(this); // the window knows its own dark design already
    darkDesignEdit->setText(darkDesignFile);
    loadDarkDesign();
  }
  onChoiceChanged();
  connect(ui->matteButton, &ColorButton::valueChanged, this,
          [this] { emit matteChosen(ui->matteButton->color() | 0xFF000000u); });
}
