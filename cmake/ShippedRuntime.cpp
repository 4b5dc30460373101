// The run-time pieces the shipped programs link in place of the library's
// own, in one place: what crtdll.dll lacks, and what keeps the programs small
// (the loader reads all of a program from the CD before its first screen).
// ship_program (cmake/ShippedProgram.cmake) adds this file to both programs
// and to nothing else.
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

extern "C" {

int _read(int fd, void* buffer, unsigned int count);
int _close(int fd);

// libstdc++'s std::random_device (random.o, which the library's old
// reference-counted string pulls in) names three functions that crtdll.dll
// lacks. Today nothing in the programs pulls it in (see the errors below),
// and the programs make no random_device; the three keep the link working
// if the library's string comes back, and each does what its name says, as
// far as crtdll.dll can.
//
// The POSIX names, which msvcrt.dll's import library maps to _read and
// _close and crtdll's does not.
int read(int fd, void* buffer, unsigned int count) { return _read(fd, buffer, count); }
int close(int fd) { return _close(fd); }

// rand_s came with msvcrt.dll of Windows XP; crtdll.dll has no source of
// random numbers. It fails with EINVAL, and random_device throws. The library
// calls it through the import table, so the shim is that table's pointer.
static int RandSUnavailable(unsigned int*) { return 22; }
int (*_imp__rand_s)(unsigned int*) = RandSUnavailable;

}  // extern "C"

// The library's default terminate handler names the uncaught exception's type
// on stderr, which a GUI program does not have, and brings the name
// demangler with it: 46 KB of the program that the loader would read from
// the CD at every start. Defining the handler here keeps the library's one,
// and the demangler, out of the link; it ends the program as the library's
// does in the end, with abort.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}

// The library's string comes in its objects one type per object, every member
// of the type in it. Instantiated here, each member of the template is a
// section of its own, and the link keeps only the members the programs use.
// The programs use no wide string: instantiating it too would keep 20 KB of
// its unwind tables, which the link does not drop with the unused members.
template class std::__cxx11::basic_string<char>;

// The library throws its own errors through these functions. Its versions
// build std::logic_error and its kin, which keep their text in the old
// reference-counted string: 45 KB of a second string type for errors that
// the programs never catch by type (they catch their file errors, and
// everything else with catch (...)). These throw an error that keeps the
// text as it is, and the library's own exception types where they are
// cheap.
namespace {

class LibraryError : public std::exception {
public:
    explicit LibraryError(const char* what) : m_what(what) {}
    const char* what() const noexcept override { return m_what; }

private:
    const char* m_what;
};

}  // namespace

namespace std {
void __throw_length_error(const char* what) { throw LibraryError(what); }
void __throw_logic_error(const char* what) { throw LibraryError(what); }
// The format's arguments are left out: the text still names the function.
void __throw_out_of_range_fmt(const char* format, ...) { throw LibraryError(format); }
void __throw_bad_alloc() { throw std::bad_alloc(); }
void __throw_bad_array_new_length() { throw std::bad_array_new_length(); }
}  // namespace std
