#pragma once
// A company's PPP/SST configuration (CFGPPPSST), date-effective: how it
// handles the social-security professional profile and the health-and-safety
// eSocial events, and whether it keeps a PCMSO. The initial row starts on
// 01/01/1900; every other row starts on or after the company's SST
// obligation date (its eSocial phase for the SST event kind). Saving or
// deleting a row drops the company's PPP/SST row from the eSocial layer's
// configuration, so the examinations read the new option at once.
#include <optional>

#include "platform/framework/values/nData_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

// The start of a company's initial row.
fw::TnData DataInicialPPPSST();
// The company's SST obligation date: the phase calendar's date for its
// eSocial environment and phase (in force today) and the SST event kind;
// none without eSocial configuration or calendar row.
std::optional<fw::TnData> DataObrigatoriedadeSST(int codigoEmpresa);

// Its value lists and hidden columns are the CFGPPPSST entries of
// corvane/health/schema/exames.tbl.
class TnRuvDMCfgPPPSST : public TnDMDaEmpresa {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterDelete() override;

 private:
  int Empresa() const;
  int LinhasGravadas() const;
  void ProporDataObrigatoriedade();
  void ChecarOpcaoSoNoInicial();
  void ConfirmarDepoisDaObrigatoriedade();
  void ChecarDepoisDoUltimo();
  void ChecarAntesDaObrigatoriedade();
  void ChecarOpcaoDoInicial();

  int empresaExcluida_ = 0;
};

class TnRuvDCCfgPPPSST : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMCfgPPPSST_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCfgPPPSST_U
