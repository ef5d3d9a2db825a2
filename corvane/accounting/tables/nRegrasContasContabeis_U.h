#pragma once
// The rules the account tables share: what the row's accounting table posts
// (the statement "TabelaContabil02"), which side's account it requires at a
// level, the save checks, and the field-expression functions that enable a
// side exactly when the save check requires its account.
#include <memory>
#include <optional>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

inline constexpr const char* kSQLTabelaContabil02 = "TabelaContabil02";
inline constexpr const char* kTextoTabelaContabil02 =
    "SELECT TIPOLCTO, NIVELLCTODEBITO, NIVELLCTOCREDITO FROM TABELACONTABIL "
    "WHERE CODIGOGRUPOTABELACONTABIL = :pCodigoGrupoTabelaContabil AND CODIGOTABCTB = :pCodigoTabCtb";

inline constexpr const char* kMsgTabelaContabilInvalida = "Código Tabela Contábil inválido!";
inline constexpr const char* kMsgContaCreditoInvalida = "Conta Contábil a Crédito Inválida!";
inline constexpr const char* kMsgContaDebitoInvalida = "Conta Contábil a Débito Inválida!";

// The posting type and levels of one accounting table; all empty when the
// table does not exist.
struct TnPostagemTabelaContabil {
  bool existe = false;
  std::optional<int> tipo;
  std::optional<int> nivelDebito;
  std::optional<int> nivelCredito;
};

enum class TnLadoConta { Debito, Credito };
// 0: any level (the posting-type check); 1 accounting location, 2 total.
inline constexpr int kQualquerNivel = 0;

// Whether the table requires the side's account at the level.
bool ExigeConta(const TnPostagemTabelaContabil& t, TnLadoConta lado, int nivel);

// One open cursor over "TabelaContabil02", run again for each read and
// freed with its owner.
class TnLeitorTabelaContabil {
 public:
  TnPostagemTabelaContabil Ler(fw::TnDMConexao& conexao, int grupo, int tabela);

 private:
  std::unique_ptr<fw::TnClientDataSet> cursor_;
};
TnPostagemTabelaContabil LerTabelaContabil(fw::TnDMConexao& conexao, int grupo, int tabela);

// The save checks of a row of an account table (CODIGOTABCTB, CONTADEB,
// CONTACRED): at a level, the accounting table must fit the level first;
// then the credit side before the debit side, a required account 1 or more
// (EnField), an unused one cleared.
void ChecarContasDaTabela(fw::TnClientDataSet& ds, const TnPostagemTabelaContabil& t, int nivel);

// "gRateioGerencial" is "1": the company uses managerial apportionment.
bool EmpresaUtilizaRateioGerencial();

// Registers EMPRESAUTILIZARATEIOGERENCIAL, CONTADEBCRED and the six
// VALIDARTABCTB... functions; Remover forgets them.
void RegistrarFuncoesContasContabeis();
void RemoverFuncoesContasContabeis();

}  // namespace corvane
