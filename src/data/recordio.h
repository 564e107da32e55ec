#pragma once
// Byte-exact reading and writing of the radio data records as a data file
// holds them: packed, field by field in record order, numbers little-endian,
// text fields as their raw bytes, 2-tone words in their stored byte order.

#include "data/records.h"

#include <QByteArray>

// Appends fields to a byte buffer.
class ByteWriter {
public:
    explicit ByteWriter(QByteArray& out) : out_(out) {}
    void u8(quint8 v) { out_.append(char(v)); }
    void i16(qint16 v)
    {
        const quint16 u = quint16(v);
        out_.append(char(u & 0xFF));
        out_.append(char(u >> 8));
    }
    void i32(qint32 v)
    {
        const quint32 u = quint32(v);
        for (int s = 0; s < 32; s += 8)
            out_.append(char((u >> s) & 0xFF));
    }
    void pair(const BytePair& p) { u8(p[0]); u8(p[1]); }
    template <int N>
    void text(const FixedText<N>& t) { out_.append(t.data(), N); }

    // One field, its width taken from its type.
    void field(quint8 v) { u8(v); }
    void field(qint16 v) { i16(v); }
    void field(qint32 v) { i32(v); }
    void field(const BytePair& p) { pair(p); }
    template <int N>
    void field(const FixedText<N>& t) { text(t); }

private:
    QByteArray& out_;
};

// Reads fields from a byte buffer. Reading past the end yields zeros and
// clears ok(); callers check ok() once at the end.
class ByteReader {
public:
    ByteReader(const char* data, qsizetype size) : p_(data), size_(size) {}
    explicit ByteReader(const QByteArray& in) : ByteReader(in.constData(), in.size()) {}

    quint8 u8() { return take(1) ? quint8(p_[pos_ - 1]) : 0; }
    qint16 i16()
    {
        if (!take(2))
            return 0;
        const auto* b = reinterpret_cast<const unsigned char*>(p_ + pos_ - 2);
        return qint16(quint16(b[0] | (b[1] << 8)));
    }
    qint32 i32()
    {
        if (!take(4))
            return 0;
        const auto* b = reinterpret_cast<const unsigned char*>(p_ + pos_ - 4);
        return qint32(quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24);
    }
    void pair(BytePair& p) { p[0] = u8(); p[1] = u8(); }
    template <int N>
    void text(FixedText<N>& t)
    {
        if (take(N))
            t.assign(QByteArray(p_ + pos_ - N, N));
        else
            t = FixedText<N>();
    }

    // One field, its width taken from its type.
    void field(quint8& v) { v = u8(); }
    void field(qint16& v) { v = i16(); }
    void field(qint32& v) { v = i32(); }
    void field(BytePair& p) { pair(p); }
    template <int N>
    void field(FixedText<N>& t) { text(t); }

    bool ok() const { return ok_; }
    qsizetype pos() const { return pos_; }

private:
    bool take(qsizetype n)
    {
        if (!ok_ || pos_ + n > size_) {
            ok_ = false;
            return false;
        }
        pos_ += n;
        return true;
    }
    const char* p_;
    qsizetype size_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

// Field-by-field writers and readers, one pair per record type.
// The record types a data file holds, listed once: X(Type) for each.
#define ZR_FILE_RECORDS(X)                                                                \
    X(DtmfCodeEntry) X(DtmfShortCodeEntry) X(DtmfRecord) X(TwoToneEntry) X(TwoToneRecord) \
    X(InfoCodeRecord) X(FiveToneEntry) X(FiveToneRecord) X(OptionRecord) X(ScanRecord)     \
    X(AlertRecord) X(SignallingRecord) X(FmChannelRecord) X(CommBookEntry)                 \
    X(RogerBeepTone) X(RogerBeepPattern) X(RadioDataRecord) X(ChannelRecord)

#define ZR_DECLARE_RECORD_IO(Type)                  \
    void WriteRecord(ByteWriter& w, const Type& r); \
    void ReadRecord(ByteReader& in, Type& r);
ZR_FILE_RECORDS(ZR_DECLARE_RECORD_IO)
#undef ZR_DECLARE_RECORD_IO

// The record's bytes as a data file holds them (Type::FileSize bytes).
template <class Type>
QByteArray RecordToBytes(const Type& r)
{
    QByteArray out;
    out.reserve(Type::FileSize);
    ByteWriter w(out);
    WriteRecord(w, r);
    return out;
}

// Reads a record from exactly Type::FileSize bytes; false (record untouched)
// for any other size.
template <class Type>
bool RecordFromBytes(const QByteArray& bytes, Type& r)
{
    if (bytes.size() != Type::FileSize)
        return false;
    Type tmp;
    ByteReader in(bytes);
    ReadRecord(in, tmp);
    if (!in.ok())
        return false;
    r = tmp;
    return true;
}

// A whole data file image: the radio data, then the 513 channel records.
QByteArray DataFileBytes(const RadioDataRecord& data, const ChannelTableArray& channels);
// Splits a data file image; false (nothing written) unless it is exactly
// DataFileSize bytes.
bool ParseDataFileBytes(const QByteArray& bytes, RadioDataRecord& data, ChannelTableArray& channels);
