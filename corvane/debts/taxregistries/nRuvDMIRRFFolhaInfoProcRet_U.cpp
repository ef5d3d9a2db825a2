#include "nRuvDMIRRFFolhaInfoProcRet_U.h"

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/payroll/rules/nFuncoesProcessoJudAdm_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kChaveProcRet = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAPGTO;TPPROCRET;NRPROCRET;CODSUSP";
constexpr const char* kChaveInfVlr = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAPGTO;TPPROCRET;NRPROCRET;CODSUSP;INDAPURACAO";
constexpr const char* kChaveDedSusp =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAPGTO;TPPROCRET;NRPROCRET;CODSUSP;INDAPURACAO;SEQDEDSUSP";

constexpr const char* kCaptionInfVlr =
    "Informações de valores relacionados a não retenção de tributos ou a depósitos judiciais";
constexpr const char* kCaptionDedSusp = "Detalhamento das deduções suspensas";
constexpr const char* kCaptionBenefPen =
    "Deduções suspensas por dependentes e beneficiários da pensão alimentícia";

constexpr const char* kClasseProcessoJudAdm = "TnRuvDMProcessoJudAdm";

constexpr TnFatosClasse kFatosProcRet{
    .categoria = menu::kImpostosFederais,
    .caption = "Processos relacionados a não retenção de tributos",
    .tabela = "IRRFFOLHAINFOPROCRET",
    .sql = "SELECT T.* FROM IRRFFOLHAINFOPROCRET T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAPGTO, T.TPPROCRET, T.NRPROCRET, T.CODSUSP"};
constexpr TnFatosClasse kFatosInfVlr{
    .caption = "\tInformações de valores relacionados a não retenção de tributos ou a depósitos judiciais",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMIRRFFolhaInfoProcRet",
    .tabela = "IRRFFOLHAINFOPROCRETINFVLR",
    .sql = "SELECT T.* FROM IRRFFOLHAINFOPROCRETINFVLR T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAPGTO, T.TPPROCRET, T.NRPROCRET, T.CODSUSP, "
           "T.INDAPURACAO"};
constexpr TnFatosClasse kFatosDedSusp{
    .caption = kCaptionDedSusp,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMIRRFFolhaInfoProcRet",
    .tabela = "IRRFFOLHAINFOPROCRETDEDUSP",
    .sql = "SELECT T.* FROM IRRFFOLHAINFOPROCRETDEDUSP T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAPGTO, T.TPPROCRET, T.NRPROCRET, T.CODSUSP, "
           "T.INDAPURACAO, T.SEQDEDSUSP"};
constexpr TnFatosClasse kFatosBenefPen{
    .caption = kCaptionBenefPen,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMIRRFFolhaInfoProcRet",
    .tabela = "IRRFFOLHAINFOPROCRETBENEFPEN",
    .sql = "SELECT T.* FROM IRRFFOLHAINFOPROCRETBENEFPEN T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAPGTO, T.TPPROCRET, T.NRPROCRET, T.CODSUSP, "
           "T.INDAPURACAO, T.SEQDEDSUSP, T.CPFDEPEND"};

constexpr TnFatosClasse kFatosConsultaProcRet = ConsultaDe(kFatosProcRet);
constexpr TnFatosClasse kFatosConsultaInfVlr = ConsultaDe(kFatosInfVlr);
constexpr TnFatosClasse kFatosConsultaDedSusp = ConsultaDe(kFatosDedSusp);
constexpr TnFatosClasse kFatosConsultaBenefPen = ConsultaDe(kFatosBenefPen);

// A decimal field that is filled must be above zero.
void ChecarPositivoSePreenchido(const TnClientDataSet& ds, const char* campo, const char* mensagem) {
  const TnField& f = ds.FieldByName(campo);
  if (!f.EhNulo() && f.ComoDecimal() <= TnDecimal(0)) throw EnField(campo, mensagem);
}

// A registration number of `tamanho` characters that is filled, not all
// zeros and whose check digits hold.
bool InscricaoValida(const TnField& f, std::size_t tamanho, const char* zeros, bool (*validar)(std::string_view)) {
  if (f.EhNulo()) return false;
  const std::string texto = f.ComoString();
  return texto != zeros && texto.size() == tamanho && validar(texto);
}
}  // namespace

bool ProcessoJudAdmCadastrado(const TnValor& empresa, const TnValor& numero) {
  return !ExecutarSQL("SELECT 1 FROM PROCESSOJUDADM WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND NUMEROPROC = :NUMEROPROC",
                      {{"CODIGOEMPRESA", empresa}, {"NUMEROPROC", numero}})
              ->IsEmpty();
}

// ---------------------------------------------------------------- the process

std::string TnRuvDMIRRFFolhaInfoProcRet::PegarVerificaSelecao() const { return kChaveProcRet; }
std::string TnRuvDCIRRFFolhaInfoProcRet::PegarVerificaSelecao() const { return kChaveProcRet; }

void TnRuvDMIRRFFolhaInfoProcRet::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMIRRFFolhaInfoProcRetInfVlr", kChaveProcRet, kChaveProcRet, "IRRFFolhaInfoProcRetInfVlr",
                  kCaptionInfVlr});
  CriarAcaoAbrirProcesso();
}

// Opens the process registry (not modal) where it is installed.
void TnRuvDMIRRFFolhaInfoProcRet::CriarAcaoAbrirProcesso() {
  if (ActionsDataSet().FindAction(kActAbrirProcessoJudAdm)) return;
  TnAction& acao = ActionsDataSet().Adicionar(kActAbrirProcessoJudAdm);
  acao.SetCaption("Processos Judiciais/Administrativos");
  acao.SetEnabled(nFindClass(kClasseProcessoJudAdm) != nullptr);
  acao.SetOnExecute([this](TnAction&) {
    if (nFindClass(kClasseProcessoJudAdm)) InstanciasDM(Contexto()).ShowForm(kClasseProcessoJudAdm);
  });
}

void TnRuvDMIRRFFolhaInfoProcRet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarProcesso();
}

// The web client refuses a number the process registry lacks; elsewhere the
// person may choose to register it and the row is kept.
void TnRuvDMIRRFFolhaInfoProcRet::ChecarProcesso() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& numero = ds.FieldByName("NRPROCRET");
  if (numero.EhNulo() || ProcessoJudAdmCadastrado(ds.FieldByName("CODIGOEMPRESA").Valor(), numero.Valor())) return;
  if (EhHttp() || EhHttpExe()) throw EnField("NRPROCRET", kMsgProcessoNaoCadastrado);
  const int resposta = nMessageDlg(std::string(kMsgProcessoNaoCadastrado) + kPerguntaAbrirProcesso,
                                   TnTipoDialogo::Confirmacao, {"Sim", "Não"});
  if (resposta != 0) throw EnField("NRPROCRET", kMsgProcessoNaoCadastrado);
  ActionsDataSet().FindAction(kActAbrirProcessoJudAdm)->Execute();
}

// ---------------------------------------------------------------- values

std::string TnRuvDMIRRFFolhaInfoProcRetInfVlr::PegarVerificaSelecao() const { return kChaveProcRet; }

void TnRuvDMIRRFFolhaInfoProcRetInfVlr::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMIRRFFolhaInfoProcRetDedSusp", kChaveInfVlr, kChaveInfVlr, "IRRFFolhaInfoProcRetDedSusp",
                  kCaptionDedSusp});
}

void TnRuvDMIRRFFolhaInfoProcRetInfVlr::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  TnClientDataSet& ds = nClientDataSet();
  TnField& deposito = ds.FieldByName("VLRDEPJUD");
  if (!deposito.EhNulo() && !EstadoCampo("VLRDEPJUD").enabled) deposito.Clear();
  const TnField& naoRetido = ds.FieldByName("VLRNRETIDO");
  if (naoRetido.EhNulo() || naoRetido.ComoDecimal() <= TnDecimal(0))
    throw EnField("VLRNRETIDO",
                  "O valor informado no campo Ret. Não Efetuada por Proc. Adm./Jud. deve ser maior que zero.");
  ChecarPositivoSePreenchido(ds, "VLRDEPJUD",
                             "O valor informado no campo Valor Dep. Judicial Proc. Adm./Jud. deve ser maior que zero.");
  ChecarPositivoSePreenchido(ds, "VLRCMPANOCAL",
                             "O valor informado no campo Valor Comp. Ano Cal. deve ser maior que zero.");
  ChecarPositivoSePreenchido(ds, "VLRCMPANOANT",
                             "O valor informado no campo Valor Comp. Anos Ant. deve ser maior que zero.");
  ChecarPositivoSePreenchido(ds, "VLRRENDSUSP",
                             "O valor informado no campo Valor c/ Exig. Suspensa deve ser maior que zero");
}

// ---------------------------------------------------------------- suspended deductions

std::string TnRuvDMIRRFFolhaInfoProcRetDedSusp::PegarVerificaSelecao() const { return kChaveDedSusp; }
std::string TnRuvDCIRRFFolhaInfoProcRetDedSusp::PegarVerificaSelecao() const { return kChaveDedSusp; }

void TnRuvDMIRRFFolhaInfoProcRetDedSusp::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMIRRFFolhaInfoProcRetBenefPen", kChaveDedSusp, kChaveDedSusp,
                  "IRRFFolhaInfoProcRetBenefPen", kCaptionBenefPen});
}

void TnRuvDMIRRFFolhaInfoProcRetDedSusp::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  ChecarPositivoSePreenchido(ds, "VLRDEDSUSP", kMsgValorDeducaoSuspensa);
  const TnField& tipo = ds.FieldByName("INDTPDEDUCAO");
  const int t = tipo.EhNulo() ? 0 : tipo.ComoInteger();
  if ((t == 2 || t == 3) &&
      !InscricaoValida(ds.FieldByName("CNPJENTIDPC"), 18, "00.000.000/0000-00", ValidarCNPJ))
    throw EnField("CNPJENTIDPC", kMsgCNPJInvalido);
}

// ---------------------------------------------------------------- beneficiaries

std::string TnRuvDMIRRFFolhaInfoProcRetBenefPen::PegarVerificaSelecao() const { return kChaveDedSusp; }

void TnRuvDMIRRFFolhaInfoProcRetBenefPen::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (!InscricaoValida(ds.FieldByName("CPFDEPEND"), 14, "000.000.000-00", ValidarCPF))
    throw EnField("CPFDEPEND", kMsgCPFInvalido);
  ChecarPositivoSePreenchido(ds, "VLRDEPENSUSP", kMsgValorDeducaoBeneficiario);
  nShowMessage(kMsgCPFDependenteESocial);
}

// ---------------------------------------------------------------- unit

namespace {
void AoIniciar() { RegistrarFuncoesProcessoJudAdm(); }
void AoFinalizar() { DesregistrarFuncoesProcessoJudAdm(); }
}  // namespace

}  // namespace corvane

namespace nRuvDMIRRFFolhaInfoProcRet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar},
    fw::Classe<corvane::TnRuvDMIRRFFolhaInfoProcRet>(corvane::kFatosProcRet),
    fw::Classe<corvane::TnRuvDCIRRFFolhaInfoProcRet>(corvane::kFatosConsultaProcRet),
    fw::Classe<corvane::TnRuvDMIRRFFolhaInfoProcRetInfVlr>(corvane::kFatosInfVlr),
    fw::Classe<corvane::TnRuvDCIRRFFolhaInfoProcRetInfVlr>(corvane::kFatosConsultaInfVlr),
    fw::Classe<corvane::TnRuvDMIRRFFolhaInfoProcRetDedSusp>(corvane::kFatosDedSusp),
    fw::Classe<corvane::TnRuvDCIRRFFolhaInfoProcRetDedSusp>(corvane::kFatosConsultaDedSusp),
    fw::Classe<corvane::TnRuvDMIRRFFolhaInfoProcRetBenefPen>(corvane::kFatosBenefPen),
    fw::Classe<corvane::TnRuvDCIRRFFolhaInfoProcRetBenefPen>(corvane::kFatosConsultaBenefPen));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIRRFFolhaInfoProcRet_U
