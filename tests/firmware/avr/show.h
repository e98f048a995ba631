/*
 * Declares show_digit, which outputs the digit pattern for a value.
 */
#include <stdint.h>

void show_digit(uint8_t value);
