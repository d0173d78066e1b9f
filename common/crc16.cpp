// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/crc16.h"

#include <array>

namespace {
// Computes the checksum a byte at a time from a table built at compile time, where each entry
// holds the result of eight single-bit steps.
constexpr std::array<quint16, 256> makeTable() {
    std::array<quint16, 256> table{};
    for (unsigned index = 0; index < 256; ++index) {
        unsigned value = index << 8;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000) ? (value << 1) ^ 0x1021 : value << 1;
        // Bits shifted past bit 15 pile up in the wider `value` and are dropped here: entry 1 ends
        // as 0x11021 and is kept as 0x1021.
        table[index] = static_cast<quint16>(value);
    }
    return table;
}
constexpr auto kTable = makeTable();
} // namespace

quint16 crc16Xmodem(QByteArrayView bytes, quint16 start) {
    quint16 crc = start;
    for (const char byte : bytes) {
        const unsigned index = ((crc >> 8) ^ static_cast<uchar>(byte)) & 0xFF;
        crc = static_cast<quint16>((crc << 8) ^ kTable[index]);
    }
    return crc;
}

QString checksumText(quint16 checksum) {
    return QStringLiteral("0x") +
           QString::number(checksum, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}
