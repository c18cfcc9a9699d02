/* The floor for a folder statistic: every entry read with getdents64 and statted with fstatat,
 * folders opened with openat, sizes of regular files summed. Prints the byte total. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

struct d64 { unsigned long long ino; long long off; unsigned short reclen; unsigned char type; char name[]; };

static unsigned long long walk(int fd)
{
    char buf[65536];
    long n;
    unsigned long long total = 0;
    while ((n = syscall(SYS_getdents64, fd, buf, sizeof buf)) > 0) {
        for (long pos = 0; pos < n;) {
            struct d64 *d = (struct d64 *)(buf + pos);
            pos += d->reclen;
            if (d->name[0] == '.' && (!d->name[1] || (d->name[1] == '.' && !d->name[2])))
                continue;
            struct stat st;
            if (fstatat(fd, d->name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISDIR(st.st_mode)) {
                const int sub = openat(fd, d->name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (sub >= 0) {
                    total += walk(sub);
                    close(sub);
                }
            } else if (S_ISREG(st.st_mode)) {
                total += (unsigned long long)st.st_size;
            }
        }
    }
    return total;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 64;
    const int fd = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 1;
    printf("%llu\n", walk(fd));
    return 0;
}
