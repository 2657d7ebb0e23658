/*
 * Wires each control to the document in both directions. follow() shows read(design) at once and
 * on every changed signal, with the control's own signals blocked. Each binder then connects the
 * control's change signal to write, so only a user's change becomes an edit. The kinds of control
 * differ only in their setter and their signal.
 */
#include "DesignBindings.h"

#include "ColorChooser.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace DesignBindings {

namespace {
/// Shows the design's value now and after every change of the document.
template <typename Control, typename Show>
void follow(Control *control, DesignDocument *document, Show show) {
  // The blocker is held for the length of show(), so setting the value cannot echo back as a
  // write.
  auto refresh = [control, document, show] {
    const QSignalBlocker quiet(control);
    show(document->design());
  };
  // The control is the context, so this connection ends when the control is destroyed.
  QObject::connect(document, &DesignDocument::changed, control, refresh);
  // Shows the current value before any change arrives.
  refresh();
}
} // namespace

void bindNumberBox(NumberBox *box, DesignDocument *document,
                   std::function<double(const Design &)> read, std::function<void(int)> write) {
  follow(box, document, [box, read](const Design &d) { box->setNumber(read(d)); });
  // The document is the context, so writes stop once the document is gone. The box shows a double,
  // but write receives an int.
  QObject::connect(box, &NumberBox::valueChanged, document, write);
}

void bindPopupBox(PopupBox *box, DesignDocument *document, std::function<int(const Design &)> read,
                  std::function<void(int)> write) {
  follow(box, document, [box, read](const Design &d) { box->setItemIndex(read(d)); });
  QObject::connect(box, &PopupBox::valueChanged, document, write);
}

void bindSwitch(Switch *control, DesignDocument *document, std::function<bool(const Design &)> read,
                std::function<void(bool)> write) {
  follow(control, document, [control, read](const Design &d) { control->setChecked(read(d)); });
  QObject::connect(control, &Switch::valueChanged, document, write);
}

void bindCheckBox(QCheckBox *box, DesignDocument *document,
                  std::function<bool(const Design &)> read, std::function<void(bool)> write) {
  follow(box, document, [box, read](const Design &d) { box->setChecked(read(d)); });
  QObject::connect(box, &QCheckBox::toggled, document, write);
}

void bindColorButton(ColorButton *button, DesignDocument *document, ColorChooser *chooser,
                     std::function<QRgb(const Design &)> read, std::function<void(QRgb)> write,
                     const QString &stepName) {
  // The click only opens the chooser and passes stepName to it; as with the other controls, the
  // design is written through valueChanged below.
  QObject::connect(button, &ColorButton::clicked, chooser,
                   [button, chooser, stepName] { chooser->edit(button, stepName); });
  follow(button, document, [button, read](const Design &d) { button->setColor(read(d)); });
  QObject::connect(button, &ColorButton::valueChanged, document, write);
}

} // namespace DesignBindings
