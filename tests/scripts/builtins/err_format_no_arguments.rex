~~ FORMAT takes one or two arguments.
say FORMAT()
