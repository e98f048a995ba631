/*
 * Seed text for the table-file fuzzer: one digit table in two polarities, each value's complement,
 * among a struct, a buffer, a braced function and strings.
 */
#ifdef __cplusplus
extern "C" {
#endif
struct pin { int a; };
unsigned char buffer[128];
// Common cathode, A on bit 0
const uint8_t digitsCC[10] = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F
};
static void f(void) { int x[2] = {1, 2}; if (x[0] == 1) { x[1] = 3; } }
// Common anode
const uint8_t digitsCA[10] = {
    0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90
};
const char *names[] = { "zero", "one" };
#ifdef __cplusplus
}
#endif
