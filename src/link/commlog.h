#pragma once
// The communication log: every frame sent to the radio and every block of
// bytes received from it, as hexadecimal text, one file per radio operation.
// It is on only while LogEnabled (data/state.h) is not 0; start-up sets it to
// 0 and nothing in the program sets it again, so only tests switch it on.
// With the log off every operation returns at once and creates nothing.
//
// File: in the program folder when that is writable, else in the user's
// configuration folder; named after the date, "2026-12-12.txt", or when that
// file exists "2026-12-12_9_5_7.txt" (time as h_m_s, replaced when it exists).
// Each entry is one line: the text in double quotation marks, then CR LF.

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Opens a new log file (StartSession). False when the file cannot be created.
bool OpenCommLog();
// One entry.
void WriteCommLogLine(const QString& text);
// One entry: the prefix, then each byte as a blank and two upper-case hex
// digits ("ToRadio: EE 01 02").
void WriteCommLogBytes(const QByteArray& bytes, const QString& prefix);
// Closes the log file (EndSession).
void CloseCommLog();
// The path of the open log file; "" when none is open.
QString CommLogPath();

// The two file names for a moment: the date alone and date plus time.
QString CommLogFileName(const QDateTime& when);
QString CommLogFallbackFileName(const QDateTime& when);
// Tests only: the clock the log reads (an invalid value: the real clock).
void SetCommLogClock(const QDateTime& when);
