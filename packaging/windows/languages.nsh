# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's languages. Each has two lines here: Modern UI's own texts for its pages, and our
# file in languages/ with the installer's texts, one LangString each. The installer starts in the
# user's display language where it has it, in English otherwise.
#
# To add a language: copy languages/english.nsh, translate its strings, write the language's
# constant in place of ${LANG_ENGLISH}, and add its two lines below. Modern UI names the
# program's other languages German, French, Spanish, Italian, Dutch, Polish, PortugueseBR,
# Russian, Ukrainian, Japanese, SimpChinese and Arabic (constants ${LANG_GERMAN} and so on).

!insertmacro MUI_LANGUAGE "English"
!include "languages/english.nsh"
