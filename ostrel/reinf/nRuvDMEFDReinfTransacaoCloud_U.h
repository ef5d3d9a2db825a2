#pragma once
// The EFD-Reinf transactions as the cloud screens lay them out: the company
// (EMPRESA) as master and the transaction registry's EFD-Reinf status lists
// as its details, linked by CODIGOEMPRESA. "Transações" holds those still on
// their way, "Processadas" the finished ones. In the cloud the master shows
// only the company of the selection; elsewhere every company.
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace ostrel {

// One detail of a cloud screen: the status list and its page's title.
struct TnDetalheReinfCloud {
  const char* classe;
  const char* titulo;
};
const std::vector<TnDetalheReinfCloud>& DetalhesTransacoesReinfCloud();
const std::vector<TnDetalheReinfCloud>& DetalhesProcessadasReinfCloud();

class TnRuvDMEFDReinfMestreCloud : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  // The companies are only the master here: nothing is added, changed or removed.
  void DepoisConfigurar() override;
  // The selection's company restricts the master only in the cloud.
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

 protected:
  virtual const std::vector<TnDetalheReinfCloud>& Detalhes() const = 0;
};

class TnRuvDMEFDReinfTransacaoCloud : public TnRuvDMEFDReinfMestreCloud {
 protected:
  const std::vector<TnDetalheReinfCloud>& Detalhes() const override { return DetalhesTransacoesReinfCloud(); }
};

class TnRuvDMEFDReinfProcessadasCloud : public TnRuvDMEFDReinfMestreCloud {
 protected:
  const std::vector<TnDetalheReinfCloud>& Detalhes() const override { return DetalhesProcessadasReinfCloud(); }
};

}  // namespace ostrel

namespace nRuvDMEFDReinfTransacaoCloud_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEFDReinfTransacaoCloud_U
