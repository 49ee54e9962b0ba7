// vorthane-host: the server that players name in their settings to meet and to keep their progress.
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/core/Logging.h"
#include "host/Ascii.h"
#include "host/Host.h"

namespace {

// The program is taken to lie one folder below the install root: the first parent_path drops the
// file name, the second its folder. For example, /usr/bin/vorthane-host gives
// /usr/share/vorthane/host.
std::filesystem::path defaultResources(const char* argv0) {
    std::error_code error;
    // On Linux this link names the running program, so the result depends neither on the working
    // directory nor on how the program was called. Passing an error_code makes a failed read set
    // it instead of throwing.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        self = argv0;
    return self.parent_path().parent_path() / "share" / "vorthane" / "host";
}

// Splits "ADDRESS:PORT"; false when the port is not a number from 1 to 65535.
bool splitListen(const std::string& text, std::string& address, uint16_t& port) {
    // The last colon separates the port, so an address may hold colons itself: "a:b:80" splits
    // into "a:b" and 80. A colon in first place means an empty address and is refused.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    const std::string digits = text.substr(colon + 1);
    // The limit of five digits keeps std::stoi within int, and the empty check keeps it from
    // throwing. "99999" passes here and fails the range check below.
    if (digits.empty() || digits.size() > 5 || !vorthane::host::ascii::allDigits(digits))
        return false;
    const int value = std::stoi(digits);
    if (value < 1 || value > 65535)
        return false;
    // Both outputs are written only after every check has passed, so a failed call leaves them as
    // they were.
    address = text.substr(0, colon);
    port = static_cast<uint16_t>(value);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs the game services for players who want to meet, or grants a support reward."};
    vorthane::host::HostOptions options;
    std::string listen;
    app.add_option("--listen", listen, "ADDRESS:PORT to serve on; rooms use the same UDP port");
    app.add_option("--data-dir", options.dataDir, "Folder of the host's store and of the content it serves");
    app.add_option("--certificate", options.certificate, "PEM certificate, to serve HTTPS")->check(CLI::ExistingFile);
    app.add_option("--private-key", options.privateKey, "PEM private key of the certificate")->check(CLI::ExistingFile);
    app.add_option("--resources", options.resources,
                   "The host's own files: catalogue.toml and the default content (by default those installed)")
        ->check(CLI::ExistingDirectory);

    CLI::App* grant = app.add_subcommand("grant", "Grants a support reward, paid the next time the game asks");
    std::filesystem::path grantDir;
    std::string supportId;
    int64_t amount = 0;
    grant->add_option("--data-dir", grantDir, "The host's data folder")->required();
    grant->add_option("SUPPORT_ID", supportId, "The player's support id, as the options window shows it")->required();
    grant->add_option("AMOUNT", amount, "How much to pay")->required();
    CLI11_PARSE(app, argc, argv);

    // The subcommand is handled before the check of --listen and --data-dir, because it has its
    // own required --data-dir and serves nothing.
    if (*grant) {
        std::string error;
        if (!vorthane::host::Host::grant(grantDir, supportId, amount, error)) {
            std::fprintf(stderr, "vorthane-host: %s\n", error.c_str());
            return 1;
        }
        std::printf("granted %lld to %s\n", static_cast<long long>(amount), supportId.c_str());
        return 0;
    }
    // The short-circuit order means splitListen runs only when both options are given; it also
    // fills in the address and port. A usage error exits with 2, a failed start or grant with 1.
    if (listen.empty() || options.dataDir.empty() || !splitListen(listen, options.address, options.port)) {
        std::fprintf(stderr, "vorthane-host: needs --listen ADDRESS:PORT and --data-dir DIR\n%s", app.help().c_str());
        return 2;
    }
    if (options.resources.empty())
        options.resources = defaultResources(argv[0]);

    // The signals that end the host are taken by sigwait below, not by handlers, so the host stops cleanly.
    sigset_t signals;
    // The mask is set before Host::start because new threads inherit it. A thread started with
    // these signals unblocked could take one, and its default action would end the process without
    // host->stop().
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::string error;
    std::unique_ptr<vorthane::host::Host> host = vorthane::host::Host::start(options, error);
    if (!host) {
        std::fprintf(stderr, "vorthane-host: %s\n", error.c_str());
        return 1;
    }
    std::printf("vorthane-host ready on %s\n", host->address().c_str());
    // Output to a pipe or file is buffered and main now blocks, so without the flush a process
    // waiting for the ready line might not see it.
    std::fflush(stdout);
    int received = 0;
    // Blocks the main thread until SIGINT or SIGTERM arrives. Which of the two came makes no
    // difference.
    sigwait(&signals, &received);
    host->stop();
    return 0;
}
