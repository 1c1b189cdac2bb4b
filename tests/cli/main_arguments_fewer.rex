arg a, b
say a
say b
