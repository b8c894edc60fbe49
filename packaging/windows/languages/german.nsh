# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in German; Modern UI brings the rest.

LangString SectionProgram ${LANG_GERMAN} "Tarrowby"
LangString SectionProgramDescription ${LANG_GERMAN} \
    "Das Programm, mit einem Eintrag im Startmenü."
LangString SectionStartAtSignIn ${LANG_GERMAN} "Bei der Anmeldung starten"
LangString SectionStartAtSignInDescription ${LANG_GERMAN} \
    "Tarrowby bei jeder Anmeldung minimiert starten, damit der Countdown in der Taskleiste steht."
LangString ProgramRunning ${LANG_GERMAN} \
    "Tarrowby läuft. Beenden Sie es (Beenden in seinem Fenster) und wählen Sie Wiederholen."
LangString PreviousUninstallFailed ${LANG_GERMAN} \
    "Die installierte Version konnte nicht entfernt werden."
!insertmacro VERSION_INFORMATION ${LANG_GERMAN} "Tarrowby Setup"
