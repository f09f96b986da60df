#!/bin/sh
# DDE between quorix programs, and qdde against a quorix server: a program
# serves a table and its variables from an input-script wait loop while a
# second program and qdde talk to it; one line per qdde case (arguments,
# exit status, stdout, stderr), then each program's output, compared with
# runtime_conversations.expected.
# Usage: runtime_conversations.sh QUORIX QDDE MAKE_TABLES SOURCES EXPECTED WORKDIR
set -u
. "$(dirname "$(realpath "$0")")/serving_setup.sh"

# The input script of a program that serves: short waits between keys, for
# up to a minute.
keys=$(i=0; while [ $i -lt 300 ]; do printf '{Wait 200}x'; i=$((i + 1)); done)
timeout 90 "$quorix" --batch --keys "$keys" server.prg > server.out 2>&1 &
server=$!
listening SERVER || { cat server.out; exit 1; }

{
  echo "--- qdde against quorix"
  run request SERVER Memory GREETING
  run request server memory greeting
  run poke SERVER Memory GREETING "Grüezi"
  run request SERVER Memory GREETING
  run request SERVER Memory NOSUCH
  run request "" Memory GREETING
  run request OTHER Memory GREETING
  run request SERVER ORDERS NAME
  run request SERVER PEOPLEPEOPLEPEOPLEPEOPLEPEOPLE NAME
  run request SERVER System NAME
  run poke SERVER System NAME x
  run advise SERVER Memory GREETING
  run advise SERVER PEOPLE NOSUCH
  run request SERVER PEOPLE "NAME[GO 5]"
  run request SERVER PEOPLE "NAME[SKIP]"
  run request SERVER PEOPLE "NAME[SKIP]"
  run request SERVER PEOPLE "NAME[GO.99]"
  run request SERVER PEOPLE "B->AGE[GO.2]"
  run execute SERVER PEOPLE 'SEEK "Zed"'
  run execute SERVER PEOPLE 'SEEK "Dee"'
  run request SERVER PEOPLE NAME
  run execute SERVER PEOPLE "DELETE ALL"
  run execute SERVER PEOPLE "GO TOP"
  run poke SERVER PEOPLE AGE 32
  run request SERVER PEOPLE AGE
  run poke SERVER PEOPLE AGE abc
  run request SERVER PEOPLE AGE
  echo "--- notices of an appended record (hot and warm links)"
  timeout 20 "$qdde" advise SERVER PEOPLE NAME 3 > hot.out 2>&1 &
  hot=$!
  timeout 20 "$qdde" --warm advise SERVER PEOPLE AGE 3 > warm.out 2>&1 &
  warm=$!
  sleep 1
  run execute SERVER PEOPLE APPEND
  run poke SERVER PEOPLE NAME Hal
  run execute SERVER PEOPLE "GO TOP"
  wait $hot $warm
  echo "hot: $(cat hot.out)"
  echo "warm: $(cat warm.out)"
  echo "--- while the server waits inside a statement"
  printf 'application SLOW\ntopic Memory\nitem NAME Müller\ndelay 5000\n' > slow.script
  timeout 20 "$qdde" serve --script slow.script --detach --idle 20 > slow.transcript || exit 1
  run poke SERVER Memory STOP ask
  sleep 1
  run execute SERVER PEOPLE "GO TOP"
  run poke SERVER Memory GREETING busy
  run request SERVER PEOPLE "NAME[GO.1]"
  run request SERVER Memory GREETING
  sleep 5
  echo "--- a quorix client"
  timeout 60 "$quorix" --batch --keys '{Wait 500}x' client.prg 2>&1
  echo "--- a quorix client of a scripted server"
  long=$(printf '%0300d' 0)
  printf 'application NOTIFIER\ntopic Memory\nitem NAME Müller\nitem LONG %s\nitem CITY Bern\nitem TOWN Bern\nnotify CITY Basel\nnotify TOWN Chur\n' "$long" > notifier.script
  timeout 20 "$qdde" serve --script notifier.script --detach --idle 20 > notifier.transcript || exit 1
  # A second server of the same name answers later: it is told to end.
  printf 'application NOTIFIER\ntopic Memory\nitem NAME decoy\nlate 1000\n' > late.script
  timeout 20 "$qdde" serve --script late.script --detach --idle 20 > late.transcript || exit 1
  timeout 60 "$quorix" --batch --keys '{Wait 500}x{Wait 500}y{Wait 500}z{Wait 500}w' notices.prg 2>&1
  wait $server
  echo "--- the server (status $?)"
  cat server.out
  echo "--- the slow server"
  cat slow.transcript
  echo "--- the notifier"
  cat notifier.transcript
  echo "--- the notifier that answered late"
  cat late.transcript
} > actual 2>&1
diff -u "$expected" actual
