/*
 * Decides whether the mandatory admission row may be saved, through one sequence of checks that
 * starts in Validar. Some steps first put a value into shape in the row, others compare it with
 * tables on the server or with the preliminary admission, and a few leave the decision to the
 * person. A broken rule throws an error tied to its field, while a declined question cancels the
 * saving; either way the remaining steps do not run. Changes already written to the row are not
 * undone by a later refusal, which the December rule relies on.
 */
#include "nRuvValidarDadosObrigatoriosAdmissao_U.h"

#include <algorithm>

#include "corvane/registries/employee/nRegrasCamposCadastro_U.h"
#include "corvane/registries/employee/nRuvDMFuncPessoa_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialValidarCampo_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nLimparString_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"
#include "platform/payroll/rules/nValidaCategESocialVsVinculoHorario_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr int kNacionalidadeBrasileira = 10;
constexpr int kNaoRecebeAdiantamento = 3;
constexpr int kCategoriaDomestico = 104;
constexpr int kTipoAdmTransferenciaDomestico = 5;
constexpr int kTipoContrDiretor = 4;

// The dialog returns the index of the button, so 0 is "Sim"; any other result counts as not
// confirmed.
bool ConfirmouObrigatorios(const std::string& pergunta) {
  return nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

// A percentage as the platform's general number format writes it: no
// thousands separator, a comma, no trailing zeros ("5", "12,5").
std::string NumeroGeral(const TnDecimal& valor) {
  std::string texto = valor.ParaTextoBR(-1, false);
  // Whole numbers leave here, otherwise the loop below would eat their own zeros and turn "40"
  // into "4".
  if (texto.find(',') == std::string::npos) return texto;
  while (texto.back() == '0') texto.pop_back();
  // Reached with the comma still present, which also stops the loop: "5,00" shrinks to "5," and
  // then to "5", while "12,50" ends as "12,5".
  if (texto.back() == ',') texto.pop_back();
  return texto;
}

// An empty field becomes the default decimal, the same value ChecarAdiantamento takes as no
// percentage, so empty and zero are treated alike.
TnDecimal DecimalDoCampo(const TnField& campo) { return campo.EhNulo() ? TnDecimal() : campo.ComoDecimal(); }

}  // namespace

std::string MensagemTempoParcialDomestico() {
  // The category is fixed in the text because ChecarTempoParcial uses this message for 104 alone.
  return std::string("Valor do Campo \"Tempo Parcial\" inválido, Para a categoria do eSocial ") + "104" +
         " deverá selecionar o \"Tempo Parcial\" 1 - Limitado a 25 horas semanais";
}

std::string MensagemTempoParcial(int categoria) {
  return "Valor do Campo \"Tempo Parcial\" inválido, \r\npara a categoria do eSocial " + std::to_string(categoria) +
         "\r\n" + "deverá selecionar as Opções: " + "\r\n" + "0 - Não é contrato em tempo parcial " + "\r\n" +
         "2 - Limitado a 30 horas semanais " + "\r\n" + "3 - Limitado a 26 horas semanais";
}

void TnRuvValidarDadosObrigatoriosAdmissao::Validar() {
  ValidarDadoFuncPessoaDadosIniciais(Dados());
  ChecarIntegrado();
  ChecarPIS();
  TneSocialUtilValidarCampo::CampoRacaCor(InteiroDoCampo(Dados().FieldByName("CODIGOEMPRESA")),
                                          Dados().FieldByName("RACACOR"));
  AjustarSerieCTPS();
  ChecarPercentualCLT("PERCINSALUB", {0, 10, 20, 40}, kPerguntaInsalubridadeCLT);
  ChecarPercentualCLT("PERCPERICUL", {0, 30}, kPerguntaPericulosidadeCLT);
  // Comes before ChecarMesContribDezembro, which reads this field and takes "1" as an exemption.
  ValidarCampoSimNao(Dados().FieldByName("DESCANOADMISSAO"));
  ChecarAdiantamento();
  ValidarCampoSimNao(Dados().FieldByName("RECEBE13SAL"));
  ChecarEstadoNacionalidade();
  ChecarDataTransferencia();
  ChecarMesContribDezembro();
  ChecarClausulaAssecuratoria();
  ChecarTempoParcial();
  ChecarFuncaoEscala();
  ChecarBanco33();
  ChecarTipoJornada();
  ChecarCategoriaEscala();
  ChecarFilialSCP();
  ChecarTipoAdmissao();
  ChecarContaCentroCusto();
  ChecarRegimePrevidencia();
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarPIS() const {
  // Unlike the optional INSS number, the PIS has no exemption for empty text: whatever was typed
  // goes to the check.
  if (!ValidaPIS(RemoveEditFormat(TextoAparadoDoCampo(Dados().FieldByName("PISFUNC")))))
    throw EnField("PISFUNC", kMsgPISInvalidoAdmissao);
}

// Letters and digits alone, five characters with leading zeros.
void TnRuvValidarDadosObrigatoriosAdmissao::AjustarSerieCTPS() const {
  TnClientDataSet& ds = Dados();
  // With the digital card marked "1" the series stays exactly as typed.
  if (TextoAparadoDoCampo(ds.FieldByName("UTILIZACARTEIRADIGITAL")) == "1") return;
  TnField& serie = ds.FieldByName("SERIECTPS");
  const std::string texto = TextoAparadoDoCampo(serie);
  if (texto.empty()) return;
  const std::string ajustada = PreencherEsquerda(LimparStrToAlphaNumeric(texto), 5, '0');
  // For example "1-23" is reduced to "123" and stored as "00123". The row is written only when the
  // text differs, so a series already in shape does not count as a change.
  if (ajustada != texto) serie.DefinirValor(TnValor(ajustada));
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarPercentualCLT(const char* campo, std::initializer_list<int> padroes,
                                                                const char* pergunta) const {
  const TnDecimal valor = DecimalDoCampo(Dados().FieldByName(campo));
  // A value from the list passes without a question. With 20, the insalubrity call is silent, but
  // the same 20 in PERCPERICUL, whose list is 0 and 30, has to be confirmed.
  if (std::any_of(padroes.begin(), padroes.end(), [&](int p) { return valor == TnDecimal(p); })) return;
  // An unusual percentage is allowed once confirmed; only a refusal of the question stops the
  // saving.
  if (!ConfirmouObrigatorios(pergunta)) CancelarGravacao();
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarAdiantamento() const {
  const TnClientDataSet& ds = Dados();
  // The branch's own advance percentage is the reference for both questions below.
  const TnValor lido = PegarValorCampo("CFGESTABRUV", "PERCADIANTAMENTO", "CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                                       {{"E", InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"))},
                                        {"F", InteiroDoCampo(ds.FieldByName("CODIGOESTAB"))}});
  const TnDecimal filial = lido.EhNulo() ? TnDecimal() : lido.ComoDecimal();
  const bool naoRecebe = InteiroDoCampo(ds.FieldByName("RECEBEADTO")) == kNaoRecebeAdiantamento;
  const bool semPercentual = filial == TnDecimal();
  // Asks when the two sides disagree. A branch without a percentage and RECEBEADTO 3 agree, as do
  // a branch with 40 and another option; a branch with 40 and option 3, or a branch without one
  // and option 1, bring up the question.
  if (semPercentual != naoRecebe && !ConfirmouObrigatorios(kPerguntaRecebeAdiantamento)) CancelarGravacao();
  // Independent of the question above, so one row can raise both. With 40 at the branch and 30
  // typed, the text shows the branch's 40%.
  if (DecimalDoCampo(ds.FieldByName("PERCADTO")) != filial &&
      !ConfirmouObrigatorios(kPerguntaPercentualAdiantamento + NumeroGeral(filial) + "%. Confirma a inclusão?"))
    CancelarGravacao();
}

// The state's ESTADOBRASIL read from ESTADO on the server, so the check
// holds on every face (a form's lookup is not needed).
void TnRuvValidarDadosObrigatoriosAdmissao::ChecarEstadoNacionalidade() const {
  const TnClientDataSet& ds = Dados();
  const std::string sigla = TextoAparadoDoCampo(ds.FieldByName("SIGLAESTADONASC"));
  // An empty state is not looked up and counts as not Brazilian.
  const TnValor brasil =
      sigla.empty() ? TnValor() : PegarValorCampo("ESTADO", "ESTADOBRASIL", "SIGLAESTADO = :S", {{"S", sigla}});
  const bool estadoBrasileiro = !brasil.EhNulo() && ApararEspacos(brasil.ComoString()) == "1";
  const bool brasileiro = InteiroDoCampo(ds.FieldByName("NACIONALIDADE")) == kNacionalidadeBrasileira;
  // Both sides must agree: nationality 10 needs a Brazilian state, and another nationality needs a
  // state that is not Brazilian or none at all.
  if (brasileiro != estadoBrasileiro) throw EnField("NACIONALIDADE", kMsgNacionalidadeEstado);
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarDataTransferencia() const {
  const TnField& transferencia = Dados().FieldByName("DATATRANSFEMP");
  if (transferencia.EhNulo()) return;
  // The transfer has to be later than the admission, so an equal date is refused too. An empty
  // transfer date has already left above.
  if (TnDataHora(transferencia.ComoData()) <= PegarDataAdmissaoPreliminar())
    throw EnField("DATATRANSFEMP", kMsgDataTransferencia);
}

// A December admission contributes in December or January: another month
// becomes December before the refusal, so the next try passes.
void TnRuvValidarDadosObrigatoriosAdmissao::ChecarMesContribDezembro() const {
  TnClientDataSet& ds = Dados();
  // Contract type 4 and people marked "1" in DESCANOADMISSAO are outside the rule, whatever the
  // month.
  if (PegarTipoContrPreliminar() == kTipoContrDiretor || TextoAparadoDoCampo(ds.FieldByName("DESCANOADMISSAO")) == "1")
    return;
  if (PegarDataAdmissaoPreliminar().Data().Mes() != 12) return;
  TnField& mes = ds.FieldByName("MESCONTRIBSIND");
  const int valor = InteiroDoCampo(mes);
  if (valor == 1 || valor == 12) return;
  // Converted to the field's own type before it is stored. With 5 typed, the row now holds 12 and
  // the error below still stops this attempt, so the person sees the new month before saving
  // again.
  mes.DefinirValor(TnValor(12).Converter(mes.Tipo()));
  throw EnField("MESCONTRIBSIND", kMsgMesContribDezembro);
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarClausulaAssecuratoria() const {
  TnField& clausula = Dados().FieldByName("CLAUSULAASSEGRESC");
  const std::string texto = TextoAparadoDoCampo(clausula);
  // A disabled field cannot be filled in by the person, so anything other than "0" or "1" becomes
  // "0" here; otherwise the yes/no check below would refuse it. An enabled field keeps what was
  // typed and is judged as it is.
  if (!FFormAdmissao->EstadoCampo("CLAUSULAASSEGRESC").enabled && texto != "0" && texto != "1")
    clausula.DefinirValor(TnValor("0"));
  ValidarCampoSimNao(clausula);
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarTempoParcial() const {
  const TnClientDataSet& ds = Dados();
  const int categoria = InteiroDoCampo(ds.FieldByName("CATEGESOCIAL"));
  const int tempo = InteiroDoCampo(ds.FieldByName("TEMPOPARCIAL"));
  // The options split by category: 104 may not use 2 or 3, and every other category may not use 1.
  // Option 0 passes on both sides.
  if (categoria == kCategoriaDomestico) {
    if (tempo == 2 || tempo == 3) throw EnField("TEMPOPARCIAL", MensagemTempoParcialDomestico());
  } else if (tempo == 1) {
    throw EnField("TEMPOPARCIAL", MensagemTempoParcial(categoria));
  }
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarFuncaoEscala() const {
  const TnClientDataSet& ds = Dados();
  const int empresa = InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"));
  // The function is tested before the schedule, so when both are inactive the error points at
  // CODIGOFUNCAO.
  if (payroll::EhFuncaoInativo(empresa, InteiroDoCampo(ds.FieldByName("CODIGOFUNCAO"))))
    throw EnField("CODIGOFUNCAO", kMsgFuncaoInativaAdmissao);
  if (payroll::EhHorarioInativo(empresa, InteiroDoCampo(ds.FieldByName("CODIGOESCALA"))))
    throw EnField("CODIGOESCALA", kMsgEscalaInativaAdmissao);
}

// "Sim" (adjust) keeps the person on the account type.
void TnRuvValidarDadosObrigatoriosAdmissao::ChecarBanco33() const {
  const TnClientDataSet& ds = Dados();
  const int tipoConta = InteiroDoCampo(ds.FieldByName("TIPOCONTA"));
  // Only bank 33 limits the account type, and types 1 and 2 are already fine there. Bank 33 with
  // type 3 brings up the question.
  if (InteiroDoCampo(ds.FieldByName("CODIGOBANCO")) != 33 || tipoConta == 1 || tipoConta == 2) return;
  // "Não" keeps the account type as typed and lets the checks go on.
  if (ConfirmouObrigatorios(kPerguntaBanco33)) throw EnField("TIPOCONTA", kMsgBanco33Ajustar);
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarTipoJornada() const {
  const TnClientDataSet& ds = Dados();
  const TnField& campo = ds.FieldByName("TIPOJORNADA");
  if (campo.EhNulo()) return;
  const int tipo = campo.ComoInteger();
  if (tipo == 0) throw EnField("TIPOJORNADA", kMsgTipoJornada0);
  // The other types do not depend on the layout, so they leave before the company's layout is
  // asked for.
  if (tipo != 7 && tipo != 1) return;
  const bool simplificado = TneSocialUtil::EhLeiauteSimplicado01_00_00(InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA")));
  // Types 7 and 1 exclude each other by layout: 7 is accepted only under the simplified one, and 1
  // only when the company is not on it.
  if (tipo == 7 && !simplificado) throw EnField("TIPOJORNADA", kMsgTipoJornada7);
  if (tipo == 1 && simplificado) throw EnField("TIPOJORNADA", kMsgTipoJornada1);
}

// The contract does not exist yet: the staged category against the
// schedule's weekly load, by the payroll's rule.
void TnRuvValidarDadosObrigatoriosAdmissao::ChecarCategoriaEscala() const {
  const TnClientDataSet& ds = Dados();
  const int escala = InteiroDoCampo(ds.FieldByName("CODIGOESCALA"));
  const int categoria = InteiroDoCampo(ds.FieldByName("CATEGESOCIAL"));
  // Without a schedule or a category there is no pair to compare, and the row passes.
  if (escala <= 0 || categoria == 0) return;
  const TnValor carga = PegarValorCampo("ESCALA", "CARGAHORSEMANAL", "CODIGOESCALA = :S", {{"S", escala}});
  // A schedule with no weekly load gives the rule nothing to work on, so it is not refused here.
  if (carga.EhNulo()) return;
  // The rule answers with its message, and empty text means the pair is accepted. The error goes
  // to the schedule field, although the category takes part in it as well.
  const std::string erro = payroll::TnValidaCategESocialVsVinculoHorario::Mensagem(categoria, carga.ComoInt64());
  if (!erro.empty()) throw EnField("CODIGOESCALA", erro);
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarFilialSCP() const {
  const TnClientDataSet& ds = Dados();
  const TnValor scp = PegarValorCampo("ESTAB", "SOCIEDADECONTAPARTICIPACAO", "CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                                      {{"E", InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"))},
                                       {"F", InteiroDoCampo(ds.FieldByName("CODIGOESTAB"))}});
  // Only an explicit "1" bars the branch; a null flag lets it pass.
  if (!scp.EhNulo() && ApararEspacos(scp.ComoString()) == "1") throw EnField("CODIGOESTAB", kMsgFilialSCP);
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarTipoAdmissao() const {
  const TnClientDataSet& ds = Dados();
  // Admission type 5 is reserved for category 104, so 101 with type 5 is refused, while 104 may
  // use this or another type.
  if (InteiroDoCampo(ds.FieldByName("CATEGESOCIAL")) != kCategoriaDomestico &&
      InteiroDoCampo(ds.FieldByName("TIPOADM")) == kTipoAdmTransferenciaDomestico)
    throw EnField("TIPOADM", kMsgTipoAdmDomestico);
}

// The cost centre is read from ORGANOGRAMA on every face (the lookup's
// account type the desktop reads is the same row).
void TnRuvValidarDadosObrigatoriosAdmissao::ChecarContaCentroCusto() const {
  TnClientDataSet& ds = Dados();
  TnField& conta = ds.FieldByName("CLASSIFORGAN");
  if (ds.FieldByName("CODIGOESTAB").EhNulo()) {
    // A cost centre is looked up within its branch, so without a branch the typed one is emptied
    // before the error, and it stays empty.
    conta.Clear();
    throw EnField("CODIGOESTAB", kMsgFilialNaoInformada);
  }
  const std::string classificacao = TextoAparadoDoCampo(conta);
  // The cost centre is optional, and the account type matters only when one was given.
  if (classificacao.empty()) return;
  const TnValor tipo =
      PegarValorCampo("ORGANOGRAMA", "TIPOCONTA", "CODIGOEMPRESA = :E AND CODIGOESTAB = :F AND CLASSIFORGAN = :C",
                      {{"E", InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"))},
                       {"F", InteiroDoCampo(ds.FieldByName("CODIGOESTAB"))},
                       {"C", classificacao}});
  // Only type 2 is accepted. A code that finds no type for this company and branch is refused with
  // the same message as an account of another type.
  if (tipo.EhNulo() || tipo.ComoInteger() != 2) throw EnField("CLASSIFORGAN", kMsgContaAnalitica);
}

void TnRuvValidarDadosObrigatoriosAdmissao::ChecarRegimePrevidencia() const {
  const TnClientDataSet& ds = Dados();
  const int categoria = InteiroDoCampo(ds.FieldByName("CATEGESOCIAL"));
  const int regime = InteiroDoCampo(ds.FieldByName("REGIMEPREV"));
  // The employee categories checked against regime 2. 104 is not among them because it has the
  // stricter rule of its own below.
  static constexpr int kEmpregados[] = {101, 102, 103, 105, 106, 107, 108, 111};
  const bool empregado = std::find(std::begin(kEmpregados), std::end(kEmpregados), categoria) != std::end(kEmpregados);
  // For 104 only regime 1 passes, while the listed categories are refused only with 2. So 104 with
  // regime 3 is refused and 101 with regime 3 passes; a category outside both groups is not
  // limited here.
  if ((categoria == kCategoriaDomestico && regime != 1) || (empregado && regime == 2))
    throw EnField("REGIMEPREV", kMsgRegimePrevIncompativel);
}

}  // namespace corvane
