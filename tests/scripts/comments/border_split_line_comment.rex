x = 1                                                                                                                                                                                                                                                         ~~ x = 99 say 'no'
say x
say 'b'                                                                                                                                                                                                                                                       ~~ /* opens a comment
say 'hidden' */ say 'c'
