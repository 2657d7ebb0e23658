/*
 * Implements the undoable design document. A named edit copies the current Design, changes the
 * copy through a lambda, and, if anything differs, assigns it and pushes a DesignEditCommand
 * holding the designs before and after. assign compares old and new with differences() and emits
 * changed with only the touched parts, so an unchanged design emits nothing. Interactive edits
 * skip the push, keep the design at their start, and push a single command when the outermost end
 * arrives. The modified flag is recomputed after every index, clean or design change, and
 * modifiedChanged fires only when it flips.
 */
#include "document/DesignDocument.h"

#include <QUndoCommand>

namespace tallymint {

/// One step: the design before and after. Pushing it applies nothing (the document has
/// already made the change, so the preview followed the edit as it happened).
class DesignEditCommand : public QUndoCommand {
public:
  DesignEditCommand(DesignDocument *document, const Design &before, const Design &after,
                    const QString &stepName)
      : QUndoCommand(stepName), document_(document), before_(before), after_(after) {}

  // Goes through assign, so panels get changed for the differing parts, and no new step is made.
  void undo() override { document_->assign(before_); }
  // QUndoStack::push calls redo() once right away. That first call only records the push, since
  // apply or endInteractiveEdit has already assigned `after`; later redos reassign it.
  void redo() override {
    if (applied_)
      document_->assign(after_);
    applied_ = true;
  }

private:
  // Not owned. The stack that owns this command is a child of the document, so it is deleted with
  // it and the pointer never outlives the document.
  DesignDocument *document_;
  Design before_;
  Design after_;
  bool applied_ = false;
};

// Each test maps a group of fields to one Part bit, and bits add up. For example, changing only
// cellWidth and the font gives CellSize|GlyphShapes, which is 0x05.
DesignDocument::Parts DesignDocument::differences(const Design &a, const Design &b) {
  Parts parts;
  if (a.cellWidth != b.cellWidth || a.cellHeight != b.cellHeight)
    parts |= CellSize;
  if (a.backgroundFillMode != b.backgroundFillMode ||
      a.backgroundBaseColor != b.backgroundBaseColor ||
      a.backgroundAddedColor != b.backgroundAddedColor ||
      a.fills.background != b.fills.background || a.card != b.card)
    parts |= Background;
  if (a.font != b.font || a.characters != b.characters)
    parts |= GlyphShapes;
  if (a.textFillMode != b.textFillMode || a.textBaseColor != b.textBaseColor ||
      a.textAddedColor != b.textAddedColor || a.fills.text != b.fills.text)
    parts |= GlyphColors;
  if (a.outlineColor != b.outlineColor || a.outlineThickness != b.outlineThickness)
    parts |= Outline;
  if (a.effects != b.effects)
    parts |= Effects;
  if (a.motion != b.motion)
    parts |= Motion;
  return parts;
}

DesignDocument::DesignDocument(const Design &initial, QObject *parent)
    : QObject(parent), design_(initial), undoStack_(new QUndoStack(this)) {
  // Connected to three signals: index moves, clean state changes, and design changes. The last
  // covers interactive edits, which change the design without moving the stack's index.
  connect(undoStack_, &QUndoStack::indexChanged, this, &DesignDocument::updateModified);
  connect(undoStack_, &QUndoStack::cleanChanged, this, &DesignDocument::updateModified);
  connect(this, &DesignDocument::changed, this, &DesignDocument::updateModified);
}

DesignDocument::~DesignDocument() = default;

void DesignDocument::assign(const Design &design) {
  // Computed before design_ is overwritten; afterwards the two would compare equal.
  const Parts parts = differences(design_, design);
  design_ = design;
  if (parts)
    emit changed(parts);
}

void DesignDocument::apply(const QString &stepName, const std::function<void(Design &)> &edit) {
  Design after = design_;
  edit(after);
  // An edit that changes nothing leaves no step and no signal.
  if (after == design_)
    return;
  // Inside an interactive edit the change shows at once. Its step is pushed by endInteractiveEdit.
  if (inInteractiveEdit()) {
    assign(after);
    return;
  }
  const Design before = design_;
  assign(after);
  undoStack_->push(new DesignEditCommand(this, before, after, stepName));
}

void DesignDocument::beginInteractiveEdit(const QString &stepName) {
  // Only the outermost begin records the start design and name; nested calls just count.
  if (interactiveDepth_++ == 0) {
    interactiveStart_ = design_;
    interactiveStepName_ = stepName;
  }
}

void DesignDocument::endInteractiveEdit(const QString &stepName) {
  // An end without a begin is ignored, and inner ends only decrement. For example, begin, begin,
  // end leaves depth 1 and pushes nothing; the second end reaches 0 and pushes.
  if (interactiveDepth_ == 0 || --interactiveDepth_ > 0)
    return;
  // Copied, then reset before the push. The push's indexChanged runs updateModified, which must
  // then see no open interactive edit.
  const Design before = *interactiveStart_;
  interactiveStart_.reset();
  // Equal designs mean the session put the old value back, so no step is pushed.
  if (before != design_)
    undoStack_->push(new DesignEditCommand(this, before, design_, stepName));
}

bool DesignDocument::isModified() const {
  // Modified when the stack is away from its clean index, or when an open interactive edit holds a
  // change.
  return !undoStack_->isClean() || (interactiveStart_ && *interactiveStart_ != design_);
}

void DesignDocument::markSaved() {
  // Called directly as well, because setClean emits cleanChanged only when the clean state flips.
  undoStack_->setClean();
  updateModified();
}

void DesignDocument::updateModified() {
  const bool modified = isModified();
  if (modified == modified_)
    return;
  modified_ = modified;
  emit modifiedChanged(modified);
}

void DesignDocument::undo() {
  // The edit's own name: the step below it (undoText()) would label it as another change.
  while (inInteractiveEdit())
    endInteractiveEdit(interactiveStepName_);
  undoStack_->undo();
}

void DesignDocument::redo() {
  // Pushing the ended edit's step drops any steps above the stack's index, so after an edit with
  // changes there is nothing left to redo.
  while (inInteractiveEdit())
    endInteractiveEdit(interactiveStepName_);
  undoStack_->redo();
}

void DesignDocument::setCellSize(qint32 width, qint32 height, const QString &stepName) {
  // The lambda captures by reference, which is valid because apply runs it before returning.
  apply(stepName, [&](Design &d) {
    d.cellWidth = width;
    d.cellHeight = height;
  });
}

void DesignDocument::setBackgroundFillMode(qint32 mode, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.backgroundFillMode = mode; });
}

void DesignDocument::setBackgroundBaseColor(ArgbColor color, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.backgroundBaseColor = color; });
}

void DesignDocument::setBackgroundAddedColor(ArgbColor color, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.backgroundAddedColor = color; });
}

void DesignDocument::setFontFamily(const QString &family, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.font.family = family; });
}

void DesignDocument::setFontSize(double size, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.font.setSize(size); });
}

void DesignDocument::setFontStyleBits(int bits, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.font.setStyleBits(bits); });
}

void DesignDocument::setBackgroundRichFill(const RichFill &fill, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.fills.background = fill; });
}

void DesignDocument::setTextRichFill(const RichFill &fill, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.fills.text = fill; });
}

void DesignDocument::setTextFillMode(qint32 mode, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.textFillMode = mode; });
}

void DesignDocument::setTextBaseColor(ArgbColor color, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.textBaseColor = color; });
}

void DesignDocument::setTextAddedColor(ArgbColor color, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.textAddedColor = color; });
}

void DesignDocument::setOutlineColor(ArgbColor color, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.outlineColor = color; });
}

void DesignDocument::setOutlineThickness(quint32 thickness, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.outlineThickness = thickness; });
}

void DesignDocument::setCharacterOffset(int index, qint32 x, qint32 y, const QString &stepName) {
  // An index outside 0..CharacterCount-1 leaves the design, the stack and the signals untouched.
  if (index < 0 || index >= CharacterCount)
    return;
  apply(stepName, [&](Design &d) {
    d.characters[size_t(index)].offsetX = x;
    d.characters[size_t(index)].offsetY = y;
  });
}

void DesignDocument::setCharacterOwnSize(int index, bool enabled, qint32 size,
                                         const QString &stepName) {
  if (index < 0 || index >= CharacterCount)
    return;
  apply(stepName, [&](Design &d) {
    d.characters[size_t(index)].ownSizeEnabled = enabled;
    d.characters[size_t(index)].ownSize = size;
  });
}

void DesignDocument::setDropShadow(const DropShadowEffect &shadow, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.effects.shadow = shadow; });
}

void DesignDocument::setOuterGlow(const OuterGlowEffect &glow, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.effects.glow = glow; });
}

void DesignDocument::setSecondOutline(const SecondOutlineEffect &outline, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.effects.secondOutline = outline; });
}

void DesignDocument::setInnerShadow(const InnerShadowEffect &shadow, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.effects.innerShadow = shadow; });
}

void DesignDocument::setGhost(const GhostEffect &ghost, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.effects.ghost = ghost; });
}

void DesignDocument::setCard(const DesignCard &card, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.card = card; });
}

void DesignDocument::setMotion(const DesignMotion &motion, const QString &stepName) {
  apply(stepName, [&](Design &d) { d.motion = motion; });
}

void DesignDocument::replaceDesign(const Design &design, const QString &stepName) {
  // Even a whole-design swap signals only the parts that differ, and an identical design leaves no
  // step.
  apply(stepName, [&](Design &d) { d = design; });
}

} // namespace tallymint
