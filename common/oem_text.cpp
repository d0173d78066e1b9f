// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/oem_text.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

namespace {
// The code page of the texts in setup.dat and smtp.dat; start-up sets it from the system language.
QByteArray currentCodePage = "IBM437";

// Where the converter's table for code page 437 differs from the one Windows uses for the OEM
// code page: Windows reads byte 0xE6 as the micro sign, the converter as the Greek letter mu
// and has no byte for the micro sign at all, so "µs" would be written as "?s".
constexpr char16_t kMicroSign = 0x00B5;
constexpr char kMicroSignIn437 = '\xE6';

bool isCodePage437() {
    return currentCodePage == "IBM437";
}

// One character in the current code page, or "?" where the code page lacks it. A converter's
// error flag stays set once raised (resetting its state does not clear it), so each character
// gets fresh converters; opening them costs far more than the conversion, so each character's
// bytes are kept per code page once found. A record file holds a few hundred characters, drawn
// from a handful of distinct ones.
QByteArray characterToOem(const QString& character) {
    thread_local QHash<QByteArray, QHash<QString, QByteArray>> known;
    QHash<QString, QByteArray>& inCodePage = known[currentCodePage];
    const auto found = inCodePage.constFind(character);
    if (found != inCodePage.constEnd())
        return *found;
    QStringEncoder encoder(currentCodePage.constData());
    QStringDecoder decoder(currentCodePage.constData());
    const QByteArray encoded = encoder.encode(character);
    const QString back = decoder.decode(encoded);
    const QByteArray result =
        (!encoder.hasError() && back == character) ? encoded : QByteArray("?");
    inCodePage.insert(character, result);
    return result;
}
} // namespace

void setOemCodePage(const QByteArray& name) {
    currentCodePage = name;
}

QByteArray oemCodePage() {
    return currentCodePage;
}

QByteArray oemCodePageForSystemLanguage(int systemLanguageId) {
    return systemLanguageId == 2052 ? QByteArray("GBK") : QByteArray("IBM437");
}

QByteArray toOem(const QString& text) {
    QByteArray result;
    // Converted one character at a time so that a character the code page lacks becomes "?"
    // rather than the converter's own substitute byte.
    for (qsizetype index = 0; index < text.size();) {
        const qsizetype length =
            text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(index, length);
        if (isCodePage437() && character == QChar(kMicroSign)) {
            result += kMicroSignIn437;
            ++index;
            continue;
        }
        result += characterToOem(character);
        index += length;
    }
    return result;
}

QString fromOem(const QByteArray& bytes) {
    QStringDecoder decoder(currentCodePage.constData());
    QString text = decoder.decode(bytes);
    if (isCodePage437()) {
        for (qsizetype index = 0; index < bytes.size() && index < text.size(); ++index) {
            if (bytes.at(index) == kMicroSignIn437)
                text[index] = QChar(kMicroSign);
        }
    }
    return text;
}

int wideToOem(const QString& text, char* buffer, int size) {
    const QByteArray encoded = toOem(text);
    if (encoded.size() + 1 > size)
        return 0;
    std::memcpy(buffer, encoded.constData(), static_cast<size_t>(encoded.size()));
    buffer[encoded.size()] = '\0';
    return 1;
}
