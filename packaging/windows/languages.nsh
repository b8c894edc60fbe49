# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's languages. Each has two lines here: Modern UI's own texts for its pages, and our
# file in languages/ with the installer's texts, one LangString each. The installer starts in the
# user's display language where it has it, in English otherwise.
#
# English comes first: it is the one used where the user's language is not here. These are the
# program's own languages. To add one: copy languages/english.nsh, translate its strings, write
# the language's constant in place of ${LANG_ENGLISH}, and add its two lines below under Modern
# UI's name for it. makensis runs with -WX, so a string missing in any language stops the build.
# The files are UTF-8 (makensis -INPUTCHARSET UTF8).

!insertmacro MUI_LANGUAGE "English"
!include "languages/english.nsh"
!insertmacro MUI_LANGUAGE "German"
!include "languages/german.nsh"
!insertmacro MUI_LANGUAGE "French"
!include "languages/french.nsh"
!insertmacro MUI_LANGUAGE "Spanish"
!include "languages/spanish.nsh"
!insertmacro MUI_LANGUAGE "Italian"
!include "languages/italian.nsh"
!insertmacro MUI_LANGUAGE "Dutch"
!include "languages/dutch.nsh"
!insertmacro MUI_LANGUAGE "Polish"
!include "languages/polish.nsh"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!include "languages/portuguese_br.nsh"
!insertmacro MUI_LANGUAGE "Russian"
!include "languages/russian.nsh"
!insertmacro MUI_LANGUAGE "Ukrainian"
!include "languages/ukrainian.nsh"
!insertmacro MUI_LANGUAGE "Japanese"
!include "languages/japanese.nsh"
!insertmacro MUI_LANGUAGE "SimpChinese"
!include "languages/simplified_chinese.nsh"
!insertmacro MUI_LANGUAGE "Arabic"
!include "languages/arabic.nsh"
