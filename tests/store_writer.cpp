// Writes the store in a loop for the crash test: raises "counter" by one per write, and tells
// standard output each value just before writing it, so the killer knows which write was last.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/FileStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_writer STORE-FILE\n");
        return 2;
    }
    engine::FileStore store(argv[1]);
    for (int value = store.GetInt("counter", 0) + 1;; ++value) {
        const std::string line = std::to_string(value) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
        store.SetInt("counter", value);
    }
}
