/*
 * Fills a staged admission from someone already registered, either a worker found by CPF or a
 * chosen partner, and later hands the data to the wizard's following steps. A load spreads the
 * source columns over the current row, its JSONIMPORTACOES text and the shared object behind
 * ControleAdmissao(); the worker load also feeds the wizard's dictionary. SetarDados reads that
 * shared object back, so a load has to come before the hand-over. The worker helpers all read
 * consultaFunc_, which ExecutarBuscaFuncionario must have set first.
 */
#include "nRuvCarregarDadosAdmissao_U.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

#include "corvane/registries/employee/nCopiaSocioFuncionario_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nPessoaPorTexto_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

using namespace fw;

namespace {

// The worker's row: one per contract of the person, with the person's
// columns. The latest admission is read first.
constexpr const char* kTextoBuscaFuncionario =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOFUNCPESSOA, F.NOMEFUNC, F.APELIDOFUNC, F.CODIGOTIPOLOGRAD, "
    "F.LOGRADFUNC, F.ENDERFUNC, F.COMPLENDER, F.NUMEROENDER, F.BAIRROFUNC, F.SIGLAESTADO, F.CODIGOMUNIC, F.CEPFUNC, "
    "F.DDDFONE, F.NUMEROFONE, F.RAMALFONE, F.ENDERELETR, F.DATANASC, F.SIGLAESTADONASC, F.CODIGOMUNICNASC, F.SEXO, "
    "F.RACACOR, F.DEFFISICA, F.DEFVISUAL, F.DEFAUDITIVA, F.DEFMENTAL, F.DEFINTELECTUAL, F.DEFREABILITADO, F.DEFOBS, "
    "F.ESTADOCIVIL, F.GRAUINSTR, F.NACIONALIDADE, F.DATACHEGADA, F.TIPOVISTO, F.CARTRNE, F.VALIDRNE, F.NUMEROCTPS, "
    "F.SERIECTPS, F.SIGLAESTADOCTPS, F.EXPEDCTPS, F.PISFUNC, F.DATACADPIS, F.CPFFUNC, F.NUMERORG, F.ORGEMISRG, "
    "F.SIGLAESTADORG, F.EMISSRG, F.COMPLRG, F.TITELEIT, F.ZONATITELEIT, F.SECAOTITELEIT, F.CNHFUNC, F.CATEGCNH, "
    "F.VALIDCNH, F.CARTRESERV, F.CATEGCARTRESERV, F.CODIGOCONSELHO, F.NUMEROREGIST, F.DATAREGIST, F.PAISORIGEM, "
    "F.CERTCIVILTIPO, F.CERTCIVILEMISSAO, F.CERTCIVILTERMO, F.CERTCIVILLIVRO, F.CERTCIVILFOLHA, F.CERTCIVILCARTORIO, "
    "F.CERTCIVILSIGLAESTADO, F.CERTCIVILMUNIC, F.PASSAPNUMERO, F.PASSAPEMISSOR, F.PASSAPSIGLAESTADO, F.PASSAPEMISSAO, "
    "F.PASSAPVALIDADE, F.PASSAPPAISEMISSAO, F.PORTNATNUMERO, F.PORTNATDATA, F.RICNUMERO, F.RICSIGLAESTADO, "
    "F.RICMUNIC, F.RICORGAOEMISSOR, F.RICDATAEXPED, F.BRPDHPPP, F.CODIGOTIPOCONTR, F.DATAADM, F.OPTANTEFGTS, "
    "F.DATAOPCAOFGTS, F.CONTAFGTS, F.CODIGOSIT, F.DATAAPOSENT, F.TIPOVINCULO, F.SIGLAESTADOMINREG, F.CODIGOCATEG, "
    "F.CATEGORIA, F.SINDICALIZADO, F.DESCMENSSIND, F.MESCONTRIBSIND, F.RECEBE13SAL, F.RECEBEADTO, F.PERCADTO, "
    "F.PERPGTO, F.MODOPGTO, F.TIPOCONTA, F.CODIGOBANCO, F.NUMEROAGENCIA, F.NUMEROCONTA, F.DIGITOCONTA, F.CODIGOESCVT, "
    "F.NUMEROCARTAOVT, F.PREVTERMAFASTVT, F.CODIGOESCALAREFEICAO, F.DESCCONTRIBSIND, F.EMITECARTAO, F.CHAPEIRA, "
    "F.NUMEROINSCRINSS, F.CODIGOIMPOSTO, F.VARIACAOIMPOSTO, F.CODIGOIMPOSTO13, F.VARIACAOIMPOSTO13, F.EMITIRCARNE, "
    "F.INSSFOLHA, F.DATADEM, F.DATAPGTORESCCOMPL, F.PARTICPAT, F.POSSUIALVARA, F.FORMACALCULO, F.DIACONTREXP, "
    "F.DIAPRORROGCONTREXP, F.DESCCUSTCONFED, F.DESCTAXAASSIST, F.DATATRANSFEMP, F.CODIGOUSUARIO, F.DATAHORALCTO, "
    "F.ORIGEMDADO, F.TIPOINSCRSEFIP, F.DOCUMENTOSCOMPLETOS, F.DESCONTAREVSAL, F.CODIGOFUNCCONTRSUBST, "
    "F.CODIGOPROCESSOJUDADM, F.INDICATPRIMEMP, F.MOTIVOCONTRAT, F.REGIMEPREV, F.REGIMETRAB, F.CODIGOPOSTAL, "
    "F.DATANATURAL, F.DDDCELULAR, F.EXPEDICAOCNH, F.EXPEDICAORNE, F.NUMEROCELULAR, F.ORGAOEMISSORCNH, "
    "F.ORGAOEMISSORRNE, F.VALIDADEREGIST, F.CODIGOSIND, F.CODIGOORGAOEMISSORRG, F.CODIGOORGAOEMISSORCNH, "
    "F.CODIGOORGAOEMISSORPASPORT, F.CODIGOORGAOEMISSORRIC, F.CODIGOORGAOEMISSORRNE "
    "FROM FUNCIONARIO F WHERE F.CPFFUNC = :CPFFUNC AND F.CODIGOFUNCPESSOA = :CODIGOFUNCPESSOA "
    "ORDER BY F.DATAADM DESC, F.CODIGOEMPRESA, F.CODIGOFUNCCONTR DESC";

// The parents among the dependants (kinship '03', sex 1 the father, 2 the
// mother) of every contract of the CPF's persons, read only while the
// contract being staged has at most one of each.
constexpr const char* kTextoPaisAdmissao =
    "SELECT D.SEXO, D.NOMEDEPEND FROM DEPENDENTE D JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
    "C.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "WHERE P.CPFFUNC = :CPFFUNC AND C.DATAADM IS NOT NULL AND D.PARENTESCO = '03' "
    "AND (SELECT COUNT(*) FROM DEPENDENTE X WHERE X.CODIGOEMPRESA = :CODIGOEMPRESA AND X.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND X.PARENTESCO = '03' AND X.SEXO = 1) <= 1 "
    "AND (SELECT COUNT(*) FROM DEPENDENTE Y WHERE Y.CODIGOEMPRESA = :CODIGOEMPRESA AND Y.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND Y.PARENTESCO = '03' AND Y.SEXO = 2) <= 1 "
    "ORDER BY C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, D.CODIGODEPEND";

// These match the literals 1 and 2 in the SEXO counts of kTextoPaisAdmissao; change them together.
constexpr int kSexoPai = 1;
constexpr int kSexoMae = 2;

// What of the worker the "Dados Iniciais" row has no field for: the later
// steps read it back from the import JSON.
constexpr std::array kMembrosJSONFuncionario{
    "SIGLAESTADO",    "SEXO",           "NACIONALIDADE",   "OPTANTEFGTS",   "CODIGOTIPOLOGRAD", "ENDERFUNC",
    "NUMEROENDER",    "COMPLENDER",     "BAIRROFUNC",      "CODIGOMUNIC",   "CEPFUNC",          "TIPOVINCULO",
    "LOGRADFUNC",     "RACACOR",        "DEFFISICA",       "DEFVISUAL",     "DEFAUDITIVA",      "DEFMENTAL",
    "DEFINTELECTUAL", "DEFREABILITADO", "DEFOBS",          "EXPEDCTPS",     "NUMEROCTPS",       "SERIECTPS",
    "SIGLAESTADOCTPS", "DATACADPIS",    "PAISORIGEM",      "BRPDHPPP",      "DATAOPCAOFGTS",    "SINDICALIZADO",
    "DESCMENSSIND",   "MESCONTRIBSIND"};

// The partner's address, into the import JSON under the person's names.
constexpr std::array kMembrosJSONSocio{"SIGLAESTADO", "CODIGOTIPOLOGRAD", "ENDERFUNC", "NUMEROENDER",
                                       "COMPLENDER",  "BAIRROFUNC",       "CODIGOMUNIC", "CEPFUNC"};

// Columns of the found row the dictionary does not take: the staged
// contract's own, and what the row's writing recorded.
constexpr std::array kForaDoDicionario{"CODIGOEMPRESA", "CODIGOFUNCCONTR", "NOMEFUNC",   "DATAADM",
                                       "CODIGOUSUARIO", "DATAHORALCTO",    "ORIGEMDADO"};

template <std::size_t N>
bool Contem(const std::array<const char*, N>& lista, std::string_view nome) {
  for (const char* item : lista)
    if (IguaisSemCaixa(item, nome)) return true;
  return false;
}

std::string TextoDoCampoAdmissao(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoString(); }

std::string TextoDoValorAdmissao(const TnValor& v) { return v.EhNulo() ? std::string() : v.ComoString(); }

TnData DataDoValorAdmissao(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }

// Null and 0 become the same here, so callers cannot tell a missing number from a zero.
int InteiroDoValorAdmissao(const TnValor& v) { return v.EhNulo() ? 0 : v.ComoInteger(); }

// The members of the staged admission kept apart from the person's: the
// keys the "Dados Iniciais" step also reserves. True when the column is one.
bool DefinirChaveAdmissao(TnruvOControleAdmissao& c, std::string_view coluna, const TnValor& v) {
  // These columns live in typed members of the control object, not in its person list. A null is
  // stored as an empty text, an empty date or 0, replacing what an earlier load left: a null
  // DIACONTREXP gives diaContrExp 0.
  if (IguaisSemCaixa(coluna, "CPFFUNC")) c.cpfFunc = TextoDoValorAdmissao(v);
  else if (IguaisSemCaixa(coluna, "PISFUNC")) c.pisFunc = TextoDoValorAdmissao(v);
  else if (IguaisSemCaixa(coluna, "PARTICPAT")) c.particPat = TextoDoValorAdmissao(v);
  else if (IguaisSemCaixa(coluna, "DATANASC")) c.dataNasc = DataDoValorAdmissao(v);
  else if (IguaisSemCaixa(coluna, "CODIGOSIND")) c.codigoSind = InteiroDoValorAdmissao(v);
  else if (IguaisSemCaixa(coluna, "FORMACALCULO")) c.formaCalculo = InteiroDoValorAdmissao(v);
  else if (IguaisSemCaixa(coluna, "TIPOVISTO")) c.tipoVisto = InteiroDoValorAdmissao(v);
  else if (IguaisSemCaixa(coluna, "DIACONTREXP")) c.diaContrExp = InteiroDoValorAdmissao(v);
  else if (IguaisSemCaixa(coluna, "DIAPRORROGCONTREXP")) c.diaProrrogContrExp = InteiroDoValorAdmissao(v);
  else return false;
  return true;
}

// A staged person member of the column, or null.
const TnMembroPessoaAdmissao* MembroAdmissao(std::string_view coluna) {
  // The result points into the list MembrosPessoaAdmissao() hands out, so it is valid only as long
  // as that list.
  for (const auto& m : MembrosPessoaAdmissao())
    if (IguaisSemCaixa(m.coluna, coluna)) return &m;
  return nullptr;
}

// Given elsewhere than by the found row: the name (from NOMEFUNC), the
// parents (the dependants) and the register book.
bool MembroDeOutraFonte(std::string_view coluna) {
  // EscreverControle skips these names so that a column of the found row cannot overwrite a value
  // staged from its proper source.
  for (const char* c : {"NOMEFUNCGRAVA", "PAI", "MAE", "LIVROREG", "FOLHALIVROREG"})
    if (IguaisSemCaixa(c, coluna)) return true;
  return false;
}

// The bank account goes to the required step only with a bank.
bool EhContaBancariaAdmissao(std::string_view coluna) {
  // SetarDados holds these four back together, so an account number never arrives without its
  // bank.
  for (const char* c : {"CODIGOBANCO", "NUMEROAGENCIA", "NUMEROCONTA", "DIGITOCONTA"})
    if (IguaisSemCaixa(c, coluna)) return true;
  return false;
}

// Members the staged admission keeps for itself: never handed over.
bool MembroNaoEntregue(std::string_view coluna) {
  // SetarDados tests this for both steps. The values stay readable in the control object although
  // no step's field receives them.
  for (const char* c : {"NOMEFUNCGRAVA", "CATEGORIA", "CODIGOFUNCPESSOA", "CODIGOSIT"})
    if (IguaisSemCaixa(c, coluna)) return true;
  return false;
}

}  // namespace

// Fetched anew on each call, because the form's current data set is the target both of the loads
// and of the later steps.
TnClientDataSet& TnCarregarDadosAdmissao::Dados() const { return formAdmissao_->nClientDataSet(); }

// Needs a successful ExecutarBuscaFuncionario before it; until then consultaFunc_ holds no row to
// read.
const TnField& TnCarregarDadosAdmissao::DoEncontrado(std::string_view coluna) const {
  return consultaFunc_->FieldByName(coluna);
}

// ---------------------------------------------------------------- small setters

void TnCarregarDadosAdmissao::SetarDataOuLimpar(TnField& campo, const TnData& data) {
  // An empty date is stored as null, not as a zero date.
  if (data.EhZero()) campo.Clear();
  else campo.DefinirValor(TnValor(data));
}

void TnCarregarDadosAdmissao::SetarInteiroOuLimpar(TnField& campo, int valor) {
  // Zero and negative numbers mean no value: 0 clears the field, 1 is written in the field's own
  // type.
  if (valor < 1) campo.Clear();
  else campo.DefinirValor(TnValor(valor).Converter(campo.Tipo()));
}

TnValor TnCarregarDadosAdmissao::ValorPadraoSeNulo(const TnValor& valor, TnTipoCampo tipo) {
  // Only a null is replaced; an empty text or a zero passes through as it is.
  if (!valor.EhNulo()) return valor;
  switch (tipo) {
    case TnTipoCampo::String:
    case TnTipoCampo::FixedChar:
    case TnTipoCampo::Memo: return TnValor(std::string());
    case TnTipoCampo::SmallInt:
    case TnTipoCampo::Integer:
    case TnTipoCampo::LargeInt: return TnValor(0);
    case TnTipoCampo::Blob:
    case TnTipoCampo::Graphic: return TnValor(TnBlob{});
    case TnTipoCampo::FMTBCD: return TnValor(TnDecimal());
    // Other types, dates among them, have no neutral value here and stay null.
    default: return valor;
  }
}

// ---------------------------------------------------------------- the search

bool TnCarregarDadosAdmissao::ExecutarBuscaFuncionario(const std::string& cpfFunc) {
  // An empty CPF ends the search before any query runs.
  if (cpfFunc.empty()) return false;
  // The CPF as typed: the registry keeps it with its mask.
  const TnValor pessoa = PegarValorCampo("FUNCPESSOA P", "MAX(P.CODIGOFUNCPESSOA)", "P.CPFFUNC = :CPFFUNC",
                                         {{"CPFFUNC", cpfFunc}});
  // MAX over no rows yields one null, which is how an unknown CPF shows. With persons 10 and 42
  // under the same CPF, 42 is taken.
  if (pessoa.EhNulo()) return false;
  // Both the CPF and the person code are bound, so contracts held under an older person code of
  // the same CPF are not considered.
  auto encontrado = ExecutarSQL(kTextoBuscaFuncionario, {{"CPFFUNC", cpfFunc}, {"CODIGOFUNCPESSOA", pessoa}});
  if (encontrado->IsEmpty()) return false;
  // Of contracts admitted in 2015 and 2021 the 2021 one is used. On equal dates the lower company
  // code wins, then the higher contract code.
  encontrado->First();
  // Replaced only on a hit: a failed search keeps the row found before.
  consultaFunc_ = std::move(encontrado);
  return true;
}

// ---------------------------------------------------------------- the worker load

bool TnCarregarDadosAdmissao::CarregarDadosFuncionarioSingleton(int codigoEmpresa, int codigoFuncContr,
                                                                const std::string& cpfFunc) {
  // Nothing is written when the search fails, so the caller can go on with the row as typed.
  if (!ExecutarBuscaFuncionario(cpfFunc)) return false;
  TnClientDataSet& ds = Dados();
  TnField& pessoa = ds.FieldByName("CODIGOFUNCPESSOA");
  // The person code goes in as text through the payroll setter, and the field is read back below
  // because it may have been left null.
  payroll::CODIGOFUNCPESSOASetText(pessoa, TextoDoCampoAdmissao(DoEncontrado("CODIGOFUNCPESSOA")));
  if (!pessoa.EhNulo()) {
    const TnValores achado = formAdmissao_->EdFindValueDataSetLookup("CODIGOFUNCPESSOA", "CODIGOFUNCPESSOA;NOMEFUNC");
    // The name is taken only if the lookup returned both columns and its person code equals the
    // one in the row, so a stale or empty lookup cannot put another person's name here.
    if (achado.size() == 2 && !achado[0].EhNulo() && achado[0].ComoInt64() == pessoa.ComoInt64())
      if (TnField* nome = ds.FindField("NOMEFUNCGRAVA")) nome->DefinirValor(achado[1]);
  }
  // In the cloud the person's own columns come with the later steps.
  if (!EhCloud()) PreencherComPessoa(ds, pessoa.Valor());
  // The codes passed are those of the contract being staged, not of the one found; CarregarPais
  // needs them to count the parents already registered for it.
  CarregarDadosFuncionarioParaSingleton(codigoEmpresa, codigoFuncContr);
  TnruvOControleAdmissao& controle = ControleAdmissao();
  // Keeps the found contract as the origin, apart from the company and contract codes of the
  // staged row, which stay untouched.
  controle.codigoFuncContrOrigem = DoEncontrado("CODIGOFUNCCONTR").ComoInteger();
  controle.codigoEmpresaOrigem = DoEncontrado("CODIGOEMPRESA").ComoInteger();
  if (TnField* tipoConta = ds.FindField("TIPOCONTA")) {
    const int tipo = InteiroDoValorAdmissao(DoEncontrado("TIPOCONTA").Valor());
    // A missing or zero account type leaves the value the row already has.
    if (tipo != 0) tipoConta->DefinirValor(TnValor(tipo).Converter(tipoConta->Tipo()));
  }
  // Has to come after the load above, which stores the found FORMACALCULO unchanged in both the
  // control object and the dictionary; this step overwrites both.
  AtualizaFormaCalculoControle();
  return true;
}

void TnCarregarDadosAdmissao::CarregarDadosFuncionarioParaSingleton(int codigoEmpresa, int codigoFuncContr) {
  // The JSON is a field of the row and is written only while the row is being edited. The three
  // steps below do not touch the row and run in any state.
  if (Dados().EmEdicao()) EscreverJSONFuncionario();
  // Parents go first because EscreverDicionario copies MAE and PAI out of the control object.
  CarregarPais(codigoEmpresa, codigoFuncContr);
  EscreverDicionario();
  EscreverControle();
}

void TnCarregarDadosAdmissao::EscreverJSONFuncionario() {
  nlohmann::json documento = nlohmann::json::object();
  // Each value is stored as text, and a null as an empty text, so a reader must convert numbers
  // and dates itself. A name added to kMembrosJSONFuncionario must also be a column of
  // kTextoBuscaFuncionario.
  for (const char* membro : kMembrosJSONFuncionario) documento[membro] = TextoDoCampoAdmissao(DoEncontrado(membro));
  // Replaces the whole text; members from an earlier import are not merged.
  Dados().FieldByName("JSONIMPORTACOES").DefinirValor(TnValor(documento.dump()));
}

void TnCarregarDadosAdmissao::CarregarPais(int codigoEmpresa, int codigoFuncContr) {
  // The parents come from all contracts under the CPF, while the two counts inside the query look
  // at the staged contract alone. If that one already has two fathers or two mothers, no row comes
  // back for either parent.
  const auto pais = ExecutarSQL(kTextoPaisAdmissao, {{"CPFFUNC", TextoDoCampoAdmissao(DoEncontrado("CPFFUNC"))},
                                                     {"CODIGOEMPRESA", codigoEmpresa},
                                                     {"CODIGOFUNCCONTR", codigoFuncContr}});
  TnruvOControleAdmissao& controle = ControleAdmissao();
  // Walking the rows, the last name of each parent wins.
  for (pais->First(); !pais->Eof(); pais->Next()) {
    const std::string nome = TextoDoCampoAdmissao(pais->FieldByName("NOMEDEPEND"));
    // A dependant without a name must not wipe a name found in an earlier row.
    if (nome.empty()) continue;
    const int sexo = InteiroDoValorAdmissao(pais->FieldByName("SEXO").Valor());
    // Any other SEXO value, including null read as 0, is ignored.
    if (sexo == kSexoMae) controle.DefinirPessoa("MAE", TnValor(nome));
    else if (sexo == kSexoPai) controle.DefinirPessoa("PAI", TnValor(nome));
  }
}

void TnCarregarDadosAdmissao::EscreverDicionario() {
  // The form can be used without a wizard, and then there is no dictionary to fill.
  if (!wizardControl_) return;
  const TnClientDataSet& f = *consultaFunc_;
  // NOMEFUNC is excluded from the loop below, so the worker's name reaches the dictionary only
  // under this key.
  wizardControl_->SetValor("NOMEFUNCGRAVA", TextoDoCampoAdmissao(f.FieldByName("NOMEFUNC")));
  for (int i = 0; i < f.FieldCount(); ++i) {
    const TnField& campo = f.Fields(i);
    if (Contem(kForaDoDicionario, campo.Nome())) continue;
    wizardControl_->SetValor(campo.Nome(), TextoDoCampoAdmissao(campo));
  }
  const TnruvOControleAdmissao& controle = ControleAdmissao();
  // MAE and PAI are not columns of the found row, so the loop cannot supply them.
  wizardControl_->SetValor("MAE", controle.Pessoa("MAE").ComoString());
  wizardControl_->SetValor("PAI", controle.Pessoa("PAI").ComoString());
}

// Every member the found row has, in the row's order: the person's with
// the kind the member holds (the advance percentage as a decimal), the
// keys the step also reserves as theirs.
void TnCarregarDadosAdmissao::EscreverControle() {
  TnruvOControleAdmissao& controle = ControleAdmissao();
  const TnClientDataSet& f = *consultaFunc_;
  const TnField& nome = f.FieldByName("NOMEFUNC");
  // A null name leaves the staged one as it was.
  if (!nome.EhNulo()) controle.DefinirPessoa("NOMEFUNCGRAVA", nome.Valor());
  controle.codigoEmpresaOrigem = InteiroDoValorAdmissao(f.FieldByName("CODIGOEMPRESA").Valor());
  for (int i = 0; i < f.FieldCount(); ++i) {
    const TnField& campo = f.Fields(i);
    // The typed keys are tried first, and a match ends the column's handling, so it is not stored
    // a second time among the person members.
    if (DefinirChaveAdmissao(controle, campo.Nome(), campo.Valor())) continue;
    // Columns that are no staged member are dropped without notice; to carry a new one it must be
    // in both the query and MembrosPessoaAdmissao().
    if (MembroAdmissao(campo.Nome()) && !MembroDeOutraFonte(campo.Nome()))
      controle.DefinirPessoa(campo.Nome(), campo.Valor());
  }
}

void TnCarregarDadosAdmissao::AtualizaFormaCalculoControle() {
  TnruvOControleAdmissao& controle = ControleAdmissao();
  const int empresa = InteiroDoValorAdmissao(Dados().FieldByName("CODIGOEMPRESA").Valor());
  // The company of the staged row decides, not the one the worker came from. If it does not
  // calculate teachers, a found value of 2 becomes 1; if it does, the 2 is kept, and a null
  // becomes 0.
  controle.formaCalculo = EmpresaCalculaProfessores(empresa)
                              ? InteiroDoValorAdmissao(DoEncontrado("FORMACALCULO").Valor())
                              : 1;
  if (wizardControl_) wizardControl_->SetValor("FORMACALCULO", std::to_string(controle.formaCalculo));
}

// ---------------------------------------------------------------- the partner load

std::string TnCarregarDadosAdmissao::CarregarFieldsSocio() {
  std::string campos;
  for (const TnColunaSocio& c : ColunasSocio()) {
    // The separator goes before every column but the first, giving "A;B;C" with none at the end.
    if (!campos.empty()) campos += ';';
    campos += c.socio;
  }
  return campos;
}

// The partner's columns go where the complete registration puts them, each
// target of its own here: the row's name, CPF, birth and admission; the
// address into the import JSON; the rest into the staged person.
bool TnCarregarDadosAdmissao::CarregarDadosSocioSingleton() {
  const std::optional<TnLinhaConsulta> socio = EscolherSocio();
  // No choice or an empty row returns before the row is put in edit, so a cancelled selection
  // changes nothing.
  if (!socio || socio->empty()) return false;
  TnClientDataSet& ds = Dados();
  // The assignments below need a row in edit or insert; an insert under way is kept.
  if (!ds.EmEdicao()) ds.Edit();
  TnruvOControleAdmissao& controle = ControleAdmissao();
  // Worked out once from the whole partner row; it decides below whether the CPF column may
  // replace the one typed.
  const bool comCPF = SocioComCPF(*socio);
  nlohmann::json documento = nlohmann::json::object();
  for (const TnColunaSocio& c : ColunasSocio()) {
    const TnValor valor = ValorDaLinha(*socio, c.socio);
    // A null target marks the partner's name, the one column that goes to NOMEFUNC. This test has
    // to precede the string_view, which cannot be built from a null pointer.
    if (!c.pessoa) {
      ds.FieldByName("NOMEFUNC").DefinirValor(ValorPadraoSeNulo(valor, TnTipoCampo::String));
      continue;
    }
    const std::string_view destino = c.pessoa;
    // An empty target marks a column that is read but has no place in the admission.
    if (destino.empty()) continue;
    // Address columns are tested before MembroAdmissao, so they go to the JSON even if the staged
    // person has a member of the same name.
    if (Contem(kMembrosJSONSocio, destino)) {
      documento[c.pessoa] = TextoDoValorAdmissao(valor);
    } else if (destino == "CPFFUNC") {
      // Without a usable CPF the row's own stays. With one, a null would be written as an empty
      // text by ValorPadraoSeNulo.
      if (comCPF) ds.FieldByName("CPFFUNC").DefinirValor(ValorPadraoSeNulo(valor, TnTipoCampo::String));
    } else if (destino == "DATANASC" || destino == "DATAADM") {
      // A date the partner lacks leaves the one typed.
      if (!valor.EhNulo()) ds.FieldByName(destino).DefinirValor(TnValor(valor.ComoData()));
    } else if (destino == "PISFUNC") {
      controle.pisFunc = TextoDoValorAdmissao(valor);
    } else if (destino == "EMISSRG") {
      // As with the dates above, a missing issue date keeps the staged one; the general case below
      // would store the null.
      if (!valor.EhNulo()) controle.DefinirPessoa(destino, valor);
    } else if (MembroAdmissao(destino)) {
      controle.DefinirPessoa(destino, valor);
    }
  }
  // A partner gets contract type 2 whatever the row held, converted to the field's own type.
  ds.FieldByName("CODIGOTIPOCONTR").DefinirValor(TnValor(2).Converter(ds.FieldByName("CODIGOTIPOCONTR").Tipo()));
  // Set after the loop, so that no partner column can replace this fixed value.
  documento["TIPOVINCULO"] = kTipoVinculoSocioAdmissao;
  ds.FieldByName("JSONIMPORTACOES").DefinirValor(TnValor(documento.dump()));
  return true;
}

// ---------------------------------------------------------------- clearing

void TnCarregarDadosAdmissao::LimparDadosIniciaisAdmissao() {
  // Works on the row alone: the control object and the dictionary keep what a load put there.
  // Columns the data set lacks are skipped, so forms with different fields can share this.
  TnClientDataSet& ds = Dados();
  for (const char* campo : {"NOMEFUNCGRAVA", "NOMEFUNC", "DATANASC", "DATAADM", "CATEGORIA", "CODIGOSIND",
                            "DIAPRORROGCONTREXP", "DATACONTREXP1", "DATACONTREXP2", "CODIGOTIPOFATO", "CODIGOCARGO",
                            "CODIGOESTRUTSAL", "CODIGOTABSAL", "TIPOSALARIO", "DATADEM"})
    if (TnField* f = ds.FindField(campo)) f->DefinirTexto("");
  // Amounts go to zero, converted to each field's type, not to null.
  for (const char* campo : {"VALORSAL", "COMPLSAL", "ANTECSAL"})
    if (TnField* f = ds.FindField(campo)) f->DefinirValor(TnValor(TnDecimal()).Converter(f->Tipo()));
}

// ---------------------------------------------------------------- the hand-over

void TnCarregarDadosAdmissao::SetarDadosNoCadastroObrigatorio(int tipoPessoa) {
  SetarDados(TnPassoAdmissao::Obrigatorio, tipoPessoa);
}

void TnCarregarDadosAdmissao::SetarDadosNoCadastroNaoObrigatorio(int tipoPessoa) {
  SetarDados(TnPassoAdmissao::NaoObrigatorio, tipoPessoa);
}

// Every staged member of the step, a worker's only from a worker, into the
// step's field of its name; an empty staged text empties the field.
void TnCarregarDadosAdmissao::SetarDados(TnPassoAdmissao passo, int tipoPessoa) {
  // Dados() is now the data set of the step being opened, while the values come from the control
  // object filled in the first step.
  TnClientDataSet& ds = Dados();
  const TnruvOControleAdmissao& controle = ControleAdmissao();
  const bool obrigatorio = passo == TnPassoAdmissao::Obrigatorio;
  // PISFUNC is a typed key of the control object, not a person member read in the loop, so it is
  // copied by hand.
  if (obrigatorio)
    if (TnField* pis = ds.FindField("PISFUNC")) pis->DefinirTexto(controle.pisFunc);
  // A bank code of 0 counts as no bank. The required step then leaves its four account fields as
  // they stand and does not clear them.
  const bool comBanco = controle.Pessoa("CODIGOBANCO").ComoInteger() > 0;
  for (const TnMembroPessoaAdmissao& m : MembrosPessoaAdmissao()) {
    // With tipoPessoa 2, members marked soTrabalhador are passed over; with 1 they are included.
    if (m.passo != passo || (m.soTrabalhador && tipoPessoa != 1) || MembroNaoEntregue(m.coluna)) continue;
    if (obrigatorio && EhContaBancariaAdmissao(m.coluna) && !comBanco) continue;
    TnField* campo = ds.FindField(m.coluna);
    // A staged member the step has no field for is skipped, so the member list may be wider than
    // either form.
    if (!campo) continue;
    const TnValor& valor = controle.Pessoa(m.coluna);
    // The one whole number where 0 means none: it is cleared below 1, while other integers are
    // written even when 0.
    if (IguaisSemCaixa(m.coluna, "CODIGOORGAOEMISSORRG")) {
      SetarInteiroOuLimpar(*campo, valor.ComoInteger());
      continue;
    }
    // The member's kind picks how the value is read, and the field's type how it is stored. An
    // empty date clears the field through SetarDataOuLimpar.
    switch (m.tipo) {
      case TnTipoMembroAdmissao::Texto: campo->DefinirTexto(valor.ComoString()); break;
      case TnTipoMembroAdmissao::Inteiro:
      case TnTipoMembroAdmissao::Real: campo->DefinirValor(valor.Converter(campo->Tipo())); break;
      case TnTipoMembroAdmissao::Data: SetarDataOuLimpar(*campo, valor.ComoData()); break;
    }
  }
}

}  // namespace corvane
