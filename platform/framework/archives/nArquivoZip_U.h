#pragma once
// Zip archives read and written in memory. An archive that comes from outside
// (a person's upload, a service's answer) is read whole before anything of
// it is used: an entry whose name is absolute or climbs out with "..", a
// link, or one that expands past the size or ratio limits refuses the whole
// archive, and extraction writes nothing unless every entry passed.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct TnLimitesArquivoZip {
  std::uint64_t bytesPorEntrada = 64ull << 20;  // expanded size of one entry
  std::uint64_t bytesTotal = 256ull << 20;      // expanded size of the archive
  std::uint64_t razao = 200;                    // expanded size / stored size of one entry
  std::size_t entradas = 10000;
};

struct TnEntradaZip {
  std::string nome;  // the path inside the archive, "/"-separated
  std::string conteudo;
};

// The archive was refused or could not be read; what() says why, naming the entry.
class TnErroArquivoZip : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file entries of the archive (folders are skipped), in archive order.
std::vector<TnEntradaZip> LerArquivoZip(std::string_view bytes, const TnLimitesArquivoZip& limites = {});
std::vector<TnEntradaZip> LerArquivoZip(const std::filesystem::path& arquivo,
                                        const TnLimitesArquivoZip& limites = {});

// Writes the entries of the archive under the folder (created when missing)
// and gives the files written; nothing is written when the archive is refused.
std::vector<std::filesystem::path> ExtrairArquivoZip(const std::filesystem::path& arquivo,
                                                     const std::filesystem::path& pasta,
                                                     const TnLimitesArquivoZip& limites = {});

// The bytes of an archive holding the entries, compressed.
std::string GravarArquivoZip(const std::vector<TnEntradaZip>& entradas);

// Why an entry name may not be written under a folder ("" when it may): empty,
// absolute (a leading slash or backslash, a drive letter) or holding "..".
std::string MotivoNomeEntradaRecusado(std::string_view nome);

}  // namespace fw
