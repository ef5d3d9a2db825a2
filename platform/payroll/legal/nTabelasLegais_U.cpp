#include "nTabelasLegais_U.h"

#include <algorithm>
#include <cstdio>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

// The brackets of the table in force: one statement, the date of the set
// chosen by the subquery.
// The set in force at :DATA of a table without alias, of the keys given.
std::string DataDoConjuntoLegal(const char* tabela, TnChavesVigencia chaves, const char* comparacao = "<=") {
  return CondicaoVigente({.tabela = tabela,
                          .coluna = "DATAINICIAL",
                          .sub = "",
                          .chaves = std::move(chaves),
                          .data = ":DATA",
                          .comparacao = comparacao});
}

const std::string kSQLFaixaINSS = "SELECT DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR FROM FAIXAINSS "
                                  "WHERE CODIGOTABINSS = :TAB AND " +
                                  DataDoConjuntoLegal("FAIXAINSS", {{"CODIGOTABINSS", ":TAB"}}) + " ORDER BY LIMITEDE";

const std::string kSQLFaixaSalFam = "SELECT LIMITEDE, LIMITEATE, VALORSALFAM FROM FAIXASALFAM "
                                    "WHERE CODIGOTABINSS = :TAB AND " +
                                    DataDoConjuntoLegal("FAIXASALFAM", {{"CODIGOTABINSS", ":TAB"}}) + " ORDER BY LIMITEDE";

const std::string kSQLTabelaIRRF =
    "SELECT DATAINICIAL, DEDUCAODEPEND, DEDUCAOSIMPLIFICADA, VALORMINRECOL, VALORMINRECOL13 FROM TABELAIRRF "
    "WHERE " +
    DataDoConjuntoLegal("TABELAIRRF", {});

// Kind 1: the monthly IRRF brackets (2 is profit sharing).
const std::string kSQLFaixaIRRF = "SELECT DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR FROM FAIXAIRRF "
                                  "WHERE TIPOALIQUOTA = 1 AND " +
                                  DataDoConjuntoLegal("FAIXAIRRF", {{"TIPOALIQUOTA", "1"}}) + " ORDER BY LIMITEDE";

// DATAINICIAL is a timestamp: anything before the next day is in force on the date.
const std::string kSQLReducaoIRRF = "SELECT LIMITEINFERIOR, LIMITESUPERIOR, VALORREDUCAO, FATOR FROM FAIXAIRRFREDUCAO "
                                    "WHERE " +
                                    DataDoConjuntoLegal("FAIXAIRRFREDUCAO", {}, "<") + " ORDER BY LIMITEINFERIOR";

// The newest start of each table's rows; for the income tax the newest of
// its three tables (a new reduction beside the old brackets is a new table).
const char* const kSQLMaisRecenteINSS = "SELECT MAX(DATAINICIAL) FROM FAIXAINSS WHERE CODIGOTABINSS = :TAB";
const char* const kSQLMaisRecenteSalFam = "SELECT MAX(DATAINICIAL) FROM FAIXASALFAM WHERE CODIGOTABINSS = :TAB";
const char* const kSQLMaisRecenteIRRF =
    "SELECT MAX(DATAINICIAL) FROM TABELAIRRF UNION ALL SELECT MAX(DATAINICIAL) FROM FAIXAIRRF WHERE TIPOALIQUOTA = 1 "
    "UNION ALL SELECT MAX(CAST(DATAINICIAL AS DATE)) FROM FAIXAIRRFREDUCAO";

const char* const kSQLCodigoTabINSS =
    "SELECT MIN(CODIGOTABINSS) FROM TABELAINSS WHERE CATEGORIACONTRIBUINTE = :CAT";

TnDecimal Decimal(const TnClientDataSet& ds, int campo) {
  TnValor v = ds.Valor(campo);
  return v.EhNulo() ? TnDecimal() : v.ComoDecimal();
}

// A table of a competence applies to the whole month, whatever day it starts.
TnData FimDaCompetencia(TnData competencia) { return competencia.FimDoMes(); }

std::vector<TnFaixaImposto> LerFaixas(TnClientDataSet& ds, int primeiroCampo) {
  std::vector<TnFaixaImposto> faixas;
  for (ds.First(); !ds.Eof(); ds.Next())
    faixas.push_back({Decimal(ds, primeiroCampo), Decimal(ds, primeiroCampo + 1), Decimal(ds, primeiroCampo + 2),
                      Decimal(ds, primeiroCampo + 3)});
  return faixas;
}

[[noreturn]] void NaoCadastrada(const std::string& tabela, const std::string& quando) {
  throw EnTabelaLegal(tabela + " não cadastrada para " + quando);
}

std::string NaCompetencia(TnData competencia) { return "a competência " + TextoCompetencia(competencia); }
std::string NoPagamento(TnData data) { return "a data de pagamento " + data.ParaTextoBR(); }

}  // namespace

std::string TextoCompetencia(TnData competencia) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d/%04d", competencia.Mes(), competencia.Ano());
  return texto;
}

int CodigoTabINSSDaCategoria(TnDMConexao& conexao, int categoria) {
  auto ds = conexao.Abrir(kSQLCodigoTabINSS, {{"CAT", categoria}});
  if (ds->IsEmpty() || ds->Valor(0).EhNulo())
    throw EnTabelaLegal("Tabela de INSS não cadastrada para a categoria de contribuinte " + std::to_string(categoria));
  return ds->Valor(0).ComoInteger();
}

TnTabelaINSS CarregarTabelaINSS(TnDMConexao& conexao, int codigoTabINSS, TnData competencia) {
  auto ds = conexao.Abrir(kSQLFaixaINSS, {{"TAB", codigoTabINSS}, {"DATA", FimDaCompetencia(competencia)}});
  TnTabelaINSS tabela;
  tabela.faixas = LerFaixas(*ds, 1);
  if (tabela.faixas.empty()) NaoCadastrada("Tabela de INSS", NaCompetencia(competencia));
  tabela.vigencia = ds->Valor(0, 0).ComoData();
  return tabela;
}

TnTabelaIRRF CarregarTabelaIRRF(TnDMConexao& conexao, TnData dataPagamento) {
  auto cab = conexao.Abrir(kSQLTabelaIRRF, {{"DATA", dataPagamento}});
  if (cab->IsEmpty()) NaoCadastrada("Tabela de IRRF", NoPagamento(dataPagamento));
  TnTabelaIRRF tabela;
  tabela.vigencia = cab->Valor(0).ComoData();
  tabela.deducaoDependente = Decimal(*cab, 1);
  tabela.descontoSimplificado = Decimal(*cab, 2);
  tabela.retencaoMinima = Decimal(*cab, 3);
  tabela.retencaoMinima13 = Decimal(*cab, 4);
  auto faixas = conexao.Abrir(kSQLFaixaIRRF, {{"DATA", dataPagamento}});
  tabela.faixas = LerFaixas(*faixas, 1);
  // The brackets may start after the header row (a new table of brackets only).
  if (!tabela.faixas.empty()) tabela.vigencia = std::max(tabela.vigencia, faixas->Valor(0, 0).ComoData());
  if (tabela.faixas.empty()) NaoCadastrada("Faixas do IRRF", NoPagamento(dataPagamento));
  return tabela;
}

std::vector<TnFaixaReducaoIRRF> CarregarReducaoIRRF(TnDMConexao& conexao, TnData dataPagamento) {
  auto ds = conexao.Abrir(kSQLReducaoIRRF, {{"DATA", TnDataHora(dataPagamento.SomarDias(1))}});
  std::vector<TnFaixaReducaoIRRF> faixas;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnFaixaReducaoIRRF f;
    f.de = Decimal(*ds, 0);
    if (!ds->Valor(1).EhNulo()) f.ate = Decimal(*ds, 1);
    f.valorReducao = Decimal(*ds, 2);
    f.fator = Decimal(*ds, 3);
    faixas.push_back(f);
  }
  return faixas;
}

std::vector<TnFaixaSalFamilia> CarregarSalarioFamilia(TnDMConexao& conexao, int codigoTabINSS, TnData competencia) {
  auto ds = conexao.Abrir(kSQLFaixaSalFam, {{"TAB", codigoTabINSS}, {"DATA", FimDaCompetencia(competencia)}});
  std::vector<TnFaixaSalFamilia> faixas;
  for (ds->First(); !ds->Eof(); ds->Next()) faixas.push_back({Decimal(*ds, 0), Decimal(*ds, 1), Decimal(*ds, 2)});
  if (faixas.empty()) NaoCadastrada("Tabela de salário família", NaCompetencia(competencia));
  return faixas;
}

TnData VigenciaMaisRecente(TnDMConexao& conexao, TnTabelaLegal tabela, int codigoTabINSS) {
  const char* sql = tabela == TnTabelaLegal::INSS             ? kSQLMaisRecenteINSS
                    : tabela == TnTabelaLegal::SalarioFamilia ? kSQLMaisRecenteSalFam
                                                              : kSQLMaisRecenteIRRF;
  auto ds = tabela == TnTabelaLegal::IRRF ? conexao.Abrir(sql) : conexao.Abrir(sql, {{"TAB", codigoTabINSS}});
  TnData maisRecente;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!ds->Valor(0).EhNulo()) maisRecente = std::max(maisRecente, ds->Valor(0).ComoData());
  return maisRecente;
}

std::string AvisoTabelaDesatualizada(TnTabelaLegal tabela, TnData maisRecente, TnData data) {
  if (maisRecente.EhZero() || data.Ano() <= maisRecente.Ano()) return {};
  const char* nome = tabela == TnTabelaLegal::INSS             ? "Tabela de INSS"
                     : tabela == TnTabelaLegal::SalarioFamilia ? "Tabela de salário família"
                                                               : "Tabela de IRRF";
  const std::string quando = tabela == TnTabelaLegal::IRRF ? "ao pagamento de " + data.ParaTextoBR()
                                                           : "à competência " + TextoCompetencia(data);
  return std::string(nome) + " mais recente de " + maisRecente.ParaTextoBR() + " aplicada " + quando +
         ": verifique se já há tabela de " + std::to_string(data.Ano()) + ".";
}

// ---- cache ----

namespace {
int AnoMes(TnData d) { return d.Ano() * 100 + d.Mes(); }
}  // namespace

template <class K, class T, class F>
const T& TnCacheTabelasLegais::Obter(std::map<K, TnLido<T>>& mapa, const K& chave, F carregar) {
  auto it = mapa.find(chave);
  if (it == mapa.end()) {
    try {
      it = mapa.emplace(chave, TnLido<T>(std::in_place_index<0>, carregar())).first;
    } catch (const EnTabelaLegal& e) {
      it = mapa.emplace(chave, TnLido<T>(std::in_place_index<1>, e.what())).first;
    }
  }
  if (const std::string* erro = std::get_if<1>(&it->second)) throw EnTabelaLegal(*erro);
  return std::get<0>(it->second);
}

const TnTabelaINSS& TnCacheTabelasLegais::TabelaINSS(int codigoTabINSS, TnData competencia) {
  return Obter(inss_, std::pair(codigoTabINSS, AnoMes(competencia)),
               [&] { return CarregarTabelaINSS(conexao_, codigoTabINSS, competencia); });
}

const TnTabelaIRRF& TnCacheTabelasLegais::TabelaIRRF(TnData dataPagamento) {
  return Obter(irrf_, dataPagamento.Dias(), [&] { return CarregarTabelaIRRF(conexao_, dataPagamento); });
}

const std::vector<TnFaixaReducaoIRRF>& TnCacheTabelasLegais::ReducaoIRRF(TnData dataPagamento) {
  return Obter(reducao_, dataPagamento.Dias(), [&] { return CarregarReducaoIRRF(conexao_, dataPagamento); });
}

const std::vector<TnFaixaSalFamilia>& TnCacheTabelasLegais::SalarioFamilia(int codigoTabINSS, TnData competencia) {
  return Obter(salFamilia_, std::pair(codigoTabINSS, AnoMes(competencia)),
               [&] { return CarregarSalarioFamilia(conexao_, codigoTabINSS, competencia); });
}

int TnCacheTabelasLegais::CodigoTabINSS(int categoria) {
  return Obter(codigoTab_, categoria, [&] { return CodigoTabINSSDaCategoria(conexao_, categoria); });
}

TnTabelasImposto TnCacheTabelasLegais::Tabelas(int codigoTabINSS, TnData competencia, TnData dataPagamento) {
  return {&TabelaINSS(codigoTabINSS, competencia), &TabelaIRRF(dataPagamento), ReducaoIRRF(dataPagamento),
          SalarioFamilia(codigoTabINSS, competencia)};
}

std::string TnCacheTabelasLegais::AvisoDesatualizada(TnTabelaLegal tabela, TnData data, int codigoTabINSS) {
  const auto chave = std::pair(tabela, tabela == TnTabelaLegal::IRRF ? 0 : codigoTabINSS);
  auto it = maisRecente_.find(chave);
  if (it == maisRecente_.end())
    it = maisRecente_.emplace(chave, VigenciaMaisRecente(conexao_, tabela, codigoTabINSS)).first;
  std::string aviso = AvisoTabelaDesatualizada(tabela, it->second, data);
  if (aviso.empty() || !avisados_.insert(aviso).second) return {};
  return aviso;
}

std::vector<std::string> TnCacheTabelasLegais::AvisosDesatualizadas(const TnUsoTabelasLegais& uso) {
  std::vector<std::string> avisos;
  const auto avisar = [&](bool usa, TnTabelaLegal tabela, TnData data, int codigo) {
    if (!usa || data.EhZero()) return;
    if (std::string aviso = AvisoDesatualizada(tabela, data, codigo); !aviso.empty()) avisos.push_back(std::move(aviso));
  };
  avisar(uso.inss, TnTabelaLegal::INSS, uso.competencia, uso.codigoTabINSS);
  avisar(uso.salarioFamilia, TnTabelaLegal::SalarioFamilia, uso.competencia, uso.codigoTabINSS);
  avisar(uso.irrf, TnTabelaLegal::IRRF, uso.dataPagamento, 0);
  return avisos;
}

void TnCacheTabelasLegais::Limpar() {
  inss_.clear();
  irrf_.clear();
  reducao_.clear();
  salFamilia_.clear();
  codigoTab_.clear();
  maisRecente_.clear();
  avisados_.clear();
}

}  // namespace payroll
