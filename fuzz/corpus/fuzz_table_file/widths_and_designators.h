/* Tables with elements wider than their type, and designated initializers. */
const uint8_t alpha[] = {
 0x3F,
 0x0C3F };
const uint16_t w[] = { 0x1234 };
const int pins[] = {2, 3};
uint8_t d[] = { [0x30] = 0x3F, ['1'] = 0x06 };
