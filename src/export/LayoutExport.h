#pragma once
/// "Export in another form": the rendered design written in the layout and image type that a
/// counter program, a web page or a game engine reads (ExportOptions.h). Builds every file in
/// memory first, so the window can preview exactly what would be written, then writes them
/// all or nothing. Core only (QtGui).

#include "export/ExportOptions.h"
#include "render/DesignRenderer.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace tallymint {

/// One file of an export, built in memory.
struct ExportFile {
  /// The file's name: inside the target folder for the folder layouts; the name a one-file
  /// layout suggests ("counter.png", "counter@2x.gif") otherwise.
  QString name;
  QByteArray bytes;
  /// The pixels the file holds (Indexed8 for palette types); null for text files.
  QImage image;
  /// The file belongs to the dark set of a light and dark pair. A dark theme is written into
  /// the folder beside the target whose name ends in DarkFolderSuffix.
  bool dark = false;
  /// Not a character or strip: left out of the dialog's preview (a theme's preview).
  bool overview = false;
  /// Written beside the target folder, not into it (a theme's "my-theme.preview.png": a
  /// counter would take an image inside the folder for a character).
  bool besideFolder = false;
};

/// What the dark theme's folder adds to the theme folder's name ("digits" -> "digits-dark").
inline constexpr char DarkFolderSuffix[] = "-dark";
/// What the dark strip's name adds to the strip's ("counter.png" -> "counter-dark.png").
inline constexpr char DarkStripSuffix[] = "-dark";

/// Every file of the export of `renderer`'s design with `options`, nothing written. At a
/// scale above 1 the design is rendered again at that scale (scaledDesign()). Throws
/// TallymintError: options that exportOptionsProblem() refuses, strips that cannot be
/// exported (counterExportProblem()), a scaled design too large to render, an encoder failure.
/// With `dark` (web kit and theme only), the export is a light and dark pair: the same files
/// again from `dark`'s design, laid on options.darkMatte, and a page that chooses by the
/// reader's colour scheme.
QList<ExportFile> buildExport(const DesignRenderer &renderer, const ExportOptions &options,
                              const DesignRenderer *dark = nullptr);

/// Where an export to the user's `chosen` name goes: the folder itself for the folder
/// layouts; for one-file layouts the name with the type's extension rule and the scale suffix
/// applied ("counter" -> "counter@2x.png").
QString exportTarget(const QString &chosen, const ExportOptions &options);

/// Builds and writes the export to exportTarget(chosen): one file atomically, or the set of
/// files into the folder all or nothing (FileSetWriter.h); a dark theme into the folder
/// beside it, the two folders as one, and the files marked besideFolder beside the folders
/// after that, each atomically. Holds the targets' locks (ExportLock.h) while it writes. A
/// theme's README and preview are given the folder's name. Returns the paths written. Throws
/// as buildExport() and the writers do; nothing is written when building fails.
QStringList writeExport(const DesignRenderer &renderer, const ExportOptions &options,
                        const QString &chosen, const DesignRenderer *dark = nullptr);

/// The name of the folder `folder` stands for ("out/my-theme/" and "." alike): what a kit or
/// theme is named after.
QString exportFolderName(const QString &folder);

/// Writes the files of `files` marked besideFolder into the folder that holds `folder`, each
/// atomically; returns their paths. Throws as writeFileAtomically() does.
QStringList writeBesideFolder(const QString &folder, const QList<ExportFile> &files);

/// Throws, as writeFileAtomically() would, when one of the files marked besideFolder could
/// not replace what is at its place (a planted link, a folder, a write-protected file).
/// Asked before the folder is written, so such a refusal leaves the folder as it was.
void refuseBesideFolder(const QString &folder, const QList<ExportFile> &files);

/// The images of `files` side by side, in order, laid on the opaque `matte` colour: how the
/// files look joined on a page of that colour; those of the dark set with `dark`, the others
/// without. Overviews (a theme's preview.png) are left out. Format_RGB32; null when no file
/// is an image.
QImage exportPreview(const QList<ExportFile> &files, ArgbColor matte, bool dark = false);

} // namespace tallymint
