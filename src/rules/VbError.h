#pragma once
#include <QString>
#include <exception>

namespace kerav {

// A runtime error as the handlers see it: a number and a description. Every trapped handler logs
// these; nothing outside the handlers' traps may let one escape into the Qt event loop.
struct VbError : std::exception {
    int number;
    QString description;
    VbError(int n, QString d) : number(n), description(std::move(d)) {}
    const char *what() const noexcept override { return "VbError"; }

    static VbError subscript() { return {9, QStringLiteral("Subscript out of range")}; }
    static VbError overflow() { return {6, QStringLiteral("Overflow")}; }
    static VbError type_mismatch() { return {13, QStringLiteral("Type mismatch")}; }
    static VbError object_not_set() { return {91, QStringLiteral("Object variable or With block variable not set")}; }
    static VbError file_not_found() { return {53, QStringLiteral("File not found")}; }
    static VbError path_access() { return {75, QStringLiteral("Path/File access error")}; }
    static VbError permission_denied() { return {70, QStringLiteral("Permission denied")}; }
    static VbError disk_full() { return {61, QStringLiteral("Disk full")}; }
    static VbError invalid_call() { return {5, QStringLiteral("Invalid procedure call or argument")}; }
    static VbError out_of_memory() { return {7, QStringLiteral("Out of memory")}; }
};

// The program ends at once (the "End" statement). Production code never sees this type: the real
// platform ends the process; the test double throws it so a test can observe the end.
struct ProgramEnd {
    int code;
};

} // namespace kerav
