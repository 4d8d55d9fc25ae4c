#pragma once

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Quorvex::Benchmarks {

/// A chess engine in a child process, spoken to a line at a time over its standard input and output.
class EngineProcess {
public:
    /// Starts `arguments[0]` with the rest as its arguments; `name` says which engine in errors.
    EngineProcess(const std::vector<std::string>& arguments, std::string name) : name(std::move(name)) {
        int toChild[2], fromChild[2];
        // Each child must hold only its own pipes, or the others' engines never see their input end.
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for " + this->name);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        child = fork();
        if (child < 0) throw std::runtime_error("cannot start " + this->name);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
                close(end);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in = fdopen(toChild[1], "w");
        out = fdopen(fromChild[0], "r");
    }
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;
    ~EngineProcess() {
        fclose(in);
        fclose(out);
        waitpid(child, nullptr, 0);
    }

    void Send(const std::string& command) {
        fputs((command + '\n').c_str(), in);
        fflush(in);
    }

    /// The next line, without its end.
    std::string ReadLine() {
        char* text = nullptr;
        std::size_t size = 0;
        const ssize_t length = getline(&text, &size, out);
        std::string line = length > 0 ? std::string(text, static_cast<std::size_t>(length)) : "";
        free(text);
        if (length <= 0) throw std::runtime_error(name + " stopped answering");
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        return line;
    }

private:
    const std::string name;
    pid_t child = -1;
    FILE* in = nullptr;
    FILE* out = nullptr;
};

} // namespace Quorvex::Benchmarks
