#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace app_testing {

struct Result {
    int code;            // the exit code; -1 when the program did not exit by itself
    std::string output;  // stdout and stderr together
};

// Runs `empire ARGS` under a command prefix (such as env or timeout) that sets up its environment.
inline Result run_in(const std::string& prefix, const std::string& args) {
    const std::string command = prefix + " " + std::string(EMPIRE_BINARY) + " " + args + " 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = ::pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline Result run(const std::string& args) { return run_in("", args); }

}  // namespace app_testing
