# cmake -DGAME=<emberwild> -DVERSION=<x.y> -DOUT=<emberwild.6> -P EmberwildManPage.cmake
# The manual page is the game's own --help text, so it can never disagree with the program.
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GAME} --help failed (${rc})")
endif()
# roff: a backslash is written \e, and a line may not start with a dot or an apostrophe.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
file(WRITE ${OUT} ".TH EMBERWILD 6 \"\" \"emberwild ${VERSION}\" \"Games\"
.SH NAME
emberwild \\- first-person mission game for touch screens
.SH SYNOPSIS
.B emberwild
[\\fIoptions\\fR]
.SH DESCRIPTION
A single-player first-person mission game, played in a window with a keyboard and mouse, a
gamepad or a touch screen, or headless for tests and bots.
.PP
.nf
${help}.fi
.SH FILES
.TP
.I ~/.local/share/Emberwild/emberwild/
The save file (SavedGame.json) and the settings (settings.sqlite3), in
\\fB$XDG_DATA_HOME\\fR/Emberwild/emberwild/ when that is set. Remove the folder to start again.
.TP
.I /usr/share/emberwild/
The game's content and interface font.
")
