#include "ScrollingPage.h"

#include <QVBoxLayout>

QWidget *addScrollingContent(QWidget *page, const QSize &contentSize) {
  auto *area = new QScrollArea(page);
  area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  // The page's own background shows through, as it did before the pages could scroll.
  area->viewport()->setAutoFillBackground(false);
  auto *content = new QWidget;
  content->setObjectName(page->objectName() + QStringLiteral("Content"));
  content->setMinimumSize(contentSize);
  area->setWidget(content);
  content->setAutoFillBackground(false); // setWidget turned it on
  auto *fill = new QVBoxLayout(page);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(area);
  return content;
}
