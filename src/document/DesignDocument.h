#pragma once
/// The design being edited: holds the current Design, changes it only through named edits and
/// says what changed. Every edit is one step of its undo stack, named for the user ("1桁の幅"),
/// except inside an interactive edit (a colour-chooser session), whose edits show at once and
/// become one step when it ends. An edit that changes nothing leaves no step and no signal.
/// Core only (Qt::Gui): the window, the command-line tool and the tests use it alike.

#include "settings/Design.h"

#include <QObject>
#include <QUndoStack>

#include <functional>
#include <optional>

namespace tallymint {

class DesignDocument : public QObject {
  Q_OBJECT
public:
  /// What an edit touched; the renderer and the panels redraw only those parts.
  enum Part {
    CellSize = 0x01,    // cell width and height
    Background = 0x02,  // background fill mode and colours, its gradient or image fill, card
    GlyphShapes = 0x04, // face, size, style, per-character offsets and sizes
    GlyphColors = 0x08, // character fill mode and colours, their gradient or image fill
    Outline = 0x10,     // outline colour and thickness
    Effects = 0x20,     // shadow, glow, second outline, inner shadow
    Motion = 0x40,      // the motion of an animated export (DesignMotion.h)
  };
  Q_DECLARE_FLAGS(Parts, Part)
  Q_FLAG(Parts)
  /// Every part the still image shows; Motion only reaches an animation.
  static constexpr Parts AllParts{CellSize | Background | GlyphShapes | GlyphColors | Outline |
                                  Effects};

  /// The parts in which two designs differ.
  static Parts differences(const Design &a, const Design &b);

  explicit DesignDocument(const Design &initial, QObject *parent = nullptr);
  ~DesignDocument() override;

  const Design &design() const { return design_; }
  QUndoStack *undoStack() const { return undoStack_; }

  // --- Named edits. `stepName` is what the undo menu shows for the step.
  void setCellSize(qint32 width, qint32 height, const QString &stepName);
  void setBackgroundFillMode(qint32 mode, const QString &stepName);
  void setBackgroundBaseColor(ArgbColor color, const QString &stepName);
  void setBackgroundAddedColor(ArgbColor color, const QString &stepName);
  void setFontFamily(const QString &family, const QString &stepName);
  void setFontSize(double size, const QString &stepName);
  void setFontStyleBits(int bits, const QString &stepName);
  void setTextFillMode(qint32 mode, const QString &stepName);
  /// The gradient or image fill of the background or the characters (Classic: the mode).
  void setBackgroundRichFill(const RichFill &fill, const QString &stepName);
  void setTextRichFill(const RichFill &fill, const QString &stepName);
  void setTextBaseColor(ArgbColor color, const QString &stepName);
  void setTextAddedColor(ArgbColor color, const QString &stepName);
  void setOutlineColor(ArgbColor color, const QString &stepName);
  void setOutlineThickness(quint32 thickness, const QString &stepName);
  void setCharacterOffset(int index, qint32 x, qint32 y, const QString &stepName);
  void setCharacterOwnSize(int index, bool enabled, qint32 size, const QString &stepName);
  void setDropShadow(const DropShadowEffect &shadow, const QString &stepName);
  void setOuterGlow(const OuterGlowEffect &glow, const QString &stepName);
  void setSecondOutline(const SecondOutlineEffect &outline, const QString &stepName);
  void setInnerShadow(const InnerShadowEffect &shadow, const QString &stepName);
  /// The unlit segments (an effect, drawn with the background).
  void setGhost(const GhostEffect &ghost, const QString &stepName);
  /// The card behind each character (DesignCard.h), all its values at once.
  void setCard(const DesignCard &card, const QString &stepName);
  /// The whole motion at once: its kind, frames, delay, loop and values (DesignMotion.h).
  void setMotion(const DesignMotion &motion, const QString &stepName);
  /// The whole design at once: a reset, a loaded file, a fitted size.
  void replaceDesign(const Design &design, const QString &stepName);

  /// Starts an interactive edit: until endInteractiveEdit() the edits change the design (and
  /// signal) without leaving steps. Nested calls count. `stepName` names the step when an
  /// undo or redo has to end the edit before its owner does.
  void beginInteractiveEdit(const QString &stepName = QString());
  /// Ends it: one step named `stepName` from the design at its start to the design now, or
  /// none when the two are equal (a cancelled session has put the old value back).
  void endInteractiveEdit(const QString &stepName);
  bool inInteractiveEdit() const { return interactiveStart_.has_value(); }

  /// Undo and redo of the stack, ending an open interactive edit first so that its changes
  /// become a step of their own instead of being lost under the undone one.
  void undo();
  void redo();

  /// Whether the design differs from the one last loaded or saved (a new document: from the
  /// start). The undo stack's clean index marks that design, so undoing back to it clears
  /// the mark; a colour-chooser session counts while it holds a change.
  bool isModified() const;
  /// The current design is the one on disk now (after a load or a save).
  void markSaved();

signals:
  /// The design changed in `parts`; design() already holds the new values.
  void changed(tallymint::DesignDocument::Parts parts);
  /// isModified() changed.
  void modifiedChanged(bool modified);

private:
  friend class DesignEditCommand;
  /// Applies `edit` to a copy of the design and makes it the design as one step.
  void apply(const QString &stepName, const std::function<void(Design &)> &edit);
  /// Makes `design` current and signals the parts that differ. No step.
  void assign(const Design &design);
  void updateModified();

  Design design_;
  QUndoStack *undoStack_;
  std::optional<Design> interactiveStart_;
  QString interactiveStepName_;
  int interactiveDepth_ = 0;
  bool modified_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DesignDocument::Parts)

} // namespace tallymint
