#pragma once
#include <string>
#include <string_view>

namespace kobaru::platform {

// Why a file could not be written.
enum class WriteFailureKind {
  NoFileName,         // no path given, or one that names no file ("folder/", "..")
  FolderMissing,      // the folder to write in does not exist
  NotAFolder,         // a part of the folder's path is a file
  IsAFolder,          // the path names a folder
  NotAFile,           // the path names a device, FIFO, socket or pipe
  HardLinks,          // the file has more than one name; `count` says how many
  FileNotWritable,    // the file exists and this user may not write it (read-only, or its rights)
  FolderNotWritable,  // this user may not create a file in the folder
  ReadOnlyMedium,     // the folder is on a read-only file system or medium
  NoSpace,            // the disk or the user's quota is full
  NameTooLong,        // the path or a name in it is longer than the file system allows
  LinkLoop,           // symbolic links that lead round in a circle
  Other,              // any other error of the system (see `code`)
};

struct WriteFailure {
  WriteFailureKind kind = WriteFailureKind::Other;
  int code = 0;             // errno (POSIX) or GetLastError() (Windows); 0 where no call failed
  std::string subject;      // the path concerned: the file as named, or its folder for the folder's kinds
  unsigned long count = 0;  // HardLinks: the file's number of names
  std::string message;      // English, naming the file: "cannot write a/b.dxf: Permission denied"
};

// Whether a failure met while the folder was to take a new entry is the folder's (its path is the
// failure's subject): a name too long, a full disk or an error of another kind concern the file.
bool FolderAtFault(WriteFailureKind kind);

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
//
// A failure says what went wrong as a kind the caller renders in the user's language, the
// system's error number behind it, the path it concerns and an English sentence for logs and
// the command line.
bool WriteFileAtomically(const std::string& path, std::string_view content, WriteFailure& failure);

// The same, with only the English sentence.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

}  // namespace kobaru::platform
