#pragma once
/// Text that a settings file (one value a line) and a file name can hold as given. QtCore only.

#include <QString>

namespace tallymint {

/// False for text with a line break or another control character (C0, DEL, C1), or with
/// U+FFFD, which stands for bytes that were not UTF-8: stored, such text would come back as
/// something else (a path with a newline split over two lines, bytes that are lost).
bool isStorableText(const QString &text);

/// True for text a settings file's value gives back exactly: storable, and without white
/// space at either end, which the reader trims (a path "font.ttf " would come back as
/// "font.ttf", another file).
bool isStorableValue(const QString &text);

/// `text` for a message: control characters shown as \n, \r, \t or \xNN, so a line break
/// in a name does not break the message.
QString visibleText(const QString &text);

} // namespace tallymint
