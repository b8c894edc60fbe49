# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in Dutch; Modern UI brings the rest.

LangString SectionProgram ${LANG_DUTCH} "Tarrowby"
LangString SectionProgramDescription ${LANG_DUTCH} \
    "Het programma, met een item in het menu Start."
LangString SectionStartAtSignIn ${LANG_DUTCH} "Starten bij aanmelden"
LangString SectionStartAtSignInDescription ${LANG_DUTCH} \
    "Tarrowby bij elke aanmelding geminimaliseerd starten, zodat het aftellen op de taakbalk staat."
LangString ProgramRunning ${LANG_DUTCH} \
    "Tarrowby is actief. Sluit het af (Afsluiten in het venster) en kies Opnieuw."
LangString PreviousUninstallFailed ${LANG_DUTCH} \
    "De geïnstalleerde versie kon niet worden verwijderd."
!insertmacro VERSION_INFORMATION ${LANG_DUTCH} "Tarrowby Setup"
