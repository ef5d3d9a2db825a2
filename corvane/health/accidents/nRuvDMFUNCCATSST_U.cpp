/*
 * Drives the CAT form: it wires the dataset's events to the row checks and the filling aids, and
 * turns a saved row into its eSocial event. Typing a type above 1 copies the accident's initial
 * CAT into the row, and choosing a place loads its address; both paths write to the dataset and so
 * can raise further change events, which a flag keeps apart. Validation and the last-sequence rule
 * sit in the checks object, which also decides whether the transaction button is enabled. After
 * saving, the person may be sent on to the leave registry. The web client reaches the same aids
 * through two static methods published when the unit starts.
 */
#include "nRuvDMFUNCCATSST_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/health/examinations/nRegrasExameMedico_U.h"
#include "corvane/health/registries/nCarimboRegistroSST_U.h"
#include "nAuxiliosCATSST_U.h"
#include "nRegrasCATSST_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nGravarEventoS2210_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPaginasCampos_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nEventoInicioVinculo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kAreaTrabalhoSSTCAT = "TnRuvDPAreaTrabalhoLaudoMedicoSST";
constexpr const char* kCaptionCATSST = "CAT - SST eSocial";

// Ordering by SEQ inside the accident's key keeps its communications together, the initial CAT
// first.
constexpr TnFatosClasse kFatosFUNCCATSST{
    .categoria = menu::kAreaSST,
    .caption = kCaptionCATSST,
    .ordem = 100,
    .tabela = "FUNCCATSST",
    .sql = "SELECT T.* FROM FUNCCATSST T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATACAT, T.NUMEROACIDENTE, "
           "T.SEQ, T.TIPOCAT",
    .areaTrabalho = kAreaTrabalhoSSTCAT,
    .verificaSelecao = "CodigoEmpresa"};
// The entry among the workers' leaves, declared without a menu item.
constexpr TnFatosClasse kFatosEntradaFUNCCATSST{.categoria = menu::kFuncionariosAfastamentosSST,
                                                .caption = kCaptionCATSST,
                                                .ordem = 100,
                                                .direitoDe = kClasseFUNCCATSST,
                                                .criarMenu = false,
                                                .verificaSelecao = "CodigoEmpresa"};
// Built from the form's facts with these values replaced. The columns are named one by one, so a
// column added to the table reaches the form's T.* by itself but this lookup only when it is
// listed here.
constexpr TnFatosClasse kFatosConsultaFUNCCATSST = ConsultaDe(
    kFatosFUNCCATSST,
    {.categoria = menu::kTabelasSST,
     .caption = "Cadastro para CAT/SST",
     .ordem = 100,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATACAT, T.NUMEROACIDENTE, T.SEQ, T.TIPOCAT, T.TIPOACID, "
            "T.DATAAFAST, T.HORAAFAST, T.HORAATEACIDTRAB, T.ULTIMODIATRAB, T.HOUVEAFAST, T.HOUVEOBITO, T.DATAOBITO, "
            "T.REGISTPOLIC, T.SITGERADORAACID, T.SITGERADORADOEN, T.PARTEATINGIDA, T.LATERALIDADE, T.AGENCAUSADORACID, "
            "T.AGENCAUSADORDOEN, T.INICIATCAT, T.OBSCAT, T.LOCALACID, T.ESTABACID, T.CODIGOOUTEMP, T.DESCRLOCALACID, "
            "T.CEP, T.CODIGOTIPOLOGRAD, T.ENDERECO, T.NUMERO, T.COMPLEMENTO, T.BAIRRO, T.SIGLAESTADO, T.CODIGOMUNIC, "
            "T.DATAATENDIMENTO, T.HORAATENDIMENTO, T.HOUVEINTERNACAO, T.AFASTTRATAMENTO, T.DURACAOTRATAMENTO, "
            "T.CODIGOLESAO, T.DESCRICAOCOMPLESAO, T.DIAGNOSTICOPROVAVEL, T.CODIGOCID, T.OBSATESTADOMEDICO, "
            "T.CODIGOCORPOCLINICO FROM FUNCCATSST T "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATACAT, T.NUMEROACIDENTE",
     .verificaSelecao = "CodigoEmpresa"});

// The pages of the form, the fields in the order they are laid out.
constexpr TnPaginaCampos kPaginasCATSST[] = {
    {"Acidente/Doença",
     {"TIPOACID", "DATAAFAST", "HORAAFAST", "HORAATEACIDTRAB", "ULTIMODIATRAB", "HOUVEAFAST", "HOUVEOBITO", "DATAOBITO",
      "REGISTPOLIC", "SITGERADORAACID", "SITGERADORADOEN", "PARTEATINGIDA", "LATERALIDADE", "AGENCAUSADORACID",
      "AGENCAUSADORDOEN", "INICIATCAT", "OBSCAT"}},
    {"Local do Acidente",
     {"LOCALACID", "ESTABACID", "CODIGOOUTEMP", "DESCRLOCALACID", "CEP", "CODIGOTIPOLOGRAD", "ENDERECO", "NUMERO",
      "COMPLEMENTO", "BAIRRO", "SIGLAESTADO", "CODIGOMUNIC"}},
    {"Atestado",
     {"DATAATENDIMENTO", "HORAATENDIMENTO", "HOUVEINTERNACAO", "AFASTTRATAMENTO", "DURACAOTRATAMENTO", "CODIGOLESAO",
      "DESCRICAOCOMPLESAO", "DIAGNOSTICOPROVAVEL", "CODIGOCID", "OBSATESTADOMEDICO", "CODIGOCORPOCLINICO"}},
};

// A null field gives an empty string, which report parameters, the leave flag and the leave
// request's key rely on.
std::string TextoCampoCAT(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? std::string() : f.ComoString();
}
}  // namespace

// Adds two actions for one form. The second has a name of its own, so it can stand beside the
// first, and is then pointed at this class; it may come back null, in which case there is nothing
// to point.
void TnRuvDMFUNCCATSST::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                         const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDMFUNCCATSST>(lista, kFatosFUNCCATSST, executar, rodando);
  if (TnAction* entrada =
          AdicionarActionDaClasse(lista, "TnRuvDMFUNCCATSSTAfastamentos", kFatosEntradaFUNCCATSST, executar, rodando))
    entrada->SetClasseDM(kClasseFUNCCATSST);
}

// Null reads as 0, so an empty TIPOCAT never counts as a reopening and an empty place matches none
// of the place constants.
int TnRuvDMFUNCCATSST::Inteiro(const char* campo) const {
  return InteiroOuZero(nClientDataSet().FieldByName(campo));
}

// Narrows the report to the current row: the inherited parameters come first, then the accident's
// key and sequence.
TnParametros TnRuvDMFUNCCATSST::PegarParamRelatorios(const std::string& relatorio) {
  TnParametros p = TnDMClientDataSeteSocial::PegarParamRelatorios(relatorio);
  const TnClientDataSet& ds = nClientDataSet();
  p.Adicionar("CodigoEmpresa", TextoCampoCAT(ds, "CODIGOEMPRESA"));
  p.Adicionar("CodigoFuncContr", TextoCampoCAT(ds, "CODIGOFUNCCONTR"));
  // Both ends of the period take the CAT's date, so a CAT of 12/03/2025 is asked from 12/03/2025
  // to 12/03/2025.
  p.Adicionar("DataInicial", TextoCampoCAT(ds, "DATACAT"));
  p.Adicionar("DataFinal", TextoCampoCAT(ds, "DATACAT"));
  p.Adicionar("SeqCat", TextoCampoCAT(ds, "SEQ"));
  p.Adicionar("NumAcidente", TextoCampoCAT(ds, "NUMEROACIDENTE"));
  return p;
}

// ---------------------------------------------------------------- form

// The rules that keep a value of their own when it stands (the sequence
// after the insertion, the death and leave flags the type and layout
// force, the time of a disease) follow every change, not only a new row's.
void TnRuvDMFUNCCATSST::DataModuleCreate() {
  TnDMClientDataSeteSocial::DataModuleCreate();
  for (const char* campo : {"SEQ", "HORAAFAST", "HOUVEAFAST", "HOUVEOBITO"}) GetDefinicao(campo).SetForcarValor(true);
}

void TnRuvDMFUNCCATSST::ConfigurarTabela() {
  TnDMClientDataSeteSocial::ConfigurarTabela();
  DistribuirPaginas(*this, kPaginasCATSST);
  HabilitarAcaoeSocial();
}

void TnRuvDMFUNCCATSST::DepoisConfigurar() {
  TnDMClientDataSeteSocial::DepoisConfigurar();
  // The print button exists only when the report is registered, so a program without it shows no
  // button that leads nowhere.
  if (report::RelatorioRegistrado(kRelatorioCATSST))
    CriarToolButton(ActionsDataSet(), kRelatorioCATSST, kRelatorioCATSST,
                    {.onExecute = [this](TnAction&) { report::AbrirRelatorioPorNome(kRelatorioCATSST, *this); }});
  HabilitarAcaoeSocial();
}

void TnRuvDMFUNCCATSST::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSeteSocial::ConfigurarCampo(campo);
  // Only the call without a field refreshes the button; doing it for each field would repeat the
  // sequence check needlessly.
  if (!campo) HabilitarAcaoeSocial();
}

// Each row may or may not be its accident's last, so the button is worked out again on every move.
void TnRuvDMFUNCCATSST::nClientDataSetAfterScroll() {
  TnDMClientDataSeteSocial::nClientDataSetAfterScroll();
  HabilitarAcaoeSocial();
}

// Only the accident's last communication is recorded again.
void TnRuvDMFUNCCATSST::HabilitarAcaoeSocial() {
  // Under the web executable no button is created and the pointer stays null, so nothing past this
  // return may be relied on there.
  if (EhHttpExe()) return;
  // Several hooks lead here, in whatever order they run; the first creates the button and the
  // others reuse it.
  if (!actGerarTransacao_)
    actGerarTransacao_ = &CriarToolButton(ActionsDataSet(), kAcaoGerarTransacaoeSocial, kCaptionGerarTransacaoeSocial,
                                          {.onExecute = [this](TnAction&) { actGerarTransacaoeSocial(); }});
  const TnClientDataSet& ds = nClientDataSet();
  // The order matters: the sequence check looks at the current row, so it runs only once the
  // dataset is known to be open and not empty.
  const bool habilitada = ds.Active() && !ds.IsEmpty() && checagens_.EhUltimaSequencia();
  SetAcaoGerarTransacaoHabilitada(habilitada);
  actGerarTransacao_->SetEnabled(habilitada);
}

// ---------------------------------------------------------------- row

void TnRuvDMFUNCCATSST::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSeteSocial::ConfigurarAutoValor(campo);
  // Stamps the row as typed by a person; a CAT entered through the form is stored with ORIGEMDADO
  // 2.
  CarimbarRegistroDigitado(*this);
}

void TnRuvDMFUNCCATSST::ValidarDado() {
  TnDMClientDataSeteSocial::ValidarDado();
  checagens_.ValidarLinha();
}

// A company whose SST data come from the XML import is asked before a CAT
// of its own is typed.
void TnRuvDMFUNCCATSST::nClientDataSetBeforeInsert() {
  TnDMClientDataSeteSocial::nClientDataSetBeforeInsert();
  // The option is looked up for today, since no CAT date has been typed when the insertion starts.
  if (OpcaoPPPSSTNaData(PegarEmpresaAtiva(), TnData::Hoje()) != kPPPSSTImportacaoXML) return;
  // The answer is the button's index, so 1 is "Sim". Any other answer reaches Abort, which cancels
  // the insertion without an error message.
  if (nMessageDlg(kMsgCATImportacaoXML, TnTipoDialogo::Confirmacao, {"Não", "Sim"}) == 1) return;
  Abort();
}

void TnRuvDMFUNCCATSST::nClientDataSetBeforeDelete() {
  // Checked before the inherited step, so a refused deletion has done nothing yet. With sequences
  // 1 and 2 stored, deleting 1 is refused until 2 is gone.
  if (!checagens_.EhUltimaSequencia()) throw EnField("CODIGOFUNCCONTR", kMsgCATExcluirSequenciaSuperior);
  TnDMClientDataSeteSocial::nClientDataSetBeforeDelete();
}

// ---------------------------------------------------------------- aids

void TnRuvDMFUNCCATSST::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSeteSocial::nClientDataSetChange(campo);
  // Changes raised while the dataset is not being edited are not typing and must not fill
  // anything.
  if (!nClientDataSet().EmEdicao()) return;
  if (campo.Nome() == "TIPOCAT" && Inteiro("TIPOCAT") > kTipoCATInicial) CopiarReabertura();
  // Copying the initial CAT writes LOCALACID too; without the flag that write would load the
  // place's current address over the one being copied.
  if (campo.Nome() == "LOCALACID" && !copiandoReabertura_) CarregarEndereco(Inteiro("LOCALACID"));
}

// Repeats the filling when the person leaves the field. There is no editing check here, so the two
// aids put the dataset in edit mode themselves.
void TnRuvDMFUNCCATSST::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSeteSocial::nClientDataSetDefIntExit(campo);
  if (campo.Nome() == "TIPOCAT" && Inteiro("TIPOCAT") > kTipoCATInicial) CopiarReabertura();
  // The other company's address is loaded on each exit and replaces what was typed: "Rua Digitada"
  // becomes that company's street.
  if (campo.Nome() == "CODIGOOUTEMP") CarregarEndereco(kLocalAcidTerceiros);
}

// A reopening or death communication takes what it leaves empty from the
// accident's initial CAT.
void TnRuvDMFUNCCATSST::CopiarReabertura() {
  TnClientDataSet& ds = nClientDataSet();
  // The columns left out depend on the type and on the layout in force for the company. For a
  // reopening under the technical note's layout they include ULTIMODIATRAB, which the person must
  // type.
  listaExclusao_ = ColunasExcluidasReabertura(
      Inteiro("TIPOCAT"), TneSocialUtil::EhLeiauteSimplicado01_00_00_NT_06_2022(PegarEmpresaAtiva()));
  const TnField& dataCat = ds.FieldByName("DATACAT");
  // Without its date the accident cannot be identified, so there is no initial CAT to look for.
  if (dataCat.EhNulo()) return;
  const auto inicial =
      LerCATInicial({Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), dataCat.ComoData(), Inteiro("NUMEROACIDENTE")});
  if (inicial->IsEmpty()) return;
  // Editing starts only once an initial CAT is found, so a miss leaves the dataset as it was.
  if (!ds.EmEdicao()) ds.Edit();
  // The flag must come down on both paths: left up after an exception, it would stop every later
  // change of place from loading an address.
  copiandoReabertura_ = true;
  try {
    // Only empty fields are filled. For a row with "Escada" already typed in DESCRLOCALACID,
    // HORAAFAST becomes 615 from the initial CAT while "Escada" stays.
    CopiarCATInicial(ds, *inicial, listaExclusao_);
  } catch (...) {
    copiandoReabertura_ = false;
    throw;
  }
  copiandoReabertura_ = false;
}

void TnRuvDMFUNCCATSST::CarregarEndereco(int local) {
  const std::optional<TnEnderecoCAT> endereco =
      EnderecoDoLocal(local, Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Inteiro("CODIGOOUTEMP"));
  // A place with no address to offer leaves the typed one alone.
  if (!endereco) return;
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) ds.Edit();
  AplicarEnderecoCAT(ds, *endereco);
}

// Works from the arguments alone, each accepted under either of two names. A place abroad answers
// "{}".
std::string TnRuvDMFUNCCATSST::CarregaEnderecoAjax(std::string_view argumentosJSON) {
  const TnArgumentosCloud a(argumentosJSON);
  return EnderecoJSON(a.Inteiro({"ALocal", "LOCALACID"}), a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                      a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}), a.Inteiro({"ACodigoOutEmp", "CODIGOOUTEMP"}));
}

// An accident without an initial CAT still gets an answer, with its fields null, such as
// "HORAAFAST":null.
std::string TnRuvDMFUNCCATSST::CarregaDadosOriginaisAjax(std::string_view argumentosJSON) {
  const TnArgumentosCloud a(argumentosJSON);
  return DadosOriginaisJSON({a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}), a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}),
                             a.Data({"ADataCat", "DATACAT"}), a.Inteiro({"ANumeroAcidente", "NUMEROACIDENTE"})});
}

// ---------------------------------------------------------------- saving

bool TnRuvDMFUNCCATSST::EventoHabilitado(int) { return true; }

void TnRuvDMFUNCCATSST::GerarTransacaoeSocial(int codigoEmpresa) {
  TnOperacaoESocial operacao = MontarOperacao(codigoEmpresa);
  // Set before the operation is used, as both steps below receive it.
  operacao.evento = kEventoCAT;
  const TnValor* contrato = ValorCampoOperacao(operacao.campos, "CODIGOFUNCCONTR");
  // The admission event has to be recorded before the CAT that refers to the worker: a first CAT
  // leaves S-2200 and then S-2210. A contract missing from the operation's fields, or null, is
  // passed as 0.
  payroll::GravarEventoInicioDoVinculo(Contexto(), operacao, codigoEmpresa,
                                       contrato && !contrato->EhNulo() ? contrato->ComoInteger() : 0);
  CamadaESocial(Contexto()).GravarOperacao(Contexto().Conexao(), operacao);
}

// Once a CAT telling of a leave is saved, the person may type the leave: the
// face opens the leave registry inserting, for the contract.
void TnRuvDMFUNCCATSST::nClientDataSetAfterApplyUpdates() {
  // The offer comes last, when the row is already saved, so declining it loses nothing.
  TnDMClientDataSeteSocial::nClientDataSetAfterApplyUpdates();
  OferecerAfastamento();
}

void TnRuvDMFUNCCATSST::OferecerAfastamento() {
  const TnClientDataSet& ds = nClientDataSet();
  // The web client is served by the web executable here: only an unattended
  // run, which nobody answers, is offered nothing.
  if (EhExecutorVorn() || !ds.Active() || ds.IsEmpty()) return;
  const std::string afastamento = TextoCampoCAT(ds, "HOUVEAFAST");
  if (afastamento.empty() || afastamento == "0") return;
  // The final 1 preselects "Sim", and only that answer goes on.
  if (nMessageDlg(kMsgCATCadastrarAfastamento, TnTipoDialogo::Confirmacao, {"Não", "Sim"}, 1) != 1) return;
  // The leave class may not be registered in this program, or may have no caption; its class name
  // then serves as the title.
  const TnMetaClasse* classe = nFindClass(kClasseAfastamentoCAT);
  const bool comCaption = classe && classe->Fatos() && !classe->Fatos()->caption.empty();
  // This only leaves a request for the face to pick up. The key names the company and contract but
  // no leave, because the registry opens on a new record.
  PedirAberturaCadastro(*this, {.classe = kClasseAfastamentoCAT,
                                .caption = comCaption ? std::string(classe->Fatos()->caption) : kClasseAfastamentoCAT,
                                .chave = {{"CODIGOEMPRESA", TextoCampoCAT(ds, "CODIGOEMPRESA")},
                                          {"CODIGOFUNCCONTR", TextoCampoCAT(ds, "CODIGOFUNCCONTR")}},
                                .campoFoco = {},
                                .insercao = true});
}

}  // namespace corvane

namespace nRuvDMFUNCCATSST_U {
namespace {
using namespace corvane;

// Both methods are declared as reading only and ignore the module they are handed, since the
// static functions need no open dataset. A method added here needs its counterpart in the removal
// below.
void PublicarFUNCCATSST() {
  fw::RegistrarMetodoCloud(kClasseFUNCCATSST, "CarregaEnderecoAjax", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM&, std::string_view a) { return TnRuvDMFUNCCATSST::CarregaEnderecoAjax(a); });
  fw::RegistrarMetodoCloud(kClasseFUNCCATSST, "CarregaDadosOriginaisAjax", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM&, std::string_view a) { return TnRuvDMFUNCCATSST::CarregaDadosOriginaisAjax(a); });
}
void RetirarFUNCCATSST() {
  fw::DesregistrarMetodoCloud(kClasseFUNCCATSST, "CarregaEnderecoAjax");
  fw::DesregistrarMetodoCloud(kClasseFUNCCATSST, "CarregaDadosOriginaisAjax");
}

// The hooks publish the web methods at start and withdraw them at finish. The entry among the
// workers' leaves is not registered here, being just a second action on the same class.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = PublicarFUNCCATSST, .aoFinalizar = RetirarFUNCCATSST},
                                   fw::Classe<TnRuvDMFUNCCATSST>(kFatosFUNCCATSST),
                                   fw::Classe<TnRuvDCFUNCCATSST>(kFatosConsultaFUNCCATSST));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFUNCCATSST_U
