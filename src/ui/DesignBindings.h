#pragma once
/// One small binding per control kind: it connects a control to a value of the document's
/// design. Whenever the design changes the control shows read(design) with its signals
/// blocked, so showing a value never writes it back (a box that clamps a value read from a
/// file leaves the design as it is); when the user changes the control, write(value) turns
/// the change into the document's named edit. The bindings live as long as the control.

#include "document/DesignDocument.h"

#include <QRgb>

#include <functional>

class QCheckBox;
class ColorButton;
class ColorChooser;
class NumberBox;
class PopupBox;
class Switch;

namespace DesignBindings {

using tallymint::Design;
using tallymint::DesignDocument;

void bindNumberBox(NumberBox *box, DesignDocument *document,
                   std::function<double(const Design &)> read, std::function<void(int)> write);
void bindPopupBox(PopupBox *box, DesignDocument *document, std::function<int(const Design &)> read,
                  std::function<void(int)> write);
void bindSwitch(Switch *control, DesignDocument *document, std::function<bool(const Design &)> read,
                std::function<void(bool)> write);
void bindCheckBox(QCheckBox *box, DesignDocument *document,
                  std::function<bool(const Design &)> read, std::function<void(bool)> write);
/// A click opens `chooser` on the button; `stepName` names the step its session leaves.
void bindColorButton(ColorButton *button, DesignDocument *document, ColorChooser *chooser,
                     std::function<QRgb(const Design &)> read, std::function<void(QRgb)> write,
                     const QString &stepName);

} // namespace DesignBindings
