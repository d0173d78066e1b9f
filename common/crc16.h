// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// CRC-16/XMODEM (polynomial 0x1021, no reflection, no final XOR), the checksum of every camera
// file. `start` is the checksum of the bytes before these, so a file may be checksummed in
// pieces; a whole file starts from 0.
quint16 crc16Xmodem(QByteArrayView bytes, quint16 start = 0);

// A checksum as reasons for refusing a file show it: "0x1A2B".
QString checksumText(quint16 checksum);
