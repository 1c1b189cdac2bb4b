~~ Outside the signed 32-bit range the status is 0 (EXIT 0), not a wrapped value.
say 'a'
exit 4294967299
