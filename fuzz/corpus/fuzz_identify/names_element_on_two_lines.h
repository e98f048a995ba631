// Seed text for the identify fuzzer: segment bits named by defines and ORed into glyphs, with one
// element spread over two lines.
#define SEG_A 0b00000001
#define SEG_B 0b00000010
#define SEG_C 0b00000100
#define SEG_D 0b00001000
#define SEG_E 0b00010000
#define SEG_F 0b00100000
#define SEG_G 0b01000000
const uint8_t glyphs[] = {
  SEG_A | SEG_B | SEG_C | SEG_D | SEG_E | SEG_F,  // 0
  SEG_B | SEG_C,                                  // 1
  SEG_A |
  SEG_E,
  SEG_E | SEG_F | SEG_G,                          // E
};
