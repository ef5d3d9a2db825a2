#pragma once
// Writing one contract's calculation: its calculated pay items
// (CALCULOEVENTO, ORIGEMDADO 1; rows typed by the user are kept and their
// pay items not overwritten), its taxes (IMPOSTOCALCULO), its period row
// (FUNCPERCALCULO) and, when asked, its calculation memory (MEMORIACALCULO).
// Runs inside the caller's transaction 1; the statements keep their texts,
// so the connection reuses them prepared across contracts.
#include <cstdint>

#include "nCalculoContrato_U.h"
#include "nDadosCalculo_U.h"

namespace fw {
class TnDMConexao;
}

namespace fw::folha {

class TnGravacaoCalculo {
 public:
  TnGravacaoCalculo(TnDMConexao& conexao, const TnPeriodoFolha& periodo, int codigoUsuario, bool gravarMemoria);

  // Replaces the contract's previous results in the period.
  void Gravar(const TnDadosContrato& dados, const TnResultadoContrato& resultado);

 private:
  void GravarItens(const TnResultadoContrato& resultado);
  void GravarImpostos(const TnDadosContrato& dados, const TnResultadoContrato& resultado);
  void GravarFuncPerCalculo(const TnDadosContrato& dados);
  void GravarMemoria(const TnResultadoContrato& resultado);

  TnDMConexao& conexao_;
  TnPeriodoFolha periodo_;
  int usuario_;
  bool gravarMemoria_;
  std::int64_t seqCalculo_ = 0;  // one number per run
};

}  // namespace fw::folha
