#!/bin/sh
# SIGINT and SIGTERM stop a running script through the stop request: what
# it wrote reaches a redirected output, the stop's message and place
# follow, and the status is 128 plus the signal's number. The same while
# PULL waits for a line that never comes.
set -u
quern=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2

printf "say 'started'\nn = 0\ndo forever\n  n = n + 1\nend\n" > spin.rex
printf "say 'question'\npull answer\nsay 'never'\n" > wait.rex
failures=0

# Waits until the output holds its first line (PULL flushes its prompt),
# so the signal comes while the script waits.
wait_for_output() {
    tries=0
    while ! grep -q . "$1" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -gt 500 ] && return 1
        sleep 0.01
    done
}

check() {  # signal script expected-output expected-status
    signal=$1 script=$2 expected=$3 expected_status=$4
    mkfifo input.fifo
    # The writer holds the pipe open and writes nothing: PULL waits.
    sleep 30 > input.fifo &
    holder=$!
    "$quern" -q "$script" < input.fifo > out.txt 2> err.txt &
    pid=$!
    # The looping script's output stays in its buffer (a file is no
    # terminal) until the stop flushes it.
    if [ "$script" = wait.rex ] && ! wait_for_output out.txt; then
        echo "FAIL $signal $script: no prompt before the signal"
        failures=$((failures + 1))
    fi
    sleep 0.3
    kill -s "$signal" $pid
    wait $pid
    status=$?
    kill $holder 2>/dev/null
    wait $holder 2>/dev/null
    rm -f input.fifo
    actual=$(cat out.txt)
    if [ "$status" != "$expected_status" ] || [ "$actual" != "$(printf "$expected")" ] || [ -s err.txt ]; then
        echo "FAIL $signal $script: status $status (expected $expected_status), output:"
        cat out.txt err.txt
        failures=$((failures + 1))
    else
        echo "ok   $signal $script: status $status"
    fi
}

check INT spin.rex "started\nREXX ERROR: STOPPED BY HOST\nat spin.rex:4:3 in MAIN" 130
check TERM spin.rex "started\nREXX ERROR: STOPPED BY HOST\nat spin.rex:4:3 in MAIN" 143
check INT wait.rex "question\nREXX ERROR: STOPPED BY HOST\nat wait.rex:2:6 in MAIN" 130
check TERM wait.rex "question\nREXX ERROR: STOPPED BY HOST\nat wait.rex:2:6 in MAIN" 143
[ $failures -eq 0 ]
