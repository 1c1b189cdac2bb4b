/* Two rows share one handler; each hands it the data registered with it. */
say channel_seven() channel_nine() channel_seven() + channel_nine()
