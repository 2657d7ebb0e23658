#pragma once
/// The designs a counter service serves, by name: the built-in gallery's and the settings
/// files of the designs folder (by base name; a folder's design hides a gallery design of
/// the same name). A catalog is made whole and then only read; a reload makes a new one,
/// keeping the previous version of a design whose file fails to load. Core only (QtGui).

#include "serve/ServedDesign.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace tallymint::serve {

class DesignCatalog {
public:
  /// Loads the gallery and every `*.TLM_Setting` of `folder` (none when empty). Designs of
  /// `previous` stand in for files that fail to load now. Every problem becomes a line of
  /// `*problems`; a folder that cannot be listed is one of them.
  static std::shared_ptr<const DesignCatalog>
  load(const QString &folder, const DesignCatalog *previous, QStringList *problems);

  /// The design called `name`, or null.
  std::shared_ptr<const ServedDesign> find(const QString &name) const;
  /// The dark design that pairs with `name` ("NAME-dark"), or null.
  std::shared_ptr<const ServedDesign> darkPair(const QString &name) const;
  /// The design a request without `theme` gets: the folder's first, else "minimal".
  const QString &defaultName() const { return defaultName_; }
  /// The folder's designs (sorted), then the gallery's, without the dark halves of pairs.
  const QStringList &listed() const { return listed_; }
  int size() const { return int(designs_.size()); }

private:
  std::map<QString, std::shared_ptr<const ServedDesign>> designs_;
  QString defaultName_;
  QStringList listed_;
};

} // namespace tallymint::serve
