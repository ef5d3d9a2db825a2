#include "nruvDMEventoFixoPadrao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"
#include "platform/payroll/rules/nRuvUtilPrevidenciaComplementar_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosEventoFixoPadrao{
    .categoria = menu::kConfiguracoesGerais,
    .caption = kCaptionEventoFixoPadrao,
    .tabela = "EVENTOFIXOPADRAO",
    .sql = "SELECT T.* FROM EVENTOFIXOPADRAO T ORDER BY T.CODIGOEVENTO, T.COMPETINICIAL, T.COMPETFINAL"};
constexpr TnFatosClasse kFatosConsultaEventoFixoPadrao =
    ConsultaDe(kFatosEventoFixoPadrao, {.categoria = menu::kConsultas,
                                        .caption = kCaptionEventoFixoPadrao,
                                        .direito = TnDireitoClasse::NaoControlado,
                                        .indice = "CODIGOEVENTO"});

}  // namespace

// ---------------------------------------------------------------- configuration

// The expressions act in the cloud only, where they decide the entry fields.
void TnruvDMEventoFixoPadrao::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  TnRuvOEventosFixoVariavel::New(*this)->SetExpressoesReferEvento().SetExpressoesValorEvento();
  Horas().Ligar();
}

void TnruvDMEventoFixoPadrao::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (EhCloud()) return;
  ConfigurarEntradaDoEvento(!campo || IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO"));
}

// Without the fixed-entry flag: a procedure-75 item takes the value here. Any
// other field's configuration (decidir false) leaves both open.
void TnruvDMEventoFixoPadrao::ConfigurarEntradaDoEvento(bool decidir) {
  auto opcao = TnRuvOEventosFixoVariavel::New(*this);
  opcao->ConfigurarCampo(decidir).Verificar();
  EdEnabledField("REFEREVENTO", opcao->ReferenciaAtivo());
  EdEnabledField("VALOREVENTO", opcao->ValorAtivo());
}

// Both amounts start at 0, so that the one the item does not take is stored
// as 0 and the other is never missing.
void TnruvDMEventoFixoPadrao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert && ds.State() != TnDataSetState::dsEdit) return;
  for (const char* nome : {"REFEREVENTO", "VALOREVENTO"}) {
    if (campo && !IguaisSemCaixa(campo->Nome(), nome)) continue;
    TnField& f = ds.FieldByName(nome);
    if (f.EhNulo()) f.DefinirValor(TnDecimal());
  }
}

void TnruvDMEventoFixoPadrao::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  if (EhCloud()) return;
  EdEnabledField("REFEREVENTO", true);
  EdEnabledField("VALOREVENTO", true);
}

// Each row shows the fields of its own item (the command line and the web
// client edit any row of the list).
void TnruvDMEventoFixoPadrao::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  if (!EhCloud()) ConfigurarEntradaDoEvento(true);
}

void TnruvDMEventoFixoPadrao::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) return;
  regras_.ChecarEventoInterno();
  ChecarConfigurarCampo(campo);
}

// ---------------------------------------------------------------- saving

void TnruvDMEventoFixoPadrao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (nClientDataSet().State() == TnDataSetState::dsInsert) {
    ChecarSobreposicao();
    if (EhCloud()) regras_.ZerarCampoInativo(false);
  }
  ChecarRubricaESocial();
  ChecarPrevidencia();
  ChecarEmprestimo();
}

bool TnruvDMEventoFixoPadrao::ExisteSobreposicao(int codigoEvento, TnData competInicial, TnData competFinal) {
  // For a range that does not end before it starts: a stored start not
  // after the new end and a stored end not before the new start.
  return PegarTemRegistro(
      "EVENTOFIXOPADRAO", "CODIGOEVENTO",
      "CODIGOEVENTO = :E AND ((COMPETINICIAL <= :INI OR COMPETINICIAL BETWEEN :INI AND :FIM) AND "
      "(COMPETFINAL >= :FIM OR COMPETFINAL BETWEEN :INI AND :FIM))",
      {{"E", codigoEvento}, {"INI", competInicial}, {"FIM", competFinal}});
}

void TnruvDMEventoFixoPadrao::ChecarSobreposicao() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicial = ds.FieldByName("COMPETINICIAL");
  const TnField& final = ds.FieldByName("COMPETFINAL");
  if (inicial.EhNulo() || final.EhNulo()) return;  // required: the dataset refused it already
  if (ExisteSobreposicao(Inteiro("CODIGOEVENTO"), inicial.ComoData(), final.ComoData()))
    throw std::runtime_error(kMsgEventoFixoPadraoJaCadastrado);
}

void TnruvDMEventoFixoPadrao::ChecarRubricaESocial() {
  const TnField& final = nClientDataSet().FieldByName("COMPETFINAL");
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Evento, Inteiro("CODIGOEVENTO"),
                          final.EhNulo() ? TnData() : final.ComoData(), true, TnRuvTipoValidaRubrica::Lancamento)
      .ExecutarValidacaoVigenciaESocial(final.Rotulo());
}

void TnruvDMEventoFixoPadrao::ChecarPrevidencia() {
  if (TnRuvUtilPrevidenciaComplementar().Evento(Inteiro("CODIGOEVENTO")).ValidarCadastroEventoRotinaInvalida())
    throw EnField("CODIGOEVENTO", kMsgPrevidenciaSoPorFuncionario);
}

void TnruvDMEventoFixoPadrao::ChecarEmprestimo() {
  if (EhEstruturaEmprestimoCredito(regras_.CodigoEstrutura())) throw EnField("CODIGOEVENTO", kMsgEmprestimoCredito);
}

}  // namespace corvane

namespace nruvDMEventoFixoPadrao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnruvDMEventoFixoPadrao>(corvane::kFatosEventoFixoPadrao),
                                   fw::Classe<corvane::TnruvDCEventoFixoPadrao>(corvane::kFatosConsultaEventoFixoPadrao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDMEventoFixoPadrao_U
