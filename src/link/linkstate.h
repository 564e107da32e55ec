#pragma once
// Process-wide state of the radio link: the operation in progress, the state
// of its exchange, the block being transferred and what the radio told us.
// The session (link/session.h) keeps these up to date; the commands and the
// dialogs read them.

#include <QByteArray>
#include <QString>

// The radio operation in progress: 0 none, 1 read, 2 write, 3 embedded-message read.
extern int CommOperation;
// The exchange state: 0 idle, 1 "PROGRAM" sent, 2 identify sent, 3 password
// block or data blocks in progress, 45 restarting ("END" sent, "PROGRAM"
// follows), 69 ending ("END" sent after the last block).
extern int LinkState;
// Radio address of the block being transferred, and the last block address.
extern qint32 TransferAddress;
extern qint32 TransferEnd;
// Bytes per block of a read and of a write (16).
extern qint32 ReadBlockSize;
extern qint32 WriteBlockSize;
// Length of the reply the last new request expects (also the receive threshold).
extern int ExpectedReplyLength;
// How often the current request has been sent again (0 for a new request).
extern int ResendCount;
// The last frame built; a resend sends it unchanged.
extern QByteArray FrameBuffer;
// The percentage last shown by the progress dialog.
extern int ProgressPercent;
// The radio password the user typed last in the password dialog ("" at start).
extern QString EnteredPassWord;
// The band the radio reported in its identify reply, and its band text (empty
// when this build's band table has no such band).
extern int RadioBand;
extern QString RadioBandText;
// The serial port of the radio: a port name such as "ttyUSB0" or a device
// path such as "/dev/ttyUSB0"; empty when no port is chosen.
extern QString ComPortNumber;

// The operations of CommOperation.
enum CommOperationKind { CommNone = 0, CommRead = 1, CommWrite = 2, CommEmbeddedRead = 3 };
