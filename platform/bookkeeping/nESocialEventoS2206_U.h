#pragma once
// The operations a registry builds by hand from a dataset's row, and the
// answer whether a contract history's row gives rise to the contractual
// alteration (S-2206).
//
// The workplace history (FUNCLOCAL) and the service-taker allocations
// (FUNCOUTRAEMP) are both reported by the alteration: its key is the
// contract and the day the alteration takes effect, which is the row's
// start (DATATRANSF, DATAINICIAL).
//
// An alteration goes out only when the row changes the establishment the
// worker is registered in against the row in force the day before: a move
// between organisational units of the same establishment, a change of
// service taker, or a row equal to the one before gives none.
#include <cstdint>
#include <string>
#include <string_view>

#include "nCamadaESocial_U.h"
#include "nESocialCfg_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

inline constexpr const char* kEventoAlteracaoContratual = "S-2206";
inline constexpr const char* kDescricaoGeracaoManualS2206 = "Geração manual evento S-2206";
inline constexpr const char* kEventoAlteracaoContratualTSV = "S-2306";

// The alteration event of a contract: S-2306 (same key: the contract and
// the day it takes effect) for a contract whose type has no employment bond
// (TIPOCONTRATO.VINCULO 0), which eSocial refuses an S-2206 for; S-2206 for
// any other, and for a contract that is not there.
std::string EventoAlteracaoDoContrato(fw::TnDMConexao& conexao, int codigoEmpresa, const fw::TnValor& codigoFuncContr);

// The operation of the row where the dataset stands: every field, and the
// key of the table's event (the contract and the alteration's date for the
// two histories above, which record the S-2206). A table of no event keeps
// the row's key fields.
TnOperacaoESocial CriarOperacao(int codigoEmpresa, std::string_view tabela, std::string_view descricao,
                                const fw::TnClientDataSet& dataSet, int tipoOperacao);
// Records it through the context's eSocial layer, in the caller's
// transaction 1 (joined, or one of its own).
void GravarOperacaoPorEmpresa(int codigoEmpresa, std::string_view tabela, std::string_view descricao,
                              const fw::TnClientDataSet& dataSet, int tipoOperacao);

namespace TnRuveSocialGravarEventoS2206 {
// The contract's processed contractual alteration taking effect between
// `de` and `ate` (its key row's DATAINICIAL, both days counted): the code of
// the latest transaction in status 8 or 15; 0 when none.
std::int64_t PegarTransacao2206(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr, fw::TnData de, fw::TnData ate);
}  // namespace TnRuveSocialGravarEventoS2206

class TnESocialEventoS2206 {
 public:
  TnESocialEventoS2206(int codigoEmpresa, TneSocialVersaoLeiaute versaoLeiaute);

  int CodigoEmpresa() const { return empresa_; }
  TneSocialVersaoLeiaute VersaoLeiaute() const { return versao_; }

  // Whether the operation gives rise to the event: a FUNCLOCAL row whose
  // establishment differs from that of the row in force the day before
  // (read on the connection). The contract's first row is its admission,
  // and any other table's row, none.
  bool GeraEvento(fw::TnDMConexao& conexao, const TnOperacaoESocial& operacao) const;

 private:
  int empresa_;
  TneSocialVersaoLeiaute versao_;
};

}  // namespace bookkeeping
