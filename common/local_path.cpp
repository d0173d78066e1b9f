// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/local_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

LocalPath::LocalPath(const QString& text) : m_text(text), m_bytes(QFile::encodeName(text)) {}

LocalPath LocalPath::fromSystemBytes(const QByteArray& bytes) {
    return LocalPath(QFile::decodeName(bytes), bytes);
}

QString LocalPath::shown() const {
    return QDir::toNativeSeparators(m_text);
}

LocalPath LocalPath::child(const QString& name) const {
    QByteArray bytes = m_bytes;
    // An empty folder gets no slash, so its child "a" stays the relative "a" instead of becoming
    // "/a" in the root.
    if (!bytes.isEmpty() && !bytes.endsWith('/'))
        bytes += '/';
    // The folder's bytes are carried over rather than encoded again from the text, which might not
    // give back the same bytes.
    return LocalPath(QDir(m_text).filePath(name), bytes + QFile::encodeName(name));
}

QString LocalPath::fileName() const {
    return QFileInfo(m_text).fileName();
}

LocalPath LocalPath::parent() const {
    const QString folder = QFileInfo(m_text).path();
    const qsizetype slash = m_bytes.lastIndexOf('/');
    if (slash < 0)
        return LocalPath(folder, QByteArrayLiteral("."));
    // For "/setup.dat" the slash is at 0, where left(0) would give empty bytes instead of the
    // root.
    return LocalPath(folder, slash == 0 ? QByteArrayLiteral("/") : m_bytes.left(slash));
}
