#!/bin/sh
# The client of the link: Connect, a query, a Row loop, Dbexit. It prints
# the same on every backend. Usage: client_rows.sh BACKEND TARNEL2 QDDE
# RESPONDER PUBS EXPECTED WORKDIR
backend=$1 tarnel2=$2 qdde=$3 responder=$4 pubs=$5 expected=$6 work=$7
. "$(dirname "$0")/link_harness.sh"
rows() {  # every row of the current result, at most 50
  n=0
  while row=$(ask Row) && [ "$row" != "^Z" ] && [ $n -lt 50 ]; do
    echo "$row"
    n=$((n + 1))
  done
}
{
  start_link
  login
  echo "Connect: $(ask Connect)"
  echo "query: $(query 'select au_lname, 5 from authors order by 1')"
  rows
  echo "Dbcount: $(ask Dbcount)"
  # Every datatype the link converts, and null values.
  echo "query: $(query 'select title_id, price, pubdate, royalty, price * 1.5, null from titles order by 1')"
  rows
  echo "query: $(query 'select s.qty, a.contract, s.ord_date from sales s, authors a where a.au_id = '"'"'101-11-1001'"'"' order by s.ord_num')"
  rows
  echo "Dbexit: $(ask Dbexit)"
  stop_link
} > "$work/actual" 2>&1
diff -u "$expected" "$work/actual"
