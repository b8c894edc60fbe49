# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The Windows installer: installs the files of the portable zip for the current user, without
# administrator rights, with a Start menu entry, an optional "Start at sign-in" shortcut and an
# uninstaller listed in Apps & features. scripts/windows/build-installer.sh runs it, defining
#   VERSION         the program's version, such as 2.1.0
#   PAYLOAD         the folder that holds the zip's files
#   PAYLOAD_LISTS   a generated include that names those files for the uninstaller
#   ESTIMATED_SIZE  their size in KiB, for Apps & features
#   ICON            the program's icon (.ico), for the installer and the uninstaller too
#   OUTFILE         the installer to write
#
# Silent use: setup.exe /S [/StartAtSignIn] [/D=C:\Folder]   (/D= last, unquoted)
#             uninstall.exe /S
# Uninstalling leaves the user's settings in the registry and the signature file alone: they are
# the user's, as on Linux.

Unicode true
# 64-bit stubs: the program is 64-bit, and so is the Wine it is tested under.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
# A file that cannot be written ends the installation rather than leaving a broken program.
AllowSkipFiles off
ManifestDPIAware true

!define PRODUCT "Tarrowby"
!define PUBLISHER "The Tarrowby developers"
!define PROGRAM "tarrowby.exe"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "${PRODUCT}.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "${PAYLOAD_LISTS}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
# Per user, where Windows puts programs installed without administrator rights; an earlier
# installation's folder wins, so that an update replaces it.
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
# The installer's version information, in each of its languages.
!macro VERSION_INFORMATION language description
    VIAddVersionKey /LANG=${language} "ProductName" "${PRODUCT}"
    VIAddVersionKey /LANG=${language} "CompanyName" "${PUBLISHER}"
    VIAddVersionKey /LANG=${language} "LegalCopyright" "2026 ${PUBLISHER}"
    VIAddVersionKey /LANG=${language} "ProductVersion" "${VERSION}"
    VIAddVersionKey /LANG=${language} "FileVersion" "${VERSION}"
    VIAddVersionKey /LANG=${language} "FileDescription" "${description}"
!macroend

# Every text a person reads comes from a language file; see languages.nsh.
!include "languages.nsh"

# A running program holds its executables and libraries open: Windows refuses to open them for
# writing, which is how the installer and the uninstaller see that it runs. Replacing or removing
# them then would leave half a program, so they ask the user to quit it first; run silently, they
# end with status 2 and change nothing. The folder to look in is on the stack.
!macro PROGRAM_RUNNING_CHECK un
    Function ${un}RefuseWhileRunning
        Exch $R7
        Push $R8
        Push $R9
        retry:
        StrCpy $R9 ""
        !insertmacro PAYLOAD_FOR_EACH_LOADED_FILE CheckNotInUse
        ${If} $R9 != ""
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" \
                /SD IDCANCEL IDRETRY retry
            SetErrorLevel 2
            Quit
        ${EndIf}
        Pop $R9
        Pop $R8
        Pop $R7
    FunctionEnd
!macroend

!macro CheckNotInUse file
    ${If} ${FileExists} "$R7\${file}"
        ClearErrors
        FileOpen $R8 "$R7\${file}" a
        ${If} ${Errors}
            StrCpy $R9 "${file}"
        ${Else}
            FileClose $R8
        ${EndIf}
    ${EndIf}
!macroend

!insertmacro PROGRAM_RUNNING_CHECK ""
!insertmacro PROGRAM_RUNNING_CHECK "un."

# An update first takes the earlier installation away with its own uninstaller, wherever it was,
# so that no file the new version dropped stays behind; the settings stay, as they always do.
# The folder is on the stack.
Function RemoveInstallation
    Exch $R7
    Push $R8
    ${If} ${FileExists} "$R7\${UNINSTALLER}"
        Push $R7
        Call RefuseWhileRunning
        ExecWait '"$R7\${UNINSTALLER}" /S _?=$R7' $R8
        ${If} $R8 != 0
            MessageBox MB_OK|MB_ICONSTOP "$(PreviousUninstallFailed)" /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        Delete "$R7\${UNINSTALLER}"
        RMDir "$R7"
    ${EndIf}
    Pop $R8
    Pop $R7
FunctionEnd

Section "$(SectionProgram)" SectionProgram
    SectionIn RO
    SetShellVarContext current
    Push $INSTDIR
    Call RefuseWhileRunning
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} $0 != $INSTDIR
        Push $0
        Call RemoveInstallation
    ${EndIf}
    Push $INSTDIR
    Call RemoveInstallation

    SetOutPath "$INSTDIR"
    File /r "${PAYLOAD}/*"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\${PROGRAM}"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_SIZE}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "$(SectionStartAtSignIn)" SectionStartAtSignIn
    SetShellVarContext current
    CreateShortcut "$SMSTARTUP\${SHORTCUT}" "$INSTDIR\${PROGRAM}"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "$(SectionProgramDescription)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionStartAtSignIn} "$(SectionStartAtSignInDescription)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

# "Start at sign-in" is off on a first installation. /StartAtSignIn turns it on; an update keeps
# the choice made before, as the old shortcut shows it.
Function .onInit
    SetShellVarContext current
    ${If} ${FileExists} "$SMSTARTUP\${SHORTCUT}"
        !insertmacro SelectSection ${SectionStartAtSignIn}
    ${EndIf}
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/StartAtSignIn" $R1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SectionStartAtSignIn}
    ${EndIf}
FunctionEnd

Section "Uninstall"
    SetShellVarContext current
    Push $INSTDIR
    Call un.RefuseWhileRunning
    # Only what the installer put there: the folder goes only if nothing else is left in it.
    !insertmacro PAYLOAD_REMOVE_FILES
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${SHORTCUT}"
    Delete "$SMSTARTUP\${SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
