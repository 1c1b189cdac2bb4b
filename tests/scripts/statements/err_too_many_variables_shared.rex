~~ A procedure without PROCEDURE creates its variables in the caller's table.
V1 = 1 V2 = 2 V3 = 3 V4 = 4 V5 = 5 V6 = 6 V7 = 7
V8 = 8 V9 = 9 V10 = 10 V11 = 11 V12 = 12 V13 = 13 V14 = 14
V15 = 15 V16 = 16 V17 = 17 V18 = 18 V19 = 19 V20 = 20 V21 = 21
V22 = 22 V23 = 23 V24 = 24 V25 = 25 V26 = 26 V27 = 27 V28 = 28
V29 = 29 V30 = 30 V31 = 31 V32 = 32 V33 = 33 V34 = 34 V35 = 35
V36 = 36 V37 = 37 V38 = 38 V39 = 39 V40 = 40 V41 = 41 V42 = 42
V43 = 43 V44 = 44 V45 = 45 V46 = 46 V47 = 47 V48 = 48 V49 = 49
V50 = 50 V51 = 51 V52 = 52 V53 = 53 V54 = 54 V55 = 55 V56 = 56
V57 = 57 V58 = 58 V59 = 59 V60 = 60 V61 = 61 V62 = 62 V63 = 63
MAKE()
SAY made V63
MAKE2()
SAY 'not reached'
MAKE:
made = 1
RETURN
MAKE2:
other = 2
RETURN
