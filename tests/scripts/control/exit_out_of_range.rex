~~ Outside the 32-bit range the status is -2147483648, not a wrapped value.
say 'a'
exit 4294967299
