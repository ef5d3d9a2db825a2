#include "nRuvDMPeriodoCalculoParc_U.h"

#include <string_view>
#include <utility>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nRuvUtilPeriodoCalculoParcelamento_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts
// The screens are reached as detail pages and lookups: no menu item of their
// own. The instalments take the period's right; the item lists and the twins
// are not controlled.
namespace {

constexpr TnFatosClasse kFatosPeriodoCalculoParc{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionPeriodoCalculoParc,
    .ordem = 11,
    .direitoDe = kClasseMestrePeriodoCalculo,
    .tabela = "PERIODOCALCULOPARC",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.DATAPGTO, T.GERARSALDO FROM PERIODOCALCULOPARC T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.DATAPGTO",
    .criarMenu = false};
constexpr TnFatosClasse kFatosPeriodoCalculoParcEvento{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionPeriodoCalculoParcEvento,
    .ordem = 11,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "PERIODOCALCULOPARCEVENTO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.DATAPGTO, T.CODIGOEVENTO FROM PERIODOCALCULOPARCEVENTO T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.DATAPGTO, T.CODIGOEVENTO",
    .criarMenu = false};
constexpr TnFatosClasse kFatosPeriodoCalculoParcFuncEvento{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionPeriodoCalculoParcFuncEvento,
    .ordem = 12,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "PERIODOCALCULOPARCFUNCEVENTO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.DATAPGTO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO "
           "FROM PERIODOCALCULOPARCFUNCEVENTO T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.DATAPGTO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO",
    .criarMenu = false};

constexpr TnFatosClasse kFatosConsultaPeriodoCalculoParc = ConsultaDe(
    kFatosPeriodoCalculoParc,
    {.categoria = menu::kConsultaCalculoFolha,
     .caption = kCaptionPeriodoCalculoParc,
     .ordem = 11,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T_T.CODIGOEMPRESA, T_T.CODIGOPERCALCULO, TAB_0.COMPET, T_T.DATAPGTO FROM PERIODOCALCULOPARC T_T "
            "JOIN PERIODOCALCULO TAB_0 ON T_T.CODIGOEMPRESA = TAB_0.CODIGOEMPRESA "
            "AND T_T.CODIGOPERCALCULO = TAB_0.CODIGOPERCALCULO ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOPERCALCULO",
     .criarMenu = false});
constexpr TnFatosClasse kFatosConsultaPeriodoCalculoParcEvento = ConsultaDe(
    kFatosPeriodoCalculoParcEvento,
    {.categoria = menu::kConsultaCalculoFolha,
     .caption = kCaptionPeriodoCalculoParcEvento,
     .ordem = 12,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T_T.CODIGOEMPRESA, T_T.CODIGOPERCALCULO, T_T.DATAPGTO, T_T.CODIGOEVENTO, TAB_0.DESCREVENTO "
            "FROM PERIODOCALCULOPARCEVENTO T_T JOIN EVENTO TAB_0 ON T_T.CODIGOEVENTO = TAB_0.CODIGOEVENTO "
            "ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOPERCALCULO, T_T.DATAPGTO",
     .criarMenu = false});
constexpr TnFatosClasse kFatosConsultaPeriodoCalculoParcFuncEvento = ConsultaDe(
    kFatosPeriodoCalculoParcFuncEvento,
    {.categoria = menu::kConsultaCalculoFolha,
     .caption = kCaptionPeriodoCalculoParcFuncEvento,
     .ordem = 13,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T_T.CODIGOEMPRESA, T_T.CODIGOPERCALCULO, T_T.DATAPGTO, T_T.CODIGOFUNCCONTR, TAB_1.NOMEFUNC, "
            "T_T.CODIGOEVENTO, TAB_2.DESCREVENTO FROM PERIODOCALCULOPARCFUNCEVENTO T_T "
            "JOIN FUNCCONTRATO TAB_0 ON T_T.CODIGOEMPRESA = TAB_0.CODIGOEMPRESA "
            "AND T_T.CODIGOFUNCCONTR = TAB_0.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA TAB_1 ON TAB_0.CODIGOFUNCPESSOA = TAB_1.CODIGOFUNCPESSOA "
            "JOIN EVENTO TAB_2 ON T_T.CODIGOEVENTO = TAB_2.CODIGOEVENTO "
            "ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOPERCALCULO, T_T.DATAPGTO",
     .criarMenu = false});

// Stand-alone a module lists the active period's rows; as a detail its
// master's, which need not be the active period.
constexpr const char* kSelecaoSozinho = "CODIGOEMPRESA;CODIGOPERCALCULO";
constexpr const char* kSelecaoComMestre = "CODIGOEMPRESA";

bool TemLinhaPeriodoCalculoParc(const TnClientDataSet& ds) { return ds.Active() && (!ds.IsEmpty() || ds.EmEdicao()); }

// A column of the row a provider writes: the new value, or the stored one
// of a deleted row.
TnValor ValorDaLinha(const TnDelta& delta, TnUpdateKind kind, std::string_view campo) {
  const int i = delta.IndiceCampo(campo);
  if (i < 0) return {};
  return kind == TnUpdateKind::ukDelete ? delta.OldValue(i) : delta.NewValue(i);
}

TnDMClientDataSet* DetalheDaClasse(const TnDMClientDataSet& dm, std::string_view classe) {
  for (TnDMClientDataSet* d : dm.Detalhes())
    if (IguaisSemCaixa(d->NomeClasse(), classe)) return d;
  return nullptr;
}

// Once the save is committed: the controller is told (DoAfterPost) and,
// for an instalment, the open item lists of its company read their rows
// again. A rolled-back save tells nobody.
void DepoisDeConfirmar(TnDMConexao& conexao, int codigoEmpresa, bool atualizarEventos) {
  conexao.AoConfirmar([codigoEmpresa, atualizarEventos] {
    if (atualizarEventos) {
      AtualizarDM(kClassePeriodoCalculoParcEvento, codigoEmpresa);
      AtualizarDM(kClassePeriodoCalculoParcFuncEvento, codigoEmpresa);
    }
    RuvUtilPeriodoCalculoParcelamento().DoAfterPost();
  });
}

}  // namespace

// ---------------------------------------------------------------- the instalments

std::string TnRuvDMPeriodoCalculoParc::PegarVerificaSelecao() const {
  return DmMaster() ? kSelecaoComMestre : kSelecaoSozinho;
}

// The screen: the instalments with their two item lists below, then the
// controller configured for them (again on every screen built, so that it
// never keeps an earlier screen's datasets).
void TnRuvDMPeriodoCalculoParc::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  DeclararDetalhes();
  if (SemForm() || Importacao()) return;
  CriarDetalhesDoFormulario();
  if (DetalheEventos() && DetalheFuncEventos()) {
    const auto [empresa, periodo] = PeriodoMostrado();
    RuvUtilPeriodoCalculoParcelamento().ConfigurarParcelamento(empresa, periodo, &nClientDataSet(),
                                                               &DetalheEventos()->nClientDataSet(),
                                                               &DetalheFuncEventos()->nClientDataSet());
  }
}

// The two item lists, pages below the instalments on every face.
void TnRuvDMPeriodoCalculoParc::DeclararDetalhes() {
  const std::pair<const char*, const char*> detalhes[] = {
      {kClassePeriodoCalculoParcEvento, kCaptionPeriodoCalculoParcEvento},
      {kClassePeriodoCalculoParcFuncEvento, kCaptionPeriodoCalculoParcFuncEvento}};
  for (const auto& [classe, titulo] : detalhes)
    AddInfoDetalhe({.classe = classe,
                    .camposMestre = kCamposParcelaDosEventos,
                    .camposDetalhe = kCamposParcelaDosEventos,
                    .nome = "",
                    .titulo = titulo});
}

void TnRuvDMPeriodoCalculoParc::CriarDetalhesDoFormulario() {
  for (const TnInfoDetalhe& info : InfoDetalhes())
    if (nFindClass(info.classe)) CriarDetalhe(info);
  criouDetalhes_ = true;
}

// The controller forgets the screen's datasets before they go, and the item
// lists go with the screen.
void TnRuvDMPeriodoCalculoParc::DataModuleDestroy() {
  TnRuvUtilPeriodoCalculoParcelamento& util = RuvUtilPeriodoCalculoParcelamento();
  util.Esquecer(&nClientDataSet());
  std::vector<TnDMClientDataSet*> detalhes;
  if (criouDetalhes_)
    for (const char* classe : {kClassePeriodoCalculoParcEvento, kClassePeriodoCalculoParcFuncEvento})
      if (TnDMClientDataSet* d = DetalheDaClasse(*this, classe)) {
        util.Esquecer(&d->nClientDataSet());
        detalhes.push_back(d);
      }
  TnDMClientDataSet::DataModuleDestroy();
  for (TnDMClientDataSet* d : detalhes) InstanciasDM(Contexto()).DestruirDM(d);
}

TnDMClientDataSet* TnRuvDMPeriodoCalculoParc::DetalheEventos() const {
  return DetalheDaClasse(*this, kClassePeriodoCalculoParcEvento);
}

TnDMClientDataSet* TnRuvDMPeriodoCalculoParc::DetalheFuncEventos() const {
  return DetalheDaClasse(*this, kClassePeriodoCalculoParcFuncEvento);
}

std::pair<int, int> TnRuvDMPeriodoCalculoParc::PeriodoMostrado() const {
  if (const TnDMClientDataSet* mestre = DmMaster(); mestre && TemLinhaPeriodoCalculoParc(mestre->nClientDataSet())) {
    const TnClientDataSet& m = mestre->nClientDataSet();
    return {InteiroOuZero(m.FieldByName("CODIGOEMPRESA")), InteiroOuZero(m.FieldByName("CODIGOPERCALCULO"))};
  }
  const TnClientDataSet& ds = nClientDataSet();
  if (!TemLinhaPeriodoCalculoParc(ds)) return {0, 0};
  return {InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO"))};
}

bool TnRuvDMPeriodoCalculoParc::PrecisaConfigurarParcelamento() const {
  const TnRuvUtilPeriodoCalculoParcelamento& util = RuvUtilPeriodoCalculoParcelamento();
  const auto [empresa, periodo] = PeriodoMostrado();
  if (util.EstaConfigurado() && util.CodigoEmpresa() == empresa && util.CodigoPerCalculo() == periodo &&
      util.Parcelas() == &nClientDataSet())
    return false;
  return DetalheEventos() != nullptr && DetalheFuncEventos() != nullptr;
}

void TnRuvDMPeriodoCalculoParc::ConfigurarUtilParcelamento() {
  if (!PrecisaConfigurarParcelamento()) return;
  const auto [empresa, periodo] = PeriodoMostrado();
  RuvUtilPeriodoCalculoParcelamento().ConfigurarParcelamento(empresa, periodo, &nClientDataSet(),
                                                             &DetalheEventos()->nClientDataSet(),
                                                             &DetalheFuncEventos()->nClientDataSet());
}

void TnRuvDMPeriodoCalculoParc::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  ConfigurarUtilParcelamento();
}

// The rows of another period (the period screen moved) come by a refresh.
void TnRuvDMPeriodoCalculoParc::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  ConfigurarUtilParcelamento();
}

void TnRuvDMPeriodoCalculoParc::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarMesDaParcela();
}

// The month and year of the payment date must be the master period's; opened
// without the period there is no payment month to compare with.
void TnRuvDMPeriodoCalculoParc::ChecarMesDaParcela() {
  const TnDMClientDataSet* mestre = DmMaster();
  if (!mestre || !TemLinhaPeriodoCalculoParc(mestre->nClientDataSet())) return;
  const TnField& doPeriodo = mestre->nClientDataSet().FieldByName("DATAPGTO");
  TnField& daParcela = nClientDataSet().FieldByName("DATAPGTO");
  if (doPeriodo.EhNulo() || daParcela.EhNulo()) return;
  const TnData periodo = doPeriodo.ComoData();
  const TnData parcela = daParcela.ComoData();
  if (periodo.Mes() != parcela.Mes() || periodo.Ano() != parcela.Ano())
    throw EnField(daParcela.Nome(), kMsgDataParcelaForaDoMes);
}

void TnRuvDMPeriodoCalculoParc::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  const TnValor empresa = ValorDaLinha(delta, kind, "CODIGOEMPRESA");
  DepoisDeConfirmar(Contexto().Conexao(), empresa.EhNulo() ? 0 : empresa.ComoInteger(), true);
}

// ---------------------------------------------------------------- the pay items of an instalment

std::string TnRuvDMPeriodoCalculoParcEventoBase::PegarVerificaSelecao() const {
  return DmMaster() ? kSelecaoComMestre : kSelecaoSozinho;
}

void TnRuvDMPeriodoCalculoParcEventoBase::DataModuleDestroy() {
  RuvUtilPeriodoCalculoParcelamento().Esquecer(&nClientDataSet());
  TnDMClientDataSet::DataModuleDestroy();
}

void TnRuvDMPeriodoCalculoParcEventoBase::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                             bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  DepoisDeConfirmar(Contexto().Conexao(), 0, false);
}

// ---------------------------------------------------------------- lookup twins

void TnRuvDCPeriodoCalculoParcBase::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  for (const auto& [campo, legenda] : {std::pair{"COMPET", kLegendaCompetenciaParcela},
                                       std::pair{"DESCREVENTO", kLegendaDescricaoEventoParcela}})
    if (TemDefinicao(campo)) GetDefinicao(campo).SetDisplayLabel(legenda);
}

}  // namespace corvane

namespace nRuvDMPeriodoCalculoParc_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMPeriodoCalculoParc>(corvane::kFatosPeriodoCalculoParc),
    fw::Classe<corvane::TnRuvDMPeriodoCalculoParcEvento>(corvane::kFatosPeriodoCalculoParcEvento),
    fw::Classe<corvane::TnRuvDMPeriodoCalculoParcFuncEvento>(corvane::kFatosPeriodoCalculoParcFuncEvento),
    fw::Classe<corvane::TnRuvDCPeriodoCalculoParc>(corvane::kFatosConsultaPeriodoCalculoParc),
    fw::Classe<corvane::TnRuvDCPeriodoCalculoParcEvento>(corvane::kFatosConsultaPeriodoCalculoParcEvento),
    fw::Classe<corvane::TnRuvDCPeriodoCalculoParcFuncEvento>(corvane::kFatosConsultaPeriodoCalculoParcFuncEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPeriodoCalculoParc_U
