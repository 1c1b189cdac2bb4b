say 'a'                                                                                                                                                                                                                                                       
say 'b'
say y
