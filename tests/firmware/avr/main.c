#include <avr/io.h>
#include <avr/pgmspace.h>

#include "digits.h"
#include "letters.h"
#include "show.h"

int main(void) {
    DDRB = DDRC = DDRD = 0xFF;
    for (;;) {
        uint8_t key = PINB; // a value the compiler cannot know: the tables stay in flash
        show_digit(key);
        PORTB = pgm_read_byte(&digits[(key >> 4) % DIGITS_COUNT]);
        uint16_t code = letters[key % LETTERS_COUNT];
        PORTC = code >> 8;
        PORTD = code & 0xFF;
    }
}
