x = 1                                                                                                                                                                                                                                                         /* a comment */ + 1
say 'a'                                                                                                                                                                                                                                                       /* opens a comment
say 'hidden' */ say x
