// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// Holds a file open for reading the way many Windows programs do, sharing reading and writing
// but not deletion, until its standard input ends:
//
//     file_holder <file>
//
// Prints "held" once the file is open; exits 1 when it cannot open it.

#include <cstdio>
#include <cwchar>

#include <windows.h>

#include <shellapi.h>

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2) {
        std::fputs("usage: file_holder <file>\n", stderr);
        return 2;
    }
    const HANDLE file = CreateFileW(arguments[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file: error %lu\n", GetLastError());
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    char buffer[64];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
    }
    CloseHandle(file);
    LocalFree(arguments);
    return 0;
}
