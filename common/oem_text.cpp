#include "common/oem_text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

namespace {
QByteArray g_codePage = "IBM437";
}

void setOemCodePage(const QByteArray& name) {
    g_codePage = name;
}

QByteArray oemCodePage() {
    return g_codePage;
}

QByteArray oemCodePageForSystemLanguage(int systemLanguageId) {
    return systemLanguageId == 2052 ? QByteArray("GBK") : QByteArray("IBM437");
}

QByteArray toOem(const QString& text) {
    QByteArray result;
    // Converted one character at a time so that a character the code page lacks becomes "?"
    // rather than the converter's own substitute byte. A converter's error flag stays set once
    // raised (resetting its state does not clear it), so each character gets fresh converters.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        QStringEncoder encoder(g_codePage.constData());
        QStringDecoder decoder(g_codePage.constData());
        const QByteArray encoded = encoder.encode(character);
        const QString back = decoder.decode(encoded);
        result += (!encoder.hasError() && back == character) ? encoded : QByteArray("?");
        i += length;
    }
    return result;
}

QString fromOem(const QByteArray& bytes) {
    QStringDecoder decoder(g_codePage.constData());
    return decoder.decode(bytes);
}

int WideToOem(const QString& text, char* buffer, int size) {
    const QByteArray encoded = toOem(text);
    if (encoded.size() + 1 > size)
        return 0;
    std::memcpy(buffer, encoded.constData(), static_cast<size_t>(encoded.size()));
    buffer[encoded.size()] = '\0';
    return 1;
}
