/*
 * Configures, validates and saves a company's contract rows, and answers calls by name about those
 * contracts. The hooks run the base class first and then add a step: defaults and stamps while the
 * row is edited, the registration number before posting, the tax pairs on validation, and an
 * insert that the module writes itself. A null field passed to the configuring hooks stands for
 * the whole row. The published functions read their arguments from JSON text and run queries
 * without touching the dataset. The unit object at the end joins the classes to their facts and to
 * the start and finish routines.
 */
#include "nRuvDMFuncContrato_U.h"

#include "nRuvFuncionarioInsSQLContrato_U.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/datasets/nInsercaoCodigoLivre_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/nControleImposto_U.h"
#include "platform/payroll/nFuncoesPessoaFolha_U.h"
#include "platform/payroll/nPessoaPorTexto_U.h"
#include "platform/payroll/nRegistroEmpresa_U.h"
#include "platform/payroll/nSituacaoFuncionario_U.h"

namespace corvane {

using namespace fw;
using json = nlohmann::json;

namespace {

// The menu action and the published methods are registered under this one name, and AoFinalizar
// must use the same name to remove what AoIniciar added.
constexpr const char* kClasse = "TnRuvDMFuncContrato";
// Upper limit handed to PegarProximoCodigo. It also fits a 32-bit int, which matters because the
// published functions take the contract code as int.
constexpr std::int64_t kMaiorCodigoContrato = 999999999;

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosFuncContrato{.categoria = menu::kFuncionariosCadastros,
                                           .caption = "Contratos de Empregados",
                                           .ordem = 15,
                                           .imageIndex = 19,
                                           .tabela = "FUNCCONTRATO",
                                           .sql = "SELECT T.* FROM FUNCCONTRATO T ORDER BY T.CODIGOEMPRESA, "
                                                  "T.CODIGOFUNCCONTR"};
// Starts from the registry's facts and replaces the query. The join to FUNCPESSOA is an inner one,
// so a contract whose person is missing there does not appear in the lookup.
constexpr TnFatosClasse kFatosConsultaFuncContrato = ConsultaDe(
    kFatosFuncContrato,
    {.sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, P.CPFFUNC, T.MATRICULAESOCIAL, T.DATAADM, "
            "T.DATADEM, T.CODIGOFUNCPESSOA FROM FUNCCONTRATO T JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
            "T.CODIGOFUNCPESSOA ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"});

// Table and query are taken from kFatosFuncContrato, so a change to either there reaches this
// entry too.
constexpr TnFatosClasse kFatosFuncContratoDet{.categoria = menu::kFuncionariosCadastros,
                                              .caption = "Contratos de Empregados",
                                              .ordem = 10,
                                              .direito = TnDireitoClasse::EmprestadoDe,
                                              .direitoDe = "TnRuvDMFuncContratoRetificacao",
                                              .imageIndex = 19,
                                              .tabela = kFatosFuncContrato.tabela,
                                              .sql = kFatosFuncContrato.sql};

// A new row's defaults, each given only to an empty field, in this order.
struct TnPadrao {
  const char* campo;
  // Kept as text so that one table can serve columns of different types; PreencherPadroes converts
  // it to the field's type.
  const char* valor;
};
// An existing row opened for editing gets these values in its empty fields too, since
// ConfigurarAutoValor asks only whether the row is being edited.
constexpr TnPadrao kPadroes[] = {{"OPTANTEFGTS", "1"},   {"TIPOVINCULO", "10"},          {"CATEGORIA", "01"},
                                 {"RECEBEADTO", "3"},    {"PERPGTO", "1"},               {"FORMACALCULO", "1"},
                                 {"MODOPGTO", "1"},      {"CODIGOSIT", "1"},             {"CATEGESOCIAL", "101"},
                                 {"RECEBSEGURODESEMPREGO", "0"}, {"DOCUMENTOSCOMPLETOS", "0"}};

// Columns that keep a dictionary value list but are not shown.
constexpr const char* kOcultosComLista[] = {"ESOCIALSITUACAO", "ORIGEMDADO"};

constexpr std::int16_t kTipoAlteracaoESocialAlteracao = 2;
constexpr std::int16_t kOrigemDigitado = 2;
constexpr std::int16_t kOrigemImportado = 3;

// A null field means the whole row, so it matches whatever name is asked: EhCampo(nullptr,
// "CATEGORIA") is true, while a call for CATEGESOCIAL with that name is false.
bool EhCampo(const TnField* campo, const char* nome) { return campo == nullptr || IguaisSemCaixa(campo->Nome(), nome); }

// Numbering runs within one company, so two companies may both have a contract 57. A contract is
// therefore identified by company and code together, as the queries below do.
std::int64_t ProximoCodigoContrato(TnDMConexao& conexao, const TnValor& empresa) {
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", empresa);
  return PegarProximoCodigo(conexao, "FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :CODIGOEMPRESA", p, 1,
                            kMaiorCodigoContrato);
}

}  // namespace

// ---------------------------------------------------------------- menu

void TnRuvDMFuncContrato::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                           const TnModulos& rodando) {
  // The action may come back null, and then there is nothing to give a shortcut to.
  if (TnAction* action = AdicionarActionDaClasse(lista, kClasse, kFatosFuncContrato, executar, rodando))
    action->SetShortCut("Ctrl+Shift+U");
}

void TnRuvDMFuncContratoDet::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                              const TnModulos& rodando) {
  // The name is written out because kClasse belongs to the registry class; with kClasse this entry
  // would be added under the wrong class.
  if (TnAction* action = AdicionarActionDaClasse(lista, "TnRuvDMFuncContratoDet", kFatosFuncContratoDet, executar, rodando))
    action->SetShortCut("Ctrl+Shift+U");
}

// ---------------------------------------------------------------- fields

void TnRuvDMFuncContrato::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisaoeSocial::ConfigurarCampo(campo);
  // Runs after the base so that hiding the column is the last step here. A dataset without the
  // column is passed over.
  for (const char* nome : kOcultosComLista)
    if (EhCampo(campo, nome))
      if (TnField* f = nClientDataSet().FindField(nome)) f->Visible = false;
}

void TnRuvDMFuncContrato::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisaoeSocial::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // The assignments below write to the row, so a row that is merely being browsed must leave here.
  if (!ds.EmEdicao()) return;
  // User and time are stamped on a new row or one already changed. The test comes before
  // ORIGEMDADO is written below, so that write cannot cause the stamp within the same pass.
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  // Written again on each pass while the row is edited: a contract imported with 3 and later
  // edited by hand becomes 2.
  ds.FieldByName("ORIGEMDADO").DefinirValor(Importacao() ? kOrigemImportado : kOrigemDigitado);
  // An import keeps the number as it arrived and raises no message box for it.
  if (EhCampo(campo, "NUMEROINSCRINSS") && !Importacao()) MascararInscricaoINSS();
  PreencherPadroes(campo);
  // Set on the whole-row pass alone; a change to a single field leaves it as it is.
  if (!campo) ds.FieldByName("TIPOALTERACAOESOCIAL").DefinirValor(kTipoAlteracaoESocialAlteracao);
}

// The person is typed by code, CPF or name.
bool TnRuvDMFuncContrato::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  // True means the text has been dealt with, by the base or by the person search. False leaves the
  // field to the caller's usual handling.
  if (TnDMClientDataSetRescisaoeSocial::nClientDataSetSetText(campo, texto)) return true;
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOFUNCPESSOA")) return false;
  CODIGOFUNCPESSOASetText(campo, texto);
  return true;
}

// The INSS registration is masked and checked as the person leaves it.
void TnRuvDMFuncContrato::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetDefIntExit(campo);
  // Masking writes to the field, hence the test for editing. The field is passed on so that the
  // work is limited to this one column.
  if (IguaisSemCaixa(campo.Nome(), "NUMEROINSCRINSS") && nClientDataSet().EmEdicao()) ChecarConfigurarAutoValor(campo);
}

// The number is laid into its mask and checked as a PIS; a wrong one is only
// reported, the value stays as typed.
void TnRuvDMFuncContrato::MascararInscricaoINSS() {
  TnField& inscricao = nClientDataSet().FieldByName("NUMEROINSCRINSS");
  if (inscricao.EhNulo()) return;
  // The check needs bare digits and the column keeps the masked form, so both are derived from
  // here: 12345678901 is stored as 123.45678.90.1. A text with nothing left after stripping is
  // ignored.
  const std::string digitos = RemoveEditFormat(inscricao.ComoString());
  if (digitos.empty()) return;
  const std::string mascarado = FormatarConteudoMascara(digitos, kMascaraInscricaoINSS);
  // Writing only on a difference keeps a second pass over an already masked number from assigning
  // the field again.
  if (mascarado != inscricao.ComoString()) inscricao.DefinirValor(mascarado);
  if (!ValidaPIS(digitos)) nShowMessage(kMsgInscricaoINSSInvalida);
}

void TnRuvDMFuncContrato::PreencherPadroes(const TnField* campo) {
  TnClientDataSet& ds = nClientDataSet();
  for (const TnPadrao& p : kPadroes) {
    if (!EhCampo(campo, p.campo)) continue;
    TnField& f = ds.FieldByName(p.campo);
    // Blanks count as empty, but a zero does not: a CODIGOSIT of "0" stays, while one of spaces
    // becomes 1.
    if (f.EhNulo() || ApararEspacos(f.ComoString()).empty()) f.DefinirValor(TnValor(p.valor).Converter(f.Tipo()));
  }
}

void TnRuvDMFuncContrato::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisaoeSocial::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOTIPOCONTR")) return;
  // Without a company yet, the contract types are filtered for company 0. The filter built by the
  // base goes into PegarFiltro, and the result takes its place.
  const TnField& empresa = nClientDataSet().FieldByName("CODIGOEMPRESA");
  filtro = TnTipoContratoEmpresa(empresa.EhNulo() ? 0 : empresa.ComoInteger()).PegarFiltro(filtro);
}

// An imported contract without eSocial registration is registered under its code.
void TnRuvDMFuncContrato::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  TnField& matricula = ds.FieldByName("MATRICULAESOCIAL");
  const TnField& codigo = ds.FieldByName("CODIGOFUNCCONTR");
  // Code 57 gives registration "57". InserirComCodigoLivre later recognises this equality and
  // keeps the two together if the code has to change. A registration that came with the import is
  // left alone.
  if (Importacao() && !codigo.EhNulo() && ApararEspacos(matricula.ComoString()).empty())
    matricula.DefinirValor(codigo.ComoString());
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncContrato::ValidarDado() {
  TnDMClientDataSetRescisaoeSocial::ValidarDado();
  // Imported rows still pass the base validation but skip the tax check.
  if (Importacao()) return;
  ChecarImpostosGPS();
}

// The taxes of the individual guide belong to its group, the 13th salary's too.
void TnRuvDMFuncContrato::ChecarImpostosGPS() {
  const TnClientDataSet& ds = nClientDataSet();
  TnControleImposto controle;
  controle.LimparImpostoGrupo();
  controle.AddImpostoGrupo(kGrupoImpostoGPSIndividual);
  // The monthly tax and the 13th salary's go through the same check, each code with its own
  // variation. The first wrong pair ends the validation.
  for (const auto& [codigo, variacao] : {std::pair{"CODIGOIMPOSTO", "VARIACAOIMPOSTO"},
                                         std::pair{"CODIGOIMPOSTO13", "VARIACAOIMPOSTO13"}}) {
    const TnField& imposto = ds.FieldByName(codigo);
    // Without a code the pair is not checked, even when its variation is filled.
    if (imposto.EhNulo()) continue;
    if (!controle.ValidarImpostoGrupo(imposto.Valor(), ds.FieldByName(variacao).Valor()))
      throw EnField(codigo, kMsgImpostoGPSIncorreto);
  }
}

// ---------------------------------------------------------------- saving

void TnRuvDMFuncContrato::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisaoeSocial::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // Updates and deletes stay with the provider. An insert the base has already applied must not be
  // written a second time, and setting the flag afterwards keeps the provider from repeating this
  // one.
  if (kind == TnUpdateKind::ukInsert && !aplicado) {
    InserirComCodigoLivre(delta);
    aplicado = true;
  }
}

// The code was the next free one when the row was started; another user may
// have saved it since. The registration number that followed the code
// follows the new one.
void TnRuvDMFuncContrato::InserirComCodigoLivre(TnDelta& delta) {
  const int iMatricula = delta.IndiceCampo("MATRICULAESOCIAL");
  const TnValor empresa = delta.NewValue(delta.IndiceCampo("CODIGOEMPRESA"));
  // Code and registration are read before the insert, because the insert may store a different
  // code than the one the row was started with.
  const TnValor inicial = delta.NewValue(delta.IndiceCampo("CODIGOFUNCCONTR"));
  // With code 57, a registration of "57" follows the code and one of "A57" does not. A null code
  // counts as not following, which also keeps the comparison after the insert from reading it as a
  // number.
  const bool matriculaSegue =
      !inicial.EhNulo() && ApararEspacos(delta.NewValue(iMatricula).ComoString()) == inicial.ComoString();
  TnDMConexao& conexao = Contexto().Conexao();
  // The function passed in queries the company's next code afresh whenever it is called, so a
  // retry sees codes saved in the meantime. The result is the code the row was really stored
  // under.
  const std::int64_t codigo = GravarInsercaoComCodigoLivre(
      nProvider(), delta, conexao, "CODIGOFUNCCONTR", [&] { return ProximoCodigoContrato(conexao, empresa); },
      kMsgSemCodigoContrato);
  if (!matriculaSegue || codigo == inicial.ComoInt64()) return;
  const std::string matricula = std::to_string(codigo);
  // The row went in with the old registration, so it needs a second statement: started as 57 and
  // saved as 58, it still carries "57" until this changes it to "58".
  conexao.Executar("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = :M WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                   {{"M", matricula}, {"E", empresa}, {"C", codigo}});
  // Brings the delta into line with what the database now holds.
  delta.SetNewValue(iMatricula, TnValor(matricula));
}

// The person's columns come from FUNCPESSOA, which the contract's dictionary
// does not describe.
void TnRuvDCFuncContrato::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  for (const auto& [nome, rotulo] : {std::pair{"NOMEFUNC", "Nome"}, std::pair{"CPFFUNC", "CPF"}})
    if (EhCampo(campo, nome))
      if (TnField* f = nClientDataSet().FindField(nome)) f->DisplayLabel = rotulo;
}

// ---------------------------------------------------------------- published

std::string TnRuvDMFuncContrato::PegarJsonConfigExtra() const {
  // The first two switches are looked up at each call; eSocialLigado is a constant.
  return json{{"gUtilCalcProf", PegarValorExternalVar("gUtilCalcProf")},
              {"gUtilValeTransp", PegarValorExternalVar("gUtilValeTransp")},
              {"eSocialLigado", true}}
      .dump();
}

std::string PegarUltimoContratoFuncionario(int codigoEmpresa, int codigoFuncContr) {
  const auto atual = nRuvFuncionarioInsSQL::GetDadoContratoAtual(codigoEmpresa, codigoFuncContr);
  std::int64_t contrato = codigoFuncContr;
  // One row is enough to tell that the given contract exists, and then its own code is returned.
  if (ExecutarSQL(atual.sql, atual.parametros, 1)->IsEmpty()) {
    // MAX over no rows yields null, which becomes 0. In a company with contracts 3, 7 and 12,
    // asking for an unknown 9 returns 12.
    const TnValor maior = PegarValorCampo("FUNCCONTRATO", "MAX(CODIGOFUNCCONTR)", "CODIGOEMPRESA = :E",
                                          {{"E", codigoEmpresa}});
    contrato = maior.EhNulo() ? 0 : maior.ComoInt64();
  }
  return json{{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOFUNCCONTR", contrato}}.dump();
}

std::string PegarSituacaoFuncionario(int codigoEmpresa, int codigoFuncContr) {
  const TnValor adm = PegarValorCampo("FUNCCONTRATO", "DATAADM",
                                      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                      {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  // The blank keeps the first of the three parts in place, so a reader splitting at ";" finds the
  // situation second and the colour third in both cases.
  const std::string admissao = adm.EhNulo() ? " " : "[Adm:" + adm.ComoData().ParaTextoBR() + "]";
  // The fw:: prefix is needed: this function has the same name and parameters, and an unqualified
  // call would find it first.
  const TnSituacaoFuncionario situacao = fw::PegarSituacaoFuncionario(codigoEmpresa, codigoFuncContr);
  return admissao + ";" + situacao.texto + ";" + NomeCorSituacao(situacao.cor);
}

namespace {

// Descending order makes the first row the nearest lower code: in a period with 3, 7 and 12,
// contract 7 gives 3. The inner joins drop contracts lacking a person or a FUNCLOCAL row dated
// DATALOCAL.
constexpr const char* kTextoVizinhoAnterior =
    "SELECT {LIMIT(0, 1)} FP.CODIGOFUNCCONTR FROM FUNCPERCALCULO FP "
    "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = FP.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = FP.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "AND L.DATATRANSF = FP.DATALOCAL "
    "WHERE FP.CODIGOEMPRESA = :E AND FP.CODIGOPERCALCULO = :P AND FP.CODIGOFUNCCONTR < :C "
    "ORDER BY FP.CODIGOFUNCCONTR DESC";
// The same joins in ascending order, so contract 7 gives 12. The starting code need not belong to
// the period: from 8 the answer is 12 as well. Both queries must keep the same joins, or stepping
// forward and back would visit different contracts.
constexpr const char* kTextoVizinhoSeguinte =
    "SELECT {LIMIT(0, 1)} FP.CODIGOFUNCCONTR FROM FUNCPERCALCULO FP "
    "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = FP.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = FP.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "AND L.DATATRANSF = FP.DATALOCAL "
    "WHERE FP.CODIGOEMPRESA = :E AND FP.CODIGOPERCALCULO = :P AND FP.CODIGOFUNCCONTR > :C "
    "ORDER BY FP.CODIGOFUNCCONTR";

// Accepts an integer or its text, as web forms may send either. A missing, null or blank argument
// counts as 0; a fraction such as 7.5 or a boolean is refused.
std::int64_t InteiroDoJSON(const json& j, const char* nome) {
  const auto it = j.find(nome);
  if (it == j.end() || it->is_null()) return 0;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_string()) {
    const std::string texto(ApararEspacos(it->get<std::string>()));
    // stoll throws one type for text that is no number and another for a number out of range; both
    // become an EConvertError naming the argument.
    try {
      return texto.empty() ? 0 : std::stoll(texto);
    } catch (const std::exception&) {
      throw EConvertError(std::string(nome) + ": não é um número: " + texto);
    }
  }
  throw EConvertError(std::string(nome) + ": não é um número");
}

}  // namespace

std::string DadosContratoAjax(std::string_view argumentosJSON) {
  const json args = argumentosJSON.empty() ? json::object() : json::parse(argumentosJSON);
  const auto origem = args.find("ORIGEM");
  // A missing ORIGEM, or one that is not text, means the previous contract. The comparison is
  // exact, so "Anterior" with a capital selects the next one.
  const bool anterior = origem == args.end() || !origem->is_string() || origem->get<std::string>() == "anterior";
  const TnParametros p{{"E", InteiroDoJSON(args, "CODIGOEMPRESA")},
                       {"P", InteiroDoJSON(args, "CODIGOPERCALCULO")},
                       {"C", InteiroDoJSON(args, "CODIGOFUNCCONTR")}};
  auto ds = ExecutarSQL(anterior ? kTextoVizinhoAnterior : kTextoVizinhoSeguinte, p, 1);
  // An empty result becomes 0, so the caller gets the same JSON shape at either end of the period.
  const std::int64_t contrato = ds->IsEmpty() ? 0 : ds->FieldByName("CODIGOFUNCCONTR").ComoInt64();
  return json{{"CODIGOFUNCCONTR", contrato}}.dump();
}

// ---------------------------------------------------------------- unit

namespace {

// An empty text is read as an empty object, giving company 0 and contract 0; malformed JSON throws
// from the parser.
std::pair<int, int> EmpresaEContrato(std::string_view argumentosJSON) {
  const json args = argumentosJSON.empty() ? json::object() : json::parse(argumentosJSON);
  return {static_cast<int>(InteiroDoJSON(args, "CODIGOEMPRESA")), static_cast<int>(InteiroDoJSON(args, "CODIGOFUNCCONTR"))};
}

struct TnMetodoPublicado {
  const char* nome;
  TnMetodoCloud metodo;
};

// Start and finish walk this same table, so a method added here is both registered and removed.
// New entries go before the null name, which ends the loops. PegarJsonConfigExtra needs the module
// itself, and the cast to a reference throws if it is called on a module of another class.
const TnMetodoPublicado* MetodosPublicados() {
  static const TnMetodoPublicado metodos[] = {
      {"PegarUltimoContratoFuncionario",
       [](TnDM&, std::string_view a) {
         const auto [e, c] = EmpresaEContrato(a);
         return PegarUltimoContratoFuncionario(e, c);
       }},
      {"PegarSituacaoFuncionario",
       [](TnDM&, std::string_view a) {
         const auto [e, c] = EmpresaEContrato(a);
         // This function returns plain text, so it is turned into a quoted JSON string here; the
         // other methods already return JSON.
         return json(PegarSituacaoFuncionario(e, c)).dump();
       }},
      {"DadosContratoAjax", [](TnDM&, std::string_view a) { return DadosContratoAjax(a); }},
      {"PegarJsonConfigExtra",
       [](TnDM& dm, std::string_view) { return dynamic_cast<TnRuvDMFuncContrato&>(dm).PegarJsonConfigExtra(); }},
      {nullptr, {}}};
  return metodos;
}

void AoIniciar() {
  RegistrarFuncoesLeiauteESocial();
  RegistrarFuncoesPessoaFolha();
  for (const TnMetodoPublicado* m = MetodosPublicados(); m->nome; ++m) RegistrarMetodoCloud(kClasse, m->nome, m->metodo);
}

void AoFinalizar() {
  for (const TnMetodoPublicado* m = MetodosPublicados(); m->nome; ++m) DesregistrarMetodoCloud(kClasse, m->nome);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncContrato_U {
namespace {
// The facts are constexpr and so are ready before this object is built, whatever the order of
// static initialisation. Each class is paired with its own facts, the lookup with those derived by
// ConsultaDe.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMFuncContrato>(corvane::kFatosFuncContrato),
                                   fw::Classe<corvane::TnRuvDMFuncContratoDet>(corvane::kFatosFuncContratoDet),
                                   fw::Classe<corvane::TnRuvDCFuncContrato>(corvane::kFatosConsultaFuncContrato));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContrato_U
