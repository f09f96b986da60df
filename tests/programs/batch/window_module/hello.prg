? "hello"
