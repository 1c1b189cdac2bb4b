say 'ok'
say 'ssssssssssssssssssssssssssssssss'
