#include <cstdio>

int main() {
    std::puts("digsite");
    return 0;
}
