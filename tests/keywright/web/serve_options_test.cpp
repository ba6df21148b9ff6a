/*
 * Feeds argument lists to the server's option parser and compares the outcome, the options and the
 * message. One table holds good, bad and help calls, and each row starts from fresh options, so
 * the defaults show wherever a row sets nothing.
 */
#include "keywright/web/serve_options.h"

#include <gtest/gtest.h>

namespace {

using web::parseServeOptions;
using web::ServeOptions;
using web::ServeParse;

// The limits are tried from just outside: 65536 and -1 for the port, 99 for the solve time. "80x"
// shows that a number must be read to its end.
TEST(ServeOptions, EachOptionIsReadAndEveryBadOneNamed) {
    const struct {
        std::vector<std::string> args;
        ServeParse outcome;
        int port;
        std::string folder;
        int solveMs;
        std::string says;
    } cases[] = {
        {{}, ServeParse::Run, 0, ".", 2000, ""},
        {{"puzzles"}, ServeParse::Run, 0, "puzzles", 2000, ""},
        {{"--port", "8080", "p"}, ServeParse::Run, 8080, "p", 2000, ""},
        {{"--port", "0"}, ServeParse::Run, 0, ".", 2000, ""},
        {{"--solve-time", "500", "-"}, ServeParse::Run, 0, "-", 500, ""},
        {{"--help"}, ServeParse::Help, 0, ".", 2000, ""},
        {{"--port"}, ServeParse::Error, 0, ".", 2000, "--port needs a value"},
        {{"--port", "65536"}, ServeParse::Error, 0, ".", 2000, "0 to 65535"},
        {{"--port", "-1"}, ServeParse::Error, 0, ".", 2000, "0 to 65535"},
        {{"--port", "80x"}, ServeParse::Error, 0, ".", 2000, "0 to 65535"},
        {{"--solve-time", "99"}, ServeParse::Error, 0, ".", 2000, "100 to 600000"},
        {{"--bind", "0.0.0.0"}, ServeParse::Error, 0, ".", 2000, "unknown option --bind"},
        {{"a", "b"}, ServeParse::Error, 0, "a", 2000, "one folder only"},
        // The option syntax of every face: a value after '=', "--" ending the options.
        {{"--port=8080", "--solve-time=500"}, ServeParse::Run, 8080, ".", 500, ""},
        {{"--", "--port"}, ServeParse::Run, 0, "--port", 2000, ""},
        {{"--help=yes"}, ServeParse::Error, 0, ".", 2000, "option --help takes no value"},
    };
    for (const auto& c : cases) {
        ServeOptions options;
        std::string message;
        EXPECT_EQ(parseServeOptions(c.args, options, message), c.outcome)
            << testing::PrintToString(c.args);
        // The options count only when the server is to run; the values in the Help and Error rows
        // are not compared.
        if (c.outcome == ServeParse::Run) {
            EXPECT_EQ(options.port, c.port);
            EXPECT_EQ(options.folder, c.folder);
            EXPECT_EQ(options.solveTimeMs, c.solveMs);
        }
        // An empty text is found at position 0 of any string, so rows that expect no message pass
        // here whatever it says.
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

} // namespace
