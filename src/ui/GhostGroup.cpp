/*
 * Builds the ghost group's single row at fixed positions: a switch, a colour button, a label and a
 * short character field, each tied to the document's ghost effect. Every edit copies the design's
 * current GhostEffect, changes one field and passes the whole struct to setGhost, under a step
 * name made of the group's caption and the control's caption. The character field is refilled from
 * the document on every change and is written back only when it emits committed.
 */
#include "GhostGroup.h"

#include "DesignBindings.h"
#include "EffectsTexts.h"
#include "controls/ColorButton.h"
#include "controls/CommitLineEdit.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "render/GhostLayer.h"

#include <QLabel>

namespace {
// The shared top and height of every control in the row; each control sets its own x position and
// width.
constexpr int GhostRowTop = 24, GhostControlHeight = 24;
} // namespace

GhostGroup::GhostGroup(tallymint::DesignDocument *document, ColorChooser *chooser, QWidget *parent)
    : QGroupBox(EffectsTexts::Ghost, parent) {
  namespace T = EffectsTexts;
  using tallymint::Design;
  using tallymint::GhostEffect;
  setObjectName(QStringLiteral("ghostGroup"));
  ghostSwitch = new Switch(this);
  ghostSwitch->setObjectName(QStringLiteral("ghostSwitch"));
  ghostSwitch->setGeometry(12, GhostRowTop, 40, GhostControlHeight);
  colorButton = new ColorButton(this);
  colorButton->setObjectName(QStringLiteral("ghostColorButton"));
  colorButton->setGeometry(56, GhostRowTop, 36, GhostControlHeight);
  auto *label = new QLabel(T::GhostCharacter, this);
  label->setGeometry(100, GhostRowTop, 62, GhostControlHeight);
  characterEdit = new CommitLineEdit(this);
  characterEdit->setObjectName(QStringLiteral("ghostCharacterEdit"));
  characterEdit->setGeometry(164, GhostRowTop, 26, GhostControlHeight);
  characterEdit->setMaxLength(2); // one character, or one written as a surrogate pair
  label->setBuddy(characterEdit);

  using namespace DesignBindings;
  // Builds step names by joining the group's caption and the item's caption with a space, such as
  // the ghost caption followed by the show caption.
  const auto stepName = [](const UiText &item) {
    return QStringLiteral("%1 %2").arg(T::Ghost.text(), item.text());
  };
  bindSwitch(
      ghostSwitch, document, [](const Design &d) { return d.effects.ghost.enabled; },
      [document, name = stepName(T::Show)](bool on) {
        // The whole effect is copied first so that setGhost, which takes the full struct, keeps
        // the colour and character unchanged.
        GhostEffect ghost = document->design().effects.ghost;
        ghost.enabled = on;
        document->setGhost(ghost, name);
      });
  const QString colourName = stepName(T::Color);
  bindColorButton(
      colorButton, document, chooser, [](const Design &d) { return QRgb(d.effects.ghost.color); },
      [document, colourName](QRgb colour) {
        GhostEffect ghost = document->design().effects.ghost;
        ghost.color = colour;
        document->setGhost(ghost, colourName);
      },
      colourName);
  const auto show = [this, document] {
    // Blocks the field's signals while it is set to mirror the document.
    const QSignalBlocker quiet(characterEdit);
    characterEdit->setText(document->design().effects.ghost.character);
  };
  show();
  // Using the field as the context object drops this connection when the field is destroyed.
  connect(document, &tallymint::DesignDocument::changed, characterEdit, show);
  connect(characterEdit, &CommitLineEdit::committed, document,
          [document, show, name = stepName(T::GhostCharacter), edit = characterEdit] {
            GhostEffect ghost = document->design().effects.ghost;
            // The field is passed through ghostCharacter before it is checked and stored.
            const QString character = tallymint::ghostCharacter(edit->text());
            // An empty field puts back what the design holds: a ghost always has a character.
            if (!character.trimmed().isEmpty())
              ghost.character = character;
            // Called even when the entry was blank; the ghost is then handed back with its old
            // character.
            document->setGhost(ghost, name);
            // Rewrites the field from the design, so a blank commit shows the character that was
            // kept.
            show();
          });
}
