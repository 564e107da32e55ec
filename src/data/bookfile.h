#pragma once
// The communication book file (*.cb): the 128 book entries in order, 14
// bytes each (a 16-bit little-endian index, then the call ID and the name as
// their raw bytes), 1,792 bytes in all: the same bytes as the book in a data
// file.

#include "data/records.h"

#include <QByteArray>
#include <QString>
#include <array>

using CommBookArray = std::array<CommBookEntry, CommBookSize>;

constexpr int BookFileSize = CommBookSize * CommBookEntry::FileSize;

QByteArray BookToBytes(const CommBookArray& book);
// Reads the book from the first 1,792 bytes; false, with `book` untouched,
// when there are fewer.
bool BookFromBytes(const QByteArray& bytes, CommBookArray& book);

// Writes exactly the book's 1,792 bytes through the safe save: the file is
// replaced whole or, on failure (false), left as it was.
bool SaveBookFile(const QString& path, const CommBookArray& book);
// Reads a regular file of at least 1,792 bytes (a longer file gives its first
// 1,792); false, with `book` untouched, for a missing, unreadable or shorter
// file. Never creates a file.
bool LoadBookFile(const QString& path, CommBookArray& book);
