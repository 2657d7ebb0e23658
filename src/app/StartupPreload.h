#pragma once
/// Start-up work of the desktop program that needs no window, done on a second thread while
/// the main thread sets up Qt and builds the window.
///
/// Reading the system's font configuration (fontconfig's rules and caches) is the largest
/// single part of a start and needs nothing of Qt, so it starts on entry to main() and runs
/// beside the application object's set-up; the main thread waits for it before its first
/// font lookup. Decoding the window icon (and finding the image plugins on the way) runs
/// beside the font database's set-up. fontconfig is thread-safe, and so are QImage decoding
/// and Qt's resource and plugin lookup.

#include <QImage>
#include <QString>

#include <future>

class StartupPreload {
public:
  /// Starts reading the font configuration at once.
  StartupPreload();
  /// Waits for whatever is still running, so nothing outlives main().
  ~StartupPreload();

  StartupPreload(const StartupPreload &) = delete;
  StartupPreload &operator=(const StartupPreload &) = delete;

  /// Waits until the font configuration is read; call before the first font is looked up.
  void waitForFontConfiguration();

  /// Starts decoding the image at `path` (a file or a resource). Needs the application object:
  /// image plugins are found through its library paths.
  void startWindowIcon(const QString &path);
  /// The decoded image, waiting for it; a null image when it could not be read.
  QImage takeWindowIcon();

private:
  std::future<void> fontConfiguration_;
  std::future<QImage> windowIcon_;
};
