#!/bin/sh
# Checks a manual page with the best checker the machine has: mandoc's lint
# (warnings and errors), else man-db's man with groff's warnings on, else
# groff with every warning. Any message fails the check; with none of the
# three installed it is skipped (status 77).
#   sh man_page_check.sh docs/quern.1
page=$1
messages=$(mktemp)
trap 'rm -f "$messages"' EXIT
if command -v mandoc >/dev/null 2>&1; then
  checker="mandoc -T lint -W warning"
  mandoc -T lint -W warning "$page" >"$messages" 2>&1
  status=$?
elif command -v man >/dev/null 2>&1; then
  checker="man --warnings -l"
  MANWIDTH=80 man --warnings -l "$page" 2>"$messages" >/dev/null
  status=$?
elif command -v groff >/dev/null 2>&1; then
  checker="groff -ww -z -man"
  groff -ww -z -man "$page" >"$messages" 2>&1
  status=$?
else
  echo "SKIPPED: none of mandoc, man or groff is installed"
  exit 77
fi
if [ "$status" -ne 0 ] || [ -s "$messages" ]; then
  echo "$checker $page: status $status"
  cat "$messages"
  exit 1
fi
echo "$page: no warnings from $checker"
