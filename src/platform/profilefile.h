#pragma once
// Reading and writing "profile" files (INI-style: [section] lines and
// key=value lines) the way the program's settings and language files expect:
// - section and key names match without regard to case; the first match wins;
// - a value is trimmed of blanks and, when it stands in matching quotes, of them;
// - nothing else is interpreted: no escapes, no list splitting, so a value may
//   hold ",", ";" or "=";
// - a missing file, section or key gives the default;
// - writing replaces one key in place (or appends it, or the section) and keeps
//   every other line, comment and line ending of the file.
// Files are read as UTF-8, only when they are regular files of at most
// MaxSettingsFileBytes (a FIFO, a device or a larger file gives the default,
// without blocking and without being read, and is never rewritten). Each file
// is parsed once and kept until it changes on disk, so a lookup costs no file
// read. A write holds a lock file ("<name>.lock" beside it) around its
// read-change-write, so two programs writing the same file keep each other's
// keys, and saves the file through SaveFileSafely. A lock path that holds
// anything but a lock file fails the write at once; a lock another program
// keeps fails it after about a second.

#include <QList>
#include <QString>

#include <utility>

namespace Profile {

// The value of `key` in `section`, at most bufferSize - 1 characters (the
// buffer size the caller would pass to the platform call), or `def`.
QString readString(const QString& path, const QString& section, const QString& key,
                   const QString& def = QString(), int bufferSize = 256);

// Sets `key` in `section` to `value`, creating the file or the section when
// missing. Returns false when the file cannot be written (or is not a regular
// file of a settings file's size, or its lock cannot be taken within about a
// second); the old file then stays as it was.
bool writeString(const QString& path, const QString& section, const QString& key,
                 const QString& value);

// Several keys of one section in one write (one lock, one save), in order,
// as writeString would set them one by one.
using KeyValues = QList<std::pair<QString, QString>>;
bool writeStrings(const QString& path, const QString& section, const KeyValues& values);

}  // namespace Profile
