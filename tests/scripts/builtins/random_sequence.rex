/* Every run draws the same sequence, on every machine: the generator starts
   from the same state in each run's record. */
say random(1, 1000000) random(1, 1000000) random(1, 1000000)
say random(6) random(6) random(6) random(6) random(6) random(6)
say random(-5, 5) random(0, 4294967294) random(2147483647, 2147483648)
