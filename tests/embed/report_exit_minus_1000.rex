/* EXIT's value is the script's own, even where it equals what once stood
   for a failed run: the report tells an exit from an error. */
say 'leaving'
exit 0 - 1000
