#!/bin/sh
# Stands in for quorix: writes the program file (its last argument) to
# standard error and fails when there was anything to write.
for program; do :; done
cat "$program" >&2
test ! -s "$program"
