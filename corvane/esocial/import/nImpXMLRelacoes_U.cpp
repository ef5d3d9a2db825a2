#include "nImpXMLRelacoes_U.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "nImpXMLTabelasEvento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nValorPequeno_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// The condition and parameters naming the relation's row.
std::string Condicao(const TnRelacaoImportada& r, int codigoEmpresa, TnParametros& p) {
  std::string sql = "CODIGOEMPRESA = :CODIGOEMPRESA";
  p.Adicionar("CODIGOEMPRESA", Pequeno(codigoEmpresa));
  for (const auto& [coluna, valor] : r.chave) {
    if (valor.EhNulo()) {
      sql += " AND " + std::string(coluna) + " IS NULL";
    } else {
      sql += " AND " + std::string(coluna) + " = :" + coluna;
      p.Adicionar(coluna, valor);
    }
  }
  return sql;
}

std::unique_ptr<TnClientDataSet> LinhaImpXMLRelacoes(TnDMConexao& conexao, int codigoEmpresa, const TnRelacaoImportada& r) {
  TnParametros p;
  const std::string onde = Condicao(r, codigoEmpresa, p);
  return conexao.Abrir("SELECT " + std::string(r.codigoFolha) + " AS CODIGO FROM " + r.tabela + " WHERE " + onde, p);
}

// The payroll code of the one registry row carrying the official code; null
// when none or several do.
TnValor CodigoUnico(TnDMConexao& conexao, const TnRelacaoImportada& r) {
  if (!r.registro || r.codigoOficial.EhNulo()) return TnValor::Nulo();
  auto ds = conexao.Abrir(r.registro, TnParametros{{"CODIGO", r.codigoOficial}});
  return ds->RecordCount() == 1 ? ds->FieldByName("CODIGO").Valor() : TnValor::Nulo();
}

// An official code as the small integer the registries keep it in; null when
// it is not one.
TnValor CodigoPequeno(const TnValor& motivo) {
  const std::string texto = motivo.ComoString();
  if (texto.empty() || texto.size() > 5 || !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return TnValor::Nulo();
  const int v = std::stoi(texto);
  return v > 32767 ? TnValor::Nulo() : TnValor(static_cast<std::int16_t>(v));
}

// The event's marks on the row there.
void Marcar(TnDMConexao& conexao, int codigoEmpresa, const TnRelacaoImportada& r) {
  if (r.marcas.empty()) return;
  TnParametros p;
  const std::string onde = Condicao(r, codigoEmpresa, p);
  std::string conjunto;
  for (const auto& [coluna, valor] : r.marcas) {
    conjunto += (conjunto.empty() ? "" : ", ") + std::string(coluna) + " = :M" + coluna;
    p.Adicionar(std::string("M") + coluna, valor);
  }
  conexao.Executar("UPDATE " + std::string(r.tabela) + " SET " + conjunto + " WHERE " + onde, p);
}

bool Presente(const TnRelacaoImportada& r) {
  for (const auto& [coluna, valor] : r.chave)
    if (!valor.EhNulo()) return true;
  return false;
}

}  // namespace

std::vector<TnRelacaoImportada> RelacoesDoEvento(TnDMConexao& conexao, int codigoEmpresa, std::string_view numero,
                                                 std::string_view idEvento) {
  const auto valor = [&](std::string_view coluna) {
    return ValorGravado(conexao, codigoEmpresa, numero, idEvento, coluna);
  };
  std::vector<TnRelacaoImportada> relacoes{
      {"IMPXMLCARGORELAC",
       {{"CODCARGOXML", valor("CODCARGO")}, {"NOMECARGO", valor("NMCARGO")}, {"CODIGOCBO", valor("CBOCARGO")}},
       "CODIGOCARGO", nullptr, {}},
      {"IMPXMLESCALARELAC",
       {{"QTDHRSSEM", valor("QTDHRSSEM")}, {"TPJORNADA", valor("TPJORNADA")}, {"TMPPARC", valor("TMPPARC")},
        {"DSCJORN", valor("DSCJORN")}},
       "CODIGOESCALA", nullptr, {}}};
  if (const TnValor cnpj = valor("CNPJSINDCATEGPROF"); !cnpj.EhNulo()) {
    const TnValor formatado(FormatarConteudoMascara(cnpj.ComoString(), "99.999.999/9999-99"));
    relacoes.push_back({"IMPXMLSINDICATORELAC", {{"CNPJSINDCATEGPROF", formatado}}, "CODIGOSIND",
                        "SELECT CODIGOSIND AS CODIGO FROM SINDICATO WHERE INSCRFEDERAL = :CODIGO", formatado});
  }
  if (const TnValor motivo = valor("CODMOTAFAST"); !motivo.EhNulo())
    relacoes.push_back({"IMPXMLSITUACAORELAC", {{"CODMOTAFAST", motivo}}, "CODSITUACAO",
                        "SELECT CODIGOSIT AS CODIGO FROM SITUACAO WHERE AFASTAMENTOESOCIAL = :CODIGO",
                        CodigoPequeno(motivo)});
  std::erase_if(relacoes, [](const TnRelacaoImportada& r) { return !Presente(r); });
  return relacoes;
}

namespace {

TnValor Texto(const std::string& t) { return t.empty() ? TnValor::Nulo() : TnValor(t); }

// The first non-empty value of the paths.
std::string PrimeiroImpXMLRelacoes(const TnNoXmlRetorno& no, std::initializer_list<const char*> caminhos) {
  for (const char* c : caminhos)
    if (std::string v = ValorNoCaminho(no, c); !v.empty()) return v;
  return {};
}

TnRelacaoImportada Rubrica(const std::string& tabela, const std::string& codigo) {
  TnRelacaoImportada r{"IMPXMLRUBRICARELAC", {{"IDETABRUBR", Texto(tabela)}, {"CODRUBR", Texto(codigo)}},
                       "CODIGOEVENTO", "SELECT CODIGOEVENTO AS CODIGO FROM EVENTO WHERE CODIGOEVENTO = :CODIGO",
                       CodigoPequeno(TnValor(codigo))};
  return r;
}

// The rubrics an event's items use (each once), marked as used by the event.
void RubricasUsadas(const TnNoXmlRetorno& no, const char* marca, std::vector<TnRelacaoImportada>& relacoes) {
  for (const TnNoXmlRetorno& filho : no.Filhos()) {
    if (filho.Nome() == "itensRemun" || filho.Nome() == "detVerbas") {
      TnRelacaoImportada r = Rubrica(filho.ValorFilho("ideTabRubr"), filho.ValorFilho("codRubr"));
      r.marcas.push_back({marca, TnValor(std::string("1"))});
      const bool repetida = std::any_of(relacoes.begin(), relacoes.end(), [&](const TnRelacaoImportada& o) {
        return o.chave[0].second.ComoString() == r.chave[0].second.ComoString() &&
               o.chave[1].second.ComoString() == r.chave[1].second.ComoString();
      });
      if (!repetida) relacoes.push_back(std::move(r));
    } else {
      RubricasUsadas(filho, marca, relacoes);
    }
  }
}

}  // namespace

std::vector<TnRelacaoImportada> RelacoesDoXML(const TnEventoImportado& e) {
  std::vector<TnRelacaoImportada> relacoes;
  if (e.codigo == "S-1010") {
    const TnNoXmlRetorno info = e.evento.Filho("infoRubrica");
    const auto valor = [&](const char* campo) {
      const std::string c(campo);
      return PrimeiroImpXMLRelacoes(info, {("inclusao." + c).c_str(), ("alteracao." + c).c_str()});
    };
    const std::string tabela = valor("ideRubrica.ideTabRubr");
    const std::string codigo = valor("ideRubrica.codRubr");
    if (info.Filho("exclusao") || codigo.empty()) return {};
    TnRelacaoImportada r = Rubrica(tabela, codigo);
    const TnTabelaDef& def = TnDicionario::Instancia()->PegarTabela("IMPXMLRUBRICARELAC");
    r.marcas.push_back({"INIVALID", ValorDaColuna(*def.Coluna("INIVALID"), valor("ideRubrica.iniValid"))});
    for (const auto& [coluna, campo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"DSCRUBR", "dscRubr"}, {"NATRUBR", "natRubr"}, {"TPRUBR", "tpRubr"}, {"CODINCCP", "codIncCP"},
             {"CODINCIRRF", "codIncIRRF"}, {"CODINCFGTS", "codIncFGTS"}, {"CODINCPISPASEP", "codIncPisPasep"},
             {"CODINCSIND", "codIncSIND"}})
      r.marcas.push_back({coluna, ValorDaColuna(*def.Coluna(coluna), valor((std::string("dadosRubrica.") + campo).c_str()))});
    relacoes.push_back(std::move(r));
  } else if (e.codigo == "S-1200") {
    RubricasUsadas(e.evento, "UTILIZADO1200", relacoes);
  } else if (e.codigo == "S-2299") {
    const std::string motivo = e.Valor("infoDeslig.mtvDeslig");
    if (!motivo.empty())
      relacoes.push_back({"IMPXMLCAUSADEMISSAORELAC", {{"MTVDESLIG", TnValor(motivo)}}, "CODIGOCAUSA",
                          "SELECT CODIGOCAUSA AS CODIGO FROM CAUSADEMISSAO WHERE CODIGOMOTIVODESLIG = :CODIGO",
                          CodigoPequeno(TnValor(motivo))});
    RubricasUsadas(e.evento, "UTILIZADO2299", relacoes);
  } else if (e.codigo == "S-2220") {
    const TnNoXmlRetorno resp = e.evento.Filho("exMedOcup").Filho("respMonit");
    if (const std::string cpf = resp.ValorFilho("cpfResp"); !cpf.empty())
      relacoes.push_back({"IMPXMLRESPEXAMERELAC", {{"CPFRESP", TnValor(cpf)}}, "CODIGOFUNCCONTRRESP", nullptr, {},
                          {{"NMRESP", Texto(resp.ValorFilho("nmResp"))}, {"NRCRM", Texto(resp.ValorFilho("nrCRM"))},
                           {"UFCRM", Texto(resp.ValorFilho("ufCRM"))}}});
  }
  return relacoes;
}

void RegistrarRelacoes(TnDMConexao& conexao, int codigoEmpresa, const std::vector<TnRelacaoImportada>& relacoes,
                       int seqImportacao, TnDataHora processamento) {
  const std::shared_ptr<const TnDicionario> dic = TnDicionario::Instancia();
  for (const TnRelacaoImportada& r : relacoes) {
    if (!LinhaImpXMLRelacoes(conexao, codigoEmpresa, r)->IsEmpty()) {
      Marcar(conexao, codigoEmpresa, r);
      continue;
    }
    const TnTabelaDef& tabela = dic->PegarTabela(r.tabela);
    std::map<std::string, TnValor> valores;
    const auto adicionar = [&](const std::string& coluna, TnValor v) { valores[coluna] = std::move(v); };
    adicionar("CODIGOEMPRESA", Pequeno(codigoEmpresa));
    for (const auto& [coluna, valor] : r.chave) adicionar(coluna, valor);
    for (const auto& [coluna, valor] : r.marcas) adicionar(coluna, valor);
    if (tabela.Coluna("SEQ")) adicionar("SEQ", ProximoSeqDaEmpresa(conexao, tabela, codigoEmpresa));
    if (tabela.Coluna("SEQIMPORTACAO")) adicionar("SEQIMPORTACAO", TnValor(seqImportacao));
    if (tabela.Coluna("DTHORAPROCESSAMENTO")) adicionar("DTHORAPROCESSAMENTO", TnValor(processamento));
    if (TnValor codigo = CodigoUnico(conexao, r); !codigo.EhNulo()) {
      adicionar(r.codigoFolha, codigo);
      adicionar("TIPORELACIONAMENTO", Pequeno(1));
    }
    InserirValores(conexao, tabela.nome, valores);
  }
}

bool RelacoesCompletas(TnDMConexao& conexao, int codigoEmpresa, const std::vector<TnRelacaoImportada>& relacoes) {
  for (const TnRelacaoImportada& r : relacoes) {
    auto ds = LinhaImpXMLRelacoes(conexao, codigoEmpresa, r);
    if (ds->IsEmpty() || ds->FieldByName("CODIGO").EhNulo()) return false;
  }
  return true;
}

}  // namespace corvane
