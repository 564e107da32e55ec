#pragma once
// The one way the program writes and reads its files.
//
// Saving goes through a uniquely named temporary file in the target's folder
// (".<name>.tmp-<random>", the name cut short where the whole would pass the
// folder's longest name, so any name the folder takes can be saved):
// every write is checked, the bytes are flushed to the disk and the file is
// closed with its result checked before the temporary is renamed over the
// target. Any failure (a full disk, a read-only folder, a lost device) removes
// the temporary, leaves the old file byte for byte and reports false, so a
// failed save is never mistaken for a good one.
//
// Reading only ever opens a regular file (or a symlink to one): a FIFO, a
// device or a folder is refused at once instead of blocking the program.

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces the file at `path` with `bytes`, or leaves it untouched and returns
// false. An existing file keeps its permission bits. A symlink at `path` to
// an existing file is written through (the link stays, the file it points at
// is replaced); a dangling one is replaced by the new file.
bool SaveFileSafely(const QString& path, const QByteArray& bytes);

// True when something stands at `path`: a file of any kind, or a symlink,
// a dangling one included (the link itself is not followed).
bool PathExists(const QString& path);

// True only for an existing regular file or a symlink to one. Never opens it.
bool IsRegularFile(const QString& path);

// The largest settings or language file the program reads. Real ones hold a
// few kilobytes, a language file at most about a megabyte; a larger one is
// damaged and is refused without being read (and so never rewritten).
inline constexpr qint64 MaxSettingsFileBytes = 16 * 1024 * 1024;

// The whole file when `path` is a regular file of at most MaxSettingsFileBytes
// that can be read; std::nullopt otherwise, a larger file unread.
std::optional<QByteArray> ReadSettingsFile(const QString& path);

// The whole file, or its first `maxBytes` bytes when maxBytes >= 0, when
// `path` is a regular file that can be read; std::nullopt otherwise. Never
// blocks on a FIFO or a device.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes = -1);
