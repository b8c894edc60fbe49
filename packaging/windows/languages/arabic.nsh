# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in Arabic; Modern UI brings the rest.

LangString SectionProgram ${LANG_ARABIC} "Tarrowby"
LangString SectionProgramDescription ${LANG_ARABIC} \
    "البرنامج، مع عنصر في قائمة ابدأ."
LangString SectionStartAtSignIn ${LANG_ARABIC} "البدء عند تسجيل الدخول"
LangString SectionStartAtSignInDescription ${LANG_ARABIC} \
    "تشغيل Tarrowby مصغرًا عند كل تسجيل دخول، ليظهر العد التنازلي على شريط المهام."
LangString ProgramRunning ${LANG_ARABIC} \
    "Tarrowby قيد التشغيل. أغلقه (خروج في نافذته) ثم اختر إعادة المحاولة."
LangString PreviousUninstallFailed ${LANG_ARABIC} \
    "تعذرت إزالة الإصدار المثبت."
!insertmacro VERSION_INFORMATION ${LANG_ARABIC} "إعداد Tarrowby"
