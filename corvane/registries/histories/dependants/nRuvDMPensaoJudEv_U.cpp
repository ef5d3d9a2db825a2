#include "nRuvDMPensaoJudEv_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMDependente_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kClassePensaoJud = "TnRuvDMPensaoJud";

// DATAEMISSAO is the day the list is read, never written.
#define SQL_PENSAOJUDEV(kind)                                                                                   \
  "SELECT T.*, CURRENT_DATE AS DATAEMISSAO FROM PENSAOJUDEV T WHERE T.DESCONTAR = " #kind                       \
  " ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOBENEF, T.DESCONTAR, T.SEQ"

constexpr TnFatosClasse FatosPagina(std::string_view caption, std::string_view sql) {
  return {.categoria = menu::kFuncionariosCadastros,
          .caption = caption,
          .direito = TnDireitoClasse::EmprestadoDe,
          .direitoDe = kClassePensaoJud,
          .web = false,
          .tabela = "PENSAOJUDEV",
          .sql = sql,
          .criarMenu = false};
}
constexpr TnFatosClasse kFatosNormal = FatosPagina("Eventos da Pensão Judicial - Normal", SQL_PENSAOJUDEV(1));
constexpr TnFatosClasse kFatosFerias = FatosPagina("Eventos da Pensão Judicial - Férias", SQL_PENSAOJUDEV(2));
constexpr TnFatosClasse kFatos13Sal = FatosPagina("Eventos da Pensão Judicial - 13º Salário", SQL_PENSAOJUDEV(3));
constexpr TnFatosClasse kFatosFeriasRecisao =
    FatosPagina("Eventos da Pensão Judicial - Férias Recisão", SQL_PENSAOJUDEV(4));
constexpr TnFatosClasse kFatosPLR = FatosPagina("Eventos da Pensão Judicial - PLR", SQL_PENSAOJUDEV(5));
constexpr TnFatosClasse kFatosAdtoSal = FatosPagina("Eventos da Pensão Judicial - Adto. Salarial", SQL_PENSAOJUDEV(6));
constexpr TnFatosClasse kFatosAbonoSal =
    FatosPagina("Eventos da Pensão Judicial - Abono Salarial", SQL_PENSAOJUDEV(7));
#undef SQL_PENSAOJUDEV

constexpr TnFatosClasse kFatosConsultaPensaoJudEv{
    .categoria = menu::kConsultaFuncionariosCadastros,
    .caption = "Pensão Judicial Eventos",
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "PENSAOJUDEV",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOBENEF, T.DESCONTAR, T.SEQ, T.SINALEVENTO, "
           "T.CODIGOEVENTO FROM PENSAOJUDEV T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOBENEF, "
           "T.DESCONTAR, T.SEQ",
    .criarMenu = false};

}  // namespace

bool EhEstruturaIRRF(const std::string& estrutura) {
  return estrutura == "96.01.03" || estrutura == "96.01.04" || estrutura == "96.01.05" ||
         estrutura.starts_with("98.03");
}

std::string TnRuvDMPensaoJudEvBase::PegarVerificaSelecao() const { return kSelecaoDependentes; }

void TnRuvDMPensaoJudEvBase::DataModuleCreate() {
  TnRuvDMOrdemEventosPensao::DataModuleCreate();
  if (TnField* emissao = nClientDataSet().FindField("DATAEMISSAO")) {
    emissao->ProviderFlags.inUpdate = false;
    emissao->ProviderFlags.inWhere = false;
  }
}

void TnRuvDMPensaoJudEvBase::DepoisConfigurar() {
  TnRuvDMOrdemEventosPensao::DepoisConfigurar();
  if (nClientDataSet().FindField("DATAEMISSAO")) EdVisibleField("DATAEMISSAO", false);
  duplicar_ = &CriarToolButton(ActionsDataSet(), "DuplicarEventos", "Duplicar Eventos com base em outro funcionário",
                               {.imageIndex = 124, .shortCut = "F8", .onExecute = [this](TnAction&) {
                                  DuplicarEventos();
                                }});
  AtualizarAcoesModulo();
  CorrigirDisplayLabel("DESCONTAR");
  CriarAcaoImprimir(*this, "nruvRRPensaoJudEv");
}

// Only an empty list is copied into.
void TnRuvDMPensaoJudEvBase::AtualizarAcoesModulo() {
  TnRuvDMOrdemEventosPensao::AtualizarAcoesModulo();
  const TnClientDataSet& ds = nClientDataSet();
  if (duplicar_) duplicar_->SetEnabled(!ds.Active() || ds.IsEmpty());
}

void TnRuvDMPensaoJudEvBase::nClientDataSetAfterScroll() {
  TnRuvDMOrdemEventosPensao::nClientDataSetAfterScroll();
  AtualizarAcoesModulo();
}

// The alimony's own duplication: its row gives the destination.
void TnRuvDMPensaoJudEvBase::DuplicarEventos() {
  TnDMClientDataSet* mestre = DmMaster();
  TnAction* acao = mestre ? mestre->ActionsDataSet().FindAction("actDuplicarPensao") : nullptr;
  if (!acao) throw EAction("Não há registro para executar o processo.");
  acao->Execute();
}

void TnRuvDMPensaoJudEvBase::nClientDataSetNewRecord() {
  TnRuvDMOrdemEventosPensao::nClientDataSetNewRecord();
  nClientDataSet().FieldByName("DESCONTAR").DefinirValor(static_cast<std::int16_t>(Descontar()));
}

void TnRuvDMPensaoJudEvBase::nClientDataSetAfterInsert() {
  TnRuvDMOrdemEventosPensao::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("SINALEVENTO").DefinirValor(static_cast<std::int16_t>(1));
}

// The item's structure code, empty when the item is not known.
std::string TnRuvDMPensaoJudEvBase::Estrutura() {
  const TnValores achado = EdFindValueDataSetLookup("CODIGOEVENTO", "CODIGOESTRUT");
  if (achado.empty() || achado.front().EhNulo()) return {};
  return std::string(ApararEspacos(achado.front().ComoString()));
}

void TnRuvDMPensaoJudEvBase::ValidarDado() {
  TnRuvDMOrdemEventosPensao::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOBENEF")) <= 0) throw EnField("CODIGOBENEF", "Código do Beneficiado Inválido!");
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) <= 0) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  const int evento = InteiroOuZero(ds.FieldByName("CODIGOEVENTO"));
  if (evento <= 0) throw EnField("CODIGOEVENTO", kMsgEventoInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) <= 0) throw EnField("CODIGOFUNCCONTR", kMsgContratoInvalido);
  const int descontar = InteiroOuZero(ds.FieldByName("DESCONTAR"));
  if (descontar < 1 || descontar > 7) throw EnField("DESCONTAR", kMsgDescontarInvalido);
  if (InteiroOuZero(ds.FieldByName("SEQ")) <= 0) throw EnField("SEQ", kMsgSeqInvalida);
  const int sinal = InteiroOuZero(ds.FieldByName("SINALEVENTO"));
  if (sinal != 1 && sinal != -1) throw EnField("SINALEVENTO", kMsgSinalInvalido);
  const bool plr = Estrutura() == kEstruturaPLR;
  if (descontar == kDescontarPLR && !plr) throw EnField("DESCONTAR", kMsgSomentePLR);
  if (descontar != kDescontarPLR && plr) throw EnField("DESCONTAR", kMsgPLRSomenteLucros);
  TnDMClientDataSet* mestre = DmMaster();
  const TnField* descontaIRRF = mestre ? mestre->nClientDataSet().FindField("DESCONTAIRRF") : nullptr;
  if (descontaIRRF && !descontaIRRF->EhNulo() && ApararEspacos(descontaIRRF->ComoString()) == "3" &&
      payroll::EhEventoSistema(evento))
    throw EnField("CODIGOEVENTO", kMsgTotalizadorPensao);
}

void TnRuvDMPensaoJudEvBase::nClientDataSetBeforePost() {
  TnRuvDMOrdemEventosPensao::nClientDataSetBeforePost();
  if (EhEstruturaIRRF(Estrutura())) throw std::runtime_error(kMsgIRRFNaBasePensao);
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  if (ds.State() == TnDataSetState::dsInsert || !(evento.Valor() == evento.OldValue())) MarcarOrdemEventos();
}

// The alimony's deletion takes every item of its beneficiary (the alimony's
// provider deletes them first): a row of this page already gone is no error.
void TnRuvDMPensaoJudEvBase::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                 bool& aplicado) {
  TnRuvDMOrdemEventosPensao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete || aplicado) return;
  ExecutarSQLDireto(
      "DELETE FROM PENSAOJUDEV WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
      "CODIGOBENEF = :CODIGOBENEF AND DESCONTAR = :DESCONTAR AND SEQ = :SEQ",
      {{"CODIGOEMPRESA", PegarValorDelta(delta, "CODIGOEMPRESA")},
       {"CODIGOFUNCCONTR", PegarValorDelta(delta, "CODIGOFUNCCONTR")},
       {"CODIGOBENEF", PegarValorDelta(delta, "CODIGOBENEF")},
       {"DESCONTAR", PegarValorDelta(delta, "DESCONTAR")},
       {"SEQ", PegarValorDelta(delta, "SEQ")}});
  aplicado = true;
}

std::string TnRuvDCPensaoJudEv::PegarVerificaSelecao() const { return kSelecaoDependentes; }

void TnRuvDCPensaoJudEv::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  CorrigirDisplayLabel("DESCONTAR");
}

}  // namespace corvane

namespace nRuvDMPensaoJudEv_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMPensaoJudEv>(corvane::kFatosNormal),
                                   fw::Classe<corvane::TnRuvDMPensaoJudEvFerias>(corvane::kFatosFerias),
                                   fw::Classe<corvane::TnRuvDMPensaoJudEv13Sal>(corvane::kFatos13Sal),
                                   fw::Classe<corvane::TnRuvDMPensaoJudEvFeriasRecisao>(corvane::kFatosFeriasRecisao),
                                   fw::Classe<corvane::TnRuvDMPensaoJudEvPLR>(corvane::kFatosPLR),
                                   fw::Classe<corvane::TnRuvDMPensaoJudEvAdtoSal>(corvane::kFatosAdtoSal),
                                   fw::Classe<corvane::TnRuvDMPensaoJudEvAbonoSal>(corvane::kFatosAbonoSal),
                                   fw::Classe<corvane::TnRuvDCPensaoJudEv>(corvane::kFatosConsultaPensaoJudEv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPensaoJudEv_U
