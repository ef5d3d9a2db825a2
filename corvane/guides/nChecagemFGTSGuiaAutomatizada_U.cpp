/*
 * Answers two questions from the database: whether the company has an FGTS debt in the competence,
 * and which indebted contracts no processed event covers. For the second,
 * ContratosSemEventoRemuneratorio reads the indebted contracts, CoberturaEventosGuia gathers what
 * the S-1200 and S-2299 events cover into two sets, and the difference is the result.
 * ContratosDaListaS1200 turns each stored contract list into codes and so decides whether an
 * S-1200 covers by contract or by CPF. Nothing is written and no state is kept between calls.
 */
#include "nChecagemFGTSGuiaAutomatizada_U.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEscritorBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSqlDebitoFGTSGuia =
    "SELECT SUM(COALESCE(VALORDEBITO, 0)) AS TOTAL FROM DEBITOFGTS WHERE "
    "CODIGOEMPRESA = :PCODIGOEMPRESA"
    " AND DATALCTOCTR = :PCOMPET AND CODIGOIMPOSTO = :PCODIGOIMPOSTO";

// The contracts owing FGTS in the competence, with their worker's CPF.
constexpr const char* kSqlContratosDebitoFGTSGuia =
    "SELECT DISTINCT D.CODIGOFUNCCONTR, P.CPFFUNC FROM DEBITOFGTSFUNC D"
    " LEFT JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
    "C.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR"
    " LEFT JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA"
    " WHERE D.DATALCTOCTR = :PCOMPET AND D.CODIGOEMPRESA = :PCODIGOEMPRESA "
    "ORDER BY D.CODIGOFUNCCONTR";

// The processed S-1200 of the competence's month.
constexpr const char* kSqlRemuneracoesProcessadasGuia =
    "SELECT D.CPFFUNC, D.CONTRATOEMPREGADO FROM ESOCIALTRANSACAO T JOIN "
    "ESOCIALDADOSS1200 D"
    " ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
    "T.CODIGOESOCIALTRANSACAO"
    " WHERE T.EVENTO = 'S-1200' AND T.CODIGOEMPRESA = :PCODIGOEMPRESA AND "
    "T.STATUS IN (:PPROCESSADO, :PADVERTENCIA)"
    " AND D.COMPET >= :PINICIO AND D.COMPET <= :PFIM";

// The contracts with a processed S-2299.
constexpr const char* kSqlDesligamentosProcessadosGuia =
    "SELECT DISTINCT D.CODIGOFUNCCONTR FROM ESOCIALTRANSACAO T JOIN "
    "ESOCIALDADOSS2299 D"
    " ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
    "T.CODIGOESOCIALTRANSACAO"
    " WHERE T.EVENTO = 'S-2299' AND T.CODIGOEMPRESA = :PCODIGOEMPRESA AND "
    "T.STATUS IN (:PPROCESSADO, :PADVERTENCIA)";

// What the processed events of the company cover: contracts named and CPFs
// of S-1200 without a contract list.
struct TnCoberturaEventosGuia {
  std::set<int> contratos;
  std::set<std::string> cpfs;
};

TnCoberturaEventosGuia CoberturaEventosGuia(TnDMConexao& conexao, int codigoEmpresa, TnData compet) {
  TnCoberturaEventosGuia cobertura;
  const TnParametros status{{"PCODIGOEMPRESA", codigoEmpresa},
                            {"PPROCESSADO", bookkeeping::kStatusProcessado},
                            {"PADVERTENCIA", bookkeeping::kStatusProcessadoAdvertencia}};
  // A copy, because only the S-1200 query has the month's limits; the S-2299 one below gets status
  // without them.
  TnParametros remuneracao = status;
  remuneracao.Adicionar("PINICIO", compet.InicioDoMes()).Adicionar("PFIM", compet.FimDoMes());
  auto s1200 = conexao.Abrir(kSqlRemuneracoesProcessadasGuia, remuneracao);
  for (; !s1200->Eof(); s1200->Next()) {
    const std::vector<int> lista = ContratosDaListaS1200(s1200->FieldByName("CONTRATOEMPREGADO").ComoString());
    // Only an event that names no contract goes in by CPF. If one listing contract 11 did too,
    // contract 12 of the same worker would wrongly count as covered.
    if (lista.empty()) cobertura.cpfs.insert(bookkeeping::SoDigitos(s1200->FieldByName("CPFFUNC").ComoString()));
    cobertura.contratos.insert(lista.begin(), lista.end());
  }
  auto s2299 = conexao.Abrir(kSqlDesligamentosProcessadosGuia, status);
  for (; !s2299->Eof(); s2299->Next()) cobertura.contratos.insert(s2299->FieldByName("CODIGOFUNCCONTR").ComoInteger());
  return cobertura;
}

}  // namespace

std::vector<int> ContratosDaListaS1200(std::string_view lista) {
  std::vector<int> contratos;
  std::string codigo;
  auto fechar = [&] {
    // Up to nine digits fit an int (999999999 is below 2147483647), so std::stoi cannot throw out
    // of range; longer runs are dropped. The empty check skips neighbouring separators.
    if (!codigo.empty() && codigo.size() < 10) contratos.push_back(std::stoi(codigo));
    codigo.clear();
  };
  for (char c : lista) {
    if (std::isdigit(static_cast<unsigned char>(c)))
      codigo += c;
    else
      fechar();
  }
  // Closes a code that ends the text: in "11;2" the separator closes 11, and only this call adds
  // 2.
  fechar();
  return contratos;
}

bool TemDebitoFGTSGuiaAutomatizada(TnDMConexao& conexao, int codigoEmpresa, TnData compet) {
  auto ds = conexao.Abrir(
      kSqlDebitoFGTSGuia,
      {{"PCODIGOEMPRESA", codigoEmpresa}, {"PCOMPET", compet}, {"PCODIGOIMPOSTO", kCodigoImpostoFGTSGuia}});
  // SUM without GROUP BY gives one row even when no debt matches, and its value is then null, so
  // the null check is what catches a company without debts.
  return !ds->IsEmpty() && !ds->Fields(0).EhNulo() && ds->Fields(0).Valor().ComoDouble() > 0.0;
}

std::vector<int> ContratosSemEventoRemuneratorio(TnDMConexao& conexao, int codigoEmpresa, TnData compet) {
  auto devedores = conexao.Abrir(kSqlContratosDebitoFGTSGuia,
                                 {{"PCOMPET", compet.InicioDoMes()}, {"PCODIGOEMPRESA", codigoEmpresa}});
  if (devedores->IsEmpty()) return {};
  const TnCoberturaEventosGuia cobertura = CoberturaEventosGuia(conexao, codigoEmpresa, compet);
  std::vector<int> faltando;
  for (; !devedores->Eof(); devedores->Next()) {
    const int contrato = devedores->FieldByName("CODIGOFUNCCONTR").ComoInteger();
    const std::string cpf = bookkeeping::SoDigitos(devedores->FieldByName("CPFFUNC").ComoString());
    // The LEFT JOINs let a contract through without a CPF; the empty check keeps it from matching
    // an empty entry in cpfs.
    const bool coberto = cobertura.contratos.count(contrato) > 0 || (!cpf.empty() && cobertura.cpfs.count(cpf) > 0);
    // DISTINCT works on the contract and CPF pair, so a contract could return with a second CPF;
    // the search keeps it once, in the query's order.
    if (!coberto && std::find(faltando.begin(), faltando.end(), contrato) == faltando.end())
      faltando.push_back(contrato);
  }
  return faltando;
}

}  // namespace corvane
