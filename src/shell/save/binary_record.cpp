/*
 * Writes and checks the frame of bytes around a record. Seal lays down signature, version, record
 * name, record and checksum; Unseal takes them in the same order and throws SaveError at the first
 * that does not fit. The Take functions shorten the caller's view from the front, so the order of
 * the calls is what defines the format.
 */
#include "shell/save/binary_record.h"

namespace tolltown::BinaryRecord {
namespace {

constexpr std::string_view Signature = "TTRF";
constexpr std::uint32_t Version = 1;
constexpr int NumberBytes = 4;

std::string_view TakeBytes(std::string_view& bytes, std::size_t count) {
    // Tested first, because substr would quietly return a shorter piece and remove_prefix past the
    // end is undefined.
    if (count > bytes.size()) throw SaveError("the file ends too early");
    std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

/// FNV-1a.
std::uint32_t Checksum(std::string_view bytes) {
    std::uint32_t sum = 2166136261u;
    for (unsigned char byte : bytes) sum = (sum ^ byte) * 16777619u;
    return sum;
}

}  // namespace

void PutNumber(std::string& bytes, std::uint32_t number) {
    // The cast keeps the lowest eight bits of each shift: 300 is 0x12C and becomes 2C 01 00 00.
    for (int i = 0; i < NumberBytes; ++i) bytes += static_cast<char>(number >> 8 * i);
}

void PutBlock(std::string& bytes, std::string_view block) {
    PutNumber(bytes, static_cast<std::uint32_t>(block.size()));
    bytes += block;
}

std::uint32_t TakeNumber(std::string_view& bytes) {
    std::uint32_t number = 0;
    // Reading as unsigned char stops bytes from 0x80 up from spreading their sign into the higher
    // bits.
    for (int i = 0; unsigned char byte : TakeBytes(bytes, NumberBytes)) number |= std::uint32_t{byte} << 8 * i++;
    return number;
}

std::string_view TakeBlock(std::string_view& bytes) {
    std::uint32_t length = TakeNumber(bytes);
    return TakeBytes(bytes, length);
}

std::string Seal(std::string_view recordName, std::string_view record) {
    std::string file(Signature);
    PutNumber(file, Version);
    PutBlock(file, recordName);
    PutBlock(file, record);
    PutNumber(file, Checksum(record));
    return file;
}

std::string_view Unseal(std::string_view recordName, std::string_view file) {
    if (TakeBytes(file, Signature.size()) != Signature) throw SaveError("this is no record file");
    if (TakeNumber(file) != Version) throw SaveError("the file is of an unknown version");
    if (TakeBlock(file) != recordName) throw SaveError("the file holds another kind of record");
    // A view into the caller's bytes, which must outlive it.
    std::string_view record = TakeBlock(file);
    if (TakeNumber(file) != Checksum(record)) throw SaveError("the file is damaged");
    return record;
}

}  // namespace tolltown::BinaryRecord
