/*
 * Runs the checks of the first admission step over the row that FFormAdmissao holds, and leaves by
 * exception as soon as one fails. Validar calls the private checks in a fixed order; some of them
 * also correct the row, and the later ones read those corrected values. A question goes through
 * ConfirmouAdmissao, and a refusal ends in a field error, in CancelarGravacao or in Abort,
 * depending on the check. Reconciling with the preliminary admission already sent is the longest
 * path: it may leave preliminarAExcluir filled, which the caller hands to
 * PrepararExclusaoPreliminar when it saves.
 */
#include "nRuvValidarDadosAdmissao_U.h"

#include <cctype>
#include <stdexcept>

#include "corvane/registries/employee/nPreliminarFuncionarioCompleto_U.h"
#include "corvane/registries/employee/nReacoesFuncionarioCompleto_U.h"
#include "corvane/registries/employee/nRegrasCamposCadastro_U.h"
#include "corvane/registries/employee/nRuvDMFuncPessoa_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "platform/bookkeeping/nCadastroPreliminarESocial_U.h"
#include "platform/bookkeeping/nControleEventoS3000_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nMatriculaESocial_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nLimparString_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// The preliminary row as it was saved.
constexpr const char* kTextoPreliminarSalvo =
    "SELECT P.DATAADM, P.CODIGOTIPOCONTR FROM FUNCCONTRATOPRE P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";

// What the preliminary admission sent to eSocial carries of the contract:
// a change of one of these asks the reconciliation again.
constexpr const char* kCamposVigiadosPreliminar[] = {"CODIGOTIPOCONTR", "DIACONTREXP", "DIAPRORROGCONTREXP",
                                                     "CODIGOCARGO",     "TIPOSALARIO", "VALORSAL",
                                                     "DATAADM"};

// Compared with the kind that PegarTipoContrTipoContrato answers, not with CODIGOTIPOCONTR, which
// is the code of the contract type itself.
constexpr int kTipoContrPrazoDeterminado = 1;
constexpr int kCategoriaVerdeAmarelo = 107;
constexpr int kCategoriaVerdeAmareloAcordo = 108;

// The answer is the position of the button in the list, so "Sim" has to stay first: 0 is a yes and
// anything else counts as a no.
bool ConfirmouAdmissao(const std::string& pergunta) {
  return nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

// The date is parsed on the first call and kept in the static, so the reference returned stays
// valid for later comparisons.
const TnData& PrimeiroDia1890() {
  static const TnData data = *TnData::LerBR("01/01/1890");
  return data;
}

}  // namespace

// ---------------------------------------------------------------- the base

TnClientDataSet& TnRuvValidarDadosAdmissao::Dados() const { return FFormAdmissao->nClientDataSet(); }

// Both ways out leave by exception, so nothing written after a call to this runs. The message only
// travels where there is no screen to have shown the question's outcome.
void TnRuvValidarDadosAdmissao::CancelarGravacao() const {
  if (EhHttp() || EhHttpExe() || FFormAdmissao->SemForm()) throw std::runtime_error(kMsgCanceladoAdmissao);
  Abort();
}

// Reads the table, not the row under edit, so a DATAADM typed but not yet saved has no effect on
// the answer.
TnDataHora TnRuvValidarDadosAdmissao::PegarDataAdmissaoPreliminar() const {
  const TnClientDataSet& ds = Dados();
  auto linha = ExecutarSQL(kTextoPreliminarSalvo, {{"CODIGOEMPRESA", InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"))},
                                                   {"CODIGOFUNCCONTR", InteiroDoCampo(ds.FieldByName("CODIGOFUNCCONTR"))}},
                           1);
  // IsEmpty is tested first, so the field is read only when a row came back; a saved row without a
  // date is treated like no row at all.
  const bool semLinha = linha->IsEmpty() || linha->FieldByName("DATAADM").EhNulo();
  // The value is taken out before DestruirSQL, since the query must not be read after that.
  const TnDataHora data = semLinha ? TnDataHora::Agora() : linha->FieldByName("DATAADM").ComoDataHora();
  DestruirSQL(linha);
  return data;
}

int TnRuvValidarDadosAdmissao::PegarTipoContrPreliminar() const {
  const TnClientDataSet& ds = Dados();
  auto linha = ExecutarSQL(kTextoPreliminarSalvo, {{"CODIGOEMPRESA", InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"))},
                                                   {"CODIGOFUNCCONTR", InteiroDoCampo(ds.FieldByName("CODIGOFUNCCONTR"))}},
                           1);
  // The fallback 1 covers only a missing row. A row that exists goes through the contract type's
  // lookup, which can answer something else, such as 0 for a code that is not registered.
  const int tipo = linha->IsEmpty() ? 1
                                    : TneSocialUtil::PegarTipoContrTipoContrato(
                                          InteiroDoCampo(linha->FieldByName("CODIGOTIPOCONTR")));
  DestruirSQL(linha);
  return tipo;
}

void TnRuvValidarDadosAdmissao::ValidarCampoSimNao(const TnField& campo) const {
  // A null becomes an empty text and so is refused too; the comparison is exact, so "01" or "1 "
  // fails as well.
  const std::string texto = campo.EhNulo() ? std::string() : campo.ComoString();
  if (texto != "0" && texto != "1")
    throw EnField(campo.Nome(), "Verificar o preenchimento do campo " + campo.Rotulo() + ", realizar a correção.");
}

void TnRuvValidarDadosAdmissao::ChecarIntegrado() const {
  const TnruvOControleAdmissao& controle = ControleAdmissao();
  // Both conditions are needed: the flag in the shared control speaks of one contract, and a row
  // with another CODIGOFUNCCONTR must still pass.
  if (controle.integrado && InteiroDoCampo(Dados().FieldByName("CODIGOFUNCCONTR")) == controle.codigoFuncContr)
    throw EnField("CODIGOFUNCCONTR", kMsgJaIntegradoAdmissao);
}

// ---------------------------------------------------------------- the first step

void TnRuvValidarDadosIniciais::Validar() {
  // The person registry's checks run first, so their message wins when the row also breaks a rule
  // further down.
  ValidarDadoFuncPessoaDadosIniciais(Dados());
  // This check and the two on the convention's days may change fields that ConciliarPreliminar
  // reads, so they have to come before ChecarPreliminar.
  ChecarMatriculaUnica();
  ChecarContaAnalitica();
  ChecarDiasConvencao("DIAPRORROGCONTREXP", kPerguntaDiasProrrogacaoConvencao);
  ChecarDiasConvencao("DIACONTREXP", kPerguntaDiasExperienciaConvencao);
  ChecarIntermitente();
  ChecarCPF();
  ChecarNascimento();
  ChecarCargo();
  ChecarCategoriaLeiaute();
  AjustarTipoFato();
  ChecarPreliminar();
  ChecarSalarioIntermitente();
}

// Another contract of the company with the number: the person may take the
// contract's code instead, which is checked again.
void TnRuvValidarDadosIniciais::ChecarMatriculaUnica() {
  TnClientDataSet& ds = Dados();
  const int empresa = InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"));
  const int contrato = InteiroDoCampo(ds.FieldByName("CODIGOFUNCCONTR"));
  while (true) {
    const std::string matricula = TextoAparadoDoCampo(ds.FieldByName("MATRICULAESOCIAL"));
    if (!TneSocialUtil::ExisteMatriculaeSocial(empresa, matricula, contrato)) return;
    // Asks at most once. With contract 90 and a number in use, "Sim" writes "90" and the loop
    // tests again; if "90" is taken too, the first condition is now true and the error is raised
    // without a second question, which also keeps the loop from running forever.
    if (std::to_string(contrato) == matricula || !ConfirmouAdmissao(kPerguntaMatriculaUnica))
      throw EnField("MATRICULAESOCIAL", kMsgMatriculaJaUtilizada);
    ds.FieldByName("MATRICULAESOCIAL").DefinirValor(TnValor(std::to_string(contrato)));
  }
}

void TnRuvValidarDadosIniciais::ChecarContaAnalitica() {
  const TnValores conta = FFormAdmissao->EdFindValueDataSetLookup("CODIGOTABSAL", "TIPOCONTA");
  // An account that is not found, or has no type, counts as 0 and so falls to the test on the code
  // below.
  const int tipo = conta.empty() || conta[0].EhNulo() ? 0 : conta[0].ComoInteger();
  if (tipo == 2) return;
  // An empty code passes, as the account is optional here; only a code that was typed and is not
  // of type 2 is refused.
  if (!TextoAparadoDoCampo(Dados().FieldByName("CODIGOTABSAL")).empty())
    throw EnField("CODIGOTABSAL", kMsgContaAnalitica);
}

// Days other than the union convention's are confirmed; "Não" puts the
// convention's days in and cancels, so the next try carries them.
void TnRuvValidarDadosIniciais::ChecarDiasConvencao(const char* coluna, const char* pergunta) {
  TnClientDataSet& ds = Dados();
  const int sindicato = InteiroDoCampo(ds.FieldByName("CODIGOSIND"));
  if (sindicato == 0) return;
  // The same column name serves for the convention and for the row's field, so one method covers
  // both the trial days and their extension.
  const int convencao = ValorConvencaoSindicato(sindicato, coluna);
  TnField& campo = ds.FieldByName(coluna);
  // A convention of 0 days sets no rule. With 30 in the convention, 30 in the row passes quietly
  // and 45 goes on to the question.
  if (convencao == 0 || convencao == InteiroDoCampo(campo)) return;
  if (ConfirmouAdmissao(pergunta)) return;
  // Must come before the cancel, which does not return. After a "Não" to 45 days the row holds 30,
  // so the next Validar finds them equal and asks nothing.
  campo.DefinirValor(TnValor(convencao).Converter(campo.Tipo()));
  CancelarGravacao();
}

void TnRuvValidarDadosIniciais::ChecarIntermitente() {
  TnClientDataSet& ds = Dados();
  if (InteiroDoCampo(ds.FieldByName("CATEGESOCIAL")) != payroll::kCategESocialIntermitente) return;
  TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
  // A code already in the row is kept as it is; only an empty one is filled.
  if (!contrato.EhNulo()) return;
  const std::int64_t proximo = PegarProximoCodigoSomente(
      "FUNCCONTRINTERMITENTE", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :CODIGOEMPRESA",
      {{"CODIGOEMPRESA", InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"))}});
  // When no positive number comes back the field stays null, and the next line turns that into the
  // field error.
  if (proximo > 0) contrato.DefinirValor(TnValor(proximo).Converter(contrato.Tipo()));
  if (contrato.EhNulo()) throw EnField("CODIGOFUNCCONTR", kMsgForaDoIntermitente);
}

// A CPF is eleven digits with its check digits; a letter in it is no
// CPF either (not a conversion error).
void TnRuvValidarDadosIniciais::ChecarCPF() {
  // The cleaning keeps letters, so "456.123.78A-55" is caught by the digit test below instead of
  // being shortened to ten digits.
  const std::string limpo = LimparStrToAlphaNumeric(TextoAparadoDoCampo(Dados().FieldByName("CPFFUNC")));
  bool soDigitos = !limpo.empty();
  // The cast matters: isdigit is undefined for a negative char, which an accented letter can be.
  for (char c : limpo) soDigitos = soDigitos && std::isdigit(static_cast<unsigned char>(c));
  // Eleven zeros satisfy the check-digit arithmetic, so they need a test of their own.
  const bool zero = limpo.find_first_not_of('0') == std::string::npos;
  if (!soDigitos || zero || !ValidarInscrFederal(tifCPF, limpo)) throw EnField("CPFFUNC", kMsgCPFInvalidoAdmissao);
}

void TnRuvValidarDadosIniciais::ChecarNascimento() {
  const TnField& nascimento = Dados().FieldByName("DATANASC");
  // A null date passes here, and so does 01/01/1890 itself; 31/12/1889 is the first one refused.
  if (!nascimento.EhNulo() && nascimento.ComoData() < PrimeiroDia1890())
    throw EnField("DATANASC", kMsgNascimentoAntes1890);
}

void TnRuvValidarDadosIniciais::ChecarCargo() {
  const TnClientDataSet& ds = Dados();
  // The title is looked up together with the company, so a code inactive in one company does not
  // block it in another.
  if (payroll::EhCargoInativo(InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA")), InteiroDoCampo(ds.FieldByName("CODIGOCARGO"))))
    throw EnField("CODIGOCARGO", kMsgCargoInativoAdmissao);
}

void TnRuvValidarDadosIniciais::ChecarCategoriaLeiaute() {
  const TnClientDataSet& ds = Dados();
  // The answer depends on the pair: category 501 is refused for a company that is on no layout and
  // accepted for one on the simplified layout, while 101 passes in both.
  if (NotificaLeiauteAntigo01_00_00(InteiroDoCampo(ds.FieldByName("CATEGESOCIAL")),
                                    InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"))))
    throw EnField("CATEGESOCIAL", kMsgCategoriaSoSimplificado);
}

// The fact type is reported only for a fixed-term contract on the
// simplified layout, outside the two "Verde e Amarelo" categories.
void TnRuvValidarDadosIniciais::AjustarTipoFato() {
  TnClientDataSet& ds = Dados();
  const int tipoContrato = InteiroDoCampo(ds.FieldByName("CODIGOTIPOCONTR"));
  // The category comes from the contract type, not from the row's CATEGESOCIAL, so changing only
  // the latter does not affect the fact type.
  const int categoria = TneSocialUtil::PegarCategeSocialTipoContrato(tipoContrato);
  const bool mantem = TneSocialUtil::EhLeiauteSimplicado01_00_00(InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"))) &&
                      TneSocialUtil::PegarTipoContrTipoContrato(tipoContrato) == kTipoContrPrazoDeterminado &&
                      categoria != kCategoriaVerdeAmarelo && categoria != kCategoriaVerdeAmareloAcordo;
  TnField& fato = ds.FieldByName("CODIGOTIPOFATO");
  // Clears without asking. The null test avoids touching a field that is already empty.
  if (!mantem && !fato.EhNulo()) fato.Clear();
}

void TnRuvValidarDadosIniciais::ChecarPreliminar() {
  const TnClientDataSet& ds = Dados();
  if (TextoAparadoDoCampo(ds.FieldByName("GERARPRELIMINAR")) != "1") return;
  // A new row has no saved values to compare with, so it always counts as changed.
  bool mudou = ds.State() == TnDataSetState::dsInsert;
  for (const char* campo : kCamposVigiadosPreliminar)
    mudou = mudou || ds.FieldByName(campo).Valor() != ds.FieldByName(campo).OldValue();
  // The error is placed on DATANASC whichever field differs.
  if (mudou && !ConciliarPreliminar())
    throw EnField("DATANASC", TnPreliminarFuncionarioCompleto::kMsgMesmosDadosPreliminar);
}

// The row against the preliminary admission sent: what identifies the
// worker first (the name not in the cloud), then the contract's terms.
// A confirmed exclusion is only kept: the save prepares it.
bool TnRuvValidarDadosIniciais::ConciliarPreliminar() {
  // Answers true when the save may go on, either because nothing differs or because the person
  // confirmed, and false when a question was refused.
  const TnClientDataSet& ds = Dados();
  const int empresa = InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"));
  const std::string cpf = TextoAparadoDoCampo(ds.FieldByName("CPFFUNC"));
  // The search uses the date as it was before this edit, so changing DATAADM does not change which
  // sent admission is looked for; a new row searches with an empty date.
  const TnValor salva = ds.State() == TnDataSetState::dsInsert ? TnValor() : ds.FieldByName("DATAADM").OldValue();
  const auto preliminar = TnSQLeSocialS2190::PegarSqlCadastroPreliminar(
      empresa, cpf, salva.EhNulo() ? TnData() : salva.ComoData(),
      TextoAparadoDoCampo(ds.FieldByName("MATRICULAESOCIAL")), InteiroDoCampo(ds.FieldByName("CODIGOFUNCCONTR")));
  auto enviado = ExecutarSQL(preliminar.sql, preliminar.parametros, 1);
  if (enviado->IsEmpty()) return true;
  // The company being on the simplified layout today is not enough: an admission sent under the
  // old one is compared by the old rules.
  const bool simplificado =
      TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa) && !TneSocialUtil::PreliminarEnviadoLeiauteAntigo(empresa, cpf);
  const auto perguntar = [](const std::string& diferencas) {
    return ConfirmouAdmissao(TnPreliminarFuncionarioCompleto::kPerguntaDivergenciaPreliminar + diferencas + "\r\n" +
                             TnPreliminarFuncionarioCompleto::kPerguntaConfirmaRetificacao);
  };
  const std::string divergencias = DiferencasIdentificacaoPreliminar(ds, *enviado, simplificado, !EhCloud());
  // The contract's terms are looked at only when the identification agrees, and only on the
  // simplified layout. A "Sim" to those ends here, with no exclusion involved.
  if (divergencias.empty()) {
    const std::string doContrato = simplificado ? DiferencasContratoPreliminar(ds, *enviado) : std::string();
    return doContrato.empty() || perguntar(doContrato);
  }
  if (!perguntar(divergencias)) return false;
  const TnField& admissao = ds.FieldByName("DATAADM");
  // Reported before the admission starts, the sending is on time.
  if (!admissao.EhNulo() && admissao.ComoData() > TnData::Hoje()) return true;
  if (!ConfirmouAdmissao(TnPreliminarFuncionarioCompleto::kPerguntaForaDoPrazo)) return false;
  // Taken from the record that was sent and not from the row, whose CPF or registration may be
  // just what was changed.
  TnPreliminarAExcluir aExcluir{TextoAparadoDoCampo(enviado->FieldByName("CPFFUNC")),
                                TextoAparadoDoCampo(enviado->FieldByName("MATRICULAESOCIAL")),
                                InteiroDoCampo(enviado->FieldByName("CODIGOFUNCCONTR"))};
  auto transacoes = TnRuveSocialGravarEventoS2190::PegarDataSetTransacaoS2190Processado(
      eSocialRuv().Conexao(), empresa, aExcluir.cpf, aExcluir.matricula, aExcluir.contrato);
  // Without a processed S-2190 there is nothing to exclude: the members stay as they were and the
  // save still goes on.
  if (!transacoes->IsEmpty()) {
    FExcluiuContratoPreliminar = true;
    FCPFContratoPreliminar.clear();
    preliminarAExcluir = aExcluir;
  }
  return true;
}

void TnRuvValidarDadosIniciais::ChecarSalarioIntermitente() {
  const TnClientDataSet& ds = Dados();
  if (payroll::ValidarTipoSalarioParaIntermitente(InteiroDoCampo(ds.FieldByName("CATEGESOCIAL")),
                                                  InteiroDoCampo(ds.FieldByName("TIPOSALARIO"))))
    return;
  // Not the cancel: a silent stop in every mode.
  if (!ConfirmouAdmissao(kPerguntaSalarioIntermitente)) Abort();
}

int PrepararExclusaoPreliminar(int codigoEmpresa, const TnPreliminarAExcluir& preliminar) {
  // Sends on the identifiers that ConciliarPreliminar kept, so the save needs nothing else from
  // the checker that was destroyed.
  return PrepararExclusaoPreliminarEnviado(eSocialRuv(), codigoEmpresa, preliminar.cpf, preliminar.matricula,
                                           preliminar.contrato);
}

}  // namespace corvane
