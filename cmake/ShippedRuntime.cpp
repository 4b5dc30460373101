// The run-time pieces the shipped programs link in place of the library's
// own, in one place: what crtdll.dll lacks, and what keeps the programs small
// (the loader reads all of a program from the CD before its first screen).
// ship_program (cmake/ShippedProgram.cmake) adds this file to both programs
// and to nothing else.
// The library declares its string type's members instantiated in the
// library (an extern template), which would keep the members below from
// bringing in the ones they call; -1 lifts that for the string alone (the
// library's own switch for it), so this file makes every member the
// programs need, and only those.
#include <bits/c++config.h>
#undef _GLIBCXX_EXTERN_TEMPLATE
#define _GLIBCXX_EXTERN_TEMPLATE -1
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
// of the type in it. Here only the members that the programs' objects call
// are made, each in a section of its own (with the members they call, made
// as they are used). Making the whole type would keep every member: the link
// keeps whatever the unwind tables name, and each member has an entry there.
// A member missing from the list brings the library's whole string back, and
// tests/build/shipped_programs_test.sh fails on the size. The programs use
// no wide string.
namespace {
using String = std::__cxx11::basic_string<char>;
using Size = String::size_type;
}  // namespace

template Size String::find(char, Size) const;
template Size String::find(const char*, Size) const;
template Size String::find(const String&, Size) const;
template Size String::rfind(char, Size) const;
template Size String::rfind(const char*, Size) const;
template Size String::find_first_of(const char*, Size) const;
template Size String::find_first_of(const String&, Size) const;
template Size String::find_last_of(const char*, Size) const;
template Size String::find_first_not_of(char, Size) const;
template Size String::find_first_not_of(const char*, Size) const;
template Size String::find_last_not_of(const char*, Size) const;
template String String::substr(Size, Size) const;
template int String::compare(const char*) const;
template int String::compare(const String&) const;
template int String::compare(Size, Size, const char*) const;
template int String::compare(Size, Size, const String&) const;
template String::basic_string(String&&);
template String::basic_string(const String&);
template void String::swap(String&);
template String& String::append(const char*);
template String& String::append(const char*, Size);
template String& String::append(const String&);
template String& String::append(Size, char);
template String& String::insert(Size, const char*);
template String& String::insert(Size, const String&);
template void String::push_back(char);
template void String::pop_back();
template void String::resize(Size);
template void String::reserve(Size);
template void String::_M_dispose();
template char* String::_M_create(Size&, Size);
template void String::_M_construct(Size, char);
template void String::_M_assign(const String&);
template String& String::_M_append(const char*, Size);
template String& String::_M_replace(Size, Size, const char*, Size);
template String& String::_M_replace_aux(Size, Size, Size, char);
template void String::_M_erase(Size, Size);
template void String::_S_copy(char*, const char*, Size);

// _S_copy_chars for two const char* has a template namesake that an explicit
// instantiation cannot tell from it; a constant that holds its address makes
// it all the same (the link drops the constant, which nothing reads).
namespace shipped_runtime {
using CopyChars = void (*)(char*, const char*, const char*) noexcept;
template <CopyChars Function>
struct Made {
    static const CopyChars function;
};
template <CopyChars Function>
const CopyChars Made<Function>::function = Function;
}  // namespace shipped_runtime
template struct shipped_runtime::Made<&String::_S_copy_chars>;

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
