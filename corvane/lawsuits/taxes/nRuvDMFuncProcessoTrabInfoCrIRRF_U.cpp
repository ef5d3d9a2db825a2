/*
 * Keeps the IRRF rows of a lawsuit payment: it registers the editing module and its lookup, links
 * the four details, and adapts the fields to the eSocial layout when the table is configured.
 * While a row is edited, a change of the worker can bring in the payment's key. On a save the
 * framework's checks run first, then the columns foreign to the revenue code are emptied, and only
 * what is left is checked.
 */
#include "nRuvDMFuncProcessoTrabInfoCrIRRF_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
// No right is named here, so the module has one of its own (the tests expect Proprio); detail
// modules such as the dependants' borrow it through kClasseIRRFProcTrab.
constexpr TnFatosClasse kFatosInfoCrIRRF{
    .categoria = menu::kCadastros,
    .caption = "Cadastro de Processo Trabalhista - Informações de IRRF",
    .tabela = kTabelaIRRFProcTrab,
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABINFOCRIRRF T "
           "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF",
    .areaTrabalho = "TnRuvDPAreaTrabalhoeSocialWidget",
    .verificaSelecao = "CODIGOEMPRESA"};
// Starts from the editing facts and replaces what is listed. The columns are spelled out, so a new
// table column does not reach the lookup until it is added to this SQL.
constexpr TnFatosClasse kFatosConsultaInfoCrIRRF = ConsultaDe(
    kFatosInfoCrIRRF,
    {.categoria = menu::kCadastros,
     .caption = "Informações de IRRF",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.TPCR, T.VRCR, "
            "T.VRCR13, T.VRRENDTRIB, T.VRRENDTRIB13, T.VRRENDMOLEGRAVE, T.VRRENDMOLEGRAVE13, T.VRRENDISEN65, "
            "T.VRRENDISEN65DEC, T.VRJUROSMORA, T.VRJUROSMORA13, T.VRRENDISENNTRIB, T.DESCISENNTRIB, T.VRPREVOFICIAL, "
            "T.VRPREVOFICIAL13, T.DESCRRA, T.QTDMESESRRA, T.VLRDESPCUSTAS, T.VLRDESPADVOGADOS, T.VLRDIARIAS, "
            "T.VLRAJUDACUSTO, T.VLRINDRESCONTRATO, T.VLRABONOPEC, T.VLRAUXMORADIA FROM FUNCPROCESSOTRABINFOCRIRRF T "
            "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF",
     .verificaSelecao = "CODIGOEMPRESA"});

// One detail module: its registered class name, the name of the link and the title shown. The key
// is not kept here, as the details share the IRRF row's.
struct TnDetalheIRRF {
  const char* classe;
  const char* nome;
  const char* titulo;
};
constexpr TnDetalheIRRF kDetalhesIRRF[] = {
    {"TnruvDMFuncProcessoTrabIdeAdv", "FuncProcessoTrabIdeAdv", "Identificação dos Advogados"},
    {"TnRuvDMFuncProcessoTrabDedDepen", "FuncProcessoTrabDedDepen",
     "Dedução do rendimento tributável relativa a dependentes"},
    {"TnRuvDMFuncProcessoTrabPenAlim", "FuncProcessoTrabPenAlim", "Informação dos beneficiários da pensão alimentícia"},
    {"TnRuvDMFuncProcessoTrabInfoProcRet", "FuncProcessoTrabInfoProcRet",
     "Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais"}};

// Kept only under 188951; EsvaziarColunasDeOutraReceita clears them under any other code. A new
// RRA column belongs here as well as in the checks.
constexpr const char* kColunasRRA[] = {"DESCRRA", "QTDMESESRRA", "VLRDESPCUSTAS", "VLRDESPADVOGADOS"};
// Kept only under 56152. The same five names also stand in kColunasVersao12 and in the last check
// of ValidarDado, so a change has to reach all three.
constexpr const char* kColunasCCP[] = {"VLRDIARIAS", "VLRAJUDACUSTO", "VLRINDRESCONTRATO", "VLRABONOPEC",
                                       "VLRAUXMORADIA"};
// What the layouts before version 12 do not show.
constexpr const char* kColunasVersao12[] = {"VRCR13",     "VRRENDMOLEGRAVE13", "VRRENDISEN65DEC",   "VRJUROSMORA13",
                                            "VRPREVOFICIAL13", "VLRDIARIAS",   "VLRAJUDACUSTO", "VLRINDRESCONTRATO",
                                            "VLRABONOPEC", "VLRAUXMORADIA"};
constexpr const char* kRotuloValorCR = "Valor CR";
}  // namespace

// The tests compare the whole sentence, so any change of wording has to be made there too.
std::string MensagemNaoNegativo(const std::string& rotulo) {
  return "O valor preenchido no campo \"" + rotulo + "\"deve ser maior ou igual a 0 (zero).";
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncProcessoTrabInfoCrIRRF::DataModuleCreate() {
  TnDMTributoProcTrab::DataModuleCreate();
  // Both sides of the link use the same key list, so a detail row carries the full key of its IRRF
  // row, not just the sequence.
  for (const TnDetalheIRRF& d : kDetalhesIRRF)
    AddInfoDetalhe({d.classe, kChaveIRRFTrib, kChaveIRRFTrib, d.nome, d.titulo});
}

void TnRuvDMFuncProcessoTrabInfoCrIRRF::ConfigurarTabela() {
  // The base runs first, since the adjustments below change field definitions that have to be in
  // place already.
  TnDMTributoProcTrab::ConfigurarTabela();
  AjustarAoLeiaute();
}

// The active company as the module is made decides, not the rows' company.
void TnRuvDMFuncProcessoTrabInfoCrIRRF::AjustarAoLeiaute() {
  // With layout S-1.3 reached nothing is touched and the definitions stay as configured; all that
  // follows is for the older layouts.
  if (bookkeeping::TneSocialUtil::ConferirVersaoLeiaute(PegarEmpresaAtiva(), kVersaoLeiauteS13)) return;
  TnFieldDefinicao& valor = GetDefinicao("VRCR");
  valor.SetDisplayLabel(kRotuloValorCR);
  valor.SetHint("Informe o Valor correspondente ao Código de Receita - CR.");
  // Without the Enabled and Clear expressions the field no longer depends on the revenue code: it
  // stays editable and keeps its value when the code changes.
  GetDefinicao("VRRENDISENNTRIB").SetExpressao(TnSlotExpressao::Enabled, "");
  GetDefinicao("VRRENDISENNTRIB").SetExpressao(TnSlotExpressao::Clear, "");
  // The fields are hidden, not removed, so ValidarDado can still clear and read them by name.
  for (const char* campo : kColunasVersao12) GetDefinicao(campo).SetExpressao(TnSlotExpressao::Visible, "false");
  GetDefinicao("VLRDIARIAS").SetGrupo({});
}

// The name is compared without regard to case. Filling the payment changes other fields than
// CPFTRAB, so it cannot start the search again.
void TnRuvDMFuncProcessoTrabInfoCrIRRF::nClientDataSetChange(TnField& campo) {
  TnDMTributoProcTrab::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CPFTRAB")) PreencherPagamento();
}

// The worker is chosen among the payments' workers: the row takes that
// worker's latest payment unless it already names one.
void TnRuvDMFuncProcessoTrabInfoCrIRRF::PreencherPagamento() {
  TnClientDataSet& ds = nClientDataSet();
  // Acts only on a row in edition with a worker and no lawsuit yet, so a payment already chosen is
  // never replaced.
  if (!ds.EmEdicao() || !PreenchidoTrib(ds, "CPFTRAB") || PreenchidoTrib(ds, "NRPROCTRAB")) return;
  // Looks through all the lawsuits of the company, not one. The newest date comes first and the
  // limit of 1 keeps just that row: of payments on 01/02/2025 and 01/03/2025 the second is taken.
  // On equal dates the lowest lawsuit number, then the lowest IDESEQTRAB, decides.
  auto pagamentos = ExecutarSQL(
      "SELECT T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO FROM FUNCPROCESSOTRABTRIBCPF T WHERE T.CODIGOEMPRESA = "
      ":CODIGOEMPRESA AND T.CPFTRAB = :CPFTRAB ORDER BY T.DATAPGTO DESC, T.NRPROCTRAB, T.IDESEQTRAB",
      {{"CODIGOEMPRESA", TnValor(InteiroOuZeroTrib(ds, "CODIGOEMPRESA"))},
       {"CPFTRAB", TnValor(ds.FieldByName("CPFTRAB").ComoString())}},
      1);
  // A worker without payments leaves the key empty. The three columns are taken from one row, so
  // they always belong to the same payment.
  if (!pagamentos->IsEmpty())
    for (const char* campo : {"NRPROCTRAB", "IDESEQTRAB", "DATAPGTO"})
      ds.FieldByName(campo).DefinirValor(pagamentos->FieldByName(campo).Valor());
  DestruirSQL(pagamentos);
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncProcessoTrabInfoCrIRRF::ValidarDado() {
  TnDMTributoProcTrab::ValidarDado();
  if (Importacao()) return;
  // Has to come before the value checks: a negative VLRDIARIAS left from 56152 is emptied under
  // 593656 instead of blocking the save.
  EsvaziarColunasDeOutraReceita();
  const TnClientDataSet& ds = nClientDataSet();
  // An empty value passes but a zero does not, unlike the incomes below, where zero is accepted.
  if (PreenchidoTrib(ds, "VRCR13") && ValorOuZeroTrib(ds, "VRCR13") <= TnDecimal()) throw EnField("VRCR13", kMsgValorCR13);
  ChecarNaoNegativos({"VRRENDTRIB", "VRRENDTRIB13", "VRRENDMOLEGRAVE", "VRRENDMOLEGRAVE13", "VRRENDISEN65",
                      "VRRENDISEN65DEC", "VRJUROSMORA", "VRJUROSMORA13", "VRRENDISENNTRIB", "VRPREVOFICIAL",
                      "VRPREVOFICIAL13"});
  ChecarParRRA();
  ChecarNaoNegativos({"VLRDESPCUSTAS", "VLRDESPADVOGADOS"});
  if (!PreenchidoTrib(ds, "SEQINFOCRIRRF")) throw EnField("SEQINFOCRIRRF", kMsgSequenciaPreenchida);
  ChecarNaoNegativos({"VLRDIARIAS", "VLRAJUDACUSTO", "VLRINDRESCONTRATO", "VLRABONOPEC", "VLRAUXMORADIA"});
}

// An empty TPCR counts as 0 and so clears both groups, as 593656 does: nine columns. Under 188951
// only the five CCP/NINTER ones go, under 56152 only the four RRA ones.
void TnRuvDMFuncProcessoTrabInfoCrIRRF::EsvaziarColunasDeOutraReceita() {
  TnClientDataSet& ds = nClientDataSet();
  const int receita = InteiroOuZeroTrib(ds, "TPCR");
  if (receita != kTPCRRRA)
    for (const char* campo : kColunasRRA) ds.FieldByName(campo).Clear();
  if (receita != kTPCRCCPNinter)
    for (const char* campo : kColunasCCP) ds.FieldByName(campo).Clear();
}

// Stops at the first negative field, so the order of the list is the order of the messages. Empty
// and 0,00 pass, -0,01 does not. The message takes the field's current label.
void TnRuvDMFuncProcessoTrabInfoCrIRRF::ChecarNaoNegativos(std::initializer_list<const char*> campos) {
  const TnClientDataSet& ds = nClientDataSet();
  for (const char* campo : campos)
    if (PreenchidoTrib(ds, campo) && ValorOuZeroTrib(ds, campo) < TnDecimal())
      throw EnField(campo, MensagemNaoNegativo(ds.FieldByName(campo).Rotulo()));
}

// Both or neither: the error is put on the empty field of the pair, the one the user has to fill.
void TnRuvDMFuncProcessoTrabInfoCrIRRF::ChecarParRRA() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool descricao = PreenchidoTrib(ds, "DESCRRA"), meses = PreenchidoTrib(ds, "QTDMESESRRA");
  if (descricao && !meses) throw EnField("QTDMESESRRA", kMsgPreenchaMesesRRA);
  if (!descricao && meses) throw EnField("DESCRRA", kMsgPreenchaDescricaoRRA);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCFuncProcessoTrabInfoCrIRRF::ConfigurarTabela() {
  // The lookup shows this label under every layout; the editing module only below S-1.3.
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("VRCR").SetDisplayLabel(kRotuloValorCR);
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabInfoCrIRRF_U {
namespace {
// Builds on facts that are constexpr, so they are ready before this object is constructed at
// start-up.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabInfoCrIRRF>(corvane::kFatosInfoCrIRRF),
    fw::Classe<corvane::TnRuvDCFuncProcessoTrabInfoCrIRRF>(corvane::kFatosConsultaInfoCrIRRF));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabInfoCrIRRF_U
