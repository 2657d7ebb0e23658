#pragma once
/// The per-character adjustment panel: one instance on each character tab, bound to one
/// character of the document's design. It shows that character's offset and own size; each
/// user edit becomes one named edit of the document.

#include "UiText.h"

#include <QCoreApplication>

#include <QFrame>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class NumberBox;
namespace tallymint {
class DesignDocument;
}
class NumberBox;

/// The panel's own texts, one place for the code and its tests.
namespace IndividualSettingTexts {
inline constexpr UiText Position{"IndividualSettingTexts",
                                 QT_TRANSLATE_NOOP("IndividualSettingTexts", "位置調整")};
inline constexpr UiText PosX{"IndividualSettingTexts",
                             QT_TRANSLATE_NOOP("IndividualSettingTexts", "X位置")};
inline constexpr UiText PosY{"IndividualSettingTexts",
                             QT_TRANSLATE_NOOP("IndividualSettingTexts", "Y位置")};
inline constexpr UiText FontSize{"IndividualSettingTexts",
                                 QT_TRANSLATE_NOOP("IndividualSettingTexts", "フォントサイズ")};
inline constexpr UiText Enabled{"IndividualSettingTexts",
                                QT_TRANSLATE_NOOP("IndividualSettingTexts", "個別に設定する")};
inline constexpr UiText Size{"IndividualSettingTexts",
                             QT_TRANSLATE_NOOP("IndividualSettingTexts", "サイズ")};
} // namespace IndividualSettingTexts

/// The form (CharacterPanel.ui) gives the widgets, named for their role.
namespace Ui {
class CharacterPanelForm;
}

class CharacterPanel : public QFrame {
  Q_OBJECT
public:
  /// Shows and edits character `index` (0..14) of `document`'s design (which outlives the
  /// panel).
  CharacterPanel(tallymint::DesignDocument *document, int index, QWidget *parent = nullptr);
  ~CharacterPanel() override;

  /// The character this panel edits.
  int characterIndex() const { return index_; }

private:
  void bindControls(tallymint::DesignDocument *document);

  std::unique_ptr<Ui::CharacterPanelForm> ui;
  int index_;
};
