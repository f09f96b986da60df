#!/bin/sh
# Getexcel and Txtdump against qdde playing the spreadsheet: no partner,
# wide rows, a thousand rows in chunks, and a spreadsheet that refuses.
# One line per case, then each spreadsheet's transcript. Four wide rows
# would overrun the largest reply: chunks are sent before they grow past
# their limit.
# Usage: spreadsheet_dump.sh BACKEND TARNEL2 QDDE RESPONDER PUBS EXPECTED WORKDIR
backend=$1 tarnel2=$2 qdde=$3 responder=$4 pubs=$5 expected=$6 work=$7
. "$(dirname "$0")/link_harness.sh"
case_() { printf '%s | %s\n' "$1" "$2"; }
# spreadsheet NAME SCRIPT-LINES...: a spreadsheet serving until its
# conversations are over; its transcript goes to $work/NAME.
spreadsheet() {
  name=$1
  shift
  printf '%s\n' "application Excel" "topic Sheet1" "$@" > "$work/$name.script"
  "$qdde" serve --script "$work/$name.script" --idle 60 > "$work/$name" 2>&1 &
  sheet_pid=$!
  i=0
  while ! ls "$work"/dde/EXCEL.$sheet_pid.sock > /dev/null 2>&1 && [ $i -lt 200 ]; do
    sleep 0.1
    i=$((i + 1))
  done
}
wide_rows="with recursive n(i) as (select 1 union all select i + 1 from n where i < 10) select i, w, w, w, w, w, w, w, w from n, (select replace(hex(zeroblob(600)), '0', 'x') as w)"
many_rows="with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000) select i, 'row ' || i || ' of a long dump, with text to make it wide enough' from n"
{
  start_link
  login
  case_ "Connect" "$(ask Connect)"
  put Xstr1 'Sheet1!R2C3'
  case_ "Getexcel with no spreadsheet running" "$(ask Getexcel)"
  case_ "Txtdump without a spreadsheet" "$(ask Txtdump)"
  put Xstr1 'Sheet1'
  case_ "Getexcel of a reference without a cell" "$(ask Getexcel)"
  put Xstr1 'Sheet1!A1'
  case_ "Getexcel of a cell not in R/C form" "$(ask Getexcel)"

  spreadsheet taking "pokes any" "pokes sized" "conversations 2"
  case_ "ten rows of nine columns, eight of them 999 wide" "$(query "$wide_rows")"
  put Xstr1 'Sheet1!R2C3'
  case_ "Getexcel" "$(ask Getexcel)"
  case_ "Txtdump" "$(ask Txtdump)"
  case_ "a thousand rows" "$(query "$many_rows")"
  put Xstr1 'Sheet1!R1C1'
  case_ "Getexcel" "$(ask Getexcel)"
  case_ "Txtdump" "$(ask Txtdump)"
  case_ "Row after the dump" "$(ask Row)"
  wait $sheet_pid
  case_ "the spreadsheet's end" "status $?"

  spreadsheet refusing "pokes sized" "conversations 1"
  case_ "a query" "$(query 'select au_lname from authors')"
  put Xstr1 'Sheet1!R1C1'
  case_ "Getexcel of a spreadsheet that refuses pokes" "$(ask Getexcel)"
  case_ "Txtdump" "$(ask Txtdump)"
  wait $sheet_pid
  case_ "the spreadsheet's end" "status $?"
  stop_link
  echo "--- the spreadsheet that took the rows"
  cat "$work/taking"
  echo "--- the spreadsheet that refused"
  cat "$work/refusing"
} > "$work/actual" 2>&1
diff -u "$expected" "$work/actual"
