# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in Polish; Modern UI brings the rest.

LangString SectionProgram ${LANG_POLISH} "Tarrowby"
LangString SectionProgramDescription ${LANG_POLISH} \
    "Program wraz ze skrótem w menu Start."
LangString SectionStartAtSignIn ${LANG_POLISH} "Uruchamiaj po zalogowaniu"
LangString SectionStartAtSignInDescription ${LANG_POLISH} \
    "Uruchamiaj Tarrowby zminimalizowany po każdym zalogowaniu, aby odliczanie było widoczne na pasku zadań."
LangString ProgramRunning ${LANG_POLISH} \
    "Tarrowby jest uruchomiony. Zamknij go (Zakończ w jego oknie) i wybierz Ponów próbę."
LangString PreviousUninstallFailed ${LANG_POLISH} \
    "Nie można usunąć zainstalowanej wersji."
!insertmacro VERSION_INFORMATION ${LANG_POLISH} "Instalator Tarrowby"
