// perivane-other-writer DATABASE PASSWORD STATEMENTS: runs the statements on the shop's database as one transaction,
// as any other program that knows the password could, and ends with 0 when they are committed.

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("perivane-other-writer DATABASE PASSWORD STATEMENTS\n", stderr);
        return 2;
    }
    sqlite3* database = nullptr;
    const std::string script = std::string("PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 4096; ") +
                               "BEGIN IMMEDIATE; " + argv[3] + "; COMMIT;";
    char* error = nullptr;
    const bool written = sqlite3_open_v2(argv[1], &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                         sqlite3_key(database, argv[2], static_cast<int>(std::strlen(argv[2]))) == SQLITE_OK &&
                         sqlite3_busy_timeout(database, 5000) == SQLITE_OK &&
                         sqlite3_exec(database, script.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!written) std::fprintf(stderr, "%s\n", error ? error : sqlite3_errmsg(database));
    sqlite3_free(error);
    sqlite3_close(database);
    return written ? 0 : 1;
}
