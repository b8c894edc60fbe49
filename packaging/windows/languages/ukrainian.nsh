# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in Ukrainian; Modern UI brings the rest.

LangString SectionProgram ${LANG_UKRAINIAN} "Tarrowby"
LangString SectionProgramDescription ${LANG_UKRAINIAN} \
    "Програма та її ярлик у меню «Пуск»."
LangString SectionStartAtSignIn ${LANG_UKRAINIAN} "Запускати під час входу"
LangString SectionStartAtSignInDescription ${LANG_UKRAINIAN} \
    "Запускати Tarrowby згорнутим під час кожного входу, щоб зворотний відлік був на панелі завдань."
LangString ProgramRunning ${LANG_UKRAINIAN} \
    "Tarrowby запущено. Закрийте його (кнопка «Вийти» в його вікні) і натисніть «Повторити»."
LangString PreviousUninstallFailed ${LANG_UKRAINIAN} \
    "Не вдалося видалити встановлену версію."
!insertmacro VERSION_INFORMATION ${LANG_UKRAINIAN} "Встановлення Tarrowby"
