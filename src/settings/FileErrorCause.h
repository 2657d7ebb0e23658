#pragma once
/// Turns a failed file operation into the cause a user reads in brackets after
/// "… に書き込めません" or "… を読み込めません": one table for every writer and reader, so
/// no English system text ends up inside a Japanese message. QtCore only.

#include <QFileDevice>
#include <QString>

namespace tallymint {

/// What the failed operation was doing: a few causes read differently (ENOENT is a missing
/// folder for a write, a missing file for a read).
enum class FileAccess { Write, Read };

/// The cause for a system error number (errno), in the interface's language. Never empty:
/// a number without a text of its own reads "システムエラー <n>".
QString describeFileError(int errnoValue, FileAccess access = FileAccess::Write);

/// The cause for a system error number, or empty for one Tallymint has no text for.
QString errnoCause(int errorNumber);

/// The cause of `file`'s failure. `errorNumber` is errno taken right after the failing call:
/// QFile reports a short write on a full disk with no error and "Unknown error", so errno is
/// the only witness there. Falls back to the system error that errorString() names, then to
/// what QFileDevice::error() says failed; never empty, never the system's English text.
QString fileErrorCause(const QFileDevice &file, int errorNumber,
                       FileAccess access = FileAccess::Write);

/// Why the file at `path` cannot be read, asked of the system again after a read failed:
/// a missing file, a folder, no permission, a loop of links and so on.
QString readFailureCause(const QString &path);

/// "<path> に書き込めません（<cause>）".
QString cannotWriteMessage(const QString &path, const QString &cause);
/// "<path> を読み込めません（<cause>）".
QString cannotReadMessage(const QString &path, const QString &cause);

} // namespace tallymint
