/*
 * Walks the arguments once from left to right, filling ServeOptions as it goes and stopping at the
 * first problem or request for help. The outcome tells the caller whether to serve, print
 * serveHelp or report the message. Options not given keep the defaults set in the struct, and
 * after an error those read earlier may already have been changed.
 */
#include "keywright/web/serve_options.h"

#include "keywright/options/number_value.h"
#include "keywright/options/option_reader.h"

#include <optional>

namespace web {
// The limits and defaults here are plain text, not built from the constants in the header, so a
// change to a default, an option or a route has to be made here as well.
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
    // The flag beside each name says whether the option takes a value. The parameter named options
    // does not hide the namespace: before "::" only namespaces, types and templates are looked up.
    static constexpr options::KnownOption known[] = {
        {"--help", false}, {"-h", false}, {"--port", true}, {"--solve-time", true}};
    bool folderGiven = false;
    options::OptionReader reader(args, known);
    while (const std::optional<options::Argument> argument = reader.next()) {
        const std::string& name = argument->name;
        switch (argument->kind) {
        case options::Argument::Kind::Unknown:
        case options::Argument::Kind::TakesNoValue:
            message = options::problemText(*argument) + " (keywright serve --help lists them)";
            return ServeParse::Error;
        case options::Argument::Kind::Operand:
            // One operand is the folder, and a second is an error rather than a silent
            // replacement. The flag is needed because the default "." could also have been typed.
            if (folderGiven) {
                message = "give one folder only (keywright serve --help)";
                return ServeParse::Error;
            }
            options.folder = name;
            folderGiven = true;
            continue;
        case options::Argument::Kind::Option:
            break;
        }
        // Help wins over whatever follows it but not over an earlier mistake: "--help --port
        // 70000" shows the help, while "--port 70000 --help" reports the port.
        if (name == "--help" || name == "-h") {
            return ServeParse::Help;
        }
        // Only the options that take a value get this far, so one check serves both, and the
        // dereference below relies on it.
        if (!argument->value) {
            message = name + " needs a value";
            return ServeParse::Error;
        }
        const std::string& text = *argument->value;
        // The range test is part of the parse: 0 and 65535 pass, 65536 does not. The bounds are
        // spelled out again in the message and must be kept equal to the constants.
        if (name == "--port" && !options::parseNumber(text, 0, highestPort, options.port)) {
            message = "--port needs a port number 0 to 65535, not " + text;
            return ServeParse::Error;
        }
        // Both ends are allowed, so 100 and 600000 are accepted and 99 is refused. This message
        // too repeats its limits as text.
        if (name == "--solve-time" &&
            !options::parseNumber(text, shortestSolveMs, longestSolveMs, options.solveTimeMs)) {
            message = "--solve-time needs milliseconds 100 to 600000, not " + text;
            return ServeParse::Error;
        }
    }
    return ServeParse::Run;
}

} // namespace web
