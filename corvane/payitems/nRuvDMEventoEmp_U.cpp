#include "nRuvDMEventoEmp_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nCondicaoSelecao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosEventoEmp{.categoria = menu::kEspecificosEmpresa,
                                        .caption = kCaptionEventoEmp,
                                        .ordem = 80,
                                        .tabela = "EVENTOEMP",
                                        .sql = "SELECT T.* FROM EVENTOEMP T ORDER BY T.CODIGOEMPRESA, T.CODIGOEVENTO"};

constexpr TnFatosClasse kFatosConsultaEventoEmp =
    ConsultaDe(kFatosEventoEmp, {.categoria = menu::kConsultaEventos,
                                 .caption = kCaptionEventoEmp,
                                 .ordem = 10,
                                 .direito = TnDireitoClasse::NaoControlado,
                                 .indice = "CODIGOEMPRESA;CODIGOEVENTO"});

constexpr const char* kParametroTabelaRubrica = "pIDETABRUBREXTERIOR";

// Both modules list the national rows only: the condition is part of the
// statement, its value bound, whatever selection, filter or order follows.
void SomenteLinhasNacionais(std::string& sql, TnParametros& parametros) {
  sql = AcrescentarCondicao(sql, PrimeiroAlias(sql) + ".IDETABRUBREXTERIOR = :" + kParametroTabelaRubrica);
  parametros.Adicionar(kParametroTabelaRubrica, std::string(kTabelaRubricaNacional));
}

bool UtilCalcProfEventoEmp() { return ApararEspacos(PegarValorExternalVar("gUtilCalcProf")) == "1"; }

void MostrarRateioTipoAula(TnDMClientDataSet& dm, const TnField* campo, bool visivel) {
  if (!campo || IguaisSemCaixa(campo->Nome(), "RATEIOTIPOAULA")) dm.EdVisibleField("RATEIOTIPOAULA", visivel);
}

}  // namespace

bool EventoVinculavelEmpresa(int codigoEvento, std::string_view codigoEstrut) {
  if (!payroll::EhEventoSistema(codigoEvento)) return true;
  if (codigoEvento == payroll::kPrimeiroEventoSistema) return false;
  return ApararEspacos(codigoEstrut) == kEstruturaTotalizadorVinculavel;
}

void GravarGemeoExterior(TnDMConexao& conexao, const TnParametros& linha) {
  const TnParametro* empresa = linha.Procurar("CODIGOEMPRESA");
  const TnParametro* evento = linha.Procurar("CODIGOEVENTO");
  const TnParametros chave{{"CODIGOEMPRESA", empresa ? empresa->valor : TnValor()},
                           {"CODIGOEVENTO", evento ? evento->valor : TnValor()}};
  const bool existe = !conexao.Abrir(kSQLEventoEmpGemeoSel, chave)->IsEmpty();
  conexao.Executar(existe ? kSQLEventoEmpGemeoUpd : kSQLEventoEmpGemeoIns, linha);
}

void ExcluirGemeoExterior(TnDMConexao& conexao, int codigoEmpresa, int codigoEvento) {
  conexao.Executar(kSQLEventoEmpGemeoDel, {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOEVENTO", codigoEvento}});
}

// ---------------------------------------------------------------- the editing module

void TnRuvDMEventoEmp::DataModuleCreate() {
  TnDMClientDataSeteSocial::DataModuleCreate();
  CriarAcaoImprimir(*this, kRelatorioEventoEmp);
}

void TnRuvDMEventoEmp::ConfigurarTabela() {
  TnDMClientDataSeteSocial::ConfigurarTabela();
  utilCalcProf_ = UtilCalcProfEventoEmp();
}

void TnRuvDMEventoEmp::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSeteSocial::ConfigurarCampo(campo);
  MostrarRateioTipoAula(*this, campo, utilCalcProf_);
}

void TnRuvDMEventoEmp::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMClientDataSeteSocial::PrepararSQL(sql, parametros);
  SomenteLinhasNacionais(sql, parametros);
}

void TnRuvDMEventoEmp::ValidarDado() {
  TnDMClientDataSeteSocial::ValidarDado();
  // The person edits national rows only; the twins are the module's.
  TnField& tabela = nClientDataSet().FieldByName("IDETABRUBREXTERIOR");
  if (tabela.EhNulo() || ApararEspacos(tabela.ComoString()) != kTabelaRubricaNacional)
    tabela.DefinirValor(std::string(kTabelaRubricaNacional));
  ChecarInativacao();
  ChecarTotalizador();
}

void TnRuvDMEventoEmp::ChecarInativacao() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& status = ds.FieldByName("STATUS");
  if (!status.EhNulo() && status.ComoInteger() == 1) return;
  const auto inteiro = [&](const char* c) { return ds.FieldByName(c).EhNulo() ? 0 : ds.FieldByName(c).ComoInteger(); };
  if (TemFuncionarioUsandoEvento(Contexto().Conexao(), inteiro("CODIGOEMPRESA"), inteiro("CODIGOEVENTO")))
    throw EnField("STATUS", kMsgEventoJaCalculado);
}

void TnRuvDMEventoEmp::ChecarTotalizador() {
  const TnField& evento = nClientDataSet().FieldByName("CODIGOEVENTO");
  const int codigo = evento.EhNulo() ? 0 : evento.ComoInteger();
  if (!payroll::EhEventoSistema(codigo)) return;
  const TnValor estrutura = PegarValorCampo("EVENTO", "CODIGOESTRUT", "CODIGOEVENTO = :E", {{"E", codigo}});
  if (!EventoVinculavelEmpresa(codigo, estrutura.EhNulo() ? std::string() : estrutura.ComoString()))
    throw EnField("CODIGOEVENTO", kMsgEventoTotalizador);
}

// The twin goes in the national row's own apply: removed before the row, in
// the same transaction, so a failing delete keeps both.
void TnRuvDMEventoEmp::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSeteSocial::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete) return;
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA");
  const TnValor evento = PegarValorDelta(delta, "CODIGOEVENTO");
  if (empresa.EhNulo()) return;
  ExcluirGemeoExterior(Contexto().Conexao(), empresa.ComoInteger(), evento.EhNulo() ? 0 : evento.ComoInteger());
}

// Written after the national row, in the same transaction: a failing twin
// fails the save.
void TnRuvDMEventoEmp::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSeteSocial::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukDelete) return;
  const TnValor evento = PegarValorDelta(delta, "CODIGOEVENTO");
  if (evento.EhNulo() || evento.ComoInteger() == 0) return;
  TnParametros linha;
  linha.Adicionar("CODIGOEMPRESA", PegarValorDelta(delta, "CODIGOEMPRESA"));
  linha.Adicionar("CODIGOEVENTO", evento);
  linha.Tipado("DATAINICIAL", PegarValorDelta(delta, "DATAINICIAL"), TnTipoCampo::Date);
  linha.Tipado("STATUS", PegarValorDelta(delta, "STATUS"), TnTipoCampo::SmallInt);
  linha.Tipado("RATEIOTIPOAULA", PegarValorDelta(delta, "RATEIOTIPOAULA"), TnTipoCampo::FixedChar);
  GravarGemeoExterior(Contexto().Conexao(), linha);
}

// ---------------------------------------------------------------- the lookup twin

void TnRuvDCEventoEmp::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  utilCalcProf_ = UtilCalcProfEventoEmp();
}

void TnRuvDCEventoEmp::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  MostrarRateioTipoAula(*this, campo, utilCalcProf_);
}

void TnRuvDCEventoEmp::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  SomenteLinhasNacionais(sql, parametros);
}

}  // namespace corvane

namespace nRuvDMEventoEmp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMEventoEmp>(corvane::kFatosEventoEmp),
                                   fw::Classe<corvane::TnRuvDCEventoEmp>(corvane::kFatosConsultaEventoEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoEmp_U
