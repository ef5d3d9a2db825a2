#include "nRuvDMBaseOutroContr_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- statements

namespace {
constexpr const char* kTextoBaseOutroContr02 =
    "SELECT B.* FROM BASEOUTROCONTR B WHERE B.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "B.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND B.COMPETINICIAL > :COMPETINICIAL "
    "ORDER BY B.COMPETINICIAL";
// The earlier range is the contract's last one starting before the row (and
// not after its end).
// The contract's range starting last before the row's start (and, when
// `extra` says so, not after its end).
std::string RangeAnteriorBaseOutroContr(const char* extra) {
  return "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND " +
         CondicaoVigente({.tabela = "BASEOUTROCONTR",
                          .coluna = "COMPETINICIAL",
                          .sub = "A",
                          .chaves = ChavesContrato(":CODIGOEMPRESA", ":CODIGOFUNCCONTR"),
                          .data = ":COMPETINICIAL",
                          .extra = extra,
                          .comparacao = "<"});
}
const std::string kTextoBaseOutroContrUpd = "UPDATE BASEOUTROCONTR SET COMPETFINAL = :COMPETFINALANTERIOR WHERE " +
                                            RangeAnteriorBaseOutroContr("A.COMPETINICIAL <= :COMPETFINAL");
// The earlier range as the statement above finds it.
const std::string kCondicaoRangeAnterior = RangeAnteriorBaseOutroContr("");
}  // namespace

const char* const kTextoContarEventosIRRFBaseOutroContr =
    "SELECT COUNT(*) FROM CALCULOEVENTO WHERE "
    "CALCULOEVENTO.CODIGOEMPRESA = :CodigoEmpresa AND CALCULOEVENTO.CODIGOFUNCCONTR = :CodigoFuncContr AND "
    "EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = CALCULOEVENTO.CODIGOEMPRESA AND "
    "P.CODIGOPERCALCULO = CALCULOEVENTO.CODIGOPERCALCULO AND P.COMPET BETWEEN :Compet AND :CompetFinal) AND "
    "EXISTS (SELECT 1 FROM EVENTO E WHERE E.CODIGOEVENTO = CALCULOEVENTO.CODIGOEVENTO AND "
    "E.CODIGOESTRUT = :CodigoEstrut)";
// A base never calculated counts as 0.
const char* const kTextoAjustarBaseEventosIRRFBaseOutroContr =
    "UPDATE CALCULOEVENTO SET BASEEVENTO = COALESCE(BASEEVENTO, 0) + "
    "CAST(:pBaseOutro AS NUMERIC(18,2)) * CAST(:Operador AS INTEGER) WHERE "
    "CALCULOEVENTO.CODIGOEMPRESA = :CodigoEmpresa AND CALCULOEVENTO.CODIGOFUNCCONTR = :CodigoFuncContr AND "
    "EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = CALCULOEVENTO.CODIGOEMPRESA AND "
    "P.CODIGOPERCALCULO = CALCULOEVENTO.CODIGOPERCALCULO AND P.COMPET BETWEEN :Compet AND :CompetFinal) AND "
    "EXISTS (SELECT 1 FROM EVENTO E WHERE E.CODIGOEVENTO = CALCULOEVENTO.CODIGOEVENTO AND "
    "E.CODIGOESTRUT = :CodigoEstrut)";

namespace {
TnParametros ParametrosEventos(const TnValor& empresa, const TnValor& contrato, const TnValor& de, const TnValor& ate,
                               const char* codigoEstrut) {
  TnParametros p;
  p.Tipado("CodigoEmpresa", empresa, TnTipoCampo::SmallInt)
      .Tipado("CodigoFuncContr", contrato, TnTipoCampo::Integer)
      .Tipado("Compet", de, TnTipoCampo::Date)
      .Tipado("CompetFinal", ate, TnTipoCampo::Date)
      .Adicionar("CodigoEstrut", codigoEstrut);
  return p;
}
}  // namespace

std::int64_t ContarEventosIRRFBaseOutroContr(const TnValor& empresa, const TnValor& contrato, const TnValor& de,
                                            const TnValor& ate) {
  if (de.EhNulo() || ate.EhNulo()) return 0;
  std::int64_t total = 0;
  for (const TnBaseIRRFOutroContr& b : kBasesIRRFOutroContr) {
    auto ds = ExecutarSQL(kTextoContarEventosIRRFBaseOutroContr,
                          ParametrosEventos(empresa, contrato, de, ate, b.codigoEstrut));
    if (!ds->IsEmpty() && !ds->Fields(0).EhNulo()) total += ds->Fields(0).ComoInteger();
  }
  return total;
}

void AjustarBaseEventosIRRFBaseOutroContr(const TnValor& empresa, const TnValor& contrato, const TnValor& de,
                                          const TnValor& ate, const char* codigoEstrut, const TnValor& base,
                                          int operador) {
  if (de.EhNulo() || ate.EhNulo() || base.EhNulo() || base.ComoDecimal() == TnDecimal(0)) return;
  if (ate.ComoData() < de.ComoData()) return;
  TnParametros p = ParametrosEventos(empresa, contrato, de, ate, codigoEstrut);
  p.Tipado("pBaseOutro", base, TnTipoCampo::FMTBCD).Tipado("Operador", TnValor(operador), TnTipoCampo::Integer);
  ExecutarSQLDireto(kTextoAjustarBaseEventosIRRFBaseOutroContr, p);
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kVerificaSelecao = "CodigoEmpresa;CompetFinal_MAIORIGUAL;DataDem_MAIORIGUAL";

constexpr TnFatosClasse kFatosBaseOutroContr{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionBaseOutroContr,
    .ordem = 75,
    .tabela = "BASEOUTROCONTR",
    .sql = "SELECT T.* FROM BASEOUTROCONTR T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL"};
constexpr TnFatosClasse kFatosConsultaBaseOutroContr = ConsultaDe(
    kFatosBaseOutroContr,
    {.categoria = menu::kConsultaCalculoFolha,
     .caption = kCaptionConsultaBaseOutroContr,
     .ordem = 70,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.COMPETINICIAL, T.COMPETFINAL "
            "FROM BASEOUTROCONTR T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL"});

TnValor Antigo(const TnDelta& delta, const char* campo) {
  const int i = delta.IndiceCampo(campo);
  return i < 0 ? TnValor() : delta.OldValue(i);
}
TnValor MesAnterior(const TnValor& compet) {
  return compet.EhNulo() ? TnValor() : TnValor(compet.ComoData().InicioDoMes().SomarMeses(-1));
}
TnValor MesSeguinte(const TnValor& compet) {
  return compet.EhNulo() ? TnValor() : TnValor(compet.ComoData().InicioDoMes().SomarMeses(1));
}
}  // namespace

// ---------------------------------------------------------------- configuration

std::string TnRuvDMBaseOutroContr::PegarVerificaSelecao() const { return kVerificaSelecao; }

// The vacation INSS is the monthly one's copy.
void TnRuvDMBaseOutroContr::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  EdEnabledField("INSSBASEFERIAS", false);
  EdEnabledField("INSSRETIDOFERIAS", false);
}

void TnRuvDMBaseOutroContr::DataModuleDestroy() {
  DestruirSQL(cBaseOutroContr);
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMBaseOutroContr::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(kOrigemDigitado));
}

// ---------------------------------------------------------------- checks

void TnRuvDMBaseOutroContr::ValidarDado() {
  CopiarINSSFerias();
  TnDMClientDataSetRescisao::ValidarDado();
  ChecarRangePosterior();
  ChecarCompetencias();
  ConfirmarAjusteBases();
}

void TnRuvDMBaseOutroContr::CopiarINSSFerias() {
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("INSSBASEFERIAS").DefinirValor(ds.FieldByName("INSSBASEMENSAL").Valor());
  ds.FieldByName("INSSRETIDOFERIAS").DefinirValor(ds.FieldByName("INSSRETIDOMENSAL").Valor());
}

// A range is only saved as the contract's last one.
void TnRuvDMBaseOutroContr::ChecarRangePosterior() {
  const TnClientDataSet& ds = nClientDataSet();
  TnParametros p;
  p.Tipado("CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor(), TnTipoCampo::SmallInt)
      .Tipado("CODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor(), TnTipoCampo::Integer)
      .Tipado("COMPETINICIAL", ds.FieldByName("COMPETINICIAL").Valor(), TnTipoCampo::Date);
  if (AbrirOuRefrescarSQLNomeado(cBaseOutroContr, kSQLBaseOutroContr02, p))
    throw std::runtime_error(kMsgCompetenciaMenorUltima);
}

void TnRuvDMBaseOutroContr::ChecarCompetencias() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicial = ds.FieldByName("COMPETINICIAL");
  const TnField& final_ = ds.FieldByName("COMPETFINAL");
  if (!inicial.EhNulo() && !final_.EhNulo() && final_.ComoData() < inicial.ComoData())
    throw EnField("COMPETINICIAL", kMsgCompetenciaFinalMenorInicial);
}

// Asked before a save or a delete when calculated IRRF-base items of the
// row's range would change.
void TnRuvDMBaseOutroContr::ConfirmarAjusteBases() {
  if (Importacao()) return;
  const TnClientDataSet& ds = nClientDataSet();
  if (ContarEventosIRRFBaseOutroContr(ds.FieldByName("CODIGOEMPRESA").Valor(),
                                      ds.FieldByName("CODIGOFUNCCONTR").Valor(),
                                      ds.FieldByName("COMPETINICIAL").Valor(),
                                      ds.FieldByName("COMPETFINAL").Valor()) == 0)
    return;
  if (nMessageDlg(kMsgAjustarBasesIRRF, TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0)
    CancelarOperacao(kMsgCanceladoBaseOutroContr);
}

void TnRuvDMBaseOutroContr::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeDelete();
  ConfirmarAjusteBases();
}

// ---------------------------------------------------------------- applying

// Before the row is written: the earlier range ends at the row's month
// before; the old bases leave the calculated items of the old range.
void TnRuvDMBaseOutroContr::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (aplicado) return;
  if (kind != TnUpdateKind::ukDelete) EncerrarRangeAnterior(delta);
  if (kind != TnUpdateKind::ukInsert) AjustarBasesDaLinha(delta, true, -1);
}

// After it is written: the new bases join the calculated items of the new
// range.
void TnRuvDMBaseOutroContr::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisao::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukDelete) return;
  AjustarBasesDaLinha(delta, false, +1);
  relerAnterior_ = true;
}

// BaseOutroContrUpd moves the earlier range's end; the competences it stops
// (or starts) covering lose (or get) its IRRF bases in the same apply, so
// that every calculated base holds the bases of the ranges over it.
void TnRuvDMBaseOutroContr::EncerrarRangeAnterior(const TnDelta& delta) {
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA");
  const TnValor contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR");
  const TnValor inicial = PegarValorDelta(delta, "COMPETINICIAL");
  const TnValor final_ = PegarValorDelta(delta, "COMPETFINAL");
  if (inicial.EhNulo()) return;
  const TnValor novoFim = MesAnterior(inicial);

  TnParametros chave;
  chave.Tipado("CODIGOEMPRESA", empresa, TnTipoCampo::SmallInt)
      .Tipado("CODIGOFUNCCONTR", contrato, TnTipoCampo::Integer)
      .Tipado("COMPETINICIAL", inicial, TnTipoCampo::Date);
  auto anterior = ExecutarSQL(std::string("SELECT * FROM BASEOUTROCONTR WHERE ") + kCondicaoRangeAnterior, chave);

  ExecutarSQLDireto(kSQLBaseOutroContrUpd, TnParametros(TnValores{novoFim, empresa, contrato, final_, inicial}));

  if (anterior->IsEmpty()) return;
  const TnValor inicioAnterior = anterior->FieldByName("COMPETINICIAL").Valor();
  const TnValor fimAntigo = anterior->FieldByName("COMPETFINAL").Valor();
  if (fimAntigo.EhNulo() || fimAntigo.ComoData() == novoFim.ComoData()) return;
  const bool encurtou = novoFim.ComoData() < fimAntigo.ComoData();
  // The competences between the two ends, within the earlier range.
  TnValor de = encurtou ? MesSeguinte(novoFim) : MesSeguinte(fimAntigo);
  const TnValor ate = encurtou ? fimAntigo : novoFim;
  if (de.ComoData() < inicioAnterior.ComoData()) de = inicioAnterior;
  for (const TnBaseIRRFOutroContr& b : kBasesIRRFOutroContr)
    AjustarBaseEventosIRRFBaseOutroContr(empresa, contrato, de, ate, b.codigoEstrut,
                                         anterior->FieldByName(b.campo).Valor(), encurtou ? -1 : +1);
}

void TnRuvDMBaseOutroContr::AjustarBasesDaLinha(const TnDelta& delta, bool antigos, int operador) {
  auto valor = [&](const char* campo) { return antigos ? Antigo(delta, campo) : PegarValorDelta(delta, campo); };
  const TnValor empresa = valor("CODIGOEMPRESA");
  const TnValor contrato = valor("CODIGOFUNCCONTR");
  const TnValor de = valor("COMPETINICIAL");
  const TnValor ate = valor("COMPETFINAL");
  for (const TnBaseIRRFOutroContr& b : kBasesIRRFOutroContr)
    AjustarBaseEventosIRRFBaseOutroContr(empresa, contrato, de, ate, b.codigoEstrut, valor(b.campo), operador);
}

// The final competence of the earlier range may have moved: its row is read
// again.
void TnRuvDMBaseOutroContr::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisao::nClientDataSetAfterApplyUpdates();
  if (!relerAnterior_) return;
  relerAnterior_ = false;
  RelerLinhaAnterior();
}

void TnRuvDMBaseOutroContr::RelerLinhaAnterior() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao() || ds.RecNo() <= 1) return;
  const TnBookmark atual = ds.GetBookmark();
  ds.DisableControls();
  try {
    ds.Prior();
    if (ds.GetBookmark() != atual) ds.RefreshRecord();
    ds.GotoBookmark(atual);
  } catch (...) {
    if (ds.BookmarkValid(atual)) ds.GotoBookmark(atual);
    ds.EnableControls();
    throw;
  }
  ds.EnableControls();
}

// ---------------------------------------------------------------- lookup twin

std::string TnRuvDCBaseOutroContr::PegarVerificaSelecao() const { return kVerificaSelecao; }

void TnRuvDCBaseOutroContr::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  nClientDataSet().AddIndex(kOrdemNomeBaseOutroContr, "CODIGOEMPRESA;NOMEFUNC;COMPETINICIAL");
}

}  // namespace corvane

namespace nRuvDMBaseOutroContr_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLBaseOutroContr02, corvane::kTextoBaseOutroContr02},
              {corvane::kSQLBaseOutroContrUpd, corvane::kTextoBaseOutroContrUpd.c_str()}}},
    fw::Classe<corvane::TnRuvDMBaseOutroContr>(corvane::kFatosBaseOutroContr),
    fw::Classe<corvane::TnRuvDCBaseOutroContr>(corvane::kFatosConsultaBaseOutroContr));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMBaseOutroContr_U
