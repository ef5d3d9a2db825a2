#pragma once
// The worker-loan listing read from a UTF-8 file of 26 columns separated by
// ";" with a header line: a field may be enclosed in double quotes (a ";"
// inside it stays in it, a doubled quote is one quote). The file is named by
// the panel's pArquivoAbrir.
#include <memory>

#include "corvane/webservices/loans/nRuveConsignadoRegistro_U.h"

namespace corvane {

inline constexpr const char* kMsgInformeArquivoConsignado = "Para importação dos dados, informe o caminho do arquivo.";
inline constexpr std::size_t kColunasConsignadoCSV = 26;

class TnRuvImporteConsignadoCSV : public TnRuvImporteConsignadoBase {
 public:
  static std::unique_ptr<inRuvImporteConsignadoInterface> New() {
    return std::make_unique<TnRuvImporteConsignadoCSV>();
  }
  std::optional<TnListaConsignado> Importar() override;
};

// The records of a file's lines, the header skipped; a line of fewer than
// 26 fields throws std::invalid_argument naming it.
std::vector<std::vector<std::string>> LinhasCSVConsignado(const std::string& conteudo);
TNruveConsignadoRegistro RegistroCSVConsignado(const std::vector<std::string>& campos);

}  // namespace corvane
