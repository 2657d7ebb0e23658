#pragma once
/// A font file whose face is installed nowhere: a copy of DejaVu Sans with "DejaVu" in its
/// names replaced by "TallyX" (same length, so every table offset stays valid and FreeType
/// reads it as before). Font files are made at test time, never kept in the repository.

#include <QByteArray>
#include <QFile>
#include <QString>

inline const QString DejaVuSansFile =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
inline const QString RenamedFamily = QStringLiteral("TallyX Sans");

/// Writes the renamed copy to `path`; false when DejaVu Sans is not installed.
inline bool writeRenamedFont(const QString &path) {
  QFile source(DejaVuSansFile);
  if (!source.open(QIODevice::ReadOnly))
    return false;
  QByteArray bytes = source.readAll();
  bytes.replace(QByteArray("DejaVu"), QByteArray("TallyX"));
  bytes.replace(QByteArray("\0D\0e\0j\0a\0V\0u", 12), QByteArray("\0T\0a\0l\0l\0y\0X", 12));
  QFile target(path);
  return target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size();
}
