/*
 * Turns the book array into its file bytes and back, and saves or loads those bytes through the
 * safe-file helpers.
 */
#include "data/bookfile.h"

#include "data/recordio.h"
#include "platform/safefile.h"

QByteArray BookToBytes(const CommBookArray& book)
{
    QByteArray out;
    out.reserve(BookFileSize);
    ByteWriter w(out);
    for (const CommBookEntry& e : book)
        WriteRecord(w, e);
    return out;
}

bool BookFromBytes(const QByteArray& bytes, CommBookArray& book)
{
    if (bytes.size() < BookFileSize)
        return false;
    // The entries are read into a copy first, and `book` changes only when the reader reports no
    // error, so a failed read leaves the caller's book as it was.
    CommBookArray read;
    ByteReader in(bytes.constData(), BookFileSize);
    for (CommBookEntry& e : read)
        ReadRecord(in, e);
    if (!in.ok())
        return false;
    book = read;
    return true;
}

bool SaveBookFile(const QString& path, const CommBookArray& book)
{
    return SaveFileSafely(path, BookToBytes(book));
}

bool LoadBookFile(const QString& path, CommBookArray& book)
{
    const std::optional<QByteArray> bytes = ReadRegularFile(path, BookFileSize);
    return bytes && BookFromBytes(*bytes, book);
}
