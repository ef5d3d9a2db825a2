#include "nRuvDMAdtoFerias_U.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "corvane/calculation/nRuvDMVale_U.h"
#include "corvane/calculation/nRuvUtilValeBase_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

#include "nRuvExpressoesHelper_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosAdtoFerias{
    .categoria = menu::kDireitoFerias,
    .caption = kCaptionAdtoFerias,
    .ordem = 50,
    .tabela = "ADTOFERIAS",
    .sql = "SELECT T.* FROM ADTOFERIAS T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAADTO",
    .areaTrabalho = kAreaTrabalhoFeriasAdto};

// ---------------------------------------------------------------- statements

const std::string kTextoFuncLocal11 =
    "SELECT L.CODIGOESTAB FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA AND L.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND " +
    CondicaoVigente(
        {.tabela = "FUNCLOCAL", .coluna = "DATATRANSF", .linha = "L", .chaves = ChavesContrato("L"), .data = ":DATA"});
constexpr const char* kTextoFeriado04 =
    "SELECT F.DATAFERIADO FROM FERIADO F JOIN ESTAB E ON E.CODIGOTABFERIADO = F.CODIGOTABFERIADO WHERE "
    "E.CODIGOEMPRESA = :CODIGOEMPRESA AND E.CODIGOESTAB = :CODIGOESTAB AND F.DATAFERIADO BETWEEN :DATAINICIAL AND "
    ":DATAFINAL ORDER BY F.DATAFERIADO";
// The advance's rows are found by its acquisition start and date, which the
// inserts write. A settled debt (another situation than open, or in a
// protocol) records a payment and is left as it is.
#define CONDICAO_DEBITO_DO_ADTO                                                                        \
  " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIALPERAQUIS = " \
  ":DATAINICIAL AND DATAADTO = :DATAADTO AND TIPOMOVIMENTO = 12 AND SITUACAODEBITO = 1 AND CODIGOPROTOCOLO IS NULL"
constexpr const char* kTextoDebitoFolhaUpd1 = "UPDATE DEBITOFOLHA SET VALORDEBITO = :VALORDEBITO" CONDICAO_DEBITO_DO_ADTO;
constexpr const char* kTextoDebitoFolhaDel1 = "DELETE FROM DEBITOFOLHA" CONDICAO_DEBITO_DO_ADTO;
#undef CONDICAO_DEBITO_DO_ADTO
#define CONDICAO_IRRF_DO_ADTO                                                                              \
  " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND ORIGEMIRRF = 12 AND " \
  "DATAINICIAL = :DATAINICIAL AND DATAADTO = :DATAADTO"
constexpr const char* kTextoIRRFFolhaUpd1 =
    "UPDATE IRRFFOLHA SET BASEIRRF = :BASEIRRF, VALORIRRF = :VALORIRRF" CONDICAO_IRRF_DO_ADTO;
constexpr const char* kTextoIRRFFolhaDel1 = "DELETE FROM IRRFFOLHA" CONDICAO_IRRF_DO_ADTO;
#undef CONDICAO_IRRF_DO_ADTO

// The debt and tax inserts are the advances' statements (calculation's
// "DebitoFolhaIns" and "IRRFFolhaIns"): a vacation advance binds the
// columns it has a value for by name and leaves every other one null.
TnParametros ParametrosPorNome(std::string_view nomeSQL, const std::map<std::string, TnValor>& valores) {
  const std::string* texto = PegarSQLNomeado(nomeSQL, TnContextoHost::Atual().Conexao().PegarTipoCon());
  if (!texto) throw EDatabaseError("Comando não registrado: " + std::string(nomeSQL));
  const std::vector<std::string> nomes = AnalisarParametros(*texto).nomes;
  TnParametros parametros;
  std::size_t usados = 0;
  for (const std::string& nome : nomes) {
    auto it = valores.find(nome);
    if (it == valores.end()) {
      parametros.Adicionar(nome, TnValor());
      continue;
    }
    parametros.Adicionar(nome, it->second);
    ++usados;
  }
  if (usados != valores.size())
    throw EDatabaseError("O comando " + std::string(nomeSQL) + " não tem um parâmetro para cada valor");
  return parametros;
}

int Inteiro(const TnValor& v) { return v.EhNulo() ? 0 : v.ComoInteger(); }
TnDecimal Decimal(const TnValor& v) { return v.EhNulo() ? TnDecimal::DeUnidades(0, 2) : v.ComoDecimal(2); }
TnData Data(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }
TnValor Antigo(const TnDelta& delta, std::string_view campo) {
  const int i = delta.IndiceCampo(campo);
  return i < 0 ? TnValor() : delta.OldValue(i);
}

// The four values that find an advance's rows (company, contract,
// acquisition start, advance date), after the values given first.
TnParametros ChaveDoAdiantamento(const TnDelta& delta, TnValores antes = {}) {
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAADTO"})
    antes.push_back(PegarValorDelta(delta, campo));
  return TnParametros(std::move(antes));
}

const TnData kInicio2006 = TnData::DeAnoMesDia(2006, 1, 1);

bool Entre(TnData d, int ano, int mes, int diaDe, int diaAte) {
  return d >= TnData::DeAnoMesDia(ano, mes, diaDe) && d <= TnData::DeAnoMesDia(ano, mes, diaAte);
}

}  // namespace

// ---------------------------------------------------------------- the IRRF due date

TnData DataVctoIRRFAnterior2006(TnData d, const std::set<std::int32_t>& feriados) {
  constexpr int kSabado = 7, kDomingo = 1;
  TnData dia = d.SomarDias(8 - d.DiaDaSemana());
  for (int contados = 0; contados < 3;) {
    dia = dia.SomarDias(1);
    // A weekend day never counts, a holiday falling on a Saturday included.
    if (feriados.count(dia.Dias()) || dia.DiaDaSemana() == kSabado || dia.DiaDaSemana() == kDomingo) continue;
    ++contados;
  }
  return dia;
}

TnData CalcularDataVctoIRRF(TnData d, int empresa, int estab, const std::set<std::int32_t>& feriados) {
  if (d.EhZero()) return {};
  if (d < kInicio2006) return DataVctoIRRFAnterior2006(d, feriados);
  using payroll::kVencimentoDecendio;
  using payroll::kVencimentoNaData;
  if (Entre(d, 2006, 12, 1, 10))
    return payroll::CalcularDataVctoIRRF2006(empresa, estab, kVencimentoNaData, TnData::DeAnoMesDia(2006, 12, 10), d);
  if (Entre(d, 2006, 12, 11, 20))
    return payroll::CalcularDataVctoIRRF2006(empresa, estab, kVencimentoNaData, TnData::DeAnoMesDia(2006, 12, 20), d);
  if (Entre(d, 2007, 12, 1, 10))
    return payroll::CalcularDataVctoIRRF2006(empresa, estab, kVencimentoNaData, TnData::DeAnoMesDia(2007, 12, 10), d);
  const TnData seguinte = d.InicioDoMes().SomarMeses(1);
  return payroll::CalcularDataVctoIRRF2006(empresa, estab, kVencimentoDecendio,
                                         TnData::DeAnoMesDia(seguinte.Ano(), seguinte.Mes(), 10), d);
}

// ---------------------------------------------------------------- menu and life cycle

TnRuvDMAdtoFerias::TnRuvDMAdtoFerias() = default;
TnRuvDMAdtoFerias::~TnRuvDMAdtoFerias() = default;

void TnRuvDMAdtoFerias::DataModuleDestroy() {
  TnDMClientDataSetRescisao::DataModuleDestroy();
  DestruirSQL(cFeriado);
  DestruirSQL(cFuncLocal);
}

void TnRuvDMAdtoFerias::AntesConfigurar() {
  TnDMClientDataSetRescisao::AntesConfigurar();
  if (Cloud() || EhCloud()) DefinirExpressaoPeriodoAquisitivo();
}

void TnRuvDMAdtoFerias::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  DefinirExpressaoPeriodoAquisitivo();
}

// A new advance proposes the contract's earliest open acquisition period
// (the registered function's answer); a saved one keeps its own.
void TnRuvDMAdtoFerias::DefinirExpressaoPeriodoAquisitivo() {
  TnRuvExpressoesHelper(GetDefinicao("DATAINICIAL"))
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue(std::string("IF(AND([IGUAL(FORMSTATE(\"") + kClasseAdtoFerias +
                         "\"),\"dsInsert\"),MAIORQUE(CODIGOFUNCCONTR,0)]),EXTERNO(\"VERIFICAPERIODOAQUISITIVO\","
                         "[CODIGOEMPRESA,CODIGOFUNCCONTR,\"FALSE\",\"FALSE\",\"FALSE\"]),DATAINICIAL)");
}

// ---------------------------------------------------------------- listing

// The advances of acquisition periods still open are listed whatever the
// date filter says.
std::optional<std::string> TnRuvDMAdtoFerias::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (!IguaisSemCaixa(nome.campo, "DATAADTO") || nome.operador != ">=")
    return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
  const std::string t = alias.empty() ? std::string("ADTOFERIAS") : alias;
  return "(" + t + ".DATAADTO>=:DATAADTO_MAIORIGUAL or exists(select 1 from PERIODOAQUIS where codigoEmpresa = " + t +
         ".codigoEmpresa and CodigoFuncContr = " + t + ".CodigoFuncContr and DataInicial = " + t +
         ".DataInicial and SITPERIODO = 1))";
}

// ---------------------------------------------------------------- checks and post

void TnRuvDMAdtoFerias::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  auto valor = [&ds](const char* campo) { return ds.FieldByName(campo).Valor(); };
  if (Inteiro(valor("CODIGOEMPRESA")) <= 0) throw std::runtime_error(kMsgEmpresaInvalida);
  if (Inteiro(valor("CODIGOFUNCCONTR")) <= 0) throw std::runtime_error(kMsgAdtoContratoInvalido);
  if (Data(valor("DATAINICIAL")).EhZero()) throw std::runtime_error(kMsgAdtoDataInicialVazia);
  const int origem = Inteiro(valor("ORIGEMDADO"));
  if (origem < 1 || origem > 3) throw std::runtime_error(kMsgAdtoOrigemInvalida);
  if (Decimal(valor("VALORADTO")) <= TnDecimal()) throw std::runtime_error(kMsgAdtoValorZero);
}

// A contract typed on a new advance proposes today as its date.
void TnRuvDMAdtoFerias::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo.Nome() != "CODIGOFUNCCONTR" || ds.State() != TnDataSetState::dsInsert || campo.EhNulo()) return;
  TnField& data = ds.FieldByName("DATAADTO");
  if (data.EhNulo() || data.ComoData().EhZero()) data.DefinirValor(TnData::Hoje());
}

void TnRuvDMAdtoFerias::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("CODIGOEMPRESAFER").DefinirValor(ds.FieldByName("CODIGOEMPRESA").Valor());
  ds.FieldByName("CODIGOFUNCCONTRFER").DefinirValor(ds.FieldByName("CODIGOFUNCCONTR").Valor());
  if (ds.FieldByName("SEQRECIBOFERIAS").EhNulo()) ds.FieldByName("SEQRECIBOFERIAS").DefinirValor(1);
  gIRAdtoFerias.clear();
  DecidirIRAdtoFerias();
}

// New tax (an insert with tax, or an edit from none) gets its due date;
// an edit to none marks the tax rows for deletion.
void TnRuvDMAdtoFerias::DecidirIRAdtoFerias() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& irrf = ds.FieldByName("VALORIRRF");
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  switch (DecidirOperacaoIRVale(inserindo, Decimal(irrf.OldValue()), Decimal(irrf.Valor()))) {
    case TIRVale::irIns: {
      const int empresa = Inteiro(ds.FieldByName("CODIGOEMPRESA").Valor());
      const int contrato = Inteiro(ds.FieldByName("CODIGOFUNCCONTR").Valor());
      const TnData data = Data(ds.FieldByName("DATAADTO").Valor());
      const int estab = EstabelecimentoNaData(empresa, contrato, data);
      const std::set<std::int32_t> feriados = FeriadosDoEstabelecimento(empresa, estab, data, data.SomarDias(60));
      gDataVctoIRAdtoFerias = CalcularDataVctoIRRF(data, empresa, estab, feriados).ParaTextoBR();
      gIRAdtoFerias = "Ins";
      break;
    }
    case TIRVale::irDel:
      gIRAdtoFerias = "Del";
      break;
    case TIRVale::irNenhum:
      break;
  }
}

int TnRuvDMAdtoFerias::EstabelecimentoNaData(int empresa, int contrato, TnData data) {
  if (!AbrirOuRefrescarSQLNomeado(cFuncLocal, kSQLFuncLocal11,
                                  TnParametros(TnValores{TnValor(empresa), TnValor(contrato), TnValor(data)})))
    return 0;
  return Inteiro(cFuncLocal->FieldByName("CODIGOESTAB").Valor());
}

std::set<std::int32_t> TnRuvDMAdtoFerias::FeriadosDoEstabelecimento(int empresa, int estab, TnData de, TnData ate) {
  std::set<std::int32_t> feriados;
  if (!AbrirOuRefrescarSQLNomeado(cFeriado, kSQLFeriado04,
                                  TnParametros(TnValores{TnValor(empresa), TnValor(estab), TnValor(de), TnValor(ate)})))
    return feriados;
  for (cFeriado->First(); !cFeriado->Eof(); cFeriado->Next())
    feriados.insert(cFeriado->FieldByName("DATAFERIADO").ComoData().Dias());
  return feriados;
}

// ---------------------------------------------------------------- the debt and tax rows

// The tax rows follow each applied row's own values (stored against applied
// tax), so that several rows applied together each get theirs.
void TnRuvDMAdtoFerias::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisao::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukDelete) return;
  const int empresa = Inteiro(PegarValorDelta(delta, "CODIGOEMPRESA"));
  const int contrato = Inteiro(PegarValorDelta(delta, "CODIGOFUNCCONTR"));
  const TnData data = Data(PegarValorDelta(delta, "DATAADTO"));
  const TnDecimal irrf = Decimal(PegarValorDelta(delta, "VALORIRRF"));
  if (kind == TnUpdateKind::ukInsert) {
    const int estab = PegarEstabelecimentoFuncionario(empresa, contrato, data);
    InserirDebito(delta, estab);
    if (irrf > TnDecimal()) InserirIRRF(delta, estab);
    return;
  }
  const TnParametros chave = ChaveDoAdiantamento(delta);
  ExecutarSQLDireto(kSQLDebitoFolhaUpd1,
                    ChaveDoAdiantamento(delta, {TnValor(Decimal(PegarValorDelta(delta, "VALORADTO")))}));
  switch (DecidirOperacaoIRVale(false, Decimal(Antigo(delta, "VALORIRRF")), irrf)) {
    case TIRVale::irIns:
      InserirIRRF(delta, PegarEstabelecimentoFuncionario(empresa, contrato, data));
      break;
    case TIRVale::irDel:
      ExecutarSQLDireto(kSQLIRRFFolhaDel1, chave);
      break;
    case TIRVale::irNenhum:
      AtualizarIRRF(delta);
      break;
  }
}

// The advance's generated debts, tax row and debt row go in the deletion's
// own transaction: a deletion that fails leaves all of them.
void TnRuvDMAdtoFerias::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete) ExcluirEfeitosDoAdiantamento(delta);
}

void TnRuvDMAdtoFerias::ExcluirEfeitosDoAdiantamento(const TnDelta& delta) {
  payroll::TnFiltroDebitoFolha filtro;
  filtro.empresa = Inteiro(PegarValorDelta(delta, "CODIGOEMPRESA"));
  filtro.contrato = Inteiro(PegarValorDelta(delta, "CODIGOFUNCCONTR"));
  filtro.dataInicialPerAquis = Data(PegarValorDelta(delta, "DATAINICIAL"));
  filtro.dataAdto = Data(PegarValorDelta(delta, "DATAADTO"));
  payroll::LimparDebitoFolha(filtro);
  const TnParametros chave = ChaveDoAdiantamento(delta);
  ExecutarSQLDireto(kSQLIRRFFolhaDel1, chave);
  ExecutarSQLDireto(kSQLDebitoFolhaDel1, chave);
}

void TnRuvDMAdtoFerias::InserirDebito(const TnDelta& delta, int estab) {
  const TnValor data = PegarValorDelta(delta, "DATAADTO");
  ExecutarSQLDireto(kSQLDebitoFolhaIns,
                    ParametrosPorNome(kSQLDebitoFolhaIns,
                                      {{"CHAVEDEBITOFOLHA", TnValor(PegarProximaSequence(kGeradorDebitoFolha))},
                                       {"CODIGOEMPRESA", PegarValorDelta(delta, "CODIGOEMPRESA")},
                                       {"CODIGOESTAB", TnValor(estab)},
                                       {"CODIGOFUNCCONTR", PegarValorDelta(delta, "CODIGOFUNCCONTR")},
                                       {"TIPOMOVIMENTO", TnValor(kTipoMovimentoDebitoAdtoFerias)},
                                       {"DATALCTO", TnValor(TnData::Hoje())},
                                       {"DATAVENCIMENTO", data},
                                       {"DATAINICIALPERAQUIS", PegarValorDelta(delta, "DATAINICIAL")},
                                       {"DATAADTO", data},
                                       {"VALORDEBITO", TnValor(Decimal(PegarValorDelta(delta, "VALORADTO")))},
                                       {"SITUACAODEBITO", TnValor(1)},
                                       {"CODIGOUSUARIO", TnValor(PegarCodigoUsuario())},
                                       {"DATAHORADEBITO", TnValor(TnDataHora::Agora())},
                                       {"ORIGEMDADO", TnValor(kOrigemCalculado)}}));
}

// The tax row numbers itself among the contract's vacation-advance tax rows.
void TnRuvDMAdtoFerias::InserirIRRF(const TnDelta& delta, int estab) {
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA"), contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR");
  const TnValor data = PegarValorDelta(delta, "DATAADTO");
  const auto seq = PegarProximoCodigo("IRRFFOLHA", "SEQ",
                                      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND ORIGEMIRRF = :O",
                                      {{"E", empresa}, {"C", contrato}, {"O", kOrigemIRRFAdtoFerias}}, 1, 9999);
  ExecutarSQLDireto(kSQLIRRFFolhaIns,
                    ParametrosPorNome(kSQLIRRFFolhaIns,
                                      {{"CODIGOEMPRESA", empresa},
                                       {"CODIGOFUNCCONTR", contrato},
                                       {"ORIGEMIRRF", TnValor(kOrigemIRRFAdtoFerias)},
                                       {"SEQ", TnValor(seq)},
                                       {"COMPET", TnValor(Data(data).InicioDoMes())},
                                       {"TIPOIRRF", TnValor(1)},
                                       {"DATAPGTO", data},
                                       {"NUMERODEPEND", TnValor(0)},
                                       {"BASEIRRF", TnValor(Decimal(PegarValorDelta(delta, "VALORADTO")))},
                                       {"VALORIRRF", TnValor(Decimal(PegarValorDelta(delta, "VALORIRRF")))},
                                       {"DATAINICIALPERAQUIS", PegarValorDelta(delta, "DATAINICIAL")},
                                       {"CODIGOIMPOSTO", TnValor(kCodigoImpostoIRRFAdtoFerias)},
                                       {"DATAADTO", data},
                                       {"VARIACAOIMPOSTO", TnValor(kVariacaoImpostoIRRFVale)},
                                       {"ORIGEMDADO", TnValor(kOrigemCalculado)},
                                       {"CODIGOTIPOCALC", TnValor(kTipoCalculoIRRFAdtoFerias)},
                                       {"CODIGOESTAB", TnValor(estab)}}));
}

void TnRuvDMAdtoFerias::AtualizarIRRF(const TnDelta& delta) {
  ExecutarSQLDireto(kSQLIRRFFolhaUpd1, ChaveDoAdiantamento(delta, {TnValor(Decimal(PegarValorDelta(delta, "VALORADTO"))),
                                                                  TnValor(Decimal(PegarValorDelta(delta, "VALORIRRF")))}));
}

}  // namespace corvane

namespace nRuvDMAdtoFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncLocal11, corvane::kTextoFuncLocal11.c_str()},
                                             {corvane::kSQLFeriado04, corvane::kTextoFeriado04},
                                             {corvane::kSQLDebitoFolhaUpd1, corvane::kTextoDebitoFolhaUpd1},
                                             {corvane::kSQLDebitoFolhaDel1, corvane::kTextoDebitoFolhaDel1},
                                             {corvane::kSQLIRRFFolhaUpd1, corvane::kTextoIRRFFolhaUpd1},
                                             {corvane::kSQLIRRFFolhaDel1, corvane::kTextoIRRFFolhaDel1}}},
                                   fw::Classe<corvane::TnRuvDMAdtoFerias>(corvane::kFatosAdtoFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAdtoFerias_U
