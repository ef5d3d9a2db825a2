#pragma once
// The statement of the union debts a guide run generated: per company,
// establishment and union, each debt with its tax, competence, due date and
// value, and the total. The debts are those listed ("company:key;...") or,
// when none are listed, the competence's open debts of the companies,
// establishments and unions given.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/report/nRelatorioProcesso_U.h"

namespace corvane {

namespace debitosindical {
inline constexpr const char* kRelatorio = "nDurnRRDebitoSindical";
inline constexpr const char* kCompet = "pCompet";
inline constexpr const char* kCodigoEmpresa = "pCodigoEmpresa";
inline constexpr const char* kCodigoEstab = "pCodigoEstab";
inline constexpr const char* kCodigoSind = "pCodigoSind";
inline constexpr const char* kDebitos = "pDebitos";
inline constexpr const char* kTitulo = "Demonstrativo dos Débitos Sindicais";
}  // namespace debitosindical

struct TnLinhaDebitoSindical {
  int empresa = 0, estab = 0, sind = 0;
  std::int64_t chave = 0;
  std::string nomeEstab, nomeSind;
  int codigoImposto = 0, variacaoImposto = 0;
  fw::TnData compet, vencimento;
  fw::TnDecimal valor;
};

// The statement's text, the rows in the order given.
std::string TextoDebitosSindicais(const std::vector<TnLinhaDebitoSindical>& linhas);

// The condition of a "company:key;..." list on D.CODIGOEMPRESA and
// D.CHAVEDEBITOSIND (with " and "); "" for an empty list. A token that is
// not two whole numbers is refused (std::invalid_argument).
std::string CondicaoDebitosListados(const std::string& lista);

class nDurnRRDebitoSindical : public report::TnRelatorioProcesso {
 public:
  void CriarParametros() override;
  std::vector<TnLinhaDebitoSindical> LerDebitos();

 protected:
  std::vector<report::TnDocumentoRelatorio> GerarDocumentos() override;
};

}  // namespace corvane
