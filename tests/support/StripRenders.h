#pragma once
/// Counts the renders of each strip of a renderer, from the moment it is made: the window's
/// promise is one render of each strip a change touches, and none of the others.

#include "render/DesignRenderer.h"

#include <QSignalSpy>

struct StripRenders {
  QSignalSpy background;
  QSignalSpy text;

  explicit StripRenders(tallymint::DesignRenderer *renderer)
      : background(renderer, &tallymint::DesignRenderer::backgroundStripChanged),
        text(renderer, &tallymint::DesignRenderer::textStripChanged) {}

  void clear() {
    background.clear();
    text.clear();
  }
};
