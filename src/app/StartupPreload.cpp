#include "StartupPreload.h"

#include <fontconfig/fontconfig.h>

StartupPreload::StartupPreload()
    // FcInit() loads the configuration that Qt's font database would load on its first use,
    // into fontconfig's own current configuration; Qt then finds it ready. Should Qt reach
    // fontconfig first anyway, fontconfig keeps one of the two and the fonts are the same.
    : fontConfiguration_(std::async(std::launch::async, [] { FcInit(); })) {}

StartupPreload::~StartupPreload() {
  if (fontConfiguration_.valid())
    fontConfiguration_.wait();
  if (windowIcon_.valid())
    windowIcon_.wait();
}

void StartupPreload::waitForFontConfiguration() {
  if (fontConfiguration_.valid())
    fontConfiguration_.wait();
}

void StartupPreload::startWindowIcon(const QString &path) {
  windowIcon_ = std::async(std::launch::async, [path] { return QImage(path); });
}

QImage StartupPreload::takeWindowIcon() {
  return windowIcon_.valid() ? windowIcon_.get() : QImage();
}
