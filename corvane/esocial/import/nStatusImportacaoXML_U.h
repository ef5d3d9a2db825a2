#pragma once
// The statuses of an imported admission in IMPXML (ADMISSAO and the three
// alteration columns), stored as small integers 0 to 4; -1 (nothing of the
// kind imported) is stored as a plain number beside them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

FW_ENUMERACAO(TnStatusImportacaoXML, siAguardandoAdmissao, siRelacionar, siAdmissaoPronta, siAlteracaoPronta,
              siGravado)
class TnStatusImportacaoXMLEnum : public fw::TnEnumTipo<TnStatusImportacaoXML, TnStatusImportacaoXMLEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {0, 1, 2, 3, 4}; }
};
FW_CLASSE_ENUM(TnStatusImportacaoXML, TnStatusImportacaoXMLEnum)

inline constexpr std::int16_t kStatusImpXMLNaoImportado = -1;

inline std::int16_t ValorStatusImpXML(TnStatusImportacaoXML s) {
  return static_cast<std::int16_t>(TnStatusImportacaoXMLEnum::EnumToValue(s));
}

// Recomputes the statuses of the company's imported admissions in two
// phases, each committed in a transaction 1 of its own (a failure rolls its
// own phase back; the first phase stays committed):
//   1. every admission not written gets ADMISSAO 2 when its codes are
//      related, else 1;
//   2. a written admission (4) gets its worker's and dependants' alterations
//      3 when one was imported (a column in 4 stays), and its contractual
//      alteration 3 when imported and related, else 1 (unless 4); an
//      admission not written gets each alteration 0 when one of its kind was
//      imported, else -1.
// Each change is one update of the row named by company, CPF as stored and
// admission date; a value that does not change is not written.
void RecalcularStatusImpXML(fw::TnDMConexao& conexao, int codigoEmpresa);

}  // namespace corvane
