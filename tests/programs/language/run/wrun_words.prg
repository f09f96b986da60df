* WRUN starts a program without a shell: its argument text is split into
* words as a shell would split them (quotes, backslashes) and nothing is
* expanded. Each case starts the probe, which writes its arguments to
* words.txt; the program waits for that file, shows it and removes it.
WRUN ./argv_probe
DO shown WITH "none"
WRUN ./argv_probe a b   c
DO shown WITH "blanks"
WRUN ./argv_probe "a b" 'c d'
DO shown WITH "quotes"
WRUN ./argv_probe a\ b c\\d
DO shown WITH "backslashes"
WRUN ./argv_probe "x\"y" 'p\q' "" ''
DO shown WITH "inside quotes"
WRUN ./argv_probe a"b c"d'e f'
DO shown WITH "joined"
WRUN ./argv_probe $HOME * ~ ; > out
DO shown WITH "no shell"
WRUN ./argv_probe.exe tried
DO shown WITH ".exe"
WRUN ./argv_probe.COM tried
DO shown WITH ".COM"
WRUN ("./argv" + "_probe") ("from " + CHR(39) + "an expression" + CHR(39))
DO shown WITH "expressions"
words = "held in a variable"
WRUN ./argv_probe (words)
DO shown WITH "variable"
* RUN and its short form ! go through the shell, which expands.
RUN ./argv_probe "run by" $((1 + 2))
DO shown WITH "RUN"
! ./argv_probe 'bang' $((2 * 3))
DO shown WITH "!"
RUN ("./argv_probe " + "'an expression' " + "$((4 + 4))")
DO shown WITH "RUN expression"
* Not started: a program that does not exist, a quote left open. The
* program goes on, and the next case's words are the next ones shown.
WRUN ./no_such_program a
WRUN ./argv_probe "open
WRUN ./argv_probe after
DO shown WITH "went on"

PROCEDURE shown
PARAMETERS label
DO WHILE .NOT. FILE("words.txt")
ENDDO
? label + ": " + MEMOREAD("words.txt")
ERASE words.txt
RETURN
