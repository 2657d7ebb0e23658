#pragma once
/// What Tallymint remembers between runs, in one table of key, type and default: the folders
/// of the file dialogs, the recent designs, the interface language and the choices of the
/// export dialog. They live in ~/.config/tallymint/tallymint.conf (QSettings, organisation and
/// application "tallymint"). A key that is missing, or holds what its type cannot read, reads
/// as its default, so a hand-edited or older file never breaks a start. QtCore only.

#include <QMetaType>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace tallymint {

/// One remembered value. `defaultValue` invalid means "none" (the caller picks).
struct Preference {
  QString key;
  QMetaType::Type type;
  QVariant defaultValue;
};

namespace Pref {
// clang-format off
//                                  key                                   type                    default
/// The one folder older versions kept for every dialog: read as the fallback of a kind that
/// has no folder of its own yet, no longer written.
inline const Preference LastFolder       {QStringLiteral("dialogs/lastFolder"),            QMetaType::QString,     QVariant()};
inline const Preference DesignFolder     {QStringLiteral("dialogs/designFolder"),          QMetaType::QString,     QVariant()};
inline const Preference ImageFolder      {QStringLiteral("dialogs/imageFolder"),           QMetaType::QString,     QVariant()};
inline const Preference FontFileFolder   {QStringLiteral("dialogs/fontFileFolder"),        QMetaType::QString,     QVariant()};
inline const Preference KitFolder        {QStringLiteral("dialogs/kitFolder"),             QMetaType::QString,     QVariant()};
/// The designs loaded or saved last, newest first.
inline const Preference RecentDesigns    {QStringLiteral("recent/designs"),                QMetaType::QStringList, QStringList()};
/// "ja" or "en" chosen in the Language menu; "" when never chosen.
inline const Preference Language         {QStringLiteral("interface/language"),            QMetaType::QString,     QString()};
// The last successful choices of the export dialog, stored by name.
inline const Preference ExportLayout     {QStringLiteral("ExportInOtherForm/layout"),      QMetaType::QString,     QString()};
inline const Preference ExportType       {QStringLiteral("ExportInOtherForm/type"),        QMetaType::QString,     QString()};
inline const Preference ExportColours    {QStringLiteral("ExportInOtherForm/colours"),     QMetaType::Int,         QVariant()};
inline const Preference ExportMatte      {QStringLiteral("ExportInOtherForm/matte"),       QMetaType::QString,     QString()};
inline const Preference ExportScale      {QStringLiteral("ExportInOtherForm/scale"),       QMetaType::Int,         QVariant()};
inline const Preference ExportNamePattern{QStringLiteral("ExportInOtherForm/namePattern"), QMetaType::QString,     QString()};
inline const Preference ExportAllChars   {QStringLiteral("ExportInOtherForm/allCharacters"), QMetaType::Bool,      false};
inline const Preference ExportAnimated   {QStringLiteral("ExportInOtherForm/animated"),    QMetaType::Bool,        false};
inline const Preference ExportMotion     {QStringLiteral("ExportInOtherForm/motion"),      QMetaType::QString,     QString()};
inline const Preference ExportFrames     {QStringLiteral("ExportInOtherForm/frames"),      QMetaType::Int,         QVariant()};
inline const Preference ExportDelay      {QStringLiteral("ExportInOtherForm/delay"),       QMetaType::Int,         QVariant()};
inline const Preference ExportLoop       {QStringLiteral("ExportInOtherForm/loop"),        QMetaType::Int,         QVariant()};
inline const Preference ExportFolder     {QStringLiteral("ExportInOtherFormTargets/folder"), QMetaType::QString,   QString()};
inline const Preference ExportFile       {QStringLiteral("ExportInOtherFormTargets/file"), QMetaType::QString,     QString()};
/// The last target of each layout, "layout=path" (layoutName()); the two above stand in for a
/// layout that has none yet.
inline const Preference ExportTargets    {QStringLiteral("ExportInOtherFormTargets/byLayout"), QMetaType::QStringList, QStringList()};
/// The page colour the count is seen on (カウンタ確認, the preview, the export dialog's matte):
/// "#AARRGGBB", or "none" for a see-through page; empty: white.
inline const Preference PageColor        {QStringLiteral("window/pageColor"),              QMetaType::QString,     QString()};
/// The main window's size, place and maximised state (QWidget::saveGeometry()).
inline const Preference WindowGeometry   {QStringLiteral("window/geometry"),               QMetaType::QByteArray,  QByteArray()};
// clang-format on
} // namespace Pref

/// Every preference, in the order above.
const std::vector<const Preference *> &preferenceTable();

/// A typed view of the preferences file. Cheap to make; make one where it is needed.
class Preferences {
public:
  /// The user's file (~/.config/tallymint/tallymint.conf; under ~/.qttest in Qt's test mode).
  Preferences();
  /// An INI file of the caller's choosing.
  explicit Preferences(const QString &iniFile);
  ~Preferences();

  /// The stored value converted to the key's type, or its default.
  QVariant value(const Preference &preference) const;
  QString text(const Preference &preference) const { return value(preference).toString(); }
  QStringList list(const Preference &preference) const { return value(preference).toStringList(); }
  void setValue(const Preference &preference, const QVariant &value);
  void remove(const Preference &preference);
  QString fileName() const;

private:
  std::unique_ptr<QSettings> settings_;
};

} // namespace tallymint
