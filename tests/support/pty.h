#pragma once
// A pseudo-terminal for the port tests: a character device that exists but
// that the system's port list never shows. path() is empty when none could be
// opened.

#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

class Pty {
public:
    Pty()
    {
        fd_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        // Not handed to child processes: one that held it would keep the
        // terminal from going away when close() is called.
        if (fd_ >= 0 && ::fcntl(fd_, F_SETFD, FD_CLOEXEC) == 0 && ::grantpt(fd_) == 0 && ::unlockpt(fd_) == 0)
            path_ = QString::fromLocal8Bit(::ptsname(fd_));
    }
    ~Pty() { close(); }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    // The terminal goes away: its path no longer names a device.
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    QString path() const { return path_; }

private:
    int fd_ = -1;
    QString path_;
};
