// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/oem_text.h"

#include "common/oem_codec.h"

#include <QHash>
#include <cstring>

namespace {
// Where the converter's table for code page 437 differs from the one Windows uses for the OEM
// code page: Windows reads byte 0xE6 as the micro sign, the converter as the Greek letter mu
// and has no byte for the micro sign at all, so "µs" would be written as "?s".
constexpr char16_t kMicroSign = 0x00B5;
constexpr char kMicroSignIn437 = '\xE6';

bool isCodePage437(const QByteArray& codePage) {
    return codePage == "IBM437";
}

// One character in `codePage`, or "?" where the code page lacks it. Opening a
// converter costs far more than the conversion, so each character's bytes are kept per code page
// once found. A record file holds a few hundred characters, drawn from a handful of distinct ones.
QByteArray characterToOem(const QString& character, const QByteArray& codePage) {
    thread_local QHash<QByteArray, QHash<QString, QByteArray>> known;
    QHash<QString, QByteArray>& inCodePage = known[codePage];
    const auto found = inCodePage.constFind(character);
    if (found != inCodePage.constEnd())
        return *found;
    const QByteArray result = encodeOemCharacter(codePage, character).value_or(QByteArray("?"));
    inCodePage.insert(character, result);
    return result;
}
} // namespace

QByteArray oemCodePageForSystemLanguage(int systemLanguageId) {
    return systemLanguageId == 2052 ? QByteArray("GBK") : QByteArray("IBM437");
}

QByteArray oemCodePageForNumber(unsigned number) {
    switch (number) {
    case 437:
        return "IBM437";
    case 936:
        return "GBK";
    default:
        return "CP" + QByteArray::number(number);
    }
}

QByteArray toOem(const QString& text, const QByteArray& codePage) {
    QByteArray result;
    // Converted one character at a time so that a character the code page lacks becomes "?"
    // rather than the converter's own substitute byte.
    for (qsizetype index = 0; index < text.size();) {
        const qsizetype length =
            text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(index, length);
        if (isCodePage437(codePage) && character == QChar(kMicroSign)) {
            result += kMicroSignIn437;
            ++index;
            continue;
        }
        result += characterToOem(character, codePage);
        index += length;
    }
    return result;
}

QString fromOem(const QByteArray& bytes, const QByteArray& codePage) {
    QString text = decodeOem(codePage, bytes);
    if (isCodePage437(codePage)) {
        for (qsizetype index = 0; index < bytes.size() && index < text.size(); ++index) {
            if (bytes.at(index) == kMicroSignIn437)
                text[index] = QChar(kMicroSign);
        }
    }
    return text;
}

int wideToOem(const QString& text, const QByteArray& codePage, char* buffer, int size) {
    const QByteArray encoded = toOem(text, codePage);
    if (encoded.size() + 1 > size)
        return 0;
    std::memcpy(buffer, encoded.constData(), static_cast<size_t>(encoded.size()));
    buffer[encoded.size()] = '\0';
    return 1;
}
