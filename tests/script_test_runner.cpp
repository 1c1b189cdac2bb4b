// Runs one script against the quern program and compares what it printed
// after the banner, and its exit status, with the files beside the script:
//   NAME.out     exact output after the banner (required)
//   NAME.status  exit status when it is not 0 (as the shell sees it, or negative)
//   NAME.in      standard input (otherwise the input is empty)
//   NAME.args    the program's words: options, put before the script's path;
//                the word SCRIPT, where the path goes when words follow it
//                (the script's arguments); a lone - instead of the path,
//                which makes the script the program's standard input.
//                With -q (--quiet) the whole output is compared: no banner.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

std::string visible(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\n') out += "\\n\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c < 32 || c > 126) {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else out += (char)c;
    }
    return out;
}

// Reads everything from a descriptor.
std::string drain(int fd) {
    std::string out;
    char chunk[4096];
    ssize_t n;
    while ((n = read(fd, chunk, sizeof chunk)) > 0) out.append(chunk, (size_t)n);
    return out;
}

// The banner: an empty line, the version line, two notice lines (the first
// with the year range), an empty line, the environment line and an empty line.
bool strip_banner(const std::string& output, std::string& rest, std::string& why) {
    static const std::regex banner(
        "\n"
        "Quern Version 1\\.0, build: [0-9]{6}\n"
        "[^\n]*2024-[0-9]{4}[^\n]*\n"
        "[^\n]+\n"
        "\n"
        "Execution environment: [^\n]+\n"
        "\n");
    std::smatch match;
    if (!std::regex_search(output, match, banner, std::regex_constants::match_continuous)) {
        why = "output does not start with the banner";
        return false;
    }
    rest = output.substr((size_t)match.length(0));
    return true;
}

// The expected status: an optional sign and digits, then at most a line end.
bool parse_status(const std::string& text, int& status) {
    std::string trimmed = text;
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r')) trimmed.pop_back();
    static const std::regex whole_number("[-+]?[0-9]{1,10}");
    if (!std::regex_match(trimmed, whole_number)) return false;
    long long value = std::stoll(trimmed);
    if (value < INT32_MIN || value > INT32_MAX) return false;
    status = (int)value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: script_test_runner QUERN SCRIPT.rex\n");
        return 2;
    }
    // The program's path holds in the script's folder too.
    char* quern_path = realpath(argv[1], nullptr);
    std::string quern = quern_path ? quern_path : argv[1];
    free(quern_path);
    std::string script = argv[2];
    std::string base = script.substr(0, script.size() - 4);

    std::string expected;
    if (!read_file(base + ".out", expected)) {
        fprintf(stderr, "missing %s.out\n", base.c_str());
        return 2;
    }
    int expected_status = 0;
    std::string status_text;
    if (read_file(base + ".status", status_text) && !parse_status(status_text, expected_status)) {
        fprintf(stderr, "%s.status does not hold one whole number: [%s]\n", base.c_str(), visible(status_text).c_str());
        return 2;
    }
    // Words for the program: separated by blanks and line ends.
    std::vector<std::string> words;
    std::string args_text;
    if (read_file(base + ".args", args_text)) {
        std::istringstream split(args_text);
        for (std::string word; split >> word;) words.push_back(word);
    }
    // The program runs in the script's folder and is given its file name,
    // so that places it prints (-w) do not depend on where the tree is.
    size_t slash = script.rfind('/');
    std::string folder = slash == std::string::npos ? "." : script.substr(0, slash + 1);
    std::string file_name = slash == std::string::npos ? script : script.substr(slash + 1);
    bool script_on_stdin = false, has_place = false, quiet = false;
    for (std::string& word : words) {
        if (word == "-") script_on_stdin = true;
        if (word == "SCRIPT") {
            word = file_name;
            has_place = true;
        }
        if (!script_on_stdin && !has_place && (word == "--quiet" || std::regex_match(word, std::regex("-[a-z]*q[a-z]*"))))
            quiet = true;
    }
    if (!script_on_stdin && !has_place) words.push_back(file_name);

    // A script without NAME.in reads an empty input; one whose NAME.in
    // exists but cannot be read is a broken test, never a run on the
    // runner's own standard input. A script read from standard input is
    // that input.
    std::string input_path = base + ".in";
    if (script_on_stdin) {
        if (access(input_path.c_str(), F_OK) == 0) {
            fprintf(stderr, "%s: a script read from standard input takes no NAME.in\n", script.c_str());
            return 2;
        }
        input_path = script;
    } else if (access(input_path.c_str(), F_OK) != 0) {
        input_path = "/dev/null";
    }
    int input = open(input_path.c_str(), O_RDONLY);
    struct stat input_info;
    if (input >= 0 && (fstat(input, &input_info) != 0 || S_ISDIR(input_info.st_mode))) {
        close(input);
        input = -1;
        errno = EISDIR;
    }
    if (input < 0) {
        fprintf(stderr, "cannot open %s: %s\n", input_path.c_str(), strerror(errno));
        return 2;
    }

    std::vector<char*> child_argv;
    child_argv.push_back(const_cast<char*>(quern.c_str()));
    for (std::string& word : words) child_argv.push_back(word.data());
    child_argv.push_back(nullptr);

    int out_pipe[2], err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return 2;
    pid_t child = fork();
    if (child == 0) {
        dup2(input, 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        close(out_pipe[0]);
        close(err_pipe[0]);
        if (chdir(folder.c_str()) != 0) _exit(126);
        alarm(60);  // a hung script fails instead of stalling the suite
        execv(quern.c_str(), child_argv.data());
        _exit(127);
    }
    close(input);
    close(out_pipe[1]);
    close(err_pipe[1]);
    std::string output = drain(out_pipe[0]);
    std::string errors = drain(err_pipe[0]);
    int wait_status = 0;
    waitpid(child, &wait_status, 0);

    bool ok = true;
    if (!WIFEXITED(wait_status)) {
        fprintf(stderr, "quern did not exit normally (signal %d)\n",
                WIFSIGNALED(wait_status) ? WTERMSIG(wait_status) : 0);
        ok = false;
    } else if (WEXITSTATUS(wait_status) != (expected_status & 0xFF)) {
        fprintf(stderr, "exit status %d, expected %d\n", WEXITSTATUS(wait_status), expected_status & 0xFF);
        ok = false;
    }
    if (!errors.empty()) {
        fprintf(stderr, "quern wrote to standard error:\n%s\n", visible(errors).c_str());
        ok = false;
    }
    std::string rest = output, why;
    if (!quiet && !strip_banner(output, rest, why)) {
        fprintf(stderr, "%s:\n%s\n", why.c_str(), visible(output).c_str());
        return 1;
    }
    if (rest != expected) {
        fprintf(stderr, "--- expected\n%s\n--- actual\n%s\n", visible(expected).c_str(), visible(rest).c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}
