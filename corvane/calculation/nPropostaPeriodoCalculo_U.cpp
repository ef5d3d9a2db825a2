#include "nPropostaPeriodoCalculo_U.h"

#include "nRuvDMPeriodoCalculo_U.h"

#include "corvane/frame/nRuvDMSelecaoFiltro_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nCursorPeriodoCalculo_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"
#include "platform/payroll/rules/nRuvOPrazoPgtoMensal_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

const char* const kTextoPeriodoCalculo06 =
    "SELECT DISTINCT P.CODIGOPERCALCCOMPL AS CODIGOPERCALCULO FROM PERIODOCALCULO P "
    "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOPERCALCCOMPL IS NOT NULL ORDER BY 1";

namespace {

// The grouping period's payment dates and complementary kinds.
constexpr const char* kTextoPeriodoAgrupador =
    "select CodigoPerCalculo , CodigoTipoCalc, DataPgto, DataPgtoDiret, TIPODCTOCOMPL, TIPOINTEGRACAO from "
    "PeriodoCalculo where CodigoEmpresa    = :CodigoEmpresa and CodigoPerCalculo = :CodigoPerCalculo order by 1";

constexpr int kEstabMatrizPeriodo = 1;
constexpr int kMesDezembro = 12;

// The links and complementary kinds a type other than 7, 9 and 15 leaves empty.
constexpr const char* kCamposComplementar[] = {"CODIGOEMPRESACOMPL",        "CODIGOPERCALCCOMPL",
                                               "CODIGOEMPRESAAGRUPADOR",    "CODIGOPERCALCULOAGRUPADOR",
                                               "TIPODCTOCOMPL",             "TIPOINTEGRACAO",
                                               "TIPOAPURACAOANTERIOR"};

}  // namespace

void DefinirInteiroSeDiferente(TnClientDataSet& ds, std::string_view campo, int valor) {
  TnField& f = ds.FieldByName(campo);
  if (f.EhNulo() || f.ComoInteger() != valor) f.DefinirValor(valor);
}

std::string NomeTipoCalculoPeriodo(int tipo) {
  switch (tipo) {
    case kTipoCalcMensal: return "mensal";
    case kTipoCalcDifSalariais:
    case kTipoCalcComplementar: return "complementar";
    case kTipoCalcAdiantamento: return "adiantamento";
    case kTipoCalcAdiantamento13: return "adiantamento 13º";
    case kTipoCalc13Integral: return "13º integral";
    case kTipoCalc13ForaDeDezembro: return "13º integral (diferente de mês 12)";
    default: return {};
  }
}

std::string MensagemPeriodoConflitante(int tipo, std::string_view modo, std::string_view operacao) {
  return "Já existe um período " + NomeTipoCalculoPeriodo(tipo) + " com competência " + std::string(modo) +
         "! Não é possível " + std::string(operacao);
}

// The company and establishment configurations, read once, and the
// reference cursors of the company being proposed for.
struct TnPropostaPeriodoCalculo::TnCache {
  std::unique_ptr<TnClientDataSet> cfgEmpresa, cfgEstab;
  std::unique_ptr<TnClientDataSet> referencia, complementados;
};

TnPropostaPeriodoCalculo::TnPropostaPeriodoCalculo(TnRuvDMPeriodoCalculo& dm)
    : dm_(dm), cache_(std::make_unique<TnCache>()) {}
TnPropostaPeriodoCalculo::~TnPropostaPeriodoCalculo() = default;

// ---------------------------------------------------------------- leaving the fields

void TnPropostaPeriodoCalculo::SairTipoCalculo() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const int tipo = dm_.TipoDaLinha();
  const TnValor empresa = ds.FieldByName("CODIGOEMPRESA").Valor();
  switch (tipo) {
    case kTipoCalcComplementar:
      ds.FieldByName("CODIGOEMPRESAAGRUPADOR").DefinirValor(empresa);
      DefinirInteiroSeDiferente(ds, "TIPODCTOCOMPL", kTipoDctoDiferencaFolha);
      break;
    case kTipoCalcAgrupador:
    case kTipoCalcAbono:
      ds.FieldByName("CODIGOEMPRESACOMPL").DefinirValor(empresa);
      DefinirInteiroSeDiferente(ds, "TIPODCTOCOMPL",
                                tipo == kTipoCalcAgrupador ? kTipoDctoReclamatoriaPeriodoCalculo : kTipoDctoAdiantamento);
      break;
    default:
      for (const char* nome : kCamposComplementar)
        if (!ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).Clear();
      break;
  }
  if (TipoPeriodoEhUm(tipo, {kTipoCalcComplementar, kTipoCalcAgrupador, kTipoCalcAbono}))
    DefinirInteiroSeDiferente(ds, "TIPOINTEGRACAO", kTipoIntegracaoNormal);
  dm_.AtualizarEstadoCampos();
  perguntarForcar_ = true;
  SugerirDatasPeriodo(dm_.EmpresaAtiva(), tipo, ds.FieldByName("COMPET").ComoData(),
                      ds.FieldByName("DATAINICIALFOLHA").ComoData(), false);
  if (ds.State() == TnDataSetState::dsInsert && tipo == kTipoCalcMensal) CalcularDataPagamento();
}

void TnPropostaPeriodoCalculo::MudarCompetencia() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const int tipo = dm_.TipoDaLinha();
  const TnField& compet = ds.FieldByName("COMPET");
  if (!ds.EmEdicao() || compet.EhNulo() || compet.ComoData().EhZero() ||
      !TipoPeriodoEhUm(tipo, {kTipoCalcMensal, kTipoCalcAgrupador, kTipoCalcDistribLucros, kTipoCalcAbono,
                              kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro}))
    return;
  const TnData mes = compet.ComoData().InicioDoMes();
  if (tipo == kTipoCalc13Integral && mes.Mes() != kMesDezembro) throw EnField("COMPET", kMsg13SoEmDezembro);
  if (tipo == kTipoCalc13ForaDeDezembro && (mes.Mes() == 1 || mes.Mes() == kMesDezembro))
    throw EnField("COMPET", kMsg13EntreFevereiroENovembro);
  ds.FieldByName("DATAINICIALFOLHA").DefinirValor(mes);
  ds.FieldByName("DATAFINALFOLHA").DefinirValor(mes.FimDoMes());
}

void TnPropostaPeriodoCalculo::SairPeriodoComplementado() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& complementado = ds.FieldByName("CODIGOPERCALCCOMPL");
  if (complementado.EhNulo()) return;
  auto periodo = ExecutarSQL(dm_.Contexto().Conexao(), kSQLPeriodoCalculo03,
                             {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                              {"CODIGOPERCALCULO", complementado.Valor()}});
  if (periodo->IsEmpty()) return;
  ds.FieldByName("COMPET").DefinirValor(periodo->FieldByName("Compet").Valor());
  ds.FieldByName("DATAINICIALFOLHA").DefinirValor(periodo->FieldByName("DataInicialFolha").Valor());
  ds.FieldByName("DATAFINALFOLHA").DefinirValor(periodo->FieldByName("DataFinalFolha").Valor());
}

void TnPropostaPeriodoCalculo::SairPeriodoAgrupador() {
  TravarCamposAgrupador();
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& agrupador = ds.FieldByName("CODIGOPERCALCULOAGRUPADOR");
  if (agrupador.EhNulo()) return;
  auto periodo = ExecutarSQL(dm_.Contexto().Conexao(), kTextoPeriodoAgrupador,
                             {{"CodigoEmpresa", ds.FieldByName("CODIGOEMPRESA").Valor()},
                              {"CodigoPerCalculo", agrupador.Valor()}});
  if (periodo->IsEmpty()) return;
  for (const char* nome : {"DATAPGTO", "DATAPGTODIRET", "TIPODCTOCOMPL", "TIPOINTEGRACAO"})
    ds.FieldByName(nome).DefinirValor(periodo->FieldByName(nome).Valor());
}

void TnPropostaPeriodoCalculo::TravarCamposAgrupador() {
  const bool livre = InteiroOuZero(dm_.nClientDataSet().FieldByName("CODIGOPERCALCULOAGRUPADOR")) == 0;
  dm_.EdEnabledField("DATAPGTO", livre);
  dm_.EdEnabledField("DATAPGTODIRET", livre);
}

// ---------------------------------------------------------------- proposals

TnClientDataSet& TnPropostaPeriodoCalculo::CfgEmpresa() {
  if (!cache_->cfgEmpresa)
    cache_->cfgEmpresa = ExecutarSQL(dm_.Contexto().Conexao(), "SELECT * FROM CFGEMPRESARUV ORDER BY CODIGOEMPRESA");
  return *cache_->cfgEmpresa;
}

void TnPropostaPeriodoCalculo::CalcularDataPagamento() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  TnDMConexao& conexao = dm_.Contexto().Conexao();
  TnClientDataSet& cfgEmpresa = CfgEmpresa();
  if (!cache_->cfgEstab)
    cache_->cfgEstab = ExecutarSQL(conexao, "SELECT * FROM CFGESTABRUV ORDER BY CODIGOEMPRESA, CODIGOESTAB");
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  // A company or head office without configuration counts as zeros.
  const TnValores cfg = cfgEmpresa.Lookup("CODIGOEMPRESA", {TnValor(empresa)}, "PRAZOPGTOMENSAL;PGTOFOLHAMENSALADTO");
  const TnValores estab = cache_->cfgEstab->Lookup(
      "CODIGOEMPRESA;CODIGOESTAB", {TnValor(empresa), TnValor(kEstabMatrizPeriodo)}, "CODIGOTABFERESCALA");
  const int prazo = cfg.empty() || cfg[0].EhNulo() ? 0 : cfg[0].ComoInteger();

  TnRuvOPrazoPgtoMensal prazoPgto;
  prazoPgto.CodigoEmpresa = empresa;
  prazoPgto.Mensal = dm_.TipoDaLinha() == kTipoCalcMensal;
  prazoPgto.TabelaFeriado = estab.empty() || estab[0].EhNulo() ? 0 : estab[0].ComoInteger();
  prazoPgto.Compet = ds.FieldByName("COMPET").ComoData();
  prazoPgto.DataPgto = ds.FieldByName("DATAPGTO").ComoData();
  prazoPgto.PrazoPgto = static_cast<std::uint8_t>(std::clamp(prazo, 0, 255));
  prazoPgto.PgtoDentroDoMes = !cfg.empty() && cfg.size() > 1 && cfg[1].ComoString() == "1";
  const TnData data = prazoPgto.Executar();
  if (data.EhZero()) return;
  ds.FieldByName("DATAPGTO").DefinirValor(data);
  ds.FieldByName("DATAPGTODIRET").DefinirValor(data);
}

bool TnPropostaPeriodoCalculo::PagaNoMes() {
  TnClientDataSet& cfgEmpresa = CfgEmpresa();
  const int empresa = InteiroOuZero(dm_.nClientDataSet().FieldByName("CODIGOEMPRESA"));
  const TnValores cfg = cfgEmpresa.Lookup("CODIGOEMPRESA", {TnValor(empresa)}, "PGTOFOLHAMENSALADTO");
  return !cfg.empty() && !cfg[0].EhNulo() && ApararEspacos(cfg[0].ComoString()) == "1";
}

void TnPropostaPeriodoCalculo::SetCodigoEmpresaPeriodo(int empresa) {
  codigoEmpresaPeriodo_ = empresa;
  TnClientDataSet& ds = dm_.nClientDataSet();
  const int codigo = ds.IsEmpty() && !ds.EmEdicao() ? 0 : InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO"));
  TnDMConexao& conexao = dm_.Contexto().Conexao();
  cache_->referencia = MontarCursor(conexao, empresa, codigo);
  cache_->complementados = ExecutarSQL(conexao, kSQLPeriodoCalculo06, {{"CODIGOEMPRESA", empresa}});
}

TnClientDataSet& TnPropostaPeriodoCalculo::CursorReferencia() {
  if (!cache_->referencia)
    SetCodigoEmpresaPeriodo(codigoEmpresaPeriodo_ > 0 ? codigoEmpresaPeriodo_ : dm_.EmpresaAtiva());
  return *cache_->referencia;
}

bool TnPropostaPeriodoCalculo::LocalizarReferencia(int tipo, int direcao) {
  return CursorReferencia().Locate("CODIGOTIPOCALC;DIRECAO", {TnValor(tipo), TnValor(direcao)});
}

void TnPropostaPeriodoCalculo::SugerirDatasPeriodo(int empresa, int tipo, TnData compet, TnData dataFolha, bool copia) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  SetCodigoEmpresaPeriodo(empresa);
  const bool editando = ds.EmEdicao();
  if (!copia && editando) {
    ds.FieldByName("DATAINICIALFOLHA").Clear();
    ds.FieldByName("DATAFINALFOLHA").Clear();
  }
  const int direcao = dm_.FlagCadastroRetroativo();
  int passo = direcao;
  int referencia = 0;
  if (tipo == kTipoCalcMensal && LocalizarReferencia(kTipoCalcMensal, direcao)) referencia = kTipoCalcMensal;
  if (tipo == kTipoCalc13Integral && LocalizarReferencia(kTipoCalc13Integral, direcao)) {
    referencia = kTipoCalc13Integral;
    passo = 12 * direcao;
  }
  const bool semReferencia = referencia == 0;
  if (!copia && ds.State() == TnDataSetState::dsInsert) {
    const bool competFixa = TipoPeriodoEhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar});
    const bool datasFixas = TipoPeriodoEhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar, kTipoCalcAdiantamento13,
                                                   kTipoCalc13Integral, kTipoCalc13ForaDeDezembro});
    dm_.EdEnabledField("COMPET",
                       TipoPeriodoEhUm(tipo, {kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro}) ||
                           (semReferencia && !competFixa));
    dm_.EdEnabledField("DATAINICIALFOLHA", (semReferencia || direcao == -1) && !datasFixas);
    dm_.EdEnabledField("DATAFINALFOLHA", (semReferencia || direcao == 1) && !datasFixas);
  }
  if (semReferencia) return;

  TnClientDataSet& cursor = CursorReferencia();
  const TnData novaCompet = cursor.FieldByName("COMPET").ComoData().SomarMeses(passo);
  TnData novaData = cursor.FieldByName("DATAFOLHA").ComoData().SomarDias(direcao);
  if (tipo == kTipoCalc13Integral) novaData = novaData.SomarMeses(11);
  if (copia) {
    if (novaData != dataFolha || novaCompet != compet) throw std::runtime_error(kMsgDuplicarIncompativel);
  } else if (editando) {
    ds.FieldByName("COMPET").DefinirValor(novaCompet);
    if (referencia == kTipoCalcMensal)
      ds.FieldByName(direcao == 1 ? "DATAINICIALFOLHA" : "DATAFINALFOLHA").DefinirValor(novaData);
  }
  VerificarConflitoPeriodo(empresa, novaCompet, tipo);
}

// ---------------------------------------------------------------- conflicts

void TnPropostaPeriodoCalculo::VerificarConflitoPeriodo(int empresa, TnData compet, int tipo) {
  SetCodigoEmpresaPeriodo(empresa);
  if (tipo == kTipoCalcMensal) ExistePeriodoConflitante(kTipoCalcMensal, compet, kModoMaior, true);
  if (tipo == kTipoCalcAdiantamento) {
    ExistePeriodoConflitante(kTipoCalcAdiantamento, compet, kModoMaior, true);
    ExistePeriodoConflitante(kTipoCalcMensal, compet, kModoMaior, true);
  }
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (TipoPeriodoEhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar}) || ds.EmEdicao() || ds.IsEmpty()) return;
  const TnValor codigo = ds.FieldByName("CODIGOPERCALCULO").Valor();
  if (!codigo.EhNulo() && cache_->complementados->Locate("CODIGOPERCALCULO", {codigo}))
    throw std::runtime_error(kMsgPeriodoTemComplementar);
}

bool TnPropostaPeriodoCalculo::ExistePeriodoConflitante(int tipo, TnData compet, std::string_view modo, bool levantar) {
  const int direcao = dm_.FlagCadastroRetroativo();
  if (!LocalizarReferencia(tipo, direcao)) return false;
  const TnData referencia = CursorReferencia().FieldByName("COMPET").ComoData().InicioDoMes();
  const TnData dada = compet.InicioDoMes();
  bool conflito = false;
  if (modo == kModoIgual) conflito = referencia == dada;
  if (modo == kModoMaior) conflito = referencia != dada && (direcao == 1 ? referencia > dada : referencia < dada);
  if (conflito && levantar) throw std::runtime_error(MensagemPeriodoConflitante(tipo, modo, dm_.OperacaoPendente()));
  return conflito;
}

}  // namespace corvane
