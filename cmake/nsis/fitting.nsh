; Texts and controls of the installer's pages made to fit: a path shortened
; at a folder boundary to the width of its control, sizes with the decimal
; comma, and the folder page's field as wide as its frame.
!include LogicLib.nsh
!include WinMessages.nsh
!include FileFunc.nsh

; FitPath: $fit.prefix and $fit.path as one line that fits $fit.control.
; A path too long for it keeps its drive and as many of its last folders
; as fit, with an ellipsis for the folders between:
; "C:\…\Programs\Fabelwerk Schadensberechnung". The result is $fit.text.
Var fit.control
Var fit.prefix
Var fit.path
Var fit.text
Var fit.room
Var fit.dc
Var fit.font
Var fit.size
Var fit.width
Var fit.head
Var fit.at
Var fit.char

!macro FitPath un
Function ${un}FitTextWidth
  StrLen $fit.width $fit.text
  Push $fit.text
  System::Call 'gdi32::GetTextExtentPoint32W(p $fit.dc, w s, i $fit.width, p $fit.size)'
  System::Call '*$fit.size(i .s)'
  Pop $fit.width
FunctionEnd

Function ${un}FitPath
  StrCpy $fit.text "$fit.prefix$fit.path"
  ${If} $fit.control == 0
    Return
  ${EndIf}
  ; The room: the control's inside, less a scroll bar's width and the
  ; margins of an edit field or a list's column.
  System::Call '*(i, i, i, i) p .s'
  Pop $fit.size
  System::Call 'user32::GetClientRect(p $fit.control, p $fit.size)'
  System::Call '*$fit.size(i, i, i .s, i)'
  Pop $fit.room
  System::Call 'user32::GetSystemMetrics(i 2) i .s'  ; SM_CXVSCROLL
  Pop $fit.width
  IntOp $fit.room $fit.room - $fit.width
  IntOp $fit.room $fit.room - 8
  System::Call 'user32::GetDC(p $fit.control) p .s'
  Pop $fit.dc
  SendMessage $fit.control ${WM_GETFONT} 0 0 $fit.font
  System::Call 'gdi32::SelectObject(p $fit.dc, p $fit.font) p .s'
  Pop $fit.font

  ; The head: the path up to its first backslash, the drive.
  StrCpy $fit.at 0
  ${Do}
    StrCpy $fit.char $fit.path 1 $fit.at
    ${IfThen} $fit.char == "\" ${|} ${ExitDo} ${|}
    IntOp $fit.at $fit.at + 1
  ${LoopUntil} $fit.char == ""
  StrCpy $fit.head $fit.path $fit.at

  ; Until the line fits, each further backslash in turn ends the folders
  ; left out.
  ${Do}
    Call ${un}FitTextWidth
    ${IfThen} $fit.width <= $fit.room ${|} ${ExitDo} ${|}
    ${Do}
      IntOp $fit.at $fit.at + 1
      StrCpy $fit.char $fit.path 1 $fit.at
      ${IfThen} $fit.char == "\" ${|} ${ExitDo} ${|}
    ${LoopUntil} $fit.char == ""
    ${IfThen} $fit.char == "" ${|} ${ExitDo} ${|}
    StrCpy $fit.char $fit.path "" $fit.at
    StrCpy $fit.text "$fit.prefix$fit.head\…$fit.char"
  ${Loop}

  System::Call 'gdi32::SelectObject(p $fit.dc, p $fit.font)'
  System::Call 'user32::ReleaseDC(p $fit.control, p $fit.dc)'
  System::Free $fit.size
FunctionEnd
!macroend

; SizeText: $size.amount of $size.unit ("KB" or "MB") as the folder page
; shows it, with one decimal after the comma: "498,0 KB", "75,3 GB". The
; decimal is cut off, not rounded, as in the installer's own figures. The
; result is $size.text.
Var size.amount
Var size.unit
Var size.tenths
Var size.text

Function SizeText
  StrCpy $size.tenths 0
  ${Do}
    ${IfThen} $size.amount < 1024 ${|} ${ExitDo} ${|}
    ${IfThen} $size.unit == "GB" ${|} ${ExitDo} ${|}
    IntOp $size.tenths $size.amount * 10
    IntOp $size.tenths $size.tenths / 1024
    IntOp $size.amount $size.tenths / 10
    IntOp $size.tenths $size.tenths % 10
    ${If} $size.unit == "KB"
      StrCpy $size.unit "MB"
    ${Else}
      StrCpy $size.unit "GB"
    ${EndIf}
  ${Loop}
  StrCpy $size.text "$size.amount,$size.tenths $size.unit"
FunctionEnd

; The folder page: the field spans its frame, with the Browse button on a
; row of its own below it, so that the usual path is seen whole.
!macro LayoutVars name
  Var layout.${name}Left
  Var layout.${name}Top
  Var layout.${name}Right
  Var layout.${name}Bottom
!macroend
!insertmacro LayoutVars box
!insertmacro LayoutVars field
!insertmacro LayoutVars button
Var layout.rect
Var layout.right
Var layout.shift
Var layout.x
Var layout.y
Var layout.width
Var layout.height

; The control's place on the folder page.
!macro FolderPageRect control name
  System::Call 'user32::GetWindowRect(p ${control}, p $layout.rect)'
  System::Call 'user32::MapWindowPoints(p 0, p $mui.DirectoryPage, p $layout.rect, i 2)'
  System::Call '*$layout.rect(i .s, i .s, i .s, i .s)'
  Pop $layout.${name}Left
  Pop $layout.${name}Top
  Pop $layout.${name}Right
  Pop $layout.${name}Bottom
!macroend

!macro MoveControl control flags
  System::Call 'user32::SetWindowPos(p ${control}, p 0, i $layout.x, i $layout.y, i $layout.width, i $layout.height, i ${flags})'
!macroend
!define MOVE_AND_SIZE 0x14  ; SWP_NOZORDER | SWP_NOACTIVATE
!define MOVE_ONLY 0x15      ; and SWP_NOSIZE

Function WidenFolderField
  System::Call '*(i, i, i, i) p .s'
  Pop $layout.rect
  !insertmacro FolderPageRect $mui.DirectoryPage.DirectoryBox box
  !insertmacro FolderPageRect $mui.DirectoryPage.Directory field
  !insertmacro FolderPageRect $mui.DirectoryPage.BrowseButton button
  System::Free $layout.rect

  ; The field ends as far inside the frame as it starts.
  IntOp $layout.right $layout.fieldLeft - $layout.boxLeft
  IntOp $layout.right $layout.boxRight - $layout.right
  ; The row the button takes: its height and a fifth of the field's.
  IntOp $layout.height $layout.fieldBottom - $layout.fieldTop
  IntOp $layout.shift $layout.height / 5
  IntOp $layout.shift $layout.shift + $layout.buttonBottom
  IntOp $layout.shift $layout.shift - $layout.buttonTop

  StrCpy $layout.x $layout.boxLeft
  IntOp $layout.y $layout.boxTop - $layout.shift
  IntOp $layout.width $layout.boxRight - $layout.boxLeft
  IntOp $layout.height $layout.boxBottom - $layout.y
  !insertmacro MoveControl $mui.DirectoryPage.DirectoryBox ${MOVE_AND_SIZE}

  StrCpy $layout.x $layout.fieldLeft
  IntOp $layout.y $layout.fieldTop - $layout.shift
  IntOp $layout.width $layout.right - $layout.fieldLeft
  IntOp $layout.height $layout.fieldBottom - $layout.fieldTop
  !insertmacro MoveControl $mui.DirectoryPage.Directory ${MOVE_AND_SIZE}
  ; Written anew, the path shows from its start, all of it selected as before.
  SendMessage $mui.DirectoryPage.Directory ${WM_SETTEXT} 0 "STR:$INSTDIR"
  SendMessage $mui.DirectoryPage.Directory ${EM_SETSEL} 0 -1

  IntOp $layout.x $layout.buttonLeft - $layout.buttonRight
  IntOp $layout.x $layout.x + $layout.right
  StrCpy $layout.y $layout.buttonTop
  !insertmacro MoveControl $mui.DirectoryPage.BrowseButton ${MOVE_ONLY}
FunctionEnd

; The space texts of the folder page (TEXT_SPACE_REQUIRED, _AVAILABLE), with the
; decimal comma. The installer writes its own (with a decimal point) at every
; change of the folder, and calls .onVerifyInstDir after them only for a
; folder it can install to. For the others it is the installer's text that
; stays: none for the free space of a drive that is not there. So the free
; space line is the installer's, rewritten with the comma when it calls, and
; the line of the space needed, which does not change, is a copy of its own
; over the installer's, hidden.
!insertmacro LayoutVars required
Var space.required
Var space.font
Var space.root
Var space.answered
Var space.bytes

; Once when the page shows.
Function ShowRequiredSpace
  System::Call '*(i, i, i, i) p .s'
  Pop $layout.rect
  !insertmacro FolderPageRect $mui.DirectoryPage.SpaceRequired required
  System::Free $layout.rect
  IntOp $layout.width $layout.requiredRight - $layout.requiredLeft
  IntOp $layout.height $layout.requiredBottom - $layout.requiredTop
  ; WS_CHILD | WS_VISIBLE, a left-aligned static
  System::Call 'user32::CreateWindowExW(i 0, w "STATIC", w "", i 0x50000000, i $layout.requiredLeft, i $layout.requiredTop, i $layout.width, i $layout.height, p $mui.DirectoryPage, p 0, p 0, p 0) p .s'
  Pop $space.required
  SendMessage $mui.DirectoryPage.SpaceRequired ${WM_GETFONT} 0 0 $space.font
  SendMessage $space.required ${WM_SETFONT} $space.font 1
  ShowWindow $mui.DirectoryPage.SpaceRequired ${SW_HIDE}
  SectionGetSize 0 $size.amount
  StrCpy $size.unit "KB"
  Call SizeText
  SendMessage $space.required ${WM_SETTEXT} 0 "STR:${TEXT_SPACE_REQUIRED} $size.text"
FunctionEnd

; When the page shows and whenever the installer calls .onVerifyInstDir.
Function ShowAvailableSpace
  ${IfThen} $mui.DirectoryPage.SpaceAvailable == "" ${|} Return ${|}
  ${GetRoot} "$INSTDIR" $space.root
  ; Whether the call answered (off the stack first), and the bytes free to
  ; this user.
  System::Call 'kernel32::GetDiskFreeSpaceExW(w "$space.root\", *l .s, p 0, p 0) i .s'
  Pop $space.answered
  Pop $space.bytes
  ${If} $space.answered == 0
    StrCpy $size.text ""
  ${Else}
    System::Int64Op $space.bytes / 1048576
    Pop $size.amount
    StrCpy $size.unit "MB"
    Call SizeText
    StrCpy $size.text "${TEXT_SPACE_AVAILABLE} $size.text"
  ${EndIf}
  SendMessage $mui.DirectoryPage.SpaceAvailable ${WM_SETTEXT} 0 "STR:$size.text"
FunctionEnd
