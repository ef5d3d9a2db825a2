/*
 * Edits the rows of PENSAOJUDTERC through the module's dataset, whose fields the methods read by
 * name. While a row is edited, missing defaults are filled and the CPF is tested and masked as its
 * field is left. On saving, ValidarDado runs the row checks one after another; a check may clear
 * fields the payment mode leaves unused, and the first fault stops the save, so later checks do
 * not run. A lookup class is registered beside the editing one.
 */
#include "nRuvDMPensaoJudTerc_U.h"

#include <cstdint>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nMensagensComuns_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/dependants/nRuvDMDependente_U.h"
#include "corvane/registries/histories/dependants/nRuvDMPensaoJud_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasDependente_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosPensaoJudTerc{
    .categoria = menu::kTerceirosDados,
    .caption = "Pensão Judicial Terceiro",
    .ordem = 40,
    .tabela = "PENSAOJUDTERC",
    .sql = "SELECT T.* FROM PENSAOJUDTERC T ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.CODIGOBENEF"};
// The query names its columns instead of taking T.*, so payment and bank data stay out of the
// lookup; a column new to the table appears here only once it is added to the list.
constexpr TnFatosClasse kFatosConsultaPensaoJudTerc = ConsultaDe(
    kFatosPensaoJudTerc,
    {.categoria = menu::kConsultaTerceiros,
     .caption = "Pensão Judicial Terceiro",
     .ordem = 50,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOTERC, T.CODIGOBENEF, T.NOMEBENEF, T.CPFBENEF, T.DATANASC, T.PARENTESCO, "
            "T.DDDFONE, T.NUMEROFONE FROM PENSAOJUDTERC T ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.CODIGOBENEF"});

constexpr int kModoChequeBenefTerc = 2;
// Also the highest mode ChecarConta accepts, so a mode numbered above it is refused until that
// range test is changed.
constexpr int kModoBancarioBenefTerc = 3;

std::string TextoBeneficiarioTerc(const TnField& f) {
  return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString()));
}
bool BeneficiarioTercSemCPF(const TnField& cpf) {
  const std::string texto = TextoBeneficiarioTerc(cpf);
  return texto.empty() || texto == kCPFNaoInformado;
}
void LimparCampoBeneficiarioTerc(TnField& f) {
  if (!f.EhNulo()) f.Clear();
}

}  // namespace

// A birth date missing while there is no CPF is told by the row checks in
// their own words.
void TnRuvDMPensaoJudTerc::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // A row with a CPF may lack the date, so a plain required field would refuse it;
  // ChecarNascimento asks for the date only when the CPF is missing too.
  nClientDataSet().FieldByName("DATANASC").Required = false;
}

void TnRuvDMPensaoJudTerc::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // A null campo also leads to masking. This can come before the edit test because FormatarCPF
  // makes the same test itself.
  if (!campo || IguaisSemCaixa(campo->Nome(), "CPFBENEF")) FormatarCPF();
  if (!ds.EmEdicao()) return;
  // Only nulls are filled, so a choice already made is kept. The 1 lies within the ranges accepted
  // by ChecarConta (1 to 3) and ChecarValores (1 to 2).
  for (const char* nome : {"MODOPGTO", "TIPOPGTO"})
    if (ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).DefinirValor(static_cast<std::int16_t>(1));
  if (ds.FieldByName("DESCONTAIRRF").EhNulo()) ds.FieldByName("DESCONTAIRRF").DefinirValor(std::string("0"));
}

// The CPF is shown as a federal inscription.
void TnRuvDMPensaoJudTerc::FormatarCPF() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& cpf = ds.FieldByName("CPFBENEF");
  if (!ds.EmEdicao() || SomenteDigitos(TextoBeneficiarioTerc(cpf)).empty()) return;
  const std::string formatado = FormatarInscrFederal(tifCPF, TextoBeneficiarioTerc(cpf));
  // Writing only a changed text turns 52998224725 into 529.982.247-25 and leaves a value already
  // masked untouched.
  if (formatado != cpf.ComoString()) cpf.DefinirValor(formatado);
}

// A CPF typed is checked as the person leaves the field.
void TnRuvDMPensaoJudTerc::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (!IguaisSemCaixa(campo.Nome(), "CPFBENEF")) return;
  const std::string digitos = SomenteDigitos(TextoBeneficiarioTerc(campo));
  // The digits are masked before the comparison, so eleven zeros typed with or without dots pass
  // as the placeholder and are not tested as a CPF.
  if (digitos.empty() || FormatarInscrFederal(tifCPF, digitos) == kCPFNaoInformado) return;
  if (!ValidarInscrFederal(tifCPF, digitos)) throw EnField("CPFBENEF", kMsgCPFInvalido);
  FormatarCPF();
}

// ---------------------------------------------------------------- checks

// In this order: what the payment mode does not use is cleared as it goes.
void TnRuvDMPensaoJudTerc::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarBanco();
  ChecarCodigos();
  ChecarConta();
  ChecarValores();
  ChecarDatas();
  ChecarCPFPelaIdade();
  ChecarNascimento();
}

void TnRuvDMPensaoJudTerc::ChecarBanco() {
  TnClientDataSet& ds = nClientDataSet();
  const int modo = InteiroOuZero(ds.FieldByName("MODOPGTO"));
  if (modo == kModoChequeBenefTerc || modo == kModoBancarioBenefTerc) {
    if (InteiroOuZero(ds.FieldByName("CODIGOBANCO")) < 1) throw EnField("CODIGOBANCO", kMsgBancoInvalido);
  } else {
    // A mode outside 1 to 3 also comes here, since ChecarConta tests the range later: the bank
    // code is already cleared when that error is raised.
    LimparCampoBeneficiarioTerc(ds.FieldByName("CODIGOBANCO"));
  }
}

void TnRuvDMPensaoJudTerc::ChecarCodigos() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOBENEF")) < 1) throw EnField("CODIGOBENEF", kMsgBeneficiadoInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOTERC")) < 1) throw EnField("CODIGOTERC", kMsgTerceiroInvalidoPensao);
}

// The check digit, branch and account belong to a bank payment.
void TnRuvDMPensaoJudTerc::ChecarConta() {
  TnClientDataSet& ds = nClientDataSet();
  const int modo = InteiroOuZero(ds.FieldByName("MODOPGTO"));
  const bool bancario = modo == kModoBancarioBenefTerc;
  if (!bancario) LimparCampoBeneficiarioTerc(ds.FieldByName("DIGITOCONTA"));
  if (modo < 1 || modo > kModoBancarioBenefTerc) throw EnField("MODOPGTO", kMsgModoPagamentoInvalido);
  if (!bancario) {
    LimparCampoBeneficiarioTerc(ds.FieldByName("NUMEROAGENCIA"));
    LimparCampoBeneficiarioTerc(ds.FieldByName("NUMEROCONTA"));
    return;
  }
  if (InteiroOuZero(ds.FieldByName("NUMEROAGENCIA")) < 1) throw EnField("NUMEROAGENCIA", kMsgAgenciaInvalida);
  const TnField& conta = ds.FieldByName("NUMEROCONTA");
  // Read as a double because an account number can be larger than an int holds.
  if (conta.EhNulo() || conta.ComoDouble() < 1) throw EnField("NUMEROCONTA", kMsgContaInvalida);
}

void TnRuvDMPensaoJudTerc::ChecarValores() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& valor = ds.FieldByName("PERCVALOR");
  // The limit is above zero, not at least one as for the codes, so 0.5 passes.
  if (valor.EhNulo() || valor.ComoDouble() <= 0) throw EnField("PERCVALOR", kMsgPercValorInvalido);
  if (InteiroOuZero(ds.FieldByName("MODOPGTO")) == kModoBancarioBenefTerc) {
    const int tipoConta = InteiroOuZero(ds.FieldByName("TIPOCONTA"));
    if (tipoConta < 1 || tipoConta > 6) throw EnField("TIPOCONTA", kMsgTipoContaInvalido);
  } else {
    LimparCampoBeneficiarioTerc(ds.FieldByName("TIPOCONTA"));
  }
  const int tipo = InteiroOuZero(ds.FieldByName("TIPOPGTO"));
  if (tipo < 1 || tipo > 2) throw EnField("TIPOPGTO", kMsgTipoPagamentoInvalido);
}

// An empty final date leaves the alimony open-ended; only a final date
// before the initial one is told, in a dialog, the save then abandoned.
void TnRuvDMPensaoJudTerc::ChecarDatas() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const TnField& inicial = ds.FieldByName("DATAINICIAL");
  const TnField& final = ds.FieldByName("DATAFINAL");
  // Equal dates pass, giving a period of one day; 01/04/2025 to 31/03/2025 goes on to the dialog.
  if (final.EhNulo() || DataOuZero(final) >= DataOuZero(inicial)) return;
  nMessageDlg(kMsgDataFinalPensao, TnTipoDialogo::Erro, {"OK"});
  // The dialog has already told the user, so the save is dropped here without a field error that
  // would show a second message.
  Abort();
}

// From the company's eSocial CPF age on, a beneficiary has a CPF.
void TnRuvDMPensaoJudTerc::ChecarCPFPelaIdade() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData nascimento = DataOuZero(ds.FieldByName("DATANASC"));
  // No age can be worked out without a date; ChecarNascimento, which runs next, handles that case.
  if (nascimento.EhZero()) return;
  const int idade = payroll::CalcularIdadeAnos(nascimento);
  const int idadeCPF =
      bookkeeping::TneSocialUtil::IdadeObrigatoriaCPFDependente(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")));
  // With a limit of 8, a beneficiary aged 10 without a CPF is refused, while one aged 5 is saved
  // with the placeholder.
  if (idade >= idadeCPF && BeneficiarioTercSemCPF(ds.FieldByName("CPFBENEF")))
    throw EnField("CPFBENEF", PreencherMensagem(kFmtCPFPelaIdadeBeneficiario, {std::to_string(idade)}));
}

void TnRuvDMPensaoJudTerc::ChecarNascimento() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (BeneficiarioTercSemCPF(ds.FieldByName("CPFBENEF")) && DataOuZero(ds.FieldByName("DATANASC")).EhZero())
    throw EnField("DATANASC", kMsgNascimentoSemCPF);
}

// ---------------------------------------------------------------- deleting

void TnRuvDMPensaoJudTerc::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  // The answer is the position in the button list, 0 being "Sim"; swapping the two buttons would
  // delete on "Não".
  if (nMessageDlg(kMsgExcluirPensao, TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0) Abort();
}

}  // namespace corvane

namespace nRuvDMPensaoJudTerc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMPensaoJudTerc>(corvane::kFatosPensaoJudTerc),
                                   fw::Classe<corvane::TnRuvDCPensaoJudTerc>(corvane::kFatosConsultaPensaoJudTerc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPensaoJudTerc_U
