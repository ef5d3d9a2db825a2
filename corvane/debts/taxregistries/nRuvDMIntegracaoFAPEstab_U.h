#pragma once
// The FAP and RAT of each establishment at a competence of the company's FAP
// registry, with the processes that dispute them and the values in force
// under each (Decreto 3.048/99: FAP 0,5000 to 2,0000, art. 202-A; RAT 1, 2
// or 3 percent, art. 202).
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kMsgEstabNaoVinculadoEmpresa = "Estabelecimento não vinculado a Empresa. Verifique.";
inline constexpr const char* kMsgFAPForaDaAbrangencia =
    "O valor do FAP está fora da abrangência permitida (0,5000 a 2,0000). Revise!";
inline constexpr const char* kMsgFAPComProcessoForaDaAbrangencia =
    "O valor do FAP Com Processo está fora da abrangência permitida (0,5000 a 2,0000). Revise!";
inline constexpr const char* kMsgRATInvalido = "Os valores do RAT permitidos são 1, 2 ou 3. Revise!";
inline constexpr const char* kMsgRATComProcessoInvalido =
    "Os valores do RAT Com Processo permitidos são 1, 2 ou 3. Revise!";

// What the establishment and the other-company values share: the lookups,
// the web's format and the checks of the values.
class TnRuvDMIntegracaoFAPValores : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarTabela() override;
  void ValidarDado() override;
};

class TnRuvDMIntegracaoFAPEstab : public TnRuvDMIntegracaoFAPValores {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
};

class TnRuvDCIntegracaoFAPEstab : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

// FAP within 0,5000 and 2,0000, both included; RAT exactly 1, 2 or 3.
bool FAPValido(const fw::TnDecimal& fap);
bool RATValido(const fw::TnDecimal& rat);

}  // namespace corvane

namespace nRuvDMIntegracaoFAPEstab_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIntegracaoFAPEstab_U
