/* A caller of the installed library: the header alone, C99, linked by name. */
#include <lumetra.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    char version[256];
    int32_t length = 0;
    if (Lumx_GetVersion(sizeof version, version, &length) != LUMX_OK) return 3;
    if (length < 2 || memcmp(version, "13", 2) != 0) return 4;
    const int32_t result = Lumx_EnCode_StrA("Ostrel13\r\nA=1\r\n", argv[1], 0, 1, 1, 0);
    printf("%d\n", (int)result);
    return result == LUMX_OK ? 0 : 5;
}
