/*
 * Defines the link's shared state with its start values: no operation, idle exchange, 16-byte read
 * and write blocks.
 */
#include "link/linkstate.h"

int CommOperation = 0;
int LinkState = 0;
qint32 TransferAddress = 0;
qint32 TransferEnd = 0;
qint32 ReadBlockSize = 16;
qint32 WriteBlockSize = 16;
int ExpectedReplyLength = 0;
int ResendCount = 0;
QByteArray FrameBuffer;
int ProgressPercent = 0;
QString EnteredPassWord;
int RadioBand = 0;
QString RadioBandText;
QString ComPortNumber;
