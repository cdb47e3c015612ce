// Checks the program's own extended type against the stored table of x87
// results where Google Test does not run, as WebAssembly under node:
//     extended-table-check tests/data/extended_operations.txt
// It prints every line whose result is wrong and exits with 1 if there is any.
#include "numeric/extended_table.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace fringolab::extended_table;
    if (argc != 2) {
        std::fprintf(stderr, "usage: extended-table-check TABLE\n");
        return 2;
    }
    const std::vector<TableLine> table = operationTable(argv[1]);
    if (table.empty()) {
        std::fprintf(stderr, "extended-table-check: no table in %s\n", argv[1]);
        return 2;
    }
    int wrong = 0;
    for (const TableLine& line : table) {
        if (const std::optional<std::string> problem = mismatch(line)) {
            std::printf("%s\n", problem->c_str());
            ++wrong;
        }
    }
    std::printf("%zu operations, %d wrong\n", table.size(), wrong);
    return wrong == 0 ? 0 : 1;
}
