/*
 * Builds a whole zip archive in one string. Each part is deflated before its local header is
 * written, because the header gives the CRC and the compressed size ahead of the data. The fields
 * of that header are kept, so that the directory entry of the part, and of any alias, repeats them
 * exactly. The directory grows in a string of its own and goes after the last part, followed by
 * the end record that says where it starts.
 */
#include "tests/support/zip.h"

#include <zlib.h>

#include <cstdlib>

namespace dialisis {
namespace {

// Lowest byte first, as zip wants on any machine; what does not fit is dropped. put(to, 0x0102, 2)
// appends 02 and then 01.
void put(std::string& to, uint64_t value, int bytes) {
  for (int at = 0; at < bytes; ++at) to += static_cast<char>(value >> (8 * at) & 0xFF);
}

struct Deflated {
  std::string data;
  uint32_t crc = 0;
  // Counted before compression; the compressed size is data.size().
  uint64_t size = 0;
};

Deflated deflated(const ZipPart& part) {
  Deflated result;
  z_stream stream{};
  // Negative window bits give a raw deflate stream, without the zlib header and trailer, which a
  // zip entry must not have.
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    std::abort();
  std::string out(1 << 16, '\0');
  const std::string zeros(1 << 20, '\0');
  const auto feed = [&](const std::string& bytes, size_t count, bool last) {
    result.crc = crc32(result.crc, reinterpret_cast<const Bytef*>(bytes.data()), count);
    result.size += count;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = count;
    int answer;
    // A full output buffer may mean that more is waiting, so it goes round until room is left
    // over, and on the last feed until the stream has ended.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = out.size();
      answer = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
      result.data.append(out.data(), out.size() - stream.avail_out);
    } while (stream.avail_out == 0 || (last && answer != Z_STREAM_END));
  };
  // Without zeros this feed is the last one, even when it is empty, so an empty part still gets a
  // complete stream.
  feed(part.bytes, part.bytes.size(), part.zeros == 0);
  for (uint64_t left = part.zeros; left > 0;) {
    const size_t count = std::min<uint64_t>(left, zeros.size());
    left -= count;
    feed(zeros, count, left == 0);
  }
  deflateEnd(&stream);
  return result;
}

// The fields that the local header and the directory entry share, from the version needed on.
std::string common(const Deflated& data, uint32_t size, size_t nameLength) {
  std::string fields;
  put(fields, 20, 2);
  put(fields, 0, 2);
  put(fields, 8, 2);
  put(fields, 0, 2);
  // The DOS date of 1 January 1980, the earliest there is: month 1 shifted by 5 bits, plus day 1.
  put(fields, 0x21, 2);
  put(fields, data.crc, 4);
  put(fields, data.data.size(), 4);
  put(fields, size, 4);
  put(fields, nameLength, 2);
  put(fields, 0, 2);
  return fields;
}

}  // namespace

std::string zipArchive(const std::vector<ZipPart>& parts,
                       const std::vector<std::pair<size_t, std::string>>& aliases) {
  std::string archive, directory;
  std::vector<std::string> shared;
  std::vector<uint64_t> offsets;
  const auto addEntry = [&](const std::string& fields, const std::string& name, uint64_t offset) {
    put(directory, 0x02014b50, 4);
    put(directory, 20, 2);
    directory += fields;
    // No comment, the first disk, no attributes.
    put(directory, 0, 2);
    put(directory, 0, 2);
    put(directory, 0, 2);
    put(directory, 0, 4);
    put(directory, offset, 4);
    directory += name;
  };
  for (const ZipPart& part : parts) {
    const Deflated data = deflated(part);
    const std::string fields =
        common(data, part.claimedSize.value_or(static_cast<uint32_t>(data.size)), part.name.size());
    offsets.push_back(archive.size());
    shared.push_back(fields);
    put(archive, 0x04034b50, 4);
    archive += fields + part.name + data.data;
    addEntry(fields, part.name, offsets.back());
  }
  // The shared fields hold the length of the part's name, hence the rule of equal lengths. An
  // index beyond the parts makes at() throw.
  for (const auto& [of, name] : aliases) addEntry(shared.at(of), name, offsets.at(of));
  const size_t entries = parts.size() + aliases.size();
  const uint64_t start = archive.size();
  archive += directory;
  put(archive, 0x06054b50, 4);
  put(archive, 0, 4);
  put(archive, entries, 2);
  put(archive, entries, 2);
  put(archive, directory.size(), 4);
  put(archive, start, 4);
  put(archive, 0, 2);
  return archive;
}

std::vector<ZipPart> workbookParts(std::string workbook) {
  if (workbook.empty()) {
    workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"Datos\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
  }
  return {{.name = "[Content_Types].xml", .bytes = "<Types/>"},
          {.name = "xl/workbook.xml", .bytes = std::move(workbook)}};
}

}  // namespace dialisis
