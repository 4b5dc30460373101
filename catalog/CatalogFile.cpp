#include "catalog/CatalogFile.h"

#include <new>

namespace {

DWORD LengthOf(const CFile& file)
{
    try {
        return file.GetLength();
    } catch (const CFileException&) {
        return 0;  // only the room made for records depends on it
    }
}

}  // namespace

CCatalogRead::CCatalogRead(const std::string& path) : m_parser(0)
{
    m_opened = m_file.Open(path, CFile::modeRead);
    if (!m_opened)
        return;
    m_parser = CatalogParser(LengthOf(m_file));
    if (!m_pieceMemory.Allocate(kPieces * kPieceBytes))
        throw std::bad_alloc();
    for (size_t i = 0; i < kPieces; ++i)
        m_pieces[i].bytes = m_pieceMemory.Get() + i * kPieceBytes;
    // Without a thread the pieces are read as they are needed.
    if (m_free.IsValid() && m_ready.IsValid())
        m_reader.Start([this] { ReadAhead(); });
}

CCatalogRead::~CCatalogRead() { StopReading(); }

UINT CCatalogRead::ReadPiece(Piece& piece)
{
    try {
        piece.size = m_file.Read(piece.bytes, kPieceBytes);
    } catch (const CFileException&) {
        piece.size = 0;
    }
    return piece.size;
}

void CCatalogRead::ReadAhead()
{
    for (size_t next = 0;; ++next) {
        m_free.Lock();
        if (m_stop)
            return;
        bool more = ReadPiece(m_pieces[next % kPieces]) > 0;
        m_ready.Unlock();
        if (!more)
            return;
    }
}

bool CCatalogRead::ParseNextPiece()
{
    if (!m_reader.Joinable()) {
        Piece& piece = m_pieces[0];
        m_parser.Add(piece.bytes, ReadPiece(piece));
        return piece.size > 0;
    }
    m_ready.Lock();
    const Piece& piece = m_pieces[m_taken++ % kPieces];
    m_parser.Add(piece.bytes, piece.size);
    bool more = piece.size > 0;
    m_free.Unlock();
    return more;
}

void CCatalogRead::StopReading()
{
    if (m_reader.Joinable()) {
        m_stop = true;
        m_free.Unlock();  // a reader waiting for room wakes and sees the stop
        m_reader.Join();
    }
    m_file.Close();
    m_pieces = {};
    m_pieceMemory.Free();
}

std::optional<std::string> CCatalogRead::Title()
{
    if (!m_opened)
        return std::nullopt;
    while (!m_error && !m_parser.HasHeader() && !m_atEnd)
        m_atEnd = !ParseNextPiece();
    // A header line that ends with the file is known only at its end.
    if (!m_error && !m_parser.HasHeader())
        Finish();
    if (!m_error)
        return m_parser.Header().CatalogTitle;
    if (*m_error == CatalogError::NoHeader)
        return std::nullopt;
    return m_catalog.Header.CatalogTitle;
}

CatalogError CCatalogRead::Finish(const Progress& progress)
{
    if (m_error)
        return *m_error;
    size_t reported = 0;
    while (m_opened && !m_atEnd && !m_parser.Complete()) {
        m_atEnd = !ParseNextPiece();
        if (progress && m_parser.Programs().size() > reported) {
            reported = m_parser.Programs().size();
            progress(m_parser.Programs(), m_parser.ExpectedRecords());
        }
    }
    StopReading();
    m_error = m_parser.Finish(m_catalog);
    return *m_error;
}
