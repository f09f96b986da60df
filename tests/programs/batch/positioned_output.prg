* Positioned output keeps its shape on stdout: text on another row starts
* a line indented by its column, text further right on the same row is
* spaced out to its column.
? "Hello"
@ 5, 10 SAY "Name:"
@ 5, 20 SAY "Age:"
? "Press any key"
