// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Helpers shared by the fuzz targets: turning raw bytes into the program's inputs, and failing
// loudly (abort, so libFuzzer keeps the input) when a property does not hold.

#include <QList>
#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tarrowby::fuzz {

// Every locale Qt knows, so that month names in all scripts and lengths are tried.
inline const QList<QLocale>& allLocales()
{
    static const QList<QLocale> locales = [] {
        QList<QLocale> found = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                        QLocale::AnyTerritory);
        found.prepend(QLocale(QLocale::English, QLocale::UnitedStates));
        return found;
    }();
    return locales;
}

// Takes two bytes from the front of the input, when there are two, and picks a locale by them.
inline QLocale takeLocale(const std::uint8_t*& data, std::size_t& size)
{
    if (size < 2)
        return allLocales().front();
    const unsigned index = unsigned(data[0]) << 8 | data[1];
    data += 2;
    size -= 2;
    return allLocales().at(qsizetype(index % unsigned(allLocales().size())));
}

// Qt warns on every malformed file it is handed; for a fuzzer that is most inputs, and printing
// them costs more than the run. Fatal messages still end the run.
inline void silenceQtWarnings()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
            std::abort();
        }
    });
}

[[noreturn]] inline void fail(const char* property, const QString& detail)
{
    std::fprintf(stderr, "fuzz property broken: %s\n  %s\n", property, qUtf8Printable(detail));
    std::abort();
}

} // namespace tarrowby::fuzz
