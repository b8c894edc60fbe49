# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in Russian; Modern UI brings the rest.

LangString SectionProgram ${LANG_RUSSIAN} "Tarrowby"
LangString SectionProgramDescription ${LANG_RUSSIAN} \
    "Программа и её ярлык в меню «Пуск»."
LangString SectionStartAtSignIn ${LANG_RUSSIAN} "Запускать при входе в систему"
LangString SectionStartAtSignInDescription ${LANG_RUSSIAN} \
    "Запускать Tarrowby свёрнутым при каждом входе в систему, чтобы обратный отсчёт был на панели задач."
LangString ProgramRunning ${LANG_RUSSIAN} \
    "Tarrowby запущен. Закройте его (кнопка «Выход» в его окне) и нажмите «Повторить»."
LangString PreviousUninstallFailed ${LANG_RUSSIAN} \
    "Не удалось удалить установленную версию."
!insertmacro VERSION_INFORMATION ${LANG_RUSSIAN} "Установка Tarrowby"
