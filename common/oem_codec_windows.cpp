// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/oem_codec.h"

#include <windows.h>

namespace {
// The Windows number of a code page the program names; names of the form "CP850" or "IBM850"
// give their number.
UINT codePageNumber(const QByteArray& codePage) {
    if (codePage == "GBK")
        return 936;
    for (const char* prefix : {"IBM", "CP"}) {
        if (codePage.startsWith(prefix)) {
            bool valid = false;
            const uint number = codePage.mid(qstrlen(prefix)).toUInt(&valid);
            if (valid)
                return number;
        }
    }
    return GetOEMCP();
}

LPCWCH wide(const QString& text) {
    return reinterpret_cast<LPCWCH>(text.utf16());
}

QString toWide(UINT codePage, const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.constData(), size, nullptr, 0);
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(codePage, 0, bytes.constData(), size, reinterpret_cast<LPWSTR>(text.data()),
                        length);
    return text;
}
} // namespace

std::optional<QByteArray> encodeOemCharacter(const QByteArray& codePage, const QString& character) {
    const UINT number = codePageNumber(codePage);
    const int size = static_cast<int>(character.size());
    // Without best fit, a character the code page lacks is reported rather than replaced by a
    // look-alike ("é" by "e").
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(number, WC_NO_BEST_FIT_CHARS, wide(character), size,
                                           nullptr, 0, nullptr, &usedDefault);
    if (length <= 0 || usedDefault)
        return std::nullopt;
    QByteArray encoded(length, Qt::Uninitialized);
    WideCharToMultiByte(number, WC_NO_BEST_FIT_CHARS, wide(character), size, encoded.data(), length,
                        nullptr, &usedDefault);
    if (usedDefault || toWide(number, encoded) != character)
        return std::nullopt;
    return encoded;
}

QString decodeOem(const QByteArray& codePage, const QByteArray& bytes) {
    return toWide(codePageNumber(codePage), bytes);
}
