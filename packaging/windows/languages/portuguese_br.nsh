# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in Brazilian Portuguese; Modern UI brings the rest.

LangString SectionProgram ${LANG_PORTUGUESEBR} "Tarrowby"
LangString SectionProgramDescription ${LANG_PORTUGUESEBR} \
    "O programa, com um atalho no menu Iniciar."
LangString SectionStartAtSignIn ${LANG_PORTUGUESEBR} "Iniciar ao entrar"
LangString SectionStartAtSignInDescription ${LANG_PORTUGUESEBR} \
    "Iniciar o Tarrowby minimizado sempre que você entrar, para que a contagem regressiva fique na barra de tarefas."
LangString ProgramRunning ${LANG_PORTUGUESEBR} \
    "O Tarrowby está em execução. Feche-o (Sair na janela dele) e escolha Tentar novamente."
LangString PreviousUninstallFailed ${LANG_PORTUGUESEBR} \
    "Não foi possível remover a versão instalada."
!insertmacro VERSION_INFORMATION ${LANG_PORTUGUESEBR} "Instalação do Tarrowby"
