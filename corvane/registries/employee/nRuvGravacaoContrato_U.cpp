#include "nRuvGravacaoContrato_U.h"

#include "nRuvUtilAdmissao_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nRuvUtilFeriasDataLimite_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// A date-effective history of the contract: its table and start column.
struct TnHistorico {
  const char* del;
  const char* upd;
  const char* tabela;
  const char* coluna;
};
// In the order the cascade runs them; the union history's update also sets
// the month its assistance fee is charged, the stability's keeps its length.
constexpr TnHistorico kHistoricos[] = {
    {"FuncLocalDel", "FuncLocalUpd", "FUNCLOCAL", "DATATRANSF"},
    {"FuncCargoDel", "FuncCargoUpd", "FUNCCARGO", "DATAINICIAL"},
    {"FuncCTPSDel", "FuncCTPSUpd", "FUNCCTPS", "DATAINICIAL"},
    {"FuncQualifDel", "FuncQualifUpd", "FUNCQUALIF", "DATAINICIAL"},
    {"FuncEscalaDel", "FuncEscalaUpd", "FUNCESCALA", "DATAINICIAL"},
    {"FuncSalarioDel1", "FuncSalarioUpd1", "FUNCSALARIO", "DATAINICIAL"},
    {"FuncSindicatoDel", "FuncSindicatoUpd", "FUNCSINDICATO", "DATAINICIAL"},
    {"FuncEstabilDel1", "FuncEstabilUpd1", "FUNCESTABIL", "DATAINICIAL"},
    {"FuncAdicionalDel", "FuncAdicionalUpd", "FUNCADICIONAL", "DATAINICIAL"},
};

constexpr const char* kSQLProvisao13Del = "Provisao13Del1";
constexpr const char* kSQLFuncPerCalculoDel = "FuncPerCalculoDel1";
constexpr const char* kSQLPeriodosAntesAdmissao = "FuncPerCalculo04";
constexpr const char* kSQLPeriodoAquisDel = "PeriodoAquisDel2";
constexpr const char* kSQLPeriodoAquisIns = "PeriodoAquisIns";
constexpr const char* kSQLRendRecebAcumDel = "RendRecebAcumDel1";

constexpr const char* kDoContrato = " WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr";

std::string DoContratoEm(const char* tabela, const char* apelido) {
  return std::string(" FROM ") + tabela + " " + apelido + " WHERE " + apelido + ".CODIGOEMPRESA = :CodigoEmpresa AND " +
         apelido + ".CODIGOFUNCCONTR = :CodigoFuncContr";
}

// Rows before the new date go, but the one in force on it, which moves.
std::string TextoDel(const TnHistorico& h) {
  const std::string c = h.coluna;
  return std::string("DELETE FROM ") + h.tabela + kDoContrato + " AND " + c + " < :DataTransf AND " + c +
         " < (" +
         ConsultaDataVigente({.tabela = h.tabela,
                              .coluna = c,
                              .chaves = ChavesContrato(":CodigoEmpresa", ":CodigoFuncContr"),
                              .data = ":DataTransf"}) +
         ")";
}

// The first remaining row starts on the new date.
std::string TextoUpd(const TnHistorico& h) {
  const std::string c = h.coluna;
  std::string mais;
  if (std::string_view(h.tabela) == "FUNCSINDICATO") mais = ", MESTAXAASSISTENCIAL = :MesTaxaAssistencial";
  if (std::string_view(h.tabela) == "FUNCESTABIL")
    mais = ", DATAFINAL = {TIMESTAMPADD('DAY', {TIMESTAMPDIFF('DAY', DATAINICIAL, DATAFINAL)}, "
           "CAST(:DataTransf AS DATE))}";
  return std::string("UPDATE ") + h.tabela + " SET " + c + " = :DataTransf" + mais + kDoContrato + " AND " + c +
         " = (SELECT MIN(X." + c + ")" + DoContratoEm(h.tabela, "X") + ")";
}

std::vector<std::string> TextosDeclarados() {
  std::vector<std::string> t;
  for (const TnHistorico& h : kHistoricos) {
    t.push_back(h.del);
    t.push_back(TextoDel(h));
    t.push_back(h.upd);
    t.push_back(TextoUpd(h));
  }
  const std::string periodosAntes =
      " FROM FUNCPERCALCULO F JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
      "P.CODIGOPERCALCULO = F.CODIGOPERCALCULO WHERE F.CODIGOEMPRESA = :CodigoEmpresa AND "
      "F.CODIGOFUNCCONTR = :CodigoFuncContr AND P.COMPET < :CompetAdmissao";
  const std::vector<std::pair<const char*, std::string>> outros = {
      {kSQLPeriodosAntesAdmissao,
       "SELECT P.CODIGOPERCALCULO, P.COMPET, P.FECHADO, F.ORIGEMDADO" + periodosAntes + " ORDER BY P.COMPET, "
       "P.CODIGOPERCALCULO"},
      {kSQLFuncPerCalculoDel,
       std::string("DELETE FROM FUNCPERCALCULO") + kDoContrato +
           " AND CODIGOPERCALCULO IN (SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = "
           ":CodigoEmpresa AND P.COMPET < :CompetAdmissao)"},
      {kSQLProvisao13Del, std::string("DELETE FROM PROVISAO13") + kDoContrato + " AND COMPET < :CompetAdmissao"},
      {kSQLPeriodoAquisDel, std::string("DELETE FROM PERIODOAQUIS") + kDoContrato},
      {kSQLPeriodoAquisIns,
       "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DIASJAPAGOS, "
       "DIASABONO, DIASFALTAS, DIASAFAST, DIASLICREM, DIASLICMATERN, DIASSERVMILIT, DATALIMPGTO, CODIGOUSUARIO, "
       "DATAHORALCTO, ORIGEMDADO) VALUES (:CodigoEmpresa, :CodigoFuncContr, :DataInicial, :DataFinal, :SitPeriodo, "
       ":DiasJaPagos, :DiasAbono, :DiasFaltas, :DiasAfast, :DiasLicRem, :DiasLicMatern, :DiasServMilit, "
       ":DataLimPgto, :CodigoUsuario, :DataHoraLcto, :OrigemDado)"},
      {kSQLRendRecebAcumDel, std::string("DELETE FROM RENDRECEBACUM") + kDoContrato},
  };
  for (const auto& [nome, texto] : outros) {
    t.push_back(nome);
    t.push_back(texto);
  }
  return t;
}

TnParametros ParametrosDoContrato(int empresa, int contrato) {
  TnParametros p;
  p.Adicionar("CodigoEmpresa", empresa).Adicionar("CodigoFuncContr", contrato);
  return p;
}

TnData Aniversario29Fevereiro(int ano, int mes, int dia) {
  if (auto d = TnData::Validar(ano, mes, dia)) return *d;
  return TnData::DeAnoMesDia(ano, 2, 28);
}

}  // namespace

const std::vector<TnSQLDaUnidade>& SQLsGravacaoContrato() {
  static const std::vector<std::string> textos = TextosDeclarados();
  static const std::vector<TnSQLDaUnidade> sqls = [] {
    std::vector<TnSQLDaUnidade> v;
    for (std::size_t i = 0; i + 1 < textos.size(); i += 2) v.push_back({textos[i].c_str(), textos[i + 1].c_str()});
    return v;
  }();
  return sqls;
}

std::vector<TnPeriodoAntesAdmissao> PeriodosAntesAdmissao(TnDMConexao& conexao, int empresa, int contrato,
                                                          TnData novaAdmissao) {
  TnParametros p = ParametrosDoContrato(empresa, contrato);
  p.Adicionar("CompetAdmissao", novaAdmissao.InicioDoMes());
  auto ds = conexao.Abrir(kSQLPeriodosAntesAdmissao, p);
  std::vector<TnPeriodoAntesAdmissao> periodos;
  for (ds->First(); !ds->Eof(); ds->Next())
    periodos.push_back({.codigo = ds->FieldByName("CODIGOPERCALCULO").ComoInteger(),
                        .compet = ds->FieldByName("COMPET").ComoData(),
                        .fechado = ds->FieldByName("FECHADO").ComoString() == "1",
                        .calculado = !ds->FieldByName("ORIGEMDADO").EhNulo() &&
                                     ds->FieldByName("ORIGEMDADO").ComoInteger() == 1});
  return periodos;
}

std::string TextoPeriodosAntesAdmissao(const std::vector<TnPeriodoAntesAdmissao>& periodos) {
  std::string texto;
  for (const TnPeriodoAntesAdmissao& p : periodos) texto = " " + texto + p.compet.ParaTextoMesAno() + ". ";
  return texto;
}

std::vector<TnPeriodoAntesAdmissao> ChecarMudancaAdmissao(TnDMConexao& conexao, int empresa, int contrato,
                                                          TnData novaAdmissao) {
  const TnParametros p{{"E", empresa}, {"C", contrato}};
  if (!conexao.Abrir("SELECT 1 FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", p, 1)->IsEmpty())
    throw std::runtime_error(kMsgAdmissaoComReciboFerias);
  if (!conexao
           .Abrir("SELECT 1 FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND SITPERIODO <> 1",
                  p, 1)
           ->IsEmpty())
    throw std::runtime_error(kMsgAdmissaoComPeriodoAquisQuitado);
  auto periodos = PeriodosAntesAdmissao(conexao, empresa, contrato, novaAdmissao);
  std::string feitos;
  for (const TnPeriodoAntesAdmissao& per : periodos)
    if (per.fechado || per.calculado) feitos += " " + per.compet.ParaTextoMesAno();
  if (!feitos.empty()) throw std::runtime_error(kMsgAdmissaoComPeriodoCalculado + feitos + ".");
  return periodos;
}

std::string PerguntaMudancaAdmissao(const std::vector<TnPeriodoAntesAdmissao>& periodos) {
  std::string msg = kMsgAvisoMudancaAdmissao;
  const std::string texto = TextoPeriodosAntesAdmissao(periodos);
  if (!texto.empty()) msg += "Períodos de cálculos a serem excluídos:" + texto + "\r\n";
  return "Atenção " + msg + "Tem certeza que deseja prosseguir?";
}

TnData InicioPeriodoAquisitivoAtual(TnData admissao, TnData hoje) {
  TnData inicio = Aniversario29Fevereiro(hoje.Ano(), admissao.Mes(), admissao.Dia());
  if (inicio > hoje) inicio = Aniversario29Fevereiro(hoje.Ano() - 1, admissao.Mes(), admissao.Dia());
  return inicio < admissao ? admissao : inicio;
}

void InserirPeriodosAquisitivos(TnDMConexao& conexao, int empresa, int contrato, TnData inicio, TnData hoje,
                                bool soFaltantes, bool fevereiro28) {
  TnParametros p = ParametrosDoContrato(empresa, contrato);
  p.Adicionar("SitPeriodo", 1);
  for (const char* zero : {"DiasJaPagos", "DiasAbono"}) p.Adicionar(zero, TnDecimal(0));
  for (const char* zero : {"DiasFaltas", "DiasAfast", "DiasLicRem", "DiasLicMatern", "DiasServMilit"})
    p.Adicionar(zero, 0);
  p.Adicionar("CodigoUsuario", PegarCodigoUsuario()).Adicionar("OrigemDado", 1);
  const TnRuvUtilAdmissao admissao;
  do {
    TnRuvUtilFeriasDataLimite periodo;
    periodo.DataInicio = inicio;
    // The year after a 29 February has none: 28 February plays its part.
    if (fevereiro28 && inicio.Mes() == 2 && inicio.Dia() == 29) periodo.DataFinal = inicio.SomarDias(364);
    periodo.CalcularDatasPeriodoAquisitivo();
    const TnData fim = periodo.DataFinalPeriodo();
    if (soFaltantes && !conexao
                            .Abrir("SELECT 1 FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
                                   "AND DATAINICIAL = :D",
                                   {{"E", empresa}, {"C", contrato}, {"D", inicio}}, 1)
                            ->IsEmpty()) {
      inicio = fim.SomarDias(1);
      continue;
    }
    p.Adicionar("DataInicial", inicio).Adicionar("DataFinal", fim);
    p.Adicionar("DataLimPgto", admissao.PegarDataLimiteFeriasPerAquis(empresa, contrato, 0, 0, 0, 0, inicio, fim));
    p.Adicionar("DataHoraLcto", TnDataHora::Agora());
    conexao.Executar(kSQLPeriodoAquisIns, p);
    inicio = fim.SomarDias(1);
  } while (hoje > inicio);
}

void InserirPrimeiroPeriodoAquisitivo(TnDMConexao& conexao, int empresa, int contrato, TnData admissao) {
  InserirPeriodosAquisitivos(conexao, empresa, contrato, admissao, admissao);
}

TnData AplicarMudancaAdmissao(TnDMConexao& conexao, const TnMudancaAdmissao& m, TnData hoje) {
  TnParametros p = ParametrosDoContrato(m.empresa, m.contrato);
  p.Adicionar("Data", m.antiga).Adicionar("DataTransf", m.nova).Adicionar("DataExame", m.nova);
  p.Adicionar("DataInicial", m.nova).Adicionar("CompetAdmissao", m.nova.InicioDoMes());
  p.Adicionar("MesTaxaAssistencial", m.nova.Mes());
  for (const TnHistorico& h : kHistoricos) {
    conexao.Executar(h.del, p);
    conexao.Executar(h.upd, p);
    if (std::string_view(h.tabela) == "FUNCSINDICATO") {
      conexao.Executar(kSQLProvisao13Del, p);
      conexao.Executar(kSQLFuncPerCalculoDel, p);
    }
  }
  if (m.codigoDirFerias <= 0) return {};
  conexao.Executar(kSQLPeriodoAquisDel, p);
  const TnData inicio = InicioPeriodoAquisitivoAtual(m.nova, hoje);
  InserirPeriodosAquisitivos(conexao, m.empresa, m.contrato, inicio, hoje);
  return inicio;
}

void ExcluirDependentesContrato(TnDMConexao& conexao, int empresa, int contrato) {
  const TnParametros p = ParametrosDoContrato(empresa, contrato);
  conexao.Executar(kSQLPeriodoAquisDel, p);
  conexao.Executar(kSQLRendRecebAcumDel, p);
  conexao.Executar(std::string("DELETE FROM FUNCSINDICATO") + kDoContrato, p);
}

TnTipoContratoLido LerTipoContrato(TnDMConexao& conexao, int codigoTipoContr) {
  auto ds = conexao.Abrir(
      "SELECT TIPOCONTR, CATEGORIA, CATEGESOCIAL, CODIGODIRFERIAS, BOLSISTA, VINCULO FROM TIPOCONTRATO "
      "WHERE CODIGOTIPOCONTR = :T",
      {{"T", codigoTipoContr}}, 1);
  if (ds->IsEmpty()) return {};
  auto inteiro = [&](const char* campo) {
    const TnField& f = ds->FieldByName(campo);
    return f.EhNulo() ? 0 : f.ComoInteger();
  };
  return {.achado = true,
          .tipoContr = ds->FieldByName("TIPOCONTR").ComoString(),
          .categoria = ds->FieldByName("CATEGORIA").ComoString(),
          .categESocial = inteiro("CATEGESOCIAL"),
          .codigoDirFerias = inteiro("CODIGODIRFERIAS"),
          .temDireitoFerias = !ds->FieldByName("CODIGODIRFERIAS").EhNulo(),
          .bolsista = ds->FieldByName("BOLSISTA").ComoString() == "1",
          .vinculo = inteiro("VINCULO")};
}

TnDecimal PercentualAdiantamentoFilial(TnDMConexao& conexao, int empresa, int contrato, TnData data) {
  auto ds = conexao.Abrir(
      "SELECT {LIMIT(1)} L.CODIGOESTAB FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = :E AND L.CODIGOFUNCCONTR = :C "
      "AND L.DATATRANSF <= :D ORDER BY L.DATATRANSF DESC",
      {{"E", empresa}, {"C", contrato}, {"D", data}}, 1);
  if (ds->IsEmpty() || ds->FieldByName("CODIGOESTAB").EhNulo()) return TnDecimal(0);
  return PercentualAdiantamentoEstab(conexao, empresa, ds->FieldByName("CODIGOESTAB").ComoInteger());
}

TnDecimal PercentualAdiantamentoEstab(TnDMConexao& conexao, int empresa, int estab) {
  auto ds = conexao.Abrir("SELECT PERCADIANTAMENTO FROM CFGESTABRUV WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                          {{"E", empresa}, {"F", estab}}, 1);
  if (ds->IsEmpty() || ds->FieldByName("PERCADIANTAMENTO").EhNulo()) return TnDecimal(0);
  return ds->FieldByName("PERCADIANTAMENTO").ComoDecimal();
}

std::string AvisoInicioPeriodoAquisitivo(TnData inicio) {
  return "O Período Aquisitivo foi cadastrado com Data Inicial de " + inicio.ParaTextoBR() +
         ". Caso esta não seja a data correta, altere o Período Aquisitivo manualmente.";
}

}  // namespace corvane
