#pragma once
// "Integrar Movimento Diário JX": a calculation period of the company
// consolidated by establishment, accounting location and financial table
// (nRuvConsolidacaoMovimentoJX_U.h) in a read-only grid with the accounts
// configured for each pair of location and table, and "Enviar Dados JX"
// posting every configured row as one lot to the business system, after
// asking when the same lot was already taken.
#include <string>

#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kGradeContabilizacaoJX = "Movimentos";
inline constexpr const char* kFerramentaEnviarJX = "nActEnviarJX";
inline constexpr const char* kStatusIntegrado = "Integrado";
inline constexpr const char* kStatusNaoIntegrado = "Não Integrado";

class TnruvDPContabilizacaoJX : public report::TnDMPowerParamcxGrid {
 public:
  void CriarParametros() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void Executar() override;

  // "Enviar Dados JX": the lot of the grid's configured rows; every failure
  // is shown in an error box and the action ends normally.
  void nActEnviarJXExecute();

  fw::TnClientDataSet& Grade() { return Tab(kGradeContabilizacaoJX); }

 private:
  void DoProcess();
  int Empresa() const;
  // The single table chosen; 0 for none, a list or a range.
  int TabelaDoEnvio() const;
  void Enviar();
};

}  // namespace corvane

namespace nRuvDPContabilizacaoJX_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPContabilizacaoJX_U
