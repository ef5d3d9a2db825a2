#include "nRuvDMReciboFerias_U.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nConsultaModal_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nLogDB_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPaginasCampos_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorJSON_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nFuncoesFerias_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "platform/payroll/engine/nPedidoReciboFerias_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/engine/nUtilCalculo_U.h"
#include "platform/report/nRelatorioDocumento_U.h"

#include "nDatasDesconsiderarRecibo_U.h"
#include "nEfeitosReciboFerias_U.h"
#include "nRegrasReciboFerias_U.h"
#include "nRuvExpressoesHelper_U.h"
#include "nRuvRRReciboFerias_U.h"
#include "nSQLFeriasMultiplosPagamentos_U.h"
#include "nValidacaoReciboFerias_U.h"
#include "nValidacoesReciboFerias_U.h"

namespace corvane {

using namespace fw;
using json = nlohmann::json;

namespace {

// Row 1 the key block, then the two columns of row 2 (the form shows the
// fields in the statement's order).
constexpr TnFatosClasse kFatosReciboFerias{
    .categoria = menu::kDireitoFerias,
    .caption = kCaptionReciboFerias,
    .ordem = 20,
    .tabela = "RECIBOFERIAS",
    .sql = "SELECT T.* FROM RECIBOFERIAS T WHERE T.TIPORECIBO IN (1, 2) "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS",
    .shortCut = kAtalhoReciboFerias,
    .areaTrabalho = kAreaTrabalhoFeriasRecibo};

constexpr const char* kSQLReciboFeriasEventos = "ReciboFeriasPossuiEventos";
constexpr const char* kTextoReciboFeriasEventos =
    "SELECT COUNT(*) AS QTDE FROM FERIASEVENTO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL AND DATAINICIALFERIAS = :DATAINICIALFERIAS AND "
    "SEQRECIBOFERIAS = :SEQRECIBOFERIAS";
constexpr const char* kSQLRecibosParcelados = "ReciboFeriasParcelados";
constexpr const char* kTextoRecibosParcelados =
    "select RF.CodigoEmpresa, RF.CodigoFuncContr, RF.DataInicial, RF.DataInicialFerias, RF.DataPgto, "
    "RF.SeqReciboFerias from ReciboFerias RF where RF.CodigoEmpresa = :pCodigoEmpresa and RF.CodigoFuncContr = "
    ":pCodigoFuncContr and RF.DataInicial = :pDataInicial and RF.DataInicialFerias = :DataInicialFerias and "
    "RF.seqreciboferias > 1 and Coalesce(RF.PERCENTUALRECIBOFERIAS, 0) > 0 order by RF.SeqReciboFerias";
constexpr const char* kTextoExcluirIRRFRecibo =
    "DELETE FROM IRRFFOLHA WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "DATAINICIAL = :DATAINICIAL AND DATAINICIALFERIAS = :DATAINICIALFERIAS AND SEQRECIBOFERIAS = "
    ":SEQRECIBOFERIAS";

// The receipt's income-tax details (the eSocial IRRF incidences its save wrote).
constexpr const char* kTextoExcluirDetalhesIRRFRecibo =
    "DELETE FROM RECIBOFERIASIRRF WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "DATAINICIAL = :DATAINICIAL AND DATAINICIALFERIAS = :DATAINICIALFERIAS AND SEQRECIBOFERIAS = "
    ":SEQRECIBOFERIAS";

constexpr const char* kExprReciboNormal = "IGUAL(TIPORECIBO,1)";
constexpr const char* kChaves[] = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS",
                                   "SEQRECIBOFERIAS"};

std::string TextoDeDMReciboFerias(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoString(); }
TnDecimal DecimalDeReciboFerias(const TnField& f) { return f.EhNulo() ? TnDecimal::DeUnidades(0, 2) : f.ComoDecimal(); }

// The five key values of the current row, as bound parameters.
TnParametros ParametrosChave(const TnClientDataSet& ds) {
  TnParametros p;
  for (const char* c : kChaves) p.Adicionar(c, ds.FieldByName(c).Valor());
  return p;
}

TnParametros ParametrosChave(const TnDelta& delta) {
  TnParametros p;
  for (const char* c : kChaves) p.Adicionar(c, PegarValorDelta(delta, c));
  return p;
}

}  // namespace


// ---------------------------------------------------------------- menu

// ---------------------------------------------------------------- life cycle

TnRuvDMReciboFerias::TnRuvDMReciboFerias() = default;
TnRuvDMReciboFerias::~TnRuvDMReciboFerias() = default;

void TnRuvDMReciboFerias::DataModuleCreate() {
  TnRuvDMReciboFeriasBase::DataModuleCreate();
  regras_ = std::make_unique<TnRegrasReciboFerias>(*this);
  validacoes_ = std::make_unique<TnValidacoesReciboFerias>(*this);
  datasDesconsiderar_ = std::make_unique<TnDatasDesconsiderarRecibo>(*this);
  validacao_ = std::make_unique<TnValidacaoReciboFerias>(*this, *validacoes_, *regras_);
  efeitos_ = std::make_unique<TnEfeitosReciboFerias>(*this);
  validacao_->Ganchos.datasDesconsiderar = [this] { return datasDesconsiderar_->ListaDatasDesconsiderar(); };
  validacao_->Ganchos.importarDatasProgramacao = [this](TnData inicio, TnData fim) {
    ImportarDatasDesconsiderarProgramacao(inicio, fim);
  };
  validacao_->Ganchos.atualizarDatasDesconsiderar = [this] { datasDesconsiderar_->AtualizarDatasDesconsiderar(); };
  validacao_->Ganchos.exibirAviso = [this](const std::string& texto) { ExibirAviso(texto); };
  regras_->SetExibirAviso([this](const std::string& texto) { ExibirAviso(texto); });
  regras_->SetHabilitarAcoes([this] { HabilitarAcoesCalculo(); });
  regras_->SetValidarSaldo([this] { return validacoes_->ValidarSaldoDiasFerias(); });
  regras_->SetGradeDatasDesconsiderar(
      {.ler = [this] { return datasDesconsiderar_->ListaDatasDesconsiderar(); },
       .gravar = [this](const std::vector<TnData>& datas) { datasDesconsiderar_->DefinirDatasDesconsiderar(datas); }});
  validacoes_->TemParcelas = [this] { return !CarregarRecibosParcelados().IsEmpty(); };
  // The dates to disregard (row 3 of the form), the pay items (row 4) and
  // the pay items typed for the receipt (opened by "Movimento"), each when
  // its class is installed here.
  if (nFindClass(kClasseDiasDescon))
    AddInfoDetalhe({.classe = kClasseDiasDescon, .camposMestre = kChaveReciboFerias, .camposDetalhe = kChaveReciboFerias,
                    .nome = {}, .titulo = "Dias a Desconsiderar"});
  if (nFindClass(kClasseFeriasEvento))
    AddInfoDetalhe({.classe = kClasseFeriasEvento, .camposMestre = kChaveReciboFerias,
                    .camposDetalhe = kChaveReciboFerias, .nome = {}, .titulo = "Eventos de Férias"});
  if (nFindClass(kClasseFeriasMovim))
    AddInfoDetalhe({.classe = kClasseFeriasMovim, .camposMestre = kChaveReciboFerias,
                    .camposDetalhe = kChaveReciboFerias, .nome = {}, .titulo = "Movimento de Férias"});
  GetDefinicao("VALORSAL").SetDisplayLabel("Salário Contratual");
  nClientDataSet().FieldByName("VALORSAL").DisplayLabel = "Salário Contratual";
  CriarAcoes();
  // The row's notice and receipt, printed from the row (on every face).
  CriarActAbrirProcesso(*this, {.nome = kActImprimirReciboFerias,
                                .caption = report::kCaptionImprimirDocumento,
                                .classeProcesso = kRelatorioReciboFerias,
                                .camposOrigem = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIALFERIAS;SEQRECIBOFERIAS",
                                .parametrosDestino = std::string(report::documento::kCodigoEmpresa) + ";" +
                                                     report::documento::kContratos + ";" + reciboFerias::kInicioFerias +
                                                     ";" + reciboFerias::kSeqRecibo});
  FControleMemCalc = std::make_unique<TnControleMemCalc>(*this, "USAMEMCALC");
  ConfigurarExpressoesWeb();
  // The first open ran before the expression: its rows show the salary now.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
  if (!Importacao() && nClientDataSet().Active() && !nClientDataSet().IsEmpty()) {
    regras_->ConfigurarCampo(nullptr);
    MostrarResumo();
  }
}

void TnRuvDMReciboFerias::DataModuleDestroy() {
  FSincronizaKivFerias.reset();
  FCalculoNormal.reset();
  FControleMemCalc.reset();
  DestruirSQL(FCursorReciboFeriasParcelado);
  DestruirSQL(FCurAfastamento);
  TnRuvDMReciboFeriasBase::DataModuleDestroy();
}

void TnRuvDMReciboFerias::Refresh() {
  TnRuvDMReciboFeriasBase::Refresh();
  AtualizarEventosAreaTrabalho();
}

// The contractual salary beside the fields, from its registered function.
void TnRuvDMReciboFerias::AntesConfigurar() {
  TnRuvDMReciboFeriasBase::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField("VALORSAL"))
    ds.AdicionarCampo("VALORSAL", {TnTipoCampo::FMTBCD, 0, 18, 2}, TnFieldKind::fkInternalCalc);
}

// The contractual salary in force at the vacation's start: what the
// registered function PEGARSALARIOCONTRATUAL answers for the row.
void TnRuvDMReciboFerias::nClientDataSetCalcFields() {
  TnRuvDMReciboFeriasBase::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  TnField* sal = ds.FindField("VALORSAL");
  if (!sal) return;
  const TnData inicio = DataOuVazia(ds.FieldByName("DATAINICIALFERIAS"));
  const int contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"));
  if (inicio.EhZero() || contrato == 0) {
    sal->DefinirValor(TnDecimal::DeUnidades(0, 2));
    return;
  }
  sal->DefinirValor(payroll::PegarSalarioContratualFuncionario(CodigoEmpresaLinha(), contrato, inicio));
}

// The web client's field rules in cloud mode: the expressions stand for the
// desktop rules, each giving what the rule gives.
void TnRuvDMReciboFerias::ConfigurarExpressoesWeb() {
  if (!Cloud() && !EhCloud()) return;
  auto def = [this](const char* campo) { return TnRuvExpressoesHelper(GetDefinicao(campo)); };
  auto palavra = [](bool v) { return std::string(v ? "'true'" : "'false'"); };
  // The registered functions read the contract: without one the field keeps its value.
  auto comContrato = [](const std::string& expressao, const char* campo) {
    return "IF(MAIORQUE(CODIGOFUNCCONTR,0)," + expressao + "," + campo + ")";
  };
  def("DATAINICIAL")
      .SetExpressaoValue(comContrato("EXTERNO(\"VERIFICAPERIODOAQUISITIVO\",[CODIGOEMPRESA,CODIGOFUNCCONTR," +
                                         palavra(FCalculandoProgramadas) + "," + palavra(Importacao()) + "," +
                                         palavra(ModoTeste() || fw::ModoTeste()) + "])",
                                     "DATAINICIAL"));
  def("DATAINICIALFERIAS").SetPermiteAlterarValorCloud(true).SetExpressaoValue("EXTERNO(\"DATENOW\",[])");
  for (const char* campo : {"PAGAADTO13", "DESCADTO", "DESCONTPARCELA", "DESCPARVALE", "DIASFERIAS", "DIASABONO"})
    def(campo).SetExpressaoEnabled(kExprReciboNormal);
  def("DIASPREMIO")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue(comContrato("IF(IGUAL(TIPORECIBO,1),EXTERNO(\"PREMIOASSIDUIDADE\",[CODIGOEMPRESA,"
                                     "CODIGOFUNCCONTR,DATAINICIALFERIAS,DATAINICIAL,DATAFINALFERIAS]),0)",
                                     "DIASPREMIO"))
      .SetExpressaoEnabled(kExprReciboNormal);
  if (!Web())
    def("DATAPGTO")
        .SetPermiteAlterarValorCloud(true)
        .SetExpressaoValue(comContrato(
            "EXTERNO(\"PEGARPROXIMADATAESCALA\",[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIALFERIAS,-1])", "DATAPGTO"))
        .SetExpressaoEnabled(kExprReciboNormal);
  def("DATAABONO")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue(comContrato("CASE(CONCESSAOABONO,[0,1],[DATAINICIALFERIAS,EXTERNO(\"PEGARDATAFINALABONO\","
                                     "[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIAL,DATAINICIALFERIAS,DIASFERIAS,false])])",
                                     "DATAABONO"))
      .SetExpressaoEnabled("DIFERENTE(CONCESSAOABONO,2)")
      .SetExpressaoClear("IGUAL(CONCESSAOABONO,2)");
  def("CONCESSAOABONO")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue("IF(AND([MAIORQUE(DIASABONO,0),IGUAL(TIPORECIBO,1)]),IF(IGUAL(CONCESSAOABONO,2),1,"
                         "EXTERNOSEMCACHE(\"CONCESSAODOABONO\",[DIASABONO])),2)")
      .SetExpressaoEnabled("OR([MAIORQUE(DIASABONO,0),IGUAL(EXTERNOSEMCACHE(\"CONCESSAODOABONO\",[DIASABONO]),1)])");
  def("DATARETORNOFERIAS")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue(comContrato("IF(NOT(VAZIO(DATAFINALFERIAS)), EXTERNO(\"DATARETORNOFERIAS\",[CODIGOEMPRESA,"
                                     "CODIGOFUNCCONTR,DATAINICIALFERIAS,DATAFINALFERIAS,DATAABONO,DIASABONO]),)",
                                     "DATARETORNOFERIAS"))
      .SetExpressaoEnabled("MAIORQUE(DIASFERIAS,0)");
  def("NUMEROPARCELA")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue("IF(IGUAL(DESCONTPARCELA,0),0,NUMEROPARCELA)")
      .SetExpressaoEnabled("AND([IGUAL(TIPORECIBO,1),IGUAL(DESCONTPARCELA,1)])")
      .SetExpressaoRequired("AND([IGUAL(TIPORECIBO,1),IGUAL(DESCONTPARCELA,1)])");
  def("COMPETINICIAL").SetExpressaoEnabled("IGUAL(DESCONTPARCELA,1)").SetExpressaoClear("IGUAL(DESCONTPARCELA,0)");
}

void TnRuvDMReciboFerias::DepoisConfigurar() {
  TnRuvDMReciboFeriasBase::DepoisConfigurar();
  if (nClientDataSet().IsEmpty()) DesabilitarAcoesCalculo();
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("VALORSAL").ReadOnly = true;
  EdEnabledField("VALORSAL", false);
  FixarCampos(*this, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS", "SEQRECIBOFERIAS",
                      "TIPORECIBO", "VALORSAL", "USAMEMCALC"});
  if (Cloud() || EhCloud()) EdVisibleField("USAMEMCALC", true);
  MostrarResumo();
}

void TnRuvDMReciboFerias::ConfigurarCampo(TnField* campo) {
  TnRuvDMReciboFeriasBase::ConfigurarCampo(campo);
  if (regras_) regras_->ConfigurarCampo(campo);
}

void TnRuvDMReciboFerias::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMReciboFeriasBase::ConfigurarAutoValor(campo);
  if (regras_) regras_->ConfigurarAutoValor(campo);
}

// The row's checks, then (outside cloud mode, where the validation ends
// its own checks with it) the checks against the period and the other
// receipts: the framework checks the row right after the before-post step,
// so both run before anything is written, in that order.
void TnRuvDMReciboFerias::ValidarDado() {
  TnRuvDMReciboFeriasBase::ValidarDado();
  PassarEstadoAsRegras();
  if (Importacao()) return;
  if (validacoes_) validacoes_->ValidarDado();
  if (!validacao_) return;
  validacao_->ValidarDado();
  if (!Cloud() && !EhCloud()) validacao_->ValidarAntesGravar();
}

bool TnRuvDMReciboFerias::GerarTransacaoParaRegistro(const TnDelta& /*delta*/, TnUpdateKind kind) {
  if (kind == TnUpdateKind::ukDelete) return false;
  const TnClientDataSet* afastamento = PegarClientDataSetEventoeSocial();
  return afastamento && !afastamento->IsEmpty();
}

TnData TnRuvDMReciboFerias::InicioAfastamentoFerias() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData inicio = DataOuVazia(ds.FieldByName("DATAINICIALFERIAS"));
  if (inicio.EhZero()) return inicio;
  const TnField& abono = ds.FieldByName("DIASABONO");
  return InicioAfastamentoeSocialRecibo(inicio, InteiroOuZero(ds.FieldByName("CONCESSAOABONO")),
                                        abono.EhNulo() ? TnDecimal() : abono.ComoDecimal());
}

TnClientDataSet* TnRuvDMReciboFerias::PegarClientDataSetEventoeSocial() {
  const TnClientDataSet& ds = nClientDataSet();
  auto cursor = AfastamentoeSocialDoRecibo(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                           InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")), InicioAfastamentoFerias());
  // Always this receipt's: a cursor of an earlier receipt is never handed on.
  FCurAfastamento = std::move(cursor);
  return FCurAfastamento.get();
}

// The module's state the rules and the checks read.
void TnRuvDMReciboFerias::PassarEstadoAsRegras() {
  if (!regras_ || !validacoes_) return;
  regras_->SetCalculandoProgramadas(FCalculandoProgramadas);
  validacoes_->CalculandoProgramadas = FCalculandoProgramadas;
  datasDesconsiderar_->calculandoProgramadas = FCalculandoProgramadas;
  if (validacao_) validacao_->ManterDiasRemun = FCalculandoColetivas;
  const TnResumoPeriodoAquis& r = regras_->Resumo();
  validacoes_->Resumo = {.diasDireito = r.diasDireito,
                         .diasJaPagos = r.diasJaPagos,
                         .diasAbonoJaPagos = r.diasAbonoJaPagos,
                         .diasSaldo = r.diasSaldo,
                         .diasDireitoTotal = TnDecimal::DeUnidades(regras_->DiasDireitoTotal(), 0)};
}

// ---------------------------------------------------------------- modes

// Shown to a person in a form of its own (not a web request, not a module
// used by code).
bool TnRuvDMReciboFerias::ModoForm() const { return !SemForm() && !Headless() && !Web() && !HttpExe(); }

int TnRuvDMReciboFerias::CodigoEmpresaLinha() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return empresaExcluida_;
  return InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
}

// ---------------------------------------------------------------- actions

void TnRuvDMReciboFerias::CriarAcoes() {
  TnActionList& lista = ActionsDataSet();
  auto daForm = [](TnAction& a) -> TnAction& {
    a.SetCategoria(kCategoriaAcoesProcesso).SetCriarHTTP(true).SetSemMenu(true).SetControlaDireito(false);
    return a;
  };
  FActionFeriasMovim = &daForm(CriarToolButton(
      lista, kActFeriasMovimento, kCaptionFeriasMovimento,
      {.imageIndex = 210, .shortCut = "Ctrl+M", .hint = kHintFeriasMovimento, .onExecute = [this](TnAction&) {
         AbrirMovimentoFerias();
       }}));
  FActionReciboFerias = &daForm(CriarToolButton(
      lista, kActExecutarCalc, kCaptionExecutarCalculo,
      {.imageIndex = 48, .shortCut = "F9", .hint = kHintExecutarCalculo, .onExecute = [this](TnAction&) {
         ExecutarCalculoRecibo();
       }}));
  if (Cloud() || EhCloud()) return;
  daForm(CriarToolButton(lista, kActBuscarProgFerias, kCaptionBuscarProgFerias,
                         {.imageIndex = 209, .shortCut = "Ctrl+B", .onExecute = [this](TnAction&) {
                            BuscarProgramacaoFerias();
                          }}));
  daForm(CriarToolButton(lista, kActFeriasColetivas, kCaptionFeriasColetivas,
                         {.imageIndex = 208, .shortCut = "Ctrl+N", .onExecute = [this](TnAction&) {
                            AbrirCalculoFeriasColetivas();
                          }}));
}

void TnRuvDMReciboFerias::AtualizarAcoesModulo() {
  TnRuvDMReciboFeriasBase::AtualizarAcoesModulo();
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao() || ds.IsEmpty())
    DesabilitarAcoesCalculo();
  else
    HabilitarAcoesCalculo();
}

void TnRuvDMReciboFerias::DesabilitarAcoesCalculo() {
  if (Importacao() && FCalculandoProgramadas) return;
  if (FControleMemCalc && FControleMemCalc->Simulado() != 0) return;
  if (Headless()) return;
  if (FActionReciboFerias) FActionReciboFerias->SetEnabled(false);
  if (FActionFeriasMovim) FActionFeriasMovim->SetEnabled(false);
}

void TnRuvDMReciboFerias::HabilitarAcoesCalculo() {
  if (Importacao() || Headless()) return;
  if (FActionFeriasMovim) FActionFeriasMovim->SetEnabled(true);
  if (FActionReciboFerias) FActionReciboFerias->SetEnabled(true);
}

// "Executar Cálculo": the open notice period may be confirmed first.
void TnRuvDMReciboFerias::ExecutarCalculoRecibo() {
  DesabilitarAcoesCalculo();
  try {
    if (!validacoes_ || validacoes_->ConfirmarAvisoPrevio()) Calcular(nullptr);
  } catch (...) {
    HabilitarAcoesCalculo();
    throw;
  }
  HabilitarAcoesCalculo();
}

void TnRuvDMReciboFerias::VerificarParcelamentoRecalculo() {
  const bool temParcelas = !CarregarRecibosParcelados().IsEmpty();
  const TnClientDataSet& ds = nClientDataSet();
  if (temParcelas ||
      (InteiroOuZero(ds.FieldByName("SEQRECIBOFERIAS")) == 1 && DataOuVazia(ds.FieldByName("DATAPGTO")).EhZero()))
    throw std::runtime_error(kMsgParcelamentoRecalculo);
}

bool TnRuvDMReciboFerias::VerificarReciboUmTercoColetivas() {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("SEQRECIBOFERIAS")) != 2 || !validacoes_ ||
      validacoes_->PegarTipoRecibo() != TnTipoReciboFerias::Coletiva ||
      !ds.FieldByName("PERCENTUALRECIBOFERIAS").EhNulo())
    return false;
  nMessageDlg(kMsgUmTercoColetivas, TnTipoDialogo::Informacao, {kBotaoOk});
  return true;
}

// The receipt's calculation: the checks that refuse it before anything is
// changed, the pay items put in calculation order, then the engine's run
// with the connection control off until the end, also on failure.
void TnRuvDMReciboFerias::Calcular(void* dono) {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return;
  if (validacoes_)
    validacoes_->VerificarPeriodoApuracaoeSocial(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                                 DataOuVazia(ds.FieldByName("DATAINICIALFERIAS")),
                                                 DataOuVazia(ds.FieldByName("DATAPGTO")));
  VerificarParcelamentoRecalculo();
  if (VerificarReciboUmTercoColetivas()) return;
  TnDMConexao& con = Contexto().Conexao();
  payroll::TnOrdenarEventos(con).Processar();
  GravarMovimentoUmTerco();
  {
    const TnConexaoSemControle semControle;
    for (const char* campo : {"CODIGOEMPRESA", "DATAINICIALFERIAS", "DATAFINALFERIAS", "CODIGOFUNCCONTR"})
      if (ds.FieldByName(campo).EhNulo()) return;
    DesabilitarAcoesCalculo();
    try {
      // A simulation writes nothing, so no month takes it in.
      FCalculoNormal.reset();
      if (!ModoTeste() && !(FControleMemCalc && FControleMemCalc->Estado() == TnEstadoMemCalc::Simulacao))
        AgirSobreIntegracao(VerificarIntegracaoCalculoMensal());
      const std::string tempo = ExecutarReciboCalculo(dono);
      if (FCalculoNormal) {
        if (!tempo.empty()) FCalculoNormal->AdicionarMensagemTempo(tempo + "\r\n\r\n");
        IntegrarCalculoMensalPreparado();
      }
      if (!Cloud() && !EhCloud()) AtualizarModulosCalculados();
    } catch (...) {
      FCalculoNormal.reset();
      HabilitarAcoesCalculo();
      throw;
    }
    HabilitarAcoesCalculo();
  }
  AtualizarEventosAreaTrabalho();
}

// ------------------------------------------------------ the month's payroll

TnIntegracaoMensal TnRuvDMReciboFerias::VerificarIntegracaoCalculoMensal() {
  FTipoCalcIntegracao = 0;
  FCompetIntegracao = TnData();
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"));
  const bool parcela = InteiroOuZero(ds.FieldByName("SEQRECIBOFERIAS")) > 1;
  TnParametros p{{"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", contrato}};
  if (parcela) {
    const TnData pgto = DataOuVazia(ds.FieldByName("DATAPGTO"));
    if (pgto.EhZero()) return TnIntegracaoMensal::Nenhuma;
    p.Adicionar("pDataPgto", pgto);
  } else {
    const TnData inicio = DataOuVazia(ds.FieldByName("DATAINICIALFERIAS")), fim = DataOuVazia(ds.FieldByName("DATAFINALFERIAS"));
    if (inicio.EhZero() || fim.EhZero()) return TnIntegracaoMensal::Nenhuma;
    p.Adicionar("pDataInicialFerias", inicio);
    p.Adicionar("pDataFinalFerias", fim);
  }
  TnDMConexao& con = Contexto().Conexao();
  auto periodo = con.Abrir(TnSQLFeriasMultiplosPagamentos::BuscaPeriodoCalculoEmpregadoNaCompet(parcela), p);
  if (periodo->IsEmpty() || periodo->FieldByName("COMPET").EhNulo()) return TnIntegracaoMensal::Nenhuma;
  FTipoCalcIntegracao = periodo->FieldByName("CODIGOTIPOCALC").ComoInteger();
  FCompetIntegracao = periodo->FieldByName("COMPET").ComoData();
  auto ultimo = con.Abrir(TnSQLFeriasMultiplosPagamentos::BuscaPeriodoCalcNormalNaCompet(), {{"pCodigoEmpresa", empresa}});
  if (ultimo->IsEmpty() || ultimo->FieldByName("COMPET").ComoData() != FCompetIntegracao)
    return TnIntegracaoMensal::Recalcular;
  return payroll::TemProtocoloOuReciboBaixado(empresa, contrato, DataOuVazia(ds.FieldByName("DATAINICIALFERIAS")),
                                            FCompetIntegracao)
             ? TnIntegracaoMensal::DebitoBaixado
             : TnIntegracaoMensal::Recalcular;
}

void TnRuvDMReciboFerias::AgirSobreIntegracao(TnIntegracaoMensal integracao) {
  if (integracao == TnIntegracaoMensal::Recalcular) {
    PrepararCalculoMensal();
  } else if (integracao == TnIntegracaoMensal::DebitoBaixado) {
    const TnClientDataSet& ds = nClientDataSet();
    payroll::NotificarDebitoBaixado({.baixados = payroll::DebitosBaixadosReciboOuMes(
                                       InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                       InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                       DataOuVazia(ds.FieldByName("DATAINICIALFERIAS")), FCompetIntegracao)});
  }
}

void TnRuvDMReciboFerias::PrepararCalculoMensal() {
  const TnClientDataSet& ds = nClientDataSet();
  const int contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"));
  if (FCalculandoProgramadas) {
    FFuncCalcularProgFerias += std::to_string(contrato) + ";";
    return;
  }
  FCalculoNormal = payroll::TCalculoFolha::MontarCalculoNormal(
      InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), contrato,
      static_cast<payroll::TnTipoCalculoFolha>(FTipoCalcIntegracao), FCompetIntegracao);
  FCalculoNormal->IndicadorD = false;
  FCalculoNormal->IntegrarMensal = true;
  FCalculoNormal->IndicadorC = true;
}

// The prepared month run, then freed whatever happens.
void TnRuvDMReciboFerias::IntegrarCalculoMensalPreparado() {
  try {
    FCalculoNormal->IntegrarMensal = true;
    IntegrarFeriasCalculoMensal();
  } catch (...) {
    FCalculoNormal.reset();
    throw;
  }
  FCalculoNormal.reset();
  if (!Cloud() && !EhCloud()) {
    AtualizarDM("TnRuvDMCalculoEvento", "_FichaFin", CodigoEmpresaLinha());
    AtualizarDM("TnRuvDMCalculoRateio", "_FichaFin", CodigoEmpresaLinha());
  }
}

void TnRuvDMReciboFerias::IntegrarFeriasCalculoMensal() {
  if (!FCalculoNormal) return;
  payroll::TCalculoFolha& calculo = *FCalculoNormal;
  const bool logar = LogarDB(*this);
  if (logar) LogDB(*this, true, 0, kTextoLogIntegracaoFerias, kTipoLogDBCalculo, 0);
  try {
    if (FControleMemCalc) {
      calculo.GerarMemoriaCalculo = FControleMemCalc->Estado() != TnEstadoMemCalc::Desligado;
      calculo.Simulado = FControleMemCalc->Estado() == TnEstadoMemCalc::Simulacao;
    }
    calculo.Integrado = FCalculandoProgramadas;
    calculo.Descricao = kDescricaoFolhaMensal;
    calculo.IndicadorD = false;
    calculo.ExecutarCalculo(Contexto().Conexao(), payroll::TnIntegrando::inFeriasNaFolha);
    // The month's warnings reach the person wherever one is; a test, an
    // import or the scheduled batch keeps them silent.
    if (!ModoTeste() && !Importacao() && !FCalculandoProgramadas && !Cloud() && !EhCloud())
      calculo.Avisos().Listar();
    if (logar) LogDB(*this, false, kResultadoLogDBConcluido, kTextoLogIntegracaoFerias, kTipoLogDBCalculo, 0);
  } catch (...) {
    if (logar) LogDB(*this, false, kResultadoLogDBFalha, kTextoLogIntegracaoFerias, kTipoLogDBCalculo, 0);
    throw;
  }
  if (!Cloud() && !EhCloud()) {
    AtualizarDM("TnRuvDPFichaFinancEvento", {}, CodigoEmpresaLinha());
    AtualizarDM("TnRuvDPFichaFinancRateio", {}, CodigoEmpresaLinha());
  }
}

void TnRuvDMReciboFerias::GravarMovimentoUmTerco() {
  const TnClientDataSet& ds = nClientDataSet();
  const payroll::TnRuvUtilFeriasUmTerco umTerco{.empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                              .contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                              .seqRecibo = InteiroOuZero(ds.FieldByName("SEQRECIBOFERIAS")),
                                              .pagaUmTerco = TextoDeDMReciboFerias(ds.FieldByName("PAGAUMTERCO")),
                                              .diasFerias = DecimalDeReciboFerias(ds.FieldByName("DIASFERIAS")),
                                              .diasAbono = DecimalDeReciboFerias(ds.FieldByName("DIASABONO")),
                                              .inicioPeriodo = DataOuVazia(ds.FieldByName("DATAINICIAL")),
                                              .inicioFerias = DataOuVazia(ds.FieldByName("DATAINICIALFERIAS"))};
  if (umTerco.empresa <= 0 || umTerco.contrato <= 0 || umTerco.inicioFerias.EhZero()) return;
  TnDMConexao& con = Contexto().Conexao();
  con.StartTransaction(1);
  try {
    if (umTerco.pagaUmTerco == "1")
      umTerco.ExcluirMovimentos();
    else
      umTerco.GravarMovimentos();
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

void TnRuvDMReciboFerias::Gravar() {
  try {
    TnRuvDMReciboFeriasBase::Gravar();
  } catch (...) {
    FCalculoNormal.reset();
    throw;
  }
  // A deleted receipt leaves the month it fell in: calculated again without it.
  if (FCalculoNormal) IntegrarCalculoMensalPreparado();
  // The period's summary as the save left it (settled, days paid).
  if (regras_ && !Importacao() && !nClientDataSet().IsEmpty()) {
    regras_->ConfigurarCampo(nullptr);
    regras_->AtualizarResumoPeriodoAquisitivo();
    MostrarResumo();
  }
}

// The engine's run of the receipt, logged when the module's log is on.
std::string TnRuvDMReciboFerias::ExecutarReciboCalculo(void* dono) {
  payroll::TCalculoFolha calculo(dono);
  const bool logar = LogarDB(*this);
  if (logar) LogDB(*this, true, 0, kTextoLogCalculoFerias, kTipoLogDBCalculo, 0);
  try {
    const TnClientDataSet& ds = nClientDataSet();
    payroll::PrepararRequisicaoRecibo(calculo, {.empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                              .contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                              .tipoRecibo = InteiroOuZero(ds.FieldByName("TIPORECIBO")),
                                              .inicioFerias = DataOuVazia(ds.FieldByName("DATAINICIALFERIAS")),
                                              .fimFerias = DataOuVazia(ds.FieldByName("DATAFINALFERIAS")),
                                              .dataPgto = DataOuVazia(ds.FieldByName("DATAPGTO")),
                                              .seq = InteiroOuZero(ds.FieldByName("SEQRECIBOFERIAS"))});
    // The monthly integration is not prepared here: only the batch of
    // scheduled vacations integrates its receipts.
    calculo.Integrado = FCalculandoProgramadas;
    // A data module keeps no settlement control; the receipt run reads none.
    calculo.ControleBaixas = nullptr;
    if (!HttpExe() && !EhHttpExe()) {
      if (FControleMemCalc) {
        const TnEstadoMemCalc estado = FControleMemCalc->Estado();
        calculo.GerarMemoriaCalculo = estado != TnEstadoMemCalc::Desligado;
        calculo.Simulado = estado == TnEstadoMemCalc::Simulacao;
      }
    } else {
      const TnField& usa = ds.FieldByName("USAMEMCALC");
      if (usa.EhNulo() || usa.ComoString().empty() || usa.ComoString() == "1") calculo.GerarMemoriaCalculo = true;
    }
    calculo.ExecutarCalculo(Contexto().Conexao(), payroll::TnIntegrando::inRecibo);
    // A receipt the engine did not calculate (not found, or failed: it keeps
    // its previous items) fails the run on every face, cloud mode included,
    // with the engine's warnings as its message.
    if (calculo.Resultados().empty() || calculo.ContratosComFalha() > 0 || calculo.Avisos().TemErro())
      throw std::runtime_error(calculo.Avisos().ObterMensagensEmString());
    if (!Cloud() && !EhCloud()) calculo.Avisos().Listar();
    if (logar) LogDB(*this, false, kResultadoLogDBConcluido, kTextoLogCalculoFerias, kTipoLogDBCalculo, 0);
  } catch (...) {
    if (logar) LogDB(*this, false, kResultadoLogDBFalha, kTextoLogCalculoFerias, kTipoLogDBCalculo, 0);
    throw;
  }
  return calculo.MensagemTempo();
}

// The open modules that show what the calculation wrote, refreshed by name.
void TnRuvDMReciboFerias::AtualizarModulosCalculados() {
  const int empresa = CodigoEmpresaLinha();
  AtualizarDM(kClasseFeriasEvento, "AreaTrabalho", empresa);
  AtualizarDM("TnRuvDMFeriasEventoProf", "AreaTrabalho", empresa);
  for (const char* classe :
       {"TnRuvDCFeriasEvento", "TnRuvDMVale", "TnRuvDCVale", "TnRuvDMValeParcela", "TnRuvDCValeParcela"})
    AtualizarDM(classe, {}, empresa);
  // The receipt's own pay items below it.
  if (!FCalculandoProgramadas) AtualizarDM(kClasseFeriasEvento, {}, empresa);
}

void TnRuvDMReciboFerias::AbrirMovimentoFerias() {
  if (!nFindClass(kClasseFeriasMovim)) throw EAction(MensagemProcessoIndisponivel(kHintFeriasMovimento));
  FAlterouMovim = false;
  TnDMClientDataSet& movimento = CriarDetalhe(kClasseFeriasMovim);
  (void)movimento;
  HabilitarAcoesCalculo();
}

void TnRuvDMReciboFerias::AbrirCalculoFeriasColetivas() {
  if (!nFindClass(kClasseCalcFerColet)) throw EAction(MensagemProcessoIndisponivel(kCaptionFeriasColetivas));
  CriarDM(kClasseCalcFerColet);
  if (regras_) {
    regras_->ConfigurarCamposPorTipoRecibo();
    regras_->AtualizarResumoPeriodoAquisitivo();
  }
  if (!nClientDataSet().IsEmpty()) HabilitarAcoesCalculo();
}

// ---------------------------------------------------------------- the schedule

std::string TextoContratoForaDaEmpresa(int contrato, int empresa) {
  return "Contrato " + std::to_string(contrato) + " não é da empresa " + std::to_string(empresa) + ".";
}

std::unique_ptr<TnClientDataSet> TnRuvDMReciboFerias::BuscarProgramacaoSemRecibo(int empresa, int contrato,
                                                                               TnData inicioPeriodo) {
  return ExecutarSQLRO(kSQLProgramacaoSemRecibo, {{"PCODIGOEMPRESA", empresa},
                                                  {"PCODIGOFUNCCONTR", contrato},
                                                  {"PDATAINICIAL", inicioPeriodo}});
}

// The columns in the table's order; the first four (the schedule's key)
// are passed over when the receipt of that key is being changed. The
// schedule's row holds its derived dates already (by the receipt's rules):
// the field rules leave them as they come, and the row is the schedule's
// from the start, so that what it sets off keeps silent.
void TnRuvDMReciboFerias::ImportaDadosProgFerias(const TnClientDataSet& ACurProgFerias, bool Alterando) {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) throw std::logic_error("A programação de férias só é importada para um recibo em edição.");
  // The scheduled calculation drives the module when it turned the flag on itself.
  const bool lote = FCalculandoProgramadas && !FProgramacaoImportada;
  if (!FCalculandoProgramadas) FProgramacaoImportada = true;
  FCalculandoProgramadas = true;
  datasDesconsiderar_->semGrade = lote;
  PassarEstadoAsRegras();
  ds.FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(kOrigemAutomatico));
  // 1.
  {
    const TnRegrasReciboFerias::TnRegrasSuspensas suspensas(*regras_);
    for (int i = Alterando ? 4 : 0; i < ACurProgFerias.FieldCount(); ++i) {
      const TnField& coluna = ACurProgFerias.Fields(i);
      std::string nome = EmMaiusculas(coluna.Nome());
      if (nome == "INICPROGFERIAS")
        nome = "DATAINICIALFERIAS";
      else if (nome == "FIMPROGFERIAS")
        nome = "DATAFINALFERIAS";
      TnField* campo = ds.FindField(nome);
      if (!campo || campo->Calculado()) continue;
      const TnValor valor = coluna.Valor();
      const TnValor novo = valor.EhNulo() ? valor : valor.Converter(campo->Tipo());
      if (campo->Valor() != novo) campo->DefinirValor(novo);
    }
  }
  FVerificarProgramacao = false;
  regras_->ConfigurarCampo(nullptr);
  const TnField* inicioProg = ACurProgFerias.FindField("INICPROGFERIAS");
  const TnField* fimProg = ACurProgFerias.FindField("FIMPROGFERIAS");
  const TnData inicio = inicioProg ? DataOuVazia(*inicioProg) : DataOuVazia(ds.FieldByName("DATAINICIALFERIAS"));
  const TnData fim = fimProg ? DataOuVazia(*fimProg) : DataOuVazia(ds.FieldByName("DATAFINALFERIAS"));
  // 2. With the grid the dates wait for the save (after its check of the
  // enjoyment span); the end keeps counting them meanwhile.
  if (datasDesconsiderar_->TemGrade()) {
    FPodeImportarDatasDesconsiderar = true;
    if (regras_)
      regras_->SetDatasDesconsiderar(
          payroll::ControleDatasFeriasUtil().PegarDiasDesconsiderar(datasDesconsiderar_->DatasProgramacao(), TnData()));
  } else {
    ImportarDatasDesconsiderarProgramacao(inicio, validacao_->PegarDataFinalGozo(inicio, fim));
    FPodeImportarDatasDesconsiderar = false;
  }
  if (validacao_) validacao_->PodeImportarDatasDesconsiderar = FPodeImportarDatasDesconsiderar;
  // 3.
  ds.FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(kOrigemAutomatico));
  MostrarResumo();
}

void TnRuvDMReciboFerias::ImportarDatasDesconsiderarProgramacao(TnData inicio, TnData fim) {
  const int n = datasDesconsiderar_->ImportarDatasProgramacao(inicio, fim);
  if (!regras_) return;
  regras_->SetDatasDesconsiderar(n);
  if (!datasDesconsiderar_->TemGrade()) regras_->RecalcularFimComDatasDesconsiderar();
}

// What the import changed for its row only ends with the row (saved or
// given up); a module the scheduled calculation drives keeps its flag.
void TnRuvDMReciboFerias::EncerrarProgramacaoImportada() {
  if (FProgramacaoImportada) {
    FProgramacaoImportada = false;
    FCalculandoProgramadas = false;
  }
  if (datasDesconsiderar_) datasDesconsiderar_->semGrade = FCalculandoProgramadas;
  FPodeImportarDatasDesconsiderar = false;
  if (validacao_) validacao_->PodeImportarDatasDesconsiderar = false;
  FVerificarProgramacao = false;
}

void TnRuvDMReciboFerias::VerificarProgramacaoPendente() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert || Importacao() || ModoTeste() || fw::ModoTeste() ||
      FCalculandoProgramadas)
    return;
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"));
  const TnData inicioPeriodo = DataOuVazia(ds.FieldByName("DATAINICIAL"));
  if (empresa <= 0 || contrato <= 0 || inicioPeriodo.EhZero()) return;
  // One question per period typed.
  const std::string chave =
      std::to_string(empresa) + ";" + std::to_string(contrato) + ";" + inicioPeriodo.ParaTextoISO();
  if (chave == FProgramacaoVerificada) return;
  FProgramacaoVerificada = chave;
  std::unique_ptr<TnClientDataSet> cur = BuscarProgramacaoSemRecibo(empresa, contrato, inicioPeriodo);
  if (cur->IsEmpty()) return;
  PassarEstadoAsRegras();
  if (!validacoes_->QuestionarReciboProgramacao(static_cast<int>(payroll::TnQuestaoFerias::ImportarProgramacao)))
    return;
  cur->First();
  ImportaDadosProgFerias(*cur, false);
}

namespace {

constexpr const char* kSQLProgramacaoDaChave =
    "SELECT * FROM PROGFERIAS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND P.DATAINICIAL = :DATAINICIAL AND P.INICPROGFERIAS = :INICPROGFERIAS";

// How the lookup's rows are offered: company / contract - name - period - start.
std::string RotuloProgramacao(const TnClientDataSet& linhas) {
  auto texto = [&](const char* nome) {
    const TnField* f = linhas.FindField(nome);
    if (!f || f->EhNulo()) return std::string();
    return f->Tipo().tipo == TnTipoCampo::Date ? f->ComoData().ParaTextoBR() : f->ComoString();
  };
  return texto("CODIGOEMPRESA") + " / " + texto("CODIGOFUNCCONTR") + " - " + texto("NOMEFUNC") + " - " +
         texto("DATAINICIAL") + " - " + texto("INICPROGFERIAS");
}

}  // namespace

// The row the person picks from the schedule's lookup, read whole from the
// schedule: into the receipt being typed when it is that row's receipt,
// else into a new receipt unless one already took the row (the grid then
// stands on it).
void TnRuvDMReciboFerias::BuscarProgramacaoFerias() {
  if (!nFindClass(kClasseProgFeriasRecibo)) throw EAction(MensagemProcessoIndisponivel(kCaptionBuscarProgFerias));
  const std::optional<TnLinhaConsulta> linha =
      EscolherDaConsulta(kClasseProgFeriasRecibo, kCaptionBuscarProgFerias, RotuloProgramacao);
  if (!linha) return;
  const TnParametros chave{{"CODIGOEMPRESA", ValorDaLinha(*linha, "CODIGOEMPRESA")},
                           {"CODIGOFUNCCONTR", ValorDaLinha(*linha, "CODIGOFUNCCONTR")},
                           {"DATAINICIAL", ValorDaLinha(*linha, "DATAINICIAL")},
                           {"INICPROGFERIAS", ValorDaLinha(*linha, "INICPROGFERIAS")}};
  std::unique_ptr<TnClientDataSet> cur = ExecutarSQLRO(kSQLProgramacaoDaChave, chave);
  if (cur->IsEmpty()) return;  // removed since it was listed
  TnClientDataSet& ds = nClientDataSet();
  const TnValores valores{cur->FieldByName("CODIGOEMPRESA").Valor(), cur->FieldByName("CODIGOFUNCCONTR").Valor(),
                          cur->FieldByName("DATAINICIAL").Valor(), cur->FieldByName("INICPROGFERIAS").Valor(),
                          cur->FieldByName("SEQRECIBOFERIAS").Valor()};
  if (ds.EmEdicao()) {
    bool doRecibo = true;
    const char* campos[] = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS",
                            "SEQRECIBOFERIAS"};
    for (std::size_t i = 0; i < 5 && doRecibo; ++i) {
      const TnField& f = ds.FieldByName(campos[i]);
      doRecibo = !f.EhNulo() && !valores[i].EhNulo() && f.Valor() == valores[i].Converter(f.Tipo());
    }
    if (!doRecibo) Cancelar();
  }
  if (ds.EmEdicao()) {
    ImportaDadosProgFerias(*cur, true);
    GravarRegistro(*this);
    return;
  }
  if (ds.Locate(kChaveReciboFerias, valores)) return;
  IniciarInclusao(*this);
  try {
    ImportaDadosProgFerias(*cur, false);
    GravarRegistro(*this);
  } catch (...) {
    Cancelar();
    throw;
  }
}

// ---------------------------------------------------------------- the web client's calls

namespace {

constexpr const char* kSQLPeriodoAbertoContrato =
    "SELECT P.DATAINICIAL, P.DIASJAPAGOS, P.DIASABONO FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.SITPERIODO = 1 ORDER BY P.DATAINICIAL";
constexpr const char* kSQLFimPeriodoAquis =
    "SELECT P.DATAFINAL FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND P.DATAINICIAL = :DATAINICIAL";
constexpr const char* kSQLContratoDaEmpresa =
    "SELECT F.CODIGOFUNCCONTR FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR";
constexpr const char* kSQLPeriodoCalculoCompet =
    "SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.COMPET = :COMPET "
    "ORDER BY P.CODIGOPERCALCULO";
constexpr const char* kSQLContarDatasRecibo =
    "SELECT COUNT(D.DATA) AS QTDE FROM RECIBOFERIASDIASDESCON D WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND D.SEQRECIBOFERIAS = :SEQRECIBOFERIAS AND D.DATAINICIAL = "
    ":DATAINICIAL AND D.DATAINICIALFERIAS = :DATAINICIALFERIAS";

// The person reads the selected company and its contracts only.
void ExigirContratoDaEmpresa(int empresa, int contrato) {
  ExigirEmpresaSelecionada(empresa);
  if (ExecutarSQLRO(kSQLContratoDaEmpresa, {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}})->IsEmpty())
    throw EAction(TextoContratoForaDaEmpresa(contrato, empresa));
}

std::string TextoDataISO(TnData d) { return d.EhZero() ? std::string() : d.ParaTextoISO(); }

}  // namespace

int TnRuvDMReciboFerias::ContarDatasDesconsiderarRecibo(int empresa, int contrato, int seqRecibo,
                                                        TnData inicioPeriodo, TnData inicioFerias) {
  auto cur = ExecutarSQLRO(kSQLContarDatasRecibo, {{"CODIGOEMPRESA", empresa},
                                                   {"CODIGOFUNCCONTR", contrato},
                                                   {"SEQRECIBOFERIAS", seqRecibo},
                                                   {"DATAINICIAL", inicioPeriodo},
                                                   {"DATAINICIALFERIAS", inicioFerias}});
  return cur->IsEmpty() ? 0 : InteiroOuZero(cur->FieldByName("QTDE"));
}

std::string TnRuvDMReciboFerias::CarregarDadosProgFeriasAjax(const std::string& AParams) {
  // An unreadable text reads as an empty object: no company, no contract.
  int empresa = 0, contrato = 0;
  TnData inicio;
  try {
    const TnArgumentosCloud args(AParams);
    empresa = args.Inteiro("CODIGOEMPRESA");
    contrato = args.Inteiro("CODIGOFUNCCONTR");
    inicio = args.Data("DATAINICIAL");
  } catch (const std::exception&) {
  }
  ExigirContratoDaEmpresa(empresa, contrato);
  json r = json::object();
  std::unique_ptr<TnClientDataSet> cur = BuscarProgramacaoSemRecibo(empresa, contrato, inicio);
  if (!cur->IsEmpty()) {
    cur->First();
    for (int i = 0; i < cur->FieldCount(); ++i) {
      const TnField& coluna = cur->Fields(i);
      std::string nome = EmMaiusculas(coluna.Nome());
      if (nome == "INICPROGFERIAS")
        nome = "DATAINICIALFERIAS";
      else if (nome == "FIMPROGFERIAS")
        nome = "DATAFINALFERIAS";
      r[nome] = ValorJSON(coluna.Valor());
    }
  }
  r[kMembroTotalCount] = cur->RecordCount();
  return r.dump();
}

std::string TnRuvDMReciboFerias::BuscarDataFinalFeriasCloudAjax(int ACodigoEmpresa, int ACodigoFuncContr,
                                                                int ASeqReciboFerias, TnData ADataInicial,
                                                                TnData ADataInicialFerias, TnDecimal ADiasFerias,
                                                                TnDecimal ADiasAbono) {
  ExigirContratoDaEmpresa(ACodigoEmpresa, ACodigoFuncContr);
  if (ADataInicialFerias.EhZero()) return json{{kMembroDataFinalFerias, std::string()}}.dump();
  const int c = ContarDatasDesconsiderarRecibo(ACodigoEmpresa, ACodigoFuncContr, ASeqReciboFerias, ADataInicial,
                                               ADataInicialFerias);
  return json{{kMembroDataFinalFerias,
               TextoDataISO(CalcularDataFinalFerias(ADataInicialFerias, ADiasFerias, ADiasAbono, c))}}
      .dump();
}

// The summary's own steps, for the open period's figures: the leaves up to
// the leave's date, the days paid of the earliest open period.
std::optional<TnDecimal> TnRuvDMReciboFerias::BuscarDiasFeriasCloudAjax(int ACodigoEmpresa, int ACodigoFuncContr,
                                                                        TnData ADataInicialFerias,
                                                                        TnData ADataInicial, TnData ADataAfast) {
  ExigirContratoDaEmpresa(ACodigoEmpresa, ACodigoFuncContr);
  // 1. and 3.
  auto aberto = ExecutarSQLRO(kSQLPeriodoAbertoContrato,
                              {{"CODIGOEMPRESA", ACodigoEmpresa}, {"CODIGOFUNCCONTR", ACodigoFuncContr}});
  if (aberto->IsEmpty()) return std::nullopt;
  aberto->First();
  const TnDecimal diasPagos = DecimalDeReciboFerias(aberto->FieldByName("DIASJAPAGOS"));
  const TnDecimal abonoPago = DecimalDeReciboFerias(aberto->FieldByName("DIASABONO"));
  // 2.
  const payroll::TnDiasAfastamento afast =
      payroll::DiasAfastamento(ACodigoEmpresa, ACodigoFuncContr, ADataInicial, ADataAfast, false, TnData());
  // 4. and 5.
  auto fim = ExecutarSQLRO(kSQLFimPeriodoAquis, {{"CODIGOEMPRESA", ACodigoEmpresa},
                                                 {"CODIGOFUNCCONTR", ACodigoFuncContr},
                                                 {"DATAINICIAL", ADataInicial}});
  const TnData fimPeriodo = fim->IsEmpty() ? TnData() : DataOuVazia(fim->FieldByName("DATAFINAL"));
  const TnDireitoPeriodoFerias direito =
      CalcularDireitoPeriodoFerias(ACodigoEmpresa, ACodigoFuncContr, ADataInicial, fimPeriodo, ADataInicialFerias,
                                   afast.servicoMilitar, afast.faltas);
  return direito.diasDireito - diasPagos - abonoPago;
}

std::string TnRuvDMReciboFerias::BuscarPerCalcCloudAjax(int ACodigoEmpresa, TnData ADataPerAquis) {
  ExigirEmpresaSelecionada(ACodigoEmpresa);
  int codigo = 0;
  if (!ADataPerAquis.EhZero()) {
    auto cur = ExecutarSQLRO(kSQLPeriodoCalculoCompet,
                             {{"CODIGOEMPRESA", ACodigoEmpresa}, {"COMPET", ADataPerAquis.InicioDoMes()}});
    if (!cur->IsEmpty()) codigo = InteiroOuZero(cur->FieldByName("CODIGOPERCALCULO"));
  }
  if (codigo == 0)
    codigo = static_cast<int>(PegarProximoCodigoSomente("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E",
                                                        {{"E", ACodigoEmpresa}}, 1, 9999));
  return json{{kMembroPerCalc, codigo}}.dump();
}

bool TnRuvDMReciboFerias::ReciboPossuiEventos() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return false;
  auto cur = ExecutarSQLRO(kSQLReciboFeriasEventos, ParametrosChave(ds));
  return !cur->IsEmpty() && cur->FieldByName("QTDE").ComoInteger() > 0;
}

bool TnRuvDMReciboFerias::ConfirmarRecalculo() {
  return nMessageDlg(kMsgConfirmarRecalculo, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

// ---------------------------------------------------------------- cursors and state

TnClientDataSet& TnRuvDMReciboFerias::CarregarRecibosParcelados() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnParametros p{{"pCodigoEmpresa", ds.FieldByName("CODIGOEMPRESA").Valor()},
                       {"pCodigoFuncContr", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                       {"pDataInicial", ds.FieldByName("DATAINICIAL").Valor()},
                       {"DataInicialFerias", ds.FieldByName("DATAINICIALFERIAS").Valor()}};
  if (!FCursorReciboFeriasParcelado)
    FCursorReciboFeriasParcelado = ExecutarSQL(kSQLRecibosParcelados, p);
  else
    RefreshSQL(*FCursorReciboFeriasParcelado, p);
  return *FCursorReciboFeriasParcelado;
}

void TnRuvDMReciboFerias::MontarLimiteDadosCloud() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return;
  const TnData inicio = DataOuVazia(ds.FieldByName("DATAINICIAL"));
  FDataLimiteDadosCloud = json{{"CodigoEmpresa", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                               {"CodigoFuncContr", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))},
                               {"DataInicial", inicio.EhZero() ? std::string() : inicio.ParaTextoISO()}}
                              .dump();
}

std::vector<std::pair<std::string, std::string>> TnRuvDMReciboFerias::ResumoPeriodoAquisitivo() const {
  if (regras_) return regras_->ResumoParaExibir();
  return {};
}

// The acquisition period's summary as read-only texts beside DATAINICIAL.
void TnRuvDMReciboFerias::MostrarResumo() {
  for (const auto& [legenda, valor] : ResumoPeriodoAquisitivo())
    DefinirTextoStatus(*this, legenda, "DATAINICIAL", legenda + ": " + valor);
}

TnParametros TnRuvDMReciboFerias::PegarParamRelatorios(const std::string& relatorio) {
  TnParametros p = TnRuvDMReciboFeriasBase::PegarParamRelatorios(relatorio);
  const TnClientDataSet& ds = nClientDataSet();
  auto texto = [&](const char* campo) {
    const TnData d = DataOuVazia(ds.FieldByName(campo));
    return d.EhZero() ? std::string() : d.ParaTextoBR();
  };
  p.Adicionar("pDataInicialFerias", texto("DATAINICIALFERIAS"));
  p.Adicionar("pDataFinalFerias", texto("DATAFINALFERIAS"));
  p.Adicionar("pCodigoEmpresa", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")));
  p.Adicionar("pCodigoFuncContr", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")));
  return p;
}

// ---------------------------------------------------------------- refreshes

void TnRuvDMReciboFerias::AtualizarEventosAreaTrabalho() {
  if (ModoTeste() || fw::ModoTeste() || !TemContexto()) return;
  if (nClientDataSet().IsEmpty() && !nClientDataSet().EmEdicao()) return;
  TnContextoHost& ctx = Contexto();
  if (ctx.PegarValorExternalVar("CODIGOFUNCCONTR").empty()) return;
  const int contrato = InteiroOuZero(nClientDataSet().FieldByName("CODIGOFUNCCONTR"));
  if (contrato > 0) ctx.SetarValorExternalVar("CODIGOFUNCCONTR", std::to_string(contrato));
  AtualizarDM(kClasseFeriasEvento, "AreaTrabalho");
}

void TnRuvDMReciboFerias::AtualizarModulosRelacionados() {
  if (Importacao() || !TemContexto()) return;
  int empresa = CodigoEmpresaLinha();
  if (empresa == 0) {
    const std::string global = Contexto().PegarValorExternalVar("gCodigoEmpresa");
    empresa = global.empty() ? 0 : std::atoi(global.c_str());
  }
  if (empresa == 0) return;
  if (!Cloud() && !EhCloud())
    for (const char* classe : {"TnRuvDMAfastamento", "TnRuvDCAfastamento", "TnRuvDMPeriodoAquis",
                               "TnRuvDCPeriodoAquis", "TnRuvDMFuncEstabil", "TnRuvDCProgFerias"})
      AtualizarDM(classe, empresa);  // a class not installed or not open is passed over
}

// ---------------------------------------------------------------- portal

void TnRuvDMReciboFerias::DefinirSincronizacaoKiv() {
  FEhParaSincronizarKiv = false;
  if (Importacao() || Nome() == kNomeSimulacaoKiv) return;
  const TnClientDataSet& ds = nClientDataSet();
  bool mudou = ds.State() == TnDataSetState::dsInsert;
  if (!mudou)
    for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIALFERIAS", "DATAPGTO"}) {
      const TnField& f = ds.FieldByName(c);
      if (f.OldValue() != f.Valor()) mudou = true;
    }
  if (mudou) FEhParaSincronizarKiv = payroll::TemConfigNaoVanta();
}

void TnRuvDMReciboFerias::AdicionarSincronizacaoKiv() {
  if (!FSincronizaKivFerias) {
    FSincronizaKivFerias = payroll::NovoSincronizaKiv<TnFerias>();
    if (!FSincronizaKivFerias) return;
  }
  const TnClientDataSet& ds = nClientDataSet();
  const TnValores nome = EdFindValueDataSetLookup("CODIGOFUNCCONTR", "NOMEFUNC");
  FSincronizaKivFerias->Add({.CodigoEmpresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                             .CodigoFuncContr = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                             .NomeFunc = nome.empty() || nome[0].EhNulo() ? std::string() : nome[0].ComoString(),
                             .DataInicialFerias = DataOuVazia(ds.FieldByName("DATAINICIALFERIAS")),
                             .DataPgto = DataOuVazia(ds.FieldByName("DATAPGTO"))});
}

// The batch is sent once the save really commits (a failed save, rolled
// back, sends nothing); it leaves the module, so a later save starts a new
// one.
void TnRuvDMReciboFerias::SincronizarKiv() {
  FEhParaSincronizarKiv = false;
  if (!FSincronizaKivFerias) return;
  std::shared_ptr<ITnSincronizaKivFerias> lote(std::move(FSincronizaKivFerias));
  if (!lote->PodeSincronizar()) return;
  Contexto().Conexao().AoConfirmar([lote] { lote->Sincronizar(&TratarRetornoSincronizacaoKiv); });
}

std::string TextoFalhaSincronizacaoKiv(const std::string& retorno, const std::vector<std::string>& mensagens) {
  std::string texto = kMsgRetornoSincronizacaoKiv + retorno;
  for (const std::string& m : mensagens) texto += "\r\n" + m;
  return texto;
}

void TnRuvDMReciboFerias::TratarRetornoSincronizacaoKiv(const std::string& retorno, bool sucesso,
                                                         const std::vector<std::string>& mensagens) {
  if (sucesso) return;
  nMessageDlg(TextoFalhaSincronizacaoKiv(retorno, mensagens), TnTipoDialogo::Aviso, {kTituloAvisoOK});
}

// ---------------------------------------------------------------- dataset events

void TnRuvDMReciboFerias::nClientDataSetBeforeOpen() {
  TnRuvDMReciboFeriasBase::nClientDataSetBeforeOpen();
  FTotDiasDesconsidera = 0;
  if (Nome() == kNomeSimulacaoKiv) FCalculandoProgramadas = true;
}

void TnRuvDMReciboFerias::nClientDataSetAfterInsert() {
  TnRuvDMReciboFeriasBase::nClientDataSetAfterInsert();
  FProgramacaoVerificada.clear();
  FVerificarProgramacao = false;
  if (regras_) regras_->SetDatasDesconsiderar(0);
  DesabilitarAcoesCalculo();
  if (regras_ && !(Importacao() && FCalculandoProgramadas)) regras_->ConfigurarCamposPorTipoRecibo();
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("TIPORECIBO").DefinirValor(std::int16_t{1});
  ds.FieldByName("FORMAGERACAO").DefinirValor(std::int16_t{0});
  // No instalments to discount until the person asks for them.
  if (ds.FieldByName("NUMEROPARCELA").EhNulo()) ds.FieldByName("NUMEROPARCELA").DefinirValor(std::int16_t{0});
  if (regras_) regras_->SetAtualizarDiasADesconsiderarSind(true);
}

void TnRuvDMReciboFerias::nClientDataSetAfterEdit() {
  if (regras_) regras_->AtualizarResumoPeriodoAquisitivo();
  DesabilitarAcoesCalculo();
}

void TnRuvDMReciboFerias::nClientDataSetAfterCancel() {
  // What was queued for a save given up is not sent.
  FSincronizaKivFerias.reset();
  FEhParaSincronizarKiv = false;
  EncerrarProgramacaoImportada();
  if (datasDesconsiderar_) datasDesconsiderar_->CarregarDiasDesconsiderar();
  TnRuvDMReciboFeriasBase::nClientDataSetAfterCancel();
}

void TnRuvDMReciboFerias::nClientDataSetBeforePost() {
  // What an earlier save of this instance decided is never carried into this one.
  if (validacao_) validacao_->IniciarGravacao();
  if (Importacao()) {
    TnRuvDMReciboFeriasBase::nClientDataSetBeforePost();
    return;
  }
  DefinirSincronizacaoKiv();
  TnRuvDMReciboFeriasBase::nClientDataSetBeforePost();
  // The rules' automatic values of the whole row (the framework's would put
  // the defaults back over what was typed).
  if (regras_) regras_->ConfigurarAutoValor(nullptr);
  // Who typed the row and when.
  TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("CODIGOUSUARIO").EhNulo())
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(
        static_cast<std::int16_t>(TemContexto() ? std::max(Contexto().CodigoUsuario(), 0) : 0));
  if (ds.FieldByName("DATAHORALCTO").EhNulo()) ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  if (ds.FieldByName("ORIGEMDADO").EhNulo())
    ds.FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(Importacao() ? kOrigemImportado : kOrigemDigitado));
  if (Cloud() || EhCloud()) MontarLimiteDadosCloud();
}

void TnRuvDMReciboFerias::nClientDataSetAfterPost() {
  TnRuvDMReciboFeriasBase::nClientDataSetAfterPost();
  EncerrarProgramacaoImportada();
  if (Importacao()) return;
  PassarEstadoAsRegras();
  if (FEhParaSincronizarKiv) AdicionarSincronizacaoKiv();
  MostrarResumo();
  if (ModoTeste() || fw::ModoTeste() || Web() || EhWebOrHttp()) return;
  HabilitarAcoesCalculo();
  if (FActionReciboFerias && ModoForm() && ReciboPossuiEventos() && ConfirmarRecalculo())
    FActionReciboFerias->Execute();
  AtualizarModulosRelacionados();
}

void TnRuvDMReciboFerias::nClientDataSetAfterApplyUpdates() {
  FAlterouMovim = false;
  // A failed apply throws and the save rolls back: the send registered here
  // waits for the commit and is dropped with the rollback.
  SincronizarKiv();
}

// The checks that may refuse the deletion run here, before anything is
// removed; the rows that go with the receipt are removed as it is applied,
// in its transaction (nDataSetProviderBeforeUpdateRecord).
void TnRuvDMReciboFerias::nClientDataSetBeforeDelete() {
  TnRuvDMReciboFeriasBase::nClientDataSetBeforeDelete();
  empresaExcluida_ = CodigoEmpresaLinha();
  if (!Importacao()) {
    const TnClientDataSet& ds = nClientDataSet();
    if (validacoes_) {
      validacoes_->VerificarPeriodoApuracaoeSocial(CodigoEmpresaLinha(), DataOuVazia(ds.FieldByName("DATAINICIALFERIAS")),
                                                   DataOuVazia(ds.FieldByName("DATAPGTO")));
      validacoes_->ConfirmarExclusaoRecibosPosteriores();
    }
    (void)ds;
    ChecarEmpresaParaCalculo();
    // The month the receipt fell in is calculated again once it is gone (Gravar).
    FCalculoNormal.reset();
    AgirSobreIntegracao(VerificarIntegracaoCalculoMensal());
  }
  gFeriasRescisao = "False";
  if (HttpExe() || EhHttpExe()) MontarLimiteDadosCloud();
}

// The calculation package's company check; a refusal stops the deletion.
void TnRuvDMReciboFerias::ChecarEmpresaParaCalculo() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData inicio = DataOuVazia(ds.FieldByName("DATAINICIALFERIAS"));
  payroll::TnruvUtilCalculo::Compartilhado().BuscarValidarEmpresaParaCalculo(
      std::to_string(CodigoEmpresaLinha()), 0, inicio.EhZero() ? inicio : inicio.InicioDoMes(),
      DataOuVazia(ds.FieldByName("DATAPGTO")), TnData(), payroll::kTipoCalculoFerias, 0, payroll::TnTipoSimulado::tsNenhum,
      false, 0);
}

void TnRuvDMReciboFerias::nClientDataSetAfterDelete() {
  TnRuvDMReciboFeriasBase::nClientDataSetAfterDelete();
  if (!Importacao()) {
    if (!Cloud() && !EhCloud()) {
      AtualizarDM("TnRuvDMCalculoEvento", "_FichaFin", CodigoEmpresaLinha());
      AtualizarDM("TnRuvDMCalculoRateio", "_FichaFin", CodigoEmpresaLinha());
    }
    if (regras_) {
      regras_->AtualizarResumoPeriodoAquisitivo();
      regras_->ConfigurarCamposPorTipoRecibo();
    }
  }
  AtualizarModulosRelacionados();
}

void TnRuvDMReciboFerias::nClientDataSetAfterScroll() {
  TnRuvDMReciboFeriasBase::nClientDataSetAfterScroll();
  if (Importacao()) return;
  // The summary of the row's period, on every face.
  if (regras_ && !nClientDataSet().IsEmpty()) {
    regras_->ConfigurarCampo(nullptr);
    MostrarResumo();
  }
  if (Web() || Cloud() || EhCloud()) return;
  AtualizarEventosAreaTrabalho();
  if (datasDesconsiderar_) datasDesconsiderar_->CarregarDiasDesconsiderar();
}

void TnRuvDMReciboFerias::nClientDataSetChange(TnField& campo) {
  TnRuvDMReciboFeriasBase::nClientDataSetChange(campo);
  if (regras_) regras_->CampoAlterado(campo);
  if (IguaisSemCaixa(campo.Nome(), "CONCESSAOABONO")) ChecarConfigurarCampo(campo);
  // The period chosen or brought by the contract: the pending schedule is
  // looked for once the person leaves the field, its rules done.
  if (IguaisSemCaixa(campo.Nome(), "DATAINICIAL") && nClientDataSet().State() == TnDataSetState::dsInsert)
    FVerificarProgramacao = true;
}

void TnRuvDMReciboFerias::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDMReciboFeriasBase::nClientDataSetDefIntExit(campo);
  // The contract's automatic values (the rules'; the framework's would put
  // the field's default back).
  if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") && regras_) regras_->ConfigurarAutoValor(&campo);
  if (IguaisSemCaixa(campo.Nome(), "DATAINICIAL")) ChecarConfigurarCampo(campo);
  if (regras_) regras_->CampoSaiu(campo);
  MostrarResumo();
  if (FVerificarProgramacao) {
    FVerificarProgramacao = false;
    VerificarProgramacaoPendente();
  }
}

// A deleted receipt takes its details, its IRRF rows (the withholding and the
// eSocial details) and its open payroll debts with it,
// and an altered or deleted one has what its save did undone, in the
// transaction that applies it.
void TnRuvDMReciboFerias::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnRuvDMReciboFeriasBase::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (efeitos_) efeitos_->AntesAtualizar(delta, kind);
  // Its pay items, movements and dates to disregard go with it, also where
  // no screen has them open.
  if (kind == TnUpdateKind::ukDelete) ExcluirDetalhesNaoAbertos(delta);
  if (kind != TnUpdateKind::ukDelete || Importacao()) return;
  // The later instalments of the vacation go first, then the receipt's own
  // IRRF rows and open debts.
  if (efeitos_) efeitos_->ExcluirParcelasRecibo(delta);
  ExcluirIRRFRecibo(delta);
  LimparDebitosRecibo(delta);
}

// The dates to disregard, then what the saved receipt does to its period,
// leaves and stability, in the receipt's own transaction (the eSocial record
// of its leave follows, from the base).
void TnRuvDMReciboFerias::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnRuvDMReciboFeriasBase::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukDelete && datasDesconsiderar_ && !Importacao())
    datasDesconsiderar_->GravarDatasDesconsiderar();
  if (efeitos_ && validacao_) efeitos_->DepoisAtualizar(delta, kind, validacao_->Estado());
}

void TnRuvDMReciboFerias::ExcluirIRRFRecibo(const TnDelta& delta) {
  TnDMConexao& con = Contexto().Conexao();
  con.StartTransaction(1);
  try {
    con.Executar(kTextoExcluirIRRFRecibo, ParametrosChave(delta));
    con.Executar(kTextoExcluirDetalhesIRRFRecibo, ParametrosChave(delta));
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

void TnRuvDMReciboFerias::LimparDebitosRecibo(const TnDelta& delta) {
  payroll::TnFiltroDebitoFolha filtro;
  filtro.empresa = InteiroOuZero(PegarValorDelta(delta, "CODIGOEMPRESA"));
  filtro.contrato = InteiroOuZero(PegarValorDelta(delta, "CODIGOFUNCCONTR"));
  filtro.dataInicialPerAquis = DataOuVazia(PegarValorDelta(delta, "DATAINICIAL"));
  filtro.dataInicialFerias = DataOuVazia(PegarValorDelta(delta, "DATAINICIALFERIAS"));
  filtro.seqReciboFerias = InteiroOuZero(PegarValorDelta(delta, "SEQRECIBOFERIAS"));
  payroll::LimparDebitoFolha(filtro);
}

}  // namespace corvane

namespace nRuvDMReciboFerias_U {
namespace {
using corvane::TnRuvDMReciboFerias;

fw::TnDecimal DecimalDoArgumento(std::string_view argumentos, const char* nome) {
  const nlohmann::json a = nlohmann::json::parse(argumentos, nullptr, false);
  if (!a.is_object()) return fw::TnDecimal();
  for (auto it = a.begin(); it != a.end(); ++it) {
    if (!fw::IguaisSemCaixa(it.key(), nome) || it->is_null()) continue;
    const std::string texto = it->is_string() ? it->get<std::string>() : it->dump();
    return texto.empty() ? fw::TnDecimal() : fw::TnDecimal::DeTexto(texto);
  }
  return fw::TnDecimal();
}

std::string CarregarDadosProgFeriasCloud(fw::TnDM&, std::string_view argumentos) {
  return TnRuvDMReciboFerias::CarregarDadosProgFeriasAjax(std::string(argumentos));
}

std::string BuscarDataFinalFeriasCloud(fw::TnDM&, std::string_view argumentos) {
  const fw::TnArgumentosCloud a(argumentos);
  return TnRuvDMReciboFerias::BuscarDataFinalFeriasCloudAjax(
      a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}), a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}),
      a.Tem("ASeqReciboFerias") ? a.Inteiro("ASeqReciboFerias") : 1, a.Data({"ADataInicial", "DATAINICIAL"}),
      a.Data({"ADataInicialFerias", "DATAINICIALFERIAS"}), DecimalDoArgumento(argumentos, "ADiasFerias"),
      DecimalDoArgumento(argumentos, "ADiasAbono"));
}

// A number, or null without an open period.
std::string BuscarDiasFeriasCloud(fw::TnDM&, std::string_view argumentos) {
  const fw::TnArgumentosCloud a(argumentos);
  const std::optional<fw::TnDecimal> dias = TnRuvDMReciboFerias::BuscarDiasFeriasCloudAjax(
      a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}), a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}),
      a.Data({"ADataInicialFerias", "DATAINICIALFERIAS"}), a.Data({"ADataInicial", "DATAINICIAL"}),
      a.Data("ADataAfast"));
  return dias ? dias->ParaTexto() : std::string("null");
}

std::string BuscarPerCalcCloud(fw::TnDM&, std::string_view argumentos) {
  const fw::TnArgumentosCloud a(argumentos);
  return TnRuvDMReciboFerias::BuscarPerCalcCloudAjax(a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                                                     a.Data("ADataPerAquis"));
}

struct TnMetodoRecibo {
  const char* nome;
  fw::TnMetodoCloud metodo;
};
const std::vector<TnMetodoRecibo>& MetodosRecibo() {
  static const std::vector<TnMetodoRecibo> metodos{
      {corvane::kMetodoCarregarDadosProgFerias, CarregarDadosProgFeriasCloud},
      {corvane::kMetodoBuscarDataFinalFerias, BuscarDataFinalFeriasCloud},
      {corvane::kMetodoBuscarDiasFerias, BuscarDiasFeriasCloud},
      {corvane::kMetodoBuscarPerCalc, BuscarPerCalcCloud}};
  return metodos;
}

void AoIniciar() {
  payroll::RegistrarFuncoesFerias();
  for (const TnMetodoRecibo& m : MetodosRecibo()) fw::RegistrarMetodoCloud(corvane::kClasseReciboFerias, m.nome, fw::TnEfeitoMetodo::Le, m.metodo);
}

void AoFinalizar() {
  for (const TnMetodoRecibo& m : MetodosRecibo()) fw::DesregistrarMetodoCloud(corvane::kClasseReciboFerias, m.nome);
}
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLReciboFeriasEventos, corvane::kTextoReciboFeriasEventos},
                                             {corvane::kSQLRecibosParcelados, corvane::kTextoRecibosParcelados}},
                                    .aoIniciar = AoIniciar,
                                    .aoFinalizar = AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMReciboFerias>(corvane::kFatosReciboFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMReciboFerias_U
