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
};

/// Every file of the export of `renderer`'s design with `options`, nothing written. At a
/// scale above 1 the design is rendered again at that scale (scaledDesign()). Throws
/// TallymintError: options that exportOptionsProblem() refuses, strips that cannot be
/// exported (counterExportProblem()), a scaled design too large to render, an encoder failure.
QList<ExportFile> buildExport(const DesignRenderer &renderer, const ExportOptions &options);

/// Where an export to the user's `chosen` name goes: the folder itself for the folder
/// layouts; for one-file layouts the name with the type's extension rule and the scale suffix
/// applied ("counter" -> "counter@2x.png").
QString exportTarget(const QString &chosen, const ExportOptions &options);

/// Builds and writes the export to exportTarget(chosen): one file atomically, or the set of
/// files into the folder all or nothing (FileSetWriter.h). Returns the paths written. Throws
/// as buildExport() and the writers do; nothing is written when building fails.
QStringList writeExport(const DesignRenderer &renderer, const ExportOptions &options,
                        const QString &chosen);

/// The images of `files` side by side, in order, laid on the opaque `matte` colour: how the
/// files look joined on a page of that colour. Format_RGB32; null when no file is an image.
QImage exportPreview(const QList<ExportFile> &files, ArgbColor matte);

} // namespace tallymint
