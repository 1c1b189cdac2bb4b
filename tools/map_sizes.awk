# Sums the allocated input sections of a GNU ld map file by where they come
# from. Prints "category region bytes" lines, region FLASH or RAM (an
# initialised .data section counts in both: its image is kept in flash),
# then "object region bytes name" lines for every library object.
function hex(text,   i, v) {
    v = 0
    text = tolower(substr(text, 3))
    for (i = 1; i <= length(text); i++) v = v * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
    return v
}
function category(file, object) {
    if (file ~ /libquern_core\.a$/) return "core"
    # Linked with link-time optimisation, the core and the firmware's own
    # files come out of the link as one unit: counted as the core.
    if (file ~ /\.ltrans[0-9]*\.ltrans\.o$/) return "core"
    if (file ~ /libquern_embed_adapters\.a$/ || file ~ /quern_firmware\.dir/) return "firmware"
    if (file ~ /libm\.a$/) return "math"
    if (file ~ /libgcc\.a$/) return "double-arithmetic"
    if (file ~ /libc(_nano)?\.a$/) {
        if (object ~ /strtod|gdtoa|gethex|hexnan/) return "strtod"
        if (object ~ /vfprintf_float|dtoa/) return "printf-double"
        if (object ~ /printf/) return "printf"
        if (object ~ /mprec/) return "dtoa-strtod-shared"
        if (object ~ /malloc|calloc|free|sbrk/) return "malloc"
        if (object ~ /fopen|fclose|fseek|ftell|getc|getchar|fwrite|fflush|findfp|fvwrite|fwalk|makebuf|wsetup|stdio|refill|wbuf|closer|lseekr|readr|writer|fstatr|isattyr|flags/) return "stdio"
        return "libc-other"
    }
    return "other"
}
/^Linker script and memory map/ { started = 1; next }
!started { next }
/^[._A-Za-z]/ { split($0, f, " "); section = f[1]; next }
{
    if ($0 ~ /^ [._A-Za-z*][^ ]*$/) { pending = 1; next }
    n = split($0, f, " ")
    if (pending) { address = f[1]; size = f[2]; file = f[3]; pending = 0 }
    else if ($0 ~ /^ [._A-Za-z]/ && n >= 4) { address = f[2]; size = f[3]; file = f[4] }
    else next
    if (address !~ /^0x/ || size !~ /^0x/) next
    bytes = hex(size)
    if (bytes == 0) next
    if (section !~ /^\.(isr_vector|text|ARM\.exidx|init_array|data|bss)$/) next
    object = ""
    if (match(file, /\(.*\)$/)) { object = substr(file, RSTART + 1, RLENGTH - 2); file = substr(file, 1, RSTART - 1) }
    kind = category(file, object)
    if (section != ".bss") { flash[kind] += bytes; if (object != "") objflash[object] += bytes }
    if (section == ".data" || section == ".bss") ram[kind] += bytes
}
END {
    for (k in flash) print k, "FLASH", flash[k]
    for (k in ram) print k, "RAM", ram[k]
    for (o in objflash) print "object", "FLASH", objflash[o], o
}
