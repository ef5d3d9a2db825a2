#pragma once
// Writing one contract's calculation: its calculated pay items
// (CALCULOEVENTO, ORIGEMDADO 1; rows typed by the user are kept and their
// pay items not overwritten), its taxes (IMPOSTOCALCULO, with the PIS on
// the payroll of a company with a rate, CFGEMPRESARUV.PERCPIS), its period row
// (FUNCPERCALCULO), each beneficiary's judicial alimony (CALCULOPENSAO,
// ORIGEMDADO 1; typed rows and other calculations' are kept), the vacation
// receipts' items the month deducted (FERIASEVDCTO, ORIGEMDADO 1) and, when
// asked, its calculation memory (MEMORIACALCULO).
// Runs inside the caller's transaction 1; the statements keep their texts,
// so the connection reuses them prepared across contracts. What the
// contracts already have in the period (rows to replace, typed pay items,
// the numbers in use) is read once for all of them, so that a contract's
// writing is only its own DELETEs and INSERTs.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <set>
#include <unordered_map>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nDadosCalculo_U.h"
#include "nGravacaoIRRFCalculo_U.h"
#include "platform/framework/sql/nInsercaoLote_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The calculated results of a contract in a period taken out: its
// calculated items, taxes, calculated alimony, income-tax details, memory,
// calculated vacation deductions and its calculation mark; what the user typed stays. A
// termination integrated into the month does this for the contracts it
// dismissed there: their days are the termination's.
void ExcluirResultadoCalculado(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo, int contrato);

class TnGravacaoCalculo {
 public:
  // contratos: the contracts that may be written.
  TnGravacaoCalculo(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo, const std::vector<int>& contratos,
                    int codigoUsuario, bool gravarMemoria);

  // Replaces the contract's previous results in the period; std::logic_error
  // for a contract not given at construction.
  void Gravar(const TnDadosContrato& dados, const TnResultadoContrato& resultado);
  // With adiar, the new rows of the contracts written (calculated pay items,
  // taxes, the period row) wait for Concluir, so that a group of contracts
  // goes in a few block writes; the caller's savepoint covers the group. Off:
  // each Gravar writes them all.
  void Adiar(bool adiar) { adiar_ = adiar; }
  // Writes the rows waiting; Descartar forgets them (the group's savepoint
  // was undone).
  void Concluir();
  void Descartar();
  const TnPeriodoFolha& Periodo() const { return periodo_; }

 private:
  // A contract's results already in the period.
  struct TnAnteriores {
    bool calculados = false;   // CALCULOEVENTO rows of ORIGEMDADO 1
    std::set<int> digitados;   // pay items of the rows the user typed
    bool imposto = false;      // its IMPOSTOCALCULO row
    int seqImposto = 0;        // the highest IMPOSTOCALCULO.SEQ of other periods
    bool funcPer = false;      // its FUNCPERCALCULO row
    bool memoria = false;      // MEMORIACALCULO rows
    int seqMemoria = 0;        // the highest MEMORIACALCULO.SEQ of other periods
    bool pensoes = false;          // CALCULOPENSAO rows, of any calculation
    std::map<int, int> seqPensao;  // per beneficiary, the highest CALCULOPENSAO.SEQ before the run
    bool feriasDescontadas = false;  // FERIASEVDCTO rows of ORIGEMDADO 1
  };

  // The PIS a contract's row carries: on the month's columns or the 13th's.
  struct TnPISContrato {
    fw::TnDecimal base, valor;
    bool decimo13 = false;
  };

  void LerAnteriores(const std::vector<int>& contratos);
  void LerAliquotaPIS();
  TnPISContrato PIS(const TnDadosContrato& dados, const TnImpostosContrato& impostos) const;
  void LerItensAnteriores();
  void LerSequencias(const char* tabela, bool TnAnteriores::*temNoPeriodo, int TnAnteriores::*maiorSeq);
  void LerFuncPerAnteriores();
  void LerPensoesAnteriores();
  void LerFeriasDescontadasAnteriores();
  TnAnteriores& Anteriores(int contrato);

  void GravarItens(const TnResultadoContrato& resultado, const TnAnteriores& anteriores);
  void GravarImpostos(const TnDadosContrato& dados, const TnResultadoContrato& resultado, const TnAnteriores& anteriores);
  void GravarFuncPerCalculo(const TnDadosContrato& dados, const TnAnteriores& anteriores);
  void GravarMemoria(const TnResultadoContrato& resultado, const TnAnteriores& anteriores);
  void GravarFeriasDescontadas(const TnResultadoContrato& resultado, const TnAnteriores& anteriores);
  void GravarPensoes(const TnDadosContrato& dados, const TnResultadoContrato& resultado,
                     const TnAnteriores& anteriores);

  fw::TnDMConexao& conexao_;
  TnPeriodoFolha periodo_;
  int usuario_;
  bool gravarMemoria_;
  std::int64_t seqCalculo_ = 0;  // one number per run
  fw::TnDecimal percPIS_;            // CFGEMPRESARUV.PERCPIS; 0: no PIS on the payroll
  int primeiro_ = 0, ultimo_ = 0;  // the contracts' range
  std::unordered_map<int, TnAnteriores> anteriores_;
  std::unique_ptr<TnGravacaoIRRFCalculo> irrf_;  // made with the contracts' range
  // Rows waiting for Concluir, and the contracts they are of.
  fw::TnInsercaoLote itens_;                                             // CALCULOEVENTO
  std::map<std::string, std::unique_ptr<fw::TnInsercaoLote>> impostos_;  // IMPOSTOCALCULO, by its columns
  fw::TnInsercaoLote funcPer_;                                           // FUNCPERCALCULO
  std::set<int> adiados_;
  bool adiar_ = false;
};

}  // namespace payroll
