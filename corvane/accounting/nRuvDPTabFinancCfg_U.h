#pragma once
// "Configuração Contas Financeiras": every financial table of the company
// with its origin and destination accounts of the business system's chart
// and its history code for one accounting location, checked against the
// local copy of the chart (PLANOCONTASJX) and written to TABFINANCFG; the
// chart can be synchronised from JX first ("Carregar Dados do JX").
#include <string>

#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kGradeConfiguracaoJX = "Configuração JX";
inline constexpr const char* kFerramentaCarregarJX = "nActCarregarJX";
inline constexpr const char* kFerramentaGravarCloud = "nActGravarCloud";

class TnRuvDPTabFinancCfg : public report::TnDMPowerParamcxGrid {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void Executar() override;
  // The account check of every grid row (origin, then destination).
  void ValidarDado() override;

  // "Carregar Dados do JX": the chart of accounts synchronised.
  void nActCarregarJXExecute();
  // "Gravar": the grid's rows written after the question and the checks.
  void nActGravarCloudExecute();

  fw::TnClientDataSet& Grade() { return Tab(kGradeConfiguracaoJX); }

 private:
  int Empresa() const;
  int LocalContabil() const;
  void CarregarConfiguracaoContas();
  void ValidarContaPlano(const char* campoConta, const char* campoId);
  void GravarConfiguracao();

  bool checando_ = false;
};

}  // namespace corvane

namespace nRuvDPTabFinancCfg_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPTabFinancCfg_U
