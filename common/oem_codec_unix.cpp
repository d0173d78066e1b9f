// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/oem_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

std::optional<QByteArray> encodeOemCharacter(const QByteArray& codePage, const QString& character) {
    // A converter's error flag stays set once raised (resetting its state does not clear it), so
    // each character gets fresh converters.
    QStringEncoder encoder(codePage.constData());
    QStringDecoder decoder(codePage.constData());
    const QByteArray encoded = encoder.encode(character);
    const QString back = decoder.decode(encoded);
    if (encoder.hasError() || back != character)
        return std::nullopt;
    return encoded;
}

QString decodeOem(const QByteArray& codePage, const QByteArray& bytes) {
    QStringDecoder decoder(codePage.constData());
    return decoder.decode(bytes);
}
