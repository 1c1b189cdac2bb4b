say 1
say 'x' ﻿
