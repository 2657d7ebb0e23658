/*
 * Builds a catalog of served designs from the designs folder and then the built-in gallery, so a
 * folder design claims its name before the gallery is read. A design that fails to load is
 * reported in problems and replaced by the design of the same name in the previous catalog, if
 * that has one. Once the map is filled, the listed names and the default name are derived from
 * what actually loaded. find and darkPair then only read the finished map.
 */
#include "serve/DesignCatalog.h"

#include "render/ImageFill.h"
#include "settings/DesignKeys.h"
#include "settings/FileErrorCause.h"
#include "settings/FontFile.h"
#include "settings/Gallery.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QDir>
#include <QFileInfo>

namespace tallymint::serve {

namespace {

constexpr char DarkSuffix[] = "-dark";
constexpr char Extension[] = ".TLM_Setting";

/// The design in the settings file `path`, with its font file applied as the CLI applies it.
Design loadFolderDesign(const QString &path, QStringList *problems) {
  // Font and fill-image problems only add warnings. Only a file that cannot be read throws, and
  // the caller then falls back to the previous catalog's design.
  const QString face = defaultInterfaceFace();
  Design design = resetDesign(face);
  if (loadDesignFile(design, path, face) != SettingsFileRead::Read)
    throw TallymintError(cannotReadMessage(path, readFailureCause(path)));
  if (const std::optional<QString> warning = applyDesignFontFile(design))
    problems->append(*warning);
  for (const QString &problem : fillImageProblems(design))
    problems->append(problem);
  return design;
}

} // namespace

std::shared_ptr<const DesignCatalog>
DesignCatalog::load(const QString &folder, const DesignCatalog *previous, QStringList *problems) {
  auto catalog = std::make_shared<DesignCatalog>();
  const auto keepPrevious = [&](const QString &name) {
    if (previous)
      if (auto kept = previous->find(name)) {
        catalog->designs_[name] = kept;
        problems->append(QStringLiteral("design %1: the version loaded before is kept").arg(name));
      }
  };

  QStringList folderNames;
  if (!folder.isEmpty()) {
    const QDir dir(folder);
    if (!dir.exists())
      problems->append(QStringLiteral("the designs folder %1 cannot be read").arg(folder));
    // QDir::Name sorts the files by name, which fixes the order of listed_ and which folder design
    // becomes the default.
    const QFileInfoList files = dir.entryInfoList({QLatin1String("*") + QLatin1String(Extension)},
                                                  QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files) {
      // Example: "neon.TLM_Setting" gives the name "neon".
      const QString name = file.fileName().chopped(int(qstrlen(Extension)));
      folderNames.append(name);
      try {
        QStringList warnings;
        const Design design = loadFolderDesign(file.filePath(), &warnings);
        for (const QString &warning : warnings)
          problems->append(QStringLiteral("design %1: %2").arg(name, warning));
        catalog->designs_[name] = std::make_shared<ServedDesign>(name, design);
      } catch (const TallymintError &error) {
        problems->append(QStringLiteral("design %1: %2").arg(name, error.message()));
        keepPrevious(name);
      }
    }
  }
  QStringList galleryNames;
  for (const GalleryEntry &entry : builtInDesigns()) {
    // Checking folderNames as well means a folder file that failed, with no previous version,
    // still hides the gallery design of that name: the name is then absent.
    if (catalog->designs_.count(entry.name) || folderNames.contains(entry.name))
      continue;
    galleryNames.append(entry.name);
    try {
      catalog->designs_[entry.name] = std::make_shared<ServedDesign>(
          entry.name, loadGalleryDesign(entry, defaultInterfaceFace()));
    } catch (const TallymintError &error) {
      problems->append(QStringLiteral("design %1: %2").arg(entry.name, error.message()));
      keepPrevious(entry.name);
    }
  }
  for (const QStringList *names : {&folderNames, &galleryNames})
    for (const QString &name : *names) {
      // A "-dark" name is left out only when its base design loaded: with "neon" and "neon-dark"
      // only "neon" is listed, while "solo-dark" alone is listed. Names already listed are
      // skipped, so each appears once.
      const bool darkHalf = name.endsWith(QLatin1String(DarkSuffix)) &&
                            catalog->designs_.count(name.chopped(int(qstrlen(DarkSuffix))));
      if (catalog->designs_.count(name) && !darkHalf && !catalog->listed_.contains(name))
        catalog->listed_.append(name);
    }
  // The first folder name in sorted order that loaded becomes the default. A folder where every
  // design failed leaves "minimal".
  catalog->defaultName_ = QStringLiteral("minimal");
  for (const QString &name : folderNames)
    if (catalog->designs_.count(name)) {
      catalog->defaultName_ = name;
      break;
    }
  return catalog;
}

std::shared_ptr<const ServedDesign> DesignCatalog::find(const QString &name) const {
  const auto found = designs_.find(name);
  return found == designs_.end() ? nullptr : found->second;
}

std::shared_ptr<const ServedDesign> DesignCatalog::darkPair(const QString &name) const {
  // A name already ending in "-dark" has no pair, so "neon-dark" never looks for "neon-dark-dark".
  if (name.endsWith(QLatin1String(DarkSuffix)))
    return nullptr;
  return find(name + QLatin1String(DarkSuffix));
}

} // namespace tallymint::serve
