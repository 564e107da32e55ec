#pragma once
// A text field of exactly N characters, held as N raw bytes (one byte per
// character, as the data files and the radio keep it). Assigning a shorter
// value pads it with spaces on the right; a longer value is cut to N.
// Characters map to bytes one to one (Latin-1), so every byte read from a
// file comes back unchanged when it is written again.

#include <QByteArray>
#include <QString>
#include <array>
#include <algorithm>

template <int N>
class FixedText {
public:
    static constexpr int Size = N;

    // A fresh field holds N NUL bytes, like any record field before start-up.
    FixedText() { bytes_.fill('\0'); }
    FixedText(const QString& s) { assign(s); }            // NOLINT: implicit on purpose
    FixedText(const QByteArray& b) { assign(b); }         // NOLINT
    FixedText(const char* s) { assign(QByteArray(s)); }   // NOLINT

    FixedText& operator=(const QString& s) { assign(s); return *this; }
    FixedText& operator=(const QByteArray& b) { assign(b); return *this; }
    FixedText& operator=(const char* s) { assign(QByteArray(s)); return *this; }

    // Pads with spaces or cuts to N bytes.
    void assign(const QByteArray& b)
    {
        const int n = b.size() < N ? int(b.size()) : N;
        auto rest = std::copy_n(b.cbegin(), n, bytes_.begin());
        std::fill(rest, bytes_.end(), ' ');
    }
    void assign(const QString& s) { assign(s.toLatin1()); }

    // The "NUL-padded empty" value: one NUL, then spaces. Reads back empty.
    void setNulEmpty() { assign(QByteArray(1, '\0')); }
    static FixedText nulEmpty() { FixedText t; t.setNulEmpty(); return t; }

    // All N characters, untrimmed.
    QString text() const { return QString::fromLatin1(bytes_.data(), N); }
    QByteArray raw() const { return QByteArray(bytes_.data(), N); }

    char* data() { return bytes_.data(); }
    const char* data() const { return bytes_.data(); }
    char& operator[](int i) { return bytes_[size_t(i)]; }
    char operator[](int i) const { return bytes_[size_t(i)]; }
    static constexpr int size() { return N; }

    bool operator==(const FixedText& o) const { return bytes_ == o.bytes_; }
    bool operator!=(const FixedText& o) const { return bytes_ != o.bytes_; }

private:
    std::array<char, N> bytes_;
};
