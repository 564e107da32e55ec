#pragma once
// The radio's 256-byte factory and dealer information block (radio addresses
// 0x7A00 to 0x7AFF) and its decoding into the EmbeddedInfo fields.

#include <QByteArray>
#include <QString>

constexpr int EmbeddedBlockSize = 256;

// Splits EmbeddedMessageBuffer (link/image.h) into the EmbeddedInfo fields
// (data/state.h), every field from its own bytes. Called after a successful
// embedded-message read, before the viewer opens.
void ParseEmbeddedInfo();
// The same from any block (a shorter block reads as zeros past its end).
void ParseEmbeddedInfo(const QByteArray& block);

// A text field of EmbeddedInfo as captions show it: its bytes in the radio's
// code page (GB18030, of which ASCII is a part), cut at the first NUL,
// trailing spaces removed.
QString EmbeddedFieldText(const QByteArray& raw);

// "V" & major & "." & minor with at least two digits: (1, 0) gives "V1.00".
QString FormatFirmwareVersion(quint8 major, quint8 minor);

// The bytes of a short code field (user code, area code): up to the first
// 0x00 or 0xFF byte, cut at a NUL and stripped of trailing spaces.
QByteArray EmbeddedByteText(const QByteArray& block, int offset, int length);

// The bytes of a text field as its fixed-width record field receives them:
// the field's bytes up to the first 0x00 (a 0xFF is kept), trailing spaces
// removed, then one NUL, which a text of the full width loses when stored.
QByteArray EmbeddedCodePageText(const QByteArray& block, int offset, int length);
