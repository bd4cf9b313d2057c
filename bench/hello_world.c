/* The yardstick of the command's start: a C program that prints one line, linked as the system
   links C programs (the C library loaded at run time). */
#include <stdio.h>

int main(void) { return puts("hello, world") < 0; }
