#include <stdint.h>

extern uint32_t _stack_top;
int main(void);

void reset_handler(void) {
    main();
    for (;;) {
    }
}

// The stack's top and the reset handler: all this firmware needs of the vector table.
__attribute__((section(".vectors"), used)) static const void* const vectors[] = {
    &_stack_top,
    (const void*)reset_handler,
};
