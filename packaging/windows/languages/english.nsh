# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in English; Modern UI brings the rest.

LangString SectionProgram ${LANG_ENGLISH} "Tarrowby"
LangString SectionProgramDescription ${LANG_ENGLISH} \
    "The program, with an entry in the Start menu."
LangString SectionStartAtSignIn ${LANG_ENGLISH} "Start at sign-in"
LangString SectionStartAtSignInDescription ${LANG_ENGLISH} \
    "Start Tarrowby minimised whenever you sign in, so the countdown is on the task bar."
LangString ProgramRunning ${LANG_ENGLISH} \
    "Tarrowby is running. Quit it (Exit in its window) and choose Retry."
LangString PreviousUninstallFailed ${LANG_ENGLISH} \
    "The installed version could not be removed."
!insertmacro VERSION_INFORMATION ${LANG_ENGLISH} "Tarrowby Setup"
