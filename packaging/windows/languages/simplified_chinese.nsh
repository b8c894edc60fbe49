# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in Simplified Chinese; Modern UI brings the rest.

LangString SectionProgram ${LANG_SIMPCHINESE} "Tarrowby"
LangString SectionProgramDescription ${LANG_SIMPCHINESE} \
    "程序及其“开始”菜单项。"
LangString SectionStartAtSignIn ${LANG_SIMPCHINESE} "登录时启动"
LangString SectionStartAtSignInDescription ${LANG_SIMPCHINESE} \
    "每次登录时以最小化方式启动 Tarrowby，让倒计时显示在任务栏上。"
LangString ProgramRunning ${LANG_SIMPCHINESE} \
    "Tarrowby 正在运行。请先退出它（点击其窗口中的“退出”），然后选择“重试”。"
LangString PreviousUninstallFailed ${LANG_SIMPCHINESE} \
    "无法删除已安装的版本。"
!insertmacro VERSION_INFORMATION ${LANG_SIMPCHINESE} "Tarrowby 安装程序"
