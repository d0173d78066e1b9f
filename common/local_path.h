// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A path as the user named it. Messages show its text; the file system gets its bytes, which on
// Unix need not be valid text: a folder named in Latin-1 on a UTF-8 system, given on the command
// line, is still reached byte for byte instead of through a mangled decoding. On Windows paths
// are text throughout and the bytes are not used.
class LocalPath {
  public:
    LocalPath() = default;
    // A path typed or chosen in a window: its bytes are the system's encoding of the text.
    LocalPath(const QString& text);
    // A path from the command line: `bytes` as the system passed them, `text` their decoding.
    static LocalPath fromSystemBytes(const QByteArray& bytes);

    bool isBlank() const { return m_text.trimmed().isEmpty(); }
    const QString& text() const { return m_text; }
    const QByteArray& bytes() const { return m_bytes; }
    // The text with the platform's separators, for messages.
    QString shown() const;

    // The entry `name` inside this folder.
    LocalPath child(const QString& name) const;
    // The last part of the path ("setup.dat" of "/media/card/setup.dat").
    QString fileName() const;
    // The folder the path is in ("/media/card" of "/media/card/setup.dat").
    LocalPath parent() const;

  private:
    LocalPath(const QString& text, const QByteArray& bytes) : m_text(text), m_bytes(bytes) {}

    QString m_text;
    QByteArray m_bytes;
};
