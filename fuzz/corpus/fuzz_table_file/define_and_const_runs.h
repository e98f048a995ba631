// Seed text for the table-file fuzzer: unrelated defines, a run of SEG_ digit codes, then
// constants written with a B prefix.
#define LED_PIN 13
#define REG_DECODE 0x09
#define REG_INTENSITY 0x0A

#define SEG_0 0x3F
#define SEG_1 0x06
#define SEG_2 0x5B  // two
#define SEG_3 0x4F
#define SEG_4 0x66
#define SEG_5 0x6D
#define SEG_6 0x7D
#define SEG_7 0x07
#define SEG_8 0x7F
#define SEG_9 0x6F
#define SEG_MINUS 0x40

static const byte digit0 = B00111111;
static const byte digit1 = B00000110;
static const byte digit2 = B01011011;
