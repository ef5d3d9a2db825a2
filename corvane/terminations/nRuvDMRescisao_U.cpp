#include "nRuvDMRescisao_U.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "nAuxiliaresRescisao_U.h"
#include "nCalculoRescisao_U.h"
#include "nChecagensRescisao_U.h"
#include "nDesfazerRescisao_U.h"
#include "nEfeitosRescisao_U.h"
#include "nFormMovimentoRescisao_U.h"
#include "nRuvDCRescisao_U.h"
#include "nRuvDMRescisaoMovim_U.h"
#include "nSQLRescisaoEfeitos_U.h"
#include "nServicosESocialRescisao_U.h"
#include "nServicosRescisao_U.h"
#include "nRuvFieldExpressionsRescisao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nGravarEventoInicioContrato_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/bookkeeping/nSQLeSocialS2299_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/payroll/rules/nSingletonCursorTipoContrato_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/engine/nUtilCalculo_U.h"
#include "nRuvRRTermoRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

const char* const kTextoFuncAvisoPrevio =
    "select A.* from FUNCAVISOPREVIO A where A.CODIGOEMPRESA = :CodigoEmpresa and A.CODIGOFUNCCONTR = "
    ":CodigoFuncContr order by A.SEQ desc";
const char* const kTextoRescisaoPrimeiraSequencia =
    "select T.* from RESCISAO T where T.CODIGOEMPRESA = :CodigoEmpresa and T.CODIGOFUNCCONTR = :CodigoFuncContr "
    "and T.COMPLEMENTAR = 1";

namespace {

constexpr TnFatosClasse kFatosRescisao{.categoria = menu::kRescisoes,
                                       .caption = kCaptionRescisao,
                                       .ordem = 40,
                                       .tabela = "RESCISAO",
                                       .sql = "SELECT T.* FROM RESCISAO T ORDER BY T.CODIGOEMPRESA, "
                                              "T.CODIGOFUNCCONTR, T.COMPLEMENTAR",
                                       .indice = "CodigoEmpresa;CodigoFuncContr;Complementar",
                                       .shortCut = "Ctrl+Shift+R",
                                       .separador = true};

constexpr const char* kTextoExcluirAfastamentoRescisao =
    "delete from AFASTAMENTO where CODIGOEMPRESA = :CodigoEmpresa and CODIGOFUNCCONTR = :CodigoFuncContr "
    "and DATAAFAST = :DataAfast";
constexpr const char* kTextoExcluirSaqueRescisao =
    "delete from FGTSFUNCSAQUE where CODIGOEMPRESA = :CodigoEmpresa and CODIGOFUNCCONTR = :CodigoFuncContr "
    "and DATASAQUE = :DataSaque";
// TIPOCONTRATO.VINCULO: the eSocial kind of a contract type.
constexpr int kVinculoSemVinculo = 0;
constexpr int kVinculoComVinculo = 1;
constexpr const char* kEventoTerminoTSV = "S-2399";
constexpr const char* kEventoDesligamentoRescisao = "S-2299";

constexpr const char* kClasseRescisaoEvento = "TnRuvDMRescisaoEvento";
constexpr const char* kLogModulo = "TnRuvDMRescisao.";
void LogEvento(std::string_view passo) { AdicionarLogProcessosRescisao(std::string(kLogModulo) + std::string(passo)); }
constexpr const char* kTextoCausaMotivo =
    "select C.CODIGOCAUSA from CAUSADEMISSAO C where C.CODIGOCAUSA = :CodigoCausa and C.CODIGOMOTIVODESLIG in (11, 99)";

bool Eh(const TnField* campo, std::string_view nome) { return campo && IguaisSemCaixa(campo->Nome(), nome); }

bool ZeroOuNulo(const TnField& f) { return f.EhNulo() || f.Valor().ComoDecimal().EhZero(); }

// What a complementary termination takes from the normal one: fields left
// empty, counters left empty or zero, texts left empty or at their default,
// and the notice answers of the contract whatever they hold.
constexpr const char* kCopiarSeNulos[] = {"LOCALHOMOLOGRESC", "DATARESC",    "CODIGOCAUSA", "CODIGOMOTDEM",
                                          "AVISOPREVIO",      "DATAAVPREVIO", "DIASAVINDEN", "DIASAVREAV",
                                          "DIASESTABIL",      "DIASGRATIF",   "FGTSMESANT"};
constexpr const char* kCopiarSeZero[] = {"SALDOFGTS",      "REMUNRESCISAO", "REMUNSEGDESEMPANT", "REMUNSEGDESEMPPEN",
                                         "REMUNSEGDESEMPULT", "AVOSFERIASPROP", "AVOS13PROP",     "AVOSFERIASIND",
                                         "DIASAVPROP"};
struct TnCopiaSeTexto {
  const char* campo;
  const char* texto;
};
constexpr TnCopiaSeTexto kCopiarSeTexto[] = {{"REMUNULT6MESES", "0"}, {"INICIOCONTAGEM", "2"}};
constexpr const char* kCopiarDoContrato[] = {"REPOSICAOVAGA",  "NOVOEMPREGOAVPREVIO", "DISPENSAAVPREVIO",
                                             "CUMPRIUJORNADAINTEGRALSEMAFAST", "JORNADATRABSABCOMPENSEMAFAST",
                                             "AVISOPREPROP13", "AVISOPREPROPFERIAS"};

// What a normal termination with later sequences keeps as saved, what any
// complementary one takes from the normal one, and what both leave open.
constexpr const char* kFixosComSequenciaSuperior[] = {
    "CODIGOCAUSA",     "AVISOPREVIO",      "DATARESC",   "DATAAVPREVIO", "DATAPGTORESC",
    "DATAHOMOLOGRESC", "LOCALHOMOLOGRESC", "FGTSMESANT", "SALDOFGTS",    "DIASTRAB",
    "DIASAVINDEN",     "DIASAVREAV",       "DIASESTABIL", "DIASGRATIF"};
constexpr const char* kAbertosNormal[] = {"CODIGOCAUSA",     "AVISOPREVIO",      "DATARESC",   "DATAPGTORESC",
                                          "DATAHOMOLOGRESC", "LOCALHOMOLOGRESC", "FGTSMESANT", "SALDOFGTS"};
constexpr const char* kFixosComplementar[] = {"CODIGOCAUSA", "AVISOPREVIO", "DATARESC", "DATAAVPREVIO"};
constexpr const char* kAbertosComplementar[] = {"DATAPGTORESC", "DATAHOMOLOGRESC", "LOCALHOMOLOGRESC", "FGTSMESANT",
                                                "SALDOFGTS"};

}  // namespace

TnRuvDMRescisao::TnRuvDMRescisao()
    : auxiliares_(std::make_unique<TnAuxiliaresRescisao>(*this)),
      servicos_(std::make_unique<TnServicosRescisao>(*this)),
      checagens_(std::make_unique<TnChecagensRescisao>(*this)),
      efeitos_(std::make_unique<TnEfeitosRescisao>(*this)),
      servicosESocial_(std::make_unique<TnServicosESocialRescisao>(*this)),
      calculo_(std::make_unique<TnCalculoRescisao>(*this)),
      formMovimento_(std::make_unique<TnFormMovimentoRescisao>(*this)),
      desfazer_(std::make_unique<TnDesfazerRescisao>(*this)) {}

TnRuvDMRescisao::~TnRuvDMRescisao() = default;

// Normal terminations by their date, complementary ones by their payment date.
std::optional<std::string> TnRuvDMRescisao::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataResc")) {
    const std::string a = alias.empty() ? std::string() : alias + ".";
    return "((" + a + "TIPORESCISAO <= 1 AND " + a + "DATARESC" + nome.operador + ":" + nome.nome + ") OR (" + a +
           "TIPORESCISAO > 1 AND " + a + "DATAPGTORESC" + nome.operador + ":" + nome.nome + "))";
  }
  return TnRuvDmRescisaoBase::CondicaoSelecao(nome, alias);
}

void TnRuvDMRescisao::DataModuleCreate() {
  TnRuvDmRescisaoBase::DataModuleCreate();
  FHeAvisoPrevio = false;
  CriarAcoes();
  // The termination's term (TRCT) of the row's contract, printed from the row.
  CriarActAbrirProcesso(*this, {.nome = "ImprimirTermoRescisao",
                                .caption = report::kCaptionImprimirDocumento,
                                .classeProcesso = kRelatorioTermoRescisao,
                                .camposOrigem = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                                .parametrosDestino = "pCodigoEmpresa;pContratos"});
  // The calculated pay items, with their totals, under the termination.
  if (nFindClass(kClasseRescisaoEvento))
    AddInfoDetalhe({.classe = kClasseRescisaoEvento, .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR",
                    .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR", .nome = {},
                    .titulo = "Eventos da Rescisão"});
  // The typed pay items, opened by "Movimento".
  if (nFindClass(kClasseRescisaoMovim))
    AddInfoDetalhe({.classe = kClasseRescisaoMovim, .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR",
                    .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR", .nome = {},
                    .titulo = "Movimento Rescisão"});
  GetDefinicao("DIASSALDOSALARIO").SetNaoImportar(true);
  for (const char* campo : {"DIASESTABIL", "CONSIDERARHISTSAL"}) GetDefinicao(campo).SetPermiteAlterarValorCloud(true);
  // The first open ran before the hooks: its rows have no notice end dates yet.
  if (nClientDataSet().Active() && !nClientDataSet().IsEmpty()) nClientDataSet().Refresh();
}

// The notice end dates exist from the first open, which comes before the hooks.
void TnRuvDMRescisao::AntesConfigurar() {
  TnRuvDmRescisaoBase::AntesConfigurar();
  // The calculation memory is asked for on the web executable only.
  if (!HttpExe() && !EhHttpExe()) GetDefinicao("USAMEMCALC").SetVisible(false);
  TnClientDataSet& ds = nClientDataSet();
  for (const char* campo : {kCampoDataAvisoInden, kCampoDataAvisoReav})
    if (!ds.FindField(campo)) ds.AdicionarCampo(campo, {TnTipoCampo::String, 50}, TnFieldKind::fkInternalCalc).ReadOnly = true;
}

void TnRuvDMRescisao::nClientDataSetCalcFields() {
  TnRuvDmRescisaoBase::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField(kCampoDataAvisoInden)) return;
  // The row being calculated, which is not always the current one.
  const auto valor = [&ds](const char* c) { return ds.FieldByName(c).Valor(); };
  const TnData aviso = DataOuVazia(valor("DATAAVPREVIO"));
  const int trabalhados = InteiroOuZero(valor("DIASAVISOTRAB"));
  const bool doDia = !valor("INICIOCONTAGEM").EhNulo() && valor("INICIOCONTAGEM").ComoString() == "1";
  const auto fim = [&](const char* dias) {
    const std::string t = TextoDataFinalAviso(aviso, InteiroOuZero(valor(dias)), trabalhados, doDia);
    return t.empty() ? TnValor() : TnValor(t);
  };
  ds.FieldByName(kCampoDataAvisoInden).DefinirValor(fim("DIASAVINDEN"));
  ds.FieldByName(kCampoDataAvisoReav).DefinirValor(fim("DIASAVREAV"));
}

// The actions check the termination's own right on every call, whatever
// face runs them.
void TnRuvDMRescisao::ChecarDireito(const TnAction& acao) const {
  if (!PodeExecutar(acao)) throw EAction(std::string("Sem permissão: ") + kCaptionRescisao);
}

void TnRuvDMRescisao::CriarAcoes() {
  TnActionList& lista = ActionsDataSet();
  auto daForm = [](TnAction& a) -> TnAction& {
    a.SetCategoria(kCategoriaAcoesProcesso).SetCriarHTTP(true).SetSemMenu(true).SetControlaDireito(true);
    a.EmprestarDireitoDe(std::string("act") + kClasseRescisao);
    return a;
  };
  FActCalcular = &daForm(CriarToolButton(lista, kActCalcularRescisao, kCaptionCalcularRescisao,
                                         {.imageIndex = 48, .shortCut = "F9", .onExecute = [this](TnAction& a) {
                                            ChecarDireito(a);
                                            Calculo().nActCalcularRescisaoExecute(&a);
                                          }}));
  FActReprocessar = &daForm(CriarToolButton(lista, kActReprocessarDebitoFGTS, kCaptionReprocessarDebitoFGTS,
                                            {.onExecute = [this](TnAction& a) {
                                              ChecarDireito(a);
                                              Calculo().nActReprocessarFGTSRescisaoExecute(&a);
                                            }}));
  // The apportionment opens on the termination the person stands on.
  FActRateio = &daForm(CriarToolButton(lista, kActRateioRescisao, kCaptionRateioRescisao,
                                       {.onExecute = [this](TnAction& a) {
                                         ChecarDireito(a);
                                         if (!nFindClass(kClasseRescisaoRateio))
                                           throw EAction(MensagemProcessoIndisponivel(kClasseRescisaoRateio));
                                         CriarDetalhe({.classe = kClasseRescisaoRateio,
                                                       .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR",
                                                       .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR",
                                                       .nome = {},
                                                       .titulo = kCaptionRateioRescisao});
                                         ShowForm(kClasseRescisaoRateio);
                                       }}));
  // A raise's complementary termination in the cloud shows a movement button
  // of its own.
  if (FEhComplDissidio && (Cloud() || EhCloud())) return;
  FActMovimento = &daForm(CriarToolButton(lista, kActMovimentoRescisao, kCaptionMovimentoRescisao,
                                          {.shortCut = "Ctrl+M", .onExecute = [this](TnAction& a) {
                                             ChecarDireito(a);
                                             FSenderMovimento = &a;
                                             FormMovimento().AbrirMovimentoRescisao();
                                           }}));
}

// Nothing while a row is typed or without the form's controls. The
// apportionment follows the company's switches; the calculation is on for
// a saved row. The FGTS reprocessing is never switched here.
void TnRuvDMRescisao::HabilitaAcao() {
  if (Editando() || SemForm() || !FActRateio || !FActCalcular) return;
  FActRateio->SetEnabled(FUtilRateio || FRateioGerencial);
  if (FActMovimento) FActMovimento->SetEnabled(true);
  FActCalcular->SetEnabled(true);
}

void TnRuvDMRescisao::DesabilitaAcao() {
  if (!FActRateio || !FActCalcular || SemForm()) return;
  FActRateio->SetEnabled(false);
  if (FActMovimento) FActMovimento->SetEnabled(false);
  FActCalcular->SetEnabled(false);
}

// The screen opened from the web client's menu is the single-worker screen,
// with every check and question: questions wait on every face here.
void TnRuvDMRescisao::nClientDataSetBeforeOpen() {
  LogEvento("nClientDataSetBeforeOpen");
  TnRuvDmRescisaoBase::nClientDataSetBeforeOpen();
}

// ---------------------------------------------------------------- configuration

void TnRuvDMRescisao::ConfigurarCampo(TnField* campo) {
  TnRuvDmRescisaoBase::ConfigurarCampo(campo);
  ConfigurarCamposPorTipo();
  if (Eh(campo, "CUMPRIUJORNADAINTEGRALSEMAFAST") && !Importacao())
    EdEnabledField("JORNADATRABSABCOMPENSEMAFAST", Texto("CUMPRIUJORNADAINTEGRALSEMAFAST") == "1");
  const bool doDataSet = campo == nullptr;
  if (doDataSet || Eh(campo, "CODIGOCAUSA")) ConfigurarCertidaoObito();
  // The category is the contract's: chosen again with it.
  if (doDataSet || Eh(campo, "CODIGOFUNCCONTR")) ConfigurarMotivoDesligamentoDiretor();
  if (doDataSet || Eh(campo, "TIPORESCISAO")) ConfigurarHistoricoSalarial();
}

// A normal termination with later sequences keeps what they were calculated
// from; a complementary one keeps the normal one's cause, notice and date.
void TnRuvDMRescisao::ConfigurarCamposPorTipo() {
  if (!TemLinha()) {
    DesabilitaAcao();
    return;
  }
  const auto habilitar = [this](const auto& campos, bool habilitado) {
    for (const char* c : campos) EdEnabledField(c, habilitado);
  };
  if (Int("TIPORESCISAO") <= 1) {
    if (Nulo("CODIGOFUNCCONTR")) {
      DesabilitaAcao();
    } else if (FindKeyClone(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), Int("COMPLEMENTAR") + 1)) {
      habilitar(kFixosComSequenciaSuperior, false);
      DesabilitaAcao();
    } else {
      habilitar(kAbertosNormal, true);
      ControleHomologacao(nullptr);
      HabilitarDesabilitarCampoAvisoPrevio();
      AjustarCamposAvisoPrevio(false);
      HabilitaAcao();
    }
    return;
  }
  habilitar(kFixosComplementar, false);
  habilitar(kAbertosComplementar, true);
  ControleHomologacao(nullptr);
  AjustarCamposAvisoPrevio(false);
  HabilitaAcao();
}

// The death certificate goes with a termination by death (the worker's or
// the employer's, as a person).
void TnRuvDMRescisao::ConfigurarCertidaoObito() {
  const int motivo = FlagCausa("CODIGOMOTIVODESLIG");
  EdEnabledField("NUMCERTOBITO", std::find(std::begin(kMotivosDesligObito), std::end(kMotivosDesligObito), motivo) !=
                                     std::end(kMotivosDesligObito));
  EdRequiredField("NUMCERTOBITO", false);
}

void TnRuvDMRescisao::ConfigurarMotivoDesligamentoDiretor() {
  EdEnabledField("MOTIVODESLIGAMENTODIRETOR",
                 !Nulo("CODIGOFUNCCONTR") && EhDiretorNaoEmpregadoComFGTS(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR")));
}

// The salary history of a collective agreement's payment is read by the
// change's date or by its effect's.
void TnRuvDMRescisao::ConfigurarHistoricoSalarial() {
  const bool dissidio = Int("TIPORESCISAO") == 5;
  EdEnabledField("CONSIDERARHISTSAL", dissidio);
  EdRequiredField("CONSIDERARHISTSAL", dissidio);
}

// The lookup of the calculation period offers the complementary periods
// (type 7) of the termination's month.
void TnRuvDMRescisao::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnRuvDmRescisaoBase::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOPERCALCULO")) return;
  const std::string condicao =
      "CODIGOTIPOCALC = 7 AND COMPET = '" + Data("DATARESC").InicioDoMes().ParaTextoISO() + "'";
  filtro = ApararEspacos(filtro).empty() ? condicao : filtro + " and " + condicao;
}

// ---------------------------------------------------------------- defaults

void TnRuvDMRescisao::ConfigurarAutoValor(TnField* campo) {
  TnRuvDmRescisaoBase::ConfigurarAutoValor(campo);
  if ((campo == nullptr || Eh(campo, "CODIGOFUNCCONTR")) && Inserindo() &&
      FColetivo == TnTipoColetivo::tnIndividual && FindKeyClone(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), 1))
    CopiarDaPrimeiraRescisao(campo);
}

void TnRuvDMRescisao::CopiarDaPrimeiraRescisao(TnField* campo) {
  auto cursor = ExecutarSQL(kSQLRescisaoPrimeiraSequencia,
                            {{"CodigoEmpresa", Int("CODIGOEMPRESA")}, {"CodigoFuncContr", Int("CODIGOFUNCCONTR")}});
  if (cursor->IsEmpty()) return;
  const TnClientDataSet& primeira = *cursor;
  const auto de = [&](const char* c) -> const TnField& { return primeira.FieldByName(c); };
  if (de("AVOSFERIASIND").EhNulo() &&
      (InteiroOuZero(de("DIASAVREAV").Valor()) > 0 || InteiroOuZero(de("DIASAVINDEN").Valor()) > 0 ||
       InteiroOuZero(de("DIASAVPROP").Valor()) > 0))
    AjustarAvosFeriasIndenizados();
  const auto copiar = [&](const char* c) { F(c).DefinirValor(de(c).Valor()); };
  for (const char* c : kCopiarSeNulos)
    if (F(c).EhNulo()) copiar(c);
  if (ZeroOuNulo(F("DIASTRAB")) || FDataSetState == TnDataSetState::dsEdit) copiar("DIASTRAB");
  if (ZeroOuNulo(F("DIASAVISOTRAB"))) copiar("DIASAVISOTRAB");
  for (const char* c : kCopiarSeZero)
    if (ZeroOuNulo(F(c))) copiar(c);
  for (const TnCopiaSeTexto& t : kCopiarSeTexto)
    if (F(t.campo).EhNulo() || Texto(t.campo) == t.texto) copiar(t.campo);
  if (Int("TIPORESCISAO") <= 1) SetInt("TIPORESCISAO", 2);
  if (Nulo("CONSIDERARHISTSAL")) SetInt("CONSIDERARHISTSAL", 1);
  if (Eh(campo, "CODIGOFUNCCONTR"))
    for (const char* c : kCopiarDoContrato) copiar(c);
}

// The normal termination's notice was changed without its indemnified
// vacation twelfths: the person fills them on the other-data screen first.
void TnRuvDMRescisao::AjustarAvosFeriasIndenizados() {
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR");
  if (!Importacao()) nMessageDlg(kMsgAjustarAvosFeriasInd, PegarTipoDialogTypeWarning(false), {"OK"});
  nClientDataSet().Cancel();
  if (nFindClass(kClasseRescisaoOut)) {
    TnInstanciasDM& instancias = InstanciasDM(Contexto());
    TnDM& outras = instancias.ShowForm(kClasseRescisaoOut);
    if (auto* dm = dynamic_cast<TnDMClientDataSet*>(&outras))
      dm->nClientDataSet().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR",
                                  {TnValor(empresa), TnValor(contrato), TnValor(1)});
    instancias.DestruirDM(&outras);
  }
  CarregarCloneCurRescisao();
  Abort();
}

// ---------------------------------------------------------------- field handlers

void TnRuvDMRescisao::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDmRescisaoBase::nClientDataSetDefIntExit(campo);
  const std::string& nome = campo.Nome();
  if (IguaisSemCaixa(nome, "COMPLEMENTAR")) nClientDataSetCOMPLEMENTARDefIntExit();
  else if (IguaisSemCaixa(nome, "CODIGOCAUSA")) nClientDataSetCODIGOCAUSADefIntExit();
  else if (IguaisSemCaixa(nome, "QUARENTENAREMUNERADA")) nClientDataSetQUARENTENAREMUNERADADefIntExit();
  else if (IguaisSemCaixa(nome, "DATAAVPREVIO")) nClientDataSetDATAAVPREVIODefIntExit();
  else if (IguaisSemCaixa(nome, "DATARESC")) nClientDataSetDATARESCDefIntExit();
  else if (IguaisSemCaixa(nome, "DIASAVINDEN")) nClientDataSetDIASAVINDENDefIntExit();
  else if (IguaisSemCaixa(nome, "DATAPGTORESC")) nClientDataSetDATAPGTORESCDefIntExit();
}

void TnRuvDMRescisao::nClientDataSetChange(TnField& campo) {
  TnRuvDmRescisaoBase::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "TIPORESCISAO")) nClientDataSetTIPORESCISAODefIntChange();
  else if (IguaisSemCaixa(campo.Nome(), "FGTSMESANT")) nClientDataSetFGTSMESANTChange();
}

void TnRuvDMRescisao::nClientDataSetTIPORESCISAODefIntChange() { ConfigurarCampo(&F("TIPORESCISAO")); }

// The base configures the cause again as it is left.
void TnRuvDMRescisao::nClientDataSetCODIGOCAUSADefIntExit() {}

void TnRuvDMRescisao::nClientDataSetQUARENTENAREMUNERADADefIntExit() {
  ChecarConfigurarCampo(F("QUARENTENAREMUNERADA"));
}

void TnRuvDMRescisao::nClientDataSetFGTSMESANTChange() {
  if (HttpExe() && Nome().find(kInstanciaRescisaoSimulKIV) != std::string::npos) return;
  ConfigurarCampo(&F("FGTSMESANT"));
}

void TnRuvDMRescisao::nClientDataSetDATAAVPREVIODefIntExit() {}

// A termination date before the admission is refused as it is left.
void TnRuvDMRescisao::nClientDataSetDATARESCDefIntExit() { ChecarDemissaoAntesAdmissao(); }

void TnRuvDMRescisao::nClientDataSetDIASAVINDENDefIntExit() {}

void TnRuvDMRescisao::nClientDataSetDATAPGTORESCDefIntExit() {
  if (!Editando()) return;
  F("DATAPAGTOREVISADO").DefinirValor(
      TnValor(std::string(Data("DATAPGTORESC") != FDataPagtoRescSugerida ? "1" : "0")));
}

// ---------------------------------------------------------------- leaving the sequence

// A new normal termination may start from the contract's notice; a new
// complementary one takes the next free sequence when none or a later one
// was typed.
void TnRuvDMRescisao::nClientDataSetCOMPLEMENTARDefIntExit() {
  struct TnGuardarEstado {
    TnRuvDMRescisao& dm;
    ~TnGuardarEstado() { dm.FDataSetState = dm.nClientDataSet().State(); }
  } guardar{*this};
  FDataSetState = nClientDataSet().State();
  if (!Inserindo()) return;
  if (Int("TIPORESCISAO") <= 1)
    ImportarAvisoPrevio();
  else
    AjustarSequenciaComplementar();
}

void TnRuvDMRescisao::AjustarSequenciaComplementar() {
  const int proximo = static_cast<int>(
      PegarProximoCodigo("RESCISAO", "COMPLEMENTAR", "CODIGOEMPRESA = :CodigoEmpresa and CODIGOFUNCCONTR = :CodigoFuncContr",
                         {{"CodigoEmpresa", Int("CODIGOEMPRESA")}, {"CodigoFuncContr", Int("CODIGOFUNCCONTR")}}));
  if (Int("COMPLEMENTAR") < 1 || proximo < Int("COMPLEMENTAR")) SetInt("COMPLEMENTAR", proximo);
}

// "Sim" fills the row from the notice and saves it at once, read back as
// saved; either way the previous month's FGTS goes with the monthly one
// unless told.
void TnRuvDMRescisao::ImportarAvisoPrevio() {
  auto aviso = ExecutarSQL(kSQLFuncAvisoPrevio,
                           {{"CodigoEmpresa", Int("CODIGOEMPRESA")}, {"CodigoFuncContr", Int("CODIGOFUNCCONTR")}});
  const bool importar =
      !aviso->IsEmpty() && nMessageDlg(kPerguntaImportarAviso, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
  if (importar) {
    ConfigurarCampoAvisoPrevio();
    for (int i = 0; i < aviso->FieldCount(); ++i) {
      const TnField& origem = aviso->Fields(i);
      if (origem.EhNulo() || IguaisSemCaixa(origem.Nome(), "TIPORESCISAO")) continue;
      if (TnField* destino = nClientDataSet().FindField(origem.Nome()); destino && !destino->Calculado())
        destino->DefinirValor(origem.Valor());
    }
    AjustarDataPgtoResc();
  }
  if (Nulo("FGTSMESANT")) SetInt("FGTSMESANT", 1);
  if (!importar) return;
  Gravar();
  nClientDataSet().RefreshRecord();
  AjustarCamposAvisoPrevio(false);
}

bool TnRuvDMRescisao::CausaComMotivo11Ou99() {
  return !ExecutarSQL(kTextoCausaMotivo, {{"CodigoCausa", Int("CODIGOCAUSA")}})->IsEmpty();
}

// Every refusal comes first; the leave and the FGTS withdrawal of the
// termination are deleted inside the row's own apply, so a refused or
// failed deletion leaves them in place.
void TnRuvDMRescisao::nClientDataSetBeforeDelete() {
  LogEvento("nClientDataSetBeforeDelete");
  integrarAposExclusao_ = false;
  TnRuvDmRescisaoBase::nClientDataSetBeforeDelete();
  // The sequences as the database holds them now (another save may have
  // added or removed one since the clone was read).
  CarregarCloneCurRescisao();
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR"), seq = Int("COMPLEMENTAR");
  excluirAfastamentoSaque_ = CausaComMotivo11Ou99();
  if (FColetivo == TnTipoColetivo::tnIndividual) ValidarLoteRescisao();
  if (FindKeyClone(empresa, contrato, seq + 1)) throw EDatabaseError(kMsgExcluirSequenciaSuperior);
  if (!FindKeyClone(empresa, contrato, seq)) throw EDatabaseError(kMsgCursoresRescisao);
  // P: the date of this termination; Q: the date of the previous one.
  TnData p = Data("DATARESC"), q = p;
  if (Int("TIPORESCISAO") >= 2) {
    p = LinhaClone(empresa, contrato, seq)->dataPgtoResc;
    const TnLinhaCloneRescisao* anterior = LinhaClone(empresa, contrato, seq - 1);
    q = !anterior ? TnData()
        : (anterior->tipoRescisao == 2 || anterior->tipoRescisao == 4) ? anterior->dataPgtoResc
                                                                         : anterior->dataResc;
  }
  if (p.EhZero()) throw EDatabaseError(kMsgCancelarAlteracao);
  if (FColetivo == TnTipoColetivo::tnIndividual) ConfigurarDadosRescisaoExclusao(p, q);
  if (Int("CODIGOCAUSA") == 99) nMessageDlg(kMsgRescisaoTransferencia, TnTipoDialogo::Informacao, {"Ok"});
  for (TnDMClientDataSet* d : Detalhes())
    if (d->NomeClasse() == kClasseRescisaoEvento) d->ConfigurarActionForm({TnActBtnForm::Excluir}, true);
}

void TnRuvDMRescisao::ValidarLoteRescisao() {
  if (const std::string lote = EstaEmLoteColetivo(); !lote.empty()) throw EDatabaseError(kMsgFuncionarioNoLote + lote);
}

std::string TnRuvDMRescisao::EstaEmLoteColetivo() {
  if (!TemLinha() || Nulo("CODIGOFUNCCONTR") || Nulo("COMPLEMENTAR")) return {};
  return LoteColetivoDaRescisao(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), Int("COMPLEMENTAR"));
}

// The engine's data of the termination being deleted. A date the monthly
// calculation may no longer change (its period closed) refuses the
// deletion with the reason. The monthly calculation the engine prepared is
// kept for the month unless it is another kind or another month.
void TnRuvDMRescisao::ConfigurarDadosRescisaoExclusao(TnData dataRescisao, TnData dataAnterior) {
  const int empresa = Int("CODIGOEMPRESA");
  FDadosRescisao.Configurar(empresa, Int("CODIGOFUNCCONTR"), Int("AVISOPREVIO"), Int("CODIGOPERCALCULO"),
                            Int("TIPORESCISAO"), dataRescisao, FEhReintegracao);
  if (!FDadosRescisao.PodeCalcular()) FDadosRescisao.manterCalculo = true;
  if (FValidarExclusao) {
    const std::string motivo = payroll::TnruvUtilCalculo::Compartilhado().MotivoExclusaoRecusada(empresa, Data("DATARESC"));
    if (!motivo.empty()) {
      FDadosRescisao.manterCalculo = false;
      throw EDatabaseError(motivo);
    }
  }
  if (!FDadosRescisao.CriarCalculo()) return;
  payroll::TCalculoFolha* calculo = FDadosRescisao.CalculoNormal();
  if (!calculo) return;
  // The month the termination took the contract out of is run again once
  // it is gone, so that the contract is paid there again.
  FDadosRescisao.manterCalculo = true;
  calculo->AguardarPodeCalcular(std::to_string(empresa));
  const int tipo = calculo->CodigoTipoCalc;
  if (tipo == 5 || tipo == 6 || tipo == 7 || (tipo == 1 && calculo->Competencia != dataAnterior.InicioDoMes()))
    FDadosRescisao.manterCalculo = false;
}

// The leave and the FGTS withdrawal of a deleted termination whose cause is
// a transfer or a reinstatement's (the provider's step before the row goes).
void TnRuvDMRescisao::ExcluirAfastamentoESaqueDaCausa(TnDelta& delta) {
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA"), contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR");
  const TnData resc = PegarValorDelta(delta, "DATARESC").ComoData();
  TnDMConexao& con = Contexto().Conexao();
  // A failure rolls the whole deletion back, the termination included.
  auto excluir = [&](const char* passo, const char* texto, const TnParametros& parametros, const char* mensagem) {
    try {
      ExecutarSQLDireto(con, texto, parametros);
    } catch (const std::exception& e) {
      GravarLogProcessosRescisao(std::string(kLogModulo) + passo + ".Exception", e.what(), {}, false);
      throw EDatabaseError(mensagem);
    }
  };
  excluir("ExcluirAfastamentoRescisao", kTextoExcluirAfastamentoRescisao,
          {{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}, {"DataAfast", resc}},
          kMsgExcluirAfastamentoRescisao);
  excluir("ExcluirSaqueFGTSRescisao", kTextoExcluirSaqueRescisao,
          {{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}, {"DataSaque", resc.SomarDias(-1)}},
          kMsgExcluirSaqueFGTSRescisao);
}

// The worker's start event is recorded first when the contract has none,
// by the eSocial kind of its contract type (TIPOCONTRATO.VINCULO): S-2300
// for a worker without an employment contract, S-2200 for an employee. Then
// the termination's own event: S-2399 ends the former (S-2299 is the
// employee's and is refused for a worker who never had an S-2200), S-2299
// every other. The layout has one termination event per dismissal (its key
// is the dismissal's date): a complementary termination (COMPLEMENTAR 2 and
// up) of a contract whose termination event the government processed goes
// as that event's rectification, which carries every demonstrative of the
// dismissal.
void TnRuvDMRescisao::GerarTransacaoeSocial(int codigoEmpresa) {
  TnOperacaoESocial rescisao = MontarOperacao(codigoEmpresa);
  const TnValor* contrato = ValorCampoOperacao(rescisao.campos, "CODIGOFUNCCONTR");
  const int codigoFuncContr = contrato && !contrato->EhNulo() ? contrato->ComoInteger() : 0;
  const TnValor tipo = PegarValorCampo(Contexto().Conexao(), "FUNCCONTRATO", "CODIGOTIPOCONTR",
                                       "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                       {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  const TnValor vinculo = PegarValorTipoContrato(tipo.EhNulo() ? 0 : tipo.ComoInteger(), "VINCULO");
  const int especie = vinculo.EhNulo() ? -1 : vinculo.ComoInteger();
  if (especie == kVinculoSemVinculo) GravarEventoInicioSeFaltar(Contexto(), rescisao, codigoFuncContr, kEventoInicioTSV);
  if (especie == kVinculoComVinculo) GravarEventoInicioSeFaltar(Contexto(), rescisao, codigoFuncContr, kEventoAdmissao);
  const char* evento = especie == kVinculoSemVinculo ? kEventoTerminoTSV : kEventoDesligamentoRescisao;
  if (RetificarTerminoProcessado(codigoEmpresa, codigoFuncContr, rescisao, evento)) return;
  if (especie == kVinculoSemVinculo) {
    rescisao.evento = kEventoTerminoTSV;
    CamadaESocial(Contexto()).GravarOperacao(Contexto().Conexao(), rescisao);
    return;
  }
  TnRuvDmRescisaoBase::GerarTransacaoeSocial(codigoEmpresa);
}

// A complementary termination's rectification of the contract's processed
// termination event; false when the row is the normal termination, or when
// no processed event is there to rectify (the termination is then recorded
// as any other).
bool TnRuvDMRescisao::RetificarTerminoProcessado(int codigoEmpresa, int codigoFuncContr,
                                                 const TnOperacaoESocial& rescisao, const char* evento) {
  const TnValor* complementar = ValorCampoOperacao(rescisao.campos, "COMPLEMENTAR");
  if (!complementar || complementar->EhNulo() || complementar->ComoInteger() < 2 ||
      rescisao.tipoOperacao != kOperacaoInclusao)
    return false;
  auto processada = ExecutarSQL(Contexto().Conexao(), TnSQLeSocialS2299::PegarTransacaoTerminoProcessada(evento),
                                {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOFUNCCONTR", codigoFuncContr}}, 1);
  if (processada->IsEmpty()) return false;
  RetificarTransacao(eSocialRuv(Contexto()), codigoEmpresa,
                     processada->FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64(), evento);
  return true;
}

// ---------------------------------------------------------------- configuration

void TnRuvDMRescisao::ConfigurarTabela() {
  TnRuvDmRescisaoBase::ConfigurarTabela();
  // Before the fields take their definitions.
  if (EhBuildWeb()) ConfigurarCamposDataAvisoWeb();
  FUtilRateio = ApararEspacos(PegarValorExternalVar("gUtilRateio")) == "1";
  FRateioGerencial = ApararEspacos(PegarValorExternalVar("gRateioGerencial")) == "1";
}

void TnRuvDMRescisao::DepoisConfigurar() {
  TnRuvDmRescisaoBase::DepoisConfigurar();
  GetDefinicao("DIASSALDOSALARIO").SetVisible(false);
  EdVisibleField("DIASSALDOSALARIO", false);
  if (FColetivo == TnTipoColetivo::tnIndividual) PublicarSelecaoRescisao();
  CriarStatusESocial();
  ConfigurarAcaoeSocial();
  if (EhBuildWeb()) ConfigurarExpressoesWeb();
}

// Follows the dataset's state: "eSocial: Inclusão" while a termination is
// typed, "eSocial: Alteração" while one is changed.
void TnRuvDMRescisao::CriarStatusESocial() {
  if (!FStatusEsocial) FStatusEsocial = std::make_unique<TneSocialLabelStatus>(*this, "TIPORESCISAO");
}

// The transaction of a row goes out only when its payment date is within the
// phase-in of the company's environment and group for the non-periodic
// events. Every face runs the action, so its state is kept on each.
void TnRuvDMRescisao::ConfigurarAcaoeSocial() {
  if (!FActGerarTransacao)
    FActGerarTransacao = &CriarToolButton(ActionsDataSet(), kAcaoGerarTransacaoRescisao, kCaptionGerarTransacaoRescisao,
                                          {.onExecute = [this](TnAction&) { actGerarTransacaoeSocial(); }});
  const bool temLinha = TemLinha() && !Nulo("CODIGOEMPRESA") && !Nulo("DATAPGTORESC");
  const bool habilitada =
      temLinha && EmpresaAtendeFaseamento(Int("CODIGOEMPRESA"), Data("DATAPGTORESC"), kTipoEventoNaoPeriodico);
  SetAcaoGerarTransacaoHabilitada(habilitada);
  FActGerarTransacao->SetEnabled(habilitada);
}

void TnRuvDMRescisao::AtualizarAcoesModulo() {
  TnRuvDmRescisaoBase::AtualizarAcoesModulo();
  ConfigurarAcaoeSocial();
}

void TnRuvDMRescisao::Refresh() {
  TnRuvDmRescisaoBase::Refresh();
  PublicarSelecaoRescisao();
  ConfigurarLabelColetivo();
}

void TnRuvDMRescisao::ConfigurarLabelColetivo() {
  if (SemForm() || FColetivo != TnTipoColetivo::tnIndividual) return;
  const std::string lote = EstaEmLoteColetivo();
  textoLabelColetivo_ = lote.empty() ? std::string() : "Lote: " + lote + " ";
  DefinirTextoStatus(*this, kStatusLoteColetivo, "CODIGOFUNCCONTR", textoLabelColetivo_);
}

// ---------------------------------------------------------------- selection and refresh

// The host's selection names the contract the person stands on, when it
// carries one: the screens that follow the selection open on it.
void TnRuvDMRescisao::PublicarSelecaoRescisao() {
  if (ModoTeste() || fw::ModoTeste() || Web() || EhWeb() || EhHttp() || Nome().find("_Dissidio") != std::string::npos)
    return;
  if (!TemContexto() || nClientDataSet().IsEmpty()) return;
  TnDMSelecao* selecao = SelecaoAtivaSeExiste(Contexto());
  if (!selecao || !selecao->Params().FindParam("CODIGOFUNCCONTR")) return;
  selecao->SetarValor("CODIGOFUNCCONTR", F("CODIGOFUNCCONTR").Valor());
  selecao->SetarValor("COMPLEMENTAR", F("COMPLEMENTAR").Valor());
  for (TnDMClientDataSet* d : Detalhes())
    if (d->NomeClasse() == kClasseRescisaoEvento) d->Refresh();
}

std::string TnRuvDMRescisao::MontarFiltroContrato() const {
  return "CodigoEmpresa = " + std::to_string(Int("CODIGOEMPRESA")) +
         " and CodigoFuncContr = " + std::to_string(Int("CODIGOFUNCCONTR"));
}

// The modules of the contract's termination data; a class not installed or
// not open is passed over.
void TnRuvDMRescisao::AtualizarDMAlterados() {
  TnRuvDmRescisaoBase::AtualizarDMAlterados();
  if (ModoTeste() || fw::ModoTeste() || Cloud() || EhCloud() || Int("CODIGOEMPRESA") == 0) return;
  const std::string filtro = MontarFiltroContrato();
  for (const char* classe : {"TnRuvDMRescisaoOut", "TnRuvDMRescisaoMovim", "TnRuvDMFuncExameMed", "TnRuvDCFuncExameMed"})
    fw::AtualizarDMRecord(classe, filtro);
}

// ---------------------------------------------------------------- reports

TnParametros TnRuvDMRescisao::PegarParamRelatorios(const std::string& relatorio) {
  TnParametros p = TnRuvDmRescisaoBase::PegarParamRelatorios(relatorio);
  const std::string nome = EmMaiusculas(relatorio);
  auto eh = [&](const char* classe) { return nome.find(EmMaiusculas(classe)) != std::string::npos; };
  auto empresaEContrato = [&] {
    p.Adicionar("pCodigoEmpresa", Texto("CODIGOEMPRESA"));
    p.Adicionar("pCodigoFuncContr", Texto("CODIGOFUNCCONTR"));
  };
  if (eh("nruvRRAvisoPrevioCadastro")) {
    empresaEContrato();
    p.Adicionar("pDataInicial", Texto("DATARESC"));
    p.Adicionar("pDataFinal", Texto("DATARESC"));
  } else if (eh("nruvRRReciboRescisaoGrafico")) {
    empresaEContrato();
  } else if (eh("nruvRRTermoRescisaoCtroTrab")) {
    empresaEContrato();
    p.Adicionar("pCodigoGrupoProc", std::string("''"));
    p.Adicionar("pDataInicial", std::string("''"));
    p.Adicionar("pDataFinal", std::string("''"));
    p.Adicionar("pCopias", std::string("2"));
    p.Adicionar("pComplementarCheck", Texto("COMPLEMENTAR"));
    p.Adicionar("pRelatorios", std::string("1"));
  }
  return p;
}

std::vector<std::string> TnRuvDMRescisao::PegarParamRelatoriosLimpar(const std::string& /*relatorio*/) {
  return {"pLote"};
}

// ---------------------------------------------------------------- dataset events

void TnRuvDMRescisao::nClientDataSetAfterScroll() {
  LogEvento("nClientDataSetAfterScroll");
  try {
    TnRuvDmRescisaoBase::nClientDataSetAfterScroll();
    PublicarSelecaoRescisao();
    ConfigurarLabelColetivo();
  } catch (const std::exception& e) {
    GravarLogProcessosRescisao("nClientDataSetAfterScroll.Exception", e.what(), {}, true);
  }
}

void TnRuvDMRescisao::nClientDataSetAfterEdit() {
  LogEvento("nClientDataSetAfterEdit");
  TnRuvDmRescisaoBase::nClientDataSetAfterEdit();
  if (!FCalculando) DesabilitaAcao();
}

void TnRuvDMRescisao::nClientDataSetBeforePost() {
  LogEvento("nClientDataSetBeforePost");
  try {
    DefinirSincronizacaoKIV();
    TnRuvDmRescisaoBase::nClientDataSetBeforePost();
    // The web build keeps a calculation period only where the kind asks for one.
    if ((Cloud() || EhCloud()) && Int("TIPORESCISAO") != 3 && Int("TIPORESCISAO") != 5)
      F("CODIGOPERCALCULO").DefinirValor(TnValor());
    CalcularRescisaoAutomatica(true);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    GravarLogProcessosRescisao("nClientDataSetBeforePost.Exception", e.what(), {}, true);
  }
}

void TnRuvDMRescisao::nClientDataSetAfterPost() {
  LogEvento("nClientDataSetAfterPost");
  TnRuvDmRescisaoBase::nClientDataSetAfterPost();
  if (Importacao()) return;
  if (FEhParaSincronizarKiv) AdicionarRescisaoSincronizacaoKIV();
  // The post only queues the row: the calculation reads and re-saves the
  // stored termination, so it runs once the save is applied (Gravar).
  FCalcularAposGravar = true;
}

void TnRuvDMRescisao::Gravar() {
  FCalcularAposGravar = false;
  TnRuvDmRescisaoBase::Gravar();
  if (std::exchange(FCalcularAposGravar, false)) CalcularRescisaoAutomatica(false);
}

// The framework goes on with its usual handling of the failed post.
void TnRuvDMRescisao::nClientDataSetPostError(const std::exception& erro, TnDataAction& acao) {
  integrarAposExclusao_ = false;  // a deletion that failed takes nobody out of the month
  TnRuvDmRescisaoBase::nClientDataSetPostError(erro, acao);
  GravarLogProcessosRescisao("TnRuvDMRescisao.nClientDataSetPostError.Exception", erro.what(), {}, false);
}

void TnRuvDMRescisao::nClientDataSetAfterDelete() {
  LogEvento("nClientDataSetAfterDelete");
  if (FEhReintegracao) return;
  TnFraProgresso progresso;
  progresso.SetEhCircular(true);
  progresso.MostrarSimples();
  progresso.MostrarTexto(kMsgExcluindoRescisao);
  TnRuvDmRescisaoBase::nClientDataSetAfterDelete();
  if (nClientDataSet().IsEmpty()) DesabilitaAcao();
  for (TnDMClientDataSet* d : Detalhes())
    if (d->NomeClasse() == kClasseRescisaoEvento) d->ConfigurarActionForm({TnActBtnForm::Excluir}, false);
  // The month's calculation kept for the termination's month is run again
  // without it once the deletion is applied (the contract's dismissal is
  // taken back there); any other is dropped.
  integrarAposExclusao_ = FDadosRescisao.CalculoNormal() && FDadosRescisao.manterCalculo;
  if (!integrarAposExclusao_) FDadosRescisao.SetCalculoNormal(nullptr);
  // The calculation screens are read again once the deletion is committed.
  atualizarCalculosAposExclusao_ = !Cloud() && !EhCloud();
}

void TnRuvDMRescisao::nClientDataSetBeforeApplyUpdates() {
  LogEvento("nClientDataSetBeforeApplyUpdates");
  TnRuvDmRescisaoBase::nClientDataSetBeforeApplyUpdates();
}

void TnRuvDMRescisao::nClientDataSetAfterApplyUpdates() {
  LogEvento("nClientDataSetAfterApplyUpdates");
  TnRuvDmRescisaoBase::nClientDataSetAfterApplyUpdates();
  SincronizarRescisaoKIV();
  if (std::exchange(integrarAposExclusao_, false)) {
    ServicosESocial().IntegrarRescisaoCalculoMensal();
    FDadosRescisao.SetCalculoNormal(nullptr);
  }
  if (atualizarCalculosAposExclusao_) AtualizarCalculosAposExclusao();
  // The save wrote the row's vacation twelfths: the row shown is the row stored.
  if (FAtualizaRecord && TemLinha() && !nClientDataSet().IsEmpty()) {
    FAtualizaRecord = false;
    nClientDataSet().RefreshRecord();
  }
}

void TnRuvDMRescisao::AtualizarCalculosAposExclusao() {
  atualizarCalculosAposExclusao_ = false;
  const int empresa = FDadosRescisao.Empresa();  // the deleted row's, as BeforeDelete configured it
  Contexto().Conexao().AoConfirmar([empresa] {
    fw::AtualizarDM("TnRuvDMFuncPerCalculo", empresa);
    fw::AtualizarDM("TnRuvDMCalculoEvento", "_FichaFin", empresa);
    fw::AtualizarDM("TnRuvDMCalculoRateio", "_FichaFin", empresa);
  });
}

// The calculation of a termination that already has calculated items runs
// again as it is saved: before the post when a stored termination's date
// changed (with the old dates), after it otherwise; never for the re-save the calculation itself
// makes.
void TnRuvDMRescisao::CalcularRescisaoAutomatica(bool antesDeGravar) {
  if (!FActCalcular || FRegravandoRescisaoAntesCalculo) return;
  if (FColetivo != TnTipoColetivo::tnIndividual || Cloud() || EhCloud()) return;
  if (!Calculo().TemEventosCalculados()) return;
  if (antesDeGravar) {
    if (!Calculo().DataRescisaoFoiAlterada()) return;
  } else if (FCalculando || ModoTeste() || fw::ModoTeste() || FEhReintegracao) {
    return;
  }
  AdicionarLogProcessosRescisao("nActCalcularRescisao.Execute");
  FActCalcular->Execute();
}

// ---------------------------------------------------------------- companion portal

// A new termination, or one whose contract or dates changed, goes to the
// portal when one is configured; an import or the portal's own simulation
// never does.
void TnRuvDMRescisao::DefinirSincronizacaoKIV() {
  FEhParaSincronizarKiv = false;
  FSincronizaKivRescisao.reset();  // what a save given up had queued is not sent
  if (Importacao() || Nome() == kInstanciaRescisaoSimulKIV) return;
  if (RescisaoMudouParaKiv(nClientDataSet())) FEhParaSincronizarKiv = payroll::TemConfigNaoVanta();
}

void TnRuvDMRescisao::AdicionarRescisaoSincronizacaoKIV() {
  if (!FSincronizaKivRescisao) FSincronizaKivRescisao = NovoLoteKivRescisao();
  if (!FSincronizaKivRescisao) return;
  FSincronizaKivRescisao->Add(RescisaoKivDoModulo(*this));
}

// Sent once the save really commits (a save rolled back sends nothing); the
// batch leaves the module in every case.
void TnRuvDMRescisao::SincronizarRescisaoKIV() {
  if (SincronizarKivAoConfirmar(std::move(FSincronizaKivRescisao))) FEhParaSincronizarKiv = false;
}

// ---------------------------------------------------------------- the applied row

namespace {
constexpr int kAvisoPrevioIndenizadoResc = 2;
// DIASAVPROP of an indemnified notice, unless AVISOPREPROPFERIAS says "0".
int DiasAvisoProporcionalNasFerias(int avisoPrevio, const TnValor& dias, const TnValor& contaFerias) {
  if (avisoPrevio != kAvisoPrevioIndenizadoResc) return 0;
  if (!contaFerias.EhNulo() && ApararEspacos(contaFerias.ComoString()) == "0") return 0;
  return std::max(InteiroOuZero(dias), 0);
}
}  // namespace

TnRuvDMRescisao::TnValoresRescisao TnRuvDMRescisao::ValoresDoDelta(const TnDelta& delta, bool antigos) {
  auto valor = [&](const char* campo) {
    if (!antigos) return PegarValorDelta(delta, campo);
    const int i = delta.IndiceCampo(campo);
    return i < 0 ? TnValor() : delta.OldValue(i);
  };
  return {.empresa = InteiroOuZero(valor("CODIGOEMPRESA")),
          .contrato = InteiroOuZero(valor("CODIGOFUNCCONTR")),
          .sequencia = InteiroOuZero(valor("COMPLEMENTAR")),
          .tipoRescisao = InteiroOuZero(valor("TIPORESCISAO")),
          .codigoCausa = InteiroOuZero(valor("CODIGOCAUSA")),
          .dataResc = DataOuVazia(valor("DATARESC")),
          .dataPgtoResc = DataOuVazia(valor("DATAPGTORESC")),
          .diasAvInden = InteiroOuZero(valor("DIASAVINDEN")),
          .diasAvReav = InteiroOuZero(valor("DIASAVREAV")),
          .avisoPrevio = InteiroOuZero(valor("AVISOPREVIO")),
          .diasAvPropFerias = DiasAvisoProporcionalNasFerias(InteiroOuZero(valor("AVISOPREVIO")), valor("DIASAVPROP"),
                                                             valor("AVISOPREPROPFERIAS"))};
}

TnRuvDMRescisao::TnValoresRescisao TnRuvDMRescisao::ValoresDaLinha() const {
  return {.empresa = Int("CODIGOEMPRESA"),
          .contrato = Int("CODIGOFUNCCONTR"),
          .sequencia = Int("COMPLEMENTAR"),
          .tipoRescisao = Int("TIPORESCISAO"),
          .codigoCausa = Int("CODIGOCAUSA"),
          .dataResc = Data("DATARESC"),
          .dataPgtoResc = Data("DATAPGTORESC"),
          .diasAvInden = Int("DIASAVINDEN"),
          .diasAvReav = Int("DIASAVREAV"),
          .avisoPrevio = Int("AVISOPREVIO"),
          .diasAvPropFerias = DiasAvisoProporcionalNasFerias(Int("AVISOPREVIO"), F("DIASAVPROP").Valor(),
                                                             F("AVISOPREPROPFERIAS").Valor())};
}

// ---------------------------------------------------------------- the hooks the rule units serve

void TnRuvDMRescisao::ValidarDado() {
  LogEvento("ValidarDado");
  try {
    Checagens().ExecutarValidacoesRescisao();
  } catch (const std::exception& e) {
    GravarLogProcessosRescisao("ValidarDado.Exception", e.what(), {}, true);
  }
}

void TnRuvDMRescisao::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  LogEvento("nDataSetProviderAfterUpdateRecord");
  TnRuvDmRescisaoBase::nDataSetProviderAfterUpdateRecord(delta, kind);
  Efeitos().AplicarEfeitosRescisao(delta, kind);
}

void TnRuvDMRescisao::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnRuvDmRescisaoBase::DepoisCriarDetalhe(detalhe, info);
  auto* movimento = dynamic_cast<TnRuvDMRescisaoMovim*>(&detalhe);
  if (!movimento) return;
  FAlterouMovim = false;
  movimento->FAlterado = false;
  const TnField& data = nClientDataSet().FieldByName("DATARESC");
  movimento->FDataRescisao = data.EhNulo() ? TnData() : data.ComoData();
  movimento->AoGravarComoDetalhe(this, [this, movimento] {
    if (movimento->FAlterado) FAlterouMovim = true;
    movimento->FAlterado = false;
    if (!FormMovimento().Modal()) FormMovimento().FinalizarFormTool();
  });
}

// The provider's step before a row is written: the next period of an
// insertion, the undo of a modification or deletion, then the alteration
// kind. A deletion takes the termination's income-tax details (RESCISAOIRRF)
// and the leave and FGTS withdrawal of a transfer or a reinstatement's
// cause inside the same apply (the base's step).
void TnRuvDMRescisao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  LogEvento("nDataSetProviderBeforeUpdateRecord");
  TnRuvDmRescisaoBase::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukInsert)
    Efeitos().InserirProximoPeriodoAntesDaGravacao(delta);
  else
    Desfazer().DesfazerAjusteRescisao(delta, kind);
  LogEvento("GravarTipoAlteracaoNaoPeriodicos");
  TAlteracaoRetificacao::GravarTipoAlteracaoNaoPeriodicos(delta, NomeClasse());
  if (kind != TnUpdateKind::ukDelete) return;
  // The termination's income-tax details go with it.
  ExecutarSQLDireto(Contexto().Conexao(), kSQLRescisaoIRRFDel,
                    TnParametros{PegarValorDelta(delta, "CODIGOEMPRESA"), PegarValorDelta(delta, "CODIGOFUNCCONTR"),
                                 PegarValorDelta(delta, "COMPLEMENTAR")});
  if (!excluirAfastamentoSaque_) return;
  ExcluirAfastamentoESaqueDaCausa(delta);
}

}  // namespace corvane

namespace nRuvDMRescisao_U {
namespace {
using namespace fw;
const TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLRescisaoBaseFuncionario, corvane::TextoRescisaoBaseFuncionario().c_str()},
                                         {corvane::kSQLRescisaoBaseSindicato, corvane::TextoRescisaoBaseSindicato().c_str()},
                                         {corvane::kSQLRescisaoBaseCausas, corvane::kTextoRescisaoBaseCausas},
                                         {corvane::kSQLRescisaoBaseChave, corvane::kTextoRescisaoBaseChave},
                                         {corvane::kSQLRescisaoBaseEstabilidade, corvane::kTextoRescisaoBaseEstabilidade},
                                         {corvane::kSQLFuncAvisoPrevio, corvane::kTextoFuncAvisoPrevio},
                                         {corvane::kSQLRescisaoPrimeiraSequencia,
                                          corvane::kTextoRescisaoPrimeiraSequencia}}},
                               Classe<corvane::TnRuvDMRescisao>(corvane::kFatosRescisao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisao_U
