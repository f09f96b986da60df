* The programs RUN starts go on by themselves: the sleeper is still
* asleep when RUN has returned, the reporter describes its own process,
* and the quick ones end while the runtime runs on. The program then
* tells the checker it is ready and waits until the checker is done.
RUN echo $$ > sleeper.tmp; mv sleeper.tmp sleeper.pid; exec sleep 5
RUN set -- $(cat /proc/$$/stat); echo "$4 $6 $$ $(readlink /proc/$$/fd/0)" > about.tmp; mv about.tmp about.txt
RUN true
RUN exit 3
RUN ("touch quick.txt")
DO WHILE .NOT. (FILE("sleeper.pid") .AND. FILE("about.txt") .AND. FILE("quick.txt"))
ENDDO
ready = MEMOWRIT("ready.txt", "ready")
DO WHILE .NOT. FILE("checked.txt")
ENDDO
? "ended"
