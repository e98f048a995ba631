#include <stdint.h>
#include <string.h>

#include "digits.h"
#include "letters.h"
#include "status_marks.h"

// A GPIO port's input and output registers.
#define PORT_IN (*(volatile uint32_t*)0x40010808)
#define PORT_OUT (*(volatile uint32_t*)0x4001080C)

int main(void) {
    char text[8];
    memcpy(text, "TAMRIK", 7); // newlib's
    for (;;) {
        uint32_t key = PORT_IN; // a value the compiler cannot know: the tables stay in flash
        PORT_OUT = digits[key % DIGITS_COUNT];
        PORT_OUT = letters[(uint8_t)text[key % 6] - 0x20] | (uint32_t)letters[key % LETTERS_COUNT]
                                                                << 16;
        PORT_OUT = marks[key % MARKS_COUNT];
    }
}
