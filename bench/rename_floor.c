/* The floor for whole-process rename speed: list one folder, then rename every file in it to
 * PREFIX + its name with renameat2(RENAME_NOREPLACE), relative to the open folder. Nothing else:
 * no record, no checks. Usage: rename_floor FOLDER PREFIX */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: rename_floor FOLDER PREFIX\n");
        return 64;
    }
    DIR *dir = opendir(argv[1]);
    if (!dir) {
        perror(argv[1]);
        return 1;
    }
    size_t count = 0, capacity = 1024;
    char **names = malloc(capacity * sizeof *names);
    for (struct dirent *e; (e = readdir(dir));) {
        if (e->d_type == DT_DIR || e->d_name[0] == '.')
            continue;
        if (count == capacity)
            names = realloc(names, (capacity *= 2) * sizeof *names);
        names[count++] = strdup(e->d_name);
    }
    const int fd = dirfd(dir);
    const size_t prefix = strlen(argv[2]);
    int failed = 0;
    char target[4096];
    for (size_t i = 0; i < count; ++i) {
        memcpy(target, argv[2], prefix);
        strcpy(target + prefix, names[i]);
        if (renameat2(fd, names[i], fd, target, RENAME_NOREPLACE) != 0)
            ++failed;
    }
    closedir(dir);
    return failed ? 1 : 0;
}
