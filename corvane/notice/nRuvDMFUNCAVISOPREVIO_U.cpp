#include "nRuvDMFUNCAVISOPREVIO_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nCalculoAvisoPrevio_U.h"
#include "nChecagensAvisoPrevio_U.h"
#include "nRuvDMAvisoPrevRescColet_U.h"
#include "nRuvExpressoesAvisoPrevio_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosFuncAvisoPrevio{
    .categoria = menu::kRescisoes,
    .caption = kCaptionFuncAvisoPrevio,
    .ordem = 10,
    .tabela = "FUNCAVISOPREVIO",
    .sql = "SELECT T.*, CAST(NULL AS DATE) AS DATAFINALAVWEB FROM FUNCAVISOPREVIO T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.SEQ",
    .indice = "CodigoEmpresa;CodigoFuncContr;Complementar;Seq",
    .areaTrabalho = kAreaTrabalhoRescisao};

constexpr const char* kLogModulo = "TnRuvDMFUNCAVISOPREVIO.";
void LogEvento(std::string_view passo) { AdicionarLogProcessosRescisao(std::string(kLogModulo) + std::string(passo)); }

bool Eh(const TnField& campo, std::string_view nome) { return IguaisSemCaixa(campo.Nome(), nome); }

// The notice's cancellation, by the notice's key.
constexpr const char* kSQLCancelamentoDoAviso = "FuncAvisoPrevioCancelamento";
constexpr const char* kTextoCancelamentoDoAviso =
    "SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, C.COMPLEMENTAR, C.SEQ, C.DATAAVPREVIO, C.DATACANC "
    "FROM FUNCAVISOPREVIOCANC C WHERE C.CODIGOEMPRESA = :CodigoEmpresa AND C.CODIGOFUNCCONTR = :CodigoFuncContr "
    "AND C.COMPLEMENTAR = :Complementar AND C.SEQ = :Seq";
// The next notice number of a contract's sequence.
constexpr const char* kSQLProximoSeqAviso = "FuncAvisoPrevioProximoSeq";
constexpr const char* kTextoProximoSeqAviso =
    "SELECT MAX(A.SEQ) FROM FUNCAVISOPREVIO A WHERE A.CODIGOEMPRESA = :CodigoEmpresa AND "
    "A.CODIGOFUNCCONTR = :CodigoFuncContr AND A.COMPLEMENTAR = :Complementar";

}  // namespace

// ---------------------------------------------------------------- rules without a module

const char* CartaAvisoDoCodigoSefip(const std::string& codigoSefip) {
  const std::string_view codigo = ApararEspacos(codigoSefip);
  return !codigo.empty() && std::string_view("H I1").find(codigo) != std::string_view::npos
             ? kRelatorioCartaAvisoEmpregador
             : kRelatorioCartaPedidoDemissao;
}

bool OferecerCartaAviso(const std::string& codigoSefip, bool reav1, bool reav2, bool inden1, bool inden2) {
  return ApararEspacos(codigoSefip) == "J" ? reav1 && reav2 : inden1 && inden2;
}

// ---------------------------------------------------------------- action and life cycle

TnRuvDMFUNCAVISOPREVIO::TnRuvDMFUNCAVISOPREVIO()
    : checagens_(std::make_unique<TnChecagensAvisoPrevio>(*this)),
      calculo_(std::make_unique<TnCalculoAvisoPrevio>(*this, *checagens_)) {}
TnRuvDMFUNCAVISOPREVIO::~TnRuvDMFUNCAVISOPREVIO() = default;

void TnRuvDMFUNCAVISOPREVIO::DataModuleCreate() {
  TnRuvDmRescisaoBase::DataModuleCreate();
  LogEvento("DataModuleCreate");
  FHeAvisoPrevio = true;
  // The notice's event is no longer recorded on the simplified layout.
  AoRecusarEvento = [] { throw EDatabaseError(kMsgAvisoLeiauteSimplificado); };
  // The first open ran before the hooks: its rows have no notice end yet.
  if (nClientDataSet().Active() && !nClientDataSet().IsEmpty()) nClientDataSet().Refresh();
}

void TnRuvDMFUNCAVISOPREVIO::ValidarDado() {
  AdicionarLogProcessosRescisao("TnRuvDMFUNCAVISOPREVIO.ValidarDado");
  TnRuvDmRescisaoBase::ValidarDado();
  TnChecagensAvisoPrevio& c = *checagens_;
  c.ValidarTipoAviso();
  c.ValidarDiasAvisoSindicato();
  c.ValidarPeriodosApuracao();
  c.DescartarDataAvisoSemUso();
  c.ValidarAdmissao();
  c.QuestionarEstabilidade();
  c.QuestionarDataBase();
  c.ValidarPeriodoDoAviso();
}

void TnRuvDMFUNCAVISOPREVIO::CalcularAvisoPrevio() { calculo_->Calcular(); }

void TnRuvDMFUNCAVISOPREVIO::DataModuleDestroy() {
  LogEvento("DataModuleDestroy");
  FCurCausaDemissao.reset();
  FcdsFuncAvisoPrevioCanc.reset();
  FStatusEsocial.reset();
  FSincronizaKivRescisao.reset();
  // The use of the lookup twin the batch label took.
  if (dcFuncAvPrev_) DestruirDM(std::exchange(dcFuncAvPrev_, nullptr));
  TnRuvDmRescisaoBase::DataModuleDestroy();
}

// The end of the notice beside its days taken back, outside the web build
// (which shows DATAFINALAVWEB, computed by its expression).
void TnRuvDMFUNCAVISOPREVIO::AntesConfigurar() {
  TnRuvDmRescisaoBase::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  if (!EhWebBuild() && !ds.FindField(kCampoDataFinalAviso))
    ds.AdicionarCampo(kCampoDataFinalAviso, {TnTipoCampo::Date, 0}, TnFieldKind::fkInternalCalc).ReadOnly = true;
}

void TnRuvDMFUNCAVISOPREVIO::nClientDataSetCalcFields() {
  TnRuvDmRescisaoBase::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField(kCampoDataFinalAviso)) return;
  const auto valor = [&ds](const char* c) { return ds.FieldByName(c).Valor(); };
  const int dias = InteiroOuZero(valor("DIASAVINDEN")) + InteiroOuZero(valor("DIASAVISOTRAB")) +
                   InteiroOuZero(valor("DIASAVREAV"));
  const bool contaDoDia = !valor("INICIOCONTAGEM").EhNulo() && valor("INICIOCONTAGEM").ComoString() == "1";
  const TnData fim = DataFinalAviso(DataOuVazia(valor("DATAAVPREVIO")), dias, contaDoDia);
  ds.FieldByName(kCampoDataFinalAviso).DefinirValor(fim.EhZero() ? TnValor() : TnValor(fim));
}

// ---------------------------------------------------------------- the form

void TnRuvDMFUNCAVISOPREVIO::DepoisConfigurar() {
  LogEvento("DepoisConfigurar");
  ConfigurarExpressoesWebAvisoPrevio(*this);
  TnRuvDmRescisaoBase::DepoisConfigurar();
  if (Individual()) {
    GetDefinicao("SEQ").SetVisible(true);
  } else {
    GetDefinicao("SEQ").SetVisible(false);
    EdVisibleField("SEQ", false);
  }
  GetDefinicao("COMPLEMENTAR").SetVisible(false);
  EdVisibleField("COMPLEMENTAR", false);
  if (nClientDataSet().FindField(kCampoDataFinalAviso)) GetDefinicao(kCampoDataFinalAviso).SetDisplayLabel(kCaptionDataFinalAviso);
  if (!FStatusEsocial) FStatusEsocial = std::make_unique<TneSocialLabelStatus>(*this, "AVISOPREVIO");
  if (!EhWebBuild() && !SemForm()) CriarAcaoCalculo();
  ConfigurarCampo(nullptr);
  AtualizarTextoLote();
}

void TnRuvDMFUNCAVISOPREVIO::CriarAcaoCalculo() {
  if (FActionCalculoRescisao) return;
  FActionCalculoRescisao = &CriarToolButton(ActionsDataSet(), kActCalcularAvisoPrevio, kCaptionCalcularAvisoPrevio,
                                            {.imageIndex = 48, .shortCut = "F9", .onExecute = [this](TnAction&) {
                                               CalcularAvisoPrevio();
                                             }});
  FActionCalculoRescisao->SetCriarHTTP(true).SetSemMenu(true);
  FActionCalculoRescisao->EmprestarDireitoDe(std::string("act") + kClasseFuncAvisoPrevio);
}

void TnRuvDMFUNCAVISOPREVIO::ConfigurarCampo(TnField* campo) {
  TnRuvDmRescisaoBase::ConfigurarCampo(campo);
  if (Importacao() || SemForm()) return;
  if (!TemLinha() || Nulo("CODIGOFUNCCONTR")) {
    DesabilitaAcao();
  } else {
    if (NaoEhColetivo()) EdEnabledField("FGTSMESANT", true);
    ControleHomologacao(campo);
    AtualizaDataFinalAvPrev();
    HabilitaAcao();
  }
  AtualizarLabelCancelamento();
}

void TnRuvDMFUNCAVISOPREVIO::HabilitaAcao() {
  if (Editando() || !FActionCalculoRescisao) return;
  FActionCalculoRescisao->SetEnabled(true);
}

void TnRuvDMFUNCAVISOPREVIO::DesabilitaAcao() {
  if (FActionCalculoRescisao) FActionCalculoRescisao->SetEnabled(false);
}

void TnRuvDMFUNCAVISOPREVIO::Refresh() {
  TnRuvDmRescisaoBase::Refresh();
  ConfigurarCampo(nullptr);
  AtualizarTextoLote();
}

// ---------------------------------------------------------------- labels

// "Lote: " and the batch, beside the contract, while the worker is in one.
void TnRuvDMFUNCAVISOPREVIO::ConfigurarLabelColetivo() { AtualizarTextoLote(); }

void TnRuvDMFUNCAVISOPREVIO::AtualizarTextoLote() {
  if (SemForm() || !Individual()) return;
  const std::string lote = LoteColetivoDoFuncionario();
  textoLabelColetivo_ = lote.empty() ? std::string() : kRotuloLote + lote + " ";
  DefinirTextoStatus(*this, kStatusLoteAviso, "CODIGOFUNCCONTR", textoLabelColetivo_);
}

// The twin is opened once, through the registry, and searched by contract.
std::string TnRuvDMFUNCAVISOPREVIO::LoteColetivoDoFuncionario() {
  if (!TemLinha() || Nulo("CODIGOFUNCCONTR")) return {};
  if (!dcFuncAvPrev_) dcFuncAvPrev_ = dynamic_cast<TnDMClientDataSet*>(&PrepararDM("TnRuvDCFuncAvisoPrevio"));
  if (!dcFuncAvPrev_) return {};
  TnClientDataSet& twin = dcFuncAvPrev_->nClientDataSet();
  if (!twin.Active()) return {};
  std::string lote;
  if (twin.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {TnValor(Int("CODIGOEMPRESA")), TnValor(Int("CODIGOFUNCCONTR"))})) {
    const TnField& f = twin.FieldByName("LOTEAVPREVRESCCOLET");
    if (!f.EhNulo()) lote = f.ComoString();
  }
  return lote;
}

std::string TnRuvDMFUNCAVISOPREVIO::TextoCancelamento() {
  if (!TemLinha() || Nulo("CODIGOFUNCCONTR") || Nulo("SEQ")) return {};
  FcdsFuncAvisoPrevioCanc = ExecutarSQL(kSQLCancelamentoDoAviso, {{"CodigoEmpresa", Int("CODIGOEMPRESA")},
                                                                 {"CodigoFuncContr", Int("CODIGOFUNCCONTR")},
                                                                 {"Complementar", Nulo("COMPLEMENTAR") ? 1 : Int("COMPLEMENTAR")},
                                                                 {"Seq", Int("SEQ")}});
  if (FcdsFuncAvisoPrevioCanc->IsEmpty() || FcdsFuncAvisoPrevioCanc->FieldByName("DATACANC").EhNulo()) return {};
  return kRotuloCancelado + FcdsFuncAvisoPrevioCanc->FieldByName("DATACANC").ComoData().ParaTextoBR() + "  ";
}

void TnRuvDMFUNCAVISOPREVIO::AtualizarLabelCancelamento() {
  if (SemForm()) return;
  DefinirTextoStatus(*this, kStatusCancelamentoAviso, "SEQ", TextoCancelamento(), TnCorStatus::Vermelho);
}

// ---------------------------------------------------------------- values

void TnRuvDMFUNCAVISOPREVIO::ConfigurarAutoValor(TnField* campo) {
  TnRuvDmRescisaoBase::ConfigurarAutoValor(campo);
  if (!Editando()) return;
  if (Nulo("COMPLEMENTAR")) SetInt("COMPLEMENTAR", 1);
  if (Nulo("TIPOAVISOPREVIO")) SetInt("TIPOAVISOPREVIO", 1);
  NumerarSequencia();
  MarcarPagamentoRevisado();
  F("ENVIOUAVISOPREVIOESOCIAL")
      .DefinirValor(TnValor(std::string(AvisoPrevioEnviadoESocial(Data("DATAAVPREVIO"), Texto("INICIOCONTAGEM"), TnData::Hoje()) ? "1" : "0")));
}

// A new notice's sequence counts the contract's notices: the framework's
// proposal at the new row, made before the contract is known, counts the
// company's, so it is dropped until the contract is there.
void TnRuvDMFUNCAVISOPREVIO::nClientDataSetNewRecord() {
  TnRuvDmRescisaoBase::nClientDataSetNewRecord();
  if (Nulo("CODIGOFUNCCONTR")) F("SEQ").Clear();
}

void TnRuvDMFUNCAVISOPREVIO::NumerarSequencia() {
  if (!Inserindo() || !Nulo("SEQ") || Nulo("CODIGOFUNCCONTR")) return;
  auto ultimo = ExecutarSQL(kSQLProximoSeqAviso, {{"CodigoEmpresa", Int("CODIGOEMPRESA")},
                                                  {"CodigoFuncContr", Int("CODIGOFUNCCONTR")},
                                                  {"Complementar", Int("COMPLEMENTAR")}});
  SetInt("SEQ", (ultimo->IsEmpty() ? 0 : InteiroOuZero(ultimo->Fields(0).Valor())) + 1);
}

// A payment date other than the suggested one was revised by the person.
void TnRuvDMFUNCAVISOPREVIO::MarcarPagamentoRevisado() {
  if (!Editando()) return;
  F("DATAPAGTOREVISADO").DefinirValor(TnValor(std::string(Data("DATAPGTORESC") != DataPagtoRescSugerida() ? "1" : "0")));
}

// ---------------------------------------------------------------- reports

TnParametros TnRuvDMFUNCAVISOPREVIO::PegarParamRelatorios(const std::string& relatorio) {
  TnParametros p = TnRuvDmRescisaoBase::PegarParamRelatorios(relatorio);
  const std::string nome = EmMaiusculas(relatorio);
  const auto contem = [&nome](const char* r) { return nome.find(EmMaiusculas(r)) != std::string::npos; };
  if (contem(kRelatorioCartaAvisoEmpregador) || contem("nruvRRAvisoPrevioCAviPrev"))
    p.Adicionar("pCodigoFuncContr", Texto("CODIGOFUNCCONTR"));
  else if (contem("nruvRRAvisoPrevioCadastro"))
    p.Adicionar("pCodigoEmpresa", Texto("CODIGOEMPRESA"));
  else if (contem(kRelatorioCartaPedidoDemissao) || contem("nruvRRPedidoDemCAviPrev"))
    p.Adicionar("pCodigoFuncContr", Texto("CODIGOFUNCCONTR"));
  return p;
}

std::vector<std::string> TnRuvDMFUNCAVISOPREVIO::PegarParamRelatoriosLimpar(const std::string& relatorio) {
  const std::string nome = EmMaiusculas(relatorio);
  for (const char* carta : {kRelatorioCartaAvisoEmpregador, "nruvRRAvisoPrevioCAviPrev", kRelatorioCartaPedidoDemissao,
                            "nruvRRPedidoDemCAviPrev"})
    if (nome.find(EmMaiusculas(carta)) != std::string::npos) return SepararLista(kParamsLimparCartaAviso);
  return {"pLote"};
}

// ---------------------------------------------------------------- eSocial

// S-2250 is recorded only before the simplified layout.
bool TnRuvDMFUNCAVISOPREVIO::EventoHabilitado(int codigoEmpresa) {
  return TnRuvDmRescisaoBase::EventoHabilitado(codigoEmpresa) && !TneSocialUtil::EhLeiauteSimplicado01_00_00(codigoEmpresa);
}

void TnRuvDMFUNCAVISOPREVIO::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  LogEvento("nDataSetProviderBeforeUpdateRecord");
  TnRuvDmRescisaoBase::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  TAlteracaoRetificacao::GravarTipoAlteracaoNaoPeriodicos(delta, NomeClasse());
}

// ---------------------------------------------------------------- dataset events

void TnRuvDMFUNCAVISOPREVIO::nClientDataSetAfterOpen() {
  TnRuvDmRescisaoBase::nClientDataSetAfterOpen();
  AtualizarTextoLote();
  AtualizarLabelCancelamento();
}

void TnRuvDMFUNCAVISOPREVIO::nClientDataSetAfterScroll() {
  TnRuvDmRescisaoBase::nClientDataSetAfterScroll();
  AtualizarTextoLote();
  AtualizarLabelCancelamento();
}

void TnRuvDMFUNCAVISOPREVIO::nClientDataSetAfterEdit() {
  TnRuvDmRescisaoBase::nClientDataSetAfterEdit();
  DesabilitaAcao();
}

void TnRuvDMFUNCAVISOPREVIO::nClientDataSetBeforePost() {
  LogEvento("nClientDataSetBeforePost");
  TnRuvDmRescisaoBase::nClientDataSetBeforePost();
  NumerarSequencia();
  DefinirSincronizacaoKIV();
  if (Individual() && checagens_->PossuiRescisaoCadastrada()) throw EnField("CODIGOFUNCCONTR", kMsgAvisoComRescisaoAlterar);
}

void TnRuvDMFUNCAVISOPREVIO::nClientDataSetAfterPost() {
  LogEvento("nClientDataSetAfterPost");
  TnRuvDmRescisaoBase::nClientDataSetAfterPost();
  if (FEhParaSincronizarKivRescisao) AdicionarSincronizacaoKIV();
  // The post only queues the row: the notice becomes a termination once it
  // is stored (Gravar). The collective template's post runs neither.
  calcularAposGravar_ = !EhWebBuild() && FActionCalculoRescisao && FColetivo != TnTipoColetivo::tnColetivo;
}

// A row posted before (the post queues it) is calculated by the save that stores it.
void TnRuvDMFUNCAVISOPREVIO::Gravar() {
  TnRuvDmRescisaoBase::Gravar();
  // Sent once the save really commits; the batch leaves the module in every case.
  if (SincronizarKivAoConfirmar(std::move(FSincronizaKivRescisao))) FEhParaSincronizarKivRescisao = false;
  if (std::exchange(calcularAposGravar_, false) && FActionCalculoRescisao && FActionCalculoRescisao->Enabled())
    FActionCalculoRescisao->Execute();
}

void TnRuvDMFUNCAVISOPREVIO::nClientDataSetBeforeDelete() {
  LogEvento("nClientDataSetBeforeDelete");
  TnRuvDmRescisaoBase::nClientDataSetBeforeDelete();
  checagens_->RecusarSeNoLote();
  if (checagens_->PossuiRescisaoCadastrada()) throw EDatabaseError(kMsgAvisoComRescisaoExcluir);
}

void TnRuvDMFUNCAVISOPREVIO::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDmRescisaoBase::nClientDataSetDefIntExit(campo);
  if (Eh(campo, "CODIGOFUNCCONTR")) {
    NumerarSequencia();
    SairDoContrato();
  } else if (Eh(campo, "DATAAVPREVIO")) {
    checagens_->QuestionarEstabilidade();
  } else if (Eh(campo, "DATARESC") || Eh(campo, "DIASAVINDEN")) {
    checagens_->QuestionarDataBase();
  } else if (Eh(campo, "DATAPGTORESC")) {
    MarcarPagamentoRevisado();
  } else if (Eh(campo, "CODIGOCAUSA") || Eh(campo, "QUARENTENAREMUNERADA")) {
    ChecarConfigurarCampo(campo);
  }
}

void TnRuvDMFUNCAVISOPREVIO::SairDoContrato() {
  if (Editando() && !Nulo("CODIGOFUNCCONTR") && checagens_->PossuiRescisaoCadastrada())
    throw EnField("CODIGOFUNCCONTR", kMsgAvisoComRescisao);
}

// ---------------------------------------------------------------- companion portal

// A new notice, or one whose company, contract or dates changed, goes to the
// portal when one is configured; an import never does.
void TnRuvDMFUNCAVISOPREVIO::DefinirSincronizacaoKIV() {
  FEhParaSincronizarKivRescisao = false;
  FSincronizaKivRescisao.reset();
  if (Importacao() || FColetivo == TnTipoColetivo::tnColetivo) return;
  if (RescisaoMudouParaKiv(nClientDataSet())) FEhParaSincronizarKivRescisao = payroll::TemConfigNaoVanta();
}

void TnRuvDMFUNCAVISOPREVIO::AdicionarSincronizacaoKIV() {
  if (!FSincronizaKivRescisao) FSincronizaKivRescisao = NovoLoteKivRescisao();
  if (!FSincronizaKivRescisao) return;
  FSincronizaKivRescisao->Add(RescisaoKivDoModulo(*this));
}

}  // namespace corvane

namespace nRuvDMFUNCAVISOPREVIO_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLCancelamentoDoAviso, corvane::kTextoCancelamentoDoAviso},
                                             {corvane::kSQLProximoSeqAviso, corvane::kTextoProximoSeqAviso}}},
                                   fw::Classe<corvane::TnRuvDMFUNCAVISOPREVIO>(corvane::kFatosFuncAvisoPrevio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFUNCAVISOPREVIO_U
