#pragma once
/// Binds a fill list (the background's or the characters') to the design: its five two-colour
/// fills, then 多色グラデーション and 画像, which open their editors; and an 編集… button
/// that opens the editor of the gradient or image in use (disabled for the two-colour fills).

#include "GradientEditor.h"

#include <QPushButton>

#include <functional>

class ErrorReporter;
class PopupBox;
class QPushButton;

/// `writeMode` is the list's own edit for the fills 0..4; `chooser` is the colour chooser
/// the gradient editor's stop colour opens; an image that cannot be read goes to `errors`.
/// The list shows the two new entries for a layer that uses them, the mode otherwise.
/// Returns the 編集… button, a child of `buttonParent`.
QPushButton *bindFillList(PopupBox *box, FillLayer layer, tallymint::DesignDocument *document,
                          std::function<void(int)> writeMode, ColorChooser *chooser,
                          ErrorReporter &errors, QWidget *buttonParent);

/// Opens the gradient editor of `layer` (not modal; it deletes itself when closed).
GradientEditor *openGradientEditor(tallymint::DesignDocument *document, FillLayer layer,
                                   ColorChooser *chooser, QWidget *parent);

/// Asks for the image of `layer` and how it is placed (modal); 決定 is one undo step. An
/// image that cannot be read is reported to `errors` and the layer shows its base colour.
void editImageFill(tallymint::DesignDocument *document, FillLayer layer, ErrorReporter &errors,
                   QWidget *parent);
