#pragma once
// The company's transactions of one bookkeeping in a grid whose ticked rows
// (or, with none ticked, the current one) the actions on transactions take
// (TnRuvControleeSocialTransacao), as a work area calls them: the grid is
// read-only, mixes statuses and carries each row's own status in
// SITUACAOEVENTO; after an action the grid is read again.
#include <functional>

#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace ostrel {

inline constexpr const char* kGradeTransacoes = "Transacoes";

class TnRuvDPeSocialTransacaoAcoes : public report::TnDMPowerParamcxGrid {
 public:
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  // Reads the company's transactions of the bookkeeping into the grid.
  void Executar() override;

  fw::TnClientDataSet& Transacoes() { return Tab(kGradeTransacoes); }

 private:
  int Empresa();
  int Escrituracao();
  void CarregarTransacoes();
  void NomearLinhas(fw::TnClientDataSet& g);
  // The action on the grid, then the grid read again (also after an error).
  void Agir(const std::function<void(fw::TnClientDataSet&)>& acao);
};

}  // namespace ostrel

namespace nRuvDPeSocialTransacaoAcoes_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPeSocialTransacaoAcoes_U
