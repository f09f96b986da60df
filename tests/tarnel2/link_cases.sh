#!/bin/sh
# The link's items and their edge cases, one line per case: what was done
# and what came back. Run on each backend; the expected files differ only
# where the backends do (logins, options).
# Usage: link_cases.sh BACKEND TARNEL2 QDDE RESPONDER PUBS EXPECTED WORKDIR
backend=$1 tarnel2=$2 qdde=$3 responder=$4 pubs=$5 expected=$6 work=$7
. "$(dirname "$0")/link_harness.sh"
case_() { printf '%s | %s\n' "$1" "$2"; }
status_of() {
  timeout 20 "$qdde" "$@" > /dev/null 2>&1
  echo "status $?"
}
x300=$(printf 'x%.0s' $(seq 300))
{
  case_ "--help" "$("$tarnel2" --help | head -n 1)"
  "$tarnel2" --backend other > /dev/null 2>&1
  case_ "an unknown backend" "status $?"
  start_link
  case_ "Test" "$(ask Test)"
  case_ "an unknown item" "$(ask Frobnicate)"
  case_ "Excel" "$(ask Excel)"
  case_ "Dbopen before any Connect" "$(ask Dbopen)"
  case_ "Dblmsg after it" "$(ask Dblmsg)"
  case_ "Row before any Connect" "$(ask Row)"
  case_ "Dbcmd before any Connect" "$(ask Dbcmd)"
  case_ "Dbnextrow before any Connect" "$(ask Dbnextrow)"
  case_ "poke of an unknown item" "$(status_of poke SQL_Ombrelux SQL Nonesuch x)"
  case_ "poke in another format" "$(status_of --format 2 poke SQL_Ombrelux SQL Xstr1 x)"
  case_ "request in another format" "$(status_of --format 2 request SQL_Ombrelux SQL Test)"
  case_ "execute (not served)" "$(status_of execute SQL_Ombrelux SQL 'GO TOP')"
  case_ "initiate on another topic" "$(status_of request SQL_Ombrelux OTHER Test)"
  case_ "item names compare without case" "$(ask tEST)"
  put Xstr3 "$(printf 'abc\rmore text')"
  put Xstr4 "$(printf 'first\nsecond')"
  put Xstr7 "dev"
  put Xstr5 "$(printf 'y%.0s' $(seq 400))"

  login
  put Pswd wrong
  ask Clearmsg > /dev/null
  case_ "Connect with a wrong password" "$(ask Connect)"
  case_ "Msgmsg after it" "$(ask Msgmsg)"
  case_ "Dblmsg after it" "$(ask Dblmsg)"
  case_ "Sysmsg after it (no system cause)" "$(ask Sysmsg)"
  put Pswd "$password"
  mv "$work/data/pubs.db" "$work/data/away.db"
  case_ "Connect where pubs is missing" "$(ask Connect)"
  mv "$work/data/away.db" "$work/data/pubs.db"
  case_ "Connect" "$(ask Connect)"
  case_ "Connect again" "$(ask Connect)"
  case_ "Dbuse" "$(ask Dbuse)"

  case_ "query" "$(query 'select au_lname, 5 from authors order by 1')"
  case_ "Dbrows" "$(ask Dbrows)"
  case_ "Dbcount before the rows are read" "$(ask Dbcount)"
  case_ "Dbnextrow" "$(ask Dbnextrow)"
  put Xstr1 1
  put Xstr2 char
  case_ "Dbconvert 1 char (names compare exactly)" "$(ask Dbconvert)"
  put Xstr2 CHAR
  case_ "Dbconvert 1 CHAR" "$(ask Dbconvert)"
  put Xstr1 2
  put Xstr2 INT4
  case_ "Dbconvert 2 INT4" "$(ask Dbconvert)"
  put Xstr1 9
  case_ "Dbconvert of a column that is not there" "$(ask Dbconvert)"
  case_ "Row" "$(ask Row)"
  for i in 3 4 5 6 7 8; do ask Row > /dev/null; done
  case_ "Row after the last row" "$(ask Row)"
  case_ "Dbnextrow after the last row" "$(ask Dbnextrow)"
  case_ "Dbcount after the rows" "$(ask Dbcount)"
  case_ "Dbresults after the last result" "$(ask Dbresults)"
  case_ "Dbfreebuf" "$(ask Dbfreebuf)"

  query "select 'ab'" > /dev/null
  ask Dbnextrow > /dev/null
  put Xstr1 1
  put Xstr2 FLT8
  case_ "Dbconvert of a 2-byte text as FLT8" "$(ask Dbconvert)"
  put Xstr2 INT1
  case_ "Dbconvert of it as INT1 (its first byte)" "$(ask Dbconvert)"

  case_ "a 1500-character value" "$(query "select replace(hex(zeroblob(750)), '0', 'a')")"
  case_ "its Row, cut to 999 and a tab" "$(ask Row | wc -c)"
  query "select replace(hex(zeroblob(750)), '0', 'a')" > /dev/null
  ask Dbnextrow > /dev/null
  put Xstr1 1
  put Xstr2 CHAR
  case_ "its Dbconvert, whole" "$(ask Dbconvert | wc -c)"

  ask Clearmsg > /dev/null
  # Two commands make one batch, longer than a poke can carry.
  put Xstr1 "select * from $x300"
  ask Dbcmd > /dev/null
  case_ "a query naming a 600-character table" "$(query "$x300")"
  case_ "Msgmsg, cut to 499" "$(ask Msgmsg | wc -c)"
  case_ "Dblmsg" "$(ask Dblmsg)"
  case_ "Clearmsg" "$(ask Clearmsg)"
  case_ "Msgmsg after Clearmsg" "$(ask Msgmsg)"

  put Xstr1 "insert into publishers values ('0404', 'Larkspur Editions', 'Reno', 'NV', 'USA')"
  case_ "Fastins of an insert" "$(ask Fastins)"
  put Xstr1 "insert into nowhere values (1)"
  case_ "Fastins of a failing insert" "$(ask Fastins)"
  case_ "a count" "$(query 'select count(*) from publishers')"
  case_ "its Row" "$(ask Row)"
  put Xstr1 16
  put Xstr2 5
  case_ "SetOpt" "$(ask SetOpt)"

  case_ "a batch of two result sets" "$(query 'select 1; select 2, 3')"
  case_ "Dbresults before the rows are read" "$(ask Dbresults)"
  case_ "Row" "$(ask Row)"
  case_ "another batch while rows are pending" "$(query 'select 4')"
  case_ "Row: the first result, still being read, ends" "$(ask Row)"
  case_ "Dbresults" "$(ask Dbresults)"
  case_ "Row" "$(ask Row)"
  case_ "Row" "$(ask Row)"
  case_ "Dbresults" "$(ask Dbresults)"
  put Xstr1 "insert into publishers values ('0505', 'Fen House', 'Ely', NULL, 'UK'); insert into publishers values ('0606', 'Tallow Books', 'York', NULL, 'UK')"
  case_ "Fastins of two inserts in one batch" "$(ask Fastins)"
  case_ "a count: the second insert ran too" "$(query 'select count(*) from publishers')"
  case_ "its Row" "$(ask Row)"

  case_ "Dbexit" "$(ask Dbexit)"
  case_ "Row after Dbexit" "$(ask Row)"
  case_ "Dbcmd after Dbexit" "$(ask Dbcmd)"
  case_ "Dbexit again" "$(ask Dbexit)"
  case_ "Connect after Dbexit" "$(ask Connect)"
  case_ "a query after it" "$(query 'select count(*) from authors')"
  case_ "its Row" "$(ask Row)"
  put Xstr1 "127.0.0.1:1"
  case_ "Dbopen to a server that is not there" "$(ask Dbopen)"
  case_ "Sysmsg after it" "$(ask Sysmsg)"
  put Xstr1 "$server"
  case_ "Dbopen" "$(ask Dbopen)"
  case_ "Dbuse after it" "$(ask Dbuse)"
  stop_link
  echo "--- what the window showed last, per line"
  for label in UserName Pswd Xstr3 Xstr4 Xstr5 Xstr7 Xstr8; do
    line=$(grep "^$label: " "$work/window" | tail -n 1)
    case_ "$label" "$(echo "$line" | cut -c1-60) ($(printf '%s' "$line" | wc -c) bytes)"
  done
  case_ "the password anywhere in the window" "$(grep -c -- "$password" "$work/window")"
} > "$work/actual" 2>&1
diff -u "$expected" "$work/actual"
