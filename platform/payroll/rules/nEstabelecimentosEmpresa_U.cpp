#include "nEstabelecimentosEmpresa_U.h"

#include <cstdint>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorPequeno_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kNomeEmpresa = "SELECT E.NOMEEMPRESA FROM EMPRESA E WHERE E.CODIGOEMPRESA = :E";
constexpr const char* kNomeEstab =
    "SELECT E.NOMEESTAB FROM ESTAB E WHERE E.CODIGOEMPRESA = :E AND E.CODIGOESTAB = :F";
constexpr const char* kEstabelecimentos =
    "SELECT E.CODIGOESTAB, E.NOMEESTAB FROM ESTAB E WHERE E.CODIGOEMPRESA = :E ORDER BY E.CODIGOESTAB";

}  // namespace

std::string NomeExibicao(int codigo, const std::string& nome) {
  const std::string limpo(ApararEspacos(nome));
  return limpo.empty() ? std::to_string(codigo) : std::to_string(codigo) + " - " + limpo;
}

std::string NomeEmpresa(TnDMConexao& conexao, int codigoEmpresa) {
  auto ds = conexao.Abrir(kNomeEmpresa, TnParametros{{"E", Pequeno(codigoEmpresa)}});
  return ds->IsEmpty() ? std::string() : ds->Fields(0).ComoString();
}

std::string NomeExibicaoEmpresa(TnDMConexao& conexao, int codigoEmpresa) {
  auto ds = conexao.Abrir(kNomeEmpresa, TnParametros{{"E", Pequeno(codigoEmpresa)}});
  return ds->IsEmpty() ? std::string() : NomeExibicao(codigoEmpresa, ds->Fields(0).ComoString());
}

std::string NomeExibicaoEstab(TnDMConexao& conexao, int codigoEmpresa, int codigoEstab) {
  auto ds = conexao.Abrir(kNomeEstab, TnParametros{{"E", Pequeno(codigoEmpresa)}, {"F", Pequeno(codigoEstab)}});
  return ds->IsEmpty() ? std::string() : NomeExibicao(codigoEstab, ds->Fields(0).ComoString());
}

std::vector<TnEstabelecimentoEmpresa> EstabelecimentosDaEmpresa(TnDMConexao& conexao, int codigoEmpresa) {
  auto ds = conexao.Abrir(kEstabelecimentos, TnParametros{{"E", Pequeno(codigoEmpresa)}});
  std::vector<TnEstabelecimentoEmpresa> lista;
  for (ds->First(); !ds->Eof(); ds->Next())
    lista.push_back({ds->FieldByName("CODIGOESTAB").ComoInteger(), std::string(ApararEspacos(ds->FieldByName("NOMEESTAB").ComoString()))});
  return lista;
}

}  // namespace payroll
