#pragma once
// The FAP and RAT of a company from a competence on: one row per starting
// competence, the values of each establishment and of each other company
// under it. A new competence starts with a copy of the latest earlier one's
// values, so that only the changes are typed.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kMsgErroCopiaCompetAnterior = "Ocorreu um erro ao copiar as informações da compet anterior: ";
inline constexpr const char* kMsgEmpresaNaoSelecionadaFAP =
    "A empresa informada não é a empresa selecionada. Selecione-a antes de copiar os valores do FAP.";

// The value tables under a competence: the table, its third key column and
// the registry that shows it.
struct TnValoresFAP {
  const char* tabela;
  const char* chave;
  const char* classe;
};
inline constexpr TnValoresFAP kValoresFAPEstab{"INTEGRACAOFAPESTAB", "CODIGOESTAB", "TnRuvDMIntegracaoFAPEstab"};
inline constexpr TnValoresFAP kValoresFAPOutEmp{"INTEGRACAOFAPOUTEMP", "CODIGOOUTEMP", "TnRuvDMIntegracaoFAPOutEmp"};

// Copies to the competence every row of the company's latest earlier
// competence with its establishment (or other company), FAP, RAT and process
// codes; the values under process stay empty. Nothing when the competence
// has rows of that kind already. The rows copied; a failure is raised as
// kMsgErroCopiaCompetAnterior + its message, with nothing copied.
std::int64_t CopiarValoresFAPAnteriores(const TnValoresFAP& valores, int empresa, fw::TnData compet);

class TnRuvDMIntegracaoFAP : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The web client's calls: {"pCodigoEmpresa": 5, "pCompet": "01/01/2024"}
  // names the company and competence (the session's selected company only);
  // an empty text takes the current row's. The answer is always "{}".
  std::string CopiaInfoEstab(std::string_view parametrosJSON);
  std::string CopiaInfoOutEmp(std::string_view parametrosJSON);

 private:
  std::string Copiar(const TnValoresFAP& valores, std::string_view parametrosJSON);
  bool ValoresDigitados(const TnValoresFAP& valores) const;
};

class TnRuvDCIntegracaoFAP : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

// The company lookups of the company manager (absent where it is not installed).
void LigarLookupEmpresaFAP(fw::TnDMClientDataSet& dm);

}  // namespace corvane

namespace nRuvDMIntegracaoFAP_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIntegracaoFAP_U
