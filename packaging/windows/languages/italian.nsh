# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in Italian; Modern UI brings the rest.

LangString SectionProgram ${LANG_ITALIAN} "Tarrowby"
LangString SectionProgramDescription ${LANG_ITALIAN} \
    "Il programma, con una voce nel menu Start."
LangString SectionStartAtSignIn ${LANG_ITALIAN} "Avvia all'accesso"
LangString SectionStartAtSignInDescription ${LANG_ITALIAN} \
    "Avvia Tarrowby ridotto a icona a ogni accesso, così il conto alla rovescia è sulla barra delle applicazioni."
LangString ProgramRunning ${LANG_ITALIAN} \
    "Tarrowby è in esecuzione. Chiudilo (Esci nella sua finestra) e scegli Riprova."
LangString PreviousUninstallFailed ${LANG_ITALIAN} \
    "Impossibile rimuovere la versione installata."
!insertmacro VERSION_INFORMATION ${LANG_ITALIAN} "Installazione di Tarrowby"
