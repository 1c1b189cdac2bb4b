~~ Strings that cross the 255-character border of a long line keep comment
~~ openers as text, and the label after them is still found.
say                                                                                                                                                      'BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB /* x */ ~~ y' 1
say                                                                                                                                                      'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC /* z' 2
show()
exit
show: say 'label found'
