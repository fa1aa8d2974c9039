/* Prints the ANSI code page this process runs with, so that a test under Wine
 * can tell the locale it asked for took effect. */
#include <stdio.h>
#include <windows.h>

int main(void)
{
    printf("%u\n", GetACP());
    return 0;
}
