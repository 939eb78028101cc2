; Zorvik's installer: the files of the portable folder, a Start-menu entry
; and an entry under Apps / Programs and Features with its uninstaller. The
; lines before these, written by scripts/windows.sh, define VERSION,
; FILE_VERSION (four numbers), SOURCE, OUTFILE, ICON, SIZE_KB and the macros
; InstallFiles and RemoveFiles.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik"

Name "Zorvik"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Zorvik"
RequestExecutionLevel admin
BrandingText "Zorvik ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zorvik.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "Zorvik"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "Zorvik 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "Zorvik developers"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "Copyright 2026 Zorvik developers"

; A running zorvik.exe cannot be opened for writing: it can be neither
; replaced nor removed. Before anything is changed, the user closes it and
; retries, or cancels; a silent run cancels.
!macro CloseZorvikFirst UN
Function ${UN}CloseZorvikFirst
  check:
    IfFileExists "$INSTDIR\zorvik.exe" 0 done
    ClearErrors
    FileOpen $0 "$INSTDIR\zorvik.exe" a
    IfErrors running
    FileClose $0
    Goto done
  running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Zorvik 正在运行。请先关闭 Zorvik，再按“重试”；按“取消”则不作任何改变。" \
      /SD IDCANCEL IDRETRY check
    SetErrorLevel 2 ; cancelled: nothing changed
    Abort
  done:
FunctionEnd
!macroend
!insertmacro CloseZorvikFirst ""
!insertmacro CloseZorvikFirst "un."

Function un.onInit
  Call un.CloseZorvikFirst
FunctionEnd

Section "Zorvik"
  Call CloseZorvikFirst
  SetShellVarContext all
  !insertmacro InstallFiles
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Zorvik.lnk" "$INSTDIR\zorvik.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zorvik"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Zorvik developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zorvik.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Zorvik.lnk"
  !insertmacro RemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
