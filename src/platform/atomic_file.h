#pragma once
#include <string>
#include <string_view>

namespace kobaru::platform {

// Writes a whole file or nothing: the content goes to a temporary file beside the target, is
// flushed to disk, and then takes the target's name in one step. On failure the target is left
// as it was, no temporary file remains, and `error` says why (naming the file).
//
// What is at the path decides what happens:
// - nothing: a new file, with the permissions a new file gets (0666 less the umask);
// - a regular file: replaced, keeping its permissions (and its owner and group where allowed);
//   refused when the user may not write it, as the shell refuses "> FILE";
// - a symbolic link: followed (also through several links); the file it names is written and the
//   link stays a link;
// - a file with more than one name (hard links): refused, since replacing it would split its
//   names into an old and a new file;
// - anything else (a folder, a device, a FIFO, a socket): refused, and left untouched.
// An interrupt or termination signal (SIGINT, SIGTERM, SIGHUP) during the write removes the
// temporary file before the program ends. The temporary name fits the file system's limit on
// name length whatever the target's name, and says what it is (".NAME.kobaru-partial-XXXXXXXXXXXX").
// On POSIX systems, one that a write ended by force (kill -9) left is removed by the next write of
// the same target (a live write keeps its temporary file locked).
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

}  // namespace kobaru::platform
