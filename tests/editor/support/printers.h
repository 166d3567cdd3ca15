// GoogleTest, taught to print Qt's strings as text.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <gmock/gmock.h>

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the global
// namespace, beside Qt's types, and not move into ours.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}
