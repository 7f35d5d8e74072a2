// Makes System V shared memory segments filled with one byte and leaves them to the IPC namespace:
// `foreign_segments COUNT BYTES VALUE`. In a new namespace their ids are 0, 1, 2 and so on.
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: foreign_segments COUNT BYTES VALUE\n");
        return 2;
    }
    const int count = std::atoi(argv[1]);
    const auto bytes = static_cast<std::size_t>(std::atol(argv[2]));
    const int value = std::atoi(argv[3]);
    for (int k = 0; k < count; ++k) {
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        void* memory = id < 0 ? reinterpret_cast<void*>(-1) : shmat(id, nullptr, 0);
        if (memory == reinterpret_cast<void*>(-1)) {
            std::perror("foreign_segments");
            return 1;
        }
        std::memset(memory, value, bytes);
        shmdt(memory);
    }
    return 0;
}
