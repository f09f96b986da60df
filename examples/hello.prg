* The demo program: prints a greeting.
? "Hello from quorix!"
