/* A Cortex-M4 part with 1 MiB of flash and 192 KiB of contiguous SRAM, such
   as an STM32F429 (QEMU's netduinoplus2 machine models the same map).
   RAM from its start: the stack, then the static data, the interpreter's
   record (about 144 KiB, its 16 KiB code area included) among it. There is
   no heap: nothing allocates. The deepest run the script suite makes
   (blocks, calls and expressions nested to the interpreter's limits) takes
   about 40 KiB of stack (tools/arm_checks.sh measures it and fails above
   the reserve); the reserve leaves just room for the record and the rest
   of the static data. With the stack at the bottom, an overrun leaves RAM
   and faults instead of running into the record. */
MEMORY
{
  FLASH (rx)  : ORIGIN = 0x08000000, LENGTH = 1024K
  RAM   (rwx) : ORIGIN = 0x20000000, LENGTH = 192K
}

STACK_RESERVE = 48K;

ENTRY(Reset_Handler)

SECTIONS
{
  .isr_vector : { KEEP(*(.isr_vector)) } > FLASH

  .text :
  {
    *(.text .text.*)
    *(.rodata .rodata.*)
    KEEP(*(.init)) KEEP(*(.fini))
    . = ALIGN(4);
  } > FLASH

  .ARM.exidx : { *(.ARM.exidx* .gnu.linkonce.armexidx.*) } > FLASH

  .init_array :
  {
    PROVIDE_HIDDEN(__preinit_array_start = .); KEEP(*(.preinit_array)) PROVIDE_HIDDEN(__preinit_array_end = .);
    PROVIDE_HIDDEN(__init_array_start = .); KEEP(*(SORT(.init_array.*))) KEEP(*(.init_array)) PROVIDE_HIDDEN(__init_array_end = .);
    PROVIDE_HIDDEN(__fini_array_start = .); KEEP(*(.fini_array)) PROVIDE_HIDDEN(__fini_array_end = .);
    . = ALIGN(4);
  } > FLASH

  .stack (NOLOAD) :
  {
    . = . + STACK_RESERVE;
    . = ALIGN(8);
    _estack = .;
  } > RAM

  _sidata = LOADADDR(.data);
  .data :
  {
    _sdata = .;
    *(.data .data.*)
    . = ALIGN(4);
    _edata = .;
  } > RAM AT > FLASH

  .bss (NOLOAD) :
  {
    _sbss = .;
    *(.bss .bss.*) *(COMMON)
    . = ALIGN(8);
    _ebss = .;
  } > RAM
}
