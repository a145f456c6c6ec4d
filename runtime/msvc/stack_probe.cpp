// The compiler calls __chkstk before opening a frame of more than a page
// (size in rax): each page below the stack pointer is touched in order, so
// the system's guard page moves down and the stack grows instead of the
// frame jumping past it. All registers but flags are kept.
extern "C" __attribute__((naked)) void __chkstk() {
    asm volatile(
        "push %rcx\n\t"
        "push %rax\n\t"
        "lea 24(%rsp), %rcx\n\t"  // the caller's stack pointer
        "cmp $0x1000, %rax\n\t"
        "jb 2f\n"
        "1:\n\t"
        "sub $0x1000, %rcx\n\t"
        "test %rcx, (%rcx)\n\t"
        "sub $0x1000, %rax\n\t"
        "cmp $0x1000, %rax\n\t"
        "ja 1b\n"
        "2:\n\t"
        "sub %rax, %rcx\n\t"
        "test %rcx, (%rcx)\n\t"
        "pop %rax\n\t"
        "pop %rcx\n\t"
        "ret");
}
