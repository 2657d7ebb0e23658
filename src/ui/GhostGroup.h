#pragma once
/// The 消灯セグメント group of the 効果 tab, one row: the unlit segments' switch, colour and
/// character (GhostEffect of DesignEffects.h). The character is taken when the user commits
/// the field (Enter or leaving it); each change is one named edit of the document.

#include <QGroupBox>

class ColorButton;
class ColorChooser;
class CommitLineEdit;
class Switch;
namespace tallymint {
class DesignDocument;
} // namespace tallymint

class GhostGroup : public QGroupBox {
  Q_OBJECT
public:
  GhostGroup(tallymint::DesignDocument *document, ColorChooser *chooser, QWidget *parent);

  Switch *ghostSwitch = nullptr;
  ColorButton *colorButton = nullptr;
  CommitLineEdit *characterEdit = nullptr;
};
