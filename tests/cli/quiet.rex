say 'no banner before this line'
