#pragma once
/// Ready designs to start from: the built-in gallery (settings files in the program's
/// resources, ":/gallery/") and the user's own designs saved to
/// ~/.local/share/tallymint/gallery/ (QStandardPaths' generic data folder). Core only.

#include "settings/Design.h"

#include <QList>
#include <QString>

#include <optional>

namespace tallymint {

struct GalleryEntry {
  /// What --preset takes: a built-in design's short name, or a user design's file base name.
  QString name;
  /// What the gallery window shows (translated for built-in designs).
  QString title;
  /// The settings file (a resource path for built-in designs).
  QString path;
  /// The page colour the thumbnail shows the count on.
  ArgbColor page = 0xFFFFFFFFu;
  bool builtIn = true;
};

/// The built-in designs, in the order the gallery shows them.
QList<GalleryEntry> builtInDesigns();

/// The folder of the user's own designs (it may not exist yet).
QString userGalleryFolder();
/// The user's designs in `folder`, by name; files that are not settings files are skipped.
QList<GalleryEntry> userDesigns(const QString &folder = userGalleryFolder());

/// The built-in design called `name`, else the user's design of that name.
std::optional<GalleryEntry> findGalleryDesign(const QString &name,
                                              const QString &userFolder = userGalleryFolder());

/// What a field that takes a settings file or a gallery design's name means by `text`: the
/// file when one exists at that path, else the settings file of the gallery design so named
/// (built-in, then the user's), else `text` as given (a file that cannot be read).
QString designFileOrGalleryName(const QString &text,
                                const QString &userFolder = userGalleryFolder());

/// Loads `entry` drawn with `defaultFace` where it names none; throws TallymintError when
/// its file cannot be read.
Design loadGalleryDesign(const GalleryEntry &entry, const QString &defaultFace);

/// A file name for `title` in the user's folder: characters a file name cannot hold become
/// "_"; an empty title is "design".
QString userDesignFileName(const QString &title);

/// Saves `design` into `folder` (created when missing) as `title`, replacing a design of that
/// name. Returns the file's path; throws TallymintError when it cannot be written.
QString saveUserDesign(const Design &design, const QString &title,
                       const QString &folder = userGalleryFolder());

} // namespace tallymint
