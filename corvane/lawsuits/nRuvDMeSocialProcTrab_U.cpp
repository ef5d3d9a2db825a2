/*
 * Keeps the header record of a labour lawsuit: it checks the row before a save, offers the
 * contracts as a detail and decides whether a transaction may be generated. ValidarDado runs the
 * checks one after another, and the first that fails throws and stops the save. Opening, saving
 * and scrolling each recompute the state of the transaction action from the row's sentence date
 * and the company's configuration. When the unit starts, three operations are registered as cloud
 * methods that take text arguments and answer "true" or "false"; they are removed when it ends.
 */
#include "nRuvDMeSocialProcTrab_U.h"

#include <algorithm>
#include <cctype>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nInscricoesProcTrab_U.h"
#include "nRuvDMProcTrabInfoContrato_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosProcTrab{
    .categoria = menu::kCadastros,
    .caption = "Cadastro de Processo Trabalhista",
    .tabela = "ESOCIALPROCTRAB",
    .sql = "SELECT T.* FROM ESOCIALPROCTRAB T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB",
    .criarMenu = false,
    .areaTrabalho = "TnRuvDPAreaTrabalhoeSocialWidget",
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaProcTrab = ConsultaDe(
    kFatosProcTrab,
    {.categoria = menu::kConsultasProduto,
     .caption = "Eventos de Processo Trabalhista",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.NOMETRAB, T.DTNASCTO, "
            "T.ORIGEMPROCTRAB, T.OBSPROCTRAB, T.DTSENT, T.UFVARA, T.CODMUNIC, T.IDVARA, T.TPCCP, T.DTCCP, "
            "T.CNPJCCP, T.RESPINDIRETA, T.TPINSC, T.NRINSC FROM ESOCIALPROCTRAB T "
            "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB"});

// The sequence is a parameter like the rest of the key; ChecarSequencia binds the 1.
constexpr const char* kCondicaoSequenciaUm =
    "CODIGOEMPRESA = :CODIGOEMPRESA AND NRPROCTRAB = :NRPROCTRAB AND CPFTRAB = :CPFTRAB AND IDESEQTRAB = :IDESEQTRAB";
// The CPF is held by the person, not by the dependant, so the path goes from the dependant through
// the work contract to the person. Dependants under any contract of that person in the company are
// found.
constexpr const char* kTabelasDependentes =
    "DEPENDENTE D JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA";
constexpr const char* kCondicaoDependentes =
    "D.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CPFFUNC = :CPFFUNC AND D.PARENTESCO = :PARENTESCO";
constexpr const char* kParentescoFilho = "01";
constexpr const char* kTabelasEstabCPF = "ESTAB E JOIN EMPRESA M ON M.CODIGOEMPRESA = E.CODIGOEMPRESA";
constexpr const char* kCondicaoEstabCPF =
    "E.CODIGOEMPRESA = :CODIGOEMPRESA AND E.TIPOINSCR = :TIPOINSCR AND E.INSCRFEDERAL = :INSCRFEDERAL";

// The kinds of inscription of the framework's checks and masks.
constexpr int kTipoFederalCNPJ = 1;
// TPINSC of the direct responsible, TIPOINSCR of an establishment.
constexpr int kTipoInscricaoResponsavelCPF = 1;
constexpr int kTipoInscricaoEstabCPF = 1;
// Environment 2, restricted production, took the lawsuits a year earlier.
constexpr int kAmbienteLimiteAnterior = kAmbienteProducaoRestrita;

constexpr std::size_t kDigitosProcessoJudicial = 20;
constexpr std::size_t kDigitosProcessoConciliacao = 15;

// Null and blank text both come back as an empty string, which the checks below read as "not
// filled in".
std::string CampoTexto(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString()));
}

// Null reads as 0, so an empty sequence or inscription type does not match the value 1 tested
// below.
int CampoInteiro(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}

// An empty text also returns true, so callers must test the length as well. The cast is needed
// because isdigit is undefined for negative char values.
bool SoAlgarismos(std::string_view texto) {
  return std::all_of(texto.begin(), texto.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

const TnCFGEmpresa& Configuracao(TnDM& dm, int empresa) { return eSocialRuv(dm.Contexto()).PegarCFGEmpresa(empresa, {}, true); }

}  // namespace

// The CPF is put in its masked form before the comparison with CPFFUNC, so callers may pass it as
// it stands in the lawsuit row.
bool ExisteDependentesProcTrab(int codigoEmpresa, std::string_view cpf) {
  return PegarQtdRegistro(kTabelasDependentes, "*", kCondicaoDependentes,
                          {{"CODIGOEMPRESA", TnValor(codigoEmpresa)},
                           {"CPFFUNC", TnValor(CPFMascarado(cpf))},
                           {"PARENTESCO", TnValor(kParentescoFilho)}}) > 0;
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMeSocialProcTrab::DataModuleCreate() {
  TnDMClientDataSeteSocial::DataModuleCreate();
  // The worker's contracts, on every face; the dependants are no detail here.
  AddInfoDetalhe({kClasseProcTrabInfoContrato, kChaveProcTrab, kChaveProcTrab, "ProcTrabInfoContrato",
                  "Informações do Contrato"});
}

void TnRuvDMeSocialProcTrab::DepoisConfigurar() {
  TnDMClientDataSeteSocial::DepoisConfigurar();
  // Sets the action for the state in which the form opens, before any scroll or save.
  AtualizarAcaoGerarTransacao();
}

void TnRuvDMeSocialProcTrab::nClientDataSetAfterPost() {
  TnDMClientDataSeteSocial::nClientDataSetAfterPost();
  // The saved row may hold a new sentence date, so the action is recomputed.
  AtualizarAcaoGerarTransacao();
  if (EhCloud()) return;
  const TnClientDataSet& ds = nClientDataSet();
  ImportarDependentes(CampoInteiro(ds, "CODIGOEMPRESA"), CampoTexto(ds, "NRPROCTRAB"), CampoTexto(ds, "CPFTRAB"),
                      CampoInteiro(ds, "IDESEQTRAB"));
}

void TnRuvDMeSocialProcTrab::nClientDataSetAfterScroll() {
  TnDMClientDataSeteSocial::nClientDataSetAfterScroll();
  // The answer belongs to the current row and changes with it.
  AtualizarAcaoGerarTransacao();
}

bool TnRuvDMeSocialProcTrab::EventoHabilitado(int codigoEmpresa) {
  return TneSocialUtil::EhLeiauteSimplicado01_01_00(codigoEmpresa);
}

// True when the current row has a sentence date on or after the phase-in date of its company's
// environment. If that date were 01/10/2023, a sentence of 01/10/2023 would count and one of
// 30/09/2023 would not. Whatever is missing on the way (dataset, row, date, configuration or
// phase-in date) gives false instead of an error, since this runs on every scroll.
bool TnRuvDMeSocialProcTrab::SentencaNoFaseamento() const {
  const TnClientDataSet& ds = nClientDataSet();
  // A first row still being inserted counts, although the dataset is empty until it is posted.
  if (!ds.Active() || (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert)) return false;
  const TnField& sentenca = ds.FieldByName("DTSENT");
  const int empresa = CampoInteiro(ds, "CODIGOEMPRESA");
  // Whether the company has a configuration is asked before Configuracao fetches it. The
  // const_cast is there because this method is const while Contexto and Configuracao are used on a
  // non-const module.
  if (sentenca.EhNulo() || !eSocialRuv(const_cast<TnRuvDMeSocialProcTrab*>(this)->Contexto()).TemCFGEmpresa(empresa))
    return false;
  const auto faseamento = GetDataFaseamentoeSocialDataSentenca(
      Configuracao(*const_cast<TnRuvDMeSocialProcTrab*>(this), empresa).tipoAmbiente);
  return faseamento && sentenca.ComoData() >= *faseamento;
}

void TnRuvDMeSocialProcTrab::AtualizarAcaoGerarTransacao() { SetAcaoGerarTransacaoHabilitada(SentencaNoFaseamento()); }

// ---------------------------------------------------------------- operations

bool TnRuvDMeSocialProcTrab::ImportarDependentes(int, std::string_view, std::string_view, int) { return false; }

bool TnRuvDMeSocialProcTrab::ExisteDependentes(int codigoEmpresa, std::string_view cpfTrab) const {
  return ExisteDependentesProcTrab(codigoEmpresa, cpfTrab);
}

// The answer is negated: true means that the company is not on the S-1.2 layout. It works from the
// arguments alone, without an open record.
bool TnRuvDMeSocialProcTrab::ValidarDataConvivenciaProcTrabCloud(std::string_view parametros) {
  const TnArgumentosCloud argumentos(parametros);
  return !TneSocialUtil::EhLeiauteSimplificado01_02_00(argumentos.Inteiro("CODIGOEMPRESA"));
}

// ---------------------------------------------------------------- checks

void TnRuvDMeSocialProcTrab::ValidarDado() {
  TnDMClientDataSeteSocial::ValidarDado();
  // Imported rows pass through the base checks above and skip all those below.
  if (Importacao()) return;
  ChecarSequencia();
  // Stands before the phase-in check, so a sentence refused for its layout does not first bring up
  // the phase-in notice.
  ChecarLeiauteSentenca();
  AvisarEChecarFaseamento();
  ChecarNumeroProcesso();
  ChecarDatasFuturas();
  ChecarCNPJSindicato();
  ChecarResponsavelDireto();
}

// Sequence 1 passes without a query. Any other, including an empty one read as 0, needs a stored
// row 1 for the same company, lawsuit and worker. Gaps are accepted: 3 passes when 1 exists, even
// without 2.
void TnRuvDMeSocialProcTrab::ChecarSequencia() {
  const TnClientDataSet& ds = nClientDataSet();
  if (CampoInteiro(ds, "IDESEQTRAB") == 1) return;
  const bool temPrimeira = PegarTemRegistro(PegarNomeTabela(), "IDESEQTRAB", kCondicaoSequenciaUm,
                                            {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                                             {"NRPROCTRAB", ds.FieldByName("NRPROCTRAB").Valor()},
                                             {"CPFTRAB", ds.FieldByName("CPFTRAB").Valor()},
                                             {"IDESEQTRAB", TnValor(1)}});
  if (!temPrimeira) throw EnField("IDESEQTRAB", kMsgSequenciaUmAntes);
}

// Before S-1.2 a company sends the sentences up to the end of 2023 (2022 in
// restricted production).
void TnRuvDMeSocialProcTrab::ChecarLeiauteSentenca() {
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = CampoInteiro(ds, "CODIGOEMPRESA");
  const TnField& sentenca = ds.FieldByName("DTSENT");
  // An empty sentence date passes here, and so does any date once the company is on S-1.2.
  if (sentenca.EhNulo() || TneSocialUtil::EhLeiauteSimplificado01_02_00(empresa)) return;
  const int ambiente = Configuracao(*this, empresa).tipoAmbiente;
  // The limit is the first refused day: 31/12/2023 passes and 01/01/2024 fails, or 31/12/2022 and
  // 01/01/2023 in restricted production.
  const TnData limite = TnData::DeAnoMesDia(ambiente == kAmbienteLimiteAnterior ? 2023 : 2024, 1, 1);
  if (sentenca.ComoData() >= limite) throw EnField("DTSENT", kMsgSentencaLeiaute12);
}

// Two separate tests: the first only informs the user and goes on, the second refuses the row. The
// second also weighs the company's own phase-in setting, so a sentence can bring up the notice and
// still be saved.
void TnRuvDMeSocialProcTrab::AvisarEChecarFaseamento() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& sentenca = ds.FieldByName("DTSENT");
  if (sentenca.EhNulo()) return;
  const TnCFGEmpresa& cfg = Configuracao(*this, CampoInteiro(ds, "CODIGOEMPRESA"));
  const auto faseamento = GetDataFaseamentoeSocialDataSentenca(cfg.tipoAmbiente);
  // A sentence on the phase-in day itself brings no notice.
  if (faseamento && *faseamento > sentenca.ComoData())
    nMessageDlg(PreencherMensagem(kMsgSentencaAntesFaseamento, {faseamento->ParaTextoBR()}), TnTipoDialogo::Informacao, {"Ok"});
  if (!TnUtilDataFaseamentoeSocial::AtendeFaseamento(cfg.tipoAmbiente, cfg.faseamento, sentenca.ComoData(),
                                                     kTipoEventoProcessoTrabalhista))
    throw EnField("DTSENT", kMsgSentencaInvalida);
}

// The layout takes the number as 20 digits (a judicial process) or 15 (a
// conciliation): a number typed with dots or dashes is refused too.
void TnRuvDMeSocialProcTrab::ChecarNumeroProcesso() {
  const TnClientDataSet& ds = nClientDataSet();
  const std::string numero = CampoTexto(ds, "NRPROCTRAB");
  const int origem = CampoInteiro(ds, "ORIGEMPROCTRAB");
  // The length test also refuses an empty number, which SoAlgarismos lets through. Origin 1 asks
  // for at least 20 digits and origin 2 for exactly 15; other origins are not tested here.
  if (origem == 1 && !(SoAlgarismos(numero) && numero.size() >= kDigitosProcessoJudicial))
    throw EnField("NRPROCTRAB", kMsgProcessoOrigem1);
  if (origem == 2 && !(SoAlgarismos(numero) && numero.size() == kDigitosProcessoConciliacao))
    throw EnField("NRPROCTRAB", kMsgProcessoOrigem2);
}

// Today is accepted and tomorrow refused; empty dates are passed over. The dates are tested in the
// order of the list, so with several in the future the birth date is reported first.
void TnRuvDMeSocialProcTrab::ChecarDatasFuturas() {
  const TnClientDataSet& ds = nClientDataSet();
  const std::pair<const char*, const char*> datas[] = {
      {"DTNASCTO", "Data de nascimento"}, {"DTSENT", "Data da sentença"}, {"DTCCP", "Data da conciliação"}};
  // Read once, so that all the dates are compared with the same day even around midnight.
  const TnData hoje = TnData::Hoje();
  for (const auto& [campo, nome] : datas) {
    const TnField& f = ds.FieldByName(campo);
    if (!f.EhNulo() && f.ComoData() > hoje) throw EnField(campo, PreencherMensagem(kMsgDataFutura, {nome}));
  }
}

void TnRuvDMeSocialProcTrab::ChecarCNPJSindicato() {
  // The mask is removed first, so the empty test and the CNPJ check both work on the bare number.
  // An empty CNPJ is allowed.
  const std::string cnpj = InscricaoSemMascara(CampoTexto(nClientDataSet(), "CNPJCCP"));
  if (cnpj.empty()) return;
  if (!ValidarInscrFederal(kTipoFederalCNPJ, cnpj))
    throw EnField("CNPJCCP", PreencherMensagem(kMsgInvalido, {"CNPJ do Sindicato Representativo do Trabalhador"}));
}

// The direct responsible may be neither the worker nor the employer. This applies when the
// inscription is a CPF and is filled in; for other types the method returns at once.
void TnRuvDMeSocialProcTrab::ChecarResponsavelDireto() {
  const TnClientDataSet& ds = nClientDataSet();
  if (CampoInteiro(ds, "TPINSC") != kTipoInscricaoResponsavelCPF) return;
  // Both sides of each comparison use the masked form, so a CPF typed with or without punctuation
  // is matched alike.
  const std::string responsavel = CPFMascarado(CampoTexto(ds, "NRINSC"));
  if (responsavel.empty()) return;
  // The employer's side is searched among the establishments of the active company that are
  // registered under a CPF.
  const bool doEmpregador =
      PegarTemRegistro(kTabelasEstabCPF, "E.CODIGOESTAB", kCondicaoEstabCPF,
                       {{"CODIGOEMPRESA", TnValor(PegarEmpresaAtiva())},
                        {"TIPOINSCR", TnValor(kTipoInscricaoEstabCPF)},
                        {"INSCRFEDERAL", TnValor(responsavel)}});
  if (responsavel == CPFMascarado(CampoTexto(ds, "CPFTRAB")) || doEmpregador)
    throw EnField("NRINSC", kMsgCPFResponsavel);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCeSocialProcTrab::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  // The page is set in the call that brings no field, in one pass over the whole dataset; calls
  // for a single field end here.
  if (campo) return;
  for (int i = 0; i < nClientDataSet().FieldCount(); ++i)
    GetDefinicao(nClientDataSet().Fields(i).Nome()).SetNomePage("Informações do processo");
}

}  // namespace corvane

namespace nRuvDMeSocialProcTrab_U {
namespace {

using corvane::TnRuvDMeSocialProcTrab;

// A module of another class makes the reference cast throw std::bad_cast, so a wrong registration
// fails at once.
TnRuvDMeSocialProcTrab& ProcTrab(fw::TnDM& dm) { return dynamic_cast<TnRuvDMeSocialProcTrab&>(dm); }
std::string Booleano(bool valor) { return valor ? "true" : "false"; }

// Ties each method name to a function that unpacks the text arguments and calls the module. Most
// arguments are looked up under two names, that of the parameter or that of the field, so a caller
// may use either. All three are declared as reading methods.
void RegistrarMetodos() {
  using fw::TnArgumentosCloud;
  fw::RegistrarMetodoCloud(corvane::kClasseProcTrab, "ImportarDependentes", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM& dm, std::string_view a) {
                             const TnArgumentosCloud args(a);
                             return Booleano(ProcTrab(dm).ImportarDependentes(
                                 args.Inteiro({"ACodEmpresa", "CODIGOEMPRESA"}), args.Texto({"NrProcTrab", "NRPROCTRAB"}),
                                 args.Texto({"ACPFTrab", "CPFTRAB"}), args.Inteiro({"AIdeSeqTrab", "IDESEQTRAB"})));
                           });
  // Here the worker's CPF and the company come from the call, not from the module's current row.
  fw::RegistrarMetodoCloud(corvane::kClasseProcTrab, "ExisteDependentes", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM& dm, std::string_view a) {
                             const TnArgumentosCloud args(a);
                             return Booleano(ProcTrab(dm).ExisteDependentes(args.Inteiro({"ACodEmpresa", "CODIGOEMPRESA"}),
                                                                            args.Texto({"ACPFTrab", "CPFTRAB"})));
                           });
  fw::RegistrarMetodoCloud(corvane::kClasseProcTrab, "ValidarDataConvivenciaProcTrabCloud", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM&, std::string_view a) {
                             // AParams is the JSON object's text, as a member or as the whole call.
                             const TnArgumentosCloud args(a);
                             const std::string parametros = args.Tem("AParams") ? args.Texto("AParams") : std::string(a);
                             return Booleano(TnRuvDMeSocialProcTrab::ValidarDataConvivenciaProcTrabCloud(parametros));
                           });
}

// The names must match those in RegistrarMetodos: a method added there has to be listed here too,
// or it stays registered after the unit ends.
void RemoverMetodos() {
  for (const char* nome : {"ImportarDependentes", "ExisteDependentes", "ValidarDataConvivenciaProcTrabCloud"})
    fw::DesregistrarMetodoCloud(corvane::kClasseProcTrab, nome);
}

// Unlike a unit that only registers classes, this one passes start and end hooks, so the cloud
// methods come and go with it.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarMetodos, .aoFinalizar = RemoverMetodos},
                                   fw::Classe<corvane::TnRuvDMeSocialProcTrab>(corvane::kFatosProcTrab),
                                   fw::Classe<corvane::TnRuvDCeSocialProcTrab>(corvane::kFatosConsultaProcTrab));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialProcTrab_U
