#include "GalleryDialog.h"

#include "ErrorReporter.h"
#include "FillTexts.h"
#include "document/DesignDocument.h"
#include "inspect/GalleryThumbnail.h"
#include "settings/DesignKeys.h"
#include "settings/FontFile.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tallymint;

Q_DECLARE_METATYPE(tallymint::GalleryEntry)

namespace {
constexpr int EntryRole = Qt::UserRole + 1;
constexpr QSize IconSize(200, 40);

QListWidget *makeList(QWidget *parent, const char *name) {
  auto *list = new QListWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setViewMode(QListView::IconMode);
  list->setIconSize(IconSize);
  list->setGridSize(QSize(IconSize.width() + 16, IconSize.height() + 28));
  list->setResizeMode(QListView::Adjust);
  list->setMovement(QListView::Static);
  list->setWordWrap(true);
  return list;
}
} // namespace

GalleryDialog::GalleryDialog(DesignDocument *document, const QString &userFolder,
                             ErrorReporter &errors, QWidget *parent)
    : QDialog(parent), document_(document), userFolder_(userFolder), errors_(errors) {
  setObjectName(QStringLiteral("GalleryDialog"));
  setWindowTitle(FillTexts::GalleryTitle);
  builtIn_ = makeList(this, "builtInList");
  user_ = makeList(this, "userList");
  user_->setMaximumHeight(IconSize.height() * 2 + 70);
  auto *buttons = new QDialogButtonBox(this);
  save_ = buttons->addButton(FillTexts::SaveToGallery, QDialogButtonBox::ActionRole);
  save_->setObjectName(QStringLiteral("saveToGalleryButton"));
  choose_ = buttons->addButton(FillTexts::Choose, QDialogButtonBox::AcceptRole);
  choose_->setObjectName(QStringLiteral("chooseButton"));
  buttons->addButton(FillTexts::Cancel, QDialogButtonBox::RejectRole);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(FillTexts::BuiltInDesigns, this));
  layout->addWidget(builtIn_, 3);
  layout->addWidget(new QLabel(FillTexts::MyDesigns, this));
  layout->addWidget(user_, 1);
  layout->addWidget(buttons);
  resize(720, 560);

  fill(builtIn_, builtInDesigns());
  fill(user_, userDesigns(userFolder_));
  // One selection across both lists.
  connect(builtIn_, &QListWidget::itemSelectionChanged, this, [this] {
    if (!builtIn_->selectedItems().isEmpty())
      user_->clearSelection();
  });
  connect(user_, &QListWidget::itemSelectionChanged, this, [this] {
    if (!user_->selectedItems().isEmpty())
      builtIn_->clearSelection();
  });
  for (QListWidget *list : {builtIn_, user_})
    connect(list, &QListWidget::itemActivated, this, [this] { chooseSelected(); });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { chooseSelected(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(save_, &QPushButton::clicked, this, [this] {
    bool ok = false;
    const QString title = QInputDialog::getText(
        this, FillTexts::SaveToGallery, FillTexts::DesignName, QLineEdit::Normal, QString(), &ok);
    if (ok && !title.trimmed().isEmpty())
      saveCurrent(title);
  });
}

void GalleryDialog::fill(QListWidget *list, const QList<GalleryEntry> &entries) {
  list->clear();
  const QString face = defaultInterfaceFace();
  for (const GalleryEntry &entry : entries) {
    QImage thumbnail;
    try {
      Design design = loadGalleryDesign(entry, face);
      applyDesignFontFile(design);
      thumbnail = galleryThumbnail(design, entry.page);
    } catch (const std::exception &) {
      // A design that cannot be read is listed without a picture; choosing it says why.
    }
    QPixmap icon(IconSize);
    icon.fill(Qt::transparent);
    if (!thumbnail.isNull()) {
      const QImage shown =
          thumbnail.width() > IconSize.width() || thumbnail.height() > IconSize.height()
              ? thumbnail.scaled(IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
              : thumbnail;
      icon = QPixmap::fromImage(shown);
    }
    auto *item = new QListWidgetItem(QIcon(icon), entry.title, list);
    item->setData(EntryRole, QVariant::fromValue(entry));
    item->setToolTip(entry.name);
  }
}

bool GalleryDialog::choose(const GalleryEntry &entry) {
  bool chosen = false;
  runCommand(errors_, [&] {
    Design design = loadGalleryDesign(entry, defaultInterfaceFace());
    if (const std::optional<QString> warning = applyDesignFontFile(design))
      errors_.reportError(*warning);
    document_->replaceDesign(design, FillTexts::ChooseFromGallery.text().remove(QChar(0x2026)) +
                                         QStringLiteral(": ") + entry.title);
    chosen = true;
  });
  return chosen;
}

void GalleryDialog::saveCurrent(const QString &title) {
  runCommand(errors_, [&] {
    saveUserDesign(document_->design(), title, userFolder_);
    fill(user_, userDesigns(userFolder_));
  });
}

void GalleryDialog::chooseSelected() {
  QList<QListWidgetItem *> selected = builtIn_->selectedItems() + user_->selectedItems();
  if (selected.isEmpty())
    return;
  if (choose(selected.front()->data(EntryRole).value<GalleryEntry>()))
    accept();
}
