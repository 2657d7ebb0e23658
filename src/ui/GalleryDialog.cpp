#include "GalleryDialog.h"

#include "ErrorReporter.h"
#include "FillTexts.h"
#include "document/DesignDocument.h"
#include "inspect/GalleryThumbnail.h"
#include "settings/DesignKeys.h"
#include "settings/FontFile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace tallymint;

Q_DECLARE_METATYPE(tallymint::GalleryEntry)

namespace {
constexpr int EntryRole = Qt::UserRole + 1;
constexpr int IdRole = Qt::UserRole + 2;
constexpr QSize IconSize(200, 40);
/// Thumbnails drawn at once: each holds a design's render (and an image fill decoded to its
/// cell size) while it is drawn, so this bounds the gallery's memory too.
constexpr int MaxRunning = 2;
/// How long a thumbnail may take before its placeholder says 読み込み中.
constexpr int LoadingAfterMs = 2000;

QListWidget *makeList(QWidget *parent, const char *name) {
  auto *list = new QListWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setViewMode(QListView::IconMode);
  list->setIconSize(IconSize);
  list->setGridSize(QSize(IconSize.width() + 16, IconSize.height() + 28));
  list->setResizeMode(QListView::Adjust);
  list->setMovement(QListView::Static);
  list->setWordWrap(true);
  list->setUniformItemSizes(true); // a thousand designs lay out without measuring each
  list->setMinimumHeight(IconSize.height() + 40);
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
  // Its size on a screen with room, never larger than the screen's free area (a 1920 x 1080
  // screen at scale 2 has 960 x 540 logical pixels): the lists give way, the buttons stay.
  QSize size(720, 560);
  if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
  resize(size);

  face_ = defaultInterfaceFace();
  blankIcon_ = placeholderIcon(false);
  loadingIcon_ = placeholderIcon(true);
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

// Thumbnails still being drawn finish on their threads and find the dialog gone: nothing
// waits for them.
GalleryDialog::~GalleryDialog() = default;

QString GalleryDialog::loadingText() { return FillTexts::Loading; }

QThreadPool *GalleryDialog::thumbnailPool() {
  static QThreadPool pool;
  static const bool prepared = [] {
    pool.setMaxThreadCount(MaxRunning);
    pool.setThreadPriority(QThread::LowPriority); // the window first, where honoured
    // A thumbnail still being drawn when the program quits ends while fonts are still there.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
      pool.clear();
      pool.waitForDone();
    });
    return true;
  }();
  Q_UNUSED(prepared);
  return &pool;
}

QIcon GalleryDialog::placeholderIcon(bool loading) const {
  const qreal ratio = devicePixelRatioF();
  QPixmap pixmap(IconSize * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  const QRect box(QPoint(0, 0), IconSize);
  painter.fillRect(box.adjusted(0, 0, -1, -1), palette().color(QPalette::Midlight));
  if (loading) {
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(box, Qt::AlignCenter, loadingText());
  }
  painter.end();
  return QIcon(pixmap);
}

void GalleryDialog::fill(QListWidget *list, const QList<GalleryEntry> &entries) {
  // The items going away: their thumbnails are wanted no more.
  for (int row = 0; row < list->count(); ++row) {
    const quint64 id = list->item(row)->data(IdRole).toULongLong();
    items_.remove(id);
    waiting_.removeOne(id);
    running_.removeOne(id);
  }
  list->clear();
  QList<quint64> added;
  for (const GalleryEntry &entry : entries) {
    auto *item = new QListWidgetItem(blankIcon_, entry.title, list);
    const quint64 id = nextId_++;
    item->setData(EntryRole, QVariant::fromValue(entry));
    item->setData(IdRole, id);
    item->setToolTip(entry.name);
    items_.insert(id, item);
    waiting_.append(id);
    added.append(id);
  }
  QTimer::singleShot(LoadingAfterMs, this, [this, added] { showLoading(added); });
  // After the window has laid out, so that "in view" means what the user sees.
  QTimer::singleShot(0, this, [this] { startThumbnails(); });
}

bool GalleryDialog::showsPlaceholder(const QListWidgetItem *item) const {
  const quint64 id = item->data(IdRole).toULongLong();
  return waiting_.contains(id) || running_.contains(id);
}

bool GalleryDialog::showsLoading(const QListWidgetItem *item) const {
  return item->icon().cacheKey() == loadingIcon_.cacheKey();
}

quint64 GalleryDialog::nextThumbnail() const {
  for (QListWidget *list : {builtIn_, user_}) {
    const QRect view = list->viewport()->rect();
    if (!list->isVisible() || view.isEmpty())
      continue;
    // Items lie in order: the first in view is at or after the first waiting one, and once
    // past the view no later item is in it.
    for (quint64 id : waiting_) {
      QListWidgetItem *item = items_.value(id);
      if (!item || item->listWidget() != list)
        continue;
      const QRect rect = list->visualItemRect(item);
      if (rect.intersects(view))
        return id;
      if (rect.top() > view.bottom())
        break;
    }
  }
  return waiting_.isEmpty() ? 0 : waiting_.front();
}

void GalleryDialog::startThumbnails() {
  const qreal ratio = devicePixelRatioF();
  while (running_.size() < MaxRunning && !waiting_.isEmpty()) {
    const quint64 id = nextThumbnail();
    waiting_.removeOne(id);
    running_.append(id);
    const GalleryEntry entry = items_.value(id)->data(EntryRole).value<GalleryEntry>();
    QPointer<GalleryDialog> dialog(this);
    thumbnailPool()->start([dialog, id, entry, face = face_, ratio] {
      const QImage thumbnail = galleryEntryThumbnail(entry, face, IconSize, ratio);
      if (!QCoreApplication::instance())
        return;
      QMetaObject::invokeMethod(
          qApp,
          [dialog, id, thumbnail] {
            if (dialog)
              dialog->showThumbnail(id, thumbnail);
          },
          Qt::QueuedConnection);
    });
  }
}

void GalleryDialog::showThumbnail(quint64 id, const QImage &thumbnail) {
  const bool wanted = running_.removeOne(id);
  QListWidgetItem *item = items_.value(id);
  if (wanted && item) {
    // A design that cannot be read is listed without a picture; choosing it says why.
    QPixmap icon;
    if (thumbnail.isNull()) {
      icon = QPixmap(IconSize * devicePixelRatioF());
      icon.setDevicePixelRatio(devicePixelRatioF());
      icon.fill(Qt::transparent);
    } else {
      icon = QPixmap::fromImage(thumbnail);
    }
    item->setIcon(QIcon(icon));
    emit thumbnailShown(item);
  }
  startThumbnails();
}

void GalleryDialog::showLoading(const QList<quint64> &ids) {
  for (quint64 id : ids)
    if (QListWidgetItem *item = items_.value(id); item && showsPlaceholder(item))
      item->setIcon(loadingIcon_);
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
