// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// A message the user sees, in any of the 15 interface languages. It is kept as its text-table
// key and its arguments, and becomes words only when shown, so the same refusal reads in German
// in a German window and in English on the command line.
//
// A new message is one row in the table its key names (res/texts/<table>.tsv, all 15 languages,
// %1, %2 ... where the arguments go) and one line of code:
//
//     return Message("mms.phone_length", limit);
//
// An argument is a number, a text that is the same in every language (a folder, a value the
// user typed, the system's own words), or another Message, which is put in in the same
// language: Message("files.write_failed", shown, describeSystemError(error)).
class Message {
  public:
    Message() = default;

    template <typename... Arguments>
    explicit Message(const char* key, const Arguments&... arguments)
        : m_key(QString::fromLatin1(key)) {
        (m_arguments.push_back(argument(arguments)), ...);
    }

    // A text that is the same in every language.
    static Message verbatim(const QString& text);

    QString forLanguage(int language) const;
    // The command line speaks English whatever the desktop's language: scripts read it.
    QString english() const;

    const QString& key() const { return m_key; }
    bool operator==(const Message&) const = default;

  private:
    static Message argument(const Message& message) { return message; }
    static Message argument(const QString& text) { return verbatim(text); }
    static Message argument(int number) { return verbatim(QString::number(number)); }
    static Message argument(qint64 number) { return verbatim(QString::number(number)); }
    // A bare C string is ambiguous (a key or a text?): say which with Message() or verbatim().
    static Message argument(const char*) = delete;

    QString m_key;  // empty for a verbatim text
    QString m_text; // the verbatim text
    std::vector<Message> m_arguments;
};

// Fills %1, %2 ... of `pattern` with `arguments` in one pass, so that an argument holding "%1"
// (a folder named so) stays as it is.
QString fillArguments(const QString& pattern, const QStringList& arguments);

Message rangeMessage(int min, int max);
