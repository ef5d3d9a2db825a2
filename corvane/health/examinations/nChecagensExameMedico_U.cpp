/*
 * Runs the examination row through a fixed chain of checks, where a failed one throws and so stops
 * the save. ValidarLinha drives the chain, working out the examination's type twice: once with a
 * missing type taken as admission, for the duplicate and date checks, and once with it taken as 0,
 * for the checks that follow. Most checks only read the row and query related tables; the PPP step
 * also clears fields that no longer apply, so it comes last. Two early exits end the chain without
 * an error: type 9, and a toxicological examination without its third party. The payroll cursor is
 * the only state kept between calls.
 */
#include "nChecagensExameMedico_U.h"

#include <optional>
#include <string>

#include "nRegrasExameMedico_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nExamesMedicosESocial_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nFuncoesSST_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {
// Days taken off the transfer or admission date to get the earliest examination date that raises
// no question.
constexpr int kDiasExameAntecipado = 30;
// RESPONSAVEL tells which code is read: 1 goes with CODIGOFUNCCONTRRESP, 2 with CODIGOTERC.
constexpr int kResponsavelFuncionario = 1;
constexpr int kResponsavelTerceiro = 2;
constexpr int kTipoInscricaoCNPJ = 2;  // OUTRAEMPRESA.TIPOINSCR
constexpr int kOrgaoClasseCRMExame = 1;  // CORPOCLINICO.ORGAOCLASSE

// Keeps an empty date apart from a real one, so the caller can fall back from transfer to
// admission.
std::optional<TnData> DataDoContrato(const TnClientDataSet& c, const char* campo) {
  const TnField& f = c.FieldByName(campo);
  if (f.EhNulo()) return std::nullopt;
  return f.ComoData();
}
}  // namespace

// Null reads as 0, so the checks treat an empty code and a zero code alike. Where the difference
// matters, as with RESPONSAVEL, the field itself is tested with EhNulo.
int TnChecagensExameMedico::Inteiro(const char* campo) const {
  const TnField& f = Ds().FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}

bool TnChecagensExameMedico::Inserindo() const { return Ds().State() == TnDataSetState::dsInsert; }

void TnChecagensExameMedico::ValidarLinha() {
  ChecarChaveNaWeb();
  const int exame = Inteiro("CODIGOEXAMEMED");
  // The linked lookup's type: a missing one counts as an admission examination.
  const int tipo = TipoDoExameMedicoOuAdmissional(exame);
  // These two run before the type 9 exit, but each returns at once unless the type is admission.
  // An examination whose type is missing does go through them.
  ChecarAdmissionalUnico(tipo);
  PerguntarExameAntecipado(tipo);
  // The groups by the registry: a missing examination or type is of none.
  const int grupoTipo = TipoDoExameMedico(exame).value_or(0);
  if (grupoTipo == TnExameMedicoEnum::IntExameMedico(TnExameMedico::emOutrosNaoASO)) return;
  ChecarToxicologico();
  // False ends the whole chain, so the issuing doctor, the payroll configuration and the PPP
  // fields are neither checked nor cleared.
  if (!ChecarConselhoResponsavel(grupoTipo)) return;
  ChecarMedicoEmitente();
  ChecarConfiguracaoFolha();
  // This choice looks at the active company as of today. ChecarDadosPPP reads the option again,
  // for the row's company on the examination's date, to decide whether the result is compulsory.
  if (OpcaoPPPSSTNaData(PegarEmpresaAtiva(), TnData::Hoje()) != kPPPSSTNaoUtiliza)
    ChecarDadosPPP();
  else
    LimparDadosPPP();
}

void TnChecagensExameMedico::ChecarChaveNaWeb() {
  // Limited to inserts, since an edited row would find itself under its own key.
  if (!EhHttpExe() || !Inserindo()) return;
  auto ds = ExecutarSQL(
      "SELECT 1 FROM FUNCEXAMEMED WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOEXAMEMED = :X AND "
      "DATAEXAME = :D",
      {{"E", Ds().FieldByName("CODIGOEMPRESA").Valor()},
       {"C", Ds().FieldByName("CODIGOFUNCCONTR").Valor()},
       {"X", Ds().FieldByName("CODIGOEXAMEMED").Valor()},
       {"D", Ds().FieldByName("DATAEXAME").Valor()}},
      1);
  if (!ds->IsEmpty()) throw std::runtime_error(kMsgExameChaveRepetida);
}

void TnChecagensExameMedico::ChecarAdmissionalUnico(int tipo) {
  if (!Inserindo() || tipo != TnExameMedicoEnum::IntExameMedico(TnExameMedico::emAdmissional)) return;
  auto ds = ExecutarSQL(
      "SELECT 1 FROM FUNCEXAMEMED WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOEXAMEMED = :X",
      {{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")}, {"X", Inteiro("CODIGOEXAMEMED")}}, 1);
  if (!ds->IsEmpty()) throw EnField("CODIGOEXAMEMED", kMsgExameAdmissionalRepetido);
}

// An admission examination more than 30 days before the transfer (when the
// contract has one) or else the admission asks whether to go on.
void TnChecagensExameMedico::PerguntarExameAntecipado(int tipo) {
  if (tipo != TnExameMedicoEnum::IntExameMedico(TnExameMedico::emAdmissional)) return;
  const TnField& data = Ds().FieldByName("DATAEXAME");
  if (data.EhNulo()) return;
  auto c = ExecutarSQL("SELECT DATAADM, DATATRANSFEMP FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                       {{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")}}, 1);
  if (c->IsEmpty()) return;
  const std::optional<TnData> transferencia = DataDoContrato(*c, "DATATRANSFEMP");
  const std::optional<TnData> referencia = transferencia ? transferencia : DataDoContrato(*c, "DATAADM");
  // The limit day itself raises no question. With a reference of 31/03/2025 the limit is
  // 01/03/2025: an examination of 01/03 passes, one of 28/02 asks. With neither a transfer nor an
  // admission date there is nothing to compare.
  if (!referencia || !(data.ComoData() < referencia->SomarDias(-kDiasExameAntecipado))) return;
  // 1 is the position of "Sim" counted from zero; any other answer cancels the save.
  if (nMessageDlg(data.Rotulo() + kMsgExameAntecipado, TnTipoDialogo::Confirmacao, {"Não", "Sim"}) == 1) return;
  // Web hosts get the cancellation as an exception with a text; the others leave through Abort.
  if (EhHttp() || EhHttpExe()) throw std::runtime_error(kMsgExameCanceladoPeloUsuario);
  Abort();
}

void TnChecagensExameMedico::ChecarToxicologico() {
  const TnField& data = Ds().FieldByName("DATAEXAME");
  // Applies to a toxicological examination dated on or after the technical note of the company's
  // layout; any other row leaves here, as does one without a date.
  if (data.EhNulo() || !ExameAtendeNotaTecnica(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOEXAMEMED"), data.ComoData()))
    return;
  const std::string cnpj = SomenteDigitos(Ds().FieldByName("CNPJLAB").ComoString());
  // The search for a character other than zero catches both an empty CNPJ and one made of zeros,
  // which would satisfy the check-digit arithmetic.
  if (cnpj.find_first_not_of('0') == std::string::npos || !ValidarInscrFederal(tifCNPJ, cnpj))
    throw std::runtime_error(kMsgCNPJLaboratorioInvalido);
  if (!CodigoExameToxicologicoValido(Ds().FieldByName("CODIGOEXAMETOXICOLOGICO").ComoString()))
    throw std::runtime_error(kMsgCodigoToxicologicoInvalido);
  // The laboratory's registry entry is optional, but once given it must be registered under a
  // CNPJ; an entry with no type is refused too.
  const int laboratorio = Inteiro("CODIGOOUTEMPEMP");
  if (laboratorio <= 0) return;
  const TnValor tipoInscr = PegarValorCampo("OUTRAEMPRESA", "TIPOINSCR", "CODIGOOUTEMP = :L", {{"L", laboratorio}});
  if (tipoInscr.EhNulo() || tipoInscr.ComoInteger() != kTipoInscricaoCNPJ)
    throw EnField("CODIGOOUTEMPEMP", kMsgLaboratorioSemCNPJ);
}

// The council's kind by its abbreviation (the one routine of the payroll
// package): a CRM goes on.
bool TnChecagensExameMedico::ChecarConselhoResponsavel(int grupoTipo) {
  const int empresa = Inteiro("CODIGOEMPRESA");
  const TnField& responsavel = Ds().FieldByName("RESPONSAVEL");
  const int tipoResponsavel = responsavel.EhNulo() ? 0 : responsavel.ComoInteger();
  // With a PCMSO an empty RESPONSAVEL counts as 0 and is refused here, so the null test below is
  // reached with null only by companies without one.
  if (EmpresaPossuiPCMSO(empresa) && tipoResponsavel != kResponsavelFuncionario &&
      tipoResponsavel != kResponsavelTerceiro)
    throw EnField("CODIGOFUNCCONTRRESP", kMsgInformeTipoResponsavel);
  if (responsavel.EhNulo()) return true;
  TnDMConexao& conexao = dm_.Contexto().Conexao();
  // A value other than 1 or 2 looks nothing up and counts as having no council, so it can't pass
  // as a CRM.
  const int conselho = tipoResponsavel == kResponsavelFuncionario
                           ? payroll::TipoConselhoDoContrato(conexao, empresa, Inteiro("CODIGOFUNCCONTRRESP"))
                       : tipoResponsavel == kResponsavelTerceiro
                           ? payroll::TipoConselhoDoTerceiro(conexao, Inteiro("CODIGOTERC"))
                           : payroll::kSemConselho;
  if (conselho == payroll::kConselhoCRM) return true;
  if (tipoResponsavel == kResponsavelFuncionario) throw EnField("CODIGOFUNCCONTRRESP", kMsgConselhoContratoInvalido);
  // Reached when no CRM was found and the responsible is not an employee. A toxicological
  // examination with CODIGOTERC empty or 0 ends the checks quietly; with a third party filled in,
  // it fails like any other type.
  if (EhExameToxicologico(grupoTipo) && Inteiro("CODIGOTERC") == 0) return false;
  throw EnField("CODIGOTERC", kMsgConselhoTerceiroInvalido);
}

void TnChecagensExameMedico::ChecarMedicoEmitente() {
  // The issuing doctor may be left out; one that is given must have CRM as its class, and an empty
  // class is refused.
  const int medico = Inteiro("CODIGOCORPOCLINICO");
  if (medico <= 0) return;
  const TnValor orgao =
      PegarValorCampo("CORPOCLINICO", "ORGAOCLASSE", "CODIGOCORPOCLINICO = :M", {{"M", medico}});
  if (orgao.EhNulo() || orgao.ComoInteger() != kOrgaoClasseCRMExame)
    throw EnField("CODIGOCORPOCLINICO", kMsgMedicoEmitenteSemCRM);
}

// The cursor is opened once and read again on later checks.
void TnChecagensExameMedico::ChecarConfiguracaoFolha() {
  // The parameters are built from the row on each call, so the kept cursor follows a change of
  // company. A false return is reported as a company without payroll configuration.
  const TnParametros p{{"CODIGOEMPRESA", Inteiro("CODIGOEMPRESA")}};
  if (!AbrirOuRefrescarSQLNomeado(cfgEmpresaRuv_, payroll::kSQLCfgEmpresaRuv01, p))
    throw EnField("CODIGOFUNCCONTR", kMsgEmpresaSemFolha);
}

// Leaves a field that is already null untouched, so clearing writes only where there is something
// to remove.
void TnChecagensExameMedico::Limpar(const char* campo) {
  TnField& f = Ds().FieldByName(campo);
  if (!f.EhNulo()) f.Clear();
}

void TnChecagensExameMedico::ChecarDadosPPP() {
  // An import is let off three demands below: a valid result, the responsible's company and a
  // known type of responsible. The other checks hold for it too.
  const bool importando = dm_.Importacao();
  const std::string rs = std::string(ApararEspacos(Ds().FieldByName("EXAMERSPPP").ComoString()));
  const int resultado = Inteiro("RESULTEXAME"), alteracao = Inteiro("ALTEREXAME");
  // ALTEREXAME has meaning only for EXAMERSPPP "S" with result 2; in any other case it is cleared,
  // not refused.
  if (rs == "S" && resultado == 2) {
    if (alteracao != 1 && alteracao != 2) throw EnField("ALTEREXAME", kMsgAlteracaoExameInvalida);
  } else {
    Limpar("ALTEREXAME");
  }
  const TnField& data = Ds().FieldByName("DATAEXAME");
  const bool resultadoHabilitado =
      !data.EhNulo() && OpcaoPPPSSTNaData(Inteiro("CODIGOEMPRESA"), data.ComoData()) == kPPPSSTAnteriorESocial;
  if (resultadoHabilitado && !importando && resultado != 1 && resultado != 2)
    throw EnField("RESULTEXAME", kMsgResultadoExameInvalido);
  // Reads ALTEREXAME again after the step above may have cleared it, so the two steps must keep
  // this order. With EXAMERSPPP "S", result 1, ALTEREXAME 2 and ORIGEMEXAME 1, the first step
  // empties ALTEREXAME, it then reads as 0 here, and ORIGEMEXAME is emptied as well.
  if (Inteiro("ALTEREXAME") == 2) {
    const int origem = Inteiro("ORIGEMEXAME");
    if (origem != 1 && origem != 2) throw EnField("ORIGEMEXAME", kMsgOrigemExameInvalida);
  } else {
    Limpar("ORIGEMEXAME");
  }
  const TnField& responsavel = Ds().FieldByName("RESPONSAVEL");
  const int tipoResponsavel = Inteiro("RESPONSAVEL");
  // The codes of the kind of responsible not chosen are cleared, so the row never keeps both.
  // RESPONSAVEL 2 empties the employee's company and contract and demands CODIGOTERC; an empty
  // RESPONSAVEL empties all three.
  if (tipoResponsavel == kResponsavelFuncionario) {
    if (!importando && Inteiro("CODIGOEMPRESP") < 1) throw EnField("CODIGOEMPRESP", kMsgEmpresaResponsavelInvalida);
    if (Inteiro("CODIGOFUNCCONTRRESP") < 1) throw EnField("CODIGOFUNCCONTRRESP", kMsgFuncionarioResponsavelInvalido);
  } else {
    Limpar("CODIGOEMPRESP");
    Limpar("CODIGOFUNCCONTRRESP");
  }
  if (tipoResponsavel == kResponsavelTerceiro) {
    if (Inteiro("CODIGOTERC") < 1) throw EnField("CODIGOTERC", kMsgTerceiroResponsavelInvalido);
  } else {
    Limpar("CODIGOTERC");
  }
  if (!responsavel.EhNulo() && !importando && tipoResponsavel != kResponsavelFuncionario &&
      tipoResponsavel != kResponsavelTerceiro)
    throw EnField("RESPONSAVEL", kMsgResponsavelInvalido);
}

// RESPONSAVEL, CODIGOFUNCCONTRRESP and CODIGOTERC stay as typed, because the council check reads
// them whatever the PPP option is.
void TnChecagensExameMedico::LimparDadosPPP() {
  for (const char* campo : {"ALTEREXAME", "CODIGOEMPRESP", "CODIGONATUREXAME", "EXAMERSPPP", "RESULTEXAME", "ORIGEMEXAME"})
    Limpar(campo);
}

}  // namespace corvane
