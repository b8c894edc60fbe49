# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in Spanish; Modern UI brings the rest.

LangString SectionProgram ${LANG_SPANISH} "Tarrowby"
LangString SectionProgramDescription ${LANG_SPANISH} \
    "El programa, con una entrada en el menú Inicio."
LangString SectionStartAtSignIn ${LANG_SPANISH} "Iniciar al iniciar sesión"
LangString SectionStartAtSignInDescription ${LANG_SPANISH} \
    "Iniciar Tarrowby minimizado cada vez que inicie sesión, para que la cuenta atrás esté en la barra de tareas."
LangString ProgramRunning ${LANG_SPANISH} \
    "Tarrowby se está ejecutando. Ciérrelo (Salir en su ventana) y elija Reintentar."
LangString PreviousUninstallFailed ${LANG_SPANISH} \
    "No se pudo quitar la versión instalada."
!insertmacro VERSION_INFORMATION ${LANG_SPANISH} "Instalación de Tarrowby"
