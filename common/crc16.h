#pragma once

#include <QtGlobal>

// CRC-16/XMODEM shared by every file writer. The register is process-wide and never masked;
// only its low 16 bits are the checksum. Callers set g_wCrc to 0 before a file's first call.
extern quint32 g_wCrc;

quint32 Crc16(const uchar* data, qsizetype count);
