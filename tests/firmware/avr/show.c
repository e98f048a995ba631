/*
 * Reads a digit pattern from flash and writes it to PORTB.
 */
#include "show.h"

#include <avr/io.h>
#include <avr/pgmspace.h>

#include "digits.h"

void show_digit(uint8_t value) {
    PORTB = pgm_read_byte(&digits[value % DIGITS_COUNT]);
}
