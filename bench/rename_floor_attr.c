/* The floor of a recursive rename: what rename_floor does, plus the one attribute read per file
 * that a recursive gathering cannot skip (files with the system attribute, kept in
 * user.DOSATTRIB, are left out), read relative to the open folder with getxattrat where the
 * kernel has it. Usage: rename_floor_attr FOLDER PREFIX */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

struct xattr_args_v0 { uint64_t value; uint32_t size; uint32_t flags; };

static int systemFile(int fd, const char *folder, const char *name)
{
    static int relative = 1;
    char buf[256], path[8192];
    long n = -1;
    if (relative) {
        struct xattr_args_v0 args = {(uint64_t)(uintptr_t)buf, sizeof buf, 0};
        n = syscall(464, fd, name, 0, "user.DOSATTRIB", &args, sizeof args);
        if (n < 0 && errno == ENOSYS)
            relative = 0;
    }
    if (!relative) {
        snprintf(path, sizeof path, "%s/%s", folder, name);
        n = getxattr(path, "user.DOSATTRIB", buf, sizeof buf);
    }
    return n > 2 && (strtol(buf + 2, NULL, 16) & 4);
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: rename_floor_attr FOLDER PREFIX\n");
        return 64;
    }
    DIR *dir = opendir(argv[1]);
    if (!dir) {
        perror(argv[1]);
        return 1;
    }
    const int fd = dirfd(dir);
    size_t count = 0, capacity = 1024;
    char **names = malloc(capacity * sizeof *names);
    for (struct dirent *e; (e = readdir(dir));) {
        if (e->d_type == DT_DIR || e->d_name[0] == '.' || systemFile(fd, argv[1], e->d_name))
            continue;
        if (count == capacity)
            names = realloc(names, (capacity *= 2) * sizeof *names);
        names[count++] = strdup(e->d_name);
    }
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
