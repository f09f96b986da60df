* The client side against the serving program: memory variables, the
* table's fields with commands, and notices of appended records.
PUBLIC name, city
name = "none"
DDE CONNECT "SERVER", "Memory"
? "contact", CONTACT()
? "send", SENDDATA("GREETING", "from client")
? "request", REQUEST("GREETING")
? "unknown item", "[" + REQUEST("NOSUCH") + "]"
? "advise on Memory", AUTODATA("GREETING")
DDE TERMINATE
? "after terminate", CONTACT(), "[" + REQUEST("GREETING") + "]", SENDDATA("GREETING", "x")
DDE CONNECT "SERVER", "PEOPLE"
? "first", REQUEST("NAME[GO.1]"), REQUEST("AGE")
? "skip", REQUEST("NAME[SKIP]"), REQUEST("NAME[SKIP]")
? "advise", AUTODATA("NAME")
USE places
DDE WATCH name
DDE EXECUTE "APPEND"
? "poke", SENDDATA("NAME", "Gus"), SENDDATA("AGE", "19")
DDE EXECUTE "GO TOP"
? "before the wait", name
k = INKEY(0)
? "watched", name, "records here", RECCOUNT()
? "stop", STOPDATA("NAME"), STOPDATA("NAME")
* The topic is the alias: after CLOSE nothing answers for it, and another
* table in its area is not reached through it.
DDE EXECUTE "CLOSE"
DDE EXECUTE "USE others"
? "after close", "[" + REQUEST("NAME") + "]"
DDE EXECUTE "USE people"
? "after use", REQUEST("NAME[GO.2]")
* A link left when the conversation ends goes with it.
? "advise left", AUTODATA("AGE")
DDE TERMINATE
DDE CONNECT "NOSUCHAPP", "Memory"
? "no server", CONTACT()
DDE EXECUTE "GO TOP"
DDE TERMINATE
DDE EXECUTE "GO TOP"
DDE CONNECT "SERVER", "Memory"
? "stopping", SENDDATA("STOP", "yes")
DDE TERMINATE
