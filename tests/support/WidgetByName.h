#pragma once
/// The widget (or other object) named `name` among `parent`'s descendants, for a test that
/// reaches into a panel or dialog whose form is its own. A missing or mistyped name stops the
/// test run at once with the name, instead of a crash on a null pointer further on.

#include <QObject>
#include <QString>

#include <memory>

template <typename T> T *widget(const QObject *parent, const char *name) {
  T *found = parent ? parent->findChild<T *>(QString::fromLatin1(name)) : nullptr;
  if (!found)
    qFatal("no %s named \"%s\" under %s", T::staticMetaObject.className(), name,
           parent ? qPrintable(parent->objectName()) : "(null)");
  return found;
}

template <typename T> T *widget(const QObject &parent, const char *name) {
  return widget<T>(&parent, name);
}

template <typename T, typename Parent>
T *widget(const std::unique_ptr<Parent> &parent, const char *name) {
  return widget<T>(parent.get(), name);
}
