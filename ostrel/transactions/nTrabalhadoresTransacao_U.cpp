#include "nTrabalhadoresTransacao_U.h"

#include <algorithm>
#include <set>

#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

namespace {

// How a key table names its worker: by contract or by CPF; none when neither.
enum class TnChaveTrabalhador { Nenhuma, Contrato, CPF };

TnChaveTrabalhador ChaveDoTrabalhador(const bookkeeping::TnEventoCatalogo& evento) {
  const auto tem = [&](std::string_view campo) {
    return std::find(evento.camposChave.begin(), evento.camposChave.end(), campo) != evento.camposChave.end();
  };
  if (tem("CODIGOFUNCCONTR")) return TnChaveTrabalhador::Contrato;
  if (tem("CPFFUNC")) return TnChaveTrabalhador::CPF;
  return TnChaveTrabalhador::Nenhuma;
}

// The statement of one key table; the table's name comes from the catalogue
// (never from the rows), the company is bound.
std::string SQLTrabalhadores(std::string_view tabela, TnChaveTrabalhador chave) {
  const std::string t(tabela);
  if (chave == TnChaveTrabalhador::Contrato)
    return "SELECT D.CODIGOESOCIALTRANSACAO, P.NOMEFUNC, P.CPFFUNC FROM " + t +
           " D JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR"
           " JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE D.CODIGOEMPRESA = :EMPRESA";
  return "SELECT D.CODIGOESOCIALTRANSACAO, MIN(P.NOMEFUNC), MIN(P.CPFFUNC) FROM " + t +
         " D JOIN FUNCPESSOA P ON P.CPFFUNC = D.CPFFUNC WHERE D.CODIGOEMPRESA = :EMPRESA"
         " GROUP BY D.CODIGOESOCIALTRANSACAO";
}

// The tables the statements read are all declared here (a host without the
// payroll's registries has no workers to name).
bool TabelasDeclaradas(std::string_view chave) {
  const auto dicionario = fw::TnDicionario::Instancia();
  return dicionario->Tabela(chave) && dicionario->Tabela("FUNCPESSOA") && dicionario->Tabela("FUNCCONTRATO");
}

}  // namespace

std::map<std::int64_t, TnTrabalhadorTransacao> TrabalhadoresDasTransacoes(fw::TnDMConexao& conexao, int empresa,
                                                                           const std::vector<std::string>& eventos) {
  std::map<std::int64_t, TnTrabalhadorTransacao> trabalhadores;
  std::set<std::string_view> lidas;
  for (const std::string& codigo : eventos) {
    const bookkeeping::TnEventoCatalogo* evento = bookkeeping::PegarEventoCatalogo(fw::ApararEspacos(codigo));
    if (!evento || evento->tabelaDados.empty() || !lidas.insert(evento->tabelaDados).second) continue;
    const TnChaveTrabalhador chave = ChaveDoTrabalhador(*evento);
    if (chave == TnChaveTrabalhador::Nenhuma || !TabelasDeclaradas(evento->tabelaDados)) continue;
    auto linhas = conexao.Abrir(SQLTrabalhadores(evento->tabelaDados, chave), {{"EMPRESA", empresa}});
    for (linhas->First(); !linhas->Eof(); linhas->Next())
      trabalhadores[linhas->Fields(0).ComoInt64()] = {
          std::string(fw::ApararEspacos(linhas->Fields(1).ComoString())),
          std::string(fw::ApararEspacos(linhas->Fields(2).ComoString()))};
  }
  return trabalhadores;
}

}  // namespace ostrel
