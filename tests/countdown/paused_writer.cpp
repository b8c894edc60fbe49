// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// Writes one signature line the way the program does, and can stop midway, so that a test can
// show another copy of the program a writer that is busy:
//
//     paused_writer [--pause] <file> <line>
//
// Prints "pid <id>" (the id this process has in its own namespace) first. With --pause, when the
// writer first writes bytes to a file it prints "writing <path of that file>" and waits for a
// line on its standard input before it goes on. Prints "done" and exits 0 once the line is in
// place, or prints the reason and exits 1.
//
// It is linked with --wrap=write, so that the program's own code reaches __wrap_write below for
// every write(2) it makes; Qt and the C library are untouched.

#include "countdown/signature_file_writer.h"

#include <QCoreApplication>
#include <QFile>

#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

extern "C" ssize_t __real_write(int fd, const void* data, size_t size);

namespace {

bool g_pause = false;

bool isPlainFile(int fd)
{
    struct stat info = {};
    return fd > STDERR_FILENO && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

extern "C" ssize_t __wrap_write(int fd, const void* data, size_t size)
{
    if (g_pause && isPlainFile(fd)) {
        g_pause = false;
        char path[PATH_MAX] = {};
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        if (::readlink(link.constData(), path, sizeof path - 1) < 0)
            std::strcpy(path, "(unknown)");
        std::printf("writing %s\n", path);
        std::fflush(stdout);
        char answer[16];
        if (!std::fgets(answer, sizeof answer, stdin))
            return -1;
    }
    return __real_write(fd, data, size);
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    g_pause = !arguments.isEmpty() && arguments.first() == QLatin1String("--pause");
    if (g_pause)
        arguments.removeFirst();
    if (arguments.size() != 2) {
        std::fputs("usage: paused_writer [--pause] <file> <line>\n", stderr);
        return 2;
    }
    std::printf("pid %lld\n", static_cast<long long>(::getpid()));
    std::fflush(stdout);

    tarrowby::SignatureFileWriter writer;
    const bool written = writer.write(arguments.at(0), arguments.at(1));
    std::printf("%s\n", written ? "done" : qPrintable(writer.failure()));
    return written ? 0 : 1;
}
