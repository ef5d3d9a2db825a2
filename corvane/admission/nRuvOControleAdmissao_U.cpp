/*
 * Keeps the column values of the admission being prepared and hands them to the wizard's steps as
 * text. One table gives each column its type, its step and whether it depends on the origin; the
 * constructor, DefinirPessoa and CarregarParams all walk it, so a column exists only if it has a
 * row there. Values are converted to the column's type on the way in and to text on the way out.
 * ControleAdmissao reaches the controller through the current host context.
 */
#include "nRuvOControleAdmissao_U.h"

#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr auto T = TnTipoMembroAdmissao::Texto;
constexpr auto I = TnTipoMembroAdmissao::Inteiro;
constexpr auto D = TnTipoMembroAdmissao::Data;
constexpr auto R = TnTipoMembroAdmissao::Real;
constexpr auto X = TnPassoAdmissao::Nenhum;
constexpr auto O = TnPassoAdmissao::Obrigatorio;
constexpr auto N = TnPassoAdmissao::NaoObrigatorio;

// The stored state holds no nulls: each type has its own empty value, and a null given to
// DefinirPessoa becomes that value. A new type needs a case here, or its columns would start as a
// default TnValor.
TnValor VazioDoMembro(TnTipoMembroAdmissao tipo) {
  switch (tipo) {
    case TnTipoMembroAdmissao::Texto: return TnValor(std::string());
    case TnTipoMembroAdmissao::Inteiro: return TnValor(0);
    case TnTipoMembroAdmissao::Data: return TnValor(TnData());
    case TnTipoMembroAdmissao::Real: return TnValor(0.0);
  }
  return {};
}

// The bank account is handed over only with a bank.
bool EhContaBancariaControle(std::string_view coluna) {
  // The comparison is exact, so it expects the table's spelling. TIPOCONTA is not part of the
  // group and is handed over even without a bank.
  return coluna == "CODIGOBANCO" || coluna == "NUMEROAGENCIA" || coluna == "NUMEROCONTA" || coluna == "DIGITOCONTA";
}

std::string TextoDoMembro(const TnValor& v, TnTipoMembroAdmissao tipo) {
  if (v.EhNulo()) return {};
  // An unset date is a zero date and not a null, so the test above does not catch it; without this
  // line it would reach the wizard as a date text. An unset number gets no such treatment and goes
  // out as the text of its zero.
  if (tipo == TnTipoMembroAdmissao::Data) return v.ComoData().EhZero() ? std::string() : v.ComoString();
  return v.ComoString();
}
}  // namespace

// Built on the first call and shared by reference afterwards. A row holds the column, its type,
// its step and a flag for columns handed over only when origem is 1. A column may appear once:
// with two rows the constructor would keep the empty value of the last, while DefinirPessoa would
// convert by the first.
const std::vector<TnMembroPessoaAdmissao>& MembrosPessoaAdmissao() {
  static const std::vector<TnMembroPessoaAdmissao> membros{
      {"NOMEFUNCGRAVA", T, N, false},
      {"CATEGORIA", T, N, false},
      {"CODIGOFUNCPESSOA", I, N, false},
      {"CODIGOSIT", I, N, false},
      {"SIGLAESTADONASC", T, O, false},
      {"PAI", T, O, false},
      {"MAE", T, O, false},
      {"CODIGOMUNICNASC", I, O, false},
      {"ESTADOCIVIL", I, O, false},
      {"GRAUINSTR", I, O, false},
      {"LIVROREG", I, O, false},
      {"FOLHALIVROREG", I, O, false},
      {"RECEBE13SAL", T, O, true},
      {"NUMEROCONTA", T, O, true},
      {"DIGITOCONTA", T, O, true},
      {"DESCCONTRIBSIND", T, O, true},
      {"POSSUIALVARA", T, O, true},
      {"DESCCUSTCONFED", T, O, true},
      {"DESCTAXAASSIST", T, O, true},
      {"DOCUMENTOSCOMPLETOS", T, O, true},
      {"DESCONTAREVSAL", T, O, true},
      {"INDICATPRIMEMP", T, O, true},
      {"REGIMEPREV", T, O, true},
      {"REGIMETRAB", T, O, true},
      {"RECEBEADTO", I, O, true},
      {"PERPGTO", I, O, true},
      {"TIPOCONTA", I, O, true},
      {"CODIGOBANCO", I, O, true},
      {"NUMEROAGENCIA", I, O, true},
      {"CODIGOPROCESSOJUDADM", I, O, true},
      {"PERCADTO", R, O, true},
      {"DATADEM", D, O, true},
      {"DATAPGTORESCCOMPL", D, O, true},
      {"DATATRANSFEMP", D, O, true},
      {"DATANATURAL", D, O, true},
      {"DDDFONE", I, N, false},
      {"NUMEROFONE", I, N, false},
      {"RAMALFONE", I, N, false},
      {"ZONATITELEIT", I, N, false},
      {"SECAOTITELEIT", I, N, false},
      {"CODIGOORGAOEMISSORRG", I, N, false},
      {"ENDERELETR", T, N, false},
      {"NUMEROINSCRINSS", T, N, false},
      {"NUMERORG", T, N, false},
      {"SIGLAESTADORG", T, N, false},
      {"TITELEIT", T, N, false},
      {"EMISSRG", D, N, false},
      {"APELIDOFUNC", T, N, true},
      {"CARTRNE", T, N, true},
      {"VALIDRNE", T, N, true},
      {"ORGEMISRG", T, N, true},
      {"COMPLRG", T, N, true},
      {"CNHFUNC", T, N, true},
      {"CATEGCNH", T, N, true},
      {"CARTRESERV", T, N, true},
      {"CATEGCARTRESERV", T, N, true},
      {"CODIGOCONSELHO", T, N, true},
      {"NUMEROREGIST", T, N, true},
      {"CERTCIVILTIPO", T, N, true},
      {"CERTCIVILTERMO", T, N, true},
      {"CERTCIVILLIVRO", T, N, true},
      {"CERTCIVILFOLHA", T, N, true},
      {"CERTCIVILCARTORIO", T, N, true},
      {"CERTCIVILSIGLAESTADO", T, N, true},
      {"CERTCIVILMUNIC", T, N, true},
      {"PASSAPNUMERO", T, N, true},
      {"PASSAPEMISSOR", T, N, true},
      {"PASSAPSIGLAESTADO", T, N, true},
      {"PASSAPPAISEMISSAO", T, N, true},
      {"PORTNATNUMERO", T, N, true},
      {"RICNUMERO", T, N, true},
      {"RICSIGLAESTADO", T, N, true},
      {"RICMUNIC", T, N, true},
      {"RICORGAOEMISSOR", T, N, true},
      {"CONTAFGTS", T, N, true},
      {"SIGLAESTADOMINREG", T, N, true},
      {"CODIGOCATEG", T, N, true},
      {"CODIGOESCVT", T, N, true},
      {"NUMEROCARTAOVT", T, N, true},
      {"PREVTERMAFASTVT", T, N, true},
      {"CODIGOESCALAREFEICAO", T, N, true},
      {"EMITECARTAO", T, N, true},
      {"CHAPEIRA", T, N, true},
      {"CODIGOIMPOSTO", T, N, true},
      {"VARIACAOIMPOSTO", T, N, true},
      {"CODIGOIMPOSTO13", T, N, true},
      {"VARIACAOIMPOSTO13", T, N, true},
      {"EMITIRCARNE", T, N, true},
      {"INSSFOLHA", T, N, true},
      {"TIPOINSCRSEFIP", T, N, true},
      {"CODIGOFUNCCONTRSUBST", T, N, true},
      {"MOTIVOCONTRAT", T, N, true},
      {"CODIGOPOSTAL", T, N, true},
      {"DDDCELULAR", T, N, true},
      {"NUMEROCELULAR", T, N, true},
      {"ORGAOEMISSORCNH", T, N, true},
      {"ORGAOEMISSORRNE", T, N, true},
      {"CODIGOORGAOEMISSORCNH", T, N, true},
      {"CODIGOORGAOEMISSORPASPORT", T, N, true},
      {"CODIGOORGAOEMISSORRIC", T, N, true},
      {"CODIGOORGAOEMISSORRNE", T, N, true},
      {"DATACHEGADA", D, N, true},
      {"VALIDCNH", D, N, true},
      {"DATAREGIST", D, N, true},
      {"CERTCIVILEMISSAO", D, N, true},
      {"PASSAPEMISSAO", D, N, true},
      {"PASSAPVALIDADE", D, N, true},
      {"PORTNATDATA", D, N, true},
      {"RICDATAEXPED", D, N, true},
      {"DATAAPOSENT", D, N, true},
      {"EXPEDICAOCNH", D, N, true},
      {"EXPEDICAORNE", D, N, true},
      {"VALIDADEREGIST", D, N, true},
  };
  return membros;
}

bool TParamsCursoresAdmissao::SetValoresDiferentes(const TParamsCursoresAdmissao& novos) {
  // Compared before the assignment, which would otherwise make both sides equal and the answer
  // always false. The new values are taken in either case, so a second call with the same ones
  // returns false.
  const bool diferentes = valores != novos.valores;
  valores = novos.valores;
  return diferentes;
}

TnruvOControleAdmissao::TnruvOControleAdmissao() {
  // Gives every column of the table an entry, so that Pessoa returns an empty value for one not
  // yet set and does not throw.
  for (const auto& m : MembrosPessoaAdmissao()) pessoa_[m.coluna] = VazioDoMembro(m.tipo);
}

// Clears more than the columns: origem, pisFunc and the other members also return to their initial
// state. Do not keep a reference obtained from Pessoa across this call.
void TnruvOControleAdmissao::LimparnRuvDMFuncContratoPre() {
  // A fresh controller is the cleared state.
  *this = TnruvOControleAdmissao();
}

const TnValor& TnruvOControleAdmissao::Pessoa(std::string_view coluna) const {
  auto it = pessoa_.find(coluna);
  // An unknown column raises an error, so a misspelt name is not mistaken for a value that was
  // left empty.
  if (it == pessoa_.end()) throw std::out_of_range("Coluna fora da admissão em preparo: " + std::string(coluna));
  return it->second;
}

// Stores under the table's spelling, not the caller's, so any spelling that IguaisSemCaixa accepts
// reaches the entry made by the constructor. The conversion follows the row's type: whatever kind
// of value comes in, Pessoa returns the type of the column.
void TnruvOControleAdmissao::DefinirPessoa(std::string_view coluna, const TnValor& valor) {
  for (const auto& m : MembrosPessoaAdmissao()) {
    if (!IguaisSemCaixa(m.coluna, coluna)) continue;
    if (valor.EhNulo()) {
      pessoa_[m.coluna] = VazioDoMembro(m.tipo);
      return;
    }
    switch (m.tipo) {
      case TnTipoMembroAdmissao::Texto: pessoa_[m.coluna] = TnValor(valor.ComoString()); break;
      case TnTipoMembroAdmissao::Inteiro: pessoa_[m.coluna] = TnValor(valor.ComoInteger()); break;
      case TnTipoMembroAdmissao::Data: pessoa_[m.coluna] = TnValor(valor.ComoData()); break;
      case TnTipoMembroAdmissao::Real: pessoa_[m.coluna] = TnValor(valor.ComoDouble()); break;
    }
    return;
  }
  // Reached when no row matched; nothing has been changed by then.
  throw std::out_of_range("Coluna fora da admissão em preparo: " + std::string(coluna));
}

// Writes one text for each column of the step that passes the tests below. A skipped column is
// left untouched, not emptied, so a text already in the wizard under that name stays.
void TnruvOControleAdmissao::CarregarParams(TnPassoAdmissao passo, TnValoresWizard& wizard) const {
  // An unset bank is 0 and counts as none. With CODIGOBANCO 0 and a NUMEROCONTA filled in, neither
  // is written; with CODIGOBANCO 1 and origem 1, both are.
  const bool temBanco = Pessoa("CODIGOBANCO").ComoInteger() > 0;
  for (const auto& m : MembrosPessoaAdmissao()) {
    // With an origem other than 1 the required step still receives PAI, whose flag is false, but
    // not RECEBE13SAL, whose flag is true.
    if (m.passo != passo || (m.soTrabalhador && origem != 1)) continue;
    if (passo == TnPassoAdmissao::Obrigatorio && EhContaBancariaControle(m.coluna) && !temBanco) continue;
    wizard[m.coluna] = TextoDoMembro(Pessoa(m.coluna), m.tipo);
  }
}

// PISFUNC has no row in the table, so CarregarParams cannot supply it; it is written here whatever
// the origin.
void TnruvOControleAdmissao::CarregarParamsDadosObrigatorios(TnValoresWizard& wizard) const {
  // The staged PIS is a key and also the required step's field.
  wizard["PISFUNC"] = pisFunc;
  CarregarParams(TnPassoAdmissao::Obrigatorio, wizard);
}

void TnruvOControleAdmissao::CarregarParamsDadosNaoObrigatorios(TnValoresWizard& wizard) const {
  CarregarParams(TnPassoAdmissao::NaoObrigatorio, wizard);
}

// The controller is looked up in the current context on each call, so a reference should not be
// carried over from one context to another.
TnruvOControleAdmissao& ControleAdmissao() { return TnContextoHost::Atual().Servico<TnruvOControleAdmissao>(); }

}  // namespace corvane
