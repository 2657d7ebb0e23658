#pragma once
/// Turns a failed file operation into the cause a user reads in brackets after
/// "… に書き込めません". QtCore only.

#include <QFileDevice>
#include <QString>

namespace tallymint {

/// The Japanese cause for a system error number, or empty for one Tallymint has no text for.
QString errnoCause(int errorNumber);

/// The cause of `file`'s failure. `errorNumber` is errno taken right after the failing call:
/// QFile reports a short write on a full disk with no error and "Unknown error", so errno is
/// the only witness there. Falls back to the system text in errorString(), then to what
/// QFileDevice::error() says failed; never empty.
QString fileErrorCause(const QFileDevice &file, int errorNumber);

/// "<path> に書き込めません（<cause>）".
QString cannotWriteMessage(const QString &path, const QString &cause);

} // namespace tallymint
