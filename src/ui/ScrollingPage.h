#pragma once
/// A tab page whose contents scroll when the window is made smaller than they need: a
/// frameless scroll area fills the page, and the widget it scrolls is where the page's panels
/// go. The contents take the whole visible area and never less than the size they were laid
/// out for, so at that size or larger nothing scrolls and the panels sit where they always did.

#include <QScrollArea>

class QWidget;

/// Fills `page` with a scroll area named "<page's name>Scroll" and returns the widget it
/// scrolls, named "<page's name>Content", at least `contentSize`.
QWidget *addScrollingContent(QWidget *page, const QSize &contentSize);
