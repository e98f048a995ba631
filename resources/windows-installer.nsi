; The Windows installer: tamrik.exe and tamrik-cli.exe into Program Files with the CMake package
; in cmake\ beside them, a Start-menu shortcut with the program's icon, and an entry in the list
; of installed programs with its uninstaller.
; makensis -DVERSION=1.0 -DPROGRAM=path\to\tamrik.exe -DCLI=path\to\tamrik-cli.exe
;          -DPACKAGE=path\to\cmake-package-folder -DOUTFILE=tamrik-1.0-setup.exe
Unicode true
!include "x64.nsh"

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef PROGRAM
  !error "PROGRAM is not defined"
!endif
!ifndef CLI
  !error "CLI is not defined"
!endif
!ifndef PACKAGE
  !error "PACKAGE is not defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "tamrik-${VERSION}-setup.exe"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tamrik"

Name "Тамрик ${VERSION}"
OutFile "${OUTFILE}"
Icon "tamrik.ico"
UninstallIcon "tamrik.ico"
InstallDir "$PROGRAMFILES64\Tamrik"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${Else}
    MessageBox MB_ICONSTOP "Тамрик needs 64-bit Windows."
    Abort
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Tamrik"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${PROGRAM}"
  File "${CLI}"
  SetOutPath "$INSTDIR\cmake"
  File "${PACKAGE}\TamrikConfig.cmake"
  File "${PACKAGE}\TamrikConfigVersion.cmake"
  File "${PACKAGE}\TamrikFontTable.cmake"
  File "${PACKAGE}\TamrikWriteHeader.cmake"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Тамрик.lnk" "$INSTDIR\tamrik.exe" "" "$INSTDIR\tamrik.exe" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Тамрик"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tamrik"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tamrik.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Тамрик.lnk"
  Delete "$INSTDIR\tamrik.exe"
  Delete "$INSTDIR\tamrik-cli.exe"
  Delete "$INSTDIR\cmake\TamrikConfig.cmake"
  Delete "$INSTDIR\cmake\TamrikConfigVersion.cmake"
  Delete "$INSTDIR\cmake\TamrikFontTable.cmake"
  Delete "$INSTDIR\cmake\TamrikWriteHeader.cmake"
  RMDir "$INSTDIR\cmake"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
