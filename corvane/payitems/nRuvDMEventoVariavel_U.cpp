#include "nRuvDMEventoVariavel_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasEventoVariavel_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosEventoVariavel{
    .categoria = menu::kEventosVariaveis,
    .caption = "Eventos Variáveis",
    .ordem = 10,
    .tabela = "EVENTOVARIAVEL",
    .sql = "SELECT T.* FROM EVENTOVARIAVEL T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.SEQ, T.CODIGOFUNCCONTR"};

constexpr TnFatosClasse kFatosConsultaEventoVariavel = ConsultaDe(
    kFatosEventoVariavel,
    {.categoria = menu::kConsultaEventosVariaveis,
     .caption = "Eventos Variáveis",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.SEQ, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOEVENTO, "
            "E.DESCREVENTO, E.INCIDESOCIALCP, E.INCIDESOCIALFGTS, E.CODINCPISPASEP, E.INCIDESOCIALIRRF, "
            "E.CODIGOEVENTOESOCIAL, T.REFEREVENTO, T.VALOREVENTO, T.CODIGOOUTEMP, O.INSCRFEDERAL, "
            "T.CODIGOCENTROCUSTO, T.CODIGOPROFTIPOAULA, T.BUSCARULTVALORCALC, T.CODIGOBENEF, T.ORIGEMDADO "
            "FROM EVENTOVARIAVEL T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO "
            "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = T.CODIGOOUTEMP "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.SEQ, T.CODIGOFUNCCONTR"});

constexpr const char* kVerificaSelecao = "CodigoEmpresa;CodigoPerCalculo";

// The complementary periods, where an entry may take the last calculated value.
constexpr int kTipoComplementar = 7;
constexpr int kTipoComplementarAgrupada = 9;

}  // namespace

// ---------------------------------------------------------------- selection and period

std::string TnRuvDMEventoVariavel::PegarVerificaSelecao() const { return kVerificaSelecao; }
std::string TnRuvDCEventoVariavel::PegarVerificaSelecao() const { return kVerificaSelecao; }

bool TnRuvDMEventoVariavel::TemLinha() const {
  const TnClientDataSet& ds = nClientDataSet();
  return ds.Active() && (!ds.IsEmpty() || ds.State() == TnDataSetState::dsInsert);
}

// The row's period; a screen without rows (or a row still without one) works
// on the active period.
int TnRuvDMEventoVariavel::Periodo() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* f = ds.FindField("CODIGOPERCALCULO");
  if (TemLinha() && f && !f->EhNulo()) return f->ComoInteger();
  return InteiroPublicado("gCodigoPerCalculo");
}

int TnRuvDMEventoVariavel::TipoCalculoDoPeriodo() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* e = ds.FindField("CODIGOEMPRESA");
  const bool daLinha = TemLinha() && e && !e->EhNulo();
  const int empresa = daLinha ? e->ComoInteger() : InteiroPublicado("gCodigoEmpresaAtiva");
  const TnValor tipo = PegarValorCampo("PERIODOCALCULO", "CODIGOTIPOCALC", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                                       {{"E", empresa}, {"P", Periodo()}});
  return tipo.EhNulo() ? 0 : tipo.ComoInteger();
}

TnData TnRuvDMEventoVariavel::CompetenciaDoPeriodo() const {
  const TnData compet = corvane::CompetenciaDoPeriodo(Inteiro("CODIGOEMPRESA"), Periodo());
  return compet.EhZero() ? DataPublicada("gCompetCalculo") : compet;
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMEventoVariavel::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  regras_.AoCriar(kRelatorioEventoVariavel);
}

void TnRuvDMEventoVariavel::DataModuleDestroy() {
  regras_.AoDestruir();
  TnDMClientDataSet::DataModuleDestroy();
}

void TnRuvDMEventoVariavel::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  regras_.ConfigurarValorCentroCusto();
  Horas().Ligar();
}

void TnRuvDMEventoVariavel::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  regras_.LerChaves();
}

void TnRuvDMEventoVariavel::MostrarBuscarUltimoValor() {
  const int tipo = TipoCalculoDoPeriodo();
  EdVisibleField("BUSCARULTVALORCALC", tipo == kTipoComplementar || tipo == kTipoComplementarAgrupada);
}

// ---------------------------------------------------------------- field states

void TnRuvDMEventoVariavel::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "BUSCARULTVALORCALC")) MostrarBuscarUltimoValor();
  regras_.ConfigurarCampo(campo, false);
}

void TnRuvDMEventoVariavel::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  regras_.ConfigurarOrigemDado(campo);
}

void TnRuvDMEventoVariavel::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  regras_.AbrirEntradaNova();
}

void TnRuvDMEventoVariavel::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) regras_.FiltrarEventosDaEmpresa(filtro);
}

void TnRuvDMEventoVariavel::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) {
    regras_.ChecarEventoInterno();
    ChecarConfigurarCampo(campo);
  } else if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR")) {
    ChecarConfigurarCampo(campo);
  }
}

void TnRuvDMEventoVariavel::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  regras_.ProporCentroCustoPadrao(campo);
}

// ---------------------------------------------------------------- saving

void TnRuvDMEventoVariavel::ValidarDado() {
  regras_.ZerarCampoInativo(false);
  TnDMClientDataSet::ValidarDado();
  regras_.ChecarAcaoUsuario();
  regras_.ChecarEventoInterno();
  if (!Importacao() && nClientDataSet().State() == TnDataSetState::dsInsert) ChecarDuplicidade();
  ChecarProcedimento();
  regras_.ChecarPensao();
  regras_.ChecarEstruturaVariavel(Periodo());
  ValidarEventosVariaveisPLR(regras_.CodigoEstrutura(), Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Periodo());
  regras_.ChecarCentroCustoAnalitico();
  regras_.ChecarCentroCustoEOutraEmpresa();
  ChecarOutraEmpresaObra();
  regras_.ChecarTipoAulaObrigatorio(CompetenciaDoPeriodo());
  regras_.ArredondarReferencia();
  regras_.ChecarContratoTipoAula();
  ChecarHoraExtra();
  regras_.ChecarEventoInativo();
  regras_.ChecarLimiteInclusao();
  ChecarRubricaESocial();
  regras_.ChecarCentroCustoPadrao();
  ChecarPrevidencia();
}

// The same entry of the period, bound values only.
void TnRuvDMEventoVariavel::ChecarDuplicidade() {
  regras_.ChecarDuplicidade("EVENTOVARIAVEL",
                            "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C AND "
                            "CODIGOEVENTO = :V AND SEQ <> :S",
                            {{"E", Inteiro("CODIGOEMPRESA")},
                             {"P", Periodo()},
                             {"C", Inteiro("CODIGOFUNCCONTR")},
                             {"V", Inteiro("CODIGOEVENTO")},
                             {"S", Inteiro("SEQ")}});
}

void TnRuvDMEventoVariavel::ChecarProcedimento() {
  regras_.ChecarRateadoValorZero();
  regras_.ChecarPlanoPrevidenciaPrivada();
}

void TnRuvDMEventoVariavel::ChecarOutraEmpresaObra() {
  payroll::ChecarOutraEmpresaObra(Inteiro("CODIGOEMPRESA"), Periodo(), Inteiro("CODIGOFUNCCONTR"), Inteiro("CODIGOOUTEMP"));
}

// The limit asked the person already: a declined entry stops silently, the
// row still in edit.
void TnRuvDMEventoVariavel::ChecarHoraExtra() {
  if (!regras_.HoraExtraDentroDoLimite(Periodo())) Abort();
}

void TnRuvDMEventoVariavel::ChecarRubricaESocial() { regras_.ChecarRubricaESocialNaCompetencia(CompetenciaDoPeriodo()); }

void TnRuvDMEventoVariavel::ChecarPrevidencia() { regras_.ChecarPrevidenciaNaCompetencia(CompetenciaDoPeriodo()); }

// ---------------------------------------------------------------- later period

void TnRuvDMEventoVariavel::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  ConfirmarPeriodoSuperior(true);
}

void TnRuvDMEventoVariavel::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  regras_.ChecarAcaoUsuario();
  ConfirmarPeriodoSuperior(false);
}

// A declined question after a post also takes the posted row back, so that a
// later save does not write what the person refused.
void TnRuvDMEventoVariavel::ConfirmarPeriodoSuperior(bool desfazerLinha) {
  if (Importacao() || periodoSuperiorConfirmado_) return;
  if (ConfirmarLctoEvVariavelPerCalcSuperior(Inteiro("CODIGOEMPRESA"), Periodo())) {
    periodoSuperiorConfirmado_ = true;
    return;
  }
  if (desfazerLinha) nClientDataSet().RevertRecord();
  if (EhHttp() || HttpExe()) throw EnOperacaoCancelada(kMsgCanceladoPeloUsuario);
  Abort();
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCEventoVariavel::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  RotularColunasConsulta(*this, campo);
  for (const auto& [nome, rotulo] : {std::pair{"INCIDESOCIALCP", "Incidência Tributária Previdência Social"},
                                     std::pair{"INCIDESOCIALFGTS", "Incidência Tributária para FGTS"},
                                     std::pair{"CODINCPISPASEP", "Incidência Tributária para PIS/PASEP"}})
    if (TnField* f = nClientDataSet().FindField(nome); f && (!campo || campo == f)) f->DisplayLabel = rotulo;
}

}  // namespace corvane

namespace nRuvDMEventoVariavel_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMEventoVariavel>(corvane::kFatosEventoVariavel),
                                   fw::Classe<corvane::TnRuvDCEventoVariavel>(corvane::kFatosConsultaEventoVariavel));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoVariavel_U
