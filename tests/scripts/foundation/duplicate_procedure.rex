say 'never'
foo:
return
Foo:
return
