#include "nRuvDMSituacao_U.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "nRuvESocialTabRelacaoSituacaoAfastamento_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosSituacao{.categoria = menu::kCalculo,
                                       .caption = "Situações",
                                       .ordem = 30,
                                       .tabela = "SITUACAO",
                                       .sql = "SELECT T.* FROM SITUACAO T ORDER BY T.CODIGOSIT"};
constexpr TnFatosClasse kFatosConsultaSituacao =
    ConsultaDe(kFatosSituacao, {.categoria = menu::kConsultaCalculo,
                                .caption = "Situação",
                                .ordem = 30,
                                .direito = TnDireitoClasse::NaoControlado,
                                .sql = "Select T_T.CodigoSit, T_T.DescrSit, T_T.TipoSit, T_T.TipoAfastRais, "
                                       "T_T.TipoAfastSefip, T_T.TipoRetornoSefip, T_T.TipoAfastHomolognet, "
                                       "T_T.TipoRetornoHomolognet, CONSIDERAAVO13MEDIA from Situacao T_T "
                                       "ORDER BY CodigoSit"});

// The twin lists the legal-report codes without showing them.
constexpr const char* kColunasOcultasConsulta[] = {"TIPOAFASTRAIS", "TIPOAFASTSEFIP", "TIPORETORNOSEFIP",
                                                   "TIPOAFASTHOMOLOGNET", "TIPORETORNOHOMOLOGNET"};

// The type as its number ("03" -> 3); -1 when it is none.
int NumeroDoTipo(std::string_view tipo) {
  int numero = 0;
  const char* fim = tipo.data() + tipo.size();
  if (tipo.empty() || std::from_chars(tipo.data(), fim, numero).ptr != fim) return -1;
  return numero;
}

int CodigoDaLinha(const TnClientDataSet& ds) {
  const TnField& codigo = ds.FieldByName("CODIGOSIT");
  return codigo.EhNulo() ? 0 : codigo.ComoInteger();
}

template <class E>
void PadraoSeVazio(TnField& campo, E membro) {
  if (campo.EhNulo()) campo.DefinirValor(TnValor(static_cast<std::int16_t>(TnEnum<E>::EnumToValue(membro))));
}

}  // namespace

int DiasAfastamentoPadrao(std::string_view tipoSit, int motivoAfastamento) {
  struct TnDias {
    std::string_view tipo;
    int motivo;
    int dias;
  };
  static constexpr TnDias kDias[] = {{"14", 17, 120}, {"14", 43, 60}, {"16", 0, 3},
                                     {"17", 0, 2},    {"18", 0, 5},   {"19", 0, 1}};
  for (const TnDias& d : kDias)
    if (d.tipo == tipoSit && d.motivo == motivoAfastamento) return d.dias;
  return 0;
}

// ---------------------------------------------------------------- field rules

// Choosing a type proposes its eSocial motive; the person may change it after.
void TnRuvDMSituacao::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  CriarAcaoImprimir(*this, kRelatorioSituacao);
}

void TnRuvDMSituacao::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || !IguaisSemCaixa(campo->Nome(), "TIPOSIT") || !nClientDataSet().EmEdicao()) return;
  const int tipo = NumeroDoTipo(campo->ComoString());
  const int motivo =
      tipo < 0 ? 0 : TnSingleton<TRuvESocialTabRelacaoSituacaoAfastamento>::GetInstance()->RetornarAfastamentoSituacao(tipo);
  nClientDataSet().FieldByName("AFASTAMENTOESOCIAL").DefinirValor(TnValor(static_cast<std::int16_t>(motivo)));
}

void TnRuvDMSituacao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  const auto configura = [&](std::string_view nome) -> TnField* {
    if (campo && !IguaisSemCaixa(campo->Nome(), nome)) return nullptr;
    return &ds.FieldByName(nome);
  };
  if (TnField* tipo = configura("TIPOSIT"); tipo && tipo->EhNulo()) {
    // Stored with two digits, as every reader compares it.
    const int valor = TnTipoSituacaoEnum::EnumToValue(TnTipoSituacao::ts01);
    tipo->DefinirValor(TnValor((valor < 10 ? "0" : "") + std::to_string(valor)));
  }
  if (TnField* f = configura("PERDEFERIAS")) PadraoSeVazio(*f, TnPeriodoFerias::pfMaisDe6Meses);
  if (TnField* f = configura("HORASMENSAL")) PadraoSeVazio(*f, TnHoraMensalista::hmDSR);
  if (TnField* f = configura("HORASHORISTA")) PadraoSeVazio(*f, TnHoraHorista::hhDSR);
}

void TnRuvDMSituacao::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (!nClientDataSet().EmEdicao()) return;
  if (IguaisSemCaixa(campo.Nome(), "TIPOSIT")) ChecarConfigurarCampo(campo);
  if (IguaisSemCaixa(campo.Nome(), "TIPOSIT") || IguaisSemCaixa(campo.Nome(), "AFASTAMENTOESOCIAL"))
    CalcularDiasAfastamento();
}

void TnRuvDMSituacao::CalcularDiasAfastamento() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& motivo = ds.FieldByName("AFASTAMENTOESOCIAL");
  const int dias = DiasAfastamentoPadrao(ds.FieldByName("TIPOSIT").ComoString(), motivo.EhNulo() ? 0 : motivo.ComoInteger());
  TnField& campo = ds.FieldByName("DIASAFASTAMENTO");
  if (campo.EhNulo() || campo.ComoInteger() != dias) campo.DefinirValor(TnValor(static_cast<std::int16_t>(dias)));
}

// ---------------------------------------------------------------- checks

void TnRuvDMSituacao::ValidarDado() {
  CalcularDiasAfastamento();  // never typed: a row read or imported gets it too
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (!Importacao() && ds.State() == TnDataSetState::dsInsert && CodigoDaLinha(ds) <= kUltimaSituacaoSistema)
    throw EnField("CODIGOSIT", kMsgCodigoSituacaoMaior20);
  GravarVersaoEvento();
}

void TnRuvDMSituacao::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  if (CodigoDaLinha(nClientDataSet()) <= kUltimaSituacaoSistema) throw std::runtime_error(kMsgExcluirSituacaoAte20);
}

void TnRuvDMSituacao::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSet::nClientDataSetAfterApplyUpdates();
  LiberarSingletonCursorSituacao();
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCSituacao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Descrição", "DESCRSIT");
}

void TnRuvDCSituacao::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  for (const char* coluna : kColunasOcultasConsulta)
    if (TnField* f = nClientDataSet().FindField(coluna)) f->Visible = false;
}

}  // namespace corvane

namespace nRuvDMSituacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMSituacao>(corvane::kFatosSituacao),
                                   fw::Classe<corvane::TnRuvDCSituacao>(corvane::kFatosConsultaSituacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSituacao_U
