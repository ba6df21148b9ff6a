#include "keywright/web/serve_options.h"

#include <charconv>

namespace web {
namespace {

bool parseInt(const std::string& text, int low, int high, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || parsed < low ||
        parsed > high) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

const char* const serveHelp =
    "Usage: keywright serve [--port N] [--solve-time MS] [DIR]\n"
    "\n"
    "Serves the workbench to a web browser on this machine: open the address it prints.\n"
    "DIR (default: the current directory) holds the puzzles the page offers and the word\n"
    "lists (NN.dct) of the candidate list; the starter lists serve where DIR has none.\n"
    "The keys are kept in the same session files as keywright FILE, so a puzzle begun in\n"
    "one face goes on in the other.\n"
    "\n"
    "  --port N         listen on port N (default, or 0: a free port)\n"
    "  --solve-time MS  how long a hint or a solve may search (default 2000)\n"
    "  --help           show this text\n"
    "\n"
    "The server listens on 127.0.0.1 and ::1 only and prints one line\n"
    "http://127.0.0.1:PORT/?token=TOKEN; every request without that token, or whose Host is\n"
    "not 127.0.0.1, [::1] or localhost, is refused (403). No request reads or writes a file\n"
    "outside DIR but the session files. Ctrl-C or SIGTERM ends it.\n"
    "\n"
    "The JSON interface (every request with the header X-Keywright-Token: TOKEN or\n"
    "?token=TOKEN; bodies are JSON objects, answers JSON, errors {\"error\": \"...\"}):\n"
    "  GET  /api/puzzles                       the puzzles of DIR\n"
    "  POST /api/open {name} or {text}         opens a file of DIR or a pasted text\n"
    "  GET  /api/puzzle?id=ID[&text=1]         the key, its version and undo state\n"
    "  POST /api/key {id, version, op, ...}    op assign (cipher, plain), remove (cipher),\n"
    "                                          clear, undo, redo, word (word, reading);\n"
    "                                          409 when the key changed meanwhile\n"
    "  POST /api/candidates {id, word}         the words of the lists that fit a cipher word\n"
    "  GET  /api/report?id=ID&name=NAME        ideas, total, all, first, last, single,\n"
    "                                          vowels or data\n"
    "  POST /api/solve {id, aim[, letter]}     aim hint (for letter) or solve: a run number\n"
    "  GET  /api/run?run=N                     the run's state and, once done, the key\n"
    "  POST /api/cancel {run}                  stops a run\n"
    "  GET  /api/export?id=ID                  the text, its reading and the key both ways\n"
    "See docs/browser.md for every field.\n";

ServeParse parseServeOptions(const std::vector<std::string>& args, ServeOptions& options,
                             std::string& message) {
    bool folderGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&](const std::string& name, std::string& out) {
            if (i + 1 >= args.size()) {
                message = name + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            return ServeParse::Help;
        }
        if (arg == "--port") {
            if (!value(arg, text)) {
                return ServeParse::Error;
            }
            if (!parseInt(text, 0, highestPort, options.port)) {
                message = "--port needs a port number 0 to 65535, not " + text;
                return ServeParse::Error;
            }
        } else if (arg == "--solve-time") {
            if (!value(arg, text)) {
                return ServeParse::Error;
            }
            if (!parseInt(text, shortestSolveMs, longestSolveMs, options.solveTimeMs)) {
                message = "--solve-time needs milliseconds 100 to 600000, not " + text;
                return ServeParse::Error;
            }
        } else if (arg.starts_with("-") && arg != "-") {
            message = "unknown option " + arg + " (keywright serve --help lists them)";
            return ServeParse::Error;
        } else if (folderGiven) {
            message = "give one folder only (keywright serve --help)";
            return ServeParse::Error;
        } else {
            options.folder = arg;
            folderGiven = true;
        }
    }
    return ServeParse::Run;
}

} // namespace web
