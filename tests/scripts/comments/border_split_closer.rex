x = 1 /* opens a comment
cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc                                                                                                                                                          */ x = x + 1
say x
x = x                                                                                                                                                                                                                                                        /*/ + 20
say x
