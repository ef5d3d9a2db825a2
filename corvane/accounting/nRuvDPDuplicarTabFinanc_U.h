#pragma once
// Copies financial tables of another company (pEmpresaOrigem; one table,
// pCodTabFinancOrigem, or every one when empty or 0), with their pay items
// and services of third parties, into the active company, replacing tables
// of the same codes there, in one transaction. The accounts per location
// (TABFINANCFG) are not copied: they belong to each company's own chart.
// The registry's "Duplicar para outra Empresa" opens it with the row's key.
#include <string>
#include <vector>

#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kMsgInformeEmpresaOrigem = "Informe a Empresa de Origem.";
inline constexpr const char* kMsgEmpresaDestinoNaoIdentificada = "Empresa de Destino não identificada.";
inline constexpr const char* kMsgOrigemIgualDestino = "A Empresa de Origem não pode ser igual à Empresa de Destino.";
inline constexpr const char* kMsgOrigemSemTabelas =
    "A Empresa de Origem selecionada não possui NENHUMA Tabela Financeira cadastrada para duplicar.";
inline constexpr const char* kMsgOrigemSemTabelaInformada =
    "A Empresa de Origem selecionada não possui a Tabela Financeira informada.";
inline constexpr const char* kPerguntaSubstituirTabelas =
    "Caso existam dados na empresa destino com o mesmo código da origem, eles serão SUBSTITUÍDOS.\r\n\r\n"
    "Deseja continuar?";
inline constexpr const char* kMsgConfiguracaoDuplicada = "Configuração duplicada com sucesso!";

class TnruvDPDuplicarTabFinanc : public report::TnDMPowerParam {
 protected:
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;

 private:
  int EmpresaOrigem() const;
  int TabelaOrigem() const;
  static int EmpresaDestino();
  // The origin's tables copied (S), in code order.
  std::vector<int> TabelasOrigem() const;
  // An item the destination keeps in a table outside S that a copied table
  // also holds: the copy would put it in two tables.
  void RecusarItensEmOutraTabela(const std::vector<int>& tabelas) const;
  void DuplicarTabelas(const std::vector<int>& tabelas);
};

}  // namespace corvane

namespace nRuvDPDuplicarTabFinanc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPDuplicarTabFinanc_U
