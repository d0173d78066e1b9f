#include "common/crc16.h"

#include <array>

quint32 g_wCrc = 0;

namespace {
constexpr std::array<quint16, 256> makeTable() {
    std::array<quint16, 256> table{};
    for (unsigned index = 0; index < 256; ++index) {
        unsigned value = index << 8;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000) ? (value << 1) ^ 0x1021 : value << 1;
        table[index] = static_cast<quint16>(value);
    }
    return table;
}
constexpr auto kTable = makeTable();
} // namespace

quint32 Crc16(const uchar* data, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i) {
        const unsigned index = ((g_wCrc >> 8) & 0xFF) ^ data[i];
        g_wCrc = (g_wCrc << 8) ^ kTable[index];
    }
    return g_wCrc;
}
