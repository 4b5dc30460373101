#pragma once
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/CatalogReader.h"
#include "framework/File.h"
#include "framework/GlobalMemory.h"
#include "framework/WorkerThread.h"

// INSTALL.DAT, opened and read once in a start: the title that tells one
// CD's start from another's, the check that the catalog reads and the
// document's records all come from one pass over the file. A thread of its
// own reads the file in pieces while the caller parses the pieces that
// have come, so that a large catalog on a slow drive costs little more
// than its reading. A read that fails part way ends the text there, as
// the end of the file would.
class CCatalogRead {
public:
    explicit CCatalogRead(const std::string& path);
    ~CCatalogRead();
    CCatalogRead(const CCatalogRead&) = delete;
    CCatalogRead& operator=(const CCatalogRead&) = delete;

    // Whether the file could be opened.
    bool Opened() const { return m_opened; }
    // The catalog title, reading only as far as the header line; nothing
    // when the file cannot be opened or has no header line.
    std::optional<std::string> Title();
    // The records parsed so far, and the most the catalog can hold.
    using Progress = std::function<void(const std::vector<ProgramRecord>& soFar, size_t expected)>;

    // Reads the rest of what the catalog needs; each call gives the same
    // answer, and only the first reads. `progress`, when given, is called
    // after each piece that brought records, while the next piece is read.
    CatalogError Finish(const Progress& progress = nullptr);
    // What Finish read, for the document to take.
    Catalog& Result() { return m_catalog; }

private:
    static constexpr size_t kPieces = 8;
    static constexpr UINT kPieceBytes = 128u << 10;
    struct Piece {
        char* bytes = nullptr;  // kPieceBytes of m_pieceMemory
        UINT size = 0;
    };

    // Hands the next piece to the parser; false once the file has ended.
    bool ParseNextPiece();
    UINT ReadPiece(Piece& piece);
    void ReadAhead();
    void StopReading();

    CFile m_file;
    bool m_opened = false;
    bool m_atEnd = false;
    CatalogParser m_parser;
    std::optional<CatalogError> m_error;
    Catalog m_catalog;

    PageBlock m_pieceMemory;
    std::array<Piece, kPieces> m_pieces;
    size_t m_taken = 0;
    CSemaphore m_free{kPieces, kPieces + 1};
    CSemaphore m_ready{0, kPieces};
    std::atomic<bool> m_stop{false};
    CWorkerThread m_reader;
};
