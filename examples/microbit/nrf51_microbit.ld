/* The BBC micro:bit's nRF51822 (QEMU's microbit machine): a Cortex-M0 with
   256 KiB of flash at address 0 and 16 KiB of SRAM.
   RAM from its start: the stack, then the static data (the interpreter's
   record among it); what is left above is unused. There is no heap:
   nothing allocates, and the core prints numbers of any NUMERIC DIGITS
   itself. With the stack at the bottom, an overrun leaves RAM and stops
   the processor instead of running into the data or the record.
   The reserve is the deepest stack the small profile allows and a margin:
   its deepest scripts, measured on this image by tools/arm_checks.sh
   (which fails when they go deeper), took 8612 bytes when it was set, with
   the error message of an expression one level too deep formatted at the
   innermost point. */
MEMORY
{
  FLASH (rx)  : ORIGIN = 0x00000000, LENGTH = 256K
  RAM   (rwx) : ORIGIN = 0x20000000, LENGTH = 16K
}

STACK_RESERVE = 8960;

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
    _sstack = .;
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
