# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in Japanese; Modern UI brings the rest.

LangString SectionProgram ${LANG_JAPANESE} "Tarrowby"
LangString SectionProgramDescription ${LANG_JAPANESE} \
    "プログラムと、スタート メニューの項目。"
LangString SectionStartAtSignIn ${LANG_JAPANESE} "サインイン時に起動"
LangString SectionStartAtSignInDescription ${LANG_JAPANESE} \
    "サインインするたびに Tarrowby を最小化して起動し、カウントダウンをタスク バーに表示します。"
LangString ProgramRunning ${LANG_JAPANESE} \
    "Tarrowby が実行中です。ウィンドウの [終了] で終了してから [再試行] を選んでください。"
LangString PreviousUninstallFailed ${LANG_JAPANESE} \
    "インストール済みのバージョンを削除できませんでした。"
!insertmacro VERSION_INFORMATION ${LANG_JAPANESE} "Tarrowby セットアップ"
