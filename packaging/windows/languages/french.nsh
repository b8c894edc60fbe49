# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The installer's own texts in French; Modern UI brings the rest.

LangString SectionProgram ${LANG_FRENCH} "Tarrowby"
LangString SectionProgramDescription ${LANG_FRENCH} \
    "Le programme, avec une entrée dans le menu Démarrer."
LangString SectionStartAtSignIn ${LANG_FRENCH} "Démarrer à l'ouverture de session"
LangString SectionStartAtSignInDescription ${LANG_FRENCH} \
    "Démarrer Tarrowby réduit à chaque ouverture de session, pour que le compte à rebours figure dans la barre des tâches."
LangString ProgramRunning ${LANG_FRENCH} \
    "Tarrowby est en cours d'exécution. Quittez-le (Quitter dans sa fenêtre) puis choisissez Réessayer."
LangString PreviousUninstallFailed ${LANG_FRENCH} \
    "La version installée n'a pas pu être supprimée."
!insertmacro VERSION_INFORMATION ${LANG_FRENCH} "Installation de Tarrowby"
